#pragma once
// n queens on an n×n board (n = 3…12; the page offers 3…8, the series of measurements goes up
// to 12): one queen per row, rows from top to bottom. The move (zaehler, versuchNr) puts the
// queen of row versuchNr into column zaehler.

#include <array>
#include <cstdint>
#include <string>

#include "backtracking/backclss.h"

class TGraphikDameSpringer;

// Column × damenMaxGroesse + row; only the top-left n×n part is used.
constexpr int32_t damenMaxGroesse = 12;
using TDbrett = std::array<bool, damenMaxGroesse * damenMaxGroesse>;

// "Alle Lösungen" is what a pupil waits for: the engine's loops run on this (final) class, and
// the operations are defined here, so that they are called directly and inlined (always: into
// every copy of the unrolled loop).
class TDameAll final : public TBackAll {
 public:
  // Without a drawing object a demonstration still pauses, but draws nothing.
  explicit TDameAll(int32_t g, TGraphikDameSpringer* graphik = nullptr);

  void ziehen(int32_t zaehler, int32_t versuchNr) override;
  void zugZurueck(int32_t zaehler, int32_t versuchNr) override;
  bool zugMoeglich(int32_t zaehler, int32_t versuchNr) override;
  // Every row holds a queen.
  __attribute__((always_inline)) bool zielErreicht(int32_t) override { return belegteZeilen == brettGroesse; }
  bool allesVersucht(int32_t zaehler) override { return zaehler + 1 == brettGroesse; }
  // At most twelve columns: the engine unrolls the loop over them (allesVersucht ends it
  // earlier on a smaller board).
  static constexpr int32_t kandidatenAnzahl = damenMaxGroesse;
  // The number of queens; for the current path known without bringing the list up to date.
  int32_t bewerteLoesung(TListe& l) override { return zugAnzahl(l); }
  // "Dame in Zeile 2, Spalte 4" (rows from the top, as the search fills them), labelled by its
  // column; a queen that would be attacked names the queen above that attacks it.
  TZugWorte zugWorte(int32_t zaehler, int32_t versuchNr) const override;
  TZugWorte wegWorte(int32_t zaehler, int32_t versuchNr) const override;

  bool dameAuf(int32_t c, int32_t r) const { return brett[static_cast<std::size_t>(c * damenMaxGroesse + r)]; }

  TDbrett brett{};
  int32_t brettGroesse;

 protected:
  void starteSucheOne() override { versucheZugOne(*this, 0); }
  void starteSucheAll() override { versucheZugAll(*this, 0); }

 private:
  // The demonstration's drawing and pause, out of the hot path.
  void gesetztZeigen(int32_t zaehler, int32_t versuchNr);
  void entferntZeigen(int32_t zaehler, int32_t versuchNr);

  TGraphikDameSpringer* graphik;
  // The rows from the top that hold a queen: the queen of row versuchNr is the move at depth
  // versuchNr. Kept by the moves, so that the test for the goal after every move reads one
  // number.
  int32_t belegteZeilen = 0;
};

__attribute__((always_inline)) inline bool TDameAll::zugMoeglich(int32_t zaehler, int32_t versuchNr) {
  const int32_t c = zaehler;
  const int32_t r = versuchNr;
  // Only the rows above hold queens: look up the column and both diagonals, nearest row first.
  for (int32_t i = 1; i <= r; ++i) {
    if (dameAuf(c, r - i)) return false;
    if (c - i >= 0 && dameAuf(c - i, r - i)) return false;
    if (c + i <= brettGroesse - 1 && dameAuf(c + i, r - i)) return false;
  }
  return true;
}

__attribute__((always_inline)) inline void TDameAll::ziehen(int32_t zaehler, int32_t versuchNr) {
  brett[static_cast<std::size_t>(zaehler * damenMaxGroesse + versuchNr)] = true;
  belegteZeilen = versuchNr + 1;
  if (laufSteuerung().demoAktiv()) gesetztZeigen(zaehler, versuchNr);
}

__attribute__((always_inline)) inline void TDameAll::zugZurueck(int32_t zaehler, int32_t versuchNr) {
  brett[static_cast<std::size_t>(zaehler * damenMaxGroesse + versuchNr)] = false;
  belegteZeilen = versuchNr;
  if (laufSteuerung().demoAktiv()) entferntZeigen(zaehler, versuchNr);
}
