/*
 * Drives the sliding puzzle tab of the main form through its widgets: the 2×3 grid, the move memo
 * and the buttons. It checks the layout, the input errors, the best-solution search, playing the
 * found moves step by step, cancelling and shuffling. Positions are six-character strings in
 * reading order with "0" for the empty cell: tippen writes such a string into the grid and
 * stellung reads the grid back as one. Pauses during a demonstration or playback are answered from
 * a beiPause callback by clicking Weiter, Ende or Abbrechen, and most tests end by checking that
 * the tab is idle again.
 */
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

#include "app/Seitenbau.h"
#include "lib/zufall.h"
#include "puzzles/SchiebepuzzleSeite.h"
#include "support/GuiFixture.h"
#include "support/StringGridBedienung.h"

namespace {

class PuzzleSeite : public GuiTest {
 protected:
  // Shows the tab before any lookup, so every test starts on the puzzle page; the ASSERT stops the
  // test early if the page object could not be fetched, because later tests read its fields
  // through seite.
  void SetUp() override {
    GuiTest::SetUp();
    seiteZeigen(blatt("TabSheetPuzzle"));
    grid = finde<QTableWidget>("StringGridPuzzle");
    memo = finde<QPlainTextEdit>("MemoPuzzle");
    seite = seiteVon<TSchiebepuzzleSeite>(*form);
    ASSERT_NE(seite, nullptr);
  }
  // The grid in reading order, "0" for an empty cell.
  QString stellung() const {
    QString s;
    // Two rows of three columns, the grid size checked in Steuerelemente; for example 1 2 3 / 4 _
    // 5 reads as "123405".
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 3; ++c) {
        const QString t = zellText(grid, r, c);
        s += t.isEmpty() ? QStringLiteral("0") : t;
      }
    return s;
  }
  // Types a position into the grid, as the user would.
  void tippen(const QStringList& zellen) {
    // Cell i goes to row i / 3, column i % 3, so index 4 lands at (1, 1); the list needs at least
    // six entries and all six grid items must exist.
    for (int i = 0; i < 6; ++i) grid->item(i / 3, i % 3)->setText(zellen[i]);
  }
  void tippen(const QString& zustand) {
    QStringList z;
    // A '0' becomes an empty cell and any other character a one-character cell, so "523140" types
    // 5 2 3 / 1 4 with the last cell empty.
    for (const QChar c : zustand) z << (c == u'0' ? QString() : QString(c));
    tippen(z);
  }
  void erwarteRuhezustand() {
    // These three buttons are the ones handed to the shared idle check for this tab.
    erwarteLeerlauf(blatt("TabSheetPuzzle"), {"BitBtnPuzzleBest", "BitBtnPuzzleDemoBest", "BitBtnPuzzleMischen"});
  }

  QTableWidget* grid = nullptr;
  QPlainTextEdit* memo = nullptr;
  TSchiebepuzzleSeite* seite = nullptr;
};

