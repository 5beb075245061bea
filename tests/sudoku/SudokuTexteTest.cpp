// The step and move texts are whole sentences with placeholders, one per case, so that a
// translation can word each case; the German they give must stay the German the workloads print.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "lib/uebersetzung.h"
#include "sudoku/Sudgenerator.h"
#include "sudoku/SudokuZeilen.h"
#include "sudoku/sudokuMethoden.h"

namespace {

using R = TSudokuReihenfolge;
using M = TZiffernMenge;

std::string z(int32_t n) { return std::to_string(n); }

// The sentences as they were glued from their pieces before they became patterns.
std::string nakedSubsetGeklebt(M d, R reihe, int32_t n) {
  const std::string w = d.anzahl() == 2 ? "Paar" : d.anzahl() == 3 ? "Tripel" : "Quadrupel";
  std::string einheit;
  switch (reihe) {
    case R::spaltenweise: einheit = " in der " + z(n) + ". Spalte. In den restlichen Feldern dieser Spalte "; break;
    case R::zeilenweise: einheit = " in der " + z(n) + ". Zeile. In den restlichen Feldern dieser Zeile "; break;
    case R::blockweise: einheit = " im " + z(n) + ". Block. In den restlichen Feldern dieses Blocks "; break;
  }
  const char* art = d.anzahl() == 2 ? "(Naked Pair)" : d.anzahl() == 3 ? "(Naked Triple)" : "(Naked Quad)";
  return w + " " + TSudoku::mengeToString(d, true) + einheit + "werden alle " + w + "zahlen (rot markiert) entfernt " +
         art + (reihe == R::blockweise ? "/(Box Reduction)." : "/(Line Reduction).");
}

std::string hiddenSubsetGeklebt(M d, R reihe, int32_t n) {
  const std::string w = std::string(d.anzahl() == 2 ? "Paar" : d.anzahl() == 3 ? "Tripel" : "Quadrupel") + " ";
  const char* e = d.anzahl() == 2 ? "Pair " : d.anzahl() == 3 ? "Triple " : "Quad ";
  std::string einheit;
  switch (reihe) {
    case R::spaltenweise: einheit = " in der " + z(n) + ".Spalte."; break;
    case R::zeilenweise: einheit = " in der " + z(n) + ".Zeile."; break;
    case R::blockweise: einheit = " im " + z(n) + ".Block."; break;
  }
  return "Verstecktes " + w + TSudoku::mengeToString(d, true) + einheit + " Nicht zu diesem " + w +
         "gehörende Zahlen (rot markiert) werden entfernt (Hidden " + e + ").";
}

std::string pointingGeklebt(int32_t anzahl, bool zeilen, int32_t d, int32_t linieNr, int32_t b) {
  const std::string linie = zeilen ? "Zeile " : "Spalte ";
  return (anzahl == 2 ? "Zwilling " : "Drilling ") + z(d) + " in der " + z(linieNr) + ". " + linie + "im Block " + z(b) +
         " vorhanden. " + z(d) + " wird außerhalb des Blocks in dieser " + linie + "(rot markiert) entfernt" +
         (anzahl == 2 ? " (Pointing Pair)." : " (Pointing Triple).");
}

std::string hiddenSingleGeklebt(R reihe, int32_t d, int32_t n, TIndizes i) {
  std::string text;
  switch (reihe) {
    case R::spaltenweise: text = "Spaltenuntersuchung: Einziger Kandidat " + z(d) + " in der Spalte " + z(n); break;
    case R::zeilenweise: text = "Zeilenuntersuchung: Einziger Kandidat " + z(d) + " in der Zeile " + z(n); break;
    case R::blockweise: text = "Blockuntersuchung: Einziger Kandidat " + z(d) + " im Block " + z(n); break;
  }
  return text + " wird im Feld (" + z(i.r) + "/" + z(i.c) + ") gesetzt (Hidden Single).";
}

constexpr R alleEinheiten[] = {R::spaltenweise, R::zeilenweise, R::blockweise};

// Every case of every pattern gives, in German, exactly the sentence the pieces gave.
TEST(SudokuTexte, MusterGebenDieGeklebtenSaetze) {
  const M mengen[] = {M{2, 7}, M{1, 5, 9}, M{3, 4, 6, 8}};
  for (R reihe : alleEinheiten) {
    for (const M d : mengen) {
      for (int32_t n : {1, 9}) {
        EXPECT_EQ(TSudoku::nakedSubsetText(d, reihe, n), nakedSubsetGeklebt(d, reihe, n));
        EXPECT_EQ(TSudoku::hiddenSubsetText(d, reihe, n), hiddenSubsetGeklebt(d, reihe, n));
      }
    }
    EXPECT_EQ(TSudoku::hiddenSingleText(reihe, 4, 6, {6, 3}), hiddenSingleGeklebt(reihe, 4, 6, {6, 3}));
  }
  for (int32_t anzahl : {2, 3}) {
    for (bool zeilen : {false, true}) {
      EXPECT_EQ(TSudoku::pointingText(anzahl, zeilen, 7, 5, 4), pointingGeklebt(anzahl, zeilen, 7, 5, 4));
    }
  }
  EXPECT_EQ(TSudoku::nakedSingleText(8, {2, 5}), "Isolierter Kandidat 8 wird im Feld (5/2) gesetzt (Naked Single).");
}

// A translator marks every text it gave, so a test sees which texts went through it.
std::string markiert(const char* kontext, const char* quelle) { return std::string("[") + kontext + "]" + quelle; }

class MitUebersetzer : public ::testing::Test {
 protected:
  void SetUp() override { text::uebersetzerSetzen(&markiert); }
  void TearDown() override { text::uebersetzerSetzen(nullptr); }
};

class TZugAnzeige : public TSudokuBackAll {
 public:
  using TSudokuBackAll::TSudokuBackAll;
  std::vector<std::string> texte;
  void anzeigen(const std::string& st) override { texte.push_back(st); }
};

// One empty cell, (3, 2), whose digit is 1: the search sets it, then takes it back looking for a
// second solution.
std::vector<std::string> zugTexteEinesLaufs() {
  TSudokuFeld f;
  const char* voll = "754381962921674385368592174436128597219765438875943216587219643143856729692437851";
  for (int32_t k = 0; k < 81; ++k) f(k % 9 + 1, k / 9 + 1) = static_cast<TZiffern>(voll[k] - '0');
  f(3, 2) = 0;
  TZugAnzeige s(f, R::zeilenweise);
  s.anfangsKandidatenBestimmen();
  bool erfolgreich = false;
  s.perBacktrackingLoesen(erfolgreich);
  EXPECT_TRUE(erfolgreich);
  return s.texte;
}

// The move texts are made once per language: a solver after a change of language speaks the new
// one, and German again afterwards.
TEST_F(MitUebersetzer, ZugTexteFolgenDerSprache) {
  const auto uebersetzt = zugTexteEinesLaufs();
  ASSERT_FALSE(uebersetzt.empty());
  EXPECT_EQ(uebersetzt.front(), "[TSudokuBackAll]Backtracking: 1 wird im Feld (2/3) gesetzt");
  text::uebersetzerSetzen(nullptr);
  const auto deutsch = zugTexteEinesLaufs();
  ASSERT_FALSE(deutsch.empty());
  EXPECT_EQ(deutsch.front(), "Backtracking: 1 wird im Feld (2/3) gesetzt");
  EXPECT_EQ(deutsch.size(), uebersetzt.size());
}

// The kern's other texts go through the translator too, with their values in the placeholders.
TEST_F(MitUebersetzer, KernTexteWerdenUebersetzt) {
  TSudokuFeld f;
  f(4, 4) = 3;
  f(6, 5) = 3;
  EXPECT_EQ(TSudokuBackAll(f, R::zeilenweise).eingabeFehler(),
            "[TSudokuBackAll]Die Eingabe enthält im Block 5 unzulässige Doppelungen");
  EXPECT_EQ(TSudoku::pointingText(3, false, 6, 2, 1),
            "[TSudoku]Drilling 6 in der 2. Spalte im Block 1 vorhanden. 6 wird außerhalb des Blocks in dieser Spalte "
            "(rot markiert) entfernt (Pointing Triple).");
  EXPECT_EQ(TSudokuGenerator::stufenText(TStufe::mittel), "[TSudokuGenerator]mittel");
  EXPECT_EQ(TSudokuGenerator::stufenText(TStufe::keine), "");
  // The level's word of files and workloads stays German.
  EXPECT_STREQ(stufenName(TStufe::mittel), "mittel");
  const auto zeilen = TSudokuGenerator::erlaeuterung();
  ASSERT_EQ(zeilen.size(), 13u);
  EXPECT_EQ(zeilen.front().rfind("[TSudokuGenerator]In einem gelösten Sudoku", 0), 0u);
  std::vector<sudokuZeilen::TNummeriertesSudoku> liste;
  std::istringstream ein("123\n");
  EXPECT_EQ(sudokuZeilen::listeLesen(ein, liste),
            "[sudokuZeilen]Zeile 1 ist kein Sudoku (81 Zeichen 0-9 oder .)");
}

// The level's words as the user reads them, in German.
TEST(SudokuTexte, StufenText) {
  for (TStufe s : {TStufe::leicht, TStufe::mittel, TStufe::schwer})
    EXPECT_EQ(TSudokuGenerator::stufenText(s), stufenName(s));
  EXPECT_EQ(TSudokuGenerator::stufenText(TStufe::keine), "");
}

}  // namespace
