#include "puzzles/Dame.h"

#include "puzzles/DameSpringerGraphik.h"

TDameAll::TDameAll(int32_t g, TGraphikDameSpringer* graphik) : TBackAll(true), brettGroesse(g), graphik(graphik) {}

namespace {
std::string feld(int32_t c, int32_t r) { return "Zeile " + std::to_string(r + 1) + ", Spalte " + std::to_string(c + 1); }
}  // namespace

TZugWorte TDameAll::wegWorte(int32_t zaehler, int32_t versuchNr) const {
  return {"Dame in " + feld(zaehler, versuchNr), std::to_string(zaehler + 1), {}, {}};
}

TZugWorte TDameAll::zugWorte(int32_t zaehler, int32_t versuchNr) const {
  TZugWorte w = wegWorte(zaehler, versuchNr);
  // The rows above in the order zugMoeglich looks at them: the first conflict it finds.
  const int32_t c = zaehler;
  for (int32_t i = 1; i <= versuchNr && versuchNr < damenMaxGroesse; ++i) {
    for (const int32_t spalte : {c, c - i, c + i}) {
      if (spalte >= 0 && spalte < brettGroesse && spalte < damenMaxGroesse && dameAuf(spalte, versuchNr - i)) {
        w.grund = "bedroht von der Dame in " + feld(spalte, versuchNr - i);
        w.grundKurz = "bedroht";
        return w;
      }
    }
  }
  return w;
}

void TDameAll::gesetztZeigen(int32_t zaehler, int32_t versuchNr) {
  if (graphik) graphik->dameZeichnen(zaehler, versuchNr);
  laufSteuerung().aufWeiterWarten(abbruch);
}

void TDameAll::entferntZeigen(int32_t zaehler, int32_t versuchNr) {
  if (graphik) graphik->zelleLoeschen(zaehler, versuchNr);
  laufSteuerung().aufWeiterWarten(abbruch);
}
