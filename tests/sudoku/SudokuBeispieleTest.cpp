// The example Sudokus have what their names say, by the program's own grading.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "sudoku/SudokuDatei.h"
#include "sudoku/sudokuMethoden.h"

namespace {

// Solves as the page does and keeps the text of every logical step.
class TMitSchritten : public TSudoku {
 public:
  using TSudoku::TSudoku;
  void infoListeAusgeben() override {
    schritte += schrittText() + "\n";
    TSudoku::infoListeAusgeben();
  }
  std::string schritte;
};

struct TBeispiel {
  const char* datei;
  TStufe stufe;
  bool loesbar;
  bool eindeutig;
  std::vector<const char*> methoden;  // step texts that must appear
};

class SudokuBeispiele : public ::testing::TestWithParam<TBeispiel> {};

TEST_P(SudokuBeispiele, HabenWasIhrNameSagt) {
  const TBeispiel& b = GetParam();
  const QString pfad = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("beispiele/") + b.datei);
  TSudokuFeld feld;
  ASSERT_EQ(sudokuDatei::sudokuLesen(QFile::encodeName(pfad).toStdString(), feld), std::nullopt);
  for (const auto reihe : {TSudokuReihenfolge::spaltenweise, TSudokuReihenfolge::zeilenweise,
                           TSudokuReihenfolge::blockweise}) {
    TMitSchritten s(feld, reihe);
    bool erfolgreich = false;
    s.loesen(true, erfolgreich);
    EXPECT_EQ(erfolgreich, b.loesbar);
    EXPECT_EQ(s.eindeutig, b.eindeutig);
    if (!b.loesbar || !b.eindeutig) continue;
    // The levels come from the methods alone: no trial moves were needed.
    EXPECT_EQ(s.anzVersuche, 0);
    EXPECT_TRUE(s.geloest());
    EXPECT_STREQ(stufenName(s.stufe), stufenName(b.stufe));
    for (const char* methode : b.methoden) EXPECT_NE(s.schritte.find(methode), std::string::npos) << methode;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Dateien, SudokuBeispiele,
    ::testing::Values(TBeispiel{"sudoku-leicht.sud", TStufe::leicht, true, true, {}},
                      TBeispiel{"sudoku-mittel.sud", TStufe::mittel, true, true, {}},
                      TBeispiel{"sudoku-schwer.sud", TStufe::schwer, true, true, {}},
                      TBeispiel{"sudoku-mit-y-wing-und-single-cycle.sud", TStufe::schwer, true, true,
                                {"Y-Wing mit den Paaren", "Single-Cycle mit der Zahl"}},
                      TBeispiel{"sudoku-mehrdeutig.sud", TStufe::keine, true, false, {}},
                      TBeispiel{"sudoku-ohne-loesung.sud", TStufe::keine, false, true, {}}));

}  // namespace
