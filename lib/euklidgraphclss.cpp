/*
 * Implements the plane graph behind the drawing area, where each node is a pixel point with a name
 * of at most three characters. The node element orders points by y and then x, or matches them
 * within a square tolerance, and is stored as x, y and name. The graph draws itself onto an
 * optional surface, finds nodes and edges near a click, inserts and removes nodes and edges, and
 * splits two crossing edges with a new node. It also counts edge crossings and hands out names in
 * the sequence A…Z, A1…Z9, A11…Z99. Members link these steps: clickAnz, start and ziel carry the
 * two-click edge entry, and knotenName is the last name given; schnittKante1, schnittKante2 and
 * entartet supply the text of messages.
 */
#include "lib/euklidgraphclss.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "lib/meldung.h"
#include "lib/uebersetzung.h"
#include "lib/wertStrom.h"

namespace {
// Unit-wide choice of the coordinate the node order looks at first; y in this program.
constexpr bool knotenInXRichtung = false;

// A fresh node owning a copy of the data, for the insert operations that take ownership and for
// throwaway probes that are matched by coordinates.
std::unique_ptr<TEuklidGraphNode> knoten(const TKnotenDaten& k) { return std::make_unique<TEuklidGraphNode>(k); }

// Round half to even, as the drawing's lengths and the crossing points are rounded.
long long gerundet(long double v) { return std::llrint(v); }

// Decimal digits are ASCII, so widening each byte to a UTF-16 code unit is exact: 142 gives
// u"142".
std::u16string alsText(long long zahl) {
  const std::string s = std::to_string(zahl);
  return std::u16string(s.begin(), s.end());
}

// x goes into the high 32 bits and y into the low ones, through uint32_t so that negative values
// keep distinct bit patterns: (1, 2) gives 0x0000000100000002. It builds the same key as the graph
// file reader, so coordinate keys match between the two.
uint64_t schluessel(int32_t x, int32_t y) {
  return static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32 | static_cast<uint32_t>(y);
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// The node

TEuklidGraphNode::TEuklidGraphNode() : xRichtung(knotenInXRichtung) {}

// The order direction comes from the unit-wide constant, never from the data.
TEuklidGraphNode::TEuklidGraphNode(TKnotenDaten knotDat)
    : knotenDaten(std::move(knotDat)), xRichtung(knotenInXRichtung) {}

// The field order x, y, name must match loadValue exactly, because the stream holds no field tags.
void TEuklidGraphNode::saveValue(TWriter& w) {
  w.WriteInteger(knotenDaten.x);
  w.WriteInteger(knotenDaten.y);
  w.WriteString(knotenDaten.name);
}

// A longer stored name is cut to its first three code units. The direction is reset, so a loaded
// node orders like a newly made one.
void TEuklidGraphNode::loadValue(TReader& r) {
  knotenDaten.x = r.ReadInteger();
  knotenDaten.y = r.ReadInteger();
  knotenDaten.name = r.ReadString().substr(0, 3);
  xRichtung = knotenInXRichtung;
}

// Names are ignored, so two nodes at one point are equal. With the y-first order, (5,3) against
// (1,4) gives -1 from y (3 < 4), although its x is greater.
int32_t TEuklidGraphNode::compare(TBase& tb) {
  if (!gleicheKlasse(*this, tb)) return 2;
  const TKnotenDaten& b = static_cast<TEuklidGraphNode&>(tb).knotenDaten;
  auto dreiWege = [](int32_t p, int32_t q) { return p < q ? -1 : (p > q ? 1 : 0); };
  const int32_t erst = xRichtung ? dreiWege(knotenDaten.x, b.x) : dreiWege(knotenDaten.y, b.y);
  if (erst != 0) return erst;
  return xRichtung ? dreiWege(knotenDaten.y, b.y) : dreiWege(knotenDaten.x, b.x);
}

// The match area is a square, not a circle: with tolerance 5, (10,10) against (14,16) has dx 4 and
// dy 6 and gives 2. The result is only 0 or 2, never -1 or 1, so this overload matches nodes and
// cannot order them.
int32_t TEuklidGraphNode::compare(TBase& tb, long double toleranz) {
  if (!gleicheKlasse(*this, tb)) return 2;
  const TKnotenDaten& b = static_cast<TEuklidGraphNode&>(tb).knotenDaten;
  const long double dx = std::fabs(static_cast<long double>(knotenDaten.x) - b.x);
  const long double dy = std::fabs(static_cast<long double>(knotenDaten.y) - b.y);
  return dx <= toleranz && dy <= toleranz ? 0 : 2;
}

// The copy keeps the source's direction, not the unit default, so it orders the same way as its
// source.
std::unique_ptr<TBase> TEuklidGraphNode::copy() {
  auto k = std::make_unique<TEuklidGraphNode>(knotenDaten);
  k->xRichtung = xRichtung;
  return k;
}

// ---------------------------------------------------------------------------------------------
// The plane graph: construction, the graph's own virtual operations

TEuklidGraph::TEuklidGraph(TZeichenflaeche* im) : image(im), knotenName(1, u'@') { ausgabeModusInit(); }

// Apart from the nodes, only the name counter and the two label flags are carried over; every
// other output mode is the one the constructor sets.
std::unique_ptr<TBase> TEuklidGraph::copy() {
  auto g = std::make_unique<TEuklidGraph>(image);
  copyNodes(*g);
  g->ausgabe(TAusgabeModus::knotenNamenAngeben) = ausgabe(TAusgabeModus::knotenNamenAngeben);
  g->ausgabe(TAusgabeModus::kantenLaengenAngeben) = ausgabe(TAusgabeModus::kantenLaengenAngeben);
  g->knotenName = knotenName;
  return g;
}

// Gives null for any element that is not a plane node, and for a null pointer, since dynamic_cast
// on null yields null. Callers skip such entries rather than failing.
const TKnotenDaten* TEuklidGraph::knotenDatenVon(TBase* nd) {
  auto* k = dynamic_cast<TEuklidGraphNode*>(nd);
  return k ? &k->knotenDaten : nullptr;
}

// An edge's quality is its Euclidean length, e.g. 5 for (0,0) to (3,4), as a TReal with tolerance
// 0. It falls back to 0 when an end is not a plane node.
std::unique_ptr<TBase> TEuklidGraph::computeQuality(TBase& nd1, TBase& nd2) {
  const TKnotenDaten* a = knotenDatenVon(&nd1);
  const TKnotenDaten* b = knotenDatenVon(&nd2);
  return std::make_unique<TReal>(a && b ? entfernungBerechnen(*a, *b) : 0.0);
}

void TEuklidGraph::drawNode(TBase& nd) {
  if (const TKnotenDaten* k = knotenDatenVon(&nd)) markiereKnoten(*k, TFarbe::gruen);
}

void TEuklidGraph::drawEdge(TBase& nd1, TBase& nd2) {
  const TKnotenDaten* a = knotenDatenVon(&nd1);
  const TKnotenDaten* b = knotenDatenVon(&nd2);
  if (a && b) markiereKante(*a, *b, TFarbe::schwarz);
}

// The exact type check shuts out subclasses, so only plain nodes give a coordinate key. When it
// returns false, s is left untouched.
bool TEuklidGraph::knotenSchluessel(TBase& nd, uint64_t& s) {
  const TKnotenDaten* k = knotenDatenVon(&nd);
  if (!k || typeid(nd) != typeid(TEuklidGraphNode)) return false;
  s = schluessel(k->x, k->y);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Conversions

TVektorR2 TEuklidGraph::knotenDatenToVektorR2(const TKnotenDaten& k) {
  return TVektorR2{static_cast<long double>(k.x), static_cast<long double>(k.y)};
}

// Values are clamped and then rounded half to even, so 12.5 gives 12 and 13.5 gives 14.
TKnotenDaten TEuklidGraph::vektorR2ToKnotenDaten(TVektorR2 v) {
  // Points of this program lie on the drawing area; the bounds only keep the conversion defined.
  auto pixel = [](long double w) {
    // A NaN fails every comparison and so lands here as well, rather than reaching an undefined
    // cast.
    if (!(w > -2e9L)) return int32_t{-2000000000};
    if (w > 2e9L) return int32_t{2000000000};
    return static_cast<int32_t>(gerundet(w));
  };
  // The name stays empty; callers that need one go through neuerKnoten.
  return TKnotenDaten{pixel(v.x), pixel(v.y), {}};
}

TPunktePaarR2 TEuklidGraph::kantenDatenToStreckeR2(const TKantenDaten& kante) {
  return TPunktePaarR2{knotenDatenToVektorR2(kante.k1), knotenDatenToVektorR2(kante.k2)};
}

TKantenDaten TEuklidGraph::streckeR2ToKantenDaten(TPunktePaarR2 strecke) {
  return TKantenDaten{vektorR2ToKnotenDaten(strecke.punkt1), vektorR2ToKnotenDaten(strecke.punkt2)};
}

// A missing or foreign end becomes the origin vector, not an error.
TPunktePaarR2 TEuklidGraph::edgeToStreckeR2(TGraphEdge& edge) {
  const TKnotenDaten* a = knotenDatenVon(edge.node1.get());
  const TKnotenDaten* b = knotenDatenVon(edge.node2.get());
  return TPunktePaarR2{a ? knotenDatenToVektorR2(*a) : TVektorR2{}, b ? knotenDatenToVektorR2(*b) : TVektorR2{}};
}

// Entries that are not nodes are left out. The cursor of l is left at its end.
std::unique_ptr<TListe> TEuklidGraph::knotenListeToVektorR2Liste(TListe& l) {
  auto polygon = std::make_unique<TListe>();
  for (l.reset(); !l.endpos(); l.advance())
    if (const TKnotenDaten* k = knotenDatenVon(l.getElem()))
      polygon->insertLast(std::make_unique<TTVektorR2>(knotenDatenToVektorR2(*k)));
  return polygon;
}

// Names are joined with no separator: A, B, C give u"ABC".
std::u16string TEuklidGraph::knotenListeToStr(TListe& l) {
  std::u16string s;
  for (l.reset(); !l.endpos(); l.advance())
    if (const TKnotenDaten* k = knotenDatenVon(l.getElem())) s += k->name;
  return s;
}

bool TEuklidGraph::koordinatenIdentisch(const TKnotenDaten& k1, const TKnotenDaten& k2) {
  return k1.x == k2.x && k1.y == k2.y;
}

// Uses doubles: (0,0) to (3,4) gives 5.
double TEuklidGraph::entfernungBerechnen(const TKnotenDaten& k1, const TKnotenDaten& k2) {
  const double dx = static_cast<double>(k1.x) - k2.x;
  const double dy = static_cast<double>(k1.y) - k2.y;
  return std::sqrt(dx * dx + dy * dy);
}

// ---------------------------------------------------------------------------------------------
// Drawing

void TEuklidGraph::ausgabeModusInit() {
  // Every mode is cleared first, so any mode other than the four set below starts off.
  ausgabeModusFeld.fill(false);
  ausgabe(TAusgabeModus::knotenNamenAngeben) = true;
  ausgabe(TAusgabeModus::kantenLaengenAngeben) = true;
  ausgabe(TAusgabeModus::knotenAusgeben) = true;
  ausgabe(TAusgabeModus::kantenAusgeben) = true;
}

void TEuklidGraph::zeichnungLoeschen() {
  // The surface shows the picture on its next repaint, which comes after the whole graph has
  // been drawn: letting the window paint the empty area in between would make it blink.
  if (image) image->rechteck(0, 0, image->breite(), image->hoehe(), TFarbe::schwarz, TFarbe::knopfFlaeche);
}

// Resetting the click count drops a half-made two-click edge selection whenever the whole graph is
// redrawn.
void TEuklidGraph::graphAusgeben() {
  zeichnungLoeschen();
  write();
  clickAnz = 0;
}

void TEuklidGraph::nurFlaechenAusgeben() {
  zeichnungLoeschen();
  nurKantenZeichnen();
  clickAnz = 0;
}

// Names, lengths and node circles are switched off for a single write and then restored.
// knotenAusgeben comes back as true whatever it was before the call.
void TEuklidGraph::nurKantenZeichnen() {
  const bool laengen = ausgabe(TAusgabeModus::kantenLaengenAngeben);
  const bool namen = ausgabe(TAusgabeModus::knotenNamenAngeben);
  ausgabe(TAusgabeModus::kantenLaengenAngeben) = false;
  ausgabe(TAusgabeModus::knotenNamenAngeben) = false;
  ausgabe(TAusgabeModus::knotenAusgeben) = false;
  write();
  ausgabe(TAusgabeModus::knotenAusgeben) = true;
  ausgabe(TAusgabeModus::kantenLaengenAngeben) = laengen;
  ausgabe(TAusgabeModus::knotenNamenAngeben) = namen;
}

// The circle has a radius of 5 pixels. Its label sits above the circle; when it would reach the
// top it moves below. With y 12 and text height 14, oben is 12 − 5 − 14 = −7, so the label goes to
// 17. A label that would run past the right edge is shifted left.
void TEuklidGraph::markiereKnoten(const TKnotenDaten& k, TFarbe farbe) {
  if (!image || !ausgabe(TAusgabeModus::knotenAusgeben)) return;
  image->ellipse(k.x - 5, k.y - 5, k.x + 5, k.y + 5, TFarbe::schwarz, farbe);
  if (!ausgabe(TAusgabeModus::knotenNamenAngeben)) return;
  const int32_t breite = image->textBreite(k.name);
  int32_t oben = k.y - 5 - image->textHoehe(k.name);
  if (oben <= 0) oben = k.y + 5;
  int32_t links = k.x - 5;
  if (links + breite >= image->breite()) links = image->breite() - breite - 2;
  image->text(links, oben, k.name, TFarbe::schwarz, TFarbe::knopfFlaeche);
}

// The length label is the distance rounded half to even, so an edge from (0,0) to (3,4) is
// labelled 5.
void TEuklidGraph::markiereKante(const TKnotenDaten& k1, const TKnotenDaten& k2, TFarbe farbe) {
  if (!image || !ausgabe(TAusgabeModus::kantenAusgeben)) return;
  image->linie(k1.x, k1.y, k2.x, k2.y, farbe);
  if (!ausgabe(TAusgabeModus::kantenLaengenAngeben)) return;
  image->kantenText(k1.x, k1.y, k2.x, k2.y, alsText(gerundet(entfernungBerechnen(k1, k2))), TFarbe::schwarz,
                   TFarbe::knopfFlaeche);
}

// ---------------------------------------------------------------------------------------------
// Identification

bool TEuklidGraph::imInnernDesRands(int32_t x, int32_t y, int32_t breite, int32_t hoehe) {
  // The bounds are strict. With a width of 800, x must lie from 11 to 789.
  return x > 10 && x < breite - 10 && y > 10 && y < hoehe - 10;
}

// When placing a node, no existing node may lie within 10 pixels in each coordinate, using the
// square tolerance match.
bool TEuklidGraph::erlaubtePosition(int32_t x, int32_t y, bool knotenEingabe) {
  if (!imInnernDesRands(x, y, breiteBild(), hoeheBild())) return false;
  if (!knotenEingabe) return true;
  TEuklidGraphNode probe(TKnotenDaten{x, y, {}});
  return findNode(probe, 10) == nullptr;
}

// A hit is any node within 5 pixels in both coordinates. The click is counted and marked only when
// a node is found and the caller asks for it.
TEuklidGraphNode* TEuklidGraph::knotenIdentifiziert(const TKnotenDaten& k, TFarbe farbe, bool clickAnzErhoehen) {
  TEuklidGraphNode probe(TKnotenDaten{k.x, k.y, {}});
  auto* gefunden = dynamic_cast<TEuklidGraphNode*>(findNode(probe, 5));
  if (gefunden && clickAnzErhoehen) {
    ++clickAnz;
    markiereKnoten(gefunden->knotenDaten, farbe);
  }
  return gefunden;
}

// The 2-pixel margin lets clicks beside nearly horizontal or vertical edges hit, where the
// bounding box itself is almost flat.
bool TEuklidGraph::liegtImKantenRechteck(const TKnotenDaten& k, const TKnotenDaten& k1, const TKnotenDaten& k2) {
  return k.x >= std::min(k1.x, k2.x) - 2 && k.x <= std::max(k1.x, k2.x) + 2 && k.y >= std::min(k1.y, k2.y) - 2 &&
         k.y <= std::max(k1.y, k2.y) + 2;
}

// Every neighbour list of the graph is walked. Each edge is stored at both its ends, so it is met
// twice; a candidate that compares equal to an entry already in the result is dropped. The result
// holds copies and is empty for a position outside the border.
std::unique_ptr<TListe> TEuklidGraph::kantenIdentifiziert(const TKnotenDaten& k, bool binden) {
  auto ergebnis = std::make_unique<TListe>();
  if (!erlaubtePosition(k.x, k.y, false)) return ergebnis;
  const TVektorR2 punkt = knotenDatenToVektorR2(k);
  for (reset(); !endpos(); advance()) {
    TBase* n = getNode();
    const TKnotenDaten* kn = knotenDatenVon(n);
    TListe* l = getConnectedList();
    if (!kn || !l) continue;
    for (l->reset(); !l->endpos(); l->advance()) {
      TBase* m = getNeighbour(*l);
      const TKnotenDaten* km = knotenDatenVon(m);
      // An entry whose two ends share coordinates has no direction and cannot define a line.
      if (!km || koordinatenIdentisch(*kn, *km)) continue;
      // When binding, edges that end at the clicked point are skipped, so a click on a node does
      // not pick the edges it starts.
      if (binden && (koordinatenIdentisch(k, *km) || koordinatenIdentisch(k, *kn))) continue;
      const TGeradeR2 gerade = euklidGeoR2.erzeugeGerade(knotenDatenToVektorR2(*kn), knotenDatenToVektorR2(*km));
      if (gerundet(std::fabs(euklidGeoR2.abstand(punkt, gerade))) > 5 || !liegtImKantenRechteck(k, *kn, *km)) continue;
      auto kante = std::make_unique<TGraphEdge>(n->copy(), m->copy(), nullptr, true);
      bool schonDa = false;
      for (ergebnis->reset(); !ergebnis->endpos() && !schonDa; ergebnis->advance())
        schonDa = ergebnis->getElem()->compare(*kante) == 0;
      if (!schonDa) ergebnis->insertLast(std::move(kante));
    }
  }
  return ergebnis;
}

// The node probes carry no names, so the match is by coordinates only.
bool TEuklidGraph::kanteVorhanden(const TKnotenDaten& k1, const TKnotenDaten& k2) {
  // By the node alone: an edge of an altered file, whose length differs from its ends'
  // distance, is there all the same, and a second entry for it would make the graph unsaveable.
  TEuklidGraphNode a(TKnotenDaten{k1.x, k1.y, {}});
  TEuklidGraphNode b(TKnotenDaten{k2.x, k2.y, {}});
  if (findEdge(a, b)) return true;
  TListe* l = findConnectedList(a);
  if (!l) return false;
  for (l->reset(); !l->endpos(); l->advance())
    if (TBase* m = getNeighbour(*l); m && m->compare(b) == 0) return true;
  return false;
}

// Every test uses exact integer cross products. For example, a from (0,0) to (4,0) and b from
// (2,−1) to (2,1): the sides of b are −4 and 4, those of a against b are 4 and −4, and nenner is
// 8. Then t = 4 / 8 = 0.5, so the crossing point is (2,0).
TLageStreckeStrecke TEuklidGraph::streckenLage(const TKnotenDaten& a1, const TKnotenDaten& a2, const TKnotenDaten& b1,
                                               const TKnotenDaten& b2, TVektorR2* schnittPunkt) {
  // Cross products of pixel coordinates fit 64 bits exactly.
  auto kreuz = [](const TKnotenDaten& o, const TKnotenDaten& p, const TKnotenDaten& q) {
    return (int64_t{p.x} - o.x) * (int64_t{q.y} - o.y) - (int64_t{p.y} - o.y) * (int64_t{q.x} - o.x);
  };
  auto vorzeichen = [](int64_t v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); };
  auto punkt = [&](const TKnotenDaten& k) {
    if (schnittPunkt) *schnittPunkt = knotenDatenToVektorR2(k);
  };
  const int64_t b1Seite = kreuz(a1, a2, b1);
  const int64_t b2Seite = kreuz(a1, a2, b2);
  // Both ends of b lie on the line of a, so the two segments are collinear.
  if (b1Seite == 0 && b2Seite == 0) {
    // On one line: what counts is how the two ranges along it overlap.
    if ((koordinatenIdentisch(a1, b1) && koordinatenIdentisch(a2, b2)) ||
        (koordinatenIdentisch(a1, b2) && koordinatenIdentisch(a2, b1))) {
      return TLageStreckeStrecke::identischeStrecken;
    }
    // Positions are measured along x unless a is vertical, in which case y is used.
    const bool waagerecht = a1.x != a2.x;
    auto lage = [waagerecht](const TKnotenDaten& k) { return waagerecht ? k.x : k.y; };
    // This is the overlap of the two ranges. For a at x 0..4 and b at 4..9, anfang = ende = 4, so
    // they touch. For b at 5..9, anfang 5 > ende 4, so they are apart.
    const int32_t anfang = std::max(std::min(lage(a1), lage(a2)), std::min(lage(b1), lage(b2)));
    const int32_t ende = std::min(std::max(lage(a1), lage(a2)), std::max(lage(b1), lage(b2)));
    if (anfang > ende) return TLageStreckeStrecke::echtParalleleStrecken;
    if (anfang < ende) return TLageStreckeStrecke::streckenLiegenAufeinander;
    // They touch in one end of each.
    for (const TKnotenDaten* k : {&a1, &a2})
      if (lage(*k) == anfang) punkt(*k);
    return TLageStreckeStrecke::streckenSchneidenSich;
  }
  const TKnotenDaten ursprung{0, 0, {}};
  const TKnotenDaten richtungA{a2.x - a1.x, a2.y - a1.y, {}};
  const TKnotenDaten richtungB{b2.x - b1.x, b2.y - b1.y, {}};
  const int64_t nenner = kreuz(ursprung, richtungA, richtungB);
  // The direction vectors are parallel but the segments are not collinear, so they lie on distinct
  // parallel lines.
  if (nenner == 0) return TLageStreckeStrecke::echtParalleleStrecken;
  // A product of 0, where an end lies on the other line, is not greater than 0, so touching counts
  // as a crossing.
  if (vorzeichen(b1Seite) * vorzeichen(b2Seite) > 0 ||
      vorzeichen(kreuz(b1, b2, a1)) * vorzeichen(kreuz(b1, b2, a2)) > 0) {
    return TLageStreckeStrecke::schiefeStrecken;
  }
  if (schnittPunkt) {
    // a1 + t·(a2 − a1) with t = (b1 − a1) × (b2 − b1) / (a2 − a1) × (b2 − b1).
    const TKnotenDaten bVonA{b1.x - a1.x, b1.y - a1.y, {}};
    const long double t = static_cast<long double>(kreuz(ursprung, bVonA, richtungB)) / static_cast<long double>(nenner);
    *schnittPunkt = TVektorR2{a1.x + t * richtungA.x, a1.y + t * richtungA.y};
    // An end lying on the other segment is that end exactly.
    for (const TKnotenDaten* k : {&a1, &a2, &b1, &b2}) {
      const bool aufA = k == &a1 || k == &a2 || kreuz(a1, a2, *k) == 0;
      const bool aufB = k == &b1 || k == &b2 || kreuz(b1, b2, *k) == 0;
      if (aufA && aufB) punkt(*k);
    }
  }
  return TLageStreckeStrecke::streckenSchneidenSich;
}

// The node and neighbour pointers are collected first, so the pairwise loops do not depend on the
// graph's cursors. kante1 and kante2 receive the last pair found; they are left unchanged when
// nothing is found.
int32_t TEuklidGraph::anzKantenSchnitte(TKantenDaten& kante1, TKantenDaten& kante2, bool gemeinsameEnden) {
  struct TEintrag {
    const TKnotenDaten* knoten;
    std::vector<const TKnotenDaten*> nachbarn;
  };
  std::vector<TEintrag> eintraege;
  for (reset(); !endpos(); advance()) {
    const TKnotenDaten* p = knotenDatenVon(getNode());
    TListe* l = getConnectedList();
    if (!p || !l) continue;
    TEintrag e{p, {}};
    for (l->reset(); !l->endpos(); l->advance())
      if (const TKnotenDaten* a = knotenDatenVon(getNeighbour(*l))) e.nachbarn.push_back(a);
    eintraege.push_back(std::move(e));
  }
  // Segments whose bounding boxes are apart have no common point: a cheap test first.
  auto getrennt = [](const TKnotenDaten& p, const TKnotenDaten& a, const TKnotenDaten& q, const TKnotenDaten& b) {
    return std::max(p.x, a.x) < std::min(q.x, b.x) || std::max(q.x, b.x) < std::min(p.x, a.x) ||
           std::max(p.y, a.y) < std::min(q.y, b.y) || std::max(q.y, b.y) < std::min(p.y, a.y);
  };
  int64_t anzahl = 0;
  for (std::size_t i = 0; i + 1 < eintraege.size(); ++i) {
    const TKnotenDaten& p = *eintraege[i].knoten;
    for (const TKnotenDaten* a : eintraege[i].nachbarn) {
      for (std::size_t j = i + 1; j < eintraege.size(); ++j) {
        const TKnotenDaten& q = *eintraege[j].knoten;
        // When q is the far end a of the first edge, any edge of q shares an end with it; such
        // pairs are left to the second pass.
        if (koordinatenIdentisch(q, *a)) continue;
        for (const TKnotenDaten* b : eintraege[j].nachbarn) {
          if (koordinatenIdentisch(*b, p) || koordinatenIdentisch(*b, *a) || getrennt(p, *a, q, *b)) continue;
          const TLageStreckeStrecke lage = streckenLage(p, *a, q, *b);
          // Two edges lying on one another cut the faces apart just as a crossing does. The
          // test is exact and symmetric, so each crossing pair is met exactly four times.
          if (lage == TLageStreckeStrecke::streckenSchneidenSich ||
              lage == TLageStreckeStrecke::streckenLiegenAufeinander) {
            ++anzahl;
            kante1 = TKantenDaten{p, *a};
            kante2 = TKantenDaten{q, *b};
          }
        }
      }
    }
  }
  // Two edges from one node that leave it the same way lie on one another up to the shorter
  // one's end (B on A-C, with A-B drawn too). The test above never compares edges that share an
  // end; these pairs are met here, once each, by the same exact arithmetic on whole pixels.
  int64_t aufeinander = 0;
  for (const TEintrag& e : eintraege) {
    if (!gemeinsameEnden) break;
    const TKnotenDaten& s = *e.knoten;
    for (std::size_t u = 0; u < e.nachbarn.size(); ++u) {
      for (std::size_t v = u + 1; v < e.nachbarn.size(); ++v) {
        const TKnotenDaten& a = *e.nachbarn[u];
        const TKnotenDaten& b = *e.nachbarn[v];
        const int64_t ax = int64_t{a.x} - s.x, ay = int64_t{a.y} - s.y;
        const int64_t bx = int64_t{b.x} - s.x, by = int64_t{b.y} - s.y;
        // A cross product of zero means the two edges are collinear, and a positive dot product
        // means they leave s the same way. For s (0,0), a (4,0), b (2,0): the cross product is 0
        // and the dot product is 8, so the pair is counted.
        if (ax * by - ay * bx == 0 && ax * bx + ay * by > 0) {
          ++aufeinander;
          kante1 = TKantenDaten{s, a};
          kante2 = TKantenDaten{s, b};
        }
      }
    }
  }
  return static_cast<int32_t>(anzahl / 4 + aufeinander);
}

// ---------------------------------------------------------------------------------------------
// Names

TStr3 TEuklidGraph::folgenderName(const TStr3& name) {
  // The sequence runs A…Z, then A1…A9, B1…Z9, then A11…A99, B11…Z99. Examples: C9 gives D1, Z9
  // gives A11, B99 gives C11.
  auto ziffer = [](char16_t c) { return c >= u'0' && c <= u'9'; };
  if (name.size() == 1) {
    if (name[0] < u'Z') return TStr3(1, static_cast<char16_t>(name[0] + 1));
    return u"A1";
  }
  if (name.size() == 2 && ziffer(name[1])) {
    if (name[1] < u'9') return TStr3{name[0], static_cast<char16_t>(name[1] + 1)};
    if (name[0] < u'Z') return TStr3{static_cast<char16_t>(name[0] + 1), u'1'};
    return u"A11";
  }
  if (name.size() == 3 && ziffer(name[1]) && ziffer(name[2])) {
    const int n = (name[1] - u'0') * 10 + (name[2] - u'0') + 1;
    if (n <= 99) return TStr3{name[0], static_cast<char16_t>(u'0' + n / 10), static_cast<char16_t>(u'0' + n % 10)};
    if (name[0] < u'Z') return TStr3{static_cast<char16_t>(name[0] + 1), u'1', u'1'};
    // An empty name after Z99 tells neuerKnotenName that the sequence is used up.
    return {};
  }
  return u"A";  // not a name of the sequence: start it again
}

// Names already taken are gathered first. The loop then steps the counter at most namenAnzahl
// times and returns the first free name. If none is free, the counter is restored and nothing is
// returned.
std::optional<TStr3> TEuklidGraph::neuerKnotenName() {
  std::unordered_set<TStr3> vergeben;
  for (reset(); !endpos(); advance())
    if (const TKnotenDaten* k = knotenDatenVon(getNode())) vergeben.insert(k->name);
  const TStr3 vorher = knotenName;
  // Once round the whole sequence at most: a name is never given twice.
  for (int32_t versuch = 0; versuch < namenAnzahl; ++versuch) {
    TStr3 n = folgenderName(knotenName);
    if (n.empty()) {
      if (count() < namenAnzahl) {
        // Naming all nodes anew frees the names after the last of them.
        meldung::info(uebersetzen(
            "TEuklidGraph", "Die Knoten werden neu bezeichnet, weil der größte Knotenname (Z99) bereits vergeben ist"));
        knotenNeuBezeichnen();
        // After the renaming, knotenName holds the last name given out, so the new node takes the
        // name after it; an empty graph starts at A.
        knotenName = empty() ? TStr3(u"A") : folgenderName(knotenName);
        return knotenName;
      }
      // As many nodes as names (a file can bring them): new names would repeat; only a name
      // the file left out is still free.
      n = u"A";
    }
    knotenName = n;
    if (!vergeben.contains(n)) return n;
  }
  knotenName = vorher;
  return std::nullopt;
}

std::optional<TKnotenDaten> TEuklidGraph::neuerKnoten(const TKnotenDaten& k) {
  // The sequence advances in every case, also where a node stands already.
  const std::optional<TStr3> name = neuerKnotenName();
  // Where a node stands already, the graph uses that node: the new edges must carry its name,
  // not the one the sequence has just given away.
  TEuklidGraphNode probe(TKnotenDaten{k.x, k.y, {}});
  if (const TKnotenDaten* da = knotenDatenVon(findNode(probe))) return TKnotenDaten{k.x, k.y, da->name};
  if (!name) {
    fehlerMeldung(TGraphMeldung::namenVergeben);
    return std::nullopt;
  }
  return TKnotenDaten{k.x, k.y, *name};
}

// Neither the node nor its neighbour list found means nothing is renamed. The neighbours are
// copied before the lookups, because each findConnectedList call moves the graph's cursor.
void TEuklidGraph::knotenNameSetzen(TBase& node, const TStr3& name) {
  auto* eigener = dynamic_cast<TEuklidGraphNode*>(findNode(node));
  TListe* l = findConnectedList(node);
  if (!eigener || !l) return;
  const std::unique_ptr<TBase> wert = eigener->copy();  // the lookups below move the cursors
  eigener->knotenDaten.name = name;
  std::vector<std::unique_ptr<TBase>> nachbarn;
  for (l->reset(); !l->endpos(); l->advance())
    if (TBase* m = getNeighbour(*l)) nachbarn.push_back(m->copy());
  // The neighbours' entries pointing to this node, found by the node alone, so that an entry
  // with an altered length is renamed too.
  for (const auto& m : nachbarn) {
    TListe* ml = findConnectedList(*m);
    if (!ml) continue;
    // Entries are matched with the coordinate-only compare, so the copy taken before the rename
    // still matches.
    for (ml->reset(); !ml->endpos(); ml->advance())
      if (auto* c = dynamic_cast<TEuklidGraphNode*>(getNeighbour(*ml)); c && c->compare(*wert) == 0)
        c->knotenDaten.name = name;
  }
}

// Nodes are named in graph order: A, B, C and onward. The counter ends on the last name given out.
void TEuklidGraph::knotenNeuBezeichnen() {
  knotenName = u"A";
  std::vector<std::unique_ptr<TBase>> alle;
  for (reset(); !endpos(); advance())
    if (TBase* n = getNode()) alle.push_back(n->copy());
  for (std::size_t i = 0; i < alle.size(); ++i) {
    knotenNameSetzen(*alle[i], knotenName);
    if (i + 1 < alle.size()) {
      knotenName = folgenderName(knotenName);
      if (knotenName.empty()) knotenName = u"A";  // more nodes than names: the names repeat
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Editing

void TEuklidGraph::fuegeIsoliertenKnotenEin(const TKnotenDaten& k, bool& erfolgreich) {
  if (!erlaubtePosition(k.x, k.y, true)) {
    fehlerMeldung(TGraphMeldung::zuNahAmRand);
    return;
  }
  // Gives the name of a node already standing at these coordinates, or a new one; nothing is
  // returned when every name is taken.
  const std::optional<TKnotenDaten> neu = neuerKnoten(k);
  if (!neu) return;
  insertSingleNode(knoten(*neu));
  erfolgreich = true;
}

// deleteEdge runs first. Then any remaining entry in either neighbour list that points to the
// other end by coordinates is removed. On a deletion the cursor is not advanced, so the entry that
// moves into place is tested too.
void TEuklidGraph::kanteEntfernen(TBase& nd1, TBase& nd2) {
  deleteEdge(nd1, nd2);
  auto nachKnoten = [this](TBase& von, TBase& nach) {
    TListe* l = findConnectedList(von);
    if (!l) return;
    l->reset();
    while (!l->endpos()) {
      TBase* m = getNeighbour(*l);
      if (m && m->compare(nach) == 0) {
        l->deleteElem();
      } else {
        l->advance();
      }
    }
  };
  nachKnoten(nd1, nd2);
  nachKnoten(nd2, nd1);
}

// Self-loops and second copies of an edge are never inserted.
void TEuklidGraph::kanteEinfuegen(const TKnotenDaten& k1, const TKnotenDaten& k2) {
  if (!koordinatenIdentisch(k1, k2) && !kanteVorhanden(k1, k2)) insertEdge(knoten(k1), knoten(k2));
}

// Both new edges are added before the old one is removed, which also covers p standing on an end
// of the old edge.
void TEuklidGraph::knotenAufKante(const TKnotenDaten& p, const TKnotenDaten& k1, const TKnotenDaten& k2) {
  insertSingleNode(knoten(p));
  kanteEinfuegen(p, k1);
  kanteEinfuegen(p, k2);
  // The temporary nodes only serve as coordinate probes and are dropped after the call.
  kanteEntfernen(*knoten(k1), *knoten(k2));
}

void TEuklidGraph::setzeKnotenAufKante(const TKnotenDaten& k, TGraphEdge& edge, bool& erfolgreich) {
  const TKnotenDaten* a = knotenDatenVon(edge.node1.get());
  const TKnotenDaten* b = knotenDatenVon(edge.node2.get());
  // A node on an end of the edge would join that end to itself.
  if (!a || !b || koordinatenIdentisch(k, *a) || koordinatenIdentisch(k, *b)) return;
  const std::optional<TKnotenDaten> neu = neuerKnoten(k);
  if (!neu) return;
  knotenAufKante(*neu, *a, *b);
  erfolgreich = true;
}

// A copy is taken first, because deleting the node frees the object n points to.
void TEuklidGraph::loescheKnoten(const TKnotenDaten& k, bool& erfolgreich) {
  TEuklidGraphNode* n = knotenIdentifiziert(k, TFarbe::gruen, false);
  if (!n) return;
  const std::unique_ptr<TBase> weg = n->copy();
  deleteNode(*weg);
  erfolgreich = true;
}

// The copies stay valid while the graph's entries for the edge are being deleted.
void TEuklidGraph::loescheKante(TGraphEdge& edge, bool& erfolgreich) {
  if (!edge.node1 || !edge.node2) return;
  const std::unique_ptr<TBase> ende1 = edge.node1->copy();
  const std::unique_ptr<TBase> ende2 = edge.node2->copy();
  kanteEntfernen(*ende1, *ende2);
  erfolgreich = true;
}

// Two clicks are needed. The first click, with clickAnz at 0, sets start; the second sets ziel.
// The edge is inserted only once clickAnz reaches 2 with both ends set. For example, a first click
// beside every node leaves clickAnz at 0 and start null.
void TEuklidGraph::fuegeKanteEin(const TKnotenDaten& k, bool& erfolgreich) {
  const bool ersterKlick = clickAnz == 0;
  TEuklidGraphNode* n = knotenIdentifiziert(k, TFarbe::silber, true);
  if (ersterKlick) {
    // A first click beside every node is not counted: the next click is a first one again.
    start = n ? knoten(n->knotenDaten) : nullptr;
  } else {
    // A second click that misses every node changes nothing, so the next click is still a second
    // one.
    if (!n) return;
    ziel = knoten(n->knotenDaten);
  }
  if (clickAnz != 2 || !start || !ziel) return;
  if (start->compare(*ziel) == 0) {
    fehlerMeldung(TGraphMeldung::knotenGleich);
  } else if (kanteVorhanden(start->knotenDaten, ziel->knotenDaten)) {
    fehlerMeldung(TGraphMeldung::kanteVorhanden);
  } else {
    insertEdge(start->copy(), ziel->copy());
    erfolgreich = true;
  }
}

void TEuklidGraph::schneideKanten(TGraphEdge& edge1, TGraphEdge& edge2, bool& erfolgreich) {
  const TKnotenDaten* a = knotenDatenVon(edge1.node1.get());
  const TKnotenDaten* b = knotenDatenVon(edge1.node2.get());
  const TKnotenDaten* c = knotenDatenVon(edge2.node1.get());
  const TKnotenDaten* d = knotenDatenVon(edge2.node2.get());
  if (!a || !b || !c || !d) return;
  const TPunktePaarR2 strecke1 = kantenDatenToStreckeR2({*a, *b});
  const TPunktePaarR2 strecke2 = kantenDatenToStreckeR2({*c, *d});
  TVektorR2 punkt{};
  switch (streckenLage(*a, *b, *c, *d, &punkt)) {
    case TLageStreckeStrecke::identischeStrecken: fehlerMeldung(TGraphMeldung::kantenGleich); return;
    case TLageStreckeStrecke::schiefeStrecken:
    case TLageStreckeStrecke::echtParalleleStrecken: fehlerMeldung(TGraphMeldung::kantenSchneidenSichNicht); return;
    case TLageStreckeStrecke::streckenLiegenAufeinander: fehlerMeldung(TGraphMeldung::kantenAufeinander); return;
    case TLageStreckeStrecke::streckenSchneidenSich: break;
  }
  // An end of the first edge lying on the second means the edges meet in an existing node. ziel is
  // set only long enough for the message to name that node.
  if (TEuklidGeoR2::istEckpunkt(strecke1.punkt1, strecke2) || TEuklidGeoR2::istEckpunkt(strecke1.punkt2, strecke2)) {
    // The edges meet in a node already.
    TEuklidGraphNode probe(vektorR2ToKnotenDaten(punkt));
    auto* gemeinsam = dynamic_cast<TEuklidGraphNode*>(findNode(probe));
    const TKnotenDaten& ende = TEuklidGeoR2::istEckpunkt(strecke1.punkt1, strecke2) ? *a : *b;
    ziel = knoten(gemeinsam ? gemeinsam->knotenDaten : ende);
    fehlerMeldung(TGraphMeldung::kantenSchneidenSichImKnoten);
    ziel.reset();
    return;
  }
  // Success depends only on a name being free for the crossing node.
  erfolgreich = schnittKnotenEinfuegen({*a, *b}, {*c, *d}, punkt);
}

// p may be an existing node, because neuerKnoten gives back the name of a node already standing
// there.
bool TEuklidGraph::schnittKnotenEinfuegen(const TKantenDaten& kante1, const TKantenDaten& kante2, TVektorR2 punkt) {
  const std::optional<TKnotenDaten> neu = neuerKnoten(vektorR2ToKnotenDaten(punkt));
  if (!neu) return false;
  const TKnotenDaten& p = *neu;
  const TKnotenDaten &a = kante1.k1, &b = kante1.k2, &c = kante2.k1, &d = kante2.k2;
  if (koordinatenIdentisch(p, a) || koordinatenIdentisch(p, b)) {
    // The second edge runs through an end of the first: that end joins both its parts.
    knotenAufKante(p, c, d);
  } else if (koordinatenIdentisch(p, c) || koordinatenIdentisch(p, d)) {
    knotenAufKante(p, a, b);
  } else {
    // This is a proper crossing: both edges are split at p, giving four edges in place of two.
    knotenAufKante(p, a, b);
    kanteEntfernen(*knoten(c), *knoten(d));
    kanteEinfuegen(p, c);
    kanteEinfuegen(p, d);
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Messages

std::string TEuklidGraph::fehlerText(TGraphMeldung meldung) const {
  // An edge is named by joining its ends' names: A and B give AB.
  auto kantenName = [](const TKantenDaten& k) { return utf8AusUtf16(k.k1.name + k.k2.name); };
  switch (meldung) {
    case TGraphMeldung::graphLeer: return uebersetzen("TEuklidGraph", "Der Graph ist leer");
    case TGraphMeldung::nurEinKnoten: return uebersetzen("TEuklidGraph", "Der Graph hat nur einen Knoten");
    case TGraphMeldung::zuWenigKnotenFuerFlaechen: return uebersetzen("TEuklidGraph", "Der Graph muss mindestens 3 Knoten besitzen");
    case TGraphMeldung::zuWenigKanten: return uebersetzen("TEuklidGraph", "Es müssen mindestens zwei Kanten vorhanden sein");
    case TGraphMeldung::zuNahAmRand: return uebersetzen("TEuklidGraph", "Die Position ist zu nah am Rand oder Knoten liegen zu eng beieinander");
    case TGraphMeldung::kantenSchneidenSichNicht: return uebersetzen("TEuklidGraph", "Die ausgewählten Kanten schneiden sich nicht");
    case TGraphMeldung::kantenSchneidenSichImKnoten:
      return text::arg(uebersetzen("TEuklidGraph", "Die ausgewählten Kanten schneiden sich bereits im Knoten %1"),
                       {ziel ? utf8AusUtf16(ziel->knotenDaten.name) : std::string()});
    case TGraphMeldung::kantenGleich: return uebersetzen("TEuklidGraph", "Der ausgewählten Kanten müssen verschieden sein");
    case TGraphMeldung::knotenGleich: return uebersetzen("TEuklidGraph", "Die ausgewählten Knoten müssen verschieden sein");
    case TGraphMeldung::kantenAufeinander: return uebersetzen("TEuklidGraph", "Die ausgewählten Kanten liegen aufeinander");
    case TGraphMeldung::kanteVorhanden: return uebersetzen("TEuklidGraph", "Die Kante ist bereits vorhanden");
    case TGraphMeldung::namenVergeben: return uebersetzen("TEuklidGraph", "Alle Knotennamen von A bis Z99 sind vergeben: es kann kein weiterer Knoten eingefügt werden");
    case TGraphMeldung::kantenUeberschneidung:
      return text::arg(uebersetzen("TEuklidGraph",
                                   "Die Kante %1 läuft über die Kante %2. Eine der beiden Kanten entfernen oder Kanten "
                                   "zum Schnitt bringen oder durch Ziehen den Graphen überschneidungsfrei machen."),
                       {kantenName(schnittKante1), kantenName(schnittKante2)});
    case TGraphMeldung::entartetesPolygon:
      return text::arg(uebersetzen("TEuklidGraph", "Der Graph enthält das entartete Polygon %1."),
                       {entartet ? utf8AusUtf16(knotenListeToStr(*entartet)) : std::string()});
    case TGraphMeldung::keine: break;
  }
  return {};
}

// Checks for an empty graph first; the single-node check applies only when zweiKnoten is set.
TGraphMeldung TEuklidGraph::knotenPruefen(bool zweiKnoten) const {
  if (empty()) return TGraphMeldung::graphLeer;
  if (zweiKnoten && count() == 1) return TGraphMeldung::nurEinKnoten;
  return TGraphMeldung::keine;
}

// An empty text means nothing to report (keine) and returns at once. A message that ends the
// action also drops the clicks and redraws the graph.
void TEuklidGraph::fehlerMeldung(TGraphMeldung m) {
  const std::string text = fehlerText(m);
  if (text.empty()) return;
  meldung::info(text);
  if (beendetAktion(m)) {
    clickAnz = 0;
    write();
  }
}

void euklidGraphKlassenRegistrieren() {
  // The class is registered as readable, so graph files may name it.
  klassenRegister::registrieren("TEuklidGraphNode", [] { return std::make_unique<TEuklidGraphNode>(); });
}
