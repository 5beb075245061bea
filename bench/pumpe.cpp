// pumpe: what asking the event-pump throttle costs per move, against an empty loop.

#include <cstdio>
#include <string>

#include "backtracking/pumpTakt.h"
#include "bench/Arbeit.h"

namespace {
int pumpe(const TArgumente& argumente) {
  const long anzahl = argumente.empty() ? 100000000L : std::stol(argumente[0]);
  volatile long senke = 0;
  const double leer = arbeiten::sekunden([&] {
    for (long i = 0; i < anzahl; ++i) senke = senke + 1;
  });
  TPumpTakt takt;
  long pumpen = 0;
  const double mitTakt = arbeiten::sekunden([&] {
    for (long i = 0; i < anzahl; ++i) {
      senke = senke + 1;
      if (takt.jetzt()) {
        ++pumpen;
        takt.verarbeitet();
      }
    }
  });
  std::printf("%ld %ld\n", anzahl, pumpen);
  std::fprintf(stderr, "leere Schleife %.3f s, mit Takt %.3f s, %.2f ns je Aufruf mehr\n", leer, mitTakt,
               (mitTakt - leer) * 1e9 / static_cast<double>(anzahl));
  return 0;
}
}  // namespace

KNOBELWERK_ARBEIT("pumpe", "pumpe [ANZAHL]", pumpe);
