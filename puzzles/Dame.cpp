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

std::string TDameAll::zugText(int32_t zaehler, int32_t versuchNr) const {
  const std::string text = "Dame in Spalte " + std::to_string(zaehler + 1);
  // The rows above in the order zugMoeglich looks at them: the first conflict it finds.
  const int32_t c = zaehler;
  for (int32_t i = 1; i <= versuchNr; ++i) {
    for (const int32_t spalte : {c, c - i, c + i}) {
      if (spalte >= 0 && spalte < brettGroesse && dameAuf(spalte, versuchNr - i))
        return text + " (bedroht von der Dame in Zeile " + std::to_string(versuchNr - i + 1) + ")";
    }
  }
  return text;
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
