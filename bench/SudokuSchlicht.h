#pragma once
// The Sudoku backtracking written plainly, as the yardstick for the solver's cost: plain arrays
// and one recursion, the same fill order, the same digit order, the same forward check and the
// same stop at the second solution, so it must count exactly the same trial moves.
// Header only, so that the bench and the tests can both use it without a library of its own.
//
// The forward check comes in two forms with the same outcome: as the algorithm states it (after
// removing the digit from its units, every later cell of the fill order must keep a
// candidate), and trimmed to the later cells that share a unit with the cell, which is the
// tightest plain form and shows what the engine's structure itself costs.
//
// With wenigste the fill order changes as the search enters each depth k: the cell with the
// fewest candidates among positions k to the end is swapped into position k (ties: the
// earliest position); the swap stays when the search backs up.

#include <array>
#include <bit>
#include <cstdint>
#include <utility>

#include "sudoku/SudokuTypen.h"

namespace sudokuSchlicht {

enum class TPruefung { alleSpaeteren, spaetereNachbarn };

struct TErgebnis {
  int64_t versuche = 0;
  int32_t anzLoesungen = 0;
  std::array<uint8_t, 81> ersteLoesung{};  // storage order of TSudokuFeld
};

class TLoeser {
 public:
  // feld: 81 digits column after column, 0 empty.
  TLoeser(const std::array<uint8_t, 81>& feld, TSudokuReihenfolge reihe, TPruefung art, bool wenigste = false)
      : ziffer(feld), pruefung(art), wenigste(wenigste) {
    for (int z = 0; z < 81; ++z) {
      spalteVon[z] = static_cast<uint8_t>(z / 9);
      zeileVon[z] = static_cast<uint8_t>(z % 9);
      blockVon[z] = static_cast<uint8_t>((z / 9) / 3 + 3 * ((z % 9) / 3));
    }
    for (int z = 0; z < 81; ++z) {
      const int d = ziffer[z];
      if (d < 1 || d > 9) continue;
      spalte[spalteVon[z]] |= static_cast<uint16_t>(1u << d);
      zeile[zeileVon[z]] |= static_cast<uint16_t>(1u << d);
      block[blockVon[z]] |= static_cast<uint16_t>(1u << d);
    }
    // Fill order: the empty cells unit by unit, each unit in its own cell order.
    std::array<int, 81> position;
    position.fill(-1);
    for (int i = 0; i < 9; ++i) {
      for (int j = 0; j < 9; ++j) {
        int c = i, r = j;  // by columns
        if (reihe == TSudokuReihenfolge::zeilenweise) {
          c = j;
          r = i;
        } else if (reihe == TSudokuReihenfolge::blockweise) {
          c = (i % 3) * 3 + j % 3;
          r = (i / 3) * 3 + j / 3;
        }
        const int z = c * 9 + r;
        if (ziffer[z] != 0) continue;
        position[z] = n;
        reihenfolge[n++] = static_cast<uint8_t>(z);
      }
    }
    for (int k = 0; k < n; ++k) {
      const int z = reihenfolge[k];
      anzSpaeter[k] = 0;
      for (int y = 0; y < 81; ++y) {
        const bool nachbar =
            spalteVon[y] == spalteVon[z] || zeileVon[y] == zeileVon[z] || blockVon[y] == blockVon[z];
        if (nachbar && position[y] > k) spaeter[k][anzSpaeter[k]++] = static_cast<uint8_t>(y);
      }
    }
  }

  TErgebnis loesen() {
    // With the trimmed check: an empty cell without a candidate fails every forward check from
    // the start. Otherwise none ever appears, since a digit is only placed when every later
    // neighbour keeps a candidate; so checking the later neighbours is the whole check.
    for (int k = 0; k < n && pruefung == TPruefung::spaetereNachbarn; ++k) {
      if (kandidaten(reihenfolge[k]) == 0) return ergebnis;
    }
    if (n > 0) suche(0);
    return ergebnis;
  }

