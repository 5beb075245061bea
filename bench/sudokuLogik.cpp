// sudoku-logik [--schritte] kombinatorisch|backtracking spaltenweise|zeilenweise|blockweise|wenigste:
// solves the Sudokus of standard input as the page does (loesen), one per line, and prints
// per Sudoku, with --schritte first the explanation of every applied logical step (two blanks
// in front), then
//   stufe anzVersuche eindeutig(1/0) number-of-solutions grid-after-the-logic first-solution-or--
// both grids row by row. With --vergleich standard error gets the time of the whole solve
// against the plain backtracking alone on the same Sudokus.

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "bench/Arbeit.h"
#include "bench/SudokuSchlicht.h"
#include "sudoku/SudokuZeilen.h"
#include "bench/Vergleich.h"
#include "sudoku/sudokuMethoden.h"

namespace {

// Writes every logical step as it is applied; the backtracking's moves are no steps.
class TSchritteSchreiben : public TSudoku {
 public:
  // Without ausgabe the steps are applied silently.
  TSchritteSchreiben(const TSudokuFeld& f, TSudokuReihenfolge reihe, std::string* ausgabe)
      : TSudoku(f, reihe), ausgabe(ausgabe) {}
  void infoListeAusgeben() override {
    if (ausgabe) {
      const std::string text = schrittText();
      if (!text.empty()) *ausgabe += "  " + text + "\n";
    }
    TSudoku::infoListeAusgeben();
  }

 private:
  std::string* ausgabe;
};

std::string ergebnisZeile(TSudoku& s) {
  const int32_t anzahl = s.loesungen->count();
  return std::string(stufenName(s.stufe)) + " " + std::to_string(s.anzVersuche) + " " + (s.eindeutig ? "1" : "0") +
         " " + std::to_string(anzahl) + " " + sudokuZeilen::zeilenweiseSchreiben(s.sudokuFeld) + " " +
         (anzahl > 0 ? sudokuZeilen::zeilenweiseSchreiben(s.loesungsFeld(0)) : "-") + "\n";
}

constexpr const char* aufruf =
    "sudoku-logik [--schritte] kombinatorisch|backtracking spaltenweise|zeilenweise|blockweise|wenigste < sudokus.txt";

int sudokuLogik(const TArgumente& argumente) {
  bool schritte = false;
  std::vector<std::string> rest;
  for (const std::string& a : argumente) {
    if (a == "--schritte") {
      schritte = true;
    } else {
      rest.push_back(a);
    }
  }
  TSudokuReihenfolge reihe;
  bool wenigste = false;
  if (rest.size() != 2 || (rest[0] != "kombinatorisch" && rest[0] != "backtracking") ||
      !sudokuZeilen::reihenfolgeLesen(rest[1], reihe, wenigste)) {
    return arbeiten::aufrufFehlerMelden();
  }
  const bool kombinatorisch = rest[0] == "kombinatorisch";

  std::vector<TSudokuFeld> sudokus;
  if (!sudokuZeilen::alleLesen(std::cin, sudokus) || !sudokuZeilen::alleZulaessig(sudokus)) return 1;

  double zeit = 0;
  for (const TSudokuFeld& feld : sudokus) {
    std::string ausgabe;
    zeit += arbeiten::sekunden([&] {
      TSchritteSchreiben s(feld, reihe, schritte ? &ausgabe : nullptr);
      s.wenigsteZuerst = wenigste;
      bool erfolgreich = false;
      s.loesen(kombinatorisch, erfolgreich);
      ausgabe += ergebnisZeile(s);
    });
    std::fwrite(ausgabe.data(), 1, ausgabe.size(), stdout);
    std::fflush(stdout);  // a long search must not hold back the results before it
  }

  if (arbeiten::vergleich() && !sudokus.empty()) {
    const double schlicht = arbeiten::sekunden([&] {
      for (const TSudokuFeld& feld : sudokus)
        sudokuSchlicht::loesen(feld.zellen, reihe, sudokuSchlicht::TPruefung::spaetereNachbarn, wenigste);
    });
    const double n = static_cast<double>(sudokus.size());
    std::fprintf(stderr, "sudoku-logik %s %s: %zu Sudokus, %.1f us je Sudoku; schlichtes Backtracking allein %.1f us, "
                 "%s\n",
                 rest[0].c_str(), rest[1].c_str(), sudokus.size(), zeit / n * 1e6, schlicht / n * 1e6,
                 arbeiten::verhaeltnisText(zeit, schlicht).c_str());
  }
  return 0;
}
}  // namespace

KNOBELWERK_ARBEIT("sudoku-logik", aufruf, sudokuLogik);
