// graph UNTERARBEIT ...: the workloads on a drawn graph (graph info, and what the graph page's
// searches add), each registered in its own file.

#include <cstdio>
#include <utility>
#include <vector>

#include "bench/GraphArbeit.h"
#include "graphs/graphReise.h"
#include "lib/euklidgraphDatei.h"
#include "lib/wertStrom.h"

namespace graphArbeit {
namespace {
std::vector<TGraphArbeit>& tabelle() {
  static std::vector<TGraphArbeit> t;
  return t;
}
const TGraphArbeit* laufend = nullptr;

int aufruf() {
  for (const TGraphArbeit& a : tabelle()) std::fprintf(stderr, "Aufruf: knobelwerk-bench %s\n", a.aufruf);
  return arbeiten::aufrufFehler;
}

int graph(const TArgumente& argumente) {
  if (argumente.empty()) return aufruf();
  for (const TGraphArbeit& a : tabelle()) {
    if (a.name == argumente.front()) {
      laufend = &a;
      return a.lauf(TArgumente(argumente.begin() + 1, argumente.end()));
    }
  }
  return aufruf();
}
}  // namespace

bool registrieren(const TGraphArbeit& arbeit) {
  tabelle().push_back(arbeit);
  return true;
}

bool laden(const std::string& datei, TEuklidGraph& graph) {
  const auto fehler = euklidGraphDatei::lesen(datei, graph);
  if (!fehler) return true;
  // Written whole: a class name read from the file may hold any character, a zero included.
  // Only its line breaks become blanks, so the text stays one line.
  std::string zeile = *fehler;
  for (char& c : zeile)
    if (c == '\n' || c == '\r') c = ' ';
  zeile += '\n';
  std::fwrite(zeile.data(), 1, zeile.size(), stdout);
  return false;
}

int aufrufFehlerMelden() {
  if (!laufend) return aufruf();
  std::fprintf(stderr, "Aufruf: knobelwerk-bench %s\n", laufend->aufruf);
  return arbeiten::aufrufFehler;
}

void zeileAusgeben(const std::string& zeile) {
  const std::string s = zeile + "\n";
  std::fwrite(s.data(), 1, s.size(), stdout);
}

bool knotenGenug(TEuklidGraph& g) {
  const TGraphMeldung nein = g.knotenPruefen(true);
  if (nein == TGraphMeldung::keine) return true;
  zeileAusgeben(g.fehlerText(nein));
  return false;
}

namespace {
// The position of the first node named name, or −1.
int32_t knotenMitNamen(TEuklidGraph& g, const std::string& name) {
  const std::u16string gesucht = utf16AusUtf8(name);
  for (g.reset(); !g.endpos(); g.advance()) {
    const TKnotenDaten* k = TEuklidGraph::knotenDatenVon(g.getNode());
    if (k && k->name == gesucht) return g.currentPos();
  }
  return -1;
}
}  // namespace

bool startUndZiel(TEuklidGraph& g, const std::string& start, const std::string& ziel, int32_t& s, int32_t& z) {
  s = knotenMitNamen(g, start);
  z = knotenMitNamen(g, ziel);
  for (const auto& [pos, name] : {std::pair{s, &start}, std::pair{z, &ziel}}) {
    if (pos < 0) {
      zeileAusgeben("Der Graph hat keinen Knoten " + *name);
      return false;
    }
  }
  if (s == z) {
    zeileAusgeben(g.fehlerText(TGraphMeldung::knotenGleich));
    return false;
  }
  return true;
}

std::string wegText(const TKantenTafel& t, const std::vector<int32_t>& weg, bool mitLaenge) {
  if (weg.empty()) return "-";
  std::string namen;
  double laenge = 0.0;
  for (std::size_t i = 0; i < weg.size(); ++i) {
    if (i > 0) {
      namen += ",";
      laenge += t.laenge(weg[i - 1], weg[i]);
    }
    namen += utf8AusUtf16(t.knoten(weg[i]).name);
  }
  if (!mitLaenge) return namen;
  char zahl[64];
  std::snprintf(zahl, sizeof zahl, "%.2f", laenge);
  return std::string(zahl) + " " + namen;
}
}  // namespace graphArbeit

KNOBELWERK_ARBEIT("graph", "graph info|reise|euler|hamilton|dijkstra|spannbaum|flaechen|faerbung DATEI ...", graphArbeit::graph);
