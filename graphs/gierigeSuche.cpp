/*
 * Counts each finished step, waiting for the continue signal while steps are shown, and names a
 * step count as singular or plural.
 */
#include "graphs/gierigeSuche.h"

void TGierigeSuche::schrittFertig() {
  ++schritte;
  ++lauf->zugZaehler.gemacht;
  if (zeigen()) {
    lauf->aufWeiterWarten(abbruch);
  } else if ((++pumpZaehler & (pumpTeiler - 1)) == 0) {
    lauf->ereignisseVerarbeiten();
  }
}

std::string schritteText(int64_t schritte) {
  return std::to_string(schritte) + (schritte == 1 ? " Schritt" : " Schritte");
}
