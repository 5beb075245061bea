// The searches of the graph page on a graph file, loaded as the page loads it:
//   graph reise FILE START ZIEL   the shortest journey between the nodes named START and ZIEL:
//                                 "<length> <names joined by ,>", or "-" when there is none;
//   graph euler FILE              an Euler line: "<names joined by ,>", or "-" when the search
//                                 finds none (edges in more than one piece are refused at once);
//   graph hamilton FILE           the shortest closed Hamilton line from the first node:
//                                 "<length> <names joined by ,>" ending with the start, or "-".
// The length is the sum of the exact edge lengths along the way, in its order, as %.2f. Where
// the page refuses to start (an empty graph, a single node, start and goal the same, no start
// of an Euler line), the page's message is printed instead, as the models word it. A name stands for the first node of that name in the file; a name the file does
// not hold is an input error. With --vergleich a plain recursion over a table of edges and a
// flag per node, in the same order and with the same bound, is timed beside the engine.

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/GraphArbeit.h"
#include "bench/Vergleich.h"
#include "graphs/graphReise.h"
#include "lib/wertStrom.h"

namespace {


// The longest graph the plain twin builds its table for.
constexpr int32_t vergleichGrenze = 1024;

struct TErgebnis {
  std::vector<int32_t> weg;  // node positions; empty: none found
  bool operator==(const TErgebnis&) const = default;
};

using graphArbeit::knotenGenug;
using graphArbeit::zeileAusgeben;

std::string ausgabe(const TKantenTafel& t, const TErgebnis& e, bool mitLaenge) {
  return graphArbeit::wegText(t, e.weg, mitLaenge);
}

TErgebnis reiseMitEngine(TMyGraph& g, int32_t s, int32_t z) {
  TReise2Backtrack r(g, s, z);
  bool erfolgreich = false;
  r.sucheBesteLoesung(erfolgreich);
  return erfolgreich ? TErgebnis{r.wegPositionen(*r.besteLoesung)} : TErgebnis{};
}

TErgebnis hamiltonMitEngine(TMyGraph& g) {
  THamiltonBack h(g, 0);
  bool erfolgreich = false;
  h.sucheBesteLoesung(erfolgreich);
  return erfolgreich ? TErgebnis{h.wegPositionen(*h.besteLoesung)} : TErgebnis{};
}

TErgebnis eulerMitEngine(TMyGraph& g, int32_t s) {
  TEulerBack e(g, s);
  bool erfolgreich = false;
  e.sucheEineLoesung(erfolgreich);
  return erfolgreich ? TErgebnis{e.linienPositionen()} : TErgebnis{};
}

// The plain twins: a table of edges and lengths, a flag per node, the way on an array; the
// candidates in the order of the node list, the bound on the same rating as the engine's.
class TSchlicht {
 public:
  explicit TSchlicht(const TKantenTafel& t) : n(t.anzahl()) {
    kante.assign(static_cast<std::size_t>(n) * n, 0);
    laenge.assign(kante.size(), 0.0);
    for (int32_t a = 0; a < n; ++a) {
      for (int32_t b = 0; b < n; ++b) {
        kante[idx(a, b)] = t.vorhanden(a, b);
        laenge[idx(a, b)] = t.laenge(a, b);
      }
    }
    for (uint8_t k : kante) kantenZahl += k;
  }

  TErgebnis reise(int32_t s, int32_t z) {
    vorbereiten(s);
    ziel = z;
    rund = false;
    bestSuche(s, 1);
    return {bester};
  }

  TErgebnis hamilton() {
    vorbereiten(0);
    ziel = 0;
    rund = true;
    bestSuche(0, 1);
    return {bester};
  }

  // eckenAnz: the number of edges of the graph, as the engine counts them.
  TErgebnis euler(int32_t s, int32_t eckenAnz) {
    vorbereiten(s);
    ecken = eckenAnz;
    std::vector<uint8_t> frei = kante;
    if (eckenAnz > 0 && eulerSuche(s, 1, frei)) bester.assign(weg.begin(), weg.begin() + eckenAnz + 1);
    return {bester};
  }

 private:
  std::size_t idx(int32_t a, int32_t b) const { return static_cast<std::size_t>(a) * n + b; }

  void vorbereiten(int32_t s) {
    besucht.assign(static_cast<std::size_t>(n), 0);
    besucht[static_cast<std::size_t>(s)] = 1;
    weg.assign(static_cast<std::size_t>(n) + 2 + kantenZahl, 0);
    weg[0] = s;
    bester.clear();
    besterWert = 2147483647;
    wegLaenge = 0.0;
  }

