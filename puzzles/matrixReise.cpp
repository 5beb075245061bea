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

std::string TReiseBacktrack::zugText(int32_t zaehler, int32_t) const {
  const int32_t c = zaehler + 1;
  const std::string text = "von Ort " + std::to_string(aktPos) + " nach Ort " + std::to_string(c);
  if ((besucht & (1u << c)) && !(c == ziel && alleBesucht())) return text + " (schon besucht)";
  const int32_t e = entfernung(aktPos, c);
  if (e == 0) return text + " (keine direkte Verbindung)";
  return text + " (Entfernung " + std::to_string(e) + ")";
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
