#pragma once
// Sudokus as the workloads and the series of measurements read and write them: one per line,
// 81 characters row by row from the top left, 1-9 a digit, 0 or . an empty cell.

#include <cctype>
#include <cstdio>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "lib/uebersetzung.h"
#include "sudoku/Sudoku.h"
#include "sudoku/SudokuTypen.h"

namespace sudokuZeilen {

// The backtracking's order as the page offers it: one of the three unit orders, or
// "wenigste" (row by row at the start, then fewest candidates first).
inline bool reihenfolgeLesen(const std::string& text, TSudokuReihenfolge& reihe, bool& wenigste) {
  wenigste = text == "wenigste";
  if (wenigste) {
    reihe = TSudokuReihenfolge::zeilenweise;
  } else if (text == "spaltenweise") {
    reihe = TSudokuReihenfolge::spaltenweise;
  } else if (text == "zeilenweise") {
    reihe = TSudokuReihenfolge::zeilenweise;
  } else if (text == "blockweise") {
    reihe = TSudokuReihenfolge::blockweise;
  } else {
    return false;
  }
  return true;
}

inline bool zeileLesen(std::string zeile, TSudokuFeld& feld) {
  while (!zeile.empty() && std::isspace(static_cast<unsigned char>(zeile.back()))) zeile.pop_back();
  if (zeile.size() != 81) return false;
  for (int32_t k = 0; k < 81; ++k) {
    const char z = zeile[k];
    int32_t d = 0;
    if (z >= '1' && z <= '9') {
      d = z - '0';
    } else if (z != '0' && z != '.') {
      return false;
    }
    feld(k % 9 + 1, k / 9 + 1) = static_cast<TZiffern>(d);
  }
  return true;
}

// A Sudoku of a list with the number of its line in the file (from 1).
struct TNummeriertesSudoku {
  int32_t zeile = 0;
  TSudokuFeld feld;
};

// The Sudokus of a list, one per line; blank lines are skipped. Reads no line longer than a
// Sudoku with some blanks, and no more than maxAnzahl Sudokus, so that any file ends quickly.
// Nothing on success, else the message for the first fault.
inline std::optional<std::string> listeLesen(std::istream& ein, std::vector<TNummeriertesSudoku>& sudokus,
                                             std::size_t maxAnzahl = SIZE_MAX) {
  constexpr std::size_t laengsteZeile = 200;
  const auto keinSudoku = [](int32_t nr) {
    return text::arg(uebersetzen("sudokuZeilen", "Zeile %1 ist kein Sudoku (81 Zeichen 0-9 oder .)"), {text::zahl(nr)});
  };
  std::string zeile;
  for (int32_t nr = 1; ein.peek() != std::char_traits<char>::eof(); ++nr) {
    zeile.clear();
    for (int c = ein.get(); c != std::char_traits<char>::eof() && c != '\n'; c = ein.get()) {
      if (zeile.size() == laengsteZeile) return keinSudoku(nr);
      zeile.push_back(static_cast<char>(c));
    }
    if (zeile.find_first_not_of(" \t\r") == std::string::npos) continue;
    TSudokuFeld feld;
    if (!zeileLesen(zeile, feld)) return keinSudoku(nr);
    if (sudokus.size() == maxAnzahl)
      return text::arg(uebersetzen("sudokuZeilen", "Die Liste hat mehr als %1 Sudokus"),
                       {text::zahl(static_cast<long long>(maxAnzahl))});
    sudokus.push_back({nr, feld});
  }
  return std::nullopt;
}

// Every Sudoku of the stream; blank lines are skipped. A line that is no Sudoku is reported
// on standard error and ends the reading with false.
inline bool alleLesen(std::istream& ein, std::vector<TSudokuFeld>& sudokus) {
  std::vector<TNummeriertesSudoku> liste;
  if (const auto fehler = listeLesen(ein, liste)) {
    std::fprintf(stderr, "%s\n", fehler->c_str());
    return false;
  }
  for (const TNummeriertesSudoku& s : liste) sudokus.push_back(s.feld);
  return true;
}

// A Sudoku the page would refuse (a digit twice in a unit) ends the run before any is solved:
// the page's text on standard output, false for exit status 1.
inline bool alleZulaessig(const std::vector<TSudokuFeld>& sudokus) {
  for (const TSudokuFeld& feld : sudokus) {
    if (const auto verweigert = TSudokuBackAll(feld, TSudokuReihenfolge::zeilenweise).eingabeFehler()) {
      std::printf("%s\n", verweigert->c_str());
      return false;
    }
  }
  return true;
}

// The 81 digits row by row, 0 for an empty cell.
inline std::string zeilenweiseSchreiben(const TSudokuFeld& feld) {
  std::string s;
  for (int32_t r = 1; r <= 9; ++r) {
    for (int32_t c = 1; c <= 9; ++c) s.push_back(static_cast<char>('0' + feld(c, r)));
  }
  return s;
}

// A generated Sudoku as the generating workloads print it: its digits and its level.
inline std::string mitStufe(const TSudokuFeld& feld, TStufe stufe) {
  return zeilenweiseSchreiben(feld) + " " + stufenName(stufe);
}

}  // namespace sudokuZeilen
