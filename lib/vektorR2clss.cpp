/*
 * Plane geometry on long double vectors: points, lines, half-lines, segments and polygons given as
 * a TListe of TTVektorR2. Components within 1e-100 of zero are flushed to 0 when vectors are
 * built, while positions on lines and segments are judged with the looser tolerance 1e-10. The
 * polygon operations copy the list's corners into a vector and walk the closed boundary side by
 * side. The segment and polygon relations all rest on intersecting the carrier lines and then
 * placing the point found with lage. The checks report a numbered error through fehlerAnzeigen,
 * and the failing call returns a default value (mostly the zero vector or liegtInnen).
 */
#include "lib/vektorR2clss.h"

#include <cmath>
#include <vector>

#include "lib/meldung.h"
#include "lib/uebersetzung.h"

// The shared instance used by the rest of the program; constinit makes its construction happen at
// compile time, before any other static initialiser could use it.
constinit TEuklidGeoR2 euklidGeoR2(true);

namespace {

constexpr long double nullGrenze = 1e-100L;          // a number this small counts as 0
constexpr long double toleranz = 1e-10L;             // fastGleich, point on a line
constexpr long double parameterBis = 1.0000000001L;  // end of a segment, with tolerance
constexpr long double mindestFlaeche = 50.0L;        // an inner diagonal should cut off more

bool istNull(long double v) { return std::fabs(v) <= nullGrenze; }

// No tolerance here, unlike sindIdentisch: corners are matched by eckenIndex only when both
// coordinates compare equal.
bool exaktGleich(TVektorR2 a, TVektorR2 b) { return a.x == b.x && a.y == b.y; }

// The corners of a polygon list. Working on a copy lets the operations walk the closed
// boundary (last corner back to the first) without appending to the caller's list.
std::vector<TVektorR2> ecken(TListe& polygon) {
  std::vector<TVektorR2> v;
  v.reserve(polygon.count());
  // The walk moves the list's own cursor, so a caller's position in polygon is not kept.
  for (polygon.reset(); !polygon.endpos(); polygon.advance())
    v.push_back(static_cast<TTVektorR2*>(polygon.getElem())->vektorR2);
  return v;
}

// Side k of the closed boundary: from corner k to corner k + 1, the last back to the first.
TPunktePaarR2 seite(const std::vector<TVektorR2>& e, std::size_t k) { return {e[k], e[(k + 1) % e.size()]}; }

// The first index of a corner exactly equal to p, or e.size().
std::size_t eckenIndex(const std::vector<TVektorR2>& e, TVektorR2 p) {
  std::size_t i = 0;
  while (i < e.size() && !exaktGleich(e[i], p)) ++i;
  return i;
}

// The signed shoelace area. Counter-clockwise corners give a positive value: the square
// (0,0),(1,0),(1,1),(0,1) sums 0 + 0 + 2 + 0 = 2, halved to 1. Fewer than three corners give 0 or
// a degenerate value; callers take fabs where the orientation does not matter.
long double flaeche(const std::vector<TVektorR2>& e) {
  long double summe = 0;
  for (std::size_t k = 0; k < e.size(); ++k) {
    const TPunktePaarR2 s = seite(e, k);
    summe += (s.punkt1.y + s.punkt2.y) * (s.punkt1.x - s.punkt2.x);
  }
  return summe / 2;
}

// The part polygon of corners i..j, taken in reverse order.
long double teilFlaeche(const std::vector<TVektorR2>& e, int64_t i, int64_t j) {
  // Indices outside the corner range are skipped, and i > j yields an empty list and area 0.
  // Reversing flips the sign: square corners 0..2 give (1,1),(1,0),(0,0) and area -0.5.
  std::vector<TVektorR2> teil;
  for (int64_t k = j; k >= i; --k)
    if (k >= 0 && static_cast<std::size_t>(k) < e.size()) teil.push_back(e[static_cast<std::size_t>(k)]);
  return flaeche(teil);
}

// Ray casting to the right with the half-open rule: a side counts only when exactly one of its
// ends lies strictly above the point. A ray running along a horizontal side, or touching a
// corner whose sides both stay on one side of it, then changes nothing.
TPunktLage lageImPolygon(TEuklidGeoR2& geo, TVektorR2 p, const std::vector<TVektorR2>& e) {
  // A ray runs along +x from p; the direction (10, 0) is never the zero vector, so the half-line
  // check cannot fail.
  const THalbGeradeR2 strahl = geo.erzeugeHalbGerade(p, {p.x + 10, p.y});
  int32_t n = 0;
  for (std::size_t k = 0; k < e.size(); ++k) {
    const TPunktePaarR2 s = seite(e, k);
    // A point on any side is on the boundary, whatever the crossing count says.
    if (geo.lage(p, s) == TPunktLage::liegtAuf) return TPunktLage::liegtAuf;
    // schnitt leaves lage untouched when a side has coinciding ends, so this start value makes
    // such a side count nothing. A horizontal side reports echtParallel as well, because its
    // carrier line is parallel to the ray.
    TLageHalbGeradeStrecke lage = TLageHalbGeradeStrecke::echtParallel;
    geo.schnitt(strahl, s, lage);
    // Example: square (0,0),(2,0),(2,2),(0,2) and p = (1,1). Only side (2,0)-(2,2) is hit ahead of
    // p with one end above y = 1; the left side is hit behind p (liegenSchief). So n = 1 and p is
    // inside.
    if (lage == TLageHalbGeradeStrecke::schneidenSich && ((s.punkt1.y > p.y) != (s.punkt2.y > p.y))) ++n;
  }
  return n % 2 == 1 ? TPunktLage::liegtInnen : TPunktLage::liegtAussen;
}

// A purely combinatorial test: both ends must be corners, by exact equality, and not neighbours in
// cycle order. With 4 corners the pair (0,2) qualifies, (1,2) does not, and (0,3) does not because
// of the wrap. Whether the segment runs inside is not judged here.
bool istDiagonaleVon(TPunktePaarR2 strecke, const std::vector<TVektorR2>& e) {
  const std::size_t i = eckenIndex(e, strecke.punkt1);
  const std::size_t j = eckenIndex(e, strecke.punkt2);
  if (i == e.size() || j == e.size()) return false;
  if ((i == 0 && j == e.size() - 1) || (j == 0 && i == e.size() - 1)) return false;
  return (i > j ? i - j : j - i) > 1;
}

// The intersection points with the sides (exactly equal points once) and the position.
TLageStreckePolygon schnittMitPolygon(TEuklidGeoR2& geo, TPunktePaarR2 strecke, const std::vector<TVektorR2>& e,
                                      TListe& punkte) {
  // Adds x only when lookUp does not already find an equal point in punkte, so a corner met by
  // both of its sides is recorded once.
  auto aufnehmen = [&](TVektorR2 x) {
    TTVektorR2 sonde(x);
    if (!punkte.lookUp(sonde)) punkte.insertLast(std::make_unique<TTVektorR2>(x));
  };
  // Counts the sides whose carrier line meets the segment's line outside one of the two segments;
  // parallel and collinear sides are not counted.
  std::size_t verfehlt = 0;
  for (std::size_t k = 0; k < e.size(); ++k) {
    const TPunktePaarR2 s = seite(e, k);
    // A side or segment with coinciding ends reports error 6 and records nothing.
    TLageStreckeStrecke lage = TLageStreckeStrecke::echtParalleleStrecken;
    const TVektorR2 x = geo.schnitt(strecke, s, lage);
    switch (lage) {
      case TLageStreckeStrecke::identischeStrecken:
        // Both ends go in directly, without the check aufnehmen makes.
        punkte.insertLast(std::make_unique<TTVektorR2>(s.punkt1));
        punkte.insertLast(std::make_unique<TTVektorR2>(s.punkt2));
        break;
      case TLageStreckeStrecke::schiefeStrecken:
        ++verfehlt;
        break;
      case TLageStreckeStrecke::streckenSchneidenSich:
        aufnehmen(x);
        break;
      case TLageStreckeStrecke::echtParalleleStrecken:
      case TLageStreckeStrecke::streckenLiegenAufeinander:
        break;
    }
  }
  // Only when every side is missed this way is the segment placed by its first end alone.
  if (verfehlt == e.size()) {
    return lageImPolygon(geo, strecke.punkt1, e) == TPunktLage::liegtInnen ? TLageStreckePolygon::liegtImInneren
                                                                           : TLageStreckePolygon::liegtImAeusseren;
  }
  // A diagonal always touches the boundary at its two ends. Exactly two recorded points mean it
  // meets nothing else, and its midpoint then tells inside from outside. For the square
  // (0,0),(2,0),(2,2),(0,2), the diagonal (0,0)-(2,2) yields just its two ends and the inside
  // midpoint (1,1), so it is an inner diagonal. More points mean it passes another corner or
  // crosses a side.
  if (istDiagonaleVon(strecke, e)) {
    if (punkte.count() != 2) return TLageStreckePolygon::istSonstigeDiagonale;
    return lageImPolygon(geo, geo.erzeugeMitte(strecke), e) == TPunktLage::liegtInnen
               ? TLageStreckePolygon::istInnereDiagonale
               : TLageStreckePolygon::istAeussereDiagonale;
  }
  // This also covers a side of the polygon itself, whose ends are neighbouring corners and so not
  // a diagonal.
  return TLageStreckePolygon::schneidetPolygon;
}

TLageStreckePolygon lageZumPolygon(TEuklidGeoR2& geo, TPunktePaarR2 strecke, const std::vector<TVektorR2>& e) {
  TListe punkte;
  return schnittMitPolygon(geo, strecke, e, punkte);
}

// Sides are compared with the tolerant sindIdentisch in either direction, unlike the exact corner
// match that istDiagonaleVon uses.
bool istKanteVon(TPunktePaarR2 strecke, const std::vector<TVektorR2>& e) {
  for (std::size_t k = 0; k < e.size(); ++k)
    if (TEuklidGeoR2::sindIdentisch(seite(e, k), strecke)) return true;
  return false;
}

// Returning the literal itself keeps its address fixed, which the translation cache uses as its
// key. A number without a case, 18 for one, yields nullptr.
const char* fehlerText(int32_t nummer) {
  switch (nummer) {
    case 1:
      return TEXT_MERKEN("TEuklidGeoR2", "Kreise müssen positive Radien haben");
    case 2:
      return TEXT_MERKEN("TEuklidGeoR2", "Nicht alle Koeffizienten der linken Seite einer Geradengleichung dürfen 0 sein");
    case 3:
      return TEXT_MERKEN("TEuklidGeoR2", "Der Richtungsvektor einer Geraden darf nicht der Nullvektor sein bzw. die Punkte, welche die Gerade "
             "festlegen, müssen verschieden sein");
    case 4:
      return TEXT_MERKEN("TEuklidGeoR2", "Der Normalenvektor hat nicht die Länge 1");
    case 5:
      return TEXT_MERKEN("TEuklidGeoR2", "Nullvektor nicht erlaubt");
    case 6:
      return TEXT_MERKEN("TEuklidGeoR2", "Für eine Strecke werden zwei verschiedene Punkte benötigt");
    case 7:
      return TEXT_MERKEN("TEuklidGeoR2", "Die angegebenen Punkte erzeugen keinen eindeutigen Kreis");
    case 8:
      return TEXT_MERKEN("TEuklidGeoR2", "Es dürfen keine identischen Punkte vorkommen");
    case 9:
      return TEXT_MERKEN("TEuklidGeoR2", "Die angegebenen Punkte erzeugen kein Dreieck");
    case 10:
      return TEXT_MERKEN("TEuklidGeoR2", "Der Richtungsvektor einer Halbgeraden darf nicht der Nullvektor sein bzw. die Punkte, welche die "
             "Halbgerade festlegen, müssen verschieden sein");
    case 11:
      return TEXT_MERKEN("TEuklidGeoR2", "Die Liste muss mehr als einen Punkt enthalten");
    case 12:
      return TEXT_MERKEN("TEuklidGeoR2", "Die Liste muss mindestens zwei verschiedene Punkte enthalten");
    case 13:
      return TEXT_MERKEN("TEuklidGeoR2", "Die Punkte dürfen nicht alle auf einer Geraden liegen");
    case 14:
      return TEXT_MERKEN("TEuklidGeoR2", "Die Punkte müssen alle verschieden sein");
    case 15:
      return TEXT_MERKEN("TEuklidGeoR2", "Die verbindenden Kanten sind nicht überschneidungsfrei");
    case 16:
      return TEXT_MERKEN("TEuklidGeoR2", "Ein Polygon hat mindestens 3 Ecken");
    case 17:
      return TEXT_MERKEN("TEuklidGeoR2", "Die beiden Punkte definieren kein Rechteck");
    case 19:
      return TEXT_MERKEN("TEuklidGeoR2", "Achsenlängen müssen positiv sein");
    case 20:
      return TEXT_MERKEN("TEuklidGeoR2", "Die Punkte definieren keine Ellipse");
    case 21:
      return TEXT_MERKEN("TEuklidGeoR2", "Die angegebenen Parameter definieren keine Ellipse");
    case 22:
      return TEXT_MERKEN("TEuklidGeoR2", "Die angegebenen Parameter definieren keinen Kreis");
    case 23:
      return TEXT_MERKEN("TEuklidGeoR2", "Die Brennpunkte müssen in einer Koordinate übereinstimmen und in einer Koordinate verschieden sein");
    case 24:
      return TEXT_MERKEN("TEuklidGeoR2", "Die Hauptachse muss länger als der halbe Abstand zwischen den Brennpunkten sein");
    case 25:
      return TEXT_MERKEN("TEuklidGeoR2", "Es existiert keine Winkelhalbierende, da die Geraden echt parallel oder identisch sind");
    default:
      return nullptr;
  }
}

}  // namespace

