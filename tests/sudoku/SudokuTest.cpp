#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/SudokuSchlicht.h"
#include "sudoku/Sudoku.h"
#include "support/SkriptSteuerung.h"

namespace {

using sudoku::TIndex;
using R = TSudokuReihenfolge;

// Sudokus written row by row, 0 for an empty cell.
const char* const leicht = "854279003600845079007013040009130452180402796425790100570900080308007961910080520";
const char* const minimalA = "000920600000600074501000002340270000008400090000000000100564000273800000000000000";
const char* const minimalB = "000207090000841702030000000724063000000100000000024000900000200300910000078000010";
const char* const mehrdeutig = "000890160000700800209030000900080041450000008060500000000000406000007000830461000";
const char* const unloesbarOhneDoppelte =
    "000200000001009706000510029000000807003000000020007095007308000000000050005000602";
const char* const fastLeer = "000000600000000000000000000000000400000000000000000000000060000000020000000000000";
const char* const voll = "854279613631845279297613845769138452183452796425796138572961384348527961916384527";

TSudokuFeld feldAus(const std::string& zeilen) {
  TSudokuFeld f;
  for (int32_t k = 0; k < 81; ++k) f(k % 9 + 1, k / 9 + 1) = static_cast<TZiffern>(zeilen[k] - '0');
  return f;
}

// The digits of a unit, unit kinds as in nummerToIndizes.
std::vector<int32_t> einheit(const TSudokuFeld& f, int32_t n, R reihe) {
  std::vector<int32_t> z;
  for (int32_t m = 1; m <= 9; ++m) z.push_back(f(TSudokuBackAll::nummerToIndizes(n, m, reihe)));
  return z;
}

bool istLoesungVon(const TSudokuFeld& loesung, const TSudokuFeld& aufgabe) {
  for (int32_t k = 0; k < 81; ++k) {
    if (loesung[k] < 1 || loesung[k] > 9) return false;
    if (aufgabe[k] != 0 && aufgabe[k] != loesung[k]) return false;
  }
  for (R reihe : {R::spaltenweise, R::zeilenweise, R::blockweise}) {
    for (int32_t n = 1; n <= 9; ++n) {
      TZiffernMenge m;
      for (int32_t d : einheit(loesung, n, reihe)) m.einfuegen(d);
      if (m != TZiffernMenge::alle()) return false;
    }
  }
  return true;
}

std::vector<TIndizes> listeVon(TListe& l) {
  std::vector<TIndizes> zellen;
  for (l.reset(); !l.endpos(); l.advance()) zellen.push_back(static_cast<TIndex*>(l.getElem())->getValue());
  return zellen;
}

// The candidate field as a recomputation from the digits alone gives it: every empty cell gets
// {1..9} minus its column, row and block; filled cells keep what they had.
T9Mal9Feld kandidatenAusZiffern(const TSudokuFeld& f, T9Mal9Feld k) {
  for (int32_t c = 1; c <= 9; ++c) {
    for (int32_t r = 1; r <= 9; ++r) {
      if (f(c, r) != 0) continue;
      TZiffernMenge m = TZiffernMenge::alle();
      const int32_t b = TSudokuBackAll::zelleToBlocknummer(c, r);
      for (int32_t j = 1; j <= 9; ++j) {
        m.entfernen(f(c, j));
        m.entfernen(f(j, r));
        m.entfernen(f(TSudokuBackAll::blockZelleToIndizes(b, j)));
      }
      k(c, r) = m;
    }
  }
  return k;
}

// A solver whose every move is checked against the operations done word for word: the forward
// check on a copy of the whole candidate field, the recomputation of all candidates after each
// move and take-back, the cells taken from indizesListe.
class TWoertlichGeprueft : public TSudokuBackAll {
 public:
  using TSudokuBackAll::TSudokuBackAll;

  int32_t fehler = 0;
  std::string ersterFehler;
  int32_t pruefungen = 0;

