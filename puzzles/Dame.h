#pragma once
// n queens on an n×n board (n = 3…8): one queen per row, rows from top to bottom. The move
// (zaehler, versuchNr) puts the queen of row versuchNr into column zaehler.

#include <array>
#include <cstdint>
#include <string>

#include "backtracking/backclss.h"

class TGraphikDameSpringer;

// Column × 8 + row; only the top-left n×n part is used.
using TDbrett = std::array<bool, 64>;

class TDameAll : public TBackAll {
 public:
  // Without a drawing object a demonstration still pauses, but draws nothing.
  explicit TDameAll(int32_t g, TGraphikDameSpringer* graphik = nullptr);

  void ziehen(int32_t zaehler, int32_t versuchNr) override;
  void zugZurueck(int32_t zaehler, int32_t versuchNr) override;
  bool zugMoeglich(int32_t zaehler, int32_t versuchNr) override;
  bool zielErreicht(int32_t zaehler) override;
  bool allesVersucht(int32_t zaehler) override;
  int32_t bewerteLoesung(TListe& l) override;
  // "Dame in Spalte 4"; a queen that would be attacked names the queen above that attacks it.
  std::string zugText(int32_t zaehler, int32_t versuchNr) const override;

  bool dameAuf(int32_t c, int32_t r) const { return brett[static_cast<std::size_t>(c * 8 + r)]; }

  TDbrett brett{};
  int32_t brettGroesse;

 private:
  TGraphikDameSpringer* graphik;
};
