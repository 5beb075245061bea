/*
 * GUI tests for the Pythagoras page: each test fills in the given pieces and the sought piece,
 * starts a search or a step-by-step demonstration by click or Enter, and then checks the memo, the
 * information dialogs and that the page's controls are idle again. The fixture shows the page
 * before every test. The helpers rely on three parallel tables, where index i names the same piece
 * in each.
 */
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "app/Seitenbau.h"
#include "support/GuiFixture.h"

namespace {

// Same order as stuecke and as the captions in Steuerelemente, so for example index 3 is the box,
// the radio button and the letter of h.
const char* const boxen[] = {"CheckBoxA", "CheckBoxB", "CheckBoxC", "CheckBoxH", "CheckBoxP", "CheckBoxQ"};
const char* const knoepfe[] = {"RadioButtonA", "RadioButtonB", "RadioButtonC",
                               "RadioButtonH", "RadioButtonP", "RadioButtonQ"};
const QString stuecke = "abchpq";
// Heading lines that a successful search writes before the numbered relations; expected memos are
// built as kopf plus the result lines.
const QStringList kopf = {"Die Sätze sind in folgender", "Reihenfolge anzuwenden:"};

class PythagorasSeite : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    // The page must be shown before the tests run, because Enter only starts this page's search
    // while the page is visible (see EnterStartetDieSucheNurAufDieserSeite).
    seiteZeigen(blatt("TabSheetPythagoras"));
    memo = finde<QPlainTextEdit>("MemoPyth");
  }
  // Checks exactly the boxes of the given letters and selects the sought piece.
  void eingeben(const QString& gegeben, QChar gesucht) {
    // Every box is set explicitly, so boxes left checked by an earlier case are cleared. A letter
    // that is not in stuecke sets no radio button and leaves the earlier choice.
    for (int i = 0; i < 6; ++i) {
      finde<QCheckBox>(boxen[i])->setChecked(gegeben.contains(stuecke[i]));
      if (stuecke[i] == gesucht) finde<QRadioButton>(knoepfe[i])->setChecked(true);
    }
  }
  void enter() {
    // The event goes to the form rather than to a focused widget; which default button it presses
    // depends on the shown page and the run state.
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(form.get(), &e);
  }
  void erwarteRuhezustand() {
    // Besides the shared idle check, all twelve piece controls must be enabled again after a
    // search, a refusal or a demonstration.
    erwarteLeerlauf(blatt("TabSheetPythagoras"), {});
    for (const char* name : boxen) EXPECT_TRUE(aktiv(name)) << name;
    for (const char* name : knoepfe) EXPECT_TRUE(aktiv(name)) << name;
  }
  QPlainTextEdit* memo = nullptr;
};

TEST_F(PythagorasSeite, Steuerelemente) {
  EXPECT_EQ(finde<QGroupBox>("GroupBoxPyth")->title(), "Zwei gegebene Stücke markieren");
  EXPECT_EQ(finde<QGroupBox>("RadioGroupPyth")->title(), "Ein gesuchtes Stück markieren");
  const QStringList captions = {"Kathete a", "Kathete b", "Hypotenuse c", "Höhe h", "Hypotenusenabschnitt p",
                                "Hypotenusenabschnitt q"};
  for (int i = 0; i < 6; ++i) {
    auto* box = finde<QCheckBox>(boxen[i]);
    auto* knopf = finde<QRadioButton>(knoepfe[i]);
    EXPECT_EQ(box->text(), captions[i]);
    EXPECT_EQ(knopf->text(), captions[i]);
    EXPECT_FALSE(box->isChecked());
    // Only "Kathete a" starts selected, and no box starts checked.
    EXPECT_EQ(knopf->isChecked(), i == 0);
  }
  EXPECT_EQ(finde<QPushButton>("BitBtnPythBest")->text(), "Beste Lösung");
  EXPECT_EQ(finde<QPushButton>("BitBtnDemoPythBest")->text(), "Demonstration");
  EXPECT_TRUE(memo->isReadOnly());
  EXPECT_EQ(seitenbau::zeilen(finde<QPlainTextEdit>("MemoPyth2")),
            seitenbau::absaetze(QStringList{"Ein gesuchtes Stück wird durch ", "sukzessives Lösen", "von Gleichungen mit einer ",
                         "Unbekannten bestimmt.", "a^2+b^2=c^2;", "h^2=p*q;", "a^2=c*p;", "b^2=c*q;", "a^2=h^2+p^2;",
                         "b^2=h^2+q^2;", "c=p+q"}));
}

