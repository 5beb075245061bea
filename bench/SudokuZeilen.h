#pragma once
// Sudokus as the workloads read and write them: one per line, 81 characters row by row from
// the top left, 1-9 a digit, 0 or . an empty cell.

#include <cctype>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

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

// Every Sudoku of the stream; blank lines are skipped. A line that is no Sudoku is reported
// on standard error and ends the reading with false.
inline bool alleLesen(std::istream& ein, std::vector<TSudokuFeld>& sudokus) {
  std::string zeile;
  for (int32_t nr = 1; std::getline(ein, zeile); ++nr) {
    if (zeile.find_first_not_of(" \t\r") == std::string::npos) continue;
    TSudokuFeld feld;
    if (!zeileLesen(zeile, feld)) {
      std::fprintf(stderr, "Zeile %d ist kein Sudoku (81 Zeichen 0-9 oder .)\n", nr);
      return false;
    }
    sudokus.push_back(feld);
  }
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
