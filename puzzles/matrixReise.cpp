/*
 * Holds the out-of-line parts of the journey search: its construction, the start of the
 * best-solution loop, the words of the move display, and the demonstration's drawing. The inlined
 * moves call that drawing only when zugTakt says so. The free functions turn a move list into
 * places and lines, check the typed matrix texts, and make the page's random matrix.
 */
#include "puzzles/matrixReise.h"

#include "lib/ganzeZahl.h"
#include "lib/uebersetzung.h"
#include "lib/zufall.h"

// besucht starts with the start's bit. alleOrte has bits 1..sAnz set: with sAnz 4 it is (1 << 5) −
// 2 = 30, binary 11110, and bit 0 stays clear since places count from 1. orte[0] = s is the place
// the first depth's take-back returns to.
TReiseBacktrack::TReiseBacktrack(const TMatrix& m, int32_t sAnz, int32_t s, int32_t z)
    : TBacktrack(true),
      staedteAnz(sAnz),
      start(s),
      ziel(z),
      aktPos(s),
      matrix(m),
      besucht(static_cast<uint16_t>(1u << s)),
      alleOrte(static_cast<uint16_t>((1u << (sAnz + 1)) - 2)) {
  orte[0] = s;
}

void TReiseBacktrack::starteSucheBest() { versucheZugBest(*this, 0); }

TZugWorte TReiseBacktrack::worte(int32_t von, int32_t zaehler) const {
  const int32_t c = zaehler + 1;
  // The distance is named only for two different places within 1..10 with a road between them; any
  // other pair gets the words without it.
  if (von >= 1 && von <= reiseMaxOrte && c >= 1 && c <= reiseMaxOrte && von != c && entfernung(von, c) != 0)
    return {text::arg(uebersetzen("TReiseBacktrack", "von Ort %1 nach Ort %2, Entfernung %3"),
                      {text::zahl(von), text::zahl(c), text::zahl(entfernung(von, c))}),
            std::to_string(c), {}, {}};
  return {text::arg(uebersetzen("TReiseBacktrack", "von Ort %1 nach Ort %2"), {text::zahl(von), text::zahl(c)}),
          std::to_string(c), {}, {}};
}

TZugWorte TReiseBacktrack::wegWorte(int32_t zaehler, int32_t versuchNr) const {
  // orte holds the place before every move of the way.
  if (versuchNr < 0 || versuchNr >= reiseMaxOrte + 1 || zaehler < 0 || zaehler >= reiseMaxOrte)
    return TBackOne::wegWorte(zaehler, versuchNr);
  return worte(orte[static_cast<std::size_t>(versuchNr)], zaehler);
}

TZugWorte TReiseBacktrack::zugWorte(int32_t zaehler, int32_t versuchNr) const {
  if (zaehler < 0 || zaehler >= reiseMaxOrte) return TBackOne::zugWorte(zaehler, versuchNr);
  TZugWorte w = worte(aktPos, zaehler);
  const int32_t c = zaehler + 1;
  // A place on the way counts as visited, except for the closing step of a round trip back to the
  // start once all places are visited, as in zugMoeglich.
  const bool wiederBesucht = (besucht & (1u << c)) && !(c == ziel && alleBesucht());
  // The place the search stands on is named as such before the general reasons.
  if (c == aktPos && (wiederBesucht || entfernung(aktPos, c) == 0)) {
    // The search offers every place, the one it stands on too.
    w.grund = uebersetzen("TReiseBacktrack", "derselbe Ort");
    w.grundKurz = uebersetzen("TReiseBacktrack", "derselbe");
  } else if (wiederBesucht) {
    w.grund = uebersetzen("TReiseBacktrack", "schon besucht");
    w.grundKurz = uebersetzen("TReiseBacktrack", "besucht");
  } else if (entfernung(aktPos, c) == 0) {
    w.grund = uebersetzen("TReiseBacktrack", "keine direkte Verbindung");
    w.grundKurz = uebersetzen("TReiseBacktrack", "keine Straße");
  }
  return w;
}

