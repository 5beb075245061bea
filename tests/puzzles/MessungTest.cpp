// The series of measurements: each point is the page's own search with the engine's counts.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <sstream>

#include "lib/zufall.h"
#include "puzzles/Dame.h"
#include "puzzles/Messreihe.h"
#include "puzzles/Springer.h"
#include "puzzles/matrixReise.h"
#include "sudoku/Sudoku.h"
#include "sudoku/SudokuZeilen.h"

namespace {

// The counts of a search run directly on a solver, as the queens' and knight's workloads run it.
template <class F>
TZugZaehler direktGezaehlt(F&& suche) {
  // Reads the shared counter of the silent run control, which the search is expected to add to, so
  // only the difference across the call is this search's own count.
  TZugZaehler& z = TLaufSteuerung::still().zugZaehler;
  // A copy, not a reference: the counter keeps the totals of every earlier search in the process,
  // and subtracting this snapshot leaves just the moves and take-backs made inside `suche`.
  const TZugZaehler vorher = z;
  suche();
  return {z.gemacht - vorher.gemacht, z.zurueckgenommen - vorher.zurueckgenommen};
}

struct DamenFall {
  int32_t n;
  int64_t loesungen;  // the well-known numbers of solutions
};

class MessungDamen : public ::testing::TestWithParam<DamenFall> {};

// The measurement for a size must report the same moves, take-backs and solution count as the
// all-solutions search run directly on a fresh board of that size.
TEST_P(MessungDamen, AlleLoesungenZaehltWieDieSucheDerSeite) {
  const DamenFall f = GetParam();
  TDameAll d(f.n);
  bool erfolgreich = false;
  const TZugZaehler direkt = direktGezaehlt([&] { d.sucheAlleLoesungen(erfolgreich); });
  const auto p = TMessung().messen(TMessAufgabe::damen, TMessVariante::alle, f.n);
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->groesse, f.n);
  EXPECT_EQ(p->zuege, direkt.gemacht);
  EXPECT_EQ(p->zuruecknahmen, direkt.zurueckgenommen);
  EXPECT_EQ(p->loesungen, f.loesungen);
  // The stored solution list is compared only up to eight queens; for 9 and 10 only the
  // measurement's count is checked against the known number.
  if (f.n <= 8) {
    EXPECT_EQ(d.loesungen->count(), f.loesungen);
  }
}

TEST_P(MessungDamen, EineLoesungIstEineGueltigeAufstellung) {
  const int32_t n = GetParam().n;
  TDameAll d(n);
  bool erfolgreich = false;
  const TZugZaehler direkt = direktGezaehlt([&] { d.sucheEineLoesung(erfolgreich); });
  ASSERT_TRUE(erfolgreich);
  // One queen per row, no two in a column or on a diagonal, also on boards beyond 8.
  std::vector<int32_t> spalte(static_cast<std::size_t>(n), -1);
  // Each row's entry stays -1 if no queen stands in it, which the check below turns into a failure
  // naming the row.
  for (int32_t r = 0; r < n; ++r)
    for (int32_t c = 0; c < n; ++c)
      if (d.dameAuf(c, r)) spalte[static_cast<std::size_t>(r)] = c;
  // Since s < r, two queens share a diagonal exactly when their column distance equals their row
  // distance; e.g. rows 0 and 2 in columns 1 and 3 give |1 - 3| = 2 = 2 - 0.
  for (int32_t r = 0; r < n; ++r) {
    ASSERT_GE(spalte[static_cast<std::size_t>(r)], 0) << "Zeile " << r;
    for (int32_t s = 0; s < r; ++s) {
      const int32_t a = spalte[static_cast<std::size_t>(r)], b = spalte[static_cast<std::size_t>(s)];
      EXPECT_NE(a, b);
      EXPECT_NE(std::abs(a - b), r - s);
    }
  }
  // The measurement of a single solution reports 1 solution and the same counts as the direct
  // search above.
  const auto p = TMessung().messen(TMessAufgabe::damen, TMessVariante::eine, n);
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->zuege, direkt.gemacht);
  EXPECT_EQ(p->zuruecknahmen, direkt.zurueckgenommen);
  EXPECT_EQ(p->loesungen, 1);
}