 private:
  uint16_t kandidaten(int z) const {
    return static_cast<uint16_t>(0x03FE & ~(spalte[spalteVon[z]] | zeile[zeileVon[z]] | block[blockVon[z]]));
  }

  bool vorwaerts(int k, uint16_t bit) const {
    if (pruefung == TPruefung::alleSpaeteren) {
      const int z = reihenfolge[k];
      for (int p = k + 1; p < n; ++p) {
        const int y = reihenfolge[p];
        uint16_t k2 = kandidaten(y);
        if (spalteVon[y] == spalteVon[z] || zeileVon[y] == zeileVon[z] || blockVon[y] == blockVon[z]) {
          k2 = static_cast<uint16_t>(k2 & ~bit);
        }
        if (k2 == 0) return false;
      }
      return true;
    }
    for (int j = 0; j < anzSpaeter[k]; ++j) {
      if ((kandidaten(spaeter[k][j]) & ~bit) == 0) return false;
    }
    return true;
  }

  void suche(int k) {
    if (wenigste) zelleWaehlen(k);
    const int z = reihenfolge[k];
    const uint16_t moeglich = kandidaten(z);
    for (int d = 1; d <= 9 && !fertig; ++d) {
      const uint16_t bit = static_cast<uint16_t>(1u << d);
      if (!(moeglich & bit) || !vorwaerts(k, bit)) continue;
      ++ergebnis.versuche;
      ziffer[z] = static_cast<uint8_t>(d);
      spalte[spalteVon[z]] |= bit;
      zeile[zeileVon[z]] |= bit;
      block[blockVon[z]] |= bit;
      if (k + 1 == n) {
        if (++ergebnis.anzLoesungen == 1) ergebnis.ersteLoesung = ziffer;
        fertig = ergebnis.anzLoesungen == 2;
      } else {
        suche(k + 1);
      }
      ziffer[z] = 0;
      spalte[spalteVon[z]] &= static_cast<uint16_t>(~bit);
      zeile[zeileVon[z]] &= static_cast<uint16_t>(~bit);
      block[blockVon[z]] &= static_cast<uint16_t>(~bit);
    }
  }

  void zelleWaehlen(int k) {
    int gewaehlt = k;
    for (int p = k + 1; p < n; ++p) {
      if (std::popcount(kandidaten(reihenfolge[p])) < std::popcount(kandidaten(reihenfolge[gewaehlt]))) gewaehlt = p;
    }
    std::swap(reihenfolge[k], reihenfolge[gewaehlt]);
    // The later cells sharing a unit with it: its empty neighbours.
    const int z = reihenfolge[k];
    anzSpaeter[k] = 0;
    for (int y = 0; y < 81; ++y) {
      const bool nachbar = spalteVon[y] == spalteVon[z] || zeileVon[y] == zeileVon[z] || blockVon[y] == blockVon[z];
      if (nachbar && y != z && ziffer[y] == 0) spaeter[k][anzSpaeter[k]++] = static_cast<uint8_t>(y);
    }
  }

  std::array<uint8_t, 81> ziffer;
  TPruefung pruefung;
  bool wenigste;
  std::array<uint8_t, 81> spalteVon{}, zeileVon{}, blockVon{};
  std::array<uint16_t, 9> spalte{}, zeile{}, block{};
  int n = 0;
  std::array<uint8_t, 81> reihenfolge{};
  std::array<std::array<uint8_t, 20>, 81> spaeter{};
  std::array<uint8_t, 81> anzSpaeter{};
  bool fertig = false;
  TErgebnis ergebnis;
};

inline TErgebnis loesen(const std::array<uint8_t, 81>& feld, TSudokuReihenfolge reihe, TPruefung pruefung,
                        bool wenigste = false) {
  return TLoeser(feld, reihe, pruefung, wenigste).loesen();
}

}  // namespace sudokuSchlicht
