/*
 * Texts and demonstration hooks of the queens solver: wegWorte names a move by its row and column,
 * and zugWorte adds the first attacking queen it finds. The two out-of-line helpers draw or clear
 * the cell when there is a drawing object, then wait for "Weiter" or a cancel.
 */
#include "puzzles/Dame.h"

#include "lib/uebersetzung.h"
#include "puzzles/DameSpringerGraphik.h"

TDameAll::TDameAll(int32_t g, TGraphikDameSpringer* graphik) : TBackAll(true), brettGroesse(g), graphik(graphik) {}

TZugWorte TDameAll::wegWorte(int32_t zaehler, int32_t versuchNr) const {
  // Both indices count from zero: versuchNr 1, zaehler 3 gives "Zeile 2, Spalte 4" and the short
  // label "4".
  return {text::arg(uebersetzen("TDameAll", "Dame in Zeile %1, Spalte %2"), {text::zahl(versuchNr + 1), text::zahl(zaehler + 1)}),
          std::to_string(zaehler + 1), {}, {}};
}

TZugWorte TDameAll::zugWorte(int32_t zaehler, int32_t versuchNr) const {
  TZugWorte w = wegWorte(zaehler, versuchNr);
  // The rows above in the order zugMoeglich looks at them: the first conflict it finds.
  const int32_t c = zaehler;
  // The search stops at the first threat it finds; with versuchNr 0 no row lies above, so no
  // reason is set.
  for (int32_t i = 1; i <= versuchNr && versuchNr < damenMaxGroesse; ++i) {
    for (const int32_t spalte : {c, c - i, c + i}) {
      if (spalte >= 0 && spalte < brettGroesse && spalte < damenMaxGroesse && dameAuf(spalte, versuchNr - i)) {
        w.grund = text::arg(uebersetzen("TDameAll", "bedroht von der Dame in Zeile %1, Spalte %2"),
                            {text::zahl(versuchNr - i + 1), text::zahl(spalte + 1)});
        w.grundKurz = uebersetzen("TDameAll", "bedroht");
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
