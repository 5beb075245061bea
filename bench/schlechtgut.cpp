// schlechtgut: the first solution of the river crossing, as the move counters (loads 0-4) of its
// crossings, blank-separated. With --vergleich a plain recursion over the same loads in the
// same order, with the same no-repeat rule, is timed beside it.

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/Arbeit.h"
#include "bench/Vergleich.h"
#include "puzzles/Schlechte.h"

namespace {
std::vector<int32_t> mitEngine() {
  TSchlechtGutOne s;
  bool erfolgreich = false;
  s.sucheEineLoesung(erfolgreich);
  std::vector<int32_t> zuege;
  TListe& l = *s.aktuelleLoesung;
  for (l.reset(); !l.endpos(); l.advance()) zuege.push_back(static_cast<TZug*>(l.getElem())->ziehen.zaehler);
  return zuege;
}

// The plain twin: the left bank as three numbers, the states of the way as flags.
class TSchlicht {
 public:
  std::vector<int32_t> suchen() {
    weg.clear();
    besucht.fill(false);
    besucht[schluessel(3, 3, 1)] = true;
    suche(3, 3, 1);
    return weg;
  }

 private:
  static int schluessel(int g, int s, int b) { return (g * 4 + s) * 2 + b; }

  bool suche(int g, int s, int b) {
    static constexpr int gute[5] = {1, 2, 0, 0, 1};
    static constexpr int schlechte[5] = {0, 0, 1, 2, 1};
    for (int z = 0; z < 5; ++z) {
      const int richtung = b == 1 ? -1 : 1;
      const int ng = g + richtung * gute[z];
      const int ns = s + richtung * schlechte[z];
      if (ng < 0 || ng > 3 || ns < 0 || ns > 3) continue;
      if ((ng > 0 && ng < ns) || (3 - ng > 0 && 3 - ng < 3 - ns)) continue;
      const int k = schluessel(ng, ns, 1 - b);
      if (besucht[k]) continue;
      besucht[k] = true;
      weg.push_back(z);
      if ((ng == 0 && ns == 0) || suche(ng, ns, 1 - b)) return true;
      weg.pop_back();
      besucht[k] = false;
    }
    return false;
  }

  std::vector<int32_t> weg;
  std::array<bool, 32> besucht{};
};

int schlechtgut(const TArgumente& argumente) {
  if (!argumente.empty()) return arbeiten::aufrufFehlerMelden();
  const std::vector<int32_t> zuege = mitEngine();
  std::string zeile;
  for (const int32_t z : zuege) zeile += (zeile.empty() ? "" : " ") + std::to_string(z);
  std::printf("%s\n", zeile.c_str());
  if (arbeiten::vergleich()) {
    TSchlicht schlicht;
    if (schlicht.suchen() != zuege) {
      std::fprintf(stderr, "Abweichung: die schlichte Rekursion findet eine andere Lösung\n");
      return 1;
    }
    arbeiten::zeitVergleich("schlechtgut", [] { mitEngine(); }, [&] { schlicht.suchen(); });
  }
  return 0;
}
}  // namespace

KNOBELWERK_ARBEIT("schlechtgut", "schlechtgut", schlechtgut);