// --- TTVektorR2 ---

int32_t TTVektorR2::compare(TBase& tb) {
  // Different classes give 2, outside the -1/0/1 order. Otherwise the order is exact and
  // lexicographic, x first: (1,5) against (2,0) gives -1.
  if (!gleicheKlasse(*this, tb)) return 2;
  const TVektorR2 b = static_cast<TTVektorR2&>(tb).vektorR2;
  if (vektorR2.x != b.x) return vektorR2.x < b.x ? -1 : 1;
  if (vektorR2.y != b.y) return vektorR2.y < b.y ? -1 : 1;
  return 0;
}

std::unique_ptr<TBase> TTVektorR2::copy() { return std::make_unique<TTVektorR2>(vektorR2); }

// --- TEuklidGeo ---

bool TEuklidGeo::fastGleich(long double a, long double b) { return std::fabs(a - b) <= toleranz; }

// Flushing tiny components makes a difference of equal points exactly (0,0), which the later zero
// tests then see.
TVektorR2 TEuklidGeo::erzeugeVektor(long double x, long double y) {
  return {istNull(x) ? 0.0L : x, istNull(y) ? 0.0L : y};
}

TVektorR3 TEuklidGeo::erzeugeVektor(long double x, long double y, long double z) {
  return {istNull(x) ? 0.0L : x, istNull(y) ? 0.0L : y, istNull(z) ? 0.0L : z};
}

