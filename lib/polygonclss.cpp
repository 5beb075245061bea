/*
 * Turns a graph into index-based adjacency, enumerates its simple cycles of a given length, and
 * from these finds the faces of a plane drawing. TPolygonNetz::erstelleNetz sets the order:
 * adjacency and node positions first, then polygoneSuchen grows the cycle length from three and
 * keeps the cycles that no other cycle shows to be subdivided, then the face lists and the
 * neighbourhood of faces across edges. Faces are numbered from 1 in the order of flaechen, and 0
 * stands for the outer face. Interior points for filling are computed on demand and cached per
 * face number.
 */
#include "lib/polygonclss.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>

namespace polygonNetz {

// Node i is the i-th list entry; each neighbour in its connected list is mapped to an index, and a
// neighbour found neither by position nor by comparison is dropped.
TNachbarschaft nachbarschaft(TGraph& g) {
  TNachbarschaft n;
  std::vector<TGraphNode*> eintraege;
  for (g.reset(); !g.endpos(); g.advance()) {
    auto* e = static_cast<TGraphNode*>(g.getElem());
    eintraege.push_back(e);
    n.knoten.push_back(e->node.get());
  }
  // Nodes of the drawn graph are found by their position; any other node by comparison.
  std::map<std::pair<int32_t, int32_t>, int32_t> nachLage;
  for (std::size_t i = 0; i < n.knoten.size(); ++i)
    if (const TKnotenDaten* k = TEuklidGraph::knotenDatenVon(n.knoten[i]))
      nachLage.emplace(std::make_pair(k->x, k->y), static_cast<int32_t>(i));
  auto nummer = [&](TBase* nd) -> int32_t {
    if (const TKnotenDaten* k = TEuklidGraph::knotenDatenVon(nd)) {
      const auto it = nachLage.find({k->x, k->y});
      return it == nachLage.end() ? -1 : it->second;
    }
    // A node without position data is matched by a linear compare over all nodes.
    for (std::size_t i = 0; i < n.knoten.size(); ++i)
      if (n.knoten[i]->compare(*nd) == 0) return static_cast<int32_t>(i);
    return -1;
  };
  n.nachbarn.resize(n.knoten.size());
  for (std::size_t i = 0; i < eintraege.size(); ++i) {
    TListe& l = *eintraege[i]->connected;
    for (l.reset(); !l.endpos(); l.advance()) {
      const int32_t b = nummer(static_cast<TConnectedNode*>(l.getElem())->node.get());
      if (b >= 0) n.nachbarn[i].push_back(b);
    }
  }
  return n;
}

std::vector<std::vector<int32_t>> nEcken(const TNachbarschaft& n, int32_t eckenAnz, const bool& stop,
                                         const std::function<void()>& zwischendurch) {
  std::vector<std::vector<int32_t>> ergebnis;
  const auto anz = static_cast<int32_t>(n.knoten.size());
  if (eckenAnz < 1 || eckenAnz > anz) return ergebnis;
  // A node set is met first from its earliest node: the search from each start therefore
  // walks only through later nodes, and only as far as it can still come back in time. The
  // paths it skips would only have met node sets met before, or none.
  std::set<std::vector<int32_t>> gesehen;
  std::vector<int32_t> pfad;
  std::vector<char> aufPfad(static_cast<std::size_t>(anz), 0);
  std::vector<int32_t> abstand(static_cast<std::size_t>(anz));
  std::vector<int32_t> schlange;
  uint32_t schritte = 0;
  int32_t start = 0;

  std::function<void(int32_t)> lauf = [&](int32_t t) {
    if (stop) return;
    // The callback runs once every 1024 calls of lauf, counted across all starts.
    if (zwischendurch && (++schritte & 1023u) == 0) zwischendurch();
    const auto laenge = static_cast<int32_t>(pfad.size());
    for (const int32_t b : n.nachbarn[static_cast<std::size_t>(t)]) {
      if (stop) return;
      if (b == start) {
        if (laenge == eckenAnz) {
          std::vector<int32_t> menge = pfad;
          std::sort(menge.begin(), menge.end());
          // The sorted corner set is the key, so the same cycle walked the other way round, or any
          // other cycle on the same nodes, is kept only the first time.
          if (gesehen.insert(std::move(menge)).second) ergebnis.push_back(pfad);
        }
        continue;
      }
      // Neighbours below start belong to earlier searches, and a full path may only close at
      // start.
      if (b < start || aufPfad[static_cast<std::size_t>(b)] || laenge >= eckenAnz) continue;
      // b must reach start in the hops that remain: e.g. with eckenAnz 5 and a path of 2 nodes, b
      // may be at most 3 hops away, since b and two more nodes fill the path before the closing
      // edge.
      if (abstand[static_cast<std::size_t>(b)] > eckenAnz - laenge) continue;
      pfad.push_back(b);
      aufPfad[static_cast<std::size_t>(b)] = 1;
      lauf(b);
      pfad.pop_back();
      aufPfad[static_cast<std::size_t>(b)] = 0;
    }
  };

  for (start = 0; start < anz && !stop; ++start) {
    // Distances back to the start through the later nodes.
    std::fill(abstand.begin(), abstand.end(), INT_MAX);
    abstand[static_cast<std::size_t>(start)] = 0;
    schlange.assign(1, start);
    for (std::size_t i = 0; i < schlange.size(); ++i) {
      const int32_t u = schlange[i];
      for (const int32_t b : n.nachbarn[static_cast<std::size_t>(u)]) {
        if (b < start || abstand[static_cast<std::size_t>(b)] != INT_MAX) continue;
        abstand[static_cast<std::size_t>(b)] = abstand[static_cast<std::size_t>(u)] + 1;
        schlange.push_back(b);
      }
    }
    pfad.assign(1, start);
    // The start is marked as on the path, so only the closing step, not a detour, can return to
    // it.
    aufPfad[static_cast<std::size_t>(start)] = 1;
    lauf(start);
    aufPfad[static_cast<std::size_t>(start)] = 0;
  }
  return ergebnis;
}

}  // namespace polygonNetz

