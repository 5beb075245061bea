/*
 * Lays rectangular tiles of chosen kinds on a grid of square cells by backtracking, filling the
 * cells row by row from the top left. TRoemVerbundOne keeps the occupied cells, the joints and the
 * current place aktPos, and explains each tried tile: placement, rejection reason, and which tile
 * was laid where. fliesenLage rebuilds the pixel positions of a finished chain from the kinds
 * alone, and TGraphikRoemVerbundOne draws them on a canvas whose size fixes the surface, clearing
 * and redrawing the whole picture at each demonstration step.
 */
#include "puzzles/Roemisch.h"

#include <QColor>
#include <QRect>
#include <utility>

#include "grafik/Leinwand.h"
#include "lib/uebersetzung.h"

// Sizes come in pixels; columns and rows count whole cells, and a side that is not a multiple of
// zellMass is rejected later by belegbar.
TRoemVerbundOne::TRoemVerbundOne(int32_t b, int32_t h, TSortenMenge menge)
    : posListe(std::make_unique<TListe>()),
      breite(b),
      hoehe(h),
      anzSpalten(b / zellMass),
      anzZeilen(h / zellMass),
      restFlaeche(b * h),
      sortenMenge(menge),
      sortenFeld(sortenTabelle) {
  sortenInitialisieren();
  // Cells are numbered from 1, so the first place is the top left cell.
  aktPos = {1, 1};
  abbruch = false;
}

TRoemVerbundOne::~TRoemVerbundOne() { posListe.reset(); }

void TRoemVerbundOne::sortenInitialisieren() {
  sortenFeld = sortenTabelle;
  fliesenFeld = TFliesenFeld(keineFliese);
  fugenFeld = TFugenFeld(TFuge::keine);
}

// Also bounds the cell counts by the grid's maximum size before any search starts.
bool TRoemVerbundOne::belegbar() const {
  // A side that is no multiple of 20 leaves area that no tile covers, so the area still to be
  // covered never reaches 0; searching every placement first would only cost minutes.
  return breite >= zellMass && hoehe >= zellMass && breite % zellMass == 0 && hoehe % zellMass == 0 &&
         anzSpalten <= maxSpalten && anzZeilen <= maxZeilen;
}

void TRoemVerbundOne::starteSucheOne() {
  if (belegbar()) versucheZugOne(*this, 0);
}

// Pixel coordinates come from the 1-based cell: column 3 gives x = 2 · zellMass.
TZugWorte TRoemVerbundOne::worte(int32_t zaehler, puzzles::TIndex stelle) const {
  const TSorte& s = sortenFeld[static_cast<std::size_t>(zaehler)];
  return {text::arg(uebersetzen("TRoemVerbundOne", "Fliese %1 × %2 bei (%3, %4)"),
                    {text::zahl(s.breite), text::zahl(s.hoehe), text::zahl((stelle.spalte - 1) * zellMass),
                     text::zahl((stelle.zeile - 1) * zellMass)}),
          std::to_string(s.breite) + "×" + std::to_string(s.hoehe), {}, {}};
}

TZugWorte TRoemVerbundOne::wegWorte(int32_t zaehler, int32_t versuchNr) const {
  if (zaehler < 0 || zaehler >= sortenAnzahl || versuchNr < 0) return TBackOne::wegWorte(zaehler, versuchNr);
  // posListe holds where each tile of the way begins; the move being made has not written its
  // place yet while ziehen lets the window work first, and then it begins at aktPos.
  const int32_t gelegt = posListe->count();
  // A move already laid is described at its stored place; the move in progress at aktPos; anything
  // beyond falls back to the base text.
  if (versuchNr < gelegt) return worte(zaehler, static_cast<TPosition*>(posListe->getElemN(versuchNr))->getValue());
  if (versuchNr == gelegt) return worte(zaehler, aktPos);
  return TBackOne::wegWorte(zaehler, versuchNr);
}

