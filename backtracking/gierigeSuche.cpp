#include "backtracking/gierigeSuche.h"

#include "backtracking/suchBeobachter.h"

void TGierigeSuche::schrittFertig() {
  // The first step tells the Suchbaum window that this run builds no tree.
  if (++schritte == 1) ohneSuchbaumMelden(*lauf);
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
