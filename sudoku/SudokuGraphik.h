#pragma once
// The display side of the Sudoku solver. TSudokuMitGraphik draws on the candidate grid (a
// 10 × 10 grid of 100 × 24 pixel cells whose first row and column hold the numbers 1..9),
// writes grids into a text grid, and makes a demonstration pause after every logical step and
// every trial move or take-back. Outside a demonstration it draws nothing but what the page
// asks for. The drawing of the empty candidate grid is shared with the page (sudokuBild).

#include <QColor>
#include <QFont>
#include <cstdint>
#include <functional>
#include <string>

#include "grafik/Leinwand.h"
#include "sudoku/sudokuMethoden.h"

namespace sudokuBild {
constexpr int spaltenBreite = 100;
constexpr int zeilenHoehe = 24;

// Turns the surface into the candidate grid: white cells, the fixed row and column in the
// colour of fixed cells (a button's face) with their numbers, the block lines.
void gitterEinrichten(TLeinwand& dg);
QColor festeFarbe();
// The numbers 1..9 of the fixed row and column (bold, 12 points).
void kandidatenGitterBeschriften(TLeinwand& dg);
// The numbers, then the red lines that frame the 9 × 9 area and its blocks.
void gridSudokuLinienZeichnen(TLeinwand& dg);
// Cell (c, r) of the Sudoku white again.
void zelleLeeren(TLeinwand& dg, int32_t c, int32_t r);

QFont kandidatenSchrift();  // bold, 8 points
}  // namespace sudokuBild

class TSudokuMitGraphik : public TSudoku {
 public:
  // Writes the text of cell (c, r) of a text grid.
  using TGitterAusgabe = std::function<void(int32_t c, int32_t r, const std::string& text)>;

  // Draws candidates on dg; a demonstration shows the grid reached so far in `gitter`.
  TSudokuMitGraphik(const TSudokuFeld& sudoFeld, TSudokuReihenfolge pReihenfolge, TLeinwand& dg,
                    TGitterAusgabe gitter);

  // Writes sudokuFeld, with solution `nummer` (0-based) replayed onto it when there is one,
  // into the text grid sg: a digit in decimal, an empty cell as the empty text.
  void sudokuFeldAnzeigen(int32_t nummer, const TGitterAusgabe& sg);
  // Redraws the whole candidate grid from the candidates.
  void sudokuKandidatenFeldAnzeigen() override;
  // The pause of a step: shows the text in the message panel, waits for "Weiter", then shows
  // the grid and the candidates with the step applied. Only in a demonstration that runs on.
  void anzeigen(const std::string& st) override;
  // Redraws the candidate text of (c, r) with the digits of menge1 on green and those of
  // menge2 on red; only in a demonstration that runs on.
  void farbigUnterlegen(int32_t c, int32_t r, TZiffernMenge menge1, TZiffernMenge menge2) override;
  // Draws the cycle of the current step as a green line through its cells.
  void cycleListeMarkieren() override;

 private:
  bool zeigt() const { return laufSteuerung().demoAktiv() && !abbruch; }

  TLeinwand& dg;
  TGitterAusgabe gitter;
};
