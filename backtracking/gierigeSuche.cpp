#include "backtracking/gierigeSuche.h"

void TGierigeSuche::schrittFertig() {
  ++schritte;
  ++lauf->zugZaehler.gemacht;
  if (zeigen()) {
    lauf->aufWeiterWarten(abbruch);
  } else {
    zugPumpe.nachZug(*lauf);
  }
}

std::string schritteText(int64_t schritte) {
  return std::to_string(schritte) + (schritte == 1 ? " Schritt" : " Schritte");
}
