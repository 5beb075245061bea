#include "sudoku/SudokuDatei.h"

#include <vector>

#include "lib/leseDatei.h"
#include "lib/markenDatei.h"

namespace sudokuDatei {

std::optional<std::string> sudokuLesen(const std::string& dateiname, TSudokuFeld& feld) {
  std::vector<unsigned char> ziffern;
  if (auto fehler = markenDatei::lesen(dateiname, 81, "Sudoku", ziffern)) return fehler;
  for (int k = 0; k < 81; ++k) {
    // Nothing out of range may reach the grid or the solver.
    if (ziffern[k] > 9) {
      return leseDatei::meldung(dateiname, "enthält in Spalte " + std::to_string(k / 9 + 1) + ", Zeile " +
                                               std::to_string(k % 9 + 1) + " den Wert " + std::to_string(ziffern[k]) +
                                               "; erlaubt sind nur die Ziffern 0 bis 9");
    }
  }
  for (int k = 0; k < 81; ++k) feld[k] = static_cast<TZiffern>(ziffern[k]);
  return std::nullopt;
}

std::string sudokuBytes(const TSudokuFeld& feld) {
  return markenDatei::mitMarke(std::vector<unsigned char>(feld.zellen.begin(), feld.zellen.end()));
}

}  // namespace sudokuDatei
