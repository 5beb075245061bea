#include "puzzles/Springer.h"

#include "puzzles/DameSpringerGraphik.h"

TSpringerAll::TSpringerAll(int32_t g, TGraphikDameSpringer* graphik)
    : TBackAll(true), brettGroesse(g), graphik(graphik) {
  feld(aktPos) = 1;
  if (graphik) graphik->springerZeichnen(0, 0, 1);
}

void TSpringerAll::starteSucheOne() { versucheZugOne(*this, 0); }

void TSpringerAll::starteSucheAll() { versucheZugAll(*this, 0); }

void TSpringerAll::gesetztZeigen() {
  if (graphik) graphik->springerZeichnen(aktPos.x, aktPos.y, gesetzteSpringer);
  laufSteuerung().aufWeiterWarten(abbruch);
}

void TSpringerAll::entferntZeigen() {
  if (graphik) graphik->zelleLoeschen(aktPos.x, aktPos.y);
  laufSteuerung().aufWeiterWarten(abbruch);
}
