// sudoku-datei FILE: reads a Sudoku file (.sud) with the page's reader and prints its 81 digits
// row by row (0 for an empty cell) on one line, or, when the file is refused, the page's error
// text on one line and exit status 1.

#include <cstdio>

#include "bench/Arbeit.h"
#include "sudoku/SudokuZeilen.h"
#include "sudoku/SudokuDatei.h"

namespace {

int sudokuDateiLesen(const TArgumente& argumente) {
  if (argumente.size() != 1) return arbeiten::aufrufFehlerMelden();
  TSudokuFeld feld;
  if (auto fehler = sudokuDatei::sudokuLesen(argumente[0], feld)) {
    std::printf("%s\n", fehler->c_str());
    return 1;
  }
  std::printf("%s\n", sudokuZeilen::zeilenweiseSchreiben(feld).c_str());
  return 0;
}

}  // namespace

KNOBELWERK_ARBEIT("sudoku-datei", "sudoku-datei DATEI.sud", sudokuDateiLesen);
