#include "graphs/graphReise.h"

#include <cmath>
#include <unordered_map>
#include <utility>

#include "lib/uebersetzung.h"
#include "lib/wertStrom.h"

namespace {
uint64_t ortSchluessel(const TKnotenDaten& k) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(k.x)) << 32) | static_cast<uint32_t>(k.y);
}

// A node as the drawing names it; a node without a name by its place in the list.
std::string knotenName(const TKantenTafel& kanten, int32_t pos) {
  const TStr3& name = kanten.knoten(pos).name;
  return name.empty() ? text::arg(uebersetzen("graphReise", "Knoten %1"), {text::zahl(pos + 1)}) : utf8AusUtf16(name);
}

// A node in a node's label: its name, a node without a name by its number.
std::string knotenKurz(const TKantenTafel& kanten, int32_t pos) {
  const TStr3& name = kanten.knoten(pos).name;
  return name.empty() ? std::to_string(pos + 1) : utf8AusUtf16(name);
}

// The move from the node at a to the node at b, "Kante A–B", labelled "A–B".
TZugWorte kantenWorte(const TKantenTafel& kanten, int32_t a, int32_t b) {
  return {text::arg(uebersetzen("graphReise", "Kante %1–%2"), {knotenName(kanten, a), knotenName(kanten, b)}),
          knotenKurz(kanten, a) + "–" + knotenKurz(kanten, b), {}, {}};
}

bool imGraph(const TKantenTafel& kanten, int32_t pos) { return pos >= 0 && pos < kanten.anzahl(); }

void ablehnen(TZugWorte& w, std::string grund, const std::string& kurz) {
  w.grund = std::move(grund);
  w.grundKurz = kurz;
}

// The engine offers every node as the next one, the node the way stands on too.
void nichtVerbunden(TZugWorte& w, const TKantenTafel& kanten, int32_t a, int32_t b) {
  if (a == b) {
    ablehnen(w, uebersetzen("graphReise", "derselbe Knoten"), uebersetzen("graphReise", "derselbe"));
  } else {
    ablehnen(w,
             text::arg(uebersetzen("graphReise", "%1 und %2 sind nicht verbunden"),
                       {knotenName(kanten, a), knotenName(kanten, b)}),
             uebersetzen("graphReise", "keine Kante"));
  }
}

int32_t ganzzahlBegrenzt(long long wert) {
  // Only a file can hold ways this long; the rating then saturates instead of overflowing.
  if (wert > 2147483646LL) return 2147483646;
  if (wert < 0) return 0;
  return static_cast<int32_t>(wert);
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// The table of edges

TKantenTafel::TKantenTafel(TEuklidGraph& g) : graph(g) {
  // The node values and their neighbours first: findEdge moves the cursors being walked here.
  std::vector<std::vector<TBase*>> nachbarn;
  for (g.reset(); !g.endpos(); g.advance()) {
    TBase* nd = g.getNode();
    const TKnotenDaten* k = TEuklidGraph::knotenDatenVon(nd);
    if (!nd || !k) continue;
    knotenWerte.push_back(nd);
    positionen.push_back(*k);
    std::vector<TBase*>& liste = nachbarn.emplace_back();
    TListe& l = *g.getConnectedList();
    for (l.reset(); !l.endpos(); l.advance())
      if (TBase* m = g.getNeighbour(l)) liste.push_back(m);
  }
  n = static_cast<int32_t>(knotenWerte.size());
  dicht = n <= dichtGrenze;
  if (dicht) {
    kante.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0);
    laengen.assign(kante.size(), 0.0);
    for (int32_t a = 0; a < n; ++a)
      for (int32_t b = 0; b < n; ++b) laengen[index(a, b)] = TEuklidGraph::entfernungBerechnen(knoten(a), knoten(b));
  }
  std::unordered_map<uint64_t, int32_t> position;
  for (int32_t a = n - 1; a >= 0; --a) position[ortSchluessel(knoten(a))] = a;  // the first one counts
  nachbarListen.resize(static_cast<std::size_t>(n));
  for (int32_t a = 0; a < n; ++a) {
    for (TBase* m : nachbarn[static_cast<std::size_t>(a)]) {
      const TKnotenDaten* k = TEuklidGraph::knotenDatenVon(m);
      if (!k) continue;
      const auto it = position.find(ortSchluessel(*k));
      if (it == position.end()) continue;
      const int32_t b = it->second;
      // A neighbour entry twice (only a file can hold that) is one edge.
      if (vorhanden(a, b)) continue;
      if (g.findEdge(knotenWert(a), knotenWert(b))) {
        setzen(a, b, true);
        if (b != a) nachbarListen[static_cast<std::size_t>(a)].push_back(b);
      }
    }
  }
}