void TWegeGraph::NEckeSuche(uint8_t eckenAnz, TListe& polygonListe, const bool& halt) {
  const polygonNetz::TNachbarschaft n = polygonNetz::nachbarschaft(*this);
  for (const auto& zyklus : polygonNetz::nEcken(n, eckenAnz, halt)) {
    auto l = std::make_unique<TListe>();
    // Each cycle becomes a list of copies of its nodes in cycle order, appended to polygonListe.
    for (const int32_t i : zyklus) l->insertLast(n.knoten[static_cast<std::size_t>(i)]->copy());
    polygonListe.insertLast(std::move(l));
  }
}

// ---------------------------------------------------------------------------------------------

// A cycle with what the comparisons need of it, computed once.
struct TPolygonNetz::TZyklus {
  std::vector<int32_t> ecken;       // node numbers in cycle order
  std::unique_ptr<TListe> polygon;  // their positions
  std::vector<uint64_t> seiten;     // the sides as node pairs, sorted
  long double flaeche = 0;          // signed
  long double minX = 0, maxX = 0, minY = 0, maxY = 0;

  // +1 when a is followed by b on the boundary, -1 when b by a, 0 when a-b is no side.
  int32_t seite(int32_t a, int32_t b) const {
    const auto n = ecken.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (ecken[i] != a) continue;
      if (ecken[(i + 1) % n] == b) return 1;
      if (ecken[(i + n - 1) % n] == b) return -1;
      return 0;
    }
    return 0;
  }
  bool imRechteck(TVektorR2 p) const { return p.x > minX && p.x < maxX && p.y > minY && p.y < maxY; }
};

namespace {

uint64_t seitenSchluessel(int32_t a, int32_t b) {
  // The smaller number goes into the high half, so both directions of a side give one key: (5, 2)
  // and (2, 5) both become 2 << 32 | 5.
  if (a > b) std::swap(a, b);
  return static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32 | static_cast<uint32_t>(b);
}

// Two sorted key lists share a key.
bool gemeinsam(const std::vector<uint64_t>& a, const std::vector<uint64_t>& b) {
  // A merge walk over both sorted lists that stops at the first equal key; it is linear in their
  // total length.
  auto i = a.begin();
  auto j = b.begin();
  while (i != a.end() && j != b.end()) {
    if (*i == *j) return true;
    if (*i < *j)
      ++i;
    else
      ++j;
  }
  return false;
}

long double streckenAbstand(long double px, long double py, TVektorR2 a, TVektorR2 b) {
  const long double dx = b.x - a.x;
  const long double dy = b.y - a.y;
  const long double l2 = dx * dx + dy * dy;
  // t is the projection of p onto the line through a and b, as a fraction of a-b, clamped to the
  // segment; a segment of zero length measures from a.
  long double t = l2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / l2 : 0;
  t = std::clamp(t, 0.0L, 1.0L);
  const long double qx = a.x + t * dx - px;
  const long double qy = a.y + t * dy - py;
  return std::sqrt(qx * qx + qy * qy);
}

}  // namespace

