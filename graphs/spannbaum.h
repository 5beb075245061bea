#pragma once
// The shortest spanning tree of the drawn graph, built greedily and always right:
//   Kruskal takes the edges by length, shortest first (ties in the graph's own order of nodes
//   and neighbours), accepts an edge that joins two parts and rejects one that would close a
//   cycle; one step is one edge looked at.
//   Prim grows one tree from the first node, always adding the shortest edge that leaves it
//   (ties: the tree node that joined first, then its neighbour order); the edges leaving the
//   tree wait in a queue, and one taken from it whose far end has joined meanwhile is
//   rejected; one step is one edge taken from the queue.
// Both stop once the tree holds every node.
//
// Edges and lengths are the journey's (TKantenTafel); an edge that findEdge finds from one end
// only counts as well, as an edge has no direction here.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "backtracking/gierigeSuche.h"
#include "graphs/graphReise.h"
#include "lib/uebersetzung.h"

// An edge of the tree, from a to b: as Kruskal met it in the graph, as Prim added b.
struct TSpannKante {
  int32_t a;
  int32_t b;
  bool operator==(const TSpannKante&) const = default;
};

class TSpannbaum : public TGierigeSuche {
 public:
  explicit TSpannbaum(TMyGraph& g);

  // Every node can be reached from every other over the edges (a spanning tree exists).
  bool zusammenhaengend() const;
  // What the page says when it is not (translated in context "TSpannbaum").
  static constexpr const char* nichtZusammenhaengend = TEXT_MERKEN("TSpannbaum", "Der Graph ist nicht zusammenhängend");
  // Builds the tree. A demonstration draws each edge looked at, an accepted one green, a
  // rejected one red until the next step and then grey, with a pause after each step.
  virtual void suchen() = 0;
  // The graph anew with the tree's edges in green. The order in which they were added is what
  // the demonstration shows; the result is drawn at once.
  void baumAusgeben();
  // The method's name ("Kruskal", "Prim").
  virtual const char* name() const = 0;
  // The graph's nodes and edges as the method sees them.
  const TKantenTafel& tafel() const { return kanten; }
  // Every edge once, as a pair of positions: at the end that comes first in the node list, in
  // the order of the nodes and their neighbours.
  std::vector<TSpannKante> kantenListe() const;

  std::vector<TSpannKante> baum;  // in the order added
  double laenge = 0.0;            // of the tree: the lengths added up in that order
  // Where a demonstration shows the length of the tree so far (rounded).
  std::function<void(int32_t)> laengeAnzeigen;

  TMyGraph& graph;  // the page's graph: not owned, not changed

 protected:
  // A step: the edge a-b was looked at and accepted or rejected.
  void kanteGeprueft(int32_t a, int32_t b, bool angenommen);
  bool fertig() const { return static_cast<int32_t>(baum.size()) + 1 >= kanten.anzahl(); }

  TKantenTafel kanten;
  // The neighbours of each node: its own list first, then those that reach it only from their
  // side.
  std::vector<std::vector<int32_t>> nachbarn;

 private:
  void kanteZeigen(int32_t a, int32_t b, TFarbe farbe);
  std::optional<TSpannKante> abgelehnt;  // drawn red until the next step
};

class TKruskal final : public TSpannbaum {
 public:
  using TSpannbaum::TSpannbaum;
  void suchen() override;
  const char* name() const override { return "Kruskal"; }
};

class TPrim final : public TSpannbaum {
 public:
  using TSpannbaum::TSpannbaum;
  void suchen() override;
  const char* name() const override { return "Prim"; }
};