bool TEuklidGeo::istNullVektor(TVektorR2 p) { return istNull(p.x) && istNull(p.y); }

bool TEuklidGeo::istNullVektor(TVektorR3 p) { return istNull(p.x) && istNull(p.y) && istNull(p.z); }

TVektorR2 TEuklidGeo::vektorDifferenz(TVektorR2 p1, TVektorR2 p2) { return erzeugeVektor(p1.x - p2.x, p1.y - p2.y); }

// The tolerance is only 1e-100 per component, so two points 1e-12 apart are not identical here,
// although lage treats them as on the same spot.
bool TEuklidGeo::sindIdentisch(TVektorR2 p1, TVektorR2 p2) { return istNullVektor(vektorDifferenz(p1, p2)); }

// True when p1 is not a multiple of p2, and false when either is the zero vector. When the x and y
// parts of p2 are both null, p2.z is not, so the last branch cannot divide by zero. Example:
// (2,4,6) against (1,2,3) gives factor 2 and residues 0 and 0, so the two are dependent.
bool TEuklidGeo::linearUnabhaengig(TVektorR3 p1, TVektorR3 p2, long double& skalar) {
  if (istNullVektor(p1) || istNullVektor(p2)) return false;
  // The factor comes from the first component of p2 that is not 0; the other two decide.
  long double a1, a2, b1, b2;
  if (!istNull(p2.x)) {
    skalar = p1.x / p2.x;
    a1 = p1.y, a2 = p2.y, b1 = p1.z, b2 = p2.z;
  } else if (!istNull(p2.y)) {
    skalar = p1.y / p2.y;
    a1 = p1.x, a2 = p2.x, b1 = p1.z, b2 = p2.z;
  } else {
    skalar = p1.z / p2.z;
    a1 = p1.x, a2 = p2.x, b1 = p1.y, b2 = p2.y;
  }
  return std::fabs(skalar * a2 - a1) > nullGrenze || std::fabs(skalar * b2 - b1) > nullGrenze;
}

