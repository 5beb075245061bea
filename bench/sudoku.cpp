// sudoku: solves Sudokus from standard input by backtracking alone, one per line (81
// characters row by row, 1-9 a digit, 0 or . an empty cell), and prints per Sudoku
//   anzVersuche eindeutig(1/0) number-of-solutions first-solution-row-by-row-or--
// With --vergleich the same Sudokus also go through the plain implementation, with the forward
// check as stated and with the trimmed one; any difference is reported and makes the run fail.
// Standard error then gets the times and the ratios; each is the best of three rounds, as the
// machine is shared.

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "bench/Arbeit.h"
#include "bench/SudokuSchlicht.h"
#include "sudoku/SudokuZeilen.h"
#include "bench/Vergleich.h"
#include "sudoku/Sudoku.h"

namespace {

struct TErgebnis {
  int64_t versuche = 0;
  bool eindeutig = true;
  int32_t anzLoesungen = 0;
  TSudokuFeld loesung;
};

// The calling order of a caller that solves by backtracking alone.
TErgebnis mitSolverLoesen(const TSudokuFeld& feld, TSudokuReihenfolge reihe, bool wenigste) {
  TSudokuBackAll s(feld, reihe);
  s.wenigsteZuerst = wenigste;
  // The page refused any grid that breaks the rules.
  const int32_t anzahl = s.nurPerBacktrackingLoesen();
  return {s.anzVersuche, s.eindeutig, anzahl, s.loesungsFeld(0)};
}

TErgebnis schlichtLoesen(const TSudokuFeld& feld, TSudokuReihenfolge reihe, bool wenigste,
                         sudokuSchlicht::TPruefung art) {
  const sudokuSchlicht::TErgebnis e = sudokuSchlicht::loesen(feld.zellen, reihe, art, wenigste);
  TErgebnis ergebnis{e.versuche, e.anzLoesungen < 2, e.anzLoesungen, feld};
  if (e.anzLoesungen > 0) ergebnis.loesung.zellen = e.ersteLoesung;
  return ergebnis;
}

void drucken(const TErgebnis& e) {
  const std::string loesung = e.anzLoesungen > 0 ? sudokuZeilen::zeilenweiseSchreiben(e.loesung) : "-";
  std::printf("%lld %d %d %s\n", static_cast<long long>(e.versuche), e.eindeutig ? 1 : 0, e.anzLoesungen,
              loesung.c_str());
}

constexpr const char* aufruf = "sudoku spaltenweise|zeilenweise|blockweise|wenigste < sudokus.txt";

int sudokuLoesen(const TArgumente& argumente) {
  TSudokuReihenfolge reihe;
  bool wenigste = false;
  if (argumente.size() != 1 || !sudokuZeilen::reihenfolgeLesen(argumente[0], reihe, wenigste))
    return arbeiten::aufrufFehlerMelden();

  std::vector<TSudokuFeld> sudokus;
  if (!sudokuZeilen::alleLesen(std::cin, sudokus) || !sudokuZeilen::alleZulaessig(sudokus)) return 1;

  std::vector<TErgebnis> modell(sudokus.size());
  auto modellLoesen = [&] {
    for (size_t k = 0; k < sudokus.size(); ++k) modell[k] = mitSolverLoesen(sudokus[k], reihe, wenigste);
  };
  if (!arbeiten::vergleich()) {
    modellLoesen();
    for (const TErgebnis& e : modell) drucken(e);
    return 0;
  }

  using sudokuSchlicht::TPruefung;
  std::vector<TErgebnis> schlicht(sudokus.size());
  std::vector<TErgebnis> knapp(sudokus.size());
  double zeitModell = 1e300, zeitSchlicht = 1e300, zeitKnapp = 1e300;
  for (int runde = 0; runde < 3; ++runde) {
    zeitModell = std::min(zeitModell, arbeiten::prozessorSekunden(modellLoesen));
    zeitSchlicht = std::min(zeitSchlicht, arbeiten::prozessorSekunden([&] {
      for (size_t k = 0; k < sudokus.size(); ++k)
        schlicht[k] = schlichtLoesen(sudokus[k], reihe, wenigste, TPruefung::alleSpaeteren);
    }));
    zeitKnapp = std::min(zeitKnapp, arbeiten::prozessorSekunden([&] {
      for (size_t k = 0; k < sudokus.size(); ++k)
        knapp[k] = schlichtLoesen(sudokus[k], reihe, wenigste, TPruefung::spaetereNachbarn);
    }));
  }

  int rueckgabe = 0;
  int64_t versucheGesamt = 0;
  for (size_t k = 0; k < sudokus.size(); ++k) {
    const TErgebnis& e = modell[k];
    drucken(e);
    for (const TErgebnis* p : {&schlicht[k], &knapp[k]}) {
      const bool gleich = e.versuche == p->versuche && e.eindeutig == p->eindeutig &&
                          e.anzLoesungen == p->anzLoesungen && (e.anzLoesungen == 0 || e.loesung == p->loesung);
      if (!gleich) {
        std::fprintf(stderr, "Sudoku %zu: schlichte Lösung weicht ab (%lld Versuche, %d Lösungen)\n", k + 1,
                     static_cast<long long>(p->versuche), p->anzLoesungen);
        rueckgabe = 1;
      }
    }
    versucheGesamt += e.versuche;
  }
  std::fprintf(stderr,
               "sudoku %s: %zu Sudokus, %lld Versuchszüge; Solver %.3f s; schlicht %.3f s, %s; "
               "schlicht mit Prüfung nur der späteren Nachbarn %.3f s, %s\n",
               argumente[0].c_str(), sudokus.size(), static_cast<long long>(versucheGesamt), zeitModell,
               zeitSchlicht, arbeiten::verhaeltnisText(zeitModell, zeitSchlicht).c_str(), zeitKnapp,
               arbeiten::verhaeltnisText(zeitModell, zeitKnapp).c_str());
  return rueckgabe;
}
}  // namespace

KNOBELWERK_ARBEIT("sudoku", aufruf, sudokuLoesen);
