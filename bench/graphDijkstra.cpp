// graph dijkstra DATEI START ZIEL: the shortest way between the nodes named START and ZIEL by
// Dijkstra, as "Kürzeste Wege" finds it: "<length> <names joined by ,>" as graph reise prints
// it, or "-" when the goal cannot be reached; the page's refusals as graph reise gives them.
// With --vergleich the backtracking of "Beste Reise" runs on the same graph as well; both must
// give the same length (in the page's thousandths of a pixel), and the steps of Dijkstra (nodes
// taken from the queue), the moves of the backtracking and both times go to standard error.

#include <cstdio>

#include "bench/GraphArbeit.h"
#include "bench/Vergleich.h"
#include "graphs/dijkstra.h"

namespace {

int dijkstra(const TArgumente& argumente) {
  if (argumente.size() != 3) return graphArbeit::aufrufFehlerMelden();
  TMyGraph g(nullptr);
  if (!graphArbeit::laden(argumente[0], g)) return 1;
  if (!graphArbeit::knotenGenug(g)) return 1;
  int32_t s = -1;
  int32_t z = -1;
  if (!graphArbeit::startUndZiel(g, argumente[1], argumente[2], s, z)) return 1;
  TDijkstra d(g, s, z);
  d.suchen();
  const std::vector<int32_t> weg = d.weg();
  graphArbeit::zeileAusgeben(graphArbeit::wegText(d.tafel(), weg, true));
  if (!arbeiten::vergleich()) return 0;

  TZugZaehler& zaehler = TLaufSteuerung::still().zugZaehler;
  const int64_t vorher = zaehler.gemacht;
  TReise2Backtrack r(g, s, z);
  bool erfolgreich = false;
  r.sucheBesteLoesung(erfolgreich);
  const int64_t zuege = zaehler.gemacht - vorher;
  const bool gleich = erfolgreich == !weg.empty() &&
                      (!erfolgreich || TReise2Backtrack::bewertung(r.wegLaenge(*r.besteLoesung)) ==
                                           TReise2Backtrack::bewertung(d.laenge()));
  if (!gleich) {
    std::fprintf(stderr, "Abweichung: die Beste Reise ergibt %s\n",
                 graphArbeit::wegText(d.tafel(), erfolgreich ? r.wegPositionen(*r.besteLoesung) : std::vector<int32_t>{},
                                      true)
                     .c_str());
    return 1;
  }
  arbeiten::schrittVergleich(
      "graph dijkstra", "Dijkstra", d.schritte, zuege,
      [&] {
        TDijkstra e(g, s, z);
        e.suchen();
      },
      [&] {
        TReise2Backtrack e(g, s, z);
        bool gefunden = false;
        e.sucheBesteLoesung(gefunden);
      });
  return 0;
}

}  // namespace

KNOBELWERK_GRAPH_ARBEIT("dijkstra", "graph dijkstra DATEI START ZIEL", dijkstra);
