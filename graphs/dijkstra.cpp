#include "graphs/dijkstra.h"

#include <algorithm>
#include <limits>

#include "lib/wertStrom.h"

namespace {
constexpr double unendlich = std::numeric_limits<double>::infinity();
// The distance stands this far right of a node's middle, where this much room is left.
constexpr int32_t abstandRand = 8;
constexpr int32_t abstandPlatz = 40;
}  // namespace

TDijkstra::TDijkstra(TMyGraph& g, int32_t s, int32_t z) : graph(g), startPos(s), zielPos(z), kanten(g) {
  const auto n = static_cast<std::size_t>(kanten.anzahl());
  abstand.assign(n, unendlich);
  vorgaenger.assign(n, -1);
  fertig.assign(n, 0);
  beschriftung.assign(n, 0);
}

bool TDijkstra::suchen() {
  abstand[static_cast<std::size_t>(startPos)] = 0.0;
  schlange.push({0.0, startPos});
  if (zeigen()) {
    knotenZeigen(zielPos);
    knotenZeigen(startPos);
    abstandZeigen(startPos);
  }
  while (!schlange.empty() && !abbruch) {
    const auto [d, u] = schlange.top();
    schlange.pop();
    const auto iu = static_cast<std::size_t>(u);
    if (fertig[iu] || d != abstand[iu]) continue;
    fertig[iu] = 1;
    const int32_t vorher = genommen;
    genommen = u;
    for (const int32_t v : kanten.nachbarn(u)) {
      const auto iv = static_cast<std::size_t>(v);
      if (fertig[iv]) continue;
      const double ueberU = d + kanten.laenge(u, v);
      if (!besser(u, v, ueberU)) continue;
      const int32_t alt = vorgaenger[iv];
      if (ueberU < abstand[iv]) schlange.push({ueberU, v});
      abstand[iv] = ueberU;
      vorgaenger[iv] = u;
      if (zeigen()) {
        if (alt >= 0) kanteZeigen(alt, v, TFarbe::schwarz);
        kanteZeigen(u, v, TFarbe::gruen);
      }
    }
    if (zeigen()) {
      if (vorher >= 0) knotenZeigen(vorher);
      knotenZeigen(u);
      if (anzeige.laenge) anzeige.laenge(laengeGerundet(d));
      const double zumZiel = abstand[static_cast<std::size_t>(zielPos)];
      if (zumZiel < unendlich && anzeige.kurzLaenge) anzeige.kurzLaenge(laengeGerundet(zumZiel));
    }
    schrittFertig();
    if (u == zielPos) return !abbruch;
  }
  return false;
}

bool TDijkstra::besser(int32_t u, int32_t v, double ueberU) const {
  const double bisher = abstand[static_cast<std::size_t>(v)];
  if (ueberU != bisher) return ueberU < bisher;
  // As long: the backtracking tries the nodes in the order of their positions and keeps the
  // first way of a length, so the smaller sequence of positions wins.
  std::vector<int32_t> neu = pfad(u);
  neu.push_back(v);
  return neu < pfad(v);
}

std::vector<int32_t> TDijkstra::pfad(int32_t v) const {
  std::vector<int32_t> p;
  for (int32_t k = v; k >= 0; k = vorgaenger[static_cast<std::size_t>(k)]) p.push_back(k);
  std::reverse(p.begin(), p.end());
  return p;
}

std::vector<int32_t> TDijkstra::weg() const {
  if (!fertig[static_cast<std::size_t>(zielPos)]) return {};
  return pfad(zielPos);
}

void TDijkstra::wegAusgeben() { wegZeichnen(graph, kanten, weg(), laufSteuerung(), wegPause, abbruch); }

TFarbe TDijkstra::knotenFarbe(int32_t v) const {
  if (v == startPos) return TFarbe::rot;
  if (v == genommen) return TFarbe::aqua;
  if (fertig[static_cast<std::size_t>(v)]) return TFarbe::silber;
  if (v == zielPos) return TFarbe::gelb;
  return TFarbe::gruen;
}

void TDijkstra::knotenZeigen(int32_t v) {
  graph.markiereKnoten(kanten.knoten(v), knotenFarbe(v));
  abstandZeigen(v);
}

void TDijkstra::kanteZeigen(int32_t a, int32_t b, TFarbe farbe) {
  graph.markiereKante(kanten.knoten(a), kanten.knoten(b), farbe);
  // The line starts in the middle of both ends: they are drawn again over it.
  knotenZeigen(a);
  knotenZeigen(b);
}

void TDijkstra::abstandZeigen(int32_t v) {
  TZeichenflaeche* bild = graph.image;
  const double d = abstand[static_cast<std::size_t>(v)];
  if (!bild || d == unendlich) return;
  const TKnotenDaten& k = kanten.knoten(v);
  const std::u16string text = utf16AusUtf8(std::to_string(laengeGerundet(d)));
  const int32_t hoehe = bild->textHoehe(text);
  const int32_t breite = bild->textBreite(text);
  int32_t& alt = beschriftung[static_cast<std::size_t>(v)];
  const int32_t oben = k.y - hoehe / 2;
  // Right of the node, where neither its name (above it) nor an edge length (at the middle of
  // an edge) stands; near the right border left of it. A shorter number than before wipes
  // the rest of the old one.
  if (k.x + abstandRand + abstandPlatz < bild->breite()) {
    const int32_t links = k.x + abstandRand;
    if (alt > breite) bild->rechteck(links, oben, links + alt, oben + hoehe, TFarbe::knopfFlaeche, TFarbe::knopfFlaeche);
    bild->text(links, oben, text, TFarbe::blau, TFarbe::knopfFlaeche);
  } else {
    const int32_t rechts = k.x - abstandRand;
    if (alt > breite) bild->rechteck(rechts - alt, oben, rechts, oben + hoehe, TFarbe::knopfFlaeche, TFarbe::knopfFlaeche);
    bild->text(rechts - breite, oben, text, TFarbe::blau, TFarbe::knopfFlaeche);
  }
  alt = breite;
}
