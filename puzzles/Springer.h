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

// The board's cells as its edges and the texts name them: columns A… from the left, rows 1…
// from the bottom of the n × n board ("C3").
std::string brettSpalte(int32_t c);
std::string brettZeile(int32_t r, int32_t n);
inline std::string brettFeld(TBrettKoordinaten p, int32_t n) { return brettSpalte(p.x) + brettZeile(p.y, n); }

// Step numbers, column × 8 + row; 0 = not visited. Only the top-left n×n part is used.
using TSbrett = std::array<int32_t, 64>;

// The jumps (indices into the table of the eight jumps) in the order a depth tries them.
using TSprungFolge = std::array<int8_t, 8>;

// The board as the search keeps it: with a border two cells wide, so that a jump from any cell
// of the board lands on a cell of this one. The index of a cell.
namespace springerRand {
constexpr int32_t breite = 12;
constexpr int32_t index(TBrettKoordinaten p) { return (p.x + 2) * breite + p.y + 2; }
constexpr TBrettKoordinaten position(int32_t i) { return {i / breite - 2, i % breite - 2}; }
}  // namespace springerRand

// The 8×8 tour takes 17.7 million moves: the engine's loops run on this (final) class itself,
// and the operations are defined here in the header, so that they are inlined into the loops
// (always: into every copy of the unrolled loop).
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
  bool allesVersucht(int32_t zaehler) override { return zaehler == kandidatenAnzahl - 1; }
  // Eight jumps at every depth: the engine unrolls the loop over them.
  static constexpr int32_t kandidatenAnzahl = 8;
  // The number of jumps; for the current path known without bringing the list up to date.
  int32_t bewerteLoesung(TListe& l) override { return zugAnzahl(l); }
  // "Springer nach C3" (see brettFeld), labelled "C3"; a jump off the board by its steps.
  TZugWorte zugWorte(int32_t zaehler, int32_t versuchNr) const override;
  // A jump on the path lands on the cell the board numbers versuchNr + 2.
  TZugWorte wegWorte(int32_t zaehler, int32_t versuchNr) const override;
  std::string startText() const override;
  // The start cell is step 1: the move of depth versuchNr numbers its cell versuchNr + 2.
  int32_t wegNummer(int32_t versuchNr) const override { return versuchNr + 2; }

  static TBrettKoordinaten neuePosition(int32_t zaehler, TBrettKoordinaten pos) {
    return {pos.x + spruenge[zaehler].x, pos.y + spruenge[zaehler].y};
  }
  static TBrettKoordinaten altePosition(int32_t zaehler, TBrettKoordinaten pos) {
    return {pos.x - spruenge[zaehler].x, pos.y - spruenge[zaehler].y};
  }

  // The step number of a cell of the 8 × 8 board (0: not visited, or not on the n × n board).
  int32_t schritt(int32_t c, int32_t r) const {
    const int32_t s = feld[static_cast<std::size_t>(springerRand::index({c, r}))];
    return s > 0 ? s : 0;
  }
  // The cell the knight stands on.
  TBrettKoordinaten aktPos() const { return springerRand::position(aktIndex); }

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

  int32_t gesetzteSpringer = 1;
  int32_t brettGroesse;
  const bool warnsdorff;

 protected:
  void vorDerSuche() override;
  void starteSucheOne() override { versucheZugOne(*this, 0); }
  void starteSucheAll() override { versucheZugAll(*this, 0); }

 private:
  // (column change, row change) of the candidates 0…7.
  static constexpr TBrettKoordinaten spruenge[8] = {{-2, -1}, {-2, 1}, {-1, -2}, {-1, 2},
                                                    {1, -2},  {1, 2},  {2, -1},  {2, 1}};
  int32_t felderAnzahl;  // n²: the step number that completes the tour

  // The candidates ask millions of times whether a cell can be jumped to, and a jump is a
  // change of the cell index: the board with its border (see springerRand) holds the step
  // numbers and −1 beyond the n × n board, so that one load decides, and a move writes one cell.
  static constexpr int32_t ausserhalb = -1;
  std::array<int32_t, springerRand::breite * springerRand::breite> feld{};
  int32_t aktIndex = 0;  // springerRand::index of the knight's cell

  // Entering depth versuchNr (at the start, or right after the move above it): with the rule,
  // its order is taken from the board as it is now.
  void tiefeBetreten(int32_t versuchNr) {
    if (warnsdorff && versuchNr < 64) {
      folge[static_cast<std::size_t>(versuchNr)] = aktuelleWarnsdorffFolge();
      versatzSetzen(versuchNr);
    }
  }
  TSprungFolge aktuelleWarnsdorffFolge() const;
  static constexpr int8_t sprungVersatz(int32_t sprung) {
    return static_cast<int8_t>(spruenge[sprung].x * springerRand::breite + spruenge[sprung].y);
  }
  // The index changes of depth versuchNr's candidates, from its order.
  void versatzSetzen(int32_t versuchNr) {
    const auto v = static_cast<std::size_t>(versuchNr);
    for (std::size_t k = 0; k < 8; ++k) folgeVersatz[v][k] = sprungVersatz(folge[v][k]);
  }
  std::array<std::array<int8_t, 8>, 64> folgeVersatz{};
  // The demonstration's drawing and pause, out of the hot path.
  void gesetztZeigen();
  void entferntZeigen();

  // After a move besides the board: with the rule the next depth's order, and the demonstration
  // or the pump. With the rule every move has it.
  [[gnu::noinline]] void nachDemZug(int32_t versuchNr);
  TZugTakt<> zugTakt;

  TGraphikDameSpringer* graphik;
  // Per depth the jumps in the order tried; without the rule every depth keeps the table's.
  // A depth has at most n² − 1 ≤ 63 moves above it.
  std::array<TSprungFolge, 64> folge;
};

__attribute__((always_inline)) inline bool TSpringerAll::zugMoeglich(int32_t zaehler, int32_t versuchNr) {
  const int32_t i = aktIndex + folgeVersatz[static_cast<std::size_t>(versuchNr)][static_cast<std::size_t>(zaehler)];
  if (feld[static_cast<std::size_t>(i)] != 0) return false;
  aktIndex = i;
  return true;
}

__attribute__((always_inline)) inline void TSpringerAll::ziehen(int32_t, int32_t versuchNr) {
  feld[static_cast<std::size_t>(aktIndex)] = ++gesetzteSpringer;
  if (zugTakt.faellig()) [[unlikely]]
    nachDemZug(versuchNr);
}

__attribute__((always_inline)) inline void TSpringerAll::zugZurueck(int32_t zaehler, int32_t versuchNr) {
  --gesetzteSpringer;
  feld[static_cast<std::size_t>(aktIndex)] = 0;
  if (zugTakt.zuruecknahmeZeigen(laufSteuerung())) [[unlikely]]
    entferntZeigen();
  aktIndex -= folgeVersatz[static_cast<std::size_t>(versuchNr)][static_cast<std::size_t>(zaehler)];
}
