// graph UNTERARBEIT ...: the workloads on a drawn graph (graph info, and what the graph page's
// searches add), each registered in its own file.

#include <cstdio>
#include <vector>

#include "bench/GraphArbeit.h"
#include "lib/euklidgraphDatei.h"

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
}  // namespace graphArbeit

KNOBELWERK_ARBEIT("graph", "graph info|reise|euler|hamilton|flaechen|faerbung DATEI ...", graphArbeit::graph);