TEST_F(PuzzleSeite, Steuerelemente) {
  EXPECT_EQ(grid->columnCount(), 3);
  EXPECT_EQ(grid->rowCount(), 2);
  EXPECT_EQ(grid->columnWidth(1), 40);
  EXPECT_EQ(grid->rowHeight(1), 40);
  // A fresh page starts at the goal position.
  EXPECT_EQ(stellung(), "123450");
  const struct {
    const char* name;
    const char* text;
    const char* hinweis;
  } knoepfe[] = {{"BitBtnPuzzleMischen", "Mischen", "Mischen der zahlen im Gitter"},
                 {"BitBtnPuzzleReset", "Reset", "Setzen der Zielstellung"},
                 {"BitBtnPuzzleBest", "Beste Lösung", ""},
                 {"BitBtnPuzzleDemoBest", "Demonstration", "Demonstration der besten Lösung"},
                 {"BitBtnPuzzleAusfuehren", "Ausführen", ""}};
  for (const auto& k : knoepfe) {
    EXPECT_EQ(finde<QPushButton>(k.name)->text(), QString::fromUtf8(k.text));
    EXPECT_EQ(finde<QPushButton>(k.name)->toolTip(), QString::fromUtf8(k.hinweis));
  }
  // Ausführen stays disabled until a search has produced moves to play.
  EXPECT_FALSE(aktiv("BitBtnPuzzleAusfuehren"));
  EXPECT_EQ(finde<TBitBtn>("BitBtnPuzzleAusfuehren")->tag(), 1);
  EXPECT_TRUE(memo->isReadOnly());
  EXPECT_EQ(seitenbau::zeilen(finde<QPlainTextEdit>("MemoPuzzleHinweis")),
            seitenbau::absaetze(QStringList{"Durch Schieben eines Feldes auf das jeweils leere Feld muss",
                         "folgende Stellung erreicht werden:", "1  2  3", "4  5",
                         "Die Nachbarfelder werden in der Reihenfolge links, oben, ", "rechts, unten verwendet.",
                         "Ein Zug wird zurückgenommen, wenn", "- alle Nachbarfelder berücksichtugt wurden,",
                         "- eine Spielstellung bereits erreicht wurde,",
                         "- die Anzahl der Züge größer ist als die Anzahl der Züge ",
                         "  einer bereits gefundenen Lösung."}));
  // The page has no show event: showing it leaves the panel alone.
  form->PanelMeldung->setText("bleibt");
  seiteZeigen(blatt("TabSheetZahl"));
  seiteZeigen(blatt("TabSheetPuzzle"));
  EXPECT_EQ(form->PanelMeldung->text(), "");  // cleared by "Zahl", not by "Puzzle"
  form->PanelMeldung->setText("bleibt");
  // The Labyrinth tab writes its own hint into the panel; coming back to the puzzle must leave
  // that text unchanged.
  seiteZeigen(blatt("TabSheetLabyrinth"));
  const QString hinweis = form->PanelMeldung->text();
  seiteZeigen(blatt("TabSheetPuzzle"));
  EXPECT_EQ(form->PanelMeldung->text(), hinweis);
}

// Each bad, unsolvable or already solved input is tried with both search buttons, and each attempt
// must raise exactly one dialog of the expected kind and text.
TEST_F(PuzzleSeite, EingabefehlerUndMeldungenOhneSuche) {
  const struct {
    QStringList zellen;
    TSkriptDialoge::Art art;
    const char* text;
  } faelle[] = {
      {{"1", "2", "3", "4", "6", ""}, TSkriptDialoge::Art::fehler, "Zulässig sind nur Zahlen von 1 bis 5"},
      {{"1", "2", "a", "4", "5", ""}, TSkriptDialoge::Art::fehler, "Unzulässige Eingabe"},
      {{"1", "2", "3", "4", "5", "5"}, TSkriptDialoge::Art::fehler, "Kein leeres Feld vorhanden"},
      {{"1", "1", "3", "4", "2", ""}, TSkriptDialoge::Art::fehler, "Es kommen nicht alle Zahlen von 1 bis 5 vor"},
      {{"1", "2", "3", "4", "5", " "}, TSkriptDialoge::Art::fehler, "Das Leerzeichen muss gelöscht werden"},
      {{"2", "1", "3", "4", "5", ""}, TSkriptDialoge::Art::information, "Dieses Puzzle ist nicht lösbar"},
      {{"1", "2", "3", "4", "5", ""}, TSkriptDialoge::Art::information, "Das Puzzle ist bereits fertig"},
  };
  for (const auto& f : faelle) {
    for (const char* knopf : {"BitBtnPuzzleBest", "BitBtnPuzzleDemoBest"}) {
      // The dialog record is cleared and the memo is seeded with "alt", so the test can tell
      // whether this attempt emptied the memo.
      dialoge->leeren();
      memo->setPlainText("alt");
      tippen(f.zellen);
      klick(knopf);
      // The case text is streamed into the failure message so that a failing row can be
      // identified.
      ASSERT_EQ(dialoge->gezeigt.size(), 1u) << f.text;
      EXPECT_EQ(dialoge->gezeigt[0].art, f.art) << f.text;
      EXPECT_EQ(dialoge->gezeigt[0].text, QString::fromUtf8(f.text));
      // A refused input leaves the move list; a search that had nothing to do emptied it.
      EXPECT_EQ(seitenbau::zeilen(memo),
                f.art == TSkriptDialoge::Art::fehler ? QStringList{"alt"} : QStringList());
      // No pause means neither button got as far as a demonstration step.
      EXPECT_EQ(pausen, 0);
      erwarteRuhezustand();
    }
  }
  // "Reset" sets the goal; searching it is refused as finished.
  tippen("523140");
  klick("BitBtnPuzzleReset");
  EXPECT_EQ(stellung(), "123450");
}

