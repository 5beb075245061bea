#pragma once
// The graph workloads: knobelwerk-bench graph UNTERARBEIT [ARGUMENTE]. Each file registers its
// own with KNOBELWERK_GRAPH_ARBEIT; the workload "graph" picks one by its first argument. All of
// them load their graph file with graphArbeit::laden, the graph page's own loader.

#include <string>

#include "bench/Arbeit.h"
#include "lib/euklidgraphclss.h"

struct TGraphArbeit {
  const char* name;
  const char* aufruf;  // the usage line after "knobelwerk-bench "
  int (*lauf)(const TArgumente& argumente);
};

namespace graphArbeit {
bool registrieren(const TGraphArbeit& arbeit);
// Loads the file into graph as the page does. On failure prints the error text as one line on
// standard output and returns false; the workload then exits with status 1.
bool laden(const std::string& datei, TEuklidGraph& graph);
// Exit status of a usage error; prints the usage line of the running graph workload.
int aufrufFehlerMelden();
}  // namespace graphArbeit

#define KNOBELWERK_GRAPH_ARBEIT(name, aufruf, funktion)                                              \
  static const bool KNOBELWERK_ARBEIT_VERKETTEN(graphArbeitRegistriert, __LINE__) [[maybe_unused]] = \
      graphArbeit::registrieren(TGraphArbeit{name, aufruf, funktion})