// Sizes 4 to 10 with their solution counts; note that 6 has fewer solutions (4) than 5 (10).
INSTANTIATE_TEST_SUITE_P(Groessen, MessungDamen,
                         ::testing::Values(DamenFall{4, 2}, DamenFall{5, 10}, DamenFall{6, 4}, DamenFall{7, 40},
                                           DamenFall{8, 92}, DamenFall{9, 352}, DamenFall{10, 724}));

TEST(Messung, DamenZuegeWieBekannt) {
  // The figures every backtracking lesson quotes: the nodes of the search tree.
  EXPECT_EQ(TMessung().messen(TMessAufgabe::damen, TMessVariante::alle, 4)->zuege, 16);
  // For 4 queens the search makes 16 moves, for 8 queens 2056.
  EXPECT_EQ(TMessung().messen(TMessAufgabe::damen, TMessVariante::alle, 8)->zuege, 2056);
}

// Boards of 5 and 6, with and without Warnsdorff's rule, each compared with the direct search; a
// failed tour must be measured as 0 solutions.
TEST(Messung, SpringerZaehltWieDieSucheDerSeite) {
  for (const bool warnsdorff : {false, true}) {
    for (int32_t n = 5; n <= 6; ++n) {
      TSpringerAll s(n, nullptr, warnsdorff);
      bool erfolgreich = false;
      const TZugZaehler direkt = direktGezaehlt([&] { s.sucheEineLoesung(erfolgreich); });
      const auto p = TMessung().messen(TMessAufgabe::springer,
                                       warnsdorff ? TMessVariante::warnsdorff : TMessVariante::ohneRegel, n);
      ASSERT_TRUE(p.has_value());
      EXPECT_EQ(p->zuege, direkt.gemacht) << n << " " << warnsdorff;
      EXPECT_EQ(p->zuruecknahmen, direkt.zurueckgenommen) << n << " " << warnsdorff;
      EXPECT_EQ(p->loesungen, erfolgreich ? 1 : 0);
    }
  }
  // Warnsdorff's rule walks the 8 × 8 tour without a single wrong jump.
  const auto p = TMessung().messen(TMessAufgabe::springer, TMessVariante::warnsdorff, 8);
  // 64 squares with the first one occupied at the start leave 63 jumps, and none is taken back.
  EXPECT_EQ(p->zuege, 63);
  EXPECT_EQ(p->zuruecknahmen, 0);
}

// The round trips from place 1 through every place of the matrix, by trying every order.
int64_t rundreisenGezaehlt(const TMatrix& m, int32_t n) {
  // Places 2..n in ascending order, so `next_permutation` runs through all (n-1)! orders; for n =
  // 4 that is {2,3,4} and its 6 permutations, each direction of a tour counted separately.
  std::vector<int32_t> orte(static_cast<std::size_t>(n - 1));
  std::iota(orte.begin(), orte.end(), 2);
  int64_t anzahl = 0;
  do {
    int32_t von = 1;
    bool geht = true;
    for (const int32_t nach : orte) {
      // A 0 entry means no way between the two places; once `geht` is false it stays false, but
      // `von` still moves on so the loop ends on the last place.
      geht = geht && m[static_cast<std::size_t>(matrixIndex(von, nach))] != 0;
      von = nach;
    }
    // The closing leg from the last place back to place 1 must exist too.
    if (geht && m[static_cast<std::size_t>(matrixIndex(von, 1))] != 0) ++anzahl;
  } while (std::next_permutation(orte.begin(), orte.end()));
  return anzahl;
}

