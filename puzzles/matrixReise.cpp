#include "puzzles/matrixReise.h"

#include "lib/ganzeZahl.h"
#include "lib/zufall.h"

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
  TZugWorte w{"von Ort " + std::to_string(von) + " nach Ort " + std::to_string(c), std::to_string(c), {}, {}};
  if (von >= 1 && von <= reiseMaxOrte && c >= 1 && c <= reiseMaxOrte && von != c && entfernung(von, c) != 0)
    w.zug += ", Entfernung " + std::to_string(entfernung(von, c));
  return w;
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
  const bool wiederBesucht = (besucht & (1u << c)) && !(c == ziel && alleBesucht());
  if (c == aktPos && (wiederBesucht || entfernung(aktPos, c) == 0)) {
    // The search offers every place, the one it stands on too.
    w.grund = "derselbe Ort";
    w.grundKurz = "derselbe";
  } else if (wiederBesucht) {
    w.grund = "schon besucht";
    w.grundKurz = "besucht";
  } else if (entfernung(aktPos, c) == 0) {
    w.grund = "keine direkte Verbindung";
    w.grundKurz = "keine Straße";
  }
  return w;
}

void TReiseBacktrack::gezogenZeigen() {
  std::string zeile = "nach " + std::to_string(aktPos);
  if (anzeige.laenge) anzeige.laenge(aktWegLaenge);
  if (aktPos == ziel) {
    zeile += "- Ziel erreicht";
    if (aktWegLaenge < bestLaenge) {
      zeile += "- kürzerer Weg";
      bestLaenge = aktWegLaenge;
      if (anzeige.kurzLaenge) anzeige.kurzLaenge(bestLaenge);
    }
  }
  if (anzeige.zeileAnhaengen) anzeige.zeileAnhaengen(zeile);
  laufSteuerung().aufWeiterWarten(abbruch);
}

void TReiseBacktrack::zurueckZeigen() {
  if (anzeige.letzteZeileLoeschen) anzeige.letzteZeileLoeschen();
  if (anzeige.laenge) anzeige.laenge(aktWegLaenge);
  laufSteuerung().aufWeiterWarten(abbruch);
}

std::vector<int32_t> reiseOrte(int32_t start, TListe& l) {
  std::vector<int32_t> orte = {start};
  for (l.reset(); !l.endpos(); l.advance()) orte.push_back(static_cast<TZug*>(l.getElem())->ziehen.zaehler + 1);
  return orte;
}

std::vector<std::string> reiseZeilen(int32_t start, TListe& l) { return reiseZeilen(reiseOrte(start, l)); }

std::vector<std::string> reiseZeilen(const std::vector<int32_t>& orte) {
  std::vector<std::string> zeilen;
  for (const int32_t ort : orte) zeilen.push_back((zeilen.empty() ? "von " : "nach ") + std::to_string(ort));
  return zeilen;
}

std::optional<std::string> reiseMatrixPruefen(int32_t n, const std::function<std::string(int32_t, int32_t)>& zelle) {
  for (int32_t i = 1; i <= n; ++i) {
    for (int32_t j = 1; j <= n; ++j) {
      const std::optional<int32_t> wert = ganzeZahl::lesen(zelle(i, j));
      const std::string ort = "In Zelle [" + std::to_string(i) + "," + std::to_string(j) +
                              "] der Entfernungsmatrix darf nur eine";
      if (i == j) {
        if (wert != 0) return ort + " 0 stehen";
      } else if (!wert || *wert < 0 || *wert > 9999) {
        return ort + " ganze Zahl von 1 bis 9999 stehen";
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
      m[static_cast<std::size_t>(matrixIndex(zeile, spalte))] = wert;
      m[static_cast<std::size_t>(matrixIndex(spalte, zeile))] = wert;
    }
  }
  return m;
}
