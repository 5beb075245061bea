#include "backtracking/gierigeSuche.h"

#include "backtracking/suchBeobachter.h"
#include "lib/uebersetzung.h"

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
  if (schritte == 1) return uebersetzen("gierigeSuche", "1 Schritt");
  return text::arg(uebersetzen("gierigeSuche", "%1 Schritte"), {text::zahl(schritte)});
}