void TKantenTafel::setzen(int32_t a, int32_t b, bool v) {
  if (dicht) {
    kante[index(a, b)] = v ? 1 : 0;
  } else if (v) {
    duenn.insert(schluessel(a, b));
  } else {
    duenn.erase(schluessel(a, b));
  }
}

void TKantenTafel::abgleichen(int32_t a, int32_t b) {
  setzen(a, b, graph.findEdge(knotenWert(a), knotenWert(b)) != nullptr);
  setzen(b, a, graph.findEdge(knotenWert(b), knotenWert(a)) != nullptr);
}

// ---------------------------------------------------------------------------------------------
// Helpers of the page and the workloads

int32_t laengeGerundet(double laenge) { return ganzzahlBegrenzt(std::llrint(laenge)); }

int32_t knotenPosition(TEuklidGraph& g, TBase& nd) { return g.findNode(nd) ? g.currentPos() : -1; }

namespace {
// Every edge can be reached from the node at position s: the nodes with an edge are exactly
// those the walk through the edges from s meets (s has an edge itself).
bool kantenZusammenhaengend(TEuklidGraph& g, int32_t s) {
  int32_t mitKante = 0;
  for (g.reset(); !g.endpos(); g.advance())
    if (!g.getConnectedList()->empty()) ++mitKante;
  g.gotoN(s);
  const std::unique_ptr<TBase> start = g.getNode()->copy();
  return g.breitenDurchlauf(*start)->count() == mitKante;
}
}  // namespace

int32_t eulerStartKnotenSuchen(TEuklidGraph& g) {
  int32_t s = -1;
  if (!g.nurGeradeOrdnungen()) {
    TBase* zweiter = g.zweimalUngeradeOrdnung();
    if (zweiter) s = knotenPosition(g, *zweiter);
  } else {
    for (g.reset(); !g.endpos() && s < 0; g.advance())
      if (!g.getConnectedList()->empty()) s = g.currentPos();
  }
  // Edges in more than one piece make every line impossible; the search would only find that
  // out by trying every way through the first piece.
  if (s >= 0 && !kantenZusammenhaengend(g, s)) return -1;
  return s;
}

// ---------------------------------------------------------------------------------------------
// The journey

TReise2Backtrack::TReise2Backtrack(TMyGraph& g, int32_t s, int32_t z)
    : TBacktrack(true), graph(g), startPos(s), zielPos(z), aktPos(s), kanten(g) {
  knotenAnz = kanten.anzahl();
  aufWeg.assign(static_cast<std::size_t>(knotenAnz), 0);
  besucht.reserve(static_cast<std::size_t>(knotenAnz) + 1);
  besucht.push_back(s);
  aufWeg[static_cast<std::size_t>(s)] = 1;
  zeileHolen();
}

void TReise2Backtrack::eigeneZeileFuellen() {
  if (eigeneZeile.empty()) eigeneZeile.assign(static_cast<std::size_t>(knotenAnz), 0);
  if (eigeneZeileVon >= 0) {
    for (const int32_t b : kanten.nachbarn(eigeneZeileVon)) eigeneZeile[static_cast<std::size_t>(b)] = 0;
    eigeneZeile[static_cast<std::size_t>(eigeneZeileVon)] = 0;
  }
  // The neighbour list leaves out an edge of a node to itself.
  for (const int32_t b : kanten.nachbarn(aktPos)) eigeneZeile[static_cast<std::size_t>(b)] = 1;
  eigeneZeile[static_cast<std::size_t>(aktPos)] = kanten.vorhanden(aktPos, aktPos) ? 1 : 0;
  eigeneZeileVon = aktPos;
  aktZeile = eigeneZeile.data();
}

int32_t TReise2Backtrack::bewertung(double laenge) { return ganzzahlBegrenzt(std::llrint(laenge * 1000.0)); }

TZugWorte TReise2Backtrack::wegWorte(int32_t zaehler, int32_t versuchNr) const {
  if (!imGraph(kanten, zaehler) || versuchNr < 0 || static_cast<std::size_t>(versuchNr) >= besucht.size())
    return TBackOne::wegWorte(zaehler, versuchNr);
  const int32_t von = besucht[static_cast<std::size_t>(versuchNr)];
  if (!imGraph(kanten, von)) return TBackOne::wegWorte(zaehler, versuchNr);
  return kantenWorte(kanten, von, zaehler);
}