TPolygonNetz::TPolygonNetz(TEuklidGraph& g) : graph(g) {}

TGraphMeldung TPolygonNetz::zeichnungPruefen(TEuklidGraph& g) {
  if (g.count() < 3) return TGraphMeldung::zuWenigKnotenFuerFlaechen;
  // Edges on one another at a common end are left to the face search, which refuses them as a
  // degenerate face.
  if (g.anzKantenSchnitte(g.schnittKante1, g.schnittKante2, false) > 0) return TGraphMeldung::kantenUeberschneidung;
  return TGraphMeldung::keine;
}

// Without an image the default drawing size is used, so the frame rules below still have bounds.
int32_t TPolygonNetz::bildBreite() const { return graph.image ? graph.image->breite() : TEuklidGraph::zeichenBreite; }

int32_t TPolygonNetz::bildHoehe() const { return graph.image ? graph.image->hoehe() : TEuklidGraph::zeichenHoehe; }

TPolygonNetz::~TPolygonNetz() = default;

void TPolygonNetz::zwischendurchVerarbeiten() {
  if (zwischendurch) zwischendurch();
}

void TPolygonNetz::erstelleNetz() {
  netz = polygonNetz::nachbarschaft(graph);
  lage.clear();
  for (TBase* k : netz.knoten) {
    const TKnotenDaten* d = TEuklidGraph::knotenDatenVon(k);
    lage.push_back(d ? TEuklidGraph::knotenDatenToVektorR2(*d) : TVektorR2{});
  }
  polygoneSuchen();
  // On a degenerate face polygonListe and the neighbour data are left untouched, and entartet
  // holds the offending cycle.
  if (fehler) return;
  polygonListe.clear();
  // The first entry is an empty list, so face f sits at list position f, matching the numbering
  // from 1.
  polygonListe.insertLast(std::make_unique<TListe>());
  for (const auto& z : flaechen) {
    auto l = std::make_unique<TListe>();
    for (const int32_t i : z->ecken) l->insertLast(netz.knoten[static_cast<std::size_t>(i)]->copy());
    polygonListe.insertLast(std::move(l));
  }
  nachbarListeAnlegen();
  nachbarnBestimmen();
  // innererPunkt computes interior points lazily; these two vectors are its cache.
  innerePunkte.assign(static_cast<std::size_t>(flaechenAnzahl()), TKnotenDaten{});
  innererPunktBekannt.assign(static_cast<std::size_t>(flaechenAnzahl()), false);
}

