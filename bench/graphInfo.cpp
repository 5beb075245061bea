// graph info FILE: loads a graph file as the graph page does and prints
// "<nodes> <edges> <connected parts> <crossing edge pairs>" (an isolated node is a part of its
// own, two edges lying on one another cross), or the loader's error text and exit status 1.

#include <cstdio>

#include "bench/GraphArbeit.h"

namespace {

int info(const TArgumente& argumente) {
  if (argumente.size() != 1) return graphArbeit::aufrufFehlerMelden();
  TEuklidGraph g(nullptr);
  if (!graphArbeit::laden(argumente[0], g)) return 1;
  TKantenDaten kante1;
  TKantenDaten kante2;
  const int32_t schnitte = g.anzKantenSchnitte(kante1, kante2);
  std::printf("%d %d %d %d\n", static_cast<int>(g.count()), g.edgeCount(), g.partCount(), schnitte);
  return 0;
}

}  // namespace

KNOBELWERK_GRAPH_ARBEIT("info", "graph info DATEI", info);
