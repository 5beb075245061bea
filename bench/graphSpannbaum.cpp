// graph spannbaum DATEI kruskal|prim: the shortest spanning tree by Kruskal or Prim, as the
// graph page builds it: "<total length> <edges in the order they were added, each as its two
// node names joined by -, joined by ,>", the length as the sum of the exact edge lengths in that
// order, %.2f. Refused as the page refuses, with its message (an empty graph, a single node, a
// graph in more than one piece).
// With --vergleich an exact backtracking search for the shortest spanning tree runs on the
// same graph as well (the engine's branch and bound over the edges); both must give the same
// length (in thousandths of a pixel), and the steps of the greedy method (edges looked at), the
// moves of the backtracking and both times go to standard error.

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "backtracking/backclss.h"
#include "bench/GraphArbeit.h"
#include "bench/Vergleich.h"
#include "graphs/spannbaum.h"
#include "lib/wertStrom.h"

namespace {

// The exact search: a move adds an edge to the forest; the edges are taken by length (as
// Kruskal looks at them) and only in increasing order, so that each forest is built once. The
// rating of a forest is its length plus the shortest edges it could still take, a bound that
// never overestimates, so branch and bound cuts whatever cannot beat the best tree found.
class TSpannBacktrack final : public TBacktrack {
 public:
  explicit TSpannBacktrack(const TSpannbaum& b) : TBacktrack(true), n(b.tafel().anzahl()), kanten(b.kantenListe()) {
    const TKantenTafel& t = b.tafel();
    std::stable_sort(kanten.begin(), kanten.end(),
                     [&](const TSpannKante& x, const TSpannKante& y) { return t.laenge(x.a, x.b) < t.laenge(y.a, y.b); });
    m = static_cast<int32_t>(kanten.size());
    summe.assign(kanten.size() + 1, 0.0);
    for (std::size_t i = 0; i < kanten.size(); ++i) {
      laengen.push_back(t.laenge(kanten[i].a, kanten[i].b));
      summe[i + 1] = summe[i] + laengen[i];
    }
    for (int32_t i = 0; i < n; ++i) teil.push_back(i);
  }

  bool zugMoeglich(int32_t z, int32_t tiefe) override {
    const TSpannKante& k = kante(z);
    // Only later edges, joining two parts, and enough of them left to complete the tree.
    return z > letzte() && teil[ort(k.a)] != teil[ort(k.b)] && m - z >= n - 1 - tiefe;
  }
  void ziehen(int32_t z, int32_t) override {
    const TSpannKante& k = kante(z);
    TRueckweg& r = rueck.emplace_back();
    r.teil = teil[ort(k.b)];
    for (int32_t i = 0; i < n; ++i) {
      if (teil[ort(i)] == r.teil) {
        teil[ort(i)] = teil[ort(k.a)];
        r.knoten.push_back(i);
      }
    }
    gewaehlt.push_back(z);
    laenge += laengen[ort(z)];
  }
  void zugZurueck(int32_t z, int32_t) override {
    for (const int32_t i : rueck.back().knoten) teil[ort(i)] = rueck.back().teil;
    rueck.pop_back();
    gewaehlt.pop_back();
    laenge -= laengen[ort(z)];
  }
  bool zielErreicht(int32_t) override { return static_cast<int32_t>(gewaehlt.size()) == n - 1; }
  bool allesVersucht(int32_t z) override { return z >= m - 1; }
  int32_t bewerteLoesung(TListe&) override {
    const int32_t nach = gewaehlt.back() + 1;
    const int32_t fehlen = n - 1 - static_cast<int32_t>(gewaehlt.size());
    return TReise2Backtrack::bewertung(laenge + summe[ort(std::min(m, nach + fehlen))] - summe[ort(nach)]);
  }

  // The edges of the best tree, in the order chosen.
  std::vector<TSpannKante> baum() {
    std::vector<TSpannKante> b;
    for (besteLoesung->reset(); !besteLoesung->endpos(); besteLoesung->advance())
      b.push_back(kante(static_cast<TZug*>(besteLoesung->getElem())->ziehen.zaehler));
    return b;
  }

