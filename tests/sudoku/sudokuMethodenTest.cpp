#include "sudoku/sudokuMethoden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "bench/SudokuSchlicht.h"
#include "support/SkriptSteuerung.h"

namespace {

using sudoku::TIndex;
using R = TSudokuReihenfolge;
using M = TZiffernMenge;

struct TMarke {
  TIndizes i;
  M gruen;
  M rot;
  friend bool operator==(const TMarke&, const TMarke&) = default;
};

std::ostream& operator<<(std::ostream& o, const TMarke& m) {
  return o << "(" << m.i.c << "," << m.i.r << ") grün " << TSudoku::mengeToString(m.gruen, true) << " rot "
           << TSudoku::mengeToString(m.rot, true);
}

struct TSchritt {
  std::string text;
  std::vector<TMarke> marken;
  std::vector<TIndizes> kreis;
};

// Opens the passes and records every step as it is applied, with the cycle drawn for it.
class TPruefSudoku : public TSudoku {
 public:
  using TSudoku::TSudoku;
  using TSudoku::hiddenSinglesSuchen;
  using TSudoku::hiddenSubsetsSuchen;
  using TSudoku::nakedSinglesSuchen;
  using TSudoku::nakedSubsetsSuchen;
  using TSudoku::pointingSuchen;
  using TSudoku::singleCyclesSuchen;
  using TSudoku::yWingsSuchen;

  std::vector<TSchritt> schritte;
  std::vector<std::string> angezeigt;