TZugWorte TReise2Backtrack::zugWorte(int32_t zaehler, int32_t versuchNr) const {
  if (!imGraph(kanten, zaehler) || !imGraph(kanten, aktPos)) return TBackOne::zugWorte(zaehler, versuchNr);
  TZugWorte w = kantenWorte(kanten, aktPos, zaehler);
  // A node on the way again is refused, except the start as the closing move of the Hamilton
  // line (a journey has reached its goal before every node is on the way).
  const bool schliesst = zaehler == startPos && besucht.size() == static_cast<std::size_t>(knotenAnz);
  const bool wieder = aufWeg[static_cast<std::size_t>(zaehler)] != 0 && !schliesst;
  const bool verbunden = kanten.vorhanden(aktPos, zaehler);
  if (!verbunden || (wieder && zaehler == aktPos)) {
    nichtVerbunden(w, kanten, aktPos, zaehler);
  } else if (wieder) {
    ablehnen(w, text::arg(uebersetzen("graphReise", "%1 schon besucht"), {knotenName(kanten, zaehler)}),
             uebersetzen("graphReise", "besucht"));
  }
  return w;
}

void TReise2Backtrack::gezogenZeigen(int32_t von) {
  graph.markiereKante(knoten(von), knoten(aktPos), TFarbe::fuchsia);
  if (anzeige.laenge) anzeige.laenge(laengeGerundet(aktWegLaenge));
  if (aktPos == zielPos && bestLaenge > aktWegLaenge) {
    bestLaenge = laengeGerundet(aktWegLaenge);
    if (anzeige.kurzLaenge) anzeige.kurzLaenge(bestLaenge);
  }
  laufSteuerung().aufWeiterWarten(abbruch);
}

void TReise2Backtrack::zurueckZeigen(int32_t von) {
  graph.markiereKante(knoten(von), knoten(aktPos), TFarbe::schwarz);
  if (anzeige.laenge) anzeige.laenge(laengeGerundet(aktWegLaenge));
  laufSteuerung().aufWeiterWarten(abbruch);
}

std::vector<int32_t> TReise2Backtrack::wegPositionen(TListe& l) const {
  std::vector<int32_t> weg = {startPos};
  for (l.reset(); !l.endpos(); l.advance()) weg.push_back(static_cast<TZug*>(l.getElem())->ziehen.zaehler);
  return weg;
}

double TReise2Backtrack::wegLaenge(TListe& l) const {
  const std::vector<int32_t> weg = wegPositionen(l);
  double laenge = 0.0;
  for (std::size_t i = 1; i < weg.size(); ++i) laenge += kanten.laenge(weg[i - 1], weg[i]);
  return laenge;
}

void TReise2Backtrack::reiseAusgeben() {
  wegZeichnen(graph, kanten, wegPositionen(*besteLoesung), laufSteuerung(), wegPause, abbruch);
}

void wegZeichnen(TMyGraph& g, const TKantenTafel& kanten, const std::vector<int32_t>& weg, TLaufSteuerung& lauf,
                 std::chrono::milliseconds pause, const bool& abbruch) {
  g.graphAusgeben();
  if (weg.empty()) return;
  g.markiereKnoten(kanten.knoten(weg.front()), TFarbe::rot);
  // Cancel ends the drawing at once (the page then shows the plain graph).
  for (std::size_t i = 1; i < weg.size() && !abbruch; ++i) {
    g.markiereKante(kanten.knoten(weg[i - 1]), kanten.knoten(weg[i]), TFarbe::fuchsia);
    // The edge was drawn from the middle of the node before: that node keeps its mark.
    g.markiereKnoten(kanten.knoten(weg[i - 1]), i == 1 ? TFarbe::rot : TFarbe::silber);
    g.markiereKnoten(kanten.knoten(weg[i]), i + 1 == weg.size() ? TFarbe::gelb : TFarbe::silber);
    if (!lauf.demoAktiv()) lauf.warten(pause, abbruch);
  }
}

// ---------------------------------------------------------------------------------------------
// The closed Hamilton line

void THamiltonBack::starteSucheBest() { versucheZugBest(*this, 0); }

// ---------------------------------------------------------------------------------------------
// The Euler line

std::unique_ptr<TMyGraph> TEulerBack::kopie(TMyGraph& g) {
  std::unique_ptr<TBase> k = g.copy();
  return std::unique_ptr<TMyGraph>(static_cast<TMyGraph*>(k.release()));
}