void TReiseBacktrack::gezogenZeigen() {
  std::string zeile;
  if (anzeige.laenge) anzeige.laenge(aktWegLaenge);
  if (aktPos != ziel) {
    zeile = reiseNachZeile(aktPos);
  } else if (aktWegLaenge < bestLaenge) {
    zeile = text::arg(uebersetzen("matrixReise", "nach %1- Ziel erreicht- kürzerer Weg"), {text::zahl(aktPos)});
    bestLaenge = aktWegLaenge;
    if (anzeige.kurzLaenge) anzeige.kurzLaenge(bestLaenge);
  } else {
    zeile = text::arg(uebersetzen("matrixReise", "nach %1- Ziel erreicht"), {text::zahl(aktPos)});
  }
  if (anzeige.zeileAnhaengen) anzeige.zeileAnhaengen(zeile);
  laufSteuerung().aufWeiterWarten(abbruch);
}

void TReiseBacktrack::zurueckZeigen() {
  // Removes the line the matching move appended.
  if (anzeige.letzteZeileLoeschen) anzeige.letzteZeileLoeschen();
  if (anzeige.laenge) anzeige.laenge(aktWegLaenge);
  laufSteuerung().aufWeiterWarten(abbruch);
}

std::vector<int32_t> reiseOrte(int32_t start, TListe& l) {
  std::vector<int32_t> orte = {start};
  // Each move's destination is its zaehler + 1: start 3 with moves of zaehler 4 and 1 gives the
  // places 3, 5, 2.
  for (l.reset(); !l.endpos(); l.advance()) orte.push_back(static_cast<TZug*>(l.getElem())->ziehen.zaehler + 1);
  return orte;
}

std::vector<std::string> reiseZeilen(int32_t start, TListe& l) { return reiseZeilen(reiseOrte(start, l)); }

std::string reiseVonZeile(int32_t ort) { return text::arg(uebersetzen("matrixReise", "von %1"), {text::zahl(ort)}); }

std::string reiseNachZeile(int32_t ort) { return text::arg(uebersetzen("matrixReise", "nach %1"), {text::zahl(ort)}); }

std::vector<std::string> reiseZeilen(const std::vector<int32_t>& orte) {
  std::vector<std::string> zeilen;
  for (const int32_t ort : orte) zeilen.push_back(zeilen.empty() ? reiseVonZeile(ort) : reiseNachZeile(ort));
  return zeilen;
}

std::optional<std::string> reiseMatrixPruefen(int32_t n, const std::function<std::string(int32_t, int32_t)>& zelle) {
  for (int32_t i = 1; i <= n; ++i) {
    for (int32_t j = 1; j <= n; ++j) {
      const std::optional<int32_t> wert = ganzeZahl::lesen(zelle(i, j));
      if (i == j) {
        // An unreadable diagonal cell is refused too, since an empty optional compares unequal to
        // 0.
        if (wert != 0)
          return text::arg(uebersetzen("matrixReise", "In Zelle [%1,%2] der Entfernungsmatrix darf nur eine 0 stehen"),
                           {text::zahl(i), text::zahl(j)});
      } else if (!wert || *wert < 0 || *wert > 9999) {
        return text::arg(
            uebersetzen("matrixReise", "In Zelle [%1,%2] der Entfernungsmatrix darf nur eine ganze Zahl von 1 bis 9999 stehen"),
            {text::zahl(i), text::zahl(j)});
      }
    }
  }
  return std::nullopt;
}

TMatrix reiseZufallsMatrix() {
  TMatrix m{};
  for (int32_t zeile = 1; zeile <= reiseMaxOrte; ++zeile) {
    for (int32_t spalte = zeile + 1; spalte <= reiseMaxOrte; ++spalte) {
      const int32_t wert = zufall::zahl(8);
      // Each pair above the diagonal gets one drawn value in both cells; the diagonal keeps the 0
      // of m{}.
      m[static_cast<std::size_t>(matrixIndex(zeile, spalte))] = wert;
      m[static_cast<std::size_t>(matrixIndex(spalte, zeile))] = wert;
    }
  }
  return m;
}