  bool zugMoeglich(int32_t zaehler, int32_t versuchNr) override {
    const int32_t d = zaehler + 1;
    const T9Mal9Feld vorher = sudokuKandidatenFeld;
    geaendert = false;  // the search itself never reads it
    bool erwartet = false;
    bool kandidat = false;
    if (versuchNr < indizesListe->count()) {
      const TIndizes i = zelle(versuchNr);
      kandidat = vorher(i).enthaelt(d);
      if (kandidat) {
        T9Mal9Feld k = vorher;
        const int32_t b = zelleToBlocknummer(i.c, i.r);
        for (int32_t j = 1; j <= 9; ++j) {
          k(i.c, j).entfernen(d);
          k(j, i.r).entfernen(d);
          k(blockZelleToIndizes(b, j)).entfernen(d);
        }
        erwartet = true;
        for (int32_t p = versuchNr + 1; p < indizesListe->count(); ++p) erwartet = erwartet && !k(zelle(p)).leer();
      }
    }
    const bool ist = TSudokuBackAll::zugMoeglich(zaehler, versuchNr);
    pruefe(ist == erwartet, "zugMoeglich", zaehler, versuchNr);
    pruefe(sudokuKandidatenFeld == vorher, "zugMoeglich ändert das Kandidatenfeld", zaehler, versuchNr);
    pruefe(geaendert == kandidat, "geaendert nach zugMoeglich", zaehler, versuchNr);
    return ist;
  }

  void ziehen(int32_t zaehler, int32_t versuchNr) override {
    const TIndizes i = zelle(versuchNr);
    TSudokuFeld f = sudokuFeld;
    f(i) = static_cast<TZiffern>(zaehler + 1);
    mitte = kandidatenAusZiffern(f, sudokuKandidatenFeld);
    T9Mal9Feld nachher = mitte;
    nachher(i) = TZiffernMenge{};
    zug = i;
    ziffer = zaehler + 1;
    TSudokuBackAll::ziehen(zaehler, versuchNr);
    pruefe(sudokuFeld == f && sudokuKandidatenFeld == nachher, "ziehen", zaehler, versuchNr);
    pruefe(text == "Backtracking: " + std::to_string(zaehler + 1) + " wird im Feld (" + std::to_string(i.r) +
                       "/" + std::to_string(i.c) + ") gesetzt",
           "Text von ziehen", zaehler, versuchNr);
  }

  void zugZurueck(int32_t zaehler, int32_t versuchNr) override {
    const TIndizes i = zelle(versuchNr);
    TSudokuFeld f = sudokuFeld;
    f(i) = 0;
    const T9Mal9Feld nachher = kandidatenAusZiffern(f, sudokuKandidatenFeld);
    TSudokuBackAll::zugZurueck(zaehler, versuchNr);
    pruefe(sudokuFeld == f && sudokuKandidatenFeld == nachher, "zugZurueck", zaehler, versuchNr);
    pruefe(text == "Backtracking: Zug im Feld (" + std::to_string(i.r) + "/" + std::to_string(i.c) +
                       ") wird rückgängig gemacht",
           "Text von zugZurueck", zaehler, versuchNr);
  }

  void farbigUnterlegen(int32_t c, int32_t r, TZiffernMenge menge1, TZiffernMenge menge2) override {
    // Drawn between the recomputation and the emptying of the cell: the digit is still visible.
    pruefe(sudokuKandidatenFeld == mitte && TIndizes{c, r} == zug && menge1 == TZiffernMenge{ziffer} &&
               menge2 == TZiffernMenge{},
           "farbigUnterlegen", ziffer - 1, -1);
  }

  void anzeigen(const std::string& st) override { text = st; }

 private:
  TIndizes zelle(int32_t position) {
    return static_cast<TIndex*>(indizesListe->getElemN(position))->getValue();
  }
  void pruefe(bool gut, const char* was, int32_t zaehler, int32_t versuchNr) {
    ++pruefungen;
    if (gut) return;
    if (fehler++ == 0) {
      ersterFehler = std::string(was) + " bei (" + std::to_string(zaehler) + ", " + std::to_string(versuchNr) +
                     ") nach " + std::to_string(anzVersuche) + " Versuchen";
    }
  }