TEST(Messung, ReiseAufDerZufallsmatrixDesStartwerts) {
  // Setting the start value before building the matrix gives the matrix the measurement is
  // expected to build from the same start value.
  for (const uint64_t startwert : {1u, 7u, 42u}) {
    zufall::startwertSetzen(startwert);
    const TMatrix m = reiseZufallsMatrix();
    for (int32_t n = 4; n <= 7; ++n) {
      const auto alle = TMessung().messen(TMessAufgabe::reise, TMessVariante::rund, n, startwert);
      const auto beste = TMessung().messen(TMessAufgabe::reise, TMessVariante::beste, n, startwert);
      ASSERT_TRUE(alle && beste);
      EXPECT_EQ(alle->loesungen, rundreisenGezaehlt(m, n)) << startwert << " " << n;
      // The bound cuts the tree: never more moves than without it.
      EXPECT_LE(beste->zuege, alle->zuege);
      // In the best-tour search every move is taken back again, so both counts agree.
      EXPECT_EQ(beste->zuege, beste->zuruecknahmen);
      // The same start value gives the same matrix and so the same counts.
      const auto nochmal = TMessung().messen(TMessAufgabe::reise, TMessVariante::rund, n, startwert);
      EXPECT_EQ(nochmal->zuege, alle->zuege);
    }
  }
}

TEST(Messung, ReiseZaehltAlleRundreisenAuchUeberDieListeHinaus) {
  // A full matrix of ten places has 9! round trips, more than a solution list holds.
  TMatrix m{};
  for (int32_t i = 1; i <= 10; ++i)
    for (int32_t j = 1; j <= 10; ++j) m[static_cast<std::size_t>(matrixIndex(i, j))] = i == j ? 0 : 1;
  TReiseBacktrack r(m, 10, 1, 1);
  // With the list not kept, the count still reaches 9! while the list stays empty; the best value
  // is ten legs of cost 1.
  r.loesungenBehalten = false;
  bool erfolgreich = false;
  r.sucheAlleLoesungen(erfolgreich);
  EXPECT_EQ(r.loesungsAnzahl, 362880);
  EXPECT_EQ(r.loesungen->count(), 0);
  EXPECT_EQ(r.aktuellBesterWert, 10);
}

TEST(Messung, SudokuZaehltDieVersucheDesSolvers) {
  std::istringstream liste(
      "000010000130007680002000003020490000008000406960000070000004000009020060007000321\n"
      "\n"
      "000000600000000000000000000000000400000000000000000000000060000000020000000000000\n");
  std::vector<sudokuZeilen::TNummeriertesSudoku> sudokus;
  // No error is returned; the blank line is skipped, so the second Sudoku keeps its line number 3.
  ASSERT_FALSE(sudokuZeilen::listeLesen(liste, sudokus).has_value());
  ASSERT_EQ(sudokus.size(), 2u);
  EXPECT_EQ(sudokus[1].zeile, 3);
  const std::pair<TMessVariante, TSudokuReihenfolge> reihen[] = {
      {TMessVariante::spaltenweise, TSudokuReihenfolge::spaltenweise},
      {TMessVariante::zeilenweise, TSudokuReihenfolge::zeilenweise},
      {TMessVariante::blockweise, TSudokuReihenfolge::blockweise},
      {TMessVariante::wenigste, TSudokuReihenfolge::zeilenweise}};
  for (const auto& [variante, reihe] : reihen) {
    for (const auto& s : sudokus) {
      TSudokuBackAll solver(s.feld, reihe);
      // The "fewest" variant runs in row order with the fewest-candidates choice switched on.
      solver.wenigsteZuerst = variante == TMessVariante::wenigste;
      // Candidates are set up before backtracking, as the solver's run here needs them.
      solver.anfangsKandidatenBestimmen();
      bool erfolgreich = false;
      solver.perBacktrackingLoesen(erfolgreich);
      const auto p = TMessung().sudokuMessen(variante, s.feld, s.zeile);
      ASSERT_TRUE(p.has_value());
      EXPECT_EQ(p->groesse, s.zeile);
      EXPECT_EQ(p->zuege, solver.anzVersuche);
      EXPECT_EQ(p->loesungen, solver.loesungen->count());
      // Sudoku measurements report no take-backs, only the solver's attempts.
      EXPECT_EQ(p->zuruecknahmen, 0);
    }
  }
}