  void bestSuche(int32_t pos, int32_t tiefe) {
    for (int32_t z = 0; z < n; ++z) {
      if (!kante[idx(pos, z)]) continue;
      const bool schliesst = besucht[static_cast<std::size_t>(z)] != 0;
      if (schliesst && !(rund && z == ziel && tiefe == n)) continue;
      wegLaenge += laenge[idx(pos, z)];
      weg[static_cast<std::size_t>(tiefe)] = z;
      const int32_t wert = TReise2Backtrack::bewertung(wegLaenge);
      if (wert < besterWert) {
        if (rund ? schliesst : z == ziel) {
          besterWert = wert;
          bester.assign(weg.begin(), weg.begin() + tiefe + 1);
        } else {
          besucht[static_cast<std::size_t>(z)] = 1;
          bestSuche(z, tiefe + 1);
          besucht[static_cast<std::size_t>(z)] = 0;
        }
      }
      wegLaenge -= laenge[idx(z, pos)];
    }
  }

  bool eulerSuche(int32_t pos, int32_t tiefe, std::vector<uint8_t>& frei) {
    for (int32_t z = 0; z < n; ++z) {
      if (!frei[idx(pos, z)]) continue;
      frei[idx(pos, z)] = frei[idx(z, pos)] = 0;
      weg[static_cast<std::size_t>(tiefe)] = z;
      if (tiefe == ecken || eulerSuche(z, tiefe + 1, frei)) return true;
      frei[idx(pos, z)] = frei[idx(z, pos)] = 1;
    }
    return false;
  }

  int32_t n;
  std::vector<uint8_t> kante;
  std::vector<double> laenge;
  int32_t kantenZahl = 0;
  std::vector<uint8_t> besucht;
  std::vector<int32_t> weg;
  std::vector<int32_t> bester;
  int32_t besterWert = 2147483647;
  double wegLaenge = 0.0;
  int32_t ziel = 0;
  bool rund = false;
  int32_t ecken = 0;
};

// With --vergleich: the twin must agree, then both are timed.
int vergleichen(const char* name, const TKantenTafel& t, bool mitLaenge, const TErgebnis& engine,
                const std::function<TErgebnis()>& motor, const std::function<TErgebnis(TSchlicht&)>& schlicht) {
  if (!arbeiten::vergleich()) return 0;
  if (t.anzahl() > vergleichGrenze) {
    std::fprintf(stderr, "%s: kein Vergleich bei mehr als %d Knoten\n", name, vergleichGrenze);
    return 0;
  }
  TSchlicht twin(t);
  const TErgebnis e = schlicht(twin);
  if (!(e == engine)) {
    std::fprintf(stderr, "Abweichung: die schlichte Rekursion ergibt %s\n", ausgabe(t, e, mitLaenge).c_str());
    return 1;
  }
  arbeiten::zeitVergleich(name, [&] { motor(); }, [&] { schlicht(twin); });
  return 0;
}

int reise(const TArgumente& argumente) {
  if (argumente.size() != 3) return graphArbeit::aufrufFehlerMelden();
  TMyGraph g(nullptr);
  if (!graphArbeit::laden(argumente[0], g)) return 1;
  if (!knotenGenug(g)) return 1;
  int32_t s = -1;
  int32_t z = -1;
  if (!graphArbeit::startUndZiel(g, argumente[1], argumente[2], s, z)) return 1;
  const TErgebnis e = reiseMitEngine(g, s, z);
  TKantenTafel t(g);
  zeileAusgeben(ausgabe(t, e, true));
  return vergleichen(
      "graph reise", t, true, e, [&] { return reiseMitEngine(g, s, z); },
      [&](TSchlicht& twin) { return twin.reise(s, z); });
}

int euler(const TArgumente& argumente) {
  if (argumente.size() != 1) return graphArbeit::aufrufFehlerMelden();
  TMyGraph g(nullptr);
  if (!graphArbeit::laden(argumente[0], g)) return 1;
  if (!knotenGenug(g)) return 1;
  const int32_t s = eulerStartKnotenSuchen(g);
  if (s < 0) {
    zeileAusgeben(keineEulerlinie);
    return 1;
  }
  const TErgebnis e = eulerMitEngine(g, s);
  TKantenTafel t(g);
  zeileAusgeben(ausgabe(t, e, false));
  const int32_t eckenAnz = g.edgeCount();
  return vergleichen(
      "graph euler", t, false, e, [&] { return eulerMitEngine(g, s); },
      [&](TSchlicht& twin) { return twin.euler(s, eckenAnz); });
}

int hamilton(const TArgumente& argumente) {
  if (argumente.size() != 1) return graphArbeit::aufrufFehlerMelden();
  TMyGraph g(nullptr);
  if (!graphArbeit::laden(argumente[0], g)) return 1;
  if (!knotenGenug(g)) return 1;
  const TErgebnis e = hamiltonMitEngine(g);
  TKantenTafel t(g);
  zeileAusgeben(ausgabe(t, e, true));
  return vergleichen(
      "graph hamilton", t, true, e, [&] { return hamiltonMitEngine(g); },
      [](TSchlicht& twin) { return twin.hamilton(); });
}

}  // namespace

KNOBELWERK_GRAPH_ARBEIT("reise", "graph reise DATEI START ZIEL", reise);
KNOBELWERK_GRAPH_ARBEIT("euler", "graph euler DATEI", euler);
KNOBELWERK_GRAPH_ARBEIT("hamilton", "graph hamilton DATEI", hamilton);
