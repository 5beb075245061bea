#include "puzzles/Dame.h"

#include "puzzles/DameSpringerGraphik.h"

TDameAll::TDameAll(int32_t g, TGraphikDameSpringer* graphik) : TBackAll(true), brettGroesse(g), graphik(graphik) {}

bool TDameAll::zugMoeglich(int32_t zaehler, int32_t versuchNr) {
  const int32_t c = zaehler;
  const int32_t r = versuchNr;
  // Only the rows above hold queens: look up the column and both diagonals, nearest row first.
  for (int32_t i = 1; i <= r; ++i) {
    if (dameAuf(c, r - i)) return false;
    if (c - i >= 0 && dameAuf(c - i, r - i)) return false;
    if (c + i <= brettGroesse - 1 && dameAuf(c + i, r - i)) return false;
  }
  return true;
}

void TDameAll::ziehen(int32_t zaehler, int32_t versuchNr) {
  brett[static_cast<std::size_t>(zaehler * 8 + versuchNr)] = true;
  if (laufSteuerung().demoAktiv()) {
    if (graphik) graphik->dameZeichnen(zaehler, versuchNr);
    laufSteuerung().aufWeiterWarten(abbruch);
  }
}

void TDameAll::zugZurueck(int32_t zaehler, int32_t versuchNr) {
  brett[static_cast<std::size_t>(zaehler * 8 + versuchNr)] = false;
  if (laufSteuerung().demoAktiv()) {
    if (graphik) graphik->zelleLoeschen(zaehler, versuchNr);
    laufSteuerung().aufWeiterWarten(abbruch);
  }
}

bool TDameAll::zielErreicht(int32_t) { return aktuelleLoesung->count() == brettGroesse; }

bool TDameAll::allesVersucht(int32_t zaehler) { return zaehler + 1 == brettGroesse; }

int32_t TDameAll::bewerteLoesung(TListe& l) { return l.count(); }
