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

// The board with a border two cells wide that the candidates look at (see TSpringerAll::gesperrt):
// the index of a cell, and for each index the cell of an 8 × 8 board it is (the border: −1).
namespace springerRand {
constexpr int32_t breite = 12;
constexpr int32_t index(TBrettKoordinaten p) { return (p.x + 2) * breite + p.y + 2; }
inline constexpr std::array<int8_t, breite * breite> brettIndex = [] {
  std::array<int8_t, breite * breite> t{};
  t.fill(-1);
  for (int32_t c = 0; c < 8; ++c)
    for (int32_t r = 0; r < 8; ++r) t[static_cast<std::size_t>(index({c, r}))] = static_cast<int8_t>(c * 8 + r);
  return t;
}();
}  // namespace springerRand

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
  int32_t felderAnzahl;  // n²: the step number that completes the tour

  int32_t& feld(TBrettKoordinaten p) { return brett[static_cast<std::size_t>(p.x * 8 + p.y)]; }
  // Entering depth versuchNr (at the start, or right after the move above it): with the rule,
  // its order is taken from the board as it is now.
  void tiefeBetreten(int32_t versuchNr) {
    if (warnsdorff && versuchNr < 64) {
      folge[static_cast<std::size_t>(versuchNr)] = warnsdorffFolge(brett, brettGroesse, aktPos);
      versatzSetzen(versuchNr);
    }
  }

  // The candidates ask millions of times whether a cell can be jumped to. They look at a copy
  // of the board with a border two cells wide, a byte per cell that is 1 where no jump may land
  // (beyond the n × n board, or visited): one load decides, with the jump as a change of the
  // cell index.
  static constexpr int32_t randBreite = springerRand::breite;
  static constexpr int32_t randIndex(TBrettKoordinaten p) { return springerRand::index(p); }
  static constexpr int8_t sprungVersatz(int32_t sprung) {
    return static_cast<int8_t>(spruenge[sprung].x * randBreite + spruenge[sprung].y);
  }
  // The index changes of depth versuchNr's candidates, from its order.
  void versatzSetzen(int32_t versuchNr) {
    const auto v = static_cast<std::size_t>(versuchNr);
    for (std::size_t k = 0; k < 8; ++k) folgeVersatz[v][k] = sprungVersatz(folge[v][k]);
  }
  // The cell the knight stands on, in brett.
  int32_t& aktFeld() { return brett[static_cast<std::size_t>(springerRand::brettIndex[static_cast<std::size_t>(aktIndex)])]; }
  std::array<uint8_t, randBreite * randBreite> gesperrt{};
  int32_t aktIndex = 0;  // randIndex(aktPos)
  std::array<std::array<int8_t, 8>, 64> folgeVersatz{};
  // The demonstration's drawing and pause, out of the hot path.
  void gesetztZeigen();
  void entferntZeigen();

  TGraphikDameSpringer* graphik;
  TZugPumpe<> zugPumpe;
  // Per depth the jumps in the order tried; without the rule every depth keeps the table's.
  // A depth has at most n² − 1 ≤ 63 moves above it.
  std::array<TSprungFolge, 64> folge;
};

inline bool TSpringerAll::zugMoeglich(int32_t zaehler, int32_t versuchNr) {
  const int32_t i = aktIndex + folgeVersatz[static_cast<std::size_t>(versuchNr)][static_cast<std::size_t>(zaehler)];
  if (gesperrt[static_cast<std::size_t>(i)] != 0) return false;
  aktIndex = i;
  aktPos = neuePosition(sprung(zaehler, versuchNr), aktPos);
  return true;
}

inline void TSpringerAll::ziehen(int32_t, int32_t versuchNr) {
  ++gesetzteSpringer;
  aktFeld() = gesetzteSpringer;
  gesperrt[static_cast<std::size_t>(aktIndex)] = 1;
  // The search goes on at the next depth from this board (unless the tour is complete).
  tiefeBetreten(versuchNr + 1);
  if (laufSteuerung().demoAktiv()) {
    gesetztZeigen();
  } else {
    // A long plain search: let the window repaint and the cancel button act.
    zugPumpe.nachZug(laufSteuerung());
  }
}

inline void TSpringerAll::zugZurueck(int32_t zaehler, int32_t versuchNr) {
  --gesetzteSpringer;
  aktFeld() = 0;
  gesperrt[static_cast<std::size_t>(aktIndex)] = 0;
  if (laufSteuerung().demoAktiv()) entferntZeigen();
  aktIndex -= folgeVersatz[static_cast<std::size_t>(versuchNr)][static_cast<std::size_t>(zaehler)];
  aktPos = altePosition(sprung(zaehler, versuchNr), aktPos);
}
