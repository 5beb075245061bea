// zahl: the digit number with the numbers of moves made and taken back.

#include <cstdio>

#include "bench/Arbeit.h"
#include "puzzles/Zahl.h"

namespace {
// Counts each move made and taken back by the search of TZahlOne, passing every call on unchanged,
// so that zahl prints both counts after its single search.
class TZaehlendeZahl : public TZahlOne {
 public:
  long zuege = 0;
  long rueckzuege = 0;
  void ziehen(int32_t z, int32_t v) override {
    ++zuege;
    TZahlOne::ziehen(z, v);
  }
  void zugZurueck(int32_t z, int32_t v) override {
    ++rueckzuege;
    TZahlOne::zugZurueck(z, v);
  }
};

int zahl(const TArgumente& argumente) {
  if (!argumente.empty()) return arbeiten::aufrufFehlerMelden();
  TZaehlendeZahl z;
  bool erfolgreich = false;
  z.sucheEineLoesung(erfolgreich);
  if (erfolgreich) {
    std::printf("%d %ld %ld\n", z.zahl, z.zuege, z.rueckzuege);
  } else {
    // Without a solution a dash stands for the number; the counts are printed all the same, and
    // the exit status stays 0.
    std::printf("- %ld %ld\n", z.zuege, z.rueckzuege);
  }
  return 0;
}
}  // namespace

KNOBELWERK_ARBEIT("zahl", "zahl", zahl);