TEST_F(PuzzleSeite, EinZugUndAusfuehren) {
  tippen("123405");
  klick("BitBtnPuzzleBest");
  // "123405" needs only one move: the 5 slides left into the empty last cell.
  EXPECT_EQ(seitenbau::zeilen(memo), QStringList{"5 schieben"});
  EXPECT_TRUE(aktiv("BitBtnPuzzleAusfuehren"));
  erwarteRuhezustand();

  QStringList gesehen;
  // At the single pause the marked memo line and the grid are recorded; the grid still shows the
  // position before the move.
  beiPause = [&](int) {
    gesehen << seitenbau::zeilen(memo).join("|") << stellung();
    EXPECT_FALSE(aktiv("BitBtnAbbrechen"));
    EXPECT_TRUE(aktiv("BitBtnWeiter"));
    EXPECT_FALSE(aktiv("BitBtnPuzzleAusfuehren"));
    klick("BitBtnWeiter");
  };
  klick("BitBtnPuzzleAusfuehren");
  EXPECT_EQ(gesehen, (QStringList{"5 schieben <---", "123405"}));
  EXPECT_EQ(stellung(), "123450");
  // After playback the memo is empty and Ausführen is disabled again, so the same moves are not
  // offered a second time.
  EXPECT_EQ(seitenbau::zeilen(memo), QStringList());
  EXPECT_FALSE(aktiv("BitBtnPuzzleAusfuehren"));
  erwarteRuhezustand();
}

TEST_F(PuzzleSeite, AchtZuegeMitMarkeUndEnde) {
  tippen("523140");
  klick("BitBtnPuzzleBest");
  const QStringList zuege = {"3 schieben", "2 schieben", "5 schieben", "1 schieben",
                             "4 schieben", "5 schieben", "2 schieben", "3 schieben"};
  EXPECT_EQ(seitenbau::zeilen(memo), zuege);
  // The search takes back every move it tried, so the grid is back at the typed start.
  EXPECT_EQ(stellung(), "523140");  // the start position again
  // Playing the moves is no search: the counts of the search stay, during and after.
  const QString zaehler = finde<QLabel>("LabelZuege")->text();
  EXPECT_TRUE(zaehler.startsWith("Züge: ") && !zaehler.startsWith("Züge: 0,")) << zaehler.toStdString();

  QStringList marken, stellungen;
  // n counts the pauses so far: the first two are answered with Weiter and the third with Ende.
  beiPause = [&](int n) {
    EXPECT_EQ(finde<QLabel>("LabelZuege")->text(), zaehler);
    const QStringList z = seitenbau::zeilen(memo);
    // Exactly one line carries the marker: the move the next "Weiter" makes.
    EXPECT_EQ(std::count_if(z.begin(), z.end(), [](const QString& s) { return s.endsWith(" <---"); }), 1);
    for (const QString& s : z)
      if (s.endsWith(" <---")) marken << s;
    stellungen << stellung();
    klick(n < 3 ? "BitBtnWeiter" : "BitBtnEnde");
  };
  klick("BitBtnPuzzleAusfuehren");
  EXPECT_EQ(pausen, 3);
  EXPECT_EQ(marken, (QStringList{"3 schieben <---", "2 schieben <---", "5 schieben <---"}));
  // Traced: from "523140" sliding the 3 down gives "520143", then sliding the 2 right gives
  // "502143", each recorded before the marked move is made.
  EXPECT_EQ(stellungen, (QStringList{"523140", "520143", "502143"}));
  // "Ende" made the other moves at once.
  EXPECT_EQ(stellung(), "123450");
  EXPECT_EQ(finde<QLabel>("LabelZuege")->text(), zaehler);
  EXPECT_EQ(seitenbau::zeilen(memo), QStringList());
  erwarteRuhezustand();
}