void TPolygonNetz::polygoneSuchen() {
  const auto anz = static_cast<int32_t>(netz.knoten.size());
  const int32_t soll = graph.areaCount() - 1;

  auto zyklusBauen = [&](std::vector<int32_t> ecken) {
    auto z = std::make_unique<TZyklus>();
    z->polygon = std::make_unique<TListe>();
    // The bounding box starts empty, so the first corner sets all four bounds.
    z->minX = z->minY = INFINITY;
    z->maxX = z->maxY = -INFINITY;
    for (std::size_t i = 0; i < ecken.size(); ++i) {
      const TVektorR2 p = lage[static_cast<std::size_t>(ecken[i])];
      z->polygon->insertLast(std::make_unique<TTVektorR2>(p));
      z->seiten.push_back(seitenSchluessel(ecken[i], ecken[(i + 1) % ecken.size()]));
      z->minX = std::min(z->minX, p.x);
      z->maxX = std::max(z->maxX, p.x);
      z->minY = std::min(z->minY, p.y);
      z->maxY = std::max(z->maxY, p.y);
    }
    std::sort(z->seiten.begin(), z->seiten.end());
    z->flaeche = euklidGeoR2.flaechenInhalt(*z->polygon);
    // ecken is moved only after the loop, which still reads it.
    z->ecken = std::move(ecken);
    return z;
  };
  // e1 shows that e2 is no face: they share a side, and a side of e1 is an inner diagonal of
  // e2 or a corner of e1 lies strictly inside e2.
  auto schliesstPolygonAus = [](TZyklus& e1, TZyklus& e2) {
    // Without a shared side e1 cannot cut e2, so the costly geometric tests are skipped.
    if (!gemeinsam(e1.seiten, e2.seiten)) return false;
    return euklidGeoR2.eineKanteIstInnereDiagonale(*e1.polygon, *e2.polygon) ||
           euklidGeoR2.eineEckeLiegtImInneren(*e1.polygon, *e2.polygon);
  };
  // The cycles of b that no cycle of a other than themselves shows to be subdivided. Only
  // cycles with a common side can show it, so each is compared only with those.
  auto aussortieren = [&](const std::vector<TZyklus*>& a, const std::vector<TZyklus*>& b) {
    std::unordered_map<uint64_t, std::vector<std::size_t>> nachSeite;
    for (std::size_t i = 0; i < a.size(); ++i)
      for (const uint64_t s : a[i]->seiten) nachSeite[s].push_back(i);
    // geprueft stops a cycle of a from being tested twice against one e2 when they share several
    // sides; benutzt lets only the touched flags be cleared afterwards.
    std::vector<char> geprueft(a.size(), 0);
    std::vector<std::size_t> benutzt;
    std::vector<TZyklus*> bleibt;
    for (TZyklus* e2 : b) {
      bool raus = false;
      for (const uint64_t s : e2->seiten) {
        const auto it = nachSeite.find(s);
        if (it == nachSeite.end()) continue;
        for (const std::size_t i : it->second) {
          if (geprueft[i]) continue;
          geprueft[i] = 1;
          benutzt.push_back(i);
          // When a and b are the same set, a cycle is not tested against itself.
          if (a[i] != e2 && schliesstPolygonAus(*a[i], *e2)) {
            raus = true;
            break;
          }
        }
        if (raus) break;
      }
      for (const std::size_t i : benutzt) geprueft[i] = 0;
      benutzt.clear();
      if (!raus) bleibt.push_back(e2);
      zwischendurchVerarbeiten();
    }
    return bleibt;
  };

  // The search ends once areaCount() - 1 faces are kept, or when each cycle length up to the node
  // count has been tried.
  for (int32_t ecken = 3; ecken <= anz && static_cast<int32_t>(flaechen.size()) < soll; ++ecken) {
    std::vector<std::unique_ptr<TZyklus>> neu;
    for (auto& e : polygonNetz::nEcken(netz, ecken, *halt, [this] { zwischendurchVerarbeiten(); }))
      neu.push_back(zyklusBauen(std::move(e)));
    for (const auto& z : neu) {
      TGeradeR2 gerade;
      // A cycle whose corners lie on one line is a degenerate face: its nodes go to entartet and
      // the whole search stops with fehler set.
      if (euklidGeoR2.liegenAufEinerGeraden(*z->polygon, gerade)) {
        entartet = std::make_unique<TListe>();
        for (const int32_t i : z->ecken) entartet->insertLast(netz.knoten[static_cast<std::size_t>(i)]->copy());
        fehler = true;
        return;
      }
    }
    std::vector<TZyklus*> alle;
    for (const auto& z : neu) alle.push_back(z.get());
    std::vector<TZyklus*> akzeptiert;
    for (const auto& z : flaechen) akzeptiert.push_back(z.get());
    // Three passes: new cycles against each other, the surviving new ones against the accepted
    // faces, and the accepted faces against those survivors, so an accepted face that a new cycle
    // shows to be subdivided is dropped.
    std::vector<TZyklus*> bleibt = aussortieren(alle, alle);
    bleibt = aussortieren(akzeptiert, bleibt);
    const std::vector<TZyklus*> alteBleiben = aussortieren(bleibt, akzeptiert);

    std::vector<std::unique_ptr<TZyklus>> naechste;
    for (auto& z : flaechen)
      if (std::find(alteBleiben.begin(), alteBleiben.end(), z.get()) != alteBleiben.end())
        naechste.push_back(std::move(z));
    for (auto& z : neu)
      if (std::find(bleibt.begin(), bleibt.end(), z.get()) != bleibt.end()) naechste.push_back(std::move(z));
    // Kept old faces come before kept new ones, so the faces stay ordered by corner count.
    flaechen = std::move(naechste);
    if (*halt) break;  // the faces found up to now are used
  }
}

