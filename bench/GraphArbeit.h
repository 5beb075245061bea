#pragma once
// The graph workloads: knobelwerk-bench graph UNTERARBEIT [ARGUMENTE]. Each file registers its
// own with KNOBELWERK_GRAPH_ARBEIT; the workload "graph" picks one by its first argument. All of
// them load their graph file with graphArbeit::laden, the graph page's own loader.

#include <cstdint>
#include <string>
#include <vector>

#include "bench/Arbeit.h"
#include "lib/euklidgraphclss.h"

class TKantenTafel;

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

// One line on standard output, written whole: a name read from the file may hold any
// character, a zero included.
void zeileAusgeben(const std::string& zeile);
// The page's checks before a run: an empty graph and a single node are refused with the
// page's message (printed); false then.
bool knotenGenug(TEuklidGraph& g);
// The positions of the nodes named start and ziel (the first node of a name), as the journey
// takes them; prints the refusal and returns false for a name the graph does not hold and for
// start = ziel.
bool startUndZiel(TEuklidGraph& g, const std::string& start, const std::string& ziel, int32_t& s, int32_t& z);
// "<length> <names joined by ,>" (mitLaenge) or "<names>" for a way of node positions; "-"
// for none. The length is the sum of the exact edge lengths along the way, in its order, %.2f.
std::string wegText(const TKantenTafel& t, const std::vector<int32_t>& weg, bool mitLaenge);
}  // namespace graphArbeit

#define KNOBELWERK_GRAPH_ARBEIT(name, aufruf, funktion)                                              \
  static const bool KNOBELWERK_ARBEIT_VERKETTEN(graphArbeitRegistriert, __LINE__) [[maybe_unused]] = \
      graphArbeit::registrieren(TGraphArbeit{name, aufruf, funktion})
