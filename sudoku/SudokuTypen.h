#pragma once
// The Sudoku vocabulary every Sudoku module shares: digits, digit sets, the 9×9 grids, cells,
// the cell orders and the difficulty levels.

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "lib/baseClss.h"

// A digit 0..9; 0 is an empty cell.
using TZiffern = uint8_t;

// A set of digits as a 16-bit word: bit d set means digit d is a member. Candidate sets only
// ever hold 1..9.
class TZiffernMenge {
 public:
  constexpr TZiffernMenge() = default;
  // TZiffernMenge{3, 7} is the set {3, 7}; TZiffernMenge{} the empty set.
  constexpr TZiffernMenge(std::initializer_list<int32_t> ziffern) {
    for (int32_t d : ziffern) einfuegen(d);
  }
  static constexpr TZiffernMenge ausWort(uint16_t w) {
    TZiffernMenge m;
    m.wort = w;
    return m;
  }
  // {1..9}
  static constexpr TZiffernMenge alle() { return ausWort(0x03FE); }

  constexpr uint16_t bits() const { return wort; }
  constexpr bool enthaelt(int32_t d) const { return (wort >> d) & 1u; }
  constexpr bool leer() const { return wort == 0; }
  constexpr int32_t anzahl() const { return std::popcount(wort); }
  constexpr void einfuegen(int32_t d) { wort = static_cast<uint16_t>(wort | (1u << d)); }
  constexpr void entfernen(int32_t d) { wort = static_cast<uint16_t>(wort & ~(1u << d)); }

  constexpr TZiffernMenge& operator|=(TZiffernMenge m) {
    wort = static_cast<uint16_t>(wort | m.wort);
    return *this;
  }
  constexpr TZiffernMenge& operator&=(TZiffernMenge m) {
    wort = static_cast<uint16_t>(wort & m.wort);
    return *this;
  }
  // Set difference.
  constexpr TZiffernMenge& operator-=(TZiffernMenge m) {
    wort = static_cast<uint16_t>(wort & ~m.wort);
    return *this;
  }
  friend constexpr TZiffernMenge operator|(TZiffernMenge a, TZiffernMenge b) { return a |= b; }
  friend constexpr TZiffernMenge operator&(TZiffernMenge a, TZiffernMenge b) { return a &= b; }
  friend constexpr TZiffernMenge operator-(TZiffernMenge a, TZiffernMenge b) { return a -= b; }
  friend constexpr bool operator==(TZiffernMenge a, TZiffernMenge b) = default;

 private:
  uint16_t wort = 0;
};

// One cell: column c and row r, both 1..9.
struct TIndizes {
  int32_t c;
  int32_t r;
  friend constexpr bool operator==(TIndizes a, TIndizes b) = default;
};

// A 9×9 grid indexed (c, r), both 1..9. The column is the outer index: the 81 values lie column
// after column, which is also the byte order of a Sudoku file.
template <typename T>
struct TNeunMalNeun {
  std::array<T, 81> zellen{};

  static constexpr int32_t index(int32_t c, int32_t r) { return (c - 1) * 9 + (r - 1); }
  constexpr T& operator()(int32_t c, int32_t r) { return zellen[index(c, r)]; }
  constexpr const T& operator()(int32_t c, int32_t r) const { return zellen[index(c, r)]; }
  constexpr T& operator()(TIndizes i) { return (*this)(i.c, i.r); }
  constexpr const T& operator()(TIndizes i) const { return (*this)(i.c, i.r); }
  // By position 0..80 in storage order.
  constexpr T& operator[](int32_t i) { return zellen[i]; }
  constexpr const T& operator[](int32_t i) const { return zellen[i]; }
  friend constexpr bool operator==(const TNeunMalNeun&, const TNeunMalNeun&) = default;
};

using TSudokuFeld = TNeunMalNeun<TZiffern>;
using T9Mal9Feld = TNeunMalNeun<TZiffernMenge>;

// The order in which units are walked and the backtracking fills the cells.
enum class TSudokuReihenfolge { spaltenweise, zeilenweise, blockweise };

enum class TStufe { keine, leicht, mittel, schwer };

// The level's name: "keine", "leicht", "mittel" or "schwer".
constexpr const char* stufenName(TStufe s) {
  switch (s) {
    case TStufe::keine: break;
    case TStufe::leicht: return "leicht";
    case TStufe::mittel: return "mittel";
    case TStufe::schwer: return "schwer";
  }
  return "keine";
}

namespace sudoku {
// A cell as a list element, in the folder's namespace (the tiling has a TIndex of its own).
class TIndex : public TBase {
 public:
  explicit TIndex(TIndizes i) : indizes(i) {}
  std::string className() const override { return "TIndex"; }
  TIndizes getValue() const { return indizes; }
  std::unique_ptr<TBase> copy() override { return std::make_unique<TIndex>(indizes); }
  using TBase::compare;
  // 0 for the same cell, 2 otherwise: cells are found in lists, never sorted.
  int32_t compare(TBase& tb) override {
    if (!gleicheKlasse(*this, tb)) return 2;
    return static_cast<TIndex&>(tb).indizes == indizes ? 0 : 2;
  }

 private:
  TIndizes indizes;
};
}  // namespace sudoku
