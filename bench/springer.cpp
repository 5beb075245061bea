// springer N eine|alle [warnsdorff]: the knight's tour from the top-left cell, N lines of step
// numbers (or "-"), or the number of tours; with warnsdorff the candidates follow Warnsdorff's
// rule. With --vergleich, standard error gets the engine's time beside that of a plain
// recursive search with the same move order, run in the same process, and their ratio; the two
// must find the same tour (or count the same tours).

#include <cstdio>
#include <memory>
#include <string>

#include "bench/Arbeit.h"
#include "bench/SpringerSchlicht.h"
#include "bench/Vergleich.h"
#include "puzzles/Springer.h"

namespace {

void brettDrucken(const TSpringerAll& s, int n) {
  for (int r = 0; r < n; ++r) {
    std::string zeile;
    for (int c = 0; c < n; ++c) {
      if (!zeile.empty()) zeile += ' ';
      zeile += std::to_string(s.schritt(c, r));
    }
    std::printf("%s\n", zeile.c_str());
  }
}

// True when the plain search found what the engine found.
bool gleich(const TSpringerAll& s, bool erfolgreich, const springerSchlicht::TSchlichteReise& schlicht, long anzahl,
            bool eine, int n) {
  if (!eine) return anzahl == s.loesungen->count();
  if (!erfolgreich) return anzahl == 0;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c)
      if (s.schritt(c, r) != schlicht.brett[c * 8 + r]) return false;
  return true;
}

int springer(const TArgumente& argumente) {
  int32_t n = 0;
  if (argumente.size() < 2 || argumente.size() > 3 || !arbeiten::ganzzahl(argumente[0], n) || n < 3 || n > 8)
    return arbeiten::aufrufFehlerMelden();
  const bool eine = argumente[1] == "eine";
  if (!eine && argumente[1] != "alle") return arbeiten::aufrufFehlerMelden();
  const bool warnsdorff = argumente.size() == 3;
  if (warnsdorff && argumente[2] != "warnsdorff") return arbeiten::aufrufFehlerMelden();
  std::unique_ptr<TSpringerAll> springerAll;
  bool erfolgreich = false;
  auto suchen = [&] {
    springerAll = std::make_unique<TSpringerAll>(n, nullptr, warnsdorff);
    if (eine) {
      springerAll->sucheEineLoesung(erfolgreich);
    } else {
      springerAll->sucheAlleLoesungen(erfolgreich);
    }
  };
  bool abweichung = false;
  if (!arbeiten::vergleich()) {
    suchen();
  } else {
    std::unique_ptr<springerSchlicht::TSchlichteReise> schlicht;
    long anzahl = 0;
    const auto schlichtSuchen = [&] {
      schlicht = std::make_unique<springerSchlicht::TSchlichteReise>(n, eine, warnsdorff);
      anzahl = schlicht->suchen(0, 0, 1);
    };
    suchen();
    schlichtSuchen();
    abweichung = !gleich(*springerAll, erfolgreich, *schlicht, anzahl, eine, n);
    if (abweichung) {
      std::fprintf(stderr, "Die schlichte Suche fand etwas anderes als die Engine (%ld Reisen)\n", anzahl);
    } else {
      arbeiten::zeitVergleich("springer", suchen, schlichtSuchen);
    }
  }

  if (!eine) {
    std::printf("%d\n", static_cast<int>(springerAll->loesungen->count()));
  } else if (!erfolgreich) {
    std::printf("-\n");
  } else {
    brettDrucken(*springerAll, n);
  }
  return abweichung ? 1 : 0;
}
}  // namespace

KNOBELWERK_ARBEIT("springer", "springer N eine|alle [warnsdorff]   (N = 3…8; alle dauert ab N = 6 sehr lange)", springer);