// The demonstration pauses at each search step and is cancelled at the fourth pause; cancelling
// must restore the typed position and raise no dialog.
TEST_F(PuzzleSeite, DemonstrationAbbrechenZeigtDenStartWieder) {
  tippen("523140");
  QStringList panel;
  QString zweite;
  beiPause = [&](int n) {
    panel << form->PanelMeldung->text();
    // Only the second pause's position is kept, to check the move order of the search.
    if (n == 2) zweite = stellung();
    klick(n < 4 ? "BitBtnWeiter" : "BitBtnAbbrechen");
  };
  klick("BitBtnPuzzleDemoBest");
  EXPECT_EQ(pausen, 4);
  EXPECT_EQ(panel, (QStringList{"Nächster Zug", "Nächster Zug", "Nächster Zug", "Nächster Zug"}));
  EXPECT_EQ(zweite, "523014");  // the empty cell went left twice
  // After the cancel the grid shows the typed start again and the memo holds no moves.
  EXPECT_EQ(stellung(), "523140");
  EXPECT_EQ(seitenbau::zeilen(memo), QStringList());
  EXPECT_FALSE(aktiv("BitBtnPuzzleAusfuehren"));
  EXPECT_TRUE(dialoge->gezeigt.empty());
  erwarteRuhezustand();
}

TEST_F(PuzzleSeite, SucheOhneDemonstrationAbbrechen) {
  tippen("523140");
  // The zero-delay timer fires only once events are processed, and the search processes them while
  // it runs, so these checks see the search in progress before cancelling it.
  QTimer::singleShot(0, form.get(), [this] {
    EXPECT_TRUE(aktiv("BitBtnAbbrechen"));
    EXPECT_FALSE(aktiv("BitBtnWeiter"));
    EXPECT_EQ(seitenbau::zeilen(memo), QStringList{"Es kann dauern"});
    klick("BitBtnAbbrechen");
  });
  klick("BitBtnPuzzleBest");
  // A search cancelled without a demonstration leaves an empty memo and the grid unchanged.
  EXPECT_EQ(seitenbau::zeilen(memo), QStringList());
  EXPECT_EQ(stellung(), "523140");
  EXPECT_FALSE(aktiv("BitBtnPuzzleAusfuehren"));
  EXPECT_TRUE(dialoge->gezeigt.empty());
  erwarteRuhezustand();
}

TEST_F(PuzzleSeite, MischenResetUndTippenSperrenAusfuehren) {
  // Shuffling, Reset and typing into the grid must each withdraw the moves found for the previous
  // position.
  for (const char* aktion : {"BitBtnPuzzleMischen", "BitBtnPuzzleReset", "tippen"}) {
    tippen("123405");
    klick("BitBtnPuzzleBest");
    ASSERT_TRUE(aktiv("BitBtnPuzzleAusfuehren"));
    if (QString(aktion) == "tippen") {
      // The grid reads 1 2 3 / 4 _ 5 here, so clearing (0, 0) and putting the 1 into the empty
      // centre cell moves the gap to the top left.
      grid->item(0, 0)->setText("");
      grid->item(1, 1)->setText("1");
      EXPECT_EQ(seite->posLeerFeld, (TPuzzleKoordinaten{0, 0}));  // the empty cell follows the typing
    } else {
      klick(aktion);
    }
    EXPECT_FALSE(aktiv("BitBtnPuzzleAusfuehren")) << aktion;
  }
}

TEST_F(PuzzleSeite, MischenBehaeltAlleSteine) {
  // A fixed seed makes the five shuffles repeatable.
  zufall::startwertSetzen(11);
  for (int runde = 0; runde < 5; ++runde) {
    klick("BitBtnPuzzleMischen");
    QString s = stellung();
    // Sorting the six characters checks that the shuffle only permuted the tiles and the gap.
    std::sort(s.begin(), s.end());
    EXPECT_EQ(s, "012345");
    // The page knows where the empty cell is.
    const TPuzzleKoordinaten leer = seite->posLeerFeld;
    EXPECT_EQ(grid->item(leer.y, leer.x)->text(), "");
  }
  // After five rounds with seed 11 the grid no longer shows the goal position.
  EXPECT_NE(stellung(), "123450");
  // Typed into badly first: mixing exchanges cells and loses no text.
  tippen(QStringList{"1", "2", "3", "4", "5", "x"});
  klick("BitBtnPuzzleMischen");
  QString s = stellung();
  std::sort(s.begin(), s.end());
  // The invalid "x" survives unchanged, so shuffling swaps the cell texts as they are.
  EXPECT_EQ(s, "12345x");
}

}  // namespace