  T9Mal9Feld mitte;
  TIndizes zug{0, 0};
  int32_t ziffer = 0;
  std::string text;
};

TEST(SudokuNummern, BloeckeUndEinheiten) {
  EXPECT_EQ(TSudokuBackAll::zelleToBlocknummer(1, 1), 1);
  EXPECT_EQ(TSudokuBackAll::zelleToBlocknummer(4, 1), 2);
  EXPECT_EQ(TSudokuBackAll::zelleToBlocknummer(9, 3), 3);
  EXPECT_EQ(TSudokuBackAll::zelleToBlocknummer(3, 4), 4);
  EXPECT_EQ(TSudokuBackAll::zelleToBlocknummer(5, 5), 5);
  EXPECT_EQ(TSudokuBackAll::zelleToBlocknummer(7, 9), 9);
  for (TIndizes aussen : {TIndizes{0, 5}, TIndizes{10, 5}, TIndizes{5, 0}, TIndizes{5, 10}}) {
    EXPECT_EQ(TSudokuBackAll::zelleToBlocknummer(aussen.c, aussen.r), 0);
  }
  EXPECT_EQ(TSudokuBackAll::blockZelleToIndizes(1, 1), (TIndizes{1, 1}));
  EXPECT_EQ(TSudokuBackAll::blockZelleToIndizes(1, 4), (TIndizes{1, 2}));
  EXPECT_EQ(TSudokuBackAll::blockZelleToIndizes(6, 3), (TIndizes{9, 4}));
  EXPECT_EQ(TSudokuBackAll::blockZelleToIndizes(8, 8), (TIndizes{5, 9}));
  EXPECT_EQ(TSudokuBackAll::zelleToBlockAnfIndizes(6, 8), (TIndizes{4, 7}));
  EXPECT_EQ(TSudokuBackAll::zelleToBlockAnfIndizes(3, 3), (TIndizes{1, 1}));
  EXPECT_EQ(TSudokuBackAll::nummerToIndizes(2, 7, R::spaltenweise), (TIndizes{2, 7}));
  EXPECT_EQ(TSudokuBackAll::nummerToIndizes(2, 7, R::zeilenweise), (TIndizes{7, 2}));
  EXPECT_EQ(TSudokuBackAll::nummerToIndizes(2, 7, R::blockweise), (TIndizes{4, 3}));
  // Every block holds each cell of the grid once, each cell in the block it reports.
  T9Mal9Feld gesehen;
  for (int32_t b = 1; b <= 9; ++b) {
    for (int32_t n = 1; n <= 9; ++n) {
      const TIndizes i = TSudokuBackAll::blockZelleToIndizes(b, n);
      EXPECT_EQ(TSudokuBackAll::zelleToBlocknummer(i.c, i.r), b);
      gesehen(i).einfuegen(1);
    }
  }
  for (int32_t k = 0; k < 81; ++k) EXPECT_EQ(gesehen[k], TZiffernMenge{1});
}

TEST(SudokuTypen, ZiffernMengeUndIndex) {
  EXPECT_EQ(TZiffernMenge::alle().bits(), 0x03FE);
  const TZiffernMenge a{3, 7};
  EXPECT_EQ(a.anzahl(), 2);
  EXPECT_EQ((a | TZiffernMenge{1}), (TZiffernMenge{1, 3, 7}));
  EXPECT_EQ((a - TZiffernMenge{7, 8}), TZiffernMenge{3});
  EXPECT_TRUE((a & TZiffernMenge{4}).leer());

  TListe l;
  l.insertLast(std::make_unique<TIndex>(TIndizes{2, 5}));
  l.insertLast(std::make_unique<TIndex>(TIndizes{5, 2}));
  TIndex gesucht(TIndizes{5, 2});
  EXPECT_EQ(l.elemPos(gesucht), 1);
  TIndex anderes(TIndizes{2, 2});
  EXPECT_EQ(l.findElem(anderes), nullptr);
  auto kopie = gesucht.copy();
  EXPECT_EQ(kopie->compare(gesucht), 0);
  EXPECT_EQ(anderes.compare(gesucht), 2);
  TInteger zahl(7);
  EXPECT_EQ(gesucht.compare(zahl), 2);
}

struct DoppelFall {
  const char* name;
  std::vector<std::pair<TIndizes, TZiffern>> ziffern;
  bool unloesbar;
  const char* text;
};

class Doppelungen : public ::testing::TestWithParam<DoppelFall> {};

TEST_P(Doppelungen, ErsteDoppelteEinheit) {
  const DoppelFall& fall = GetParam();
  TSudokuFeld f;
  for (const auto& [zelle, d] : fall.ziffern) f(zelle) = d;
  const TSudokuBackAll s(f, R::zeilenweise);
  std::string text = "vorher";
  EXPECT_EQ(s.unloesbar(text), fall.unloesbar);
  EXPECT_EQ(text, fall.text);
  // The refusal the page and the workloads give, in the page's words.
  if (fall.unloesbar) {
    EXPECT_EQ(s.eingabeFehler(), "Die Eingabe enthält " + std::string(fall.text) + " unzulässige Doppelungen");
  } else {
    EXPECT_EQ(s.eingabeFehler(), std::nullopt);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sudoku, Doppelungen,
    ::testing::Values(
        // Column 3 and row 1 both hold a digit twice: columns come first.
        DoppelFall{"SpalteVorZeile", {{{1, 1}, 5}, {{4, 1}, 5}, {{3, 2}, 7}, {{3, 9}, 7}}, true, "in der Spalte 3"},
        DoppelFall{"Zeile", {{{2, 5}, 4}, {{8, 5}, 4}, {{2, 6}, 1}}, true, "in der Zeile 5"},
        DoppelFall{"Block", {{{4, 4}, 7}, {{5, 5}, 7}}, true, "im Block 5"},
        // An empty cell without a candidate is no doubled digit.
        DoppelFall{"OhneDoppelte",
                   {{{1, 1}, 1}, {{2, 1}, 2}, {{3, 1}, 3}, {{4, 1}, 4}, {{5, 1}, 5}, {{6, 1}, 6}, {{7, 1}, 7},
                    {{8, 1}, 8}, {{9, 5}, 9}},
                   false,
                   "vorher"}),
    [](const ::testing::TestParamInfo<DoppelFall>& info) { return std::string(info.param.name); });

TEST(Sudoku, KandidatenUndEntfernen) {
  TSudokuBackAll s(feldAus(leicht), R::zeilenweise);
  for (int32_t k = 0; k < 81; ++k) EXPECT_TRUE(s.sudokuKandidatenFeld[k].leer());
  s.sudokuKandidatenFeld(1, 1) = TZiffernMenge{4};  // a filled cell keeps whatever it holds
  s.anfangsKandidatenBestimmen();
  const T9Mal9Feld erwartet = kandidatenAusZiffern(s.sudokuFeld, s.sudokuKandidatenFeld);
  EXPECT_EQ(s.sudokuKandidatenFeld, erwartet);
  EXPECT_EQ(s.sudokuKandidatenFeld(1, 1), TZiffernMenge{4});
  EXPECT_EQ(s.sudokuKandidatenFeld(8, 1), (TZiffernMenge{1})) << "row 1 and column 8 leave only the 1";
  EXPECT_FALSE(s.geloest());
  EXPECT_FALSE(s.geaendert);

  // Removing a digit reaches the 27 cells of the column, row and block, the cell included.
  for (int32_t k = 0; k < 81; ++k) s.sudokuKandidatenFeld[k] = TZiffernMenge::alle();
  s.kandidatEntfernen(5, 2, 6);
  EXPECT_TRUE(s.geaendert);
  for (int32_t c = 1; c <= 9; ++c) {
    for (int32_t r = 1; r <= 9; ++r) {
      const bool betroffen = c == 5 || r == 2 || TSudokuBackAll::zelleToBlocknummer(c, r) == 2;
      EXPECT_EQ(s.sudokuKandidatenFeld(c, r).enthaelt(6), !betroffen) << c << "/" << r;
      EXPECT_EQ(s.sudokuKandidatenFeld(c, r).anzahl(), betroffen ? 8 : 9);
    }
  }
  s.kandidatenFeldInit();
  EXPECT_EQ(s.sudokuKandidatenFeld, T9Mal9Feld{});
}

struct Lauf {
  bool erfolgreich = false;
  std::unique_ptr<TSudokuBackAll> s;
};

// The calling order of a caller that solves by backtracking alone.
Lauf loesen(const char* sudoku, R reihe, bool wenigste) {
  Lauf lauf;
  lauf.s = std::make_unique<TSudokuBackAll>(feldAus(sudoku), reihe);
  lauf.s->wenigsteZuerst = wenigste;
  lauf.s->anfangsKandidatenBestimmen();
  if (!lauf.s->geloest()) lauf.s->perBacktrackingLoesen(lauf.erfolgreich);
  return lauf;
}

struct SuchFall {
  const char* name;
  const char* sudoku;
  R reihe;
  int32_t loesungen;
  bool wenigste = false;
};

class Backtracking : public ::testing::TestWithParam<SuchFall> {};

TEST_P(Backtracking, WieDieSchlichteSucheUndDasFeldBleibt) {
  const SuchFall& fall = GetParam();
  const TSudokuFeld aufgabe = feldAus(fall.sudoku);
  const Lauf lauf = loesen(fall.sudoku, fall.reihe, fall.wenigste);
  const TSudokuBackAll& s = *lauf.s;

  for (auto art : {sudokuSchlicht::TPruefung::alleSpaeteren, sudokuSchlicht::TPruefung::spaetereNachbarn}) {
    const sudokuSchlicht::TErgebnis schlicht = sudokuSchlicht::loesen(aufgabe.zellen, fall.reihe, art, fall.wenigste);
    EXPECT_EQ(s.anzVersuche, schlicht.versuche);
    EXPECT_EQ(s.loesungen->count(), schlicht.anzLoesungen);
    if (schlicht.anzLoesungen > 0) {
      EXPECT_EQ(lauf.s->loesungsFeld(0).zellen, schlicht.ersteLoesung);
    }
  }
  EXPECT_EQ(s.loesungen->count(), fall.loesungen);
  EXPECT_EQ(lauf.erfolgreich, fall.loesungen > 0);
  // Stopped at the second solution, or tried every branch.
  EXPECT_EQ(s.eindeutig, fall.loesungen < 2);
  EXPECT_EQ(s.abbruch, fall.loesungen == 2);
  if (fall.loesungen == 0) {
    EXPECT_GT(s.anzVersuche, 0);
  }

  // Every move was taken back; the solutions are seen by replaying them.
  EXPECT_EQ(s.sudokuFeld, aufgabe);
  EXPECT_TRUE(s.aktuelleLoesung->empty());
  for (int32_t n = 0; n < fall.loesungen; ++n) EXPECT_TRUE(istLoesungVon(lauf.s->loesungsFeld(n), aufgabe)) << n;
  if (fall.loesungen == 2) {
    EXPECT_NE(lauf.s->loesungsFeld(0), lauf.s->loesungsFeld(1));
  }

  // The fill order stays in indizesListe: the empty cells unit by unit (with the fewest
  // candidates first, as the last swaps left them).
  std::vector<TIndizes> leere;
  for (int32_t i = 1; i <= 9; ++i) {
    for (int32_t j = 1; j <= 9; ++j) {
      const TIndizes zelle = TSudokuBackAll::nummerToIndizes(i, j, fall.reihe);
      if (aufgabe(zelle) == 0) leere.push_back(zelle);
    }
  }
  const std::vector<TIndizes> liste = listeVon(*s.indizesListe);
  if (fall.wenigste) {
    EXPECT_TRUE(std::is_permutation(liste.begin(), liste.end(), leere.begin(), leere.end()));
  } else {
    EXPECT_EQ(liste, leere);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sudoku, Backtracking,
    ::testing::Values(SuchFall{"LeichtSpalten", leicht, R::spaltenweise, 1},
                      SuchFall{"MinimalASpalten", minimalA, R::spaltenweise, 1},
                      SuchFall{"MinimalAZeilen", minimalA, R::zeilenweise, 1},
                      SuchFall{"MinimalABloecke", minimalA, R::blockweise, 1},
                      SuchFall{"MinimalBSpalten", minimalB, R::spaltenweise, 1},
                      SuchFall{"MinimalBBloecke", minimalB, R::blockweise, 1},
                      SuchFall{"MehrdeutigSpalten", mehrdeutig, R::spaltenweise, 2},
                      SuchFall{"MehrdeutigZeilen", mehrdeutig, R::zeilenweise, 2},
                      SuchFall{"FastLeerBloecke", fastLeer, R::blockweise, 2},
                      SuchFall{"UnloesbarBloecke", unloesbarOhneDoppelte, R::blockweise, 0},
                      SuchFall{"MinimalBWenigste", minimalB, R::zeilenweise, 1, true},
                      SuchFall{"MehrdeutigWenigste", mehrdeutig, R::zeilenweise, 2, true},
                      SuchFall{"FastLeerWenigste", fastLeer, R::zeilenweise, 2, true},
                      SuchFall{"UnloesbarWenigste", unloesbarOhneDoppelte, R::zeilenweise, 0, true}),
    [](const ::testing::TestParamInfo<SuchFall>& info) { return std::string(info.param.name); });

TEST(Sudoku, JederZugWieWoertlichAusgefuehrt) {
  struct Fall {
    const char* sudoku;
    R reihe;
    bool wenigste;
  };
  for (const Fall& f : {Fall{mehrdeutig, R::spaltenweise, false}, Fall{mehrdeutig, R::zeilenweise, false},
                        Fall{mehrdeutig, R::blockweise, false}, Fall{minimalA, R::spaltenweise, false},
                        Fall{minimalA, R::zeilenweise, true}, Fall{minimalB, R::zeilenweise, true}}) {
    TWoertlichGeprueft s(feldAus(f.sudoku), f.reihe);
    s.wenigsteZuerst = f.wenigste;
    s.anfangsKandidatenBestimmen();
    bool erfolgreich = false;
    s.perBacktrackingLoesen(erfolgreich);
    EXPECT_TRUE(erfolgreich);
    EXPECT_GT(s.anzVersuche, 100);
    EXPECT_EQ(s.fehler, 0) << s.ersterFehler;
  }
}

// The search starts from whatever candidates the caller left, as after logical steps that
// removed some; the first move recomputes them from the digits.
TEST(Sudoku, SucheAbVeraendertenKandidaten) {
  struct Fall {
    const char* name;
    R reihe;
    void (*aendern)(TSudokuBackAll&);
    bool wenigste = false;
  };
  const Fall faelle[] = {
      // The first cell is chosen by the candidates as the caller left them.
      {"VerkleinertWenigste", R::zeilenweise,
       [](TSudokuBackAll& s) {
         for (int32_t k = 0; k < 81; k += 2) {
           TZiffernMenge& m = s.sudokuKandidatenFeld[k];
           if (m.anzahl() > 2) m -= TZiffernMenge{1, 2, 3};
         }
       },
       true},
      {"Verkleinert", R::spaltenweise,
       [](TSudokuBackAll& s) {
         for (int32_t k = 0; k < 81; k += 2) {
           TZiffernMenge& m = s.sudokuKandidatenFeld[k];
           if (m.anzahl() > 2) m -= TZiffernMenge{1, 2, 3};
         }
       }},
      {"FremdeZiffern", R::blockweise,
       [](TSudokuBackAll& s) {
         // A filled cell with a set and an empty cell offering a digit of its own row.
         s.sudokuKandidatenFeld(4, 1) = TZiffernMenge{5};
         s.sudokuKandidatenFeld(1, 1) |= TZiffernMenge{2, 9};
       }},
      {"Alle", R::zeilenweise,
       [](TSudokuBackAll& s) {
         // Every empty cell offers every digit: the first move may hide a cell that the
         // recomputation then leaves without a candidate.
         for (int32_t k = 0; k < 81; ++k) {
           if (s.sudokuFeld[k] == 0) s.sudokuKandidatenFeld[k] = TZiffernMenge::alle();
         }
       }},
      {"Leer", R::zeilenweise, [](TSudokuBackAll& s) { s.kandidatenFeldInit(); }},
  };
  for (const Fall& fall : faelle) {
    TWoertlichGeprueft s(feldAus(mehrdeutig), fall.reihe);
    s.wenigsteZuerst = fall.wenigste;
    s.anfangsKandidatenBestimmen();
    fall.aendern(s);
    bool erfolgreich = false;
    s.perBacktrackingLoesen(erfolgreich);
    EXPECT_GT(s.pruefungen, 0) << fall.name;
    EXPECT_EQ(s.fehler, 0) << fall.name << ": " << s.ersterFehler;
    EXPECT_EQ(s.sudokuFeld, feldAus(mehrdeutig)) << fall.name;
  }

  // Three empty cells (1, 1), (5, 3) and (1, 5), in this fill order, each offering every
  // digit. The first move puts 1 into (1, 1): that passes the check on these sets, but the
  // recomputation leaves (1, 5), whose digit is the 1, without a candidate. So no move may
  // pass until it is taken back, not even the one into (5, 3), which shares no unit with it.
  std::string zeilen = voll;
  for (int32_t k : {0, 22, 36}) zeilen[k] = '0';
  TWoertlichGeprueft s(feldAus(zeilen), R::zeilenweise);
  for (TIndizes i : {TIndizes{1, 1}, TIndizes{5, 3}, TIndizes{1, 5}}) s.sudokuKandidatenFeld(i) = TZiffernMenge::alle();
  bool erfolgreich = false;
  s.perBacktrackingLoesen(erfolgreich);
  EXPECT_TRUE(erfolgreich);
  EXPECT_EQ(s.fehler, 0) << s.ersterFehler;
}

TEST(Sudoku, LeereZelleOhneKandidatVerhindertJedenZug) {
  // Row 1 holds 1..8, and column 9 holds the 9: cell (9, 1) has no candidate.
  std::string zeilen(81, '0');
  zeilen.replace(0, 8, "12345678");
  zeilen[4 * 9 + 8] = '9';
  for (R reihe : {R::spaltenweise, R::zeilenweise, R::blockweise}) {
    TSudokuBackAll s(feldAus(zeilen), reihe);
    s.anfangsKandidatenBestimmen();
    std::string text;
    EXPECT_FALSE(s.unloesbar(text));
    EXPECT_TRUE(s.sudokuKandidatenFeld(9, 1).leer());
    bool erfolgreich = true;
    s.perBacktrackingLoesen(erfolgreich);
    EXPECT_FALSE(erfolgreich);
    EXPECT_TRUE(s.loesungen->empty());
    EXPECT_EQ(s.anzVersuche,
              sudokuSchlicht::loesen(s.sudokuFeld.zellen, reihe, sudokuSchlicht::TPruefung::alleSpaeteren).versuche);
  }
}

class TErsterZug : public TSudokuBackAll {
 public:
  using TSudokuBackAll::TSudokuBackAll;
  std::vector<TIndizes> gefaerbt;
  std::vector<TZiffernMenge> kandidatenBeimFaerben;
  std::vector<std::pair<TZiffernMenge, TZiffernMenge>> mengen;
  std::vector<std::string> texte;
  void farbigUnterlegen(int32_t c, int32_t r, TZiffernMenge menge1, TZiffernMenge menge2) override {
    gefaerbt.push_back({c, r});
    kandidatenBeimFaerben.push_back(sudokuKandidatenFeld(c, r));
    mengen.emplace_back(menge1, menge2);
  }
  void anzeigen(const std::string& st) override { texte.push_back(st); }
};

TEST(Sudoku, BlockweiseBeginntImErstenLeerenFeldVonBlock1) {
  std::string zeilen = voll;
  zeilen[3] = '0';      // (4, 1): the first empty cell of row 1
  zeilen[9] = '0';      // (1, 2): the first empty cell of block 1 in block order
  zeilen[40] = '0';     // (5, 5)
  for (const auto& [reihe, erwartet] : {std::pair{R::blockweise, TIndizes{1, 2}}, std::pair{R::zeilenweise, TIndizes{4, 1}}}) {
    TErsterZug s(feldAus(zeilen), reihe);
    s.anfangsKandidatenBestimmen();
    bool erfolgreich = false;
    s.perBacktrackingLoesen(erfolgreich);
    ASSERT_FALSE(s.gefaerbt.empty());
    EXPECT_EQ(s.gefaerbt.front(), erwartet);
  }
}

// Four empty cells; in row order (9, 1) with {3}, (1, 2) with {1, 6}, (3, 2) with {1} and
// (1, 5) with {1}. Depth 0 keeps (9, 1), the first of three with one candidate; depth 1 swaps
// (3, 2), the first of two, into its place; then (1, 2) has lost its 1 and comes before (1, 5).
TEST(Sudoku, WenigsteKandidatenZuerstGleichstandZumFruehesten) {
  std::string zeilen = voll;
  for (int32_t k : {8, 9, 11, 36}) zeilen[static_cast<size_t>(k)] = '0';
  TErsterZug s(feldAus(zeilen), R::zeilenweise);
  s.wenigsteZuerst = true;
  s.anfangsKandidatenBestimmen();
  bool erfolgreich = false;
  s.perBacktrackingLoesen(erfolgreich);
  EXPECT_TRUE(erfolgreich);
  EXPECT_EQ(s.anzVersuche, 4);
  EXPECT_EQ(s.gefaerbt, (std::vector<TIndizes>{{9, 1}, {3, 2}, {1, 2}, {1, 5}}));
  EXPECT_EQ(listeVon(*s.indizesListe), s.gefaerbt);
  EXPECT_EQ(s.loesungsFeld(0), feldAus(voll));
}

TEST(Sudoku, ZugTexteUndFarbe) {
  // One empty cell, column 2 of row 3: row first in the texts.
  std::string zeilen = voll;
  const char ziffer = zeilen[2 * 9 + 1];
  zeilen[2 * 9 + 1] = '0';
  TSkriptSteuerung steuerung;
  TErsterZug s(feldAus(zeilen), R::spaltenweise);
  s.laufSteuerungSetzen(steuerung);
  s.anfangsKandidatenBestimmen();
  bool erfolgreich = false;
  s.perBacktrackingLoesen(erfolgreich);
  EXPECT_TRUE(erfolgreich);
  EXPECT_EQ(s.anzVersuche, 1);
  EXPECT_EQ(steuerung.pumpen, 1);  // ziehen lets the window work, nothing else does
  EXPECT_EQ(steuerung.pausen, 0);
  const std::string d(1, ziffer);
  EXPECT_EQ(s.texte, (std::vector<std::string>{"Backtracking: " + d + " wird im Feld (3/2) gesetzt",
                                                "Backtracking: Zug im Feld (3/2) wird rückgängig gemacht"}));
  ASSERT_EQ(s.gefaerbt.size(), 1u);
  EXPECT_EQ(s.gefaerbt[0], (TIndizes{2, 3}));
  EXPECT_EQ(s.mengen[0], std::make_pair(TZiffernMenge{ziffer - '0'}, TZiffernMenge{}));
  EXPECT_EQ(s.kandidatenBeimFaerben[0], TZiffernMenge{ziffer - '0'});
  EXPECT_EQ(s.loesungsFeld(0), feldAus(voll));
  EXPECT_EQ(s.sudokuKandidatenFeld(2, 3), TZiffernMenge{ziffer - '0'});
}

class TAbbruchNach : public TSkriptSteuerung {
 public:
  TAbbruchNach(TBackOne& s, long n) : solver(s), nach(n) {}
  void ereignisseVerarbeiten() override {
    if (++pumpen == nach) solver.abbruch = true;
  }

 private:
  TBackOne& solver;
  long nach;
};

TEST(Sudoku, AbbruchNimmtAlleZuegeZurueck) {
  TSudokuBackAll s(feldAus(minimalA), R::zeilenweise);
  TAbbruchNach steuerung(s, 50);
  s.laufSteuerungSetzen(steuerung);
  s.anfangsKandidatenBestimmen();
  const T9Mal9Feld kandidaten = s.sudokuKandidatenFeld;
  bool erfolgreich = true;
  s.perBacktrackingLoesen(erfolgreich);
  EXPECT_FALSE(erfolgreich);
  EXPECT_EQ(s.anzVersuche, 50);
  EXPECT_TRUE(s.eindeutig);
  EXPECT_TRUE(s.aktuelleLoesung->empty());
  EXPECT_EQ(s.sudokuFeld, feldAus(minimalA));
  EXPECT_EQ(s.sudokuKandidatenFeld, kandidaten);
}

TEST(Sudoku, VollesFeld) {
  TSudokuBackAll s(feldAus(voll), R::blockweise);
  s.anfangsKandidatenBestimmen();
  EXPECT_TRUE(s.geloest());
  // Callers do not search a full grid; if one does, there is simply no empty cell to fill.
  bool erfolgreich = true;
  s.perBacktrackingLoesen(erfolgreich);
  EXPECT_FALSE(erfolgreich);
  EXPECT_EQ(s.anzVersuche, 0);
  EXPECT_TRUE(s.indizesListe->empty());
  EXPECT_EQ(s.loesungsFeld(0), feldAus(voll));
}

}  // namespace
