// messreihe AUFGABE VARIANTE VON BIS [STARTWERT]: how a search's work grows with the problem,
// measured as the "Messreihe" window measures it. One line per size:
//   <size> <moves> <take-backs> <solutions>
// the engine's own counts; the time of each point goes to standard error. Tasks and variants:
// damen eine|alle (4…12), springer eine|warnsdorff (5…8), reise beste|rund (4…10 places, on the
// random matrix of the start value, 1 when none is given); and
//   messreihe sudoku spaltenweise|zeilenweise|blockweise|wenigste DATEI
// with one line per Sudoku of the file: <line number> <trial moves> 0 <solutions>.
// A size outside its range, or an unreadable list, is refused with a message and exit status 1.

#include <cstdio>
#include <fstream>

#include "bench/Arbeit.h"
#include "lib/leseDatei.h"
#include "puzzles/Messreihe.h"
#include "sudoku/SudokuZeilen.h"

namespace {

void drucken(const TMessPunkt& p) {
  std::printf("%d %lld %lld %lld\n", p.groesse, static_cast<long long>(p.zuege), static_cast<long long>(p.zuruecknahmen),
              static_cast<long long>(p.loesungen));
  std::fflush(stdout);
  std::fprintf(stderr, "%d: %.3f ms\n", p.groesse, p.millisekunden);
}

int sudokus(TMessVariante variante, const std::string& datei) {
  std::ifstream f;
  if (const auto grund = leseDatei::oeffnen(datei, f)) {
    std::fprintf(stderr, "%s\n", leseDatei::meldung(datei, *grund).c_str());
    return 1;
  }
  std::vector<sudokuZeilen::TNummeriertesSudoku> liste;
  if (const auto fehler = sudokuZeilen::listeLesen(f, liste, messMaxSudokus)) {
    std::fprintf(stderr, "%s\n", fehler->c_str());
    return 1;
  }
  TMessung messung;
  for (const auto& s : liste) drucken(*messung.sudokuMessen(variante, s.feld, s.zeile));
  return 0;
}

int messreihe(const TArgumente& argumente) {
  if (argumente.size() < 3) return arbeiten::aufrufFehlerMelden();
  const std::optional<TMessAufgabe> aufgabe = messAufgabeLesen(argumente[0]);
  if (!aufgabe) return arbeiten::aufrufFehlerMelden();
  const std::optional<TMessVariante> variante = messVarianteLesen(*aufgabe, argumente[1]);
  if (!variante) return arbeiten::aufrufFehlerMelden();
  if (*aufgabe == TMessAufgabe::sudoku) {
    if (argumente.size() != 3) return arbeiten::aufrufFehlerMelden();
    return sudokus(*variante, argumente[2]);
  }
  const bool mitStartwert = *aufgabe == TMessAufgabe::reise;
  int32_t von = 0;
  int32_t bis = 0;
  int32_t startwert = 1;
  if (argumente.size() < 4 || argumente.size() > (mitStartwert ? 5u : 4u) || !arbeiten::ganzzahl(argumente[2], von) ||
      !arbeiten::ganzzahl(argumente[3], bis) || (argumente.size() == 5 && !arbeiten::ganzzahl(argumente[4], startwert)))
    return arbeiten::aufrufFehlerMelden();
  if (const auto fehler = messBereichPruefen(*aufgabe, von, bis)) {
    std::fprintf(stderr, "%s\n", fehler->c_str());
    return 1;
  }
  if (startwert < 0) {
    std::fprintf(stderr, "Der Startwert darf nicht negativ sein\n");
    return 1;
  }
  TMessung messung;
  for (int32_t n = von; n <= bis; ++n)
    drucken(*messung.messen(*aufgabe, *variante, n, static_cast<uint64_t>(startwert)));
  return 0;
}
}  // namespace

KNOBELWERK_ARBEIT("messreihe",
                  "messreihe damen eine|alle VON BIS | springer eine|warnsdorff VON BIS | reise beste|rund VON BIS "
                  "[STARTWERT] | sudoku spaltenweise|zeilenweise|blockweise|wenigste DATEI",
                  messreihe);