void TPolygonNetz::nachbarListeAnlegen() {
  nachbarListe.clear();
  for (int32_t i = 0; i < flaechenAnzahl(); ++i) nachbarListe.insertLast(std::make_unique<TListe>());
}

void TPolygonNetz::nachbarnBestimmen() {
  const auto anzahl = static_cast<std::size_t>(flaechenAnzahl());
  std::vector<std::set<int32_t>> mengen(anzahl);
  for (std::size_t u = 0; u < netz.nachbarn.size(); ++u) {
    for (const int32_t v : netz.nachbarn[u]) {
      if (v <= static_cast<int32_t>(u)) continue;  // each edge once, no self-loop
      const TVektorR2 a = lage[u];
      const TVektorR2 b = lage[static_cast<std::size_t>(v)];
      const TVektorR2 mitte = TEuklidGeoR2::erzeugeMitte(a, b);
      // The face on each side: the smallest inner face that has the edge as a side with its
      // interior on that side, or holds the edge's middle strictly inside; else the outer face.
      int32_t seiteFlaeche[2] = {0, 0};
      long double seiteInhalt[2] = {0, 0};
      auto nehmen = [&](int s, int32_t f, long double inhalt) {
        // The first candidate always wins; after that only a smaller area replaces it, so a nested
        // face beats the faces around it.
        if (seiteFlaeche[s] == 0 || inhalt < seiteInhalt[s]) {
          seiteFlaeche[s] = f;
          seiteInhalt[s] = inhalt;
        }
      };
      for (std::size_t f = 0; f < flaechen.size(); ++f) {
        TZyklus& z = *flaechen[f];
        const long double inhalt = std::fabs(z.flaeche);
        const int32_t richtung = z.seite(static_cast<int32_t>(u), v);
        // richtung +1 means the boundary runs from u to v; with a positive area the interior then
        // lies left of u-v, which is side 0.
        if (richtung != 0) {
          // With a positive area the interior lies left of the walk along the boundary.
          nehmen((z.flaeche > 0) == (richtung > 0) ? 0 : 1, static_cast<int32_t>(f + 1), inhalt);
        } else if (z.imRechteck(mitte) && euklidGeoR2.lage(mitte, *z.polygon) == TPunktLage::liegtInnen) {
          // A face that holds the middle of u-v strictly inside lies on both sides of it.
          nehmen(0, static_cast<int32_t>(f + 1), inhalt);
          nehmen(1, static_cast<int32_t>(f + 1), inhalt);
        }
      }
      // An edge with the same face on both sides, such as one lying inside a single face, adds no
      // neighbours.
      if (seiteFlaeche[0] != seiteFlaeche[1]) {
        mengen[static_cast<std::size_t>(seiteFlaeche[0])].insert(seiteFlaeche[1]);
        mengen[static_cast<std::size_t>(seiteFlaeche[1])].insert(seiteFlaeche[0]);
      }
    }
  }
  nachbarNummern.assign(anzahl, {});
  nachbarListe.reset();
  // nachbarListe is walked in step with i, so entry i receives face i's sorted neighbour numbers
  // as TInteger elements.
  for (std::size_t i = 0; i < anzahl; ++i, nachbarListe.advance()) {
    nachbarNummern[i].assign(mengen[i].begin(), mengen[i].end());
    auto& l = static_cast<TListe&>(*nachbarListe.getElem());
    for (const int32_t j : nachbarNummern[i]) l.insertLast(std::make_unique<TInteger>(j));
  }
}

int32_t TPolygonNetz::flaecheBei(TVektorR2 p) {
  int32_t beste = 0;
  long double besterInhalt = 0;
  for (std::size_t f = 0; f < flaechen.size(); ++f) {
    TZyklus& z = *flaechen[f];
    const long double inhalt = std::fabs(z.flaeche);
    // Faces not smaller than the best so far are skipped before the box and point tests; the
    // result is the smallest face strictly containing p, or 0.
    if (beste != 0 && inhalt >= besterInhalt) continue;
    if (z.imRechteck(p) && euklidGeoR2.lage(p, *z.polygon) == TPunktLage::liegtInnen) {
      beste = static_cast<int32_t>(f + 1);
      besterInhalt = inhalt;
    }
  }
  return beste;
}