TEulerBack::TEulerBack(TMyGraph& g, int32_t s)
    : graph(kopie(g)), startPos(s), aktPos(s), eckenAnz(graph->edgeCount()), kanten(*graph) {
  knotenAnz = kanten.anzahl();
  enden.reserve(static_cast<std::size_t>(eckenAnz));
}

TZugWorte TEulerBack::wegWorte(int32_t zaehler, int32_t versuchNr) const {
  if (!imGraph(kanten, zaehler) || versuchNr < 0 || static_cast<std::size_t>(versuchNr) > enden.size())
    return TBackOne::wegWorte(zaehler, versuchNr);
  const int32_t von = versuchNr == 0 ? startPos : enden[static_cast<std::size_t>(versuchNr) - 1];
  if (!imGraph(kanten, von)) return TBackOne::wegWorte(zaehler, versuchNr);
  return kantenWorte(kanten, von, zaehler);
}

TZugWorte TEulerBack::zugWorte(int32_t zaehler, int32_t versuchNr) const {
  if (!imGraph(kanten, zaehler) || !imGraph(kanten, aktPos)) return TBackOne::zugWorte(zaehler, versuchNr);
  TZugWorte w = kantenWorte(kanten, aktPos, zaehler);
  if (kanten.vorhanden(aktPos, zaehler)) return w;
  // The search removes the edges it uses from its copy of the graph: an edge of the line so far
  // is gone, in either direction.
  int32_t von = startPos;
  for (const int32_t nach : enden) {
    if ((von == aktPos && nach == zaehler) || (von == zaehler && nach == aktPos)) {
      ablehnen(w, uebersetzen("graphReise", "Kante schon benutzt"), uebersetzen("graphReise", "benutzt"));
      return w;
    }
    von = nach;
  }
  nichtVerbunden(w, kanten, aktPos, zaehler);
  return w;
}

void TEulerBack::ziehen(int32_t zaehler, int32_t) {
  const int32_t von = aktPos;
  graph->deleteEdge(kanten.knotenWert(von), kanten.knotenWert(zaehler));
  kanten.abgleichen(von, zaehler);
  enden.push_back(zaehler);
  aktPos = zaehler;
  if (laufSteuerung().demoAktiv() && !abbruch) {
    graph->markiereKante(knoten(von), knoten(zaehler), TFarbe::fuchsia);
    laufSteuerung().aufWeiterWarten(abbruch);
  } else {
    zugPumpe.nachZug(laufSteuerung());
  }
}

void TEulerBack::zugZurueck(int32_t, int32_t) {
  const int32_t von = aktPos;
  enden.pop_back();
  const int32_t p = enden.empty() ? startPos : enden.back();
  graph->insertEdge(kanten.knotenWert(von).copy(), kanten.knotenWert(p).copy());
  kanten.abgleichen(von, p);
  aktPos = p;
  if (laufSteuerung().demoAktiv() && !abbruch) {
    graph->markiereKante(knoten(von), knoten(p), TFarbe::schwarz);
    laufSteuerung().aufWeiterWarten(abbruch);
  }
}

std::vector<int32_t> TEulerBack::linienPositionen() const {
  std::vector<int32_t> linie = {startPos};
  TListe& l = *aktuelleLoesung;
  for (l.reset(); !l.endpos(); l.advance()) linie.push_back(static_cast<TZug*>(l.getElem())->ziehen.zaehler);
  return linie;
}

void TEulerBack::reiseAusgeben() {
  graph->markiereKnoten(knoten(startPos), TFarbe::rot);
  const std::vector<int32_t> linie = linienPositionen();
  for (std::size_t i = 1; i < linie.size() && !abbruch; ++i) {
    const bool demo = laufSteuerung().demoAktiv();
    if (!demo) {
      graph->markiereKante(knoten(linie[i - 1]), knoten(linie[i]), TFarbe::fuchsia);
      // The edge was drawn from the middle of the node before: that node keeps its mark.
      if (i > 1) graph->markiereKnoten(knoten(linie[i - 1]), TFarbe::gruen);
    }
    graph->markiereKnoten(knoten(linie[i]), i + 1 == linie.size() ? TFarbe::gelb : TFarbe::gruen);
    graph->markiereKnoten(knoten(startPos), TFarbe::rot);
    if (!demo) laufSteuerung().warten(wegPause, abbruch);
  }
}