// --- TEuklidGeoR2: vectors ---

TVektorR2 TEuklidGeoR2::skalarMultiplikation(long double skalar, TVektorR2 p) {
  return erzeugeVektor(skalar * p.x, skalar * p.y);
}

TVektorR2 TEuklidGeoR2::vektorSumme(TVektorR2 p1, TVektorR2 p2) { return erzeugeVektor(p1.x + p2.x, p1.y + p2.y); }

long double TEuklidGeoR2::skalarProdukt(TVektorR2 p1, TVektorR2 p2) { return p1.x * p2.x + p1.y * p2.y; }

long double TEuklidGeoR2::betrag(TVektorR2 p) { return std::sqrt(skalarProdukt(p, p)); }

TVektorR2 TEuklidGeoR2::normiert(TVektorR2 p) { return skalarMultiplikation(1 / betrag(p), p); }

// Turns the vector clockwise by a right angle: (1,0) becomes (0,-1).
TVektorR2 TEuklidGeoR2::orthogonalerVektor(TVektorR2 p) { return erzeugeVektor(p.y, -p.x); }

long double TEuklidGeoR2::determinante(TMatrix2x2 m) { return m.m0 * m.m3 - m.m1 * m.m2; }

long double TEuklidGeoR2::abstand(TVektorR2 p1, TVektorR2 p2) { return betrag(vektorDifferenz(p1, p2)); }

// --- TEuklidGeoR2: figures and relations ---

TGeradeR2 TEuklidGeoR2::erzeugeGerade(TVektorR2 p1, TVektorR2 p2) {
  // The check reports error 3 for coinciding points, but the line is returned all the same.
  const TGeradeR2 g{p1, vektorDifferenz(p2, p1)};
  geradePruefen(g);
  return g;
}

THalbGeradeR2 TEuklidGeoR2::erzeugeHalbGerade(TVektorR2 p1, TVektorR2 p2) {
  const THalbGeradeR2 h{p1, vektorDifferenz(p2, p1)};
  halbGeradePruefen(h);
  return h;
}