// A run control whose event pump presses "Stopp" on its first call.
class TStoppSteuerung : public TLaufSteuerung {
 public:
  // Must be set before the first pump; the test sets it right after constructing the measurement.
  TMessung* messung = nullptr;
  int pumpen = 0;
  void aufWeiterWarten(const bool&) override {}
  void ereignisseVerarbeiten() override {
    // Only the first pump cancels; later pumps just count.
    if (++pumpen == 1) messung->abbrechen();
  }
  void ereignisseSofortVerarbeiten() override {}
  void meldung(const std::string&) override {}
};

TEST(Messung, StoppBeendetDieSucheSofortUndJedenWeiterenPunkt) {
  const std::pair<TMessAufgabe, TMessVariante> faelle[] = {{TMessAufgabe::springer, TMessVariante::ohneRegel},
                                                           {TMessAufgabe::reise, TMessVariante::rund}};
  for (const auto& [aufgabe, variante] : faelle) {
    TStoppSteuerung steuerung;
    TMessung m(steuerung);
    steuerung.messung = &m;
    // The 8 × 8 tour takes 17.7 million moves, ten places' round trips over a million.
    const int32_t n = aufgabe == TMessAufgabe::springer ? 8 : 10;
    EXPECT_FALSE(m.messen(aufgabe, variante, n).has_value());
    EXPECT_TRUE(m.abgebrochen());
    // Stopped at the first pump: the search made no more than the pump's stride of moves.
    EXPECT_LE(steuerung.zugZaehler.gemacht, 64 + 64);
    const int64_t bisher = steuerung.zugZaehler.gemacht;
    // After a stop, a further point, even a small one, returns no value without making a single
    // move.
    EXPECT_FALSE(m.messen(aufgabe, variante, 4).has_value());
    EXPECT_EQ(steuerung.zugZaehler.gemacht, bisher);
  }
}

struct BereichFall {
  TMessAufgabe aufgabe;
  int32_t von, bis;
  const char* fehler;  // nullptr: accepted
};

class MessBereich : public ::testing::TestWithParam<BereichFall> {};

TEST_P(MessBereich, GrenzenDerAufgaben) {
  const BereichFall f = GetParam();
  // An empty result means the range is accepted; otherwise it holds the message shown to the user.
  const auto fehler = messBereichPruefen(f.aufgabe, f.von, f.bis);
  if (f.fehler) {
    ASSERT_TRUE(fehler.has_value());
    EXPECT_EQ(*fehler, f.fehler);
  } else {
    // `*fehler` is streamed only when the expectation fails, i.e. when a message is present.
    EXPECT_FALSE(fehler.has_value()) << *fehler;
  }
}

// Damen 4..12, Springer 5..8, Reise 4..10; the 9..8 case lies inside the Damen range, so only the
// order of the bounds is reported.
INSTANTIATE_TEST_SUITE_P(
    Faelle, MessBereich,
    ::testing::Values(BereichFall{TMessAufgabe::damen, 4, 12, nullptr}, BereichFall{TMessAufgabe::damen, 8, 8, nullptr},
                      BereichFall{TMessAufgabe::damen, 3, 8, "Die Zahl der Damen muss zwischen 4 und 12 liegen"},
                      BereichFall{TMessAufgabe::damen, 4, 13, "Die Zahl der Damen muss zwischen 4 und 12 liegen"},
                      BereichFall{TMessAufgabe::springer, 5, 8, nullptr},
                      BereichFall{TMessAufgabe::springer, 4, 8, "Die Kantenlänge des Bretts muss zwischen 5 und 8 liegen"},
                      BereichFall{TMessAufgabe::springer, 5, 9, "Die Kantenlänge des Bretts muss zwischen 5 und 8 liegen"},
                      BereichFall{TMessAufgabe::reise, 4, 10, nullptr},
                      BereichFall{TMessAufgabe::reise, 4, 11, "Die Zahl der Orte muss zwischen 4 und 10 liegen"},
                      BereichFall{TMessAufgabe::damen, 9, 8, "„von“ darf nicht größer als „bis“ sein"}));