TZugWorte TRoemVerbundOne::zugWorte(int32_t zaehler, int32_t versuchNr) const {
  if (zaehler < 0 || zaehler >= sortenAnzahl) return TBackOne::zugWorte(zaehler, versuchNr);
  TZugWorte w = worte(zaehler, aktPos);
  const auto abgelehnt = [&w](std::string grund, const std::string& kurz) {
    w.grund = std::move(grund);
    w.grundKurz = kurz;
    return w;
  };
  // The reasons are checked in this order and only the first failing one is reported.
  if (!sortenMenge.enthaelt(zaehler))
    return abgelehnt(uebersetzen("TRoemVerbundOne", "nicht ausgewählt"), uebersetzen("TRoemVerbundOne", "nicht gewählt"));
  if (!passtHin(zaehler))
    return abgelehnt(uebersetzen("TRoemVerbundOne", "passt nicht hin"), uebersetzen("TRoemVerbundOne", "passt nicht"));
  // The bond as zugMoeglich tests it, on a copy of the joints with the tile laid in.
  const TSortenGestalt& g = sortenGestalt[static_cast<std::size_t>(zaehler)];
  // A copy, so explaining a rejected move leaves the real joints untouched.
  TFugenFeld f = fugenFeld;
  const int32_t basis = TFugenFeld::nummer(aktPos.spalte, aktPos.zeile);
  for (int32_t i = 0; i < g.anzahl; ++i)
    f.zelle(basis + g.versatz[static_cast<std::size_t>(i)]) = g.fuge[static_cast<std::size_t>(i)];
  if (!fugenLaengeErlaubt(f, aktPos, g))
    return abgelehnt(text::arg(uebersetzen("TRoemVerbundOne", "Fuge länger als %1"), {text::zahl(maxFugenZellen * zellMass)}),
                     uebersetzen("TRoemVerbundOne", "Fuge zu lang"));
  if (!keineKreuzfuge(f, aktPos, g))
    return abgelehnt(uebersetzen("TRoemVerbundOne", "Kreuzfuge"), uebersetzen("TRoemVerbundOne", "Kreuzfuge"));
  return w;
}

// Scans row by row from ind; belegt names the state skipped over: true stops at the next free
// cell, false at the next cell holding a tile. Past the last row ind is left beyond the grid.
void TRoemVerbundOne::naechsteStelle(bool belegt, const TFliesenFeld& feld, puzzles::TIndex& ind) const {
  while (ind.zeile <= anzZeilen) {
    if (ind.spalte > anzSpalten) {
      ind.spalte = 1;
      ++ind.zeile;
      continue;
    }
    if ((feld(ind) != keineFliese) != belegt) return;
    ++ind.spalte;
  }
}

std::vector<TFliese> TRoemVerbundOne::fliesenLage(TListe& l) const {
  std::vector<TFliese> fliesen;
  // Replays the chain on a copy of the occupied cells: each tile is cleared after it is placed, so
  // the next occupied cell is the top left of the next tile.
  TFliesenFeld kopie = fliesenFeld;
  puzzles::TIndex p{1, 1};
  for (l.reset(); l.getElem(); l.advance()) {
    const int32_t sorte = static_cast<TZug*>(l.getElem())->getValue().zaehler;
    const TSorte& s = sortenFeld[static_cast<std::size_t>(sorte)];
    fliesen.push_back({sorte, (p.spalte - 1) * zellMass, (p.zeile - 1) * zellMass});
    const int32_t w = s.breite / zellMass;
    for (int32_t r = 0; r < s.hoehe / zellMass; ++r)
      for (int32_t c = 0; c < w; ++c) kopie(p.spalte + c, p.zeile + r) = keineFliese;
    // Example: a tile two cells wide at column 1 moves p to column 3 before the scan.
    p.spalte += w;
    naechsteStelle(false, kopie, p);
  }
  return fliesen;
}

TGraphikRoemVerbundOne::TGraphikRoemVerbundOne(TLeinwand& leinwand, TSortenMenge menge)
    : TRoemVerbundOne(leinwand.groesse().width(), leinwand.groesse().height(), menge), im(leinwand) {
  // The canvas starts as a white surface inside a black one-pixel frame.
  verbundZeichenflaecheClear();
}

void TGraphikRoemVerbundOne::verbundZeichenflaecheClear() {
  const QRect flaeche(QPoint(0, 0), im.groesse());
  im.rechteckFuellen(flaeche, Qt::black);
  im.rechteckFuellen(flaeche.adjusted(1, 1, -1, -1), Qt::white);
}

void TGraphikRoemVerbundOne::fliesenZeichnen(int32_t x, int32_t y, int32_t sorte) {
  // A black outline one pixel wide inside the tile's rectangle, filled in the kind's colour:
  // two tiles side by side show a joint two pixels wide.
  const TSorte& s = sortenFeld[static_cast<std::size_t>(sorte)];
  const QRect fliese(x, y, s.breite, s.hoehe);
  im.rechteckFuellen(fliese, Qt::black);
  im.rechteckFuellen(fliese.adjusted(1, 1, -1, -1), QColor::fromRgb(s.farbe));
}

void TGraphikRoemVerbundOne::ausgeben(TListe& l) {
  // Each step clears the canvas and draws the whole chain again rather than only the newest tile.
  verbundZeichenflaecheClear();
  for (const TFliese& f : fliesenLage(l)) fliesenZeichnen(f.x, f.y, f.sorte);
}

void TGraphikRoemVerbundOne::demoSchritt() {
  // No picture for a trial move, for a cancelled run or outside a demonstration; otherwise the
  // step waits for the user to continue.
  if (!laufSteuerung().demoAktiv() || abbruch || versuchsZug) return;
  ausgeben(*aktuelleLoesung);
  laufSteuerung().aufWeiterWarten(abbruch);
}
