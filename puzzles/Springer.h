#pragma once
// The knight's tour on an n×n board (n = 3…8), starting in the top-left cell: every cell is
// visited exactly once. Move candidate zaehler 0…7 is one of the eight knight jumps: in the
// table's order, or, with Warnsdorff's rule, in the order the rule gives them at that depth.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "backtracking/backclss.h"

class TGraphikDameSpringer;

struct TBrettKoordinaten {
  int32_t x;  // column
  int32_t y;  // row
};

// Step numbers, column × 8 + row; 0 = not visited. Only the top-left n×n part is used.
using TSbrett = std::array<int32_t, 64>;

// The jumps (indices into the table of the eight jumps) in the order a depth tries them.
using TSprungFolge = std::array<int8_t, 8>;

// The 8×8 tour takes 17.7 million moves: the engine's loops run on this (final) class itself,
// and the operations are defined here in the header, so that they are inlined into the loops.
class TSpringerAll final : public TBackAll {
 public:
  // Draws the step 1 in the top-left cell when it has a drawing object. With warnsdorff the
  // candidates of every depth follow Warnsdorff's rule.
  explicit TSpringerAll(int32_t g, TGraphikDameSpringer* graphik = nullptr, bool warnsdorff = false);

  void ziehen(int32_t zaehler, int32_t versuchNr) override;
  void zugZurueck(int32_t zaehler, int32_t versuchNr) override;
  // Moves the knight to the tested cell already when the move is possible.
  bool zugMoeglich(int32_t zaehler, int32_t versuchNr) override;
  bool zielErreicht(int32_t) override { return gesetzteSpringer == felderAnzahl; }
  bool allesVersucht(int32_t zaehler) override { return zaehler == 7; }
  // The number of jumps; for the current path known without bringing the list up to date.
  int32_t bewerteLoesung(TListe& l) override { return &l == aktuelleLoesung.get() ? zugAnzahl() : l.count(); }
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

  // Warnsdorff's rule for a knight on pos: first the jumps to free cells (on the board, not
  // visited), fewest onward jumps from there first (to free cells, the knight standing there),
  // ties in the table's order; then the other jumps in the table's order.
  static TSprungFolge warnsdorffFolge(const TSbrett& b, int32_t n, TBrettKoordinaten pos);
  // The jump that candidate zaehler stands for at depth versuchNr: fixed when the search
  // entered that depth, so it stays the same while the depth tries its candidates.
  int32_t sprung(int32_t zaehler, int32_t versuchNr) const {
    return folge[static_cast<std::size_t>(versuchNr)][static_cast<std::size_t>(zaehler)];
  }
  // The cells a recorded move list visits, from step 2 on: the moves replayed from the start,
  // each depth ordering its candidates as the search did.
  std::vector<TBrettKoordinaten> besuchteFelder(TListe& l) const;

  TSbrett brett{};
  int32_t gesetzteSpringer = 1;
  int32_t brettGroesse;
  TBrettKoordinaten aktPos{0, 0};
  const bool warnsdorff;

 protected:
  void starteSucheOne() override;
  void starteSucheAll() override;

 private:
  // (column change, row change) of the candidates 0…7.
  static constexpr TBrettKoordinaten spruenge[8] = {{-2, -1}, {-2, 1}, {-1, -2}, {-1, 2},
                                                    {1, -2},  {1, 2},  {2, -1},  {2, 1}};
  // The event pump throttles itself; asking it only every few moves keeps even the call out
  // of the hot path.
  static constexpr uint32_t pumpTeiler = 64;  // a power of two
  int32_t felderAnzahl;  // n²: the step number that completes the tour

  int32_t& feld(TBrettKoordinaten p) { return brett[static_cast<std::size_t>(p.x * 8 + p.y)]; }
  // Entering depth versuchNr (at the start, or right after the move above it): with the rule,
  // its order is taken from the board as it is now.
  void tiefeBetreten(int32_t versuchNr) {
    if (warnsdorff && versuchNr < 64) {
      folge[static_cast<std::size_t>(versuchNr)] = warnsdorffFolge(brett, brettGroesse, aktPos);
    }
  }
  // The demonstration's drawing and pause, out of the hot path.
  void gesetztZeigen();
  void entferntZeigen();

  TGraphikDameSpringer* graphik;
  uint32_t pumpZaehler = 0;
  // Per depth the jumps in the order tried; without the rule every depth keeps the table's.
  // A depth has at most n² − 1 ≤ 63 moves above it.
  std::array<TSprungFolge, 64> folge;
};

inline bool TSpringerAll::zugMoeglich(int32_t zaehler, int32_t versuchNr) {
  const TBrettKoordinaten p = neuePosition(sprung(zaehler, versuchNr), aktPos);
  // One unsigned comparison per coordinate covers both ends of 0…n−1.
  const auto n = static_cast<uint32_t>(brettGroesse);
  if (static_cast<uint32_t>(p.x) >= n || static_cast<uint32_t>(p.y) >= n || feld(p) != 0) return false;
  aktPos = p;
  return true;
}

inline void TSpringerAll::ziehen(int32_t, int32_t versuchNr) {
  ++gesetzteSpringer;
  feld(aktPos) = gesetzteSpringer;
  // The search goes on at the next depth from this board (unless the tour is complete).
  tiefeBetreten(versuchNr + 1);
  if (laufSteuerung().demoAktiv()) {
    gesetztZeigen();
  } else if ((++pumpZaehler & (pumpTeiler - 1)) == 0) {
    // A long plain search: let the window repaint and the cancel button act.
    laufSteuerung().ereignisseVerarbeiten();
  }
}

inline void TSpringerAll::zugZurueck(int32_t zaehler, int32_t versuchNr) {
  --gesetzteSpringer;
  feld(aktPos) = 0;
  if (laufSteuerung().demoAktiv()) entferntZeigen();
  aktPos = altePosition(sprung(zaehler, versuchNr), aktPos);
}