TEST(Messung, AufgabenUndVariantenNachIhrenWoertern) {
  EXPECT_EQ(messAufgabeLesen("damen"), TMessAufgabe::damen);
  EXPECT_EQ(messAufgabeLesen("sudoku"), TMessAufgabe::sudoku);
  EXPECT_FALSE(messAufgabeLesen("dame").has_value());
  // The same word maps to different variants per task: "eine" is the rule-less search for the
  // knight, the single solution for the queens.
  EXPECT_EQ(messVarianteLesen(TMessAufgabe::springer, "eine"), TMessVariante::ohneRegel);
  EXPECT_EQ(messVarianteLesen(TMessAufgabe::damen, "eine"), TMessVariante::eine);
  EXPECT_EQ(messVarianteLesen(TMessAufgabe::reise, "rund"), TMessVariante::rund);
  EXPECT_FALSE(messVarianteLesen(TMessAufgabe::damen, "warnsdorff").has_value());
  // Every listed variant's word must come back from its name lookup, so both tables agree.
  for (const TMessAufgabe a : {TMessAufgabe::damen, TMessAufgabe::springer, TMessAufgabe::reise, TMessAufgabe::sudoku})
    for (const TMessVarianteName& v : messVarianten(a)) EXPECT_STREQ(messVariantenName(v.variante).wort, v.wort);
}

struct ListenFall {
  const char* name;
  std::string text;
  std::size_t anzahl;  // Sudokus read
  const char* fehler;
};

class SudokuListe : public ::testing::TestWithParam<ListenFall> {};

TEST_P(SudokuListe, LiestNurGanzeSudokus) {
  const ListenFall& f = GetParam();
  std::istringstream ein(f.text);
  std::vector<sudokuZeilen::TNummeriertesSudoku> liste;
  // The limit of 2 Sudokus applies to every case below.
  const auto fehler = sudokuZeilen::listeLesen(ein, liste, 2);
  if (f.fehler) {
    ASSERT_TRUE(fehler.has_value());
    EXPECT_EQ(*fehler, f.fehler);
  } else {
    EXPECT_FALSE(fehler.has_value()) << *fehler;
    EXPECT_EQ(liste.size(), f.anzahl);
  }
}

const std::string leeresSudoku(81, '0');

INSTANTIATE_TEST_SUITE_P(
    Faelle, SudokuListe,
    ::testing::Values(ListenFall{"leer", "", 0, nullptr}, ListenFall{"nurLeerzeilen", "\n \r\n\t\n", 0, nullptr},
                      ListenFall{"zwei", leeresSudoku + "\r\n\n" + leeresSudoku, 2, nullptr},
                      ListenFall{"kurz", "123\n", 0, "Zeile 1 ist kein Sudoku (81 Zeichen 0-9 oder .)"},
                      ListenFall{"fremdesZeichen", "\n" + std::string(80, '0') + "x\n", 0,
                                 "Zeile 2 ist kein Sudoku (81 Zeichen 0-9 oder .)"},
                      ListenFall{"riesigeZeile", std::string(5'000'000, '1'), 0,
                                 "Zeile 1 ist kein Sudoku (81 Zeichen 0-9 oder .)"},
                      ListenFall{"zuViele", leeresSudoku + "\n" + leeresSudoku + "\n" + leeresSudoku + "\n", 0,
                                 "Die Liste hat mehr als 2 Sudokus"},
                      ListenFall{"nullBytes", std::string(81, '\0'), 0, "Zeile 1 ist kein Sudoku (81 Zeichen 0-9 oder .)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
