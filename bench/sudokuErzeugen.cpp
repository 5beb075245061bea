// sudoku-erzeugen N SEED: seeds the program's random generator with SEED and generates N
// Sudokus as "Sudoku erzeugen" does, printing one line each:
//   81-digits-row-by-row(0 for empty) stufe
// Standard error gets the median and the maximum time per Sudoku.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/Arbeit.h"
#include "sudoku/SudokuZeilen.h"
#include "lib/zufall.h"
#include "sudoku/Sudgenerator.h"

namespace {

template <typename T>
bool zahlLesen(const std::string& text, T& wert) {
  const char* ende = text.data() + text.size();
  const auto [p, fehler] = std::from_chars(text.data(), ende, wert);
  return fehler == std::errc() && p == ende;
}

int sudokuErzeugen(const TArgumente& argumente) {
  int32_t anzahl = 0;
  uint64_t startwert = 0;
  if (argumente.size() != 2 || !zahlLesen(argumente[0], anzahl) || anzahl < 0 ||
      !zahlLesen(argumente[1], startwert)) {
    return arbeiten::aufrufFehlerMelden();
  }
  zufall::startwertSetzen(startwert);
  std::vector<double> zeiten;
  for (int32_t i = 0; i < anzahl; ++i) {
    TSudokuGenerator g;
    TStufe stufe = TStufe::keine;
    zeiten.push_back(arbeiten::sekunden([&] { g.erzeuge(stufe); }));
    std::printf("%s\n", sudokuZeilen::mitStufe(g.f, stufe).c_str());
    std::fflush(stdout);
  }
  if (!zeiten.empty()) {
    std::vector<double> sortiert = zeiten;
    std::sort(sortiert.begin(), sortiert.end());
    const size_t n = sortiert.size();
    const double median = n % 2 ? sortiert[n / 2] : (sortiert[n / 2 - 1] + sortiert[n / 2]) / 2;
    std::fprintf(stderr, "sudoku-erzeugen: %zu Sudokus, Median %.3f s, Maximum %.3f s je Sudoku\n", n, median,
                 sortiert.back());
  }
  return 0;
}

}  // namespace

KNOBELWERK_ARBEIT("sudoku-erzeugen", "sudoku-erzeugen ANZAHL STARTWERT", sudokuErzeugen);
