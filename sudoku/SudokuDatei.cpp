/*
 * Reads and writes the Sudoku file format. markenDatei checks the mark and the length, and this
 * code then checks each of the 81 digit bytes. sudokuLesen copies into the caller's grid only
 * after every byte has passed, so a refused file leaves the grid as it was.
 */
#include "sudoku/SudokuDatei.h"

#include <vector>

#include "lib/leseDatei.h"
#include "lib/markenDatei.h"
#include "lib/uebersetzung.h"

namespace sudokuDatei {

std::optional<std::string> sudokuLesen(const std::string& dateiname, TSudokuFeld& feld) {
  std::vector<unsigned char> ziffern;
  if (auto fehler = markenDatei::lesen(dateiname, 81, "Sudoku", ziffern)) return fehler;
  for (int k = 0; k < 81; ++k) {
    // Nothing out of range may reach the grid or the solver.
    if (ziffern[k] > 9) {
      // Bytes run column by column, so byte k = 12 is reported as column 2 (12/9+1), row 4
      // (12%9+1).
      return text::arg(uebersetzen("sudokuDatei", "Die Datei „%1“ enthält in Spalte %2, Zeile %3 den Wert %4; "
                                                  "erlaubt sind nur die Ziffern 0 bis 9"),
                       {dateiname, text::zahl(k / 9 + 1), text::zahl(k % 9 + 1), text::zahl(ziffern[k])});
    }
  }
  for (int k = 0; k < 81; ++k) feld[k] = static_cast<TZiffern>(ziffern[k]);
  return std::nullopt;
}

std::string sudokuBytes(const TSudokuFeld& feld) {
  return markenDatei::mitMarke(std::vector<unsigned char>(feld.zellen.begin(), feld.zellen.end()));
}

}  // namespace sudokuDatei