// The components are not passed through erzeugeVektor, so tiny values are not flushed here.
TVektorR2 TEuklidGeoR2::erzeugeMitte(TPunktePaarR2 strecke) {
  return {(strecke.punkt1.x + strecke.punkt2.x) * 0.5L, (strecke.punkt1.y + strecke.punkt2.y) * 0.5L};
}

TVektorR2 TEuklidGeoR2::erzeugeMitte(TVektorR2 p1, TVektorR2 p2) { return erzeugeMitte(TPunktePaarR2{p1, p2}); }

bool TEuklidGeoR2::sindIdentisch(TPunktePaarR2 strecke1, TPunktePaarR2 strecke2) {
  return (sindIdentisch(strecke1.punkt1, strecke2.punkt1) && sindIdentisch(strecke1.punkt2, strecke2.punkt2)) ||
         (sindIdentisch(strecke1.punkt1, strecke2.punkt2) && sindIdentisch(strecke1.punkt2, strecke2.punkt1));
}

bool TEuklidGeoR2::istEckpunkt(TVektorR2 p, TPunktePaarR2 strecke) {
  return sindIdentisch(p, strecke.punkt1) || sindIdentisch(p, strecke.punkt2);
}

TVektorR2 TEuklidGeoR2::normalenVektor(TGeradeR2 gerade) {
  if (!geradePruefen(gerade)) return {};
  return orthogonalerVektor(gerade.richtungsVektor);
}

// The coefficients of a*x + b*y = c, with the position vector satisfying it. Through (0,1) with
// direction (1,0) this gives 0, 1, 1, the line y = 1.
TGeradeInKoordinaten TEuklidGeoR2::geradeR2ToGeradeInKoordinaten(TGeradeR2 g) {
  if (!geradePruefen(g)) return {};
  const TVektorR2 o = g.ortsVektor;
  const TVektorR2 r = g.richtungsVektor;
  return {-r.y, r.x, r.x * o.y - r.y * o.x};
}

// A signed distance: positive on the far side of the line from the origin, negative on the
// origin's side. When the origin lies on the line, the sign has no meaning and is dropped.
// Example: for y = 1, the normal (0,-1) is flipped to (0,1); p = (5,3) gives 2, and p = (0,0)
// gives -1.
long double TEuklidGeoR2::abstand(TVektorR2 p, TGeradeR2 gerade) {
  if (!geradePruefen(gerade)) return 0;
  const TVektorR2 o = gerade.ortsVektor;
  TVektorR2 n = normiert(normalenVektor(gerade));
  // The normal points from the origin towards the line.
  if (skalarProdukt(n, o) < 0) n = skalarMultiplikation(-1, n);
  long double d = skalarProdukt(n, vektorDifferenz(p, o));
  if (d < 0 && lage(erzeugeNullVektorR2(), gerade) == TPunktLage::liegtAuf) d = std::fabs(d);
  if (fastGleich(0, d)) d = 0;
  return d;
}

// h is the cross product of the direction and p minus the start: positive means left of
// punkt1→punkt2. The tolerance is absolute, not scaled by the segment's length. A segment with
// coinciding ends yields liegtInnen, a value with no other meaning for segments. Example:
// (0,0)-(2,0) with p = (1,1) gives h = 2, so links; p = (3,0) gives h = 0 and t = 1.5, so hinter.
TPunktLage TEuklidGeoR2::lage(TVektorR2 p, TPunktePaarR2 strecke) {
  if (!streckePruefen(strecke)) return TPunktLage::liegtInnen;
  const long double x1 = strecke.punkt1.x, y1 = strecke.punkt1.y;
  const long double x2 = strecke.punkt2.x, y2 = strecke.punkt2.y;
  const long double h = (x2 - x1) * (p.y - y1) - (p.x - x1) * (y2 - y1);
  if (h < -toleranz) return TPunktLage::liegtRechts;
  if (h > toleranz) return TPunktLage::liegtLinks;
  // t is measured along x unless the segment is exactly vertical.
  const long double t = x2 != x1 ? (p.x - x1) / (x2 - x1) : (p.y - y1) / (y2 - y1);
  if (t < -toleranz) return TPunktLage::liegtVor;
  if (t > parameterBis) return TPunktLage::liegtHinter;
  return TPunktLage::liegtAuf;
}

TPunktLage TEuklidGeoR2::lage(TVektorR2 p, TGeradeR2 gerade) {
  if (!geradePruefen(gerade)) return TPunktLage::liegtInnen;
  const TPunktLage l =
      lage(p, TPunktePaarR2{gerade.ortsVektor, vektorSumme(gerade.ortsVektor, gerade.richtungsVektor)});
  if (l == TPunktLage::liegtVor || l == TPunktLage::liegtHinter) return TPunktLage::liegtAuf;
  return l;
}

