#include "puzzles/Dame.h"

#include "puzzles/DameSpringerGraphik.h"

TDameAll::TDameAll(int32_t g, TGraphikDameSpringer* graphik) : TBackAll(true), brettGroesse(g), graphik(graphik) {}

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

void TDameAll::gesetztZeigen(int32_t zaehler, int32_t versuchNr) {
  if (graphik) graphik->dameZeichnen(zaehler, versuchNr);
  laufSteuerung().aufWeiterWarten(abbruch);
}

void TDameAll::entferntZeigen(int32_t zaehler, int32_t versuchNr) {
  if (graphik) graphik->zelleLoeschen(zaehler, versuchNr);
  laufSteuerung().aufWeiterWarten(abbruch);
}
