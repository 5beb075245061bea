#include "graphs/myGraph.h"

std::unique_ptr<TBase> TMyGraph::copy() {
  auto g = std::make_unique<TMyGraph>(image);
  copyNodes(*g);
  return g;
}

void TMyGraph::auswahlInit() {
  // Any action that has marked something (the first node of an edge, the first edge of a cut,
  // a start node, a held node) leaves no trace behind.
  if (clickAnz != 0 || eingabeModus == TEingabeModus::ziehenAktiv) graphAusgeben();
  eingabeModus = TEingabeModus::nichts;
  reiseModus = TReiseModus::keineReise;
  clickAnz = 0;
  ersteKante.reset();
  start.reset();
  ziel.reset();
}