// Only points past the defining second point count as on the half-line; points before its start
// keep liegtVor.
TPunktLage TEuklidGeoR2::lage(TVektorR2 p, THalbGeradeR2 halbGerade) {
  if (!halbGeradePruefen(halbGerade)) return TPunktLage::liegtInnen;
  const TPunktLage l =
      lage(p, TPunktePaarR2{halbGerade.ortsVektor, vektorSumme(halbGerade.ortsVektor, halbGerade.richtungsVektor)});
  if (l == TPunktLage::liegtHinter) return TPunktLage::liegtAuf;
  return l;
}

// Cramer's rule for the two equations, with d = a1*b2 - a2*b1. When d is near zero, the triples
// (a, b, c) decide: y = 1 and y = 2, as (0,1,1) and (0,1,2), are independent and so truly
// parallel, while (0,1,1) and (0,2,2) are one line. A failed check leaves lageGeradeGerade unset.
TVektorR2 TEuklidGeoR2::schnitt(TGeradeInKoordinaten gerade1, TGeradeInKoordinaten gerade2,
                                TLageGeradeGerade& lageGeradeGerade) {
  if (!geradeInKoordinatenPruefen(gerade1) || !geradeInKoordinatenPruefen(gerade2)) return {};
  const long double d = determinante({gerade1.a, gerade2.a, gerade1.b, gerade2.b});
  if (std::fabs(d) <= nullGrenze) {
    long double skalar = 0;
    lageGeradeGerade = linearUnabhaengig(erzeugeVektor(gerade1.a, gerade1.b, gerade1.c),
                                         erzeugeVektor(gerade2.a, gerade2.b, gerade2.c), skalar)
                           ? TLageGeradeGerade::echtParalleleGeraden
                           : TLageGeradeGerade::identischeGeraden;
    return {};
  }
  lageGeradeGerade = TLageGeradeGerade::geradenSchneidenSich;
  return erzeugeVektor((gerade1.c * gerade2.b - gerade2.c * gerade1.b) / d,
                       (gerade1.a * gerade2.c - gerade2.a * gerade1.c) / d);
}

TVektorR2 TEuklidGeoR2::schnitt(TGeradeR2 gerade1, TGeradeR2 gerade2, TLageGeradeGerade& lageGeradeGerade) {
  if (!geradePruefen(gerade1) || !geradePruefen(gerade2)) return {};
  return schnitt(geradeR2ToGeradeInKoordinaten(gerade1), geradeR2ToGeradeInKoordinaten(gerade2), lageGeradeGerade);
}

TVektorR2 TEuklidGeoR2::schnitt(TPunktePaarR2 strecke1, TPunktePaarR2 strecke2,
                                TLageStreckeStrecke& lageStreckeStrecke) {
  if (!streckePruefen(strecke1) || !streckePruefen(strecke2)) return {};
  const TVektorR2 a1 = strecke1.punkt1, a2 = strecke1.punkt2;
  const TVektorR2 b1 = strecke2.punkt1, b2 = strecke2.punkt2;
  TLageGeradeGerade lg = TLageGeradeGerade::identischeGeraden;
  const TVektorR2 x = schnitt(erzeugeGerade(a1, a2), erzeugeGerade(b1, b2), lg);
  auto auf = [&](TVektorR2 p, TPunktePaarR2 s) { return lage(p, s) == TPunktLage::liegtAuf; };

  if (lg == TLageGeradeGerade::echtParalleleGeraden) {
    lageStreckeStrecke = TLageStreckeStrecke::echtParalleleStrecken;
    return {};
  }
  // The crossing of the carriers must lie on both segments within tolerance; otherwise the
  // segments are skew.
  if (lg == TLageGeradeGerade::geradenSchneidenSich) {
    if (auf(x, strecke1) && auf(x, strecke2)) {
      lageStreckeStrecke = TLageStreckeStrecke::streckenSchneidenSich;
      return x;
    }
    lageStreckeStrecke = TLageStreckeStrecke::schiefeStrecken;
    return {};
  }
  // Collinear. When an end of the first segment is an end of the second, either both ends are
  // shared, or the segments overlap beyond it, or they only touch there.
  auto amEndeGemeinsam = [&](TVektorR2 gemeinsam, TVektorR2 anderer) {
    if (istEckpunkt(anderer, strecke2)) {
      lageStreckeStrecke = TLageStreckeStrecke::identischeStrecken;
      return TVektorR2{};
    }
    if (auf(anderer, strecke2) || (!sindIdentisch(b1, gemeinsam) && auf(b1, strecke1)) ||
        (!sindIdentisch(b2, gemeinsam) && auf(b2, strecke1))) {
      lageStreckeStrecke = TLageStreckeStrecke::streckenLiegenAufeinander;
      return TVektorR2{};
    }
    lageStreckeStrecke = TLageStreckeStrecke::streckenSchneidenSich;
    return gemeinsam;
  };
  if (istEckpunkt(a1, strecke2)) return amEndeGemeinsam(a1, a2);
  if (istEckpunkt(a2, strecke2)) return amEndeGemeinsam(a2, a1);
  // Collinear segments without a shared end: disjoint ones reuse the parallel state, and any end
  // lying on the other segment means an overlap.
  if (!auf(a1, strecke2) && !auf(a2, strecke2) && !auf(b1, strecke1) && !auf(b2, strecke1)) {
    lageStreckeStrecke = TLageStreckeStrecke::echtParalleleStrecken;
  } else {
    lageStreckeStrecke = TLageStreckeStrecke::streckenLiegenAufeinander;
  }
  return {};
}