TEST_F(PythagorasSeite, BesteLoesungUndMeldungen) {
  const QString zwei = "Es müssen genau zwei Stücke gegeben sein";
  const QString gegeben = "Ein gegebenes Stück muss nicht gesucht werden";
  const QString keine = "Es gibt keine Lösung";
  struct Fall {
    QString gegeben;
    QChar gesucht;
    QStringList memo;  // the result lines after the heading; unchanged ("vorher") when refused
    QString meldung;
  };
  // Three solvable cases, three pairs that share no relation, four wrong counts of given pieces,
  // and one sought piece that is already given.
  const Fall faelle[] = {
      {"ab", 'c', {"1: a^2+b^2=c^2"}, ""},
      {"ah", 'q', {"1: a^2=h^2+p^2", "2: h^2=p*q"}, ""},
      {"pq", 'a', {"1: h^2=p*q", "2: a^2=h^2+p^2"}, ""},
      {"aq", 'c', {}, keine},
      {"bp", 'h', {}, keine},
      {"ch", 'a', {}, keine},
      {"abc", 'h', {"vorher"}, zwei},
      {"a", 'h', {"vorher"}, zwei},
      {"", 'h', {"vorher"}, zwei},
      {"abchpq", 'h', {"vorher"}, zwei},
      {"hp", 'p', {"vorher"}, gegeben},
  };
  for (const Fall& f : faelle) {
    dialoge->leeren();
    // The memo is prefilled so that a refused or failed search can be seen to leave it untouched.
    memo->setPlainText("vorher");
    eingeben(f.gegeben, f.gesucht);
    klick("BitBtnPythBest");
    QStringList erwartet = f.memo;
    // Expected memo: with no message it is the heading plus the lines; for "no solution" it stays
    // "vorher" even though f.memo is empty. For the other refusals, f.memo already holds
    // {"vorher"}.
    if (f.meldung.isEmpty()) erwartet = kopf + f.memo;
    if (f.meldung == keine) erwartet = QStringList{"vorher"};
    EXPECT_EQ(seitenbau::zeilen(memo), erwartet) << f.gegeben.toStdString();
    EXPECT_EQ(dialoge->texte(TSkriptDialoge::Art::information),
              f.meldung.isEmpty() ? QStringList() : QStringList{f.meldung})
        << f.gegeben.toStdString();
    erwarteRuhezustand();
  }
  // The plain search never pauses, so no case may trigger beiPause.
  EXPECT_EQ(pausen, 0);
}

TEST_F(PythagorasSeite, AbgelehnteDemonstrationHinterlaesstKeineSpur) {
  for (const QString& gegeben : {QString("abc"), QString("aq")}) {
    eingeben(gegeben, 'a');
    dialoge->leeren();
    klick("BitBtnDemoPythBest");
    // Exactly one refusal dialog, and the demo flag and the button kind must both be reset, for a
    // wrong count ("abc") as for an unsolvable pair ("aq").
    EXPECT_EQ(dialoge->gezeigt.size(), 1u);
    EXPECT_FALSE(form->steuerung().demo);
    EXPECT_EQ(form->protokoll().buttonSorte(), TButtonSorte::keinButton);
    erwarteRuhezustand();
  }
  EXPECT_EQ(pausen, 0);
}

TEST_F(PythagorasSeite, DemonstrationMitWeiterUndEnter) {
  eingeben("pq", 'a');
  QStringList erste;
  int letzte = 0;
  // Called at each pause with the running pause count; the first pause captures the memo with the
  // first move shown.
  beiPause = [&](int n) {
    if (n == 1) {
      erste = seitenbau::zeilen(memo);
      EXPECT_TRUE(aktiv("BitBtnEnde"));
      EXPECT_FALSE(aktiv("BitBtnPythBest"));
      EXPECT_EQ(form->PanelMeldung->text(), "Aktive Registerkarte: Pythagoras");
    }
    letzte = n;
    // Enter presses the first visible and enabled default button: "Weiter" during a run.
    enter();
  };
  klick("BitBtnDemoPythBest");
  EXPECT_GT(pausen, 2);
  // With letzte equal to pausen, the callback has answered every pause, and each one pressed
  // Enter.
  EXPECT_EQ(pausen % 2, 0);  // every move shown is taken back again
  EXPECT_EQ(letzte, pausen);
  EXPECT_EQ(erste, kopf + QStringList{"1: h^2=p*q"});
  EXPECT_EQ(seitenbau::zeilen(memo), (kopf + QStringList{"1: h^2=p*q", "2: a^2=h^2+p^2"}));
  erwarteRuhezustand();
}

TEST_F(PythagorasSeite, AbbrechenLeertDasMemo) {
  eingeben("ah", 'q');
  // Continue at the first pause and cancel at the second; cancelling empties the memo and raises
  // no dialog.
  beiPause = [&](int n) { klick(n < 2 ? "BitBtnWeiter" : "BitBtnAbbrechen"); };
  klick("BitBtnDemoPythBest");
  EXPECT_EQ(pausen, 2);
  EXPECT_EQ(seitenbau::zeilen(memo), QStringList());
  EXPECT_TRUE(dialoge->gezeigt.empty());
  erwarteRuhezustand();
}

TEST_F(PythagorasSeite, EnterStartetDieSucheNurAufDieserSeite) {
  eingeben("ab", 'c');
  seiteZeigen(blatt("TabSheetZahl"));
  // On another page Enter must not start the Pythagoras search, so the memo stays empty.
  enter();
  EXPECT_EQ(seitenbau::zeilen(memo), QStringList());
  seiteZeigen(blatt("TabSheetPythagoras"));
  enter();
  EXPECT_EQ(seitenbau::zeilen(memo), kopf + QStringList{"1: a^2+b^2=c^2"});
}

}  // namespace
