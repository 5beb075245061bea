// pumpe [ANZAHL]: asks the event-pump throttle ANZAHL times (100 million by default) and prints
// ANZAHL and how often it let events through. With --vergleich, standard error gets what the
// throttle costs per call against an empty loop.

#include <cstdio>
#include <string>

#include "backtracking/pumpTakt.h"
#include "bench/Arbeit.h"

namespace {
int pumpe(const TArgumente& argumente) {
  int32_t anzahl = 100000000;
  if (argumente.size() > 1 || (argumente.size() == 1 && (!arbeiten::ganzzahl(argumente[0], anzahl) || anzahl < 0)))
    return arbeiten::aufrufFehlerMelden();
  volatile long senke = 0;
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
  std::printf("%d %ld\n", anzahl, pumpen);
  if (!arbeiten::vergleich()) return 0;
  const double leer = arbeiten::sekunden([&] {
    for (long i = 0; i < anzahl; ++i) senke = senke + 1;
  });
  std::fprintf(stderr, "leere Schleife %.3f s, mit Takt %.3f s, %.2f ns je Aufruf mehr\n", leer, mitTakt,
               (mitTakt - leer) * 1e9 / static_cast<double>(anzahl));
  return 0;
}
}  // namespace

KNOBELWERK_ARBEIT("pumpe", "pumpe [ANZAHL]", pumpe);