TVektorR2 TEuklidGeoR2::schnitt(THalbGeradeR2 halbGerade, TPunktePaarR2 strecke,
                                TLageHalbGeradeStrecke& lageHalbGeradeStrecke) {
  if (!halbGeradePruefen(halbGerade) || !streckePruefen(strecke)) return {};
  TLageGeradeGerade lg = TLageGeradeGerade::identischeGeraden;
  const TVektorR2 x = schnitt(TGeradeR2{halbGerade.ortsVektor, halbGerade.richtungsVektor},
                              erzeugeGerade(strecke.punkt1, strecke.punkt2), lg);
  // Identical carriers also give echtParallel, so a ray running along a side records no crossing;
  // lageImPolygon relies on this.
  if (lg != TLageGeradeGerade::geradenSchneidenSich) {
    lageHalbGeradeStrecke = TLageHalbGeradeStrecke::echtParallel;
    return {};
  }
  if (lage(x, halbGerade) == TPunktLage::liegtAuf && lage(x, strecke) == TPunktLage::liegtAuf) {
    lageHalbGeradeStrecke = TLageHalbGeradeStrecke::schneidenSich;
    return x;
  }
  lageHalbGeradeStrecke = TLageHalbGeradeStrecke::liegenSchief;
  return {};
}

// errorText keeps the last message that had a text; it is shown only while anzeigen is set.
void TEuklidGeoR2::fehlerAnzeigen(int32_t fehlerNummer) {
  // A number without a text changes nothing and shows nothing: an old text would mislead.
  const char* text = fehlerText(fehlerNummer);
  if (!text) return;
  errorText = uebersetzen("TEuklidGeoR2", text);
  if (anzeigen) meldung::fehler(errorText);
}

// --- TEuklidGeoR2: polygons ---

TPunktLage TEuklidGeoR2::lage(TVektorR2 p, TListe& polygon) { return lageImPolygon(*this, p, ecken(polygon)); }

// The caller owns the returned list of intersection points, and the position goes into
// lageStreckePolygon.
std::unique_ptr<TListe> TEuklidGeoR2::schnitt(TPunktePaarR2 strecke, TListe& polygon,
                                              TLageStreckePolygon& lageStreckePolygon) {
  auto punkte = std::make_unique<TListe>();
  lageStreckePolygon = schnittMitPolygon(*this, strecke, ecken(polygon), *punkte);
  return punkte;
}

bool TEuklidGeoR2::istKante(TPunktePaarR2 strecke, TListe& polygon) { return istKanteVon(strecke, ecken(polygon)); }

// strecke is overwritten for every side tried. After false, it holds the last side of polygon1, or
// is untouched when polygon1 is empty.
bool TEuklidGeoR2::habenGemeinsameKante(TListe& polygon1, TListe& polygon2, TPunktePaarR2& strecke) {
  const std::vector<TVektorR2> e1 = ecken(polygon1);
  const std::vector<TVektorR2> e2 = ecken(polygon2);
  for (std::size_t k = 0; k < e1.size(); ++k) {
    strecke = seite(e1, k);
    if (istKanteVon(strecke, e2)) return true;
  }
  return false;
}

bool TEuklidGeoR2::istDiagonale(TPunktePaarR2 strecke, TListe& polygon) {
  return istDiagonaleVon(strecke, ecken(polygon));
}

