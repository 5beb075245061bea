#include "puzzles/Springer.h"

#include "puzzles/DameSpringerGraphik.h"

TSpringerAll::TSpringerAll(int32_t g, TGraphikDameSpringer* graphik)
    : TBackAll(true), brettGroesse(g), graphik(graphik) {
  feld(aktPos) = 1;
  if (graphik) graphik->springerZeichnen(0, 0, 1);
}

void TSpringerAll::starteSucheOne() { versucheZugOne(*this, 0); }

void TSpringerAll::starteSucheAll() { versucheZugAll(*this, 0); }

std::string TSpringerAll::zugText(int32_t zaehler, int32_t) const {
  // zugMoeglich moves the knight as soon as the jump is possible, and only ziehen numbers the
  // cell: a knight on a cell without a number has made this jump already.
  const TBrettKoordinaten ziel = schritt(aktPos.x, aktPos.y) == 0 ? aktPos : neuePosition(zaehler, aktPos);
  if (ziel.x < 0 || ziel.x >= brettGroesse || ziel.y < 0 || ziel.y >= brettGroesse) {
    const TBrettKoordinaten s = spruenge[zaehler];
    return "Springer " + std::to_string(s.x < 0 ? -s.x : s.x) + (s.x < 0 ? " nach links, " : " nach rechts, ") +
           std::to_string(s.y < 0 ? -s.y : s.y) + (s.y < 0 ? " nach oben" : " nach unten") + " (außerhalb des Bretts)";
  }
  std::string text = "Springer nach ";
  text += static_cast<char>('A' + ziel.x);
  text += std::to_string(brettGroesse - ziel.y);
  if (schritt(ziel.x, ziel.y) != 0) text += " (schon besucht)";
  return text;
}

void TSpringerAll::gesetztZeigen() {
  if (graphik) graphik->springerZeichnen(aktPos.x, aktPos.y, gesetzteSpringer);
  laufSteuerung().aufWeiterWarten(abbruch);
}

void TSpringerAll::entferntZeigen() {
  if (graphik) graphik->zelleLoeschen(aktPos.x, aktPos.y);
  laufSteuerung().aufWeiterWarten(abbruch);
}