  void infoListeAusgeben() override {
    TSchritt s{schrittText(), {}, {}};
    for (infoListe->reset(); !infoListe->endpos(); infoListe->advance()) {
      if (auto* m = dynamic_cast<TMarkierElement*>(infoListe->getElem()))
        s.marken.push_back({m->i, m->markiermenge, m->loeschmenge});
    }
    for (cycleListe->reset(); !cycleListe->endpos(); cycleListe->advance())
      s.kreis.push_back(static_cast<TIndex*>(cycleListe->getElem())->getValue());
    schritte.push_back(s);
    TSudoku::infoListeAusgeben();
    // What the logical methods rely on after every step.
    EXPECT_TRUE(infoListe->empty());
    EXPECT_TRUE(cycleListe->empty());
    EXPECT_TRUE(indizesListe->empty());
    EXPECT_TRUE(geaendert);
  }
  void anzeigen(const std::string& st) override { angezeigt.push_back(st); }
};

TSudokuFeld feldAus(const std::string& zeilen) {
  TSudokuFeld f;
  for (int32_t k = 0; k < 81; ++k) f(k % 9 + 1, k / 9 + 1) = static_cast<TZiffern>(zeilen[k] - '0');
  return f;
}

// ------------------------------------------------------------------ fixtures on candidates

// A fixture: an empty grid whose cells hold the given candidates (all others none), or, with
// voll, every cell {1..9} except where given.
struct TKandidaten {
  std::vector<std::pair<TIndizes, M>> zellen;
  bool voll = false;
};

void kandidatenSetzen(TSudoku& s, const TKandidaten& k) {
  for (int32_t z = 0; z < 81; ++z) s.sudokuKandidatenFeld[z] = k.voll ? M::alle() : M{};
  for (const auto& [i, m] : k.zellen) s.sudokuKandidatenFeld(i) = m;
}

// Every cell of the block (or a line) of the grid except the given ones.
std::vector<TIndizes> blockOhne(int32_t b, std::initializer_list<TIndizes> ausser) {
  std::vector<TIndizes> z;
  for (int32_t n = 1; n <= 9; ++n) {
    const TIndizes i = TSudokuBackAll::blockZelleToIndizes(b, n);
    if (std::find(ausser.begin(), ausser.end(), i) == ausser.end()) z.push_back(i);
  }
  return z;
}

struct MethodenFall {
  const char* name;
  std::function<void(TPruefSudoku&)> aufbauen;
  std::function<void(TPruefSudoku&)> pass;
  std::vector<std::string> texte;
  std::vector<TMarke> marken;  // of the first step
  std::vector<TIndizes> kreis;  // of the first step
  // Digits set by the steps, and the candidate changes besides the red digits and the units
  // of the set digits.
  std::vector<std::pair<TIndizes, int32_t>> gesetzt;
};

void PrintTo(const MethodenFall& fall, std::ostream* os) { *os << fall.name; }

class Methoden : public ::testing::TestWithParam<MethodenFall> {};

// The candidate field the steps must leave: red digits removed, and for a set digit the cell
// emptied and the digit removed from its column, row and block.
T9Mal9Feld erwartetesFeld(T9Mal9Feld k, const std::vector<TSchritt>& schritte,
                          const std::vector<std::pair<TIndizes, int32_t>>& gesetzt) {
  for (const TSchritt& s : schritte)
    for (const TMarke& m : s.marken) k(m.i) -= m.rot;
  for (const auto& [i, d] : gesetzt) {
    k(i) = M{};
    const int32_t b = TSudokuBackAll::zelleToBlocknummer(i.c, i.r);
    for (int32_t j = 1; j <= 9; ++j) {
      k(i.c, j).entfernen(d);
      k(j, i.r).entfernen(d);
      k(TSudokuBackAll::blockZelleToIndizes(b, j)).entfernen(d);
    }
  }
  return k;
}

TEST_P(Methoden, SchrittTextMarkenUndKandidaten) {
  const MethodenFall& fall = GetParam();
  TPruefSudoku s(TSudokuFeld{}, R::zeilenweise);
  fall.aufbauen(s);
  const T9Mal9Feld vorher = s.sudokuKandidatenFeld;
  fall.pass(s);

  std::vector<std::string> texte;
  for (const TSchritt& schritt : s.schritte) texte.push_back(schritt.text);
  EXPECT_EQ(texte, fall.texte);
  EXPECT_EQ(s.angezeigt, fall.texte) << "each step shows its text";
  EXPECT_EQ(s.geaendert, !fall.texte.empty());
  if (!s.schritte.empty()) {
    EXPECT_EQ(s.schritte.front().marken, fall.marken);
    EXPECT_EQ(s.schritte.front().kreis, fall.kreis);
  }
  EXPECT_EQ(s.sudokuKandidatenFeld, erwartetesFeld(vorher, s.schritte, fall.gesetzt));
  TSudokuFeld ziffern;
  for (const auto& [i, d] : fall.gesetzt) ziffern(i) = static_cast<TZiffern>(d);
  EXPECT_EQ(s.sudokuFeld, ziffern);
}

const auto nakedSingles = [](TPruefSudoku& s) { s.nakedSinglesSuchen(); };
const auto hiddenSingles = [](TPruefSudoku& s) { s.hiddenSinglesSuchen(); };
const auto pointing = [](TPruefSudoku& s) { s.pointingSuchen(); };
std::function<void(TPruefSudoku&)> naked(int32_t n) {
  return [n](TPruefSudoku& s) { s.nakedSubsetsSuchen(n); };
}
std::function<void(TPruefSudoku&)> hidden(int32_t n) {
  return [n](TPruefSudoku& s) { s.hiddenSubsetsSuchen(n); };
}
const auto singleCycle = [](TPruefSudoku& s) { s.singleCyclesSuchen(); };
const auto yWing = [](TPruefSudoku& s) { s.yWingsSuchen(); };

std::function<void(TPruefSudoku&)> mit(TKandidaten k) {
  return [k](TPruefSudoku& s) { kandidatenSetzen(s, k); };
}

// Every cell {1..9}, but digit d only in the given cells of one unit.
std::function<void(TPruefSudoku&)> nurIn(int32_t d, std::vector<TIndizes> unit, std::vector<TIndizes> bleiben) {
  return [=](TPruefSudoku& s) {
    kandidatenSetzen(s, {{}, true});
    for (TIndizes i : unit)
      if (std::find(bleiben.begin(), bleiben.end(), i) == bleiben.end()) s.sudokuKandidatenFeld(i).entfernen(d);
  };
}

std::vector<TIndizes> spalte(int32_t c) {
  std::vector<TIndizes> z;
  for (int32_t r = 1; r <= 9; ++r) z.push_back({c, r});
  return z;
}
std::vector<TIndizes> zeile(int32_t r) {
  std::vector<TIndizes> z;
  for (int32_t c = 1; c <= 9; ++c) z.push_back({c, r});
  return z;
}

const std::string single23 = " wird im Feld (3/2) gesetzt (Hidden Single).";

INSTANTIATE_TEST_SUITE_P(
    Sudoku, Methoden,
    ::testing::Values(
        // The pass sees the candidate the first step removed: (3, 5) is left with the 7.
        MethodenFall{"NakedSingle",
                     mit({{{{3, 2}, M{5}}, {{3, 5}, M{5, 7}}, {{1, 1}, M{5, 9}}, {{8, 2}, M{4, 5, 6}}}}),
                     nakedSingles,
                     {"Isolierter Kandidat 5 wird im Feld (2/3) gesetzt (Naked Single).",
                      "Isolierter Kandidat 7 wird im Feld (5/3) gesetzt (Naked Single)."},
                     {{{3, 2}, M{5}, M{}}},
                     {},
                     {{{3, 2}, 5}, {{3, 5}, 7}}},
        MethodenFall{"HiddenSingleSpalte", nurIn(4, spalte(2), {{2, 3}}), hiddenSingles,
                     {"Spaltenuntersuchung: Einziger Kandidat 4 in der Spalte 2" + single23},
                     {{{2, 3}, M{4}, M{}}}, {}, {{{2, 3}, 4}}},
        MethodenFall{"HiddenSingleZeile", nurIn(4, zeile(3), {{2, 3}}), hiddenSingles,
                     {"Zeilenuntersuchung: Einziger Kandidat 4 in der Zeile 3" + single23},
                     {{{2, 3}, M{4}, M{}}}, {}, {{{2, 3}, 4}}},
        MethodenFall{"HiddenSingleBlock", nurIn(4, blockOhne(1, {}), {{2, 3}}), hiddenSingles,
                     {"Blockuntersuchung: Einziger Kandidat 4 im Block 1" + single23},
                     {{{2, 3}, M{4}, M{}}}, {}, {{{2, 3}, 4}}},
        // Found by the row, but the cell has no other candidate: the naked-single text.
        MethodenFall{"HiddenSingleMitNakedText",
                     [](TPruefSudoku& s) {
                       nurIn(4, zeile(3), {{2, 3}})(s);
                       s.sudokuKandidatenFeld(2, 3) = M{4};
                     },
                     hiddenSingles,
                     {"Isolierter Kandidat 4 wird im Feld (3/2) gesetzt (Naked Single)."},
                     {{{2, 3}, M{4}, M{}}}, {}, {{{2, 3}, 4}}},
        MethodenFall{"PointingTriple",
                     [](TPruefSudoku& s) {
                       kandidatenSetzen(s, {{}, true});
                       for (TIndizes i : blockOhne(1, {{1, 2}, {2, 2}, {3, 2}})) s.sudokuKandidatenFeld(i).entfernen(6);
                     },
                     pointing,
                     {"Drilling 6 in der 2. Zeile im Block 1 vorhanden. 6 wird außerhalb des Blocks in dieser Zeile "
                      "(rot markiert) entfernt (Pointing Triple)."},
                     {{{1, 2}, M{6}, M{}},
                      {{2, 2}, M{6}, M{}},
                      {{3, 2}, M{6}, M{}},
                      {{4, 2}, M{}, M{6}},
                      {{5, 2}, M{}, M{6}},
                      {{6, 2}, M{}, M{6}},
                      {{7, 2}, M{}, M{6}},
                      {{8, 2}, M{}, M{6}},
                      {{9, 2}, M{}, M{6}}},
                     {},
                     {}},
        // 4 lies only in the block's first column, 7 only in its third: the third column
        // comes first, and only one step per block and orientation is taken.
        MethodenFall{"PointingPairDritteSpalteZuerst",
                     [](TPruefSudoku& s) {
                       kandidatenSetzen(s, {{}, true});
                       for (TIndizes i : blockOhne(1, {{1, 1}, {1, 2}})) s.sudokuKandidatenFeld(i).entfernen(4);
                       for (TIndizes i : blockOhne(1, {{3, 2}, {3, 3}})) s.sudokuKandidatenFeld(i).entfernen(7);
                     },
                     pointing,
                     {"Zwilling 7 in der 3. Spalte im Block 1 vorhanden. 7 wird außerhalb des Blocks in dieser "
                      "Spalte (rot markiert) entfernt (Pointing Pair)."},
                     {{{3, 2}, M{7}, M{}},
                      {{3, 3}, M{7}, M{}},
                      {{3, 4}, M{}, M{7}},
                      {{3, 5}, M{}, M{7}},
                      {{3, 6}, M{}, M{7}},
                      {{3, 7}, M{}, M{7}},
                      {{3, 8}, M{}, M{7}},
                      {{3, 9}, M{}, M{7}}},
                     {},
                     {}},
        // Confined to a line of its block, but nothing to remove outside: no step.
        MethodenFall{"PointingOhneWirkung",
                     mit({{{{1, 2}, M{6, 1}}, {{2, 2}, M{6, 2}}, {{5, 5}, M{6, 3}}}}), pointing, {}, {}, {}, {}},
        // The first pair removes nothing; the search goes on to the next one.
        MethodenFall{"NakedPair",
                     mit({{{{1, 4}, M{2, 5}},
                           {{6, 4}, M{2, 5}},
                           {{7, 4}, M{3, 8}},
                           {{9, 4}, M{3, 8}},
                           {{8, 4}, M{3, 4}}}}),
                     naked(2),
                     {"Paar (3,8) in der 4. Zeile. In den restlichen Feldern dieser Zeile werden alle Paarzahlen "
                      "(rot markiert) entfernt (Naked Pair)/(Line Reduction)."},
                     {{{7, 4}, M{3, 8}, M{}}, {{9, 4}, M{3, 8}, M{}}, {{8, 4}, M{}, M{3}}},
                     {},
                     {}},
        MethodenFall{"NakedTriple",
                     mit({{{{5, 1}, M{1, 2}}, {{5, 3}, M{2, 3}}, {{5, 7}, M{1, 3}}, {{5, 9}, M{1, 3, 6}}}}), naked(3),
                     {"Tripel (1,2,3) in der 5. Spalte. In den restlichen Feldern dieser Spalte werden alle "
                      "Tripelzahlen (rot markiert) entfernt (Naked Triple)/(Line Reduction)."},
                     {{{5, 1}, M{1, 2, 3}, M{}},
                      {{5, 3}, M{1, 2, 3}, M{}},
                      {{5, 7}, M{1, 2, 3}, M{}},
                      {{5, 9}, M{}, M{1, 3}}},
                     {},
                     {}},
        MethodenFall{"NakedQuad",
                     mit({{{{7, 7}, M{1, 2}},
                           {{8, 7}, M{2, 3}},
                           {{7, 8}, M{3, 4}},
                           {{8, 8}, M{1, 4}},
                           {{9, 9}, M{1, 5, 6}}}}),
                     naked(4),
                     {"Quadrupel (1,2,3,4) im 9. Block. In den restlichen Feldern dieses Blocks werden alle "
                      "Quadrupelzahlen (rot markiert) entfernt (Naked Quad)/(Box Reduction)."},
                     {{{7, 7}, M{1, 2, 3, 4}, M{}},
                      {{8, 7}, M{1, 2, 3, 4}, M{}},
                      {{7, 8}, M{1, 2, 3, 4}, M{}},
                      {{8, 8}, M{1, 2, 3, 4}, M{}},
                      {{9, 9}, M{}, M{1}}},
                     {},
                     {}},
        MethodenFall{"HiddenPair",
                     mit({{{{2, 1}, M{1, 2, 7}}, {{2, 3}, M{7, 8}}, {{2, 5}, M{1, 2, 8}}, {{2, 9}, M{3, 7, 8}}}}),
                     hidden(2),
                     {"Verstecktes Paar (1,2) in der 2.Spalte. Nicht zu diesem Paar gehörende Zahlen (rot markiert) "
                      "werden entfernt (Hidden Pair )."},
                     {{{2, 1}, M{1, 2}, M{7}}, {{2, 5}, M{1, 2}, M{8}}},
                     {},
                     {}},
        // Both cells hold nothing but the pair: nothing to remove, no step.
        MethodenFall{"HiddenPairOhneDritteZiffer",
                     mit({{{{1, 6}, M{4, 6}}, {{5, 6}, M{4, 6}}, {{9, 6}, M{1, 3}}}}), hidden(2), {}, {}, {}, {}},
        // The two cells share three digits: no hidden pair, though 1 and 2 are confined to them.
        MethodenFall{"HiddenPairMitDreiGemeinsamen",
                     mit({{{{1, 8}, M{1, 2, 3, 4}}, {{4, 8}, M{1, 2, 3, 5}}, {{7, 8}, M{3, 6}}}}), hidden(2), {}, {}, {},
                     {}},
        MethodenFall{"HiddenTriple",
                     mit({{{{1, 2}, M{1, 2, 7}}, {{4, 2}, M{2, 3, 8}}, {{8, 2}, M{1, 3, 9}}, {{9, 2}, M{7, 8, 9}}}}),
                     hidden(3),
                     {"Verstecktes Tripel (1,2,3) in der 2.Zeile. Nicht zu diesem Tripel gehörende Zahlen "
                      "(rot markiert) werden entfernt (Hidden Triple )."},
                     {{{1, 2}, M{1, 2, 3}, M{7}}, {{4, 2}, M{1, 2, 3}, M{8}}, {{8, 2}, M{1, 2, 3}, M{9}}},
                     {},
                     {}},
        MethodenFall{"HiddenQuad",
                     mit({{{{4, 4}, M{1, 2, 7}},
                           {{5, 4}, M{1, 3, 8}},
                           {{6, 4}, M{1, 4, 9}},
                           {{4, 5}, M{2, 3, 4}},
                           {{6, 6}, M{7, 8, 9}}}}),
                     hidden(4),
                     {"Verstecktes Quadrupel (1,2,3,4) im 5.Block. Nicht zu diesem Quadrupel gehörende Zahlen "
                      "(rot markiert) werden entfernt (Hidden Quad )."},
                     {{{4, 4}, M{1, 2, 3, 4}, M{7}},
                      {{5, 4}, M{1, 2, 3, 4}, M{8}},
                      {{6, 4}, M{1, 2, 3, 4}, M{9}},
                      {{4, 5}, M{1, 2, 3, 4}, M{}}},
                     {},
                     {}},
        // Digit 1 in two columns only in rows 2 and 7. The list of conjugate cells runs
        // backwards, so the cycle starts at (5, 7).
        MethodenFall{"SingleCycle",
                     mit({{{{1, 2}, M{1, 5}},
                           {{1, 7}, M{1, 6}},
                           {{5, 2}, M{1, 7}},
                           {{5, 7}, M{1, 8}},
                           {{8, 2}, M{1, 9}},
                           {{9, 7}, M{1, 3}}}}),
                     singleCycle,
                     {"Single-Cycle mit der Zahl 1. Daher kann 1 an der/den rot markierten Stelle/Stellen gelöscht "
                      "werden."},
                     {{{8, 2}, M{}, M{1}},
                      {{9, 7}, M{}, M{1}},
                      {{5, 7}, M{1}, M{}},
                      {{5, 2}, M{1}, M{}},
                      {{1, 2}, M{1}, M{}},
                      {{1, 7}, M{1}, M{}}},
                     {{5, 7}, {5, 2}, {1, 2}, {1, 7}, {5, 7}},
                     {}},
        // A chain of weak links: column 1, row 4, block 5, column 6, row 2, block 1 would
        // close on the start cell, but a row link may not be followed by a block link.
        MethodenFall{"SingleCycleNichtUeberZweiSchwacheGlieder",
                     mit({{{{1, 1}, M{1, 2}},
                           {{1, 4}, M{1, 2}},
                           {{5, 4}, M{1, 2}},
                           {{5, 8}, M{1, 2}},
                           {{6, 6}, M{1, 2}},
                           {{6, 2}, M{1, 2}},
                           {{2, 2}, M{1, 2}},
                           {{2, 9}, M{1, 2}},
                           {{3, 3}, M{1, 3}},
                           {{4, 5}, M{1, 3}},
                           {{9, 4}, M{1, 3}},
                           {{8, 2}, M{1, 3}}}}),
                     singleCycle, {}, {}, {}, {}},
        MethodenFall{"RechtwinkligesYWing",
                     mit({{{{2, 1}, M{3, 5}}, {{2, 7}, M{3, 8}}, {{6, 1}, M{5, 8}}, {{6, 7}, M{8, 9}}}}), yWing,
                     {"Rechtwinkliges Y-Wing mit den Paaren (3,5), (3,8) und (5,8). Deshalb kann 8 im Feld (6/7) "
                      "gelöscht werden."},
                     {{{2, 1}, M{3, 5}, M{}}, {{2, 7}, M{3, 8}, M{}}, {{6, 1}, M{5, 8}, M{}}, {{6, 7}, M{}, M{8}}},
                     {},
                     {}},
        MethodenFall{"SchiefesYWingSpalte",
                     mit({{{{1, 2}, M{2, 4}}, {{1, 8}, M{2, 6}}, {{3, 3}, M{4, 6}}, {{3, 9}, M{6, 7}}}}), yWing,
                     {"Schiefes Y-Wing mit den Paaren (2,4), (2,6) und (4,6). Deshalb kann 6 (rot markiert) gelöscht "
                      "werden."},
                     {{{3, 9}, M{}, M{6}}, {{1, 2}, M{2, 4}, M{}}, {{1, 8}, M{2, 6}, M{}}, {{3, 3}, M{4, 6}, M{}}},
                     {},
                     {}},
        MethodenFall{"SchiefesYWingZeile",
                     mit({{{{2, 1}, M{2, 4}}, {{8, 1}, M{2, 6}}, {{3, 3}, M{4, 6}}, {{9, 3}, M{6, 7}}}}), yWing,
                     {"Schiefes Y-Wing mit den Paaren (2,4), (2,6) und (4,6). Deshalb kann 6 (rot markiert) gelöscht "
                      "werden."},
                     {{{9, 3}, M{}, M{6}}, {{2, 1}, M{2, 4}, M{}}, {{8, 1}, M{2, 6}, M{}}, {{3, 3}, M{4, 6}, M{}}},
                     {},
                     {}}),
    [](const ::testing::TestParamInfo<MethodenFall>& info) { return std::string(info.param.name); });

TEST(SudokuMethoden, Hilfsoperationen) {
  int32_t letzter = -1;
  EXPECT_EQ(TSudoku::kandidatenAnzahl(M{2, 5, 9}, letzter), 3);
  EXPECT_EQ(letzter, 9);
  EXPECT_EQ(TSudoku::kandidatenAnzahl(M{}, letzter), 0);
  EXPECT_EQ(letzter, 9) << "unchanged for the empty set";
  EXPECT_EQ(TSudoku::mengeToString(M{1, 4, 7}, false), "1,4,7");
  EXPECT_EQ(TSudoku::mengeToString(M{2, 8}, true), "(2,8)");
  EXPECT_EQ(TSudoku::mengeToString(M{}, true), "");
  EXPECT_EQ(TSudoku::einzigeZiffer(M{6}), 6);
  EXPECT_EQ(TSudoku::einzigeZiffer(M{6, 7}), 0);
  EXPECT_EQ(TSudoku::einzigeZiffer(M{}), 0);
  EXPECT_TRUE(TSudoku::gleicherBlock({4, 4}, {6, 6}));
  EXPECT_FALSE(TSudoku::gleicherBlock({3, 3}, {4, 3}));
  EXPECT_TRUE(TSudoku::gleicheZelle({2, 7}, {2, 7}));
  EXPECT_FALSE(TSudoku::gleicheZelle({2, 7}, {7, 2}));

  TMarkierElement a({3, 4}, M{1}, M{2});
  TMarkierElement b({3, 4}, M{5}, M{});
  TMarkierElement c({4, 3}, M{1}, M{2});
  TIndex i({3, 4});
  EXPECT_EQ(a.compare(b), 0);
  EXPECT_EQ(a.compare(c), 2);
  EXPECT_EQ(a.compare(i), 2);
}

// Applying a step without a window: red digits leave their cells, the lists end up empty.
TEST(SudokuMethoden, SchrittAnwendenOhneFenster) {
  TPruefSudoku s(TSudokuFeld{}, R::spaltenweise);
  kandidatenSetzen(s, {{{{2, 1}, M{1, 2, 7}}, {{2, 3}, M{7, 8}}, {{2, 5}, M{1, 2, 8}}, {{2, 9}, M{3, 7, 8}}}});
  s.hiddenSubsetsSuchen(2);
  EXPECT_EQ(s.sudokuKandidatenFeld(2, 1), (M{1, 2}));
  EXPECT_EQ(s.sudokuKandidatenFeld(2, 5), (M{1, 2}));
  EXPECT_EQ(s.sudokuKandidatenFeld(2, 3), (M{7, 8}));
  ASSERT_EQ(s.schritte.size(), 1u);
  // The next pass sees the reduced cells: 7 and 8 are now confined to (2, 3) and (2, 9).
  s.hiddenSubsetsSuchen(2);
  EXPECT_TRUE(s.geaendert);
  ASSERT_EQ(s.schritte.size(), 2u);
  EXPECT_EQ(s.schritte[1].text, "Verstecktes Paar (7,8) in der 2.Spalte. Nicht zu diesem Paar gehörende Zahlen "
                                "(rot markiert) werden entfernt (Hidden Pair ).");
  EXPECT_EQ(s.sudokuKandidatenFeld(2, 9), (M{7, 8}));
  // A pass that finds nothing says so.
  s.hiddenSubsetsSuchen(2);
  EXPECT_FALSE(s.geaendert);
  EXPECT_EQ(s.schritte.size(), 2u);
}

TEST(SudokuMethoden, StufeNachDemBacktracking) {
  struct Fall {
    TStufe vorher;
    int32_t versuche;
    TStufe nachher;
  };
  for (const Fall& f : {Fall{TStufe::leicht, 150, TStufe::schwer}, Fall{TStufe::leicht, 90, TStufe::mittel},
                        Fall{TStufe::leicht, 100, TStufe::mittel}, Fall{TStufe::leicht, 101, TStufe::schwer},
                        Fall{TStufe::mittel, 150, TStufe::mittel}, Fall{TStufe::mittel, 250, TStufe::schwer},
                        Fall{TStufe::mittel, 200, TStufe::mittel}, Fall{TStufe::mittel, 201, TStufe::schwer},
                        Fall{TStufe::keine, 5000, TStufe::keine}, Fall{TStufe::schwer, 0, TStufe::schwer}}) {
    EXPECT_EQ(TSudoku::stufeNachBacktracking(f.vorher, f.versuche), f.nachher)
        << static_cast<int>(f.vorher) << " " << f.versuche;
  }
}

// ------------------------------------------------------------------ whole Sudokus

const char* const leicht = "854279003600845079007013040009130452180402796425790100570900080308007961910080520";
const char* const minimalA = "000920600000600074501000002340270000008400090000000000100564000273800000000000000";
const char* const minimalB = "000207090000841702030000000724063000000100000000024000900000200300910000078000010";
const char* const mehrdeutig = "000890160000700800209030000900080041450000008060500000000000406000007000830461000";
const char* const unloesbar = "000200000001009706000510029000000807003000000020007095007308000000000050005000602";
const char* const voll = "854279613631845279297613845769138452183452796425796138572961384348527961916384527";

TSudokuFeld loesungVon(const TSudokuFeld& f) {
  const auto e = sudokuSchlicht::loesen(f.zellen, R::zeilenweise, sudokuSchlicht::TPruefung::spaetereNachbarn);
  EXPECT_EQ(e.anzLoesungen, 1);
  TSudokuFeld l;
  l.zellen = e.ersteLoesung;
  return l;
}

// Every step keeps the solution: placed digits are the solution's, and every empty cell keeps
// its solution digit among its candidates.
class TLoesungsWaechter : public TPruefSudoku {
 public:
  TLoesungsWaechter(const TSudokuFeld& f, R reihe) : TPruefSudoku(f, reihe), loesung(loesungVon(f)) {}
  void infoListeAusgeben() override {
    TPruefSudoku::infoListeAusgeben();
    for (int32_t z = 0; z < 81; ++z) {
      const bool gut = sudokuFeld[z] == 0 ? sudokuKandidatenFeld[z].enthaelt(loesung[z]) : sudokuFeld[z] == loesung[z];
      if (!gut && fehler.empty()) fehler = "nach \"" + schritte.back().text + "\" Zelle " + std::to_string(z);
    }
  }
  TSudokuFeld loesung;
  std::string fehler;
};

TEST(SudokuLoesen, LogikBehaeltDieLoesungUndDasBacktrackingVollendet) {
  for (const char* sudoku : {leicht, minimalA, minimalB}) {
    for (R reihe : {R::spaltenweise, R::zeilenweise, R::blockweise}) {
      TLoesungsWaechter s(feldAus(sudoku), reihe);
      bool erfolgreich = false;
      s.loesen(true, erfolgreich);
      EXPECT_TRUE(erfolgreich);
      EXPECT_EQ(s.fehler, "") << sudoku;
      EXPECT_TRUE(s.eindeutig);
      EXPECT_FALSE(s.schritte.empty());
      EXPECT_NE(s.stufe, TStufe::keine);
      const TSudokuFeld ergebnis = s.loesungen->empty() ? s.sudokuFeld : s.loesungsFeld(0);
      EXPECT_EQ(ergebnis, s.loesung) << sudoku;
      // The search starts from the grid the logic left and takes all its moves back.
      if (!s.loesungen->empty()) {
        EXPECT_FALSE(s.geloest());
      }
    }
  }
}

// With a block link allowed after a row link, a "cycle" of digit 1 through two weak links in a
// row removed a 1 of the solution here, and the Sudoku ended without a solution. The logic
// alone completes it, and every step keeps the solution.
TEST(SudokuLoesen, SingleCycleEntferntKeineZifferDerLoesung) {
  const char* const sudoku = "000000080201070000570030002700042109010000000000900060800400070050000204029000000";
  for (R reihe : {R::spaltenweise, R::zeilenweise}) {
    TLoesungsWaechter s(feldAus(sudoku), reihe);
    bool erfolgreich = false;
    s.loesen(true, erfolgreich);
    EXPECT_TRUE(erfolgreich);
    EXPECT_EQ(s.fehler, "");
    EXPECT_TRUE(s.geloest());
    EXPECT_EQ(s.sudokuFeld, s.loesung);
    EXPECT_EQ(s.anzVersuche, 0);
    EXPECT_EQ(s.stufe, TStufe::schwer);
    const auto cycles = std::count_if(s.schritte.begin(), s.schritte.end(),
                                      [](const TSchritt& t) { return t.text.starts_with("Single-Cycle"); });
    EXPECT_GT(cycles, 0);
  }
}

TEST(SudokuLoesen, NurSinglesIstLeicht) {
  TPruefSudoku s(feldAus(leicht), R::zeilenweise);
  bool erfolgreich = false;
  s.loesen(true, erfolgreich);
  EXPECT_TRUE(erfolgreich);
  EXPECT_TRUE(s.geloest());
  EXPECT_EQ(s.stufe, TStufe::leicht);
  EXPECT_EQ(s.anzVersuche, 0);
  EXPECT_TRUE(s.loesungen->empty());
  EXPECT_EQ(s.sudokuFeld, feldAus(voll));
  for (const TSchritt& schritt : s.schritte) {
    EXPECT_NE(schritt.text.find("Single)."), std::string::npos) << schritt.text;
  }
}

TEST(SudokuLoesen, NurBacktrackingLaesstDieStufe) {
  TPruefSudoku s(feldAus(minimalA), R::spaltenweise);
  bool erfolgreich = false;
  s.loesen(false, erfolgreich);
  EXPECT_TRUE(erfolgreich);
  EXPECT_EQ(s.stufe, TStufe::keine);
  EXPECT_TRUE(s.schritte.empty());
  EXPECT_GT(s.anzVersuche, 0);
  EXPECT_EQ(s.sudokuFeld, feldAus(minimalA));
  EXPECT_EQ(s.loesungsFeld(0), loesungVon(feldAus(minimalA)));
}

TEST(SudokuLoesen, VollesUnloesbaresUndMehrdeutigesSudoku) {
  {
    TPruefSudoku s(feldAus(voll), R::blockweise);
    bool erfolgreich = false;
    s.loesen(true, erfolgreich);
    EXPECT_TRUE(erfolgreich);
    EXPECT_EQ(s.anzVersuche, 0);
    EXPECT_TRUE(s.schritte.empty());
    EXPECT_EQ(s.stufe, TStufe::keine);
  }
  {
    TPruefSudoku s(feldAus(unloesbar), R::blockweise);
    bool erfolgreich = true;
    s.loesen(true, erfolgreich);
    EXPECT_FALSE(erfolgreich);
    EXPECT_TRUE(s.loesungen->empty());
    EXPECT_TRUE(s.eindeutig) << "stays true without a solution";
    EXPECT_FALSE(s.geloest());
  }
  {
    TPruefSudoku s(feldAus(mehrdeutig), R::zeilenweise);
    bool erfolgreich = false;
    s.loesen(true, erfolgreich);
    EXPECT_TRUE(erfolgreich);
    EXPECT_FALSE(s.eindeutig);
    ASSERT_EQ(s.loesungen->count(), 2);
    EXPECT_NE(s.loesungsFeld(0), s.loesungsFeld(1));
    for (int32_t n = 0; n < 2; ++n) {
      const TSudokuFeld l = s.loesungsFeld(n);
      for (int32_t z = 0; z < 81; ++z) {
        if (feldAus(mehrdeutig)[z] != 0) {
          EXPECT_EQ(l[z], feldAus(mehrdeutig)[z]);
        }
      }
    }
  }
}

// In a demonstration the candidates are announced and paused on before the first step; a
// cancel there ends the solve as a success without any step or trial move.
TEST(SudokuLoesen, DemonstrationBeginntMitDenKandidatenUndAbbruch) {
  TSkriptSteuerung steuerung;
  steuerung.demo = true;
  TPruefSudoku s(feldAus(minimalA), R::zeilenweise);
  s.laufSteuerungSetzen(steuerung);
  steuerung.beiPause = [&](int) { s.abbruch = true; };
  bool erfolgreich = false;
  s.loesen(true, erfolgreich);
  EXPECT_TRUE(erfolgreich);
  EXPECT_EQ(steuerung.meldungen, std::vector<std::string>{"Mögliche Kandidaten wurden ermittelt"});
  EXPECT_EQ(steuerung.pausen, 1);
  EXPECT_TRUE(s.schritte.empty());
  EXPECT_EQ(s.anzVersuche, 0);
  EXPECT_EQ(s.sudokuFeld, feldAus(minimalA));
  // The candidates were computed before the pause.
  EXPECT_EQ(s.sudokuKandidatenFeld(1, 1), (M{4, 7, 8}));
}

// A cancel in the middle of the logic stops the sweep at once and skips the backtracking.
TEST(SudokuLoesen, AbbruchWaehrendDerLogik) {
  class TAbbrechendes : public TPruefSudoku {
   public:
    using TPruefSudoku::TPruefSudoku;
    void infoListeAusgeben() override {
      TPruefSudoku::infoListeAusgeben();
      if (schritte.size() == 3) abbruch = true;
    }
  };
  TAbbrechendes s(feldAus(minimalA), R::zeilenweise);
  bool erfolgreich = false;
  s.loesen(true, erfolgreich);
  EXPECT_TRUE(erfolgreich);
  // The naked-single pass finishes its sweep; the loop then stops.
  EXPECT_GE(s.schritte.size(), 3u);
  EXPECT_FALSE(s.geloest());
  EXPECT_EQ(s.anzVersuche, 0);
  EXPECT_TRUE(s.loesungen->empty());
}

// What the user is told when a solve ends without a solution: that there is none once the search
// has tried everything (with the logical methods first or without them) or a cell has no
// candidate left; that the program cannot solve it yet only where nothing was decided.
TEST(SudokuOhneErfolg, TextNachDemStand) {
  const std::string ohneLoesung =
      "000200000001009706000510029000000807003000000020007095007308000000000050005000602";
  // Row 1 holds 1 to 8 and column 9 a 9: cell (9, 1) has no candidate, and no digit is doubled.
  std::string ohneKandidat = "123456780" + std::string(72, '0');
  ohneKandidat[4 * 9 + 8] = '9';
  const std::string fastLeer = "000000600000000000000000000000000400000000000000000000000060000000020000000000000";
  const struct {
    const char* name;
    std::string zeilen;
    int lauf;  // 0: candidates only, 1: loesen with the logical methods, 2: loesen by backtracking alone
    const char* text;
  } faelle[] = {
      {"MitLogikDurchsucht", ohneLoesung, 1, TSudoku::keineLoesung},
      {"NurBacktrackingDurchsucht", ohneLoesung, 2, TSudoku::keineLoesung},
      {"ZelleOhneKandidat", ohneKandidat, 0, TSudoku::keineLoesung},
      {"NichtsEntschieden", fastLeer, 0, TSudoku::nochNichtLoesbar},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    TSudoku s(feldAus(f.zeilen), TSudokuReihenfolge::zeilenweise);
    ASSERT_EQ(s.eingabeFehler(), std::nullopt);
    bool erfolgreich = false;
    if (f.lauf == 0) {
      s.anfangsKandidatenBestimmen();
    } else {
      s.loesen(f.lauf == 1, erfolgreich);
      EXPECT_FALSE(erfolgreich);
      EXPECT_FALSE(s.abbruch);
    }
    EXPECT_EQ(s.ohneErfolgText(), f.text);
  }
  EXPECT_EQ(std::string(TSudoku::keineLoesung), "Dieses Sudoku hat keine Lösung.");
  EXPECT_EQ(std::string(TSudoku::nochNichtLoesbar), "Dieses Sudoku kann ich noch nicht lösen");
}

}  // namespace