 protected:
  void starteSucheBest() override { versucheZugBest(*this, 0); }

 private:
  struct TRueckweg {
    int32_t teil;                 // the part the renamed nodes belonged to
    std::vector<int32_t> knoten;  // the renamed nodes
  };
  static std::size_t ort(int32_t i) { return static_cast<std::size_t>(i); }
  const TSpannKante& kante(int32_t z) const { return kanten[ort(z)]; }
  int32_t letzte() const { return gewaehlt.empty() ? -1 : gewaehlt.back(); }

  int32_t n;
  int32_t m = 0;
  std::vector<TSpannKante> kanten;
  std::vector<double> laengen;
  std::vector<double> summe;  // summe[i]: the first i edges together
  std::vector<int32_t> teil;  // the part of each node
  std::vector<TRueckweg> rueck;
  std::vector<int32_t> gewaehlt;
  double laenge = 0.0;
};

std::unique_ptr<TSpannbaum> verfahren(TMyGraph& g, bool kruskal) {
  if (kruskal) return std::make_unique<TKruskal>(g);
  return std::make_unique<TPrim>(g);
}

// "<length> A-B,C-D" for edges in that order.
std::string baumText(const TKantenTafel& t, const std::vector<TSpannKante>& baum) {
  std::string kantenText;
  double laenge = 0.0;
  for (const TSpannKante& k : baum) {
    if (!kantenText.empty()) kantenText += ",";
    kantenText += utf8AusUtf16(t.knoten(k.a).name) + "-" + utf8AusUtf16(t.knoten(k.b).name);
    laenge += t.laenge(k.a, k.b);
  }
  char zahl[64];
  std::snprintf(zahl, sizeof zahl, "%.2f", laenge);
  return std::string(zahl) + " " + kantenText;
}

int spannbaum(const TArgumente& argumente) {
  if (argumente.size() != 2 || (argumente[1] != "kruskal" && argumente[1] != "prim"))
    return graphArbeit::aufrufFehlerMelden();
  TMyGraph g(nullptr);
  if (!graphArbeit::laden(argumente[0], g)) return 1;
  if (!graphArbeit::knotenGenug(g)) return 1;
  const bool kruskal = argumente[1] == "kruskal";
  const std::unique_ptr<TSpannbaum> b = verfahren(g, kruskal);
  if (!b->zusammenhaengend()) {
    graphArbeit::zeileAusgeben(TSpannbaum::nichtZusammenhaengend);
    return 1;
  }
  b->suchen();
  graphArbeit::zeileAusgeben(baumText(b->tafel(), b->baum));
  if (!arbeiten::vergleich()) return 0;

  TZugZaehler& zaehler = TLaufSteuerung::still().zugZaehler;
  const int64_t vorher = zaehler.gemacht;
  TSpannBacktrack exakt(*b);
  bool erfolgreich = false;
  exakt.sucheBesteLoesung(erfolgreich);
  const int64_t zuege = zaehler.gemacht - vorher;
  const std::vector<TSpannKante> besterBaum = erfolgreich ? exakt.baum() : std::vector<TSpannKante>{};
  double besteLaenge = 0.0;
  for (const TSpannKante& k : besterBaum) besteLaenge += b->tafel().laenge(k.a, k.b);
  if (!erfolgreich || TReise2Backtrack::bewertung(besteLaenge) != TReise2Backtrack::bewertung(b->laenge)) {
    std::fprintf(stderr, "Abweichung: die Suche mit Backtracking ergibt %s\n", baumText(b->tafel(), besterBaum).c_str());
    return 1;
  }
  arbeiten::schrittVergleich(
      kruskal ? "graph spannbaum kruskal" : "graph spannbaum prim", b->name(), b->schritte, zuege,
      [&] { verfahren(g, kruskal)->suchen(); },
      [&] {
        TSpannBacktrack e(*b);
        bool gefunden = false;
        e.sucheBesteLoesung(gefunden);
      });
  return 0;
}

}  // namespace

KNOBELWERK_GRAPH_ARBEIT("spannbaum", "graph spannbaum DATEI kruskal|prim", spannbaum);