std::vector<int32_t> TPolygonNetz::enthaltenePolygone(int32_t nummer) {
  std::vector<int32_t> n;
  TZyklus& z = *flaechen[static_cast<std::size_t>(nummer - 1)];
  for (std::size_t j = 0; j < flaechen.size(); ++j) {
    if (static_cast<int32_t>(j + 1) == nummer) continue;
    // One corner per other face decides: a face whose first corner lies strictly inside this one
    // counts as contained.
    const TVektorR2 erste = lage[static_cast<std::size_t>(flaechen[j]->ecken.front())];
    if (z.imRechteck(erste) && euklidGeoR2.lage(erste, *z.polygon) == TPunktLage::liegtInnen)
      n.push_back(static_cast<int32_t>(j + 1));
  }
  return n;
}

bool TPolygonNetz::freienPunktSuchen(TPunktePaarR2 s, const std::vector<int32_t>& n, TKnotenDaten& punkt) {
  auto ausserhalbAller = [&](TVektorR2 p) {
    for (const int32_t j : n)
      if (euklidGeoR2.lage(p, *flaechen[static_cast<std::size_t>(j - 1)]->polygon) != TPunktLage::liegtAussen)
        return false;
    return true;
  };
  auto punktBei = [&](long double bruch) {
    return TVektorR2{s.punkt1.x + bruch * (s.punkt2.x - s.punkt1.x), s.punkt1.y + bruch * (s.punkt2.y - s.punkt1.y)};
  };
  // The segment is walked in unit steps outward from its middle: with d = 10, l and h start at 5,
  // then 4 and 6, and so on while l > 0 and h < d; with d below 2 nothing is tried.
  const auto d = static_cast<int32_t>(std::nearbyint(TEuklidGeoR2::abstand(s.punkt1, s.punkt2)));
  int32_t l = d / 2;
  int32_t h = l;
  int32_t treffer1 = 0;
  int32_t treffer2 = 0;
  bool gefunden = false;
  while (l > 0 && h < d && treffer1 < 2 && treffer2 < 2) {
    const TVektorR2 p1 = punktBei(static_cast<long double>(l) / d);
    // The lower point is tried first and the upper only when it fails; the walk stops after two
    // hits on either side, and punkt keeps the last hit.
    if (ausserhalbAller(p1)) {
      punkt = TEuklidGraph::vektorR2ToKnotenDaten(p1);
      gefunden = true;
      ++treffer1;
    } else {
      const TVektorR2 p2 = punktBei(static_cast<long double>(h) / d);
      if (ausserhalbAller(p2)) {
        punkt = TEuklidGraph::vektorR2ToKnotenDaten(p2);
        gefunden = true;
        ++treffer2;
      }
    }
    --l;
    ++h;
  }
  return gefunden;
}

long double TPolygonNetz::kantenAbstand(long double x, long double y) const {
  long double kleinster = INFINITY;
  // Each edge is measured once; with no edges the result stays INFINITY.
  for (std::size_t u = 0; u < netz.nachbarn.size(); ++u)
    for (const int32_t v : netz.nachbarn[u])
      if (v > static_cast<int32_t>(u))
        kleinster = std::min(kleinster, streckenAbstand(x, y, lage[u], lage[static_cast<std::size_t>(v)]));
  return kleinster;
}

bool TPolygonNetz::fuellbar(const TKnotenDaten& p, int32_t nummer) {
  // A width of 100 admits x from 1 to 98.
  const int32_t breite = bildBreite();
  const int32_t hoehe = bildHoehe();
  // Inside the black frame, off every edge line, and in this face rather than a nested one.
  if (p.x < 1 || p.y < 1 || p.x > breite - 2 || p.y > hoehe - 2) return false;
  if (kantenAbstand(p.x, p.y) < 1) return false;
  return flaecheBei(TEuklidGraph::knotenDatenToVektorR2(p)) == nummer;
}

