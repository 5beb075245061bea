/*
 * Tests the Sudoku generator step by step: the fixed basic grid, digit swaps, mirroring and line
 * swaps, the full disguise, the deletion that leaves a unique puzzle of a known level,
 * repeatability under the same seed, and the explanation text. `TOffenerGenerator` makes the
 * protected steps callable one at a time. The helpers check that every column, row and box holds
 * all nine digits, count the givens, count solutions with a separate plain solver, and recompute a
 * puzzle's level from scratch.
 */
#include "sudoku/Sudgenerator.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "bench/SudokuSchlicht.h"
#include "lib/zufall.h"
#include "sudoku/sudokuMethoden.h"
#include "support/SkriptSteuerung.h"

namespace {

using R = TSudokuReihenfolge;

// Re-exports protected members and the constructors, so a test can run one generator step on its
// own.
class TOffenerGenerator : public TSudokuGenerator {
 public:
  using TSudokuGenerator::grundSudokuSetzen;
  using TSudokuGenerator::hauptdiagonaleSpiegeln;
  using TSudokuGenerator::linienTauschen;
  using TSudokuGenerator::loeschen;
  using TSudokuGenerator::nebendiagonaleSpiegeln;
  using TSudokuGenerator::senkrechtSpiegeln;
  using TSudokuGenerator::spaltenTauschen;
  using TSudokuGenerator::spiegeln;
  using TSudokuGenerator::TSudokuGenerator;
  using TSudokuGenerator::verkleiden;
  using TSudokuGenerator::waagerechtSpiegeln;
  using TSudokuGenerator::zeilenTauschen;
  using TSudokuGenerator::ziffernpaareTauschen;
  using TSudokuGenerator::ziffernTauschen;
};

// Puts row r together as characters from column 1 to 9, where an empty cell shows as '0'.
std::string zeile(const TSudokuFeld& f, int32_t r) {
  std::string s;
  for (int32_t c = 1; c <= 9; ++c) s += static_cast<char>('0' + f(c, r));
  return s;
}

// For each order, `nummerToIndizes` maps unit n and position k to a cell, so all nine columns,
// rows and boxes must each hold every digit.
bool gueltigGeloest(const TSudokuFeld& f) {
  for (R reihe : {R::spaltenweise, R::zeilenweise, R::blockweise}) {
    for (int32_t n = 1; n <= 9; ++n) {
      TZiffernMenge m;
      for (int32_t k = 1; k <= 9; ++k) m.einfuegen(f(TSudokuBackAll::nummerToIndizes(n, k, reihe)));
      if (m != TZiffernMenge::alle()) return false;
    }
  }
  return true;
}

int32_t vorgaben(const TSudokuFeld& f) {
  int32_t n = 0;
  for (int32_t k = 0; k < 81; ++k) n += f[k] != 0;
  return n;
}

// Counts solutions with a separate plain solver, so uniqueness is not judged by the generator's
// own solver.
int32_t anzahlLoesungen(const TSudokuFeld& f) {
  return sudokuSchlicht::loesen(f.zellen, R::zeilenweise, sudokuSchlicht::TPruefung::spaetereNachbarn).anzLoesungen;
}

// Solves the puzzle afresh and returns the level this solve assigns, to be compared with the level
// the generator reported.
TStufe frischeStufe(const TSudokuFeld& f) {
  TSudoku s(f, R::spaltenweise);
  bool erfolgreich = false;
  s.loesen(true, erfolgreich);
  return s.stufe;
}

TEST(Sudgenerator, GrundgitterUndZiffernTausch) {
  TOffenerGenerator g;
  g.grundSudokuSetzen();
  EXPECT_TRUE(gueltigGeloest(g.f));
  EXPECT_EQ(zeile(g.f, 1), "754381962");
  EXPECT_EQ(zeile(g.f, 9), "692437851");
  // Every 3 becomes 8 and every 8 becomes 3, so row 1 "754381962" becomes "754831962".
  g.ziffernTauschen(3, 8);
  EXPECT_EQ(zeile(g.f, 1), "754831962");
  EXPECT_TRUE(gueltigGeloest(g.f));
  // Empty cells stay empty.
  g.f(1, 1) = 0;
  // Row 1 is "054831962" after the clearing. Swapping 7 and 5 gives "074831962", and the 0 is left
  // alone.
  g.ziffernTauschen(7, 5);
  EXPECT_EQ(g.f(1, 1), 0);
  EXPECT_EQ(zeile(g.f, 1), "074831962");
}

// Each operation keeps a solved grid solved and moves every cell where it says.
TEST(Sudgenerator, SymmetrienBildenDieZellenAb) {
  // `ziel` maps a cell before the operation to the cell that holds its digit afterwards.
  struct Fall {
    const char* name;
    std::function<void(TOffenerGenerator&)> operation;
    std::function<TIndizes(TIndizes)> ziel;  // where the digit of a cell goes
  };
  const Fall faelle[] = {
      {"SpaltenTauschen", [](TOffenerGenerator& g) { g.spaltenTauschen(2, 3); },
       [](TIndizes i) { return TIndizes{i.c == 2 ? 3 : i.c == 3 ? 2 : i.c, i.r}; }},
      {"ZeilenTauschen", [](TOffenerGenerator& g) { g.zeilenTauschen(7, 9); },
       [](TIndizes i) { return TIndizes{i.c, i.r == 7 ? 9 : i.r == 9 ? 7 : i.r}; }},
      {"Senkrecht", [](TOffenerGenerator& g) { g.senkrechtSpiegeln(); },
       [](TIndizes i) { return TIndizes{10 - i.c, i.r}; }},
      {"Waagerecht", [](TOffenerGenerator& g) { g.waagerechtSpiegeln(); },
       [](TIndizes i) { return TIndizes{i.c, 10 - i.r}; }},
      {"Hauptdiagonale", [](TOffenerGenerator& g) { g.hauptdiagonaleSpiegeln(); },
       [](TIndizes i) { return TIndizes{i.r, i.c}; }},
      {"Nebendiagonale", [](TOffenerGenerator& g) { g.nebendiagonaleSpiegeln(); },
       [](TIndizes i) { return TIndizes{10 - i.r, 10 - i.c}; }},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    TOffenerGenerator g;
    g.grundSudokuSetzen();
    const TSudokuFeld vorher = g.f;
    fall.operation(g);
    EXPECT_TRUE(gueltigGeloest(g.f));
    for (int32_t c = 1; c <= 9; ++c)
      for (int32_t r = 1; r <= 9; ++r) EXPECT_EQ(g.f(fall.ziel({c, r})), vorher(c, r)) << c << "/" << r;
  }
  // The other diagonal: (1, 1) to (9, 9), (2, 1) to (9, 8).
  EXPECT_EQ(faelle[5].ziel({1, 1}), (TIndizes{9, 9}));
  EXPECT_EQ(faelle[5].ziel({2, 1}), (TIndizes{9, 8}));
}

// Within a band only the third line and one of the others change places, the second twice as
// often as the first; the first two never with each other.
TEST(Sudgenerator, LinienTauschenNurMitDerDrittenLinie) {
  // Counts swapped column pairs by their positions within their band, 1 to 3.
  std::map<std::pair<int32_t, int32_t>, int> paare;
  // A fixed seed makes the 300 random runs repeatable.
  zufall::startwertSetzen(11);
  for (int lauf = 0; lauf < 300; ++lauf) {
    TOffenerGenerator g;
    g.grundSudokuSetzen();
    const TSudokuFeld vorher = g.f;
    g.linienTauschen();
    EXPECT_TRUE(gueltigGeloest(g.f));
    for (int32_t a = 1; a <= 9; ++a) {
      for (int32_t b = a + 1; b <= 9; ++b) {
        bool getauscht = true;
        // Columns a and b count as swapped only if every row shows their digits exchanged.
        for (int32_t r = 1; r <= 9; ++r) getauscht = getauscht && g.f(a, r) == vorher(b, r) && g.f(b, r) == vorher(a, r);
        // (a − 1) % 3 + 1 gives the position in the band; for example, columns 4 and 6 give the
        // pair (1, 3).
        if (getauscht) ++paare[{(a - 1) % 3 + 1, (b - 1) % 3 + 1}];
      }
    }
  }
  const int erstesZweites = paare[std::make_pair(1, 2)];
  const int erstesDrittes = paare[std::make_pair(1, 3)];
  const int zweitesDrittes = paare[std::make_pair(2, 3)];
  EXPECT_EQ(erstesZweites, 0);
  EXPECT_GT(erstesDrittes, 0);
  EXPECT_GT(zweitesDrittes, erstesDrittes);
}

TEST(Sudgenerator, VerkleidenHaeltDasGitterGeloest) {
  zufall::startwertSetzen(3);
  for (int lauf = 0; lauf < 50; ++lauf) {
    TOffenerGenerator g;
    g.grundSudokuSetzen();
    g.verkleiden();
    EXPECT_TRUE(gueltigGeloest(g.f));
  }
}

TEST(Sudgenerator, ErzeugteSudokusSindEindeutigMitIhrerStufe) {
  for (uint64_t startwert : {1u, 2u, 3u}) {
    SCOPED_TRACE(startwert);
    zufall::startwertSetzen(startwert);
    TSkriptSteuerung steuerung;
    TOffenerGenerator g(steuerung);
    TStufe stufe = TStufe::keine;
    g.loeschen(stufe);
    // Every tested deletion lets the window work once.
    EXPECT_GE(steuerung.pumpen, 81 - vorgaben(g.f) - 3);
    EXPECT_EQ(steuerung.pausen, 0);
    // Before the disguise every digit is the fixed grid's.
    TOffenerGenerator grund;
    grund.grundSudokuSetzen();
    for (int32_t k = 0; k < 81; ++k) {
      if (g.f[k] != 0) {
        EXPECT_EQ(g.f[k], grund.f[k]) << k;
      }
    }
    EXPECT_GE(vorgaben(g.f), 23);
    EXPECT_LE(vorgaben(g.f), 31);
    // The plain solver must agree that exactly one solution remains.
    EXPECT_EQ(anzahlLoesungen(g.f), 1);
    // The reported level must equal the level a fresh solve assigns.
    EXPECT_EQ(stufe, frischeStufe(g.f));
    EXPECT_NE(stufe, TStufe::keine);
    // The disguise moves and renames digits only, so uniqueness and the number of givens must
    // survive it.
    g.verkleiden();
    EXPECT_EQ(anzahlLoesungen(g.f), 1);
    EXPECT_GE(vorgaben(g.f), 23);
    EXPECT_LE(vorgaben(g.f), 31);
  }
}

TEST(Sudgenerator, GleicherStartwertGleichesSudoku) {
  // Each call reseeds the generator first, so two calls with the same seed must give the same grid
  // and the same level.
  const auto erzeugen = [](uint64_t startwert) {
    zufall::startwertSetzen(startwert);
    TSudokuGenerator g;
    TStufe stufe = TStufe::keine;
    g.erzeuge(stufe);
    return std::make_pair(g.f, stufe);
  };
  const auto erstes = erzeugen(8);
  EXPECT_EQ(erzeugen(8), erstes);
}

TEST(Sudgenerator, Erlaeuterung) {
  const auto& z = TSudokuGenerator::erlaeuterung();
  ASSERT_EQ(z.size(), 13u);
  EXPECT_EQ(z[0], "In einem gelösten Sudoku werden zunächst zufällig 3 Zahlen gelöscht, da dieses Sudoku");
  EXPECT_EQ(z[2], "Nach jedem Löschen wird mit dem implementierten Lösungsalgorithmus geprüft, ");
  EXPECT_EQ(z[3].back(), ' ');
  EXPECT_EQ(z[7], " - Spiegeln an der mittleren Waagerechten , an der mittleren Senkrechten und den");
  EXPECT_EQ(z[8], "   beiden Diagonalen,");
  EXPECT_EQ(z[10], "");
  EXPECT_EQ(z[12], "benutzt werden. Danach bestimmt sich der Schwierigkeitsgrad des Sudokus.");
}

}  // namespace
