/*
 * GUI tests for the knapsack tab of the main window, run through the fixture's scripted dialogs
 * and pauses. The fixture shows the tab and looks up its grid, maximum-weight edit and two memos.
 * Tests set cells or the edit, press buttons with klick or keys with tasteDruecken, and then
 * compare memo lines, the information messages and the pause count. Demonstrations are steered by
 * a beiPause callback that clicks Weiter, Ende or Abbrechen. Most cases end with
 * erwarteRuhezustand, so one case cannot leave a locked or busy page for the next.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "app/Seitenbau.h"
#include "support/GuiFixture.h"
#include "support/StringGridBedienung.h"

namespace {

// SetUp shows the tab before holen so that the lookups find widgets of the visible page. holen
// must be called again whenever the form is replaced, because the four pointers belong to the form
// that was current when it ran.
class RucksackSeite : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    seiteZeigen(blatt("TabSheetRucksack"));
    holen();
  }
  void holen() {
    grid = finde<QTableWidget>("StringGridRucksack");
    edit = finde<QLineEdit>("EditRucksack");
    memo = finde<QPlainTextEdit>("MemoRucksack");
    memo2 = finde<QPlainTextEdit>("MemoRucksack2");
  }
  QString zelle(int r, int c) const { return zellText(grid, r, c); }
  QPoint aktuell() const { return aktuelleZelle(grid); }
  QLineEdit* editor() const { return offenerEditor(grid); }
  // Passes the tab and its two start buttons to erwarteLeerlauf; it is called after finished,
  // stopped and refused runs alike.
  void erwarteRuhezustand() {
    erwarteLeerlauf(blatt("TabSheetRucksack"), {"BitBtnRucksackBest", "BitBtnDemoRucksackBest"});
  }

  QTableWidget* grid = nullptr;
  QLineEdit* edit = nullptr;
  QPlainTextEdit* memo = nullptr;
  QPlainTextEdit* memo2 = nullptr;
};

// The answer for a limit of 80 with the start table: values 10 + 25 + 12 + 23 = 70 and weights 20
// + 35 + 10 + 15 = 80.
const QStringList ergebnis80 = {"Die optimale Geschenke-Auswahl sieht so aus:", "Geschenk: 1", "Geschenk: 2",
                                "Geschenk: 7", "Geschenk: 8", "Wert: 70", "Gewicht: 80"};

TEST_F(RucksackSeite, Steuerelemente) {
  // Row 0 numbers the gifts and column 0 names the rows, so only the value and weight cells in
  // rows 1 and 2, columns 1 to 10, may be edited.
  ASSERT_EQ(grid->rowCount(), 3);
  ASSERT_EQ(grid->columnCount(), 11);
  for (int c = 0; c < 11; ++c) EXPECT_EQ(grid->columnWidth(c), 43) << c;
  const QStringList kopf = {"Nummer", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
  const QStringList werte = {"Wert", "10", "25", "15", "18", "22", "20", "12", "23", "24", "16"};
  const QStringList gewichte = {"Gewicht", "20", "35", "30", "40", "30", "45", "10", "15", "50", "50"};
  for (int c = 0; c < 11; ++c) {
    EXPECT_EQ(zelle(0, c), kopf[c]);
    EXPECT_EQ(zelle(1, c), werte[c]);
    EXPECT_EQ(zelle(2, c), gewichte[c]);
    for (int r = 0; r < 3; ++r) {
      const bool fest = r == 0 || c == 0;
      EXPECT_EQ(bool(grid->item(r, c)->flags() & Qt::ItemIsEditable), !fest) << r << "," << c;
    }
  }
  EXPECT_EQ(finde<QLabel>("LabelRucksack")->text(), "Höchstgewicht");
  EXPECT_EQ(edit->text(), "80");
  EXPECT_EQ(finde<QPushButton>("BitBtnRucksackBest")->text(), "Beste Lösung");
  EXPECT_EQ(finde<QPushButton>("BitBtnDemoRucksackBest")->text(), "Demonstration");
  EXPECT_FALSE(memo->isReadOnly());
  EXPECT_TRUE(memo2->isReadOnly());
  EXPECT_EQ(seitenbau::zeilen(finde<QPlainTextEdit>("MemoRucksack3")),
            seitenbau::absaetze(QStringList{"Es soll ein möglichst wertvoller Rucksack ", "gepackt werden, ohne das ",
                         "Höchstgewicht zu überschreiten. Kein ", "Geschenk darf mehr als einmal benutzt ", "werden."}));
}

// The grid takes the focus on showing even if the edit held it before, and with no run active the
// status panel stays empty.
TEST_F(RucksackSeite, ZeigenGibtDemGitterDenFokus) {
  seiteZeigen(blatt("TabSheetZahl"));
  edit->setFocus();
  seiteZeigen(blatt("TabSheetRucksack"));
  EXPECT_EQ(form->focusWidget(), grid);
  EXPECT_EQ(form->PanelMeldung->text(), "");
}

TEST_F(RucksackSeite, BesteLoesungJeHoechstgewicht) {
  struct Fall {
    QString max;
    QStringList memo;
    QStringList meldungen;
  };
  // With 9999 every gift fits (10 + 25 + … + 16 = 185, 20 + 35 + … + 50 = 325). " $50" is read as
  // hex 0x50 = 80 despite the leading space, so it gives the same memo as "80". With 5 even the
  // lightest gift (gift 7, 10) is too heavy, so only the message appears.
  const Fall faelle[] = {
      {"80", ergebnis80, {}},
      {"10", {"Die optimale Geschenke-Auswahl sieht so aus:", "Geschenk: 7", "Wert: 12", "Gewicht: 10"}, {}},
      {"9999",
       {"Die optimale Geschenke-Auswahl sieht so aus:", "Geschenk: 1", "Geschenk: 2", "Geschenk: 3", "Geschenk: 4",
        "Geschenk: 5", "Geschenk: 6", "Geschenk: 7", "Geschenk: 8", "Geschenk: 9", "Geschenk: 10", "Wert: 185",
        "Gewicht: 325"},
       {}},
      {" $50", ergebnis80, {}},
      {"5", {}, {"Es gibt keine Lösung"}},
  };
  for (const Fall& f : faelle) {
    dialoge->leeren();
    // Pre-filling both memos shows that the button clears them. memo2 holds the best so far, and
    // it ends empty outside a demonstration.
    memo->setPlainText("vorher");
    memo2->setPlainText("vorher");
    edit->setText(f.max);
    klick("BitBtnRucksackBest");
    EXPECT_EQ(seitenbau::zeilen(memo), f.memo) << f.max.toStdString();
    EXPECT_EQ(seitenbau::zeilen(memo2), QStringList()) << f.max.toStdString();
    EXPECT_EQ(dialoge->texte(TSkriptDialoge::Art::information), f.meldungen) << f.max.toStdString();
  }
  // A plain search never pauses.
  EXPECT_EQ(pausen, 0);
  erwarteRuhezustand();
}

// Records what the window looked like while a message was shown.
class TSperrDialoge : public TSkriptDialoge {
 public:
  // Set after construction, because this object is built before the form that owns it.
  TForm1* form = nullptr;
  std::vector<bool> seiteGesperrt;
  QStringList panel;
  // Records the page's lock state and the panel text at the moment the message appears, then hands
  // the text on so that texte still lists it.
  void information(const QString& text) override {
    seiteGesperrt.push_back(!blattVon(*form, "TabSheetRucksack")->isEnabled());
    panel << form->PanelMeldung->text();
    TSkriptDialoge::information(text);
  }
};

TEST_F(RucksackSeite, EingabefehlerMeldetDenErstenFehlerBeiGesperrtemFenster) {
  // The form takes ownership of the dialogs, so d stays a non-owning pointer that is valid as long
  // as form lives. The new form is then shown and its widgets looked up again.
  auto eigene = std::make_unique<TSperrDialoge>();
  TSperrDialoge* d = eigene.get();
  form = std::make_unique<TForm1>(std::move(eigene));
  d->form = form.get();
  form->show();
  seiteZeigen(blatt("TabSheetRucksack"));
  holen();

  const QString hoechst = "Für das Höchstgewicht sind nur ganze Zahlen von 1 bis 9999 zugelassen";
  const QString wert = "Für den Wert sind nur ganze Zahlen von 1 bis 255 zugelassen";
  const QString gewicht = "Für das Gewicht sind nur ganze Zahlen von 1 bis 255 zugelassen";
  struct Fall {
    QString max;
    int r, c;  // the cell changed (row 0: none)
    QString zelle;
    QString meldung;
  };
  // Row 0 cases leave the grid alone and fail on the maximum. "1 " fails because of the trailing
  // space, and an empty weight cell fails like 0.
  const Fall faelle[] = {
      {"0", 0, 0, "", hoechst},      {"10000", 0, 0, "", hoechst}, {"80a", 0, 0, "", hoechst},
      {"", 0, 0, "", hoechst},       {"80", 1, 4, "256", wert},    {"80", 1, 10, "0", wert},
      {"80", 2, 1, "0", gewicht},    {"80", 2, 6, "", gewicht},    {"80", 2, 9, "1 ", gewicht},
  };
  for (const Fall& f : faelle) {
    d->leeren();
    memo->setPlainText("bleibt");
    memo2->setPlainText("auch");
    edit->setText(f.max);
    // The cell's old text is kept so that it can be put back after the case, and every case then
    // starts from the start table.
    const QString alt = f.r ? zelle(f.r, f.c) : QString();
    if (f.r) grid->item(f.r, f.c)->setText(f.zelle);
    // A later gift with a bad value does not matter: the first offending gift is reported.
    grid->item(1, 10)->setText(f.r == 1 && f.c == 10 ? f.zelle : "300");
    // The demonstration button reads the input the same way and refuses it before any run starts,
    // so pausen stays 0.
    klick("BitBtnDemoRucksackBest");
    EXPECT_EQ(d->texte(TSkriptDialoge::Art::information), QStringList{f.meldung}) << f.max.toStdString() << f.r << f.c;
    EXPECT_EQ(seitenbau::zeilen(memo), QStringList{"bleibt"});
    EXPECT_EQ(seitenbau::zeilen(memo2), QStringList{"auch"});
    grid->item(1, 10)->setText("16");
    if (f.r) grid->item(f.r, f.c)->setText(alt);
    erwarteRuhezustand();
  }
  // All nine messages were shown with the tab disabled and the panel naming the tab.
  EXPECT_EQ(d->seiteGesperrt, std::vector<bool>(std::size(faelle), true));
  EXPECT_EQ(d->panel, QStringList(std::size(faelle), "Aktive Registerkarte: Rucksack"));
  EXPECT_EQ(pausen, 0);
}

// Clicking Weiter at every pause takes the run through 158 pauses for limit 80. Pause 1 shows gift
// 1 alone, and by pause 157 a best selection has been recorded in memo2.
TEST_F(RucksackSeite, DemonstrationMitWeiter) {
  QStringList erste, ersteBeste;
  beiPause = [&](int n) {
    if (n == 1) {
      erste = seitenbau::zeilen(memo);
      ersteBeste = seitenbau::zeilen(memo2);
      EXPECT_TRUE(aktiv("BitBtnWeiter"));
      EXPECT_TRUE(aktiv("BitBtnEnde"));
      EXPECT_TRUE(aktiv("BitBtnAbbrechen"));
      EXPECT_FALSE(aktiv("BitBtnRucksackBest"));
      EXPECT_EQ(form->PanelMeldung->text(), "Aktive Registerkarte: Rucksack");
    }
    if (n == 157) {
      EXPECT_EQ(seitenbau::zeilen(memo2).value(0), "Die bisherige optimale Geschenke-Auswahl sieht so aus:");
    }
    klick("BitBtnWeiter");
  };
  klick("BitBtnDemoRucksackBest");
  EXPECT_EQ(pausen, 158);
  EXPECT_EQ(erste, (QStringList{"Die aktuelle Geschenke-Auswahl sieht so aus:", "Geschenk: 1", "Wert: 10", "Gewicht: 20"}));
  EXPECT_EQ(ersteBeste, QStringList());
  // The demonstration was still running when the result was written.
  QStringList erwartet = ergebnis80;
  // The result is written while the demonstration flag is still set, so it carries the heading of
  // the current selection. memo2 is cleared at the end.
  erwartet[0] = "Die aktuelle Geschenke-Auswahl sieht so aus:";
  EXPECT_EQ(seitenbau::zeilen(memo), erwartet);
  EXPECT_EQ(seitenbau::zeilen(memo2), QStringList());
  EXPECT_TRUE(dialoge->gezeigt.empty());
  erwarteRuhezustand();
}

// Weiter is clicked at pauses 1 and 2 and the case's button at pause 3. Ende finishes the search
// without further pauses and writes the full result, while Abbrechen leaves the memo empty.
TEST_F(RucksackSeite, EndeUndAbbrechen) {
  struct Fall {
    const char* knopf;
    QStringList memo;
  };
  const Fall faelle[] = {{"BitBtnEnde", ergebnis80}, {"BitBtnAbbrechen", {}}};
  for (const Fall& f : faelle) {
    pausen = 0;
    // The lambda captures f by reference and is reassigned in each case, so it always clicks the
    // current case's button.
    beiPause = [&](int n) { klick(n < 3 ? "BitBtnWeiter" : f.knopf); };
    klick("BitBtnDemoRucksackBest");
    EXPECT_EQ(pausen, 3) << f.knopf;
    EXPECT_EQ(seitenbau::zeilen(memo), f.memo) << f.knopf;
    EXPECT_EQ(seitenbau::zeilen(memo2), QStringList()) << f.knopf;
    EXPECT_TRUE(dialoge->gezeigt.empty());
    erwarteRuhezustand();
  }
}

TEST_F(RucksackSeite, TastenImGitterUndImEditor) {
  struct Fall {
    QPoint von;  // column, row
    int key;
    QPoint nach;
  };
  // QPoint holds column then row. Left and Right wrap within a row between columns 1 and 10, for
  // example column 1 Left goes to column 10. Up and Down toggle between rows 1 and 2.
  const Fall faelle[] = {
      {{1, 1}, Qt::Key_Left, {10, 1}},  {{5, 2}, Qt::Key_Left, {4, 2}},   {{10, 2}, Qt::Key_Right, {1, 2}},
      {{3, 1}, Qt::Key_Right, {4, 1}},  {{4, 1}, Qt::Key_Up, {4, 2}},     {{4, 2}, Qt::Key_Up, {4, 1}},
      {{7, 2}, Qt::Key_Down, {7, 1}},   {{7, 1}, Qt::Key_Down, {7, 2}},
      // The grid's own keys do nothing.
      {{5, 1}, Qt::Key_Home, {5, 1}},   {{5, 1}, Qt::Key_End, {5, 1}},
      {{5, 1}, Qt::Key_PageDown, {5, 1}}, {{5, 2}, Qt::Key_PageUp, {5, 2}}, {{5, 1}, Qt::Key_Return, {5, 1}},
      {{5, 1}, Qt::Key_F2, {5, 1}},
  };
  // Each case runs once on the grid and once inside an open editor, and the moves must match.
  for (const bool imEditor : {false, true}) {
    for (const Fall& f : faelle) {
      grid->setCurrentItem(nullptr);  // closes an editor left open by a key that did not move
      grid->setCurrentCell(f.von.y(), f.von.x());
      QWidget* ziel = grid;
      if (imEditor) {
        grid->editItem(grid->currentItem());
        ziel = editor();
        ASSERT_NE(ziel, nullptr);
      }
      // Return is sent with "\r" as its text so that the event looks like a typed Enter.
      const QString text = f.key == Qt::Key_Return ? "\r" : "";
      EXPECT_TRUE(tasteDruecken(ziel, f.key, text)) << f.key;
      EXPECT_EQ(aktuell(), f.nach) << imEditor << " " << f.key;
      if (!imEditor) {
        EXPECT_EQ(editor(), nullptr) << f.key;  // neither F2 nor Enter opens the editor
      }
      // Lets a pending commit or editor close finish before the next case resets the current cell.
      QApplication::processEvents();
    }
  }
  EXPECT_EQ(zelle(1, 5), "22");  // nothing was changed on the way
}

TEST_F(RucksackSeite, TippenErreichtDieZelleUndEntfernLeertSie) {
  grid->setCurrentCell(1, 3);
  // A typed digit opens the editor on the grid and replaces the text.
  tasteDruecken(grid, Qt::Key_7, "7");
  QLineEdit* e = editor();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->text(), "7");
  tasteDruecken(e, Qt::Key_5, "5");
  EXPECT_EQ(e->text(), "75");
  tasteDruecken(e, Qt::Key_Backspace, "\b");
  EXPECT_EQ(e->text(), "7");
  // Moving on commits the cell.
  EXPECT_TRUE(tasteDruecken(e, Qt::Key_Right));
  // Processing events lets the committed text reach the item before it is read.
  QApplication::processEvents();
  EXPECT_EQ(zelle(1, 3), "7");
  EXPECT_EQ(aktuell(), QPoint(4, 1));

  // Delete on the grid empties the current cell …
  EXPECT_TRUE(tasteDruecken(grid, Qt::Key_Delete, "\x7f"));
  EXPECT_EQ(zelle(1, 4), "");
  // … and inside the editor as well, without the editor writing the old text back.
  grid->setCurrentCell(2, 10);
  grid->editItem(grid->currentItem());
  e = editor();
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(tasteDruecken(e, Qt::Key_Delete, "\x7f"));
  EXPECT_EQ(e->text(), "");
  EXPECT_TRUE(tasteDruecken(e, Qt::Key_Down));
  QApplication::processEvents();
  EXPECT_EQ(zelle(2, 10), "");
  // Down from row 2 moves to row 1 by the same toggling as Up.
  EXPECT_EQ(aktuell(), QPoint(10, 1));
  EXPECT_EQ(zelle(1, 5), "22");
  // The emptied cells are refused by the search.
  klick("BitBtnRucksackBest");
  // Gift 3's value is now a valid 7, so gift 4's empty value is the first bad cell. Gift 10's
  // empty weight comes later and is not reported.
  EXPECT_EQ(dialoge->texte(TSkriptDialoge::Art::information),
            QStringList{"Für den Wert sind nur ganze Zahlen von 1 bis 255 zugelassen"});
}

// A request for row 0 lands on row 1 in the same column, and a request for column 0 lands on
// column 1 in the same row.
TEST_F(RucksackSeite, KopfzellenWerdenNichtAktuell) {
  grid->setCurrentCell(0, 5);
  EXPECT_EQ(aktuell(), QPoint(5, 1));
  grid->setCurrentCell(2, 0);
  EXPECT_EQ(aktuell(), QPoint(1, 2));
}

// While a run started on the Zahl tab is paused, showing the knapsack tab does not give the grid
// the focus, and the panel keeps naming the tab that started the run. Ende at pause 2 then stops
// that run.
TEST_F(RucksackSeite, WaehrendEinesAnderenLaufsBleibtDerFokus) {
  seiteZeigen(blatt("TabSheetZahl"));
  beiPause = [&](int n) {
    if (n == 2) {
      seiteZeigen(blatt("TabSheetRucksack"));
      EXPECT_NE(form->focusWidget(), grid);
      EXPECT_EQ(form->PanelMeldung->text(), "Aktive Registerkarte: Zahl");
      klick("BitBtnEnde");
    } else {
      klick("BitBtnWeiter");
    }
  };
  klick("BitBtnZahlDemo");
  EXPECT_EQ(pausen, 2);
}

}  // namespace
