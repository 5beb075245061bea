// speicher [WEGE]: what "Alle Lösungen" on an open maze costs in memory and what is left of it
// afterwards. The search runs until it has found WEGE ways (200000 by default; the solution list
// keeps the first 65535), is then stopped as by the cancel button, and the page's clean-up
// follows: the stored ways are dropped, the solver is freed and the memory given back. Prints
// the resident size before, at the peak and after, in MiB; exit status 1 when more than 50 MiB
// stayed behind.

#include <cstdio>
#include <memory>

#include "bench/Arbeit.h"
#include "lib/speicher.h"
#include "puzzles/Laby.h"

namespace {

class TBegrenzteSuche : public TLabyBacktrack {
 public:
  TBegrenzteSuche(const TLabyfeld& f, long grenze) : TLabyBacktrack(f), grenze(grenze) {}
  long wege = 0;
  uint64_t spitze = 0;

 protected:
  void wegErreicht(int32_t) override {
    if (++wege >= grenze) abbruch = true;
  }

 private:
  long grenze;
};

double mib(uint64_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

int speicherMessen(const TArgumente& argumente) {
  int32_t wege = 200000;
  if (argumente.size() > 1 || (argumente.size() == 1 && (!arbeiten::ganzzahl(argumente[0], wege) || wege < 1)))
    return arbeiten::aufrufFehlerMelden();
  TLabyfeld offen = leeresLabyrinth();
  offen[labyIndex(0, 0)] = TLabyzustand::mann;
  offen[labyIndex(9, 9)] = TLabyzustand::frau;

  const uint64_t vorher = speicher::resident();
  auto suche = std::make_unique<TBegrenzteSuche>(offen, wege);
  bool erfolgreich = false;
  suche->sucheAlleLoesungen(erfolgreich);
  const uint64_t spitze = speicher::resident();
  const long gefunden = suche->wege;
  suche->loesungen->clear();
  suche.reset();
  speicher::zurueckgeben();
  const uint64_t nachher = speicher::resident();

  std::printf("%ld Wege: vorher %.1f MiB, Spitze %.1f MiB, nachher %.1f MiB\n", gefunden, mib(vorher), mib(spitze),
              mib(nachher));
  return nachher > vorher + 50 * 1024 * 1024 ? 1 : 0;
}
}  // namespace

KNOBELWERK_ARBEIT("speicher", "speicher [WEGE]", speicherMessen);