bool TPolygonNetz::ersatzPunktSuchen(int32_t nummer, TKnotenDaten& punkt) {
  const TZyklus& z = *flaechen[static_cast<std::size_t>(nummer - 1)];
  const int32_t breite = bildBreite();
  const int32_t hoehe = bildHoehe();
  // The face's bounding box, rounded inward to whole pixels and clipped to the pixels inside the
  // frame.
  const auto x0 = std::max<int32_t>(1, static_cast<int32_t>(std::ceil(z.minX)));
  const auto x1 = std::min<int32_t>(breite - 2, static_cast<int32_t>(std::floor(z.maxX)));
  const auto y0 = std::max<int32_t>(1, static_cast<int32_t>(std::ceil(z.minY)));
  const auto y1 = std::min<int32_t>(hoehe - 2, static_cast<int32_t>(std::floor(z.maxY)));
  long double bester = 0.5L;  // a pixel nearer to an edge may be drawn black
  bool gefunden = false;
  auto suchen = [&](int32_t xa, int32_t xb, int32_t ya, int32_t yb, int32_t schritt) {
    for (int32_t y = std::max(ya, y0); y <= std::min(yb, y1); y += schritt) {
      for (int32_t x = std::max(xa, x0); x <= std::min(xb, x1); x += schritt) {
        const long double d = kantenAbstand(x, y);
        // Only a pixel farther from every edge than the best so far and lying in this face is
        // kept, so the search ends at the pixel deepest inside the face.
        if (d <= bester) continue;
        if (flaecheBei(TVektorR2{static_cast<long double>(x), static_cast<long double>(y)}) != nummer) continue;
        bester = d;
        punkt = TKnotenDaten{x, y, {}};
        gefunden = true;
      }
    }
  };
  // Every fourth pixel first, then the pixels around the best of them; a face too thin for the
  // coarse grid is searched pixel by pixel.
  suchen(x0, x1, y0, y1, 4);
  if (gefunden) {
    const TKnotenDaten grob = punkt;
    // The fine pass starts from the best coarse distance, so it can only improve on it, within
    // three pixels each way.
    suchen(grob.x - 3, grob.x + 3, grob.y - 3, grob.y + 3, 1);
  } else {
    suchen(x0, x1, y0, y1, 1);
  }
  return gefunden;
}

TKnotenDaten TPolygonNetz::innererPunkt(int32_t nummer) {
  // Number 0, negative numbers and numbers not below flaechenAnzahl() get the fixed point (4, 4).
  if (nummer <= 0 || nummer >= flaechenAnzahl()) return TKnotenDaten{4, 4, {}};
  const auto i = static_cast<std::size_t>(nummer);
  if (i < innererPunktBekannt.size() && innererPunktBekannt[i]) return innerePunkte[i];
  TZyklus& z = *flaechen[i - 1];
  const std::vector<int32_t> n = enthaltenePolygone(nummer);
  const TPunktePaarR2 s = euklidGeoR2.innerestrecke(*z.polygon);
  TKnotenDaten punkt = TEuklidGraph::vektorR2ToKnotenDaten(TEuklidGeoR2::erzeugeMitte(s));
  // With no nested faces the middle of the inner segment is taken as it is; otherwise a point
  // outside every nested face is sought along that segment.
  bool gefunden = n.empty() || freienPunktSuchen(s, n, punkt);
  // A face so thin or so crowded that the point above misses it, or lies on an edge line,
  // would stay unfilled: take the pixel deepest inside it instead.
  if (!gefunden || !fuellbar(punkt, nummer)) {
    TKnotenDaten ersatz;
    if (ersatzPunktSuchen(nummer, ersatz)) punkt = ersatz;
  }
  // Whatever happens above, the fill starts on a pixel inside the frame.
  const int32_t breite = bildBreite();
  const int32_t hoehe = bildHoehe();
  // The upper bound is kept at least 1, so the clamp bounds stay ordered even for an image
  // narrower than three pixels.
  punkt.x = std::clamp(punkt.x, 1, std::max(1, breite - 2));
  punkt.y = std::clamp(punkt.y, 1, std::max(1, hoehe - 2));
  punkt.name.clear();
  if (i < innerePunkte.size()) {
    innerePunkte[i] = punkt;
    innererPunktBekannt[i] = true;
  }
  return punkt;
}
