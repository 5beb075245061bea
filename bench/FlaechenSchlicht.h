/*
 * lauf enumerates closed walks of exactly eckenAnz distinct nodes depth first, and nEcken gathers
 * them from every start, keeping one per node set. flaechen raises the cycle length from three,
 * dropping cycles that another cycle excludes, until it holds areaCount() - 1 faces or the length
 * passes the node count. Cycles are positions in the neighbourhood's knoten.
 */
#pragma once
// The face search written plainly, for --vergleich: every cycle from every node in both
// directions, copies removed by comparing node sets, every pair of cycles compared with the
// kernel's polygon operations. Its faces must agree with the polygon net's, in order.

#include <algorithm>
#include <vector>

#include "lib/polygonclss.h"

namespace flaechenSchlicht {

using TZyklus = std::vector<int32_t>;

inline void lauf(const polygonNetz::TNachbarschaft& n, int32_t eckenAnz, int32_t t, int32_t start,
                 std::vector<int32_t>& pfad, std::vector<TZyklus>& l) {
  pfad.push_back(t);
  // A closed path holds start twice, so eckenAnz + 1 entries mean a cycle of eckenAnz nodes, and
  // the repeated start is dropped.
  if (t == start && static_cast<int32_t>(pfad.size()) == eckenAnz + 1) {
    l.emplace_back(pfad.begin(), pfad.end() - 1);
  } else {
    for (const int32_t b : n.nachbarn[static_cast<std::size_t>(t)]) {
      const bool frei = std::find(pfad.begin(), pfad.end(), b) == pfad.end();
      const auto laenge = static_cast<int32_t>(pfad.size());
      if ((frei && laenge < eckenAnz) || (b == start && laenge == eckenAnz)) lauf(n, eckenAnz, b, start, pfad, l);
    }
  }
  pfad.pop_back();
}

inline std::vector<TZyklus> nEcken(const polygonNetz::TNachbarschaft& n, int32_t eckenAnz) {
  std::vector<TZyklus> l;
  std::vector<int32_t> pfad;
  for (int32_t s = 0; s < static_cast<int32_t>(n.knoten.size()); ++s) lauf(n, eckenAnz, s, s, pfad, l);
  // Each cycle is found once per start node and direction, e.g. 0,1,2 and 0,2,1 and 1,2,0 for one
  // triangle. Comparing sorted copies keeps only the first of each node set.
  for (std::size_t i = 0; i < l.size(); ++i) {
    for (std::size_t j = i + 1; j < l.size();) {
      TZyklus a = l[i];
      TZyklus b = l[j];
      std::sort(a.begin(), a.end());
      std::sort(b.begin(), b.end());
      if (a == b)
        l.erase(l.begin() + static_cast<std::ptrdiff_t>(j));
      else
        ++j;
    }
  }
  return l;
}

// The faces by node numbers, or none when a cycle is degenerate.
inline bool flaechen(TEuklidGraph& g, std::vector<TZyklus>& ergebnis) {
  const polygonNetz::TNachbarschaft n = polygonNetz::nachbarschaft(g);
  auto polygon = [&](const TZyklus& z) {
    TListe knoten;
    for (const int32_t i : z) knoten.insertLast(n.knoten[static_cast<std::size_t>(i)]->copy());
    return TEuklidGraph::knotenListeToVektorR2Liste(knoten);
  };
  auto schliesstAus = [&](const TZyklus& e1, const TZyklus& e2) {
    auto p1 = polygon(e1);
    auto p2 = polygon(e2);
    TPunktePaarR2 s;
    return euklidGeoR2.habenGemeinsameKante(*p1, *p2, s) &&
           (euklidGeoR2.eineKanteIstInnereDiagonale(*p1, *p2) || euklidGeoR2.eineEckeLiegtImInneren(*p1, *p2));
  };
  auto aussortieren = [&](const std::vector<TZyklus>& a, std::vector<TZyklus>& b) {
    for (const TZyklus& e1 : a)
      for (std::size_t j = 0; j < b.size();) {
        if (e1 != b[j] && schliesstAus(e1, b[j]))
          b.erase(b.begin() + static_cast<std::ptrdiff_t>(j));
        else
          ++j;
      }
  };
  const int32_t soll = g.areaCount() - 1;
  ergebnis.clear();
  for (int32_t ecken = 3; ecken <= static_cast<int32_t>(n.knoten.size()) && static_cast<int32_t>(ergebnis.size()) < soll;
       ++ecken) {
    std::vector<TZyklus> l = nEcken(n, ecken);
    for (const TZyklus& z : l) {
      TGeradeR2 gerade;
      // Corners that lie on one line make the whole result false.
      if (euklidGeoR2.liegenAufEinerGeraden(*polygon(z), gerade)) return false;
    }
    // aussortieren erases from b while walking a, so l is filtered against a copy of itself. Then
    // old faces remove new cycles and new cycles remove old faces, before the survivors are
    // appended.
    const std::vector<TZyklus> kopie = l;
    aussortieren(kopie, l);
    aussortieren(ergebnis, l);
    aussortieren(l, ergebnis);
    ergebnis.insert(ergebnis.end(), l.begin(), l.end());
  }
  return true;
}

}  // namespace flaechenSchlicht
