/*
 * Exercises the river-crossing tab: its controls and layout, the single solution written into the
 * crossings memo and the banks memo, the alignment of the right-bank column, the demonstration
 * with its Ende and Abbrechen exits, and which event clears the message panel. The expected text
 * comes from the lists in SchlechteLoesung.h, converted once into QStringLists. The fixture shows
 * the tab and finds both memos by object name before each test.
 */
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "app/Seitenbau.h"
#include "puzzles/SchlechteLoesung.h"
#include "support/GuiFixture.h"

namespace {

class SchlechteSeite : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    seiteZeigen(blatt("TabSheetSchlechtGut"));
    memo = finde<QPlainTextEdit>("MemoSchlechtGut");
    ufer = finde<QPlainTextEdit>("MemoSchlechtGutUfer");
  }
  void erwarteRuhezustand() {
    erwarteLeerlauf(blatt("TabSheetSchlechtGut"), {"BitBtnSchlechtGut", "BitBtnDemoSchlechtGut"});
  }
  QPlainTextEdit* memo = nullptr;
  QPlainTextEdit* ufer = nullptr;
};

QStringList alsListe(const std::vector<std::string>& zeilen) {
  QStringList l;
  for (const std::string& z : zeilen) l << QString::fromStdString(z);
  return l;
}

const QStringList loesungUeberfahrten = alsListe(schlechtGutUeberfahrten);
const QStringList loesungUfer = alsListe(schlechtGutUfer);

TEST_F(SchlechteSeite, Steuerelemente) {
  EXPECT_TRUE(memo->isReadOnly());
  EXPECT_TRUE(ufer->isReadOnly());
  EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(ufer->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(finde<QPushButton>("BitBtnSchlechtGut")->text(), "Eine Lösung");
  EXPECT_EQ(finde<QPushButton>("BitBtnDemoSchlechtGut")->text(), "Demonstration");
  EXPECT_EQ(seitenbau::zeilen(finde<QPlainTextEdit>("MemoSchlechtGut2")),
            seitenbau::absaetze(QStringList{"Drei Schlechte (S) und drei Gute (G) ", "wollen in einem Boot (B),",
                         "welches nur zwei Personen Platz ", "bietet, einen Fluss überqueren.",
                         "An keinem Ufer darf die Anzahl der ", "Schlechten die Anzahl", "der Guten übertreffen."}));
  // Side by side at the same height: a crossing and the state it leads to share a line.
  EXPECT_EQ(memo->y(), ufer->y());
  // The crossings memo ends left of the banks memo, so the two do not overlap.
  EXPECT_LT(memo->x() + memo->width(), ufer->x());
}

TEST_F(SchlechteSeite, EineLoesung) {
  klick("BitBtnSchlechtGut");
  // A plain solve runs without any demonstration pause.
  EXPECT_EQ(seitenbau::zeilen(memo), loesungUeberfahrten);
  EXPECT_EQ(seitenbau::zeilen(ufer), loesungUfer);
  EXPECT_EQ(pausen, 0);
  EXPECT_TRUE(dialoge->gezeigt.empty());
  erwarteRuhezustand();
}

TEST_F(SchlechteSeite, DieRechtenUferBildenEineSpalte) {
  klick("BitBtnSchlechtGut");
  // Where the text after the last tab starts, line by line (the start line has no right bank).
  QList<int> anfaenge;
  for (QTextBlock b = ufer->document()->firstBlock(); b.isValid(); b = b.next()) {
    const int tab = b.text().lastIndexOf(QLatin1Char('\t'));
    // A line that ends in its last tab has no right-bank text; the start line is skipped this way.
    if (tab + 1 >= b.text().size()) continue;
    // Takes the x position of the first character after the last tab on the first layout line;
    // equal positions on every line mean the tabs line up.
    anfaenge << qRound(b.layout()->lineAt(0).cursorToX(tab + 1));
  }
  // Twelve of the thirteen lines have right-bank text: all but the start state.
  ASSERT_EQ(anfaenge.size(), 12);
  for (int x : anfaenge) EXPECT_EQ(x, anfaenge.first());
}

TEST_F(SchlechteSeite, DemonstrationEndeUndAbbrechen) {
  struct Fall {
    const char* knopf;
    QStringList memo, ufer;
  };
  // Ende finishes at once and leaves the whole solution shown; Abbrechen leaves both memos empty.
  const Fall faelle[] = {{"BitBtnEnde", loesungUeberfahrten, loesungUfer}, {"BitBtnAbbrechen", {}, {}}};
  for (const Fall& f : faelle) {
    // The counter is reset because this loop runs the demonstration twice in one test.
    pausen = 0;
    QStringList erste;
    beiPause = [&](int n) {
      if (n == 1) {
        erste = seitenbau::zeilen(ufer);
        EXPECT_EQ(seitenbau::zeilen(memo),
                  (QStringList{"", "", "Ein Schlechter setzt vom linken zum rechten Ufer über"}));
        EXPECT_EQ(form->PanelMeldung->text(), "Aktive Registerkarte: Schlechte und Gute");
        EXPECT_TRUE(aktiv("BitBtnEnde"));
        EXPECT_FALSE(aktiv("BitBtnSchlechtGut"));
      }
      // The first three pauses are answered with Weiter and the fourth with the button under test.
      klick(n < 4 ? "BitBtnWeiter" : f.knopf);
    };
    klick("BitBtnDemoSchlechtGut");
    EXPECT_EQ(pausen, 4) << f.knopf;
    // At the first pause one bad man has crossed, which the banks memo shows as its third line.
    EXPECT_EQ(erste, (QStringList{"Linkes Ufer\tRechtes Ufer", "GGG SSS B\t", "GGG SS\t\tS B"}));
    EXPECT_EQ(seitenbau::zeilen(memo), f.memo) << f.knopf;
    EXPECT_EQ(seitenbau::zeilen(ufer), f.ufer) << f.knopf;
    EXPECT_TRUE(dialoge->gezeigt.empty());
    erwarteRuhezustand();
  }
}

TEST_F(SchlechteSeite, GroessenaenderungStattZeigen) {
  // Showing the page does not run the shared show handler …
  seiteZeigen(blatt("TabSheetLabyrinth"));
  const QString hinweis = form->PanelMeldung->text();
  ASSERT_FALSE(hinweis.isEmpty());
  seiteZeigen(blatt("TabSheetSchlechtGut"));
  EXPECT_EQ(form->PanelMeldung->text(), hinweis);
  // … its resize does.
  QResizeEvent groesse(QSize(500, 400), blatt("TabSheetSchlechtGut")->size());
  QApplication::sendEvent(blatt("TabSheetSchlechtGut"), &groesse);
  EXPECT_EQ(form->PanelMeldung->text(), "");
}

}  // namespace
