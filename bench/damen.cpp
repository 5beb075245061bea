// damen N eine|alle: the queens' columns of rows 0…N−1 (or "-"), or the number of solutions.

#include <cstdio>
#include <string>

#include "bench/Arbeit.h"
#include "puzzles/Dame.h"

namespace {
int damen(const TArgumente& argumente) {
  int32_t n = 0;
  if (argumente.size() != 2 || !arbeiten::ganzzahl(argumente[0], n) || n < 3 || n > 8)
    return arbeiten::aufrufFehlerMelden();
  TDameAll dameAll(n);
  bool erfolgreich = false;
  if (argumente[1] == "eine") {
    dameAll.sucheEineLoesung(erfolgreich);
    if (!erfolgreich) {
      std::printf("-\n");
      return 0;
    }
    std::string zeile;
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c)
        if (dameAll.dameAuf(c, r)) zeile += (zeile.empty() ? "" : " ") + std::to_string(c);
    std::printf("%s\n", zeile.c_str());
  } else if (argumente[1] == "alle") {
    dameAll.sucheAlleLoesungen(erfolgreich);
    std::printf("%d\n", static_cast<int>(dameAll.loesungen->count()));
  } else {
    return arbeiten::aufrufFehlerMelden();
  }
  return 0;
}
}  // namespace

KNOBELWERK_ARBEIT("damen", "damen N eine|alle   (N = 3…8)", damen);
