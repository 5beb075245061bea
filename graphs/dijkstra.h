#pragma once
// Dijkstra's shortest ways on the drawn graph: from the start, the node nearest to it that is
// not final yet is taken from the queue; its distance is final, and the edges leaving it may
// shorten the ways to its neighbours. The search ends when the goal is taken, or when the
// queue is empty and the goal cannot be reached. One step is one node taken from the queue.
//
// Edges and lengths are the journey's (TKantenTafel): an edge is there when findEdge finds it,
// its length is the distance of its ends. Of two equally long ways the one the journey's
// backtracking meets first is kept, i.e. the smaller in the order of node positions, so that
// "Kürzeste Wege" and "Beste Reise" show the same way.

#include <chrono>
#include <cstdint>
#include <queue>
#include <utility>
#include <vector>

#include "backtracking/gierigeSuche.h"
#include "graphs/graphReise.h"

class TDijkstra final : public TGierigeSuche {
 public:
  TDijkstra(TMyGraph& g, int32_t s, int32_t z);

  // Searches; true when the goal was reached (false also after cancel). A demonstration
  // marks the node taken in aqua (the nodes taken before silver, the start red, the goal
  // yellow until it is taken), writes each node's distance beside it in blue and draws the
  // edges of the shortest-way tree in green as they change, with a pause after each step.
  bool suchen();
  // The shortest way from the start to the goal by node positions; empty when the goal was
  // not reached.
  std::vector<int32_t> weg() const;
  // Its exact length: its edges' lengths added up in the order of the way.
  double laenge() const { return abstand[static_cast<std::size_t>(zielPos)]; }
  // Draws the way found as "Beste Reise" draws its result.
  void wegAusgeben();
  // The graph's nodes and edges as the search sees them.
  const TKantenTafel& tafel() const { return kanten; }

  // Where a demonstration shows the distance of the node taken and the goal's so far.
  TReise2Anzeige anzeige;
  // The pause after each edge when the way is drawn outside a demonstration.
  std::chrono::milliseconds wegPause{500};

  TMyGraph& graph;  // the page's graph: not owned, not changed
  const int32_t startPos;
  const int32_t zielPos;

 private:
  // The way over u to v is better than v's way so far: shorter, or as long and smaller.
  bool besser(int32_t u, int32_t v, double ueberU) const;
  std::vector<int32_t> pfad(int32_t v) const;

  // The demonstration's drawing.
  void knotenZeigen(int32_t v);
  void abstandZeigen(int32_t v);
  void kanteZeigen(int32_t a, int32_t b, TFarbe farbe);
  TFarbe knotenFarbe(int32_t v) const;

  TKantenTafel kanten;
  std::vector<double> abstand;
  std::vector<int32_t> vorgaenger;  // −1: none yet
  std::vector<uint8_t> fertig;
  using TEintrag = std::pair<double, int32_t>;
  // Nearest first; of equal distances the smaller position. Entries whose distance has been
  // shortened since stay in the queue and are passed over.
  std::priority_queue<TEintrag, std::vector<TEintrag>, std::greater<>> schlange;
  int32_t genommen = -1;  // the node taken last
  std::vector<int32_t> beschriftung;  // width of the distance written beside each node
};