// A triangle gets the segment from the middle of side 0-1 to corner 2. For four or more corners,
// each inner diagonal found replaces the result. The first diagonal whose two parts both exceed
// mindestFlaeche is returned at once; failing that, the last inner diagonal wins. Example: a
// 20-by-20 square splits into 200 and 200 at diagonal 0-2, which is returned. A 5-by-5 square
// (area 25) never passes the test, so diagonal 1-3 is returned.
TPunktePaarR2 TEuklidGeoR2::innerestrecke(TListe& polygon) {
  const std::vector<TVektorR2> e = ecken(polygon);
  const std::size_t n = e.size();
  if (n == 3) return {erzeugeMitte(e[0], e[1]), e[2]};
  // Without any inner diagonal (only a degenerate polygon has none) both ends lie at the mean
  // of the corners, which is at least not on the boundary of a convex figure.
  TPunktePaarR2 ergebnis;
  if (n > 0) {
    TVektorR2 mitte;
    for (const TVektorR2& v : e) mitte = {mitte.x + v.x, mitte.y + v.y};
    mitte = {mitte.x / static_cast<long double>(n), mitte.y / static_cast<long double>(n)};
    ergebnis = {mitte, mitte};
  }
  if (n < 4) return ergebnis;
  const long double gesamt = std::fabs(flaeche(e));
  for (std::size_t i = 0; i + 2 < n; ++i) {
    // Corner 0 and the last corner are neighbours: that pair is no diagonal.
    const std::size_t jBis = i > 0 ? n - 1 : n - 2;
    for (std::size_t j = i + 2; j <= jBis; ++j) {
      const TPunktePaarR2 strecke{e[i], e[j]};
      if (lageZumPolygon(*this, strecke, e) != TLageStreckePolygon::istInnereDiagonale) continue;
      ergebnis = strecke;
      // teilFlaeche covers the corners i..j on one side of the diagonal; gesamt - teil is the part
      // on the other side.
      const long double teil = std::fabs(teilFlaeche(e, static_cast<int64_t>(i), static_cast<int64_t>(j)));
      if (teil > mindestFlaeche && gesamt - teil > mindestFlaeche) return ergebnis;
    }
  }
  return ergebnis;
}

// A side counts only when its ends are exact corners of polygon2 and it runs inside polygon2.
bool TEuklidGeoR2::eineKanteIstInnereDiagonale(TListe& polygon1, TListe& polygon2) {
  const std::vector<TVektorR2> e1 = ecken(polygon1);
  const std::vector<TVektorR2> e2 = ecken(polygon2);
  for (std::size_t k = 0; k < e1.size(); ++k)
    if (lageZumPolygon(*this, seite(e1, k), e2) == TLageStreckePolygon::istInnereDiagonale) return true;
  return false;
}

// A corner of polygon1 counts only when it lies strictly inside polygon2 and is not exactly one of
// polygon2's corners.
bool TEuklidGeoR2::eineEckeLiegtImInneren(TListe& polygon1, TListe& polygon2) {
  const std::vector<TVektorR2> e1 = ecken(polygon1);
  const std::vector<TVektorR2> e2 = ecken(polygon2);
  for (const TVektorR2& v : e1)
    if (lageImPolygon(*this, v, e2) == TPunktLage::liegtInnen && eckenIndex(e2, v) == e2.size()) return true;
  return false;
}

// gerade runs through the first point and the first point that differs from it, and it is set even
// when the answer is false. Example: (0,0),(0,0),(1,1),(2,2) gives the line through (0,0) and
// (1,1), and (2,2) lies on it, so the answer is true.
bool TEuklidGeoR2::liegenAufEinerGeraden(TListe& vektorListe, TGeradeR2& gerade) {
  const std::vector<TVektorR2> e = ecken(vektorListe);
  if (e.size() < 2) {
    fehlerAnzeigen(11);
    return false;
  }
  std::size_t zweiter = 1;
  while (zweiter < e.size() && sindIdentisch(e[zweiter], e[0])) ++zweiter;
  if (zweiter == e.size()) {
    fehlerAnzeigen(12);
    // Two equal points make no line; several equal points lie on every line through them.
    return e.size() > 2;
  }
  gerade = erzeugeGerade(e[0], e[zweiter]);
  for (std::size_t k = zweiter + 1; k < e.size(); ++k)
    if (lage(e[k], gerade) != TPunktLage::liegtAuf) return false;
  return true;
}

// Signed: positive for counter-clockwise corners, negative for clockwise ones.
long double TEuklidGeoR2::flaechenInhalt(TListe& polygon) { return flaeche(ecken(polygon)); }

long double TEuklidGeoR2::flaechenInhalt(TListe& polygon, int32_t i, int32_t j) {
  return teilFlaeche(ecken(polygon), i, j);
}

// --- checks ---

bool TEuklidGeoR2::geradePruefen(TGeradeR2 gerade) {
  // An exact zero test with no tolerance. A direction built by vektorDifferenz has already had its
  // tiny components flushed to 0.
  if (gerade.richtungsVektor.x != 0 || gerade.richtungsVektor.y != 0) return true;
  fehlerAnzeigen(3);
  return false;
}

bool TEuklidGeoR2::halbGeradePruefen(THalbGeradeR2 halbGerade) {
  if (halbGerade.richtungsVektor.x != 0 || halbGerade.richtungsVektor.y != 0) return true;
  fehlerAnzeigen(10);
  return false;
}

bool TEuklidGeoR2::geradeInKoordinatenPruefen(TGeradeInKoordinaten gerade) {
  if (gerade.a != 0 || gerade.b != 0) return true;
  fehlerAnzeigen(2);
  return false;
}

// Ends whose coordinates differ by at most 1e-100 each count as one point.
bool TEuklidGeoR2::streckePruefen(TPunktePaarR2 strecke) {
  if (!istNullVektor(vektorDifferenz(strecke.punkt1, strecke.punkt2))) return true;
  fehlerAnzeigen(6);
  return false;
}
