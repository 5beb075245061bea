#include "backtracking/suchAufzeichnung.h"

#include <algorithm>

#include "backtracking/backclss.h"

TSuchAufzeichnung::TSuchAufzeichnung(int32_t grenze) : maxKnoten(std::max<int32_t>(0, grenze)) {}

void TSuchAufzeichnung::leeren() {
  aktiv = false;
  knoten.clear();
  pfad.clear();
  werte = TZahlen{};
  ++aenderungen;
}

void TSuchAufzeichnung::sucheBeginnt(const TBackOne&) {
  leeren();
  aktiv = true;
  // The root is the state the search starts from; it is not one of the counted nodes.
  TKnoten wurzel;
  wurzel.aufWeg = true;
  wurzel.text = "Start";
  knoten.reserve(static_cast<size_t>(std::min<int32_t>(maxKnoten, 1024)) + 1);
  knoten.push_back(std::move(wurzel));
}

void TSuchAufzeichnung::sucheEndet() {
  aktiv = false;
  ++aenderungen;
}

int32_t TSuchAufzeichnung::elternKnoten() const { return pfad.empty() ? 0 : pfad.back().knoten; }

int32_t TSuchAufzeichnung::aktuellerKnoten() const {
  for (auto it = pfad.rbegin(); it != pfad.rend(); ++it)
    if (it->knoten >= 0) return it->knoten;
  return knoten.empty() ? -1 : 0;
}

void TSuchAufzeichnung::tiefeZaehlen(int32_t versuchNr) {
  ++werte.knotenGesamt;
  if (versuchNr < 0) return;
  if (werte.jeTiefe.size() <= static_cast<size_t>(versuchNr)) werte.jeTiefe.resize(static_cast<size_t>(versuchNr) + 1);
  ++werte.jeTiefe[static_cast<size_t>(versuchNr)];
}

int32_t TSuchAufzeichnung::knotenAnlegen(TKnotenArt art, int32_t zaehler, int32_t versuchNr, const TBackOne& loeser) {
  const int32_t eltern = elternKnoten();
  // Beyond the limit (or below a node that was not stored) the tree only counts.
  if (knoten.empty() || eltern < 0 || static_cast<int64_t>(knoten.size()) - 1 >= maxKnoten) return -1;
  TKnoten k;
  k.eltern = eltern;
  k.zaehler = zaehler;
  k.versuchNr = versuchNr;
  k.art = art;
  if (mitTexten) k.text = loeser.zugText(zaehler, versuchNr);
  const auto index = static_cast<int32_t>(knoten.size());
  knoten.push_back(std::move(k));
  knoten[static_cast<size_t>(eltern)].kinder.push_back(index);
  return index;
}

void TSuchAufzeichnung::ereignis(TSuchEreignis art, int32_t zaehler, int32_t versuchNr, const TBackOne& loeser) {
  if (protokoll) protokoll(art, zaehler, versuchNr);
  ++aenderungen;
  switch (art) {
    case TSuchEreignis::nein:
      ++werte.abgelehnt;
      tiefeZaehlen(versuchNr);
      knotenAnlegen(TKnotenArt::abgelehnt, zaehler, versuchNr, loeser);
      break;
    case TSuchEreignis::zug: {
      ++werte.gezogen;
      tiefeZaehlen(versuchNr);
      const int32_t index = knotenAnlegen(TKnotenArt::gezogen, zaehler, versuchNr, loeser);
      std::string text;
      if (index >= 0) {
        knoten[static_cast<size_t>(index)].aufWeg = true;
        text = knoten[static_cast<size_t>(index)].text;
      } else if (mitTexten) {
        text = loeser.zugText(zaehler, versuchNr);
      }
      pfad.push_back({zaehler, versuchNr, std::move(text), index});
      werte.tiefste = std::max(werte.tiefste, static_cast<int32_t>(pfad.size()));
      break;
    }
    case TSuchEreignis::ziel:
      ++werte.ziele;
      // Every move of the path belongs to this solution; above a node that is marked already
      // everything is marked.
      for (auto it = pfad.rbegin(); it != pfad.rend(); ++it) {
        if (it->knoten < 0) continue;
        TKnoten& k = knoten[static_cast<size_t>(it->knoten)];
        if (k.loesung) break;
        k.loesung = true;
      }
      if (!knoten.empty()) knoten.front().loesung = true;
      break;
    case TSuchEreignis::schranke:
      ++werte.geschnitten;
      if (!pfad.empty() && pfad.back().knoten >= 0) knoten[static_cast<size_t>(pfad.back().knoten)].geschnitten = true;
      break;
    case TSuchEreignis::zurueck:
      ++werte.zurueckgenommen;
      if (pfad.empty()) break;
      if (pfad.back().knoten >= 0) {
        TKnoten& k = knoten[static_cast<size_t>(pfad.back().knoten)];
        k.aufWeg = false;
        k.zurueck = true;
      }
      pfad.pop_back();
      break;
  }
}

const char* ereignisName(TSuchEreignis art) {
  switch (art) {
    case TSuchEreignis::nein: return "nein";
    case TSuchEreignis::zug: return "zug";
    case TSuchEreignis::ziel: return "ziel";
    case TSuchEreignis::schranke: return "schranke";
    case TSuchEreignis::zurueck: return "zurueck";
  }
  return "";
}
