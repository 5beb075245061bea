#include "graphs/spannbaum.h"

#include <algorithm>
#include <numeric>
#include <queue>
#include <tuple>

namespace {
// The parts the accepted edges have joined so far.
class TTeile {
 public:
  explicit TTeile(int32_t n) : oben(static_cast<std::size_t>(n)) { std::iota(oben.begin(), oben.end(), 0); }
  int32_t teil(int32_t a) {
    while (oben[static_cast<std::size_t>(a)] != a) {
      int32_t& o = oben[static_cast<std::size_t>(a)];
      o = oben[static_cast<std::size_t>(o)];
      a = o;
    }
    return a;
  }
  // False when a and b are in one part already.
  bool verbinden(int32_t a, int32_t b) {
    a = teil(a);
    b = teil(b);
    if (a == b) return false;
    oben[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
    return true;
  }

 private:
  std::vector<int32_t> oben;
};
}  // namespace

TSpannbaum::TSpannbaum(TMyGraph& g) : graph(g), kanten(g) {
  const int32_t n = kanten.anzahl();
  nachbarn.resize(static_cast<std::size_t>(n));
  for (int32_t a = 0; a < n; ++a) nachbarn[static_cast<std::size_t>(a)] = kanten.nachbarn(a);
  for (int32_t a = 0; a < n; ++a) {
    for (const int32_t b : kanten.nachbarn(a)) {
      std::vector<int32_t>& von = nachbarn[static_cast<std::size_t>(b)];
      if (!kanten.vorhanden(b, a)) von.push_back(a);
    }
  }
}

bool TSpannbaum::zusammenhaengend() const {
  const int32_t n = kanten.anzahl();
  TTeile teile(n);
  int32_t anzahl = n;
  for (int32_t a = 0; a < n; ++a)
    for (const int32_t b : nachbarn[static_cast<std::size_t>(a)])
      if (teile.verbinden(a, b)) --anzahl;
  return anzahl <= 1;
}

void TSpannbaum::kanteGeprueft(int32_t a, int32_t b, bool angenommen) {
  if (angenommen) {
    baum.push_back({a, b});
    laenge += kanten.laenge(a, b);
  }
  if (zeigen()) {
    if (abgelehnt) kanteZeigen(abgelehnt->a, abgelehnt->b, TFarbe::grau);
    abgelehnt.reset();
    kanteZeigen(a, b, angenommen ? TFarbe::gruen : TFarbe::rot);
    if (!angenommen) abgelehnt = TSpannKante{a, b};
    if (angenommen && laengeAnzeigen) laengeAnzeigen(laengeGerundet(laenge));
  }
  schrittFertig();
}

void TSpannbaum::kanteZeigen(int32_t a, int32_t b, TFarbe farbe) {
  graph.markiereKante(kanten.knoten(a), kanten.knoten(b), farbe);
  // The line starts in the middle of both ends: they are drawn again over it.
  graph.markiereKnoten(kanten.knoten(a), TFarbe::gruen);
  graph.markiereKnoten(kanten.knoten(b), TFarbe::gruen);
}

void TSpannbaum::baumAusgeben() {
  graph.graphAusgeben();
  for (const TSpannKante& k : baum) kanteZeigen(k.a, k.b, TFarbe::gruen);
}

std::vector<TSpannKante> TSpannbaum::kantenListe() const {
  // Where the walk through the nodes and their neighbours first meets an edge: at the end that
  // comes first (each end is the other's neighbour).
  std::vector<TSpannKante> liste;
  for (int32_t a = 0; a < kanten.anzahl(); ++a)
    for (const int32_t b : nachbarn[static_cast<std::size_t>(a)])
      if (b > a) liste.push_back({a, b});
  return liste;
}

void TKruskal::suchen() {
  const int32_t n = kanten.anzahl();
  std::vector<TSpannKante> liste = kantenListe();
  // Equal lengths keep that order.
  std::stable_sort(liste.begin(), liste.end(), [this](const TSpannKante& x, const TSpannKante& y) {
    return kanten.laenge(x.a, x.b) < kanten.laenge(y.a, y.b);
  });
  TTeile teile(n);
  for (const TSpannKante& k : liste) {
    if (fertig() || abbruch) break;
    kanteGeprueft(k.a, k.b, teile.verbinden(k.a, k.b));
  }
}

void TPrim::suchen() {
  const int32_t n = kanten.anzahl();
  if (n == 0) return;
  // The edges leaving the tree: shortest first, then the tree node that joined first, then
  // its neighbour order.
  using TWartend = std::tuple<double, int32_t, std::size_t, int32_t, int32_t>;  // length, joined, index, from, to
  std::priority_queue<TWartend, std::vector<TWartend>, std::greater<>> schlange;
  std::vector<uint8_t> imBaum(static_cast<std::size_t>(n), 0);
  int32_t beigetreten = 0;
  const auto beitreten = [&](int32_t u) {
    imBaum[static_cast<std::size_t>(u)] = 1;
    const std::vector<int32_t>& von = nachbarn[static_cast<std::size_t>(u)];
    for (std::size_t i = 0; i < von.size(); ++i)
      if (!imBaum[static_cast<std::size_t>(von[i])]) schlange.emplace(kanten.laenge(u, von[i]), beigetreten, i, u, von[i]);
    ++beigetreten;
  };
  beitreten(0);
  while (!fertig() && !schlange.empty() && !abbruch) {
    const auto [l, wann, i, u, v] = schlange.top();
    schlange.pop();
    const bool neu = !imBaum[static_cast<std::size_t>(v)];
    if (neu) beitreten(v);
    kanteGeprueft(u, v, neu);
  }
}
