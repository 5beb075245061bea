#pragma once
// What the two map workloads (graph flaechen, graph faerbung) share: the drawing is loaded and
// checked as "Färbung" checks it, and a result or a refusal is one line on standard output. A
// drawing the page refuses is an input error: exit status 1.

#include <cstdio>
#include <string>

#include "bench/GraphArbeit.h"
#include "lib/polygonclss.h"

namespace kartenArbeit {

// Written whole: a node name read from a file may hold any character.
inline void zeileAusgeben(std::string zeile) {
  zeile += '\n';
  std::fwrite(zeile.data(), 1, zeile.size(), stdout);
  std::fflush(stdout);
}

// Loads the file of the only argument into g and checks the drawing. 0 when a map can be made
// of it; otherwise the exit status, with the usage, the loader's error or the refusal printed.
inline int ladenUndPruefen(const TArgumente& argumente, TEuklidGraph& g) {
  if (argumente.size() != 1) return graphArbeit::aufrufFehlerMelden();
  if (!graphArbeit::laden(argumente[0], g)) return 1;
  if (const TGraphMeldung m = TPolygonNetz::zeichnungPruefen(g); m != TGraphMeldung::keine) {
    zeileAusgeben(g.fehlerText(m));
    return 1;
  }
  return 0;
}

// A degenerate face: message 90 with its corners.
inline int entartet(TEuklidGraph& g, TListe& flaeche) {
  g.entartet = flaeche.copyListe();
  zeileAusgeben(g.fehlerText(TGraphMeldung::entartetesPolygon));
  return 1;
}

}  // namespace kartenArbeit
