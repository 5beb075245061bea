// damen N eine|alle: the queens' columns of rows 0…N−1 (or "-"), or the number of solutions.
// With --vergleich a plain recursion with the same board test and the same order runs too; it
// keeps every solution as a vector of columns, as the page needs them, must agree with the
// engine, and standard error gets both times and their ratio.

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/Arbeit.h"
#include "bench/Vergleich.h"
#include "puzzles/Dame.h"

namespace {
using TSpalten = std::vector<int32_t>;  // the column of the queen of each row

// The plain twin: the board as flags, one recursion per row.
class TSchlicht {
 public:
  TSchlicht(int32_t n, bool eine) : n(n), eine(eine) {}

  // True when a solution was found; the solutions (only the first for eine) are in loesungen.
  bool suchen() {
    brett.fill(false);
    loesungen.clear();
    suche(0);
    return !loesungen.empty();
  }

  std::vector<TSpalten> loesungen;

 private:
  bool frei(int32_t c, int32_t r) const {
    for (int32_t i = 1; i <= r; ++i) {
      if (brett[c * 8 + r - i]) return false;
      if (c - i >= 0 && brett[(c - i) * 8 + r - i]) return false;
      if (c + i < n && brett[(c + i) * 8 + r - i]) return false;
    }
    return true;
  }

  // True when the first-solution search is done.
  bool suche(int32_t r) {
    for (int32_t c = 0; c < n; ++c) {
      if (!frei(c, r)) continue;
      brett[c * 8 + r] = true;
      weg[r] = c;
      if (r + 1 == n) {
        loesungen.emplace_back(weg, weg + n);
        if (eine) return true;
      } else if (suche(r + 1)) {
        return true;
      }
      brett[c * 8 + r] = false;
    }
    return false;
  }

  int32_t n;
  bool eine;
  std::array<bool, 64> brett{};
  int32_t weg[8] = {};
};

// The solutions the engine found, as columns per row.
std::vector<TSpalten> engineLoesungen(TDameAll& d, bool eine, bool erfolgreich) {
  const auto spalten = [](TListe& l) {
    TSpalten s;
    for (l.reset(); !l.endpos(); l.advance()) s.push_back(static_cast<TZug*>(l.getElem())->ziehen.zaehler);
    return s;
  };
  std::vector<TSpalten> alle;
  if (eine) {
    if (erfolgreich) alle.push_back(spalten(*d.aktuelleLoesung));
  } else {
    for (d.loesungen->reset(); !d.loesungen->endpos(); d.loesungen->advance())
      alle.push_back(spalten(*static_cast<TListe*>(d.loesungen->getElem())));
  }
  return alle;
}

int damen(const TArgumente& argumente) {
  int32_t n = 0;
  if (argumente.size() != 2 || !arbeiten::ganzzahl(argumente[0], n) || n < 3 || n > 8)
    return arbeiten::aufrufFehlerMelden();
  const bool eine = argumente[1] == "eine";
  if (!eine && argumente[1] != "alle") return arbeiten::aufrufFehlerMelden();
  const auto suchen = [&](TDameAll& d) {
    bool erfolgreich = false;
    if (eine) {
      d.sucheEineLoesung(erfolgreich);
    } else {
      d.sucheAlleLoesungen(erfolgreich);
    }
    return erfolgreich;
  };
  TDameAll dameAll(n);
  const bool erfolgreich = suchen(dameAll);
  if (!eine) {
    std::printf("%d\n", static_cast<int>(dameAll.loesungen->count()));
  } else if (!erfolgreich) {
    std::printf("-\n");
  } else {
    std::string zeile;
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c)
        if (dameAll.dameAuf(c, r)) zeile += (zeile.empty() ? "" : " ") + std::to_string(c);
    std::printf("%s\n", zeile.c_str());
  }
  if (!arbeiten::vergleich()) return 0;

  TSchlicht schlicht(n, eine);
  schlicht.suchen();
  if (schlicht.loesungen != engineLoesungen(dameAll, eine, erfolgreich)) {
    std::fprintf(stderr, "Abweichung: die schlichte Rekursion findet %zu Lösungen\n", schlicht.loesungen.size());
    return 1;
  }
  const std::string name = "damen " + argumente[0] + " " + argumente[1];
  arbeiten::zeitVergleich(
      name.c_str(),
      [&] {
        TDameAll d(n);
        suchen(d);
      },
      [&] { schlicht.suchen(); });
  return 0;
}
}  // namespace

KNOBELWERK_ARBEIT("damen", "damen N eine|alle   (N = 3…8)", damen);
