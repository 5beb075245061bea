#pragma once
// The knight's tour on an n×n board (n = 3…8), starting in the top-left cell: every cell is
// visited exactly once. Move candidate zaehler 0…7 is one of the eight knight jumps.

#include <array>
#include <cstdint>
#include <string>

#include "backtracking/backclss.h"

class TGraphikDameSpringer;

struct TBrettKoordinaten {
  int32_t x;  // column
  int32_t y;  // row
};

// Step numbers, column × 8 + row; 0 = not visited. Only the top-left n×n part is used.
using TSbrett = std::array<int32_t, 64>;

// The 8×8 tour takes 17.7 million moves: the engine's loops run on this (final) class itself,
// and the operations are defined here in the header, so that they are inlined into the loops.
class TSpringerAll final : public TBackAll {
 public:
  // Draws the step 1 in the top-left cell when it has a drawing object.
  explicit TSpringerAll(int32_t g, TGraphikDameSpringer* graphik = nullptr);

  void ziehen(int32_t zaehler, int32_t versuchNr) override;
  void zugZurueck(int32_t zaehler, int32_t versuchNr) override;
  // Moves the knight to the tested cell already when the move is possible.
  bool zugMoeglich(int32_t zaehler, int32_t versuchNr) override;
  bool zielErreicht(int32_t) override { return gesetzteSpringer == brettGroesse * brettGroesse; }
  bool allesVersucht(int32_t zaehler) override { return zaehler == 7; }
  int32_t bewerteLoesung(TListe& l) override { return l.count(); }
  // "Springer nach C3" in chess notation (files A… from the left, ranks 1… from the bottom);
  // a jump off the board by its steps.
  std::string zugText(int32_t zaehler, int32_t versuchNr) const override;

  static TBrettKoordinaten neuePosition(int32_t zaehler, TBrettKoordinaten pos) {
    return {pos.x + spruenge[zaehler].x, pos.y + spruenge[zaehler].y};
  }
  static TBrettKoordinaten altePosition(int32_t zaehler, TBrettKoordinaten pos) {
    return {pos.x - spruenge[zaehler].x, pos.y - spruenge[zaehler].y};
  }

  int32_t schritt(int32_t c, int32_t r) const { return brett[static_cast<std::size_t>(c * 8 + r)]; }

  TSbrett brett{};
  int32_t gesetzteSpringer = 1;
  int32_t brettGroesse;
  TBrettKoordinaten aktPos{0, 0};

 protected:
  void starteSucheOne() override;
  void starteSucheAll() override;

 private:
  // (column change, row change) of the candidates 0…7.
  static constexpr TBrettKoordinaten spruenge[8] = {{-2, -1}, {-2, 1}, {-1, -2}, {-1, 2},
                                                    {1, -2},  {1, 2},  {2, -1},  {2, 1}};
  // The event pump throttles itself; asking it only every few tests keeps even the call out
  // of the hot path.
  static constexpr uint32_t pumpTeiler = 64;  // a power of two

  int32_t& feld(TBrettKoordinaten p) { return brett[static_cast<std::size_t>(p.x * 8 + p.y)]; }
  // The demonstration's drawing and pause, out of the hot path.
  void gesetztZeigen();
  void entferntZeigen();

  TGraphikDameSpringer* graphik;
  uint32_t pumpZaehler = 0;
};

inline bool TSpringerAll::zugMoeglich(int32_t zaehler, int32_t) {
  // A long plain search: let the window repaint and the cancel button act.
  if ((++pumpZaehler & (pumpTeiler - 1)) == 0) laufSteuerung().ereignisseVerarbeiten();
  const TBrettKoordinaten p = neuePosition(zaehler, aktPos);
  // One unsigned comparison per coordinate covers both ends of 0…n−1.
  const auto n = static_cast<uint32_t>(brettGroesse);
  if (static_cast<uint32_t>(p.x) >= n || static_cast<uint32_t>(p.y) >= n || feld(p) != 0 || abbruch) return false;
  aktPos = p;
  return true;
}

inline void TSpringerAll::ziehen(int32_t, int32_t) {
  ++gesetzteSpringer;
  feld(aktPos) = gesetzteSpringer;
  if (laufSteuerung().demoAktiv()) gesetztZeigen();
}

inline void TSpringerAll::zugZurueck(int32_t zaehler, int32_t) {
  --gesetzteSpringer;
  feld(aktPos) = 0;
  if (laufSteuerung().demoAktiv()) entferntZeigen();
  aktPos = altePosition(zaehler, aktPos);
}
