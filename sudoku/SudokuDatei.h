#pragma once
// Sudoku files (.sud): the mark 31679 as a little-endian 32-bit number, then the 81 digits
// 0..9 of the Sudoku, one byte each, column by column (0 = empty cell), nothing after them.
// Reading treats the file as hostile: a short or a longer file (a maze has the same mark) or a
// digit byte above 9 is refused, and every failure leaves the Sudoku untouched and comes back as a German text for
// the user. Writing the bytes to disk is the page's job (one atomic save for all files).

#include <optional>
#include <string>

#include "sudoku/SudokuTypen.h"

namespace sudokuDatei {

constexpr int groesse = 4 + 81;

// Reads the Sudoku from the file; nothing on success, else the reason.
std::optional<std::string> sudokuLesen(const std::string& dateiname, TSudokuFeld& feld);
// The file's bytes for the Sudoku.
std::string sudokuBytes(const TSudokuFeld& feld);

}  // namespace sudokuDatei
