/*
 * Checks the plane geometry kernel: vector helpers, where a point lies relative to segments,
 * lines, half-lines and polygons, intersections, polygon queries, areas and the error texts. Each
 * test runs on a fixture whose SetUp swaps the kernel's error display for a recorder, so a test
 * can assert exactly which boxes appeared; TearDown puts the previous display back. Polygons are
 * built as TListe objects of TTVektorR2 corners by polygon() and read back by punkte(). Most tests
 * loop over a table of cases and print the inputs through text() when an expectation fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "lib/meldung.h"
#include "lib/vektorR2clss.h"

namespace {

// Builds a point from two coordinates.
TVektorR2 P(long double x, long double y) { return {x, y}; }
// Builds a point pair, used as a segment, from four coordinates: first point, then second.
TPunktePaarR2 S(long double x1, long double y1, long double x2, long double y2) { return {{x1, y1}, {x2, y2}}; }

// Formats a point as "(x, y)" for failure messages only; the cast to double rounds, so two points
// printed alike may still differ.
std::string text(TVektorR2 p) {
  std::ostringstream s;
  s << "(" << static_cast<double>(p.x) << ", " << static_cast<double>(p.y) << ")";
  return s.str();
}
std::string text(TPunktePaarR2 s) { return text(s.punkt1) + "-" + text(s.punkt2); }

// Appends a new TTVektorR2 for each corner in the given order, so the list owns copies and the
// vector stays untouched; an empty vector gives an empty list.
std::unique_ptr<TListe> polygon(const std::vector<TVektorR2>& ecken) {
  auto l = std::make_unique<TListe>();
  for (const TVektorR2& p : ecken) l->insertLast(std::make_unique<TTVektorR2>(p));
  return l;
}

// Walks the list from reset() until endpos() and casts every element to TTVektorR2, so the list
// must hold nothing else; the list's cursor is left at the end.
std::vector<TVektorR2> punkte(TListe& l) {
  std::vector<TVektorR2> v;
  for (l.reset(); !l.endpos(); l.advance()) v.push_back(static_cast<TTVektorR2*>(l.getElem())->vektorR2);
  return v;
}

// Exact comparison without tolerance, so even a 1e-15 shift fails; tolerant checks use EXPECT_NEAR
// instead.
bool gleich(TVektorR2 a, TVektorR2 b) { return a.x == b.x && a.y == b.y; }
bool gleich(TPunktePaarR2 a, TPunktePaarR2 b) { return gleich(a.punkt1, b.punkt1) && gleich(a.punkt2, b.punkt2); }

// Counterclockwise 10 × 10 square; its area comes out as +100 below.
const std::vector<TVektorR2> quadrat = {P(0, 0), P(10, 0), P(10, 10), P(0, 10)};
// The ray of a point on a corner's height meets both sides at (12, 5); that corner counts once.
const std::vector<TVektorR2> fuenfeck = {P(0, 0), P(10, 0), P(12, 5), P(10, 10), P(0, 10)};
// Steps at y = 10 and y = 20: a ray along a step runs on a horizontal side.
const std::vector<TVektorR2> treppe = {P(0, 0),   P(30, 0),  P(30, 10), P(20, 10),
                                       P(20, 20), P(10, 20), P(10, 30), P(0, 30)};
// A notch from above down to the corner (5, 5), whose two sides both rise from it.
const std::vector<TVektorR2> kerbe = {P(0, 0), P(10, 0), P(10, 10), P(5, 5), P(0, 10)};

// Every test records the boxes the kernel shows; without an error there must be none.
class Geometrie : public ::testing::Test {
 protected:
  // The recorder lambda captures this and appends each shown text to boxen; the display it
  // replaces is kept in alt.
  void SetUp() override {
    alt = meldung::fehlerAnzeigeSetzen([this](const std::string& t) { boxen.push_back(t); });
  }
  // Restoring matters: the lambda points into this fixture, which is destroyed after the test.
  void TearDown() override { meldung::fehlerAnzeigeSetzen(alt); }

  // Built with display on; still(false) in FehlerTexteUndAnzeige shows the other mode.
  TEuklidGeoR2 geo{true};
  std::vector<std::string> boxen;
  meldung::TAnzeige alt;
};

// Expected texts for error numbers 3, 6, 10, 11 and 12, compared character for character with the
// recorded boxes.
const std::string text3 =
    "Der Richtungsvektor einer Geraden darf nicht der Nullvektor sein bzw. die Punkte, welche die Gerade festlegen, "
    "müssen verschieden sein";
const std::string text6 = "Für eine Strecke werden zwei verschiedene Punkte benötigt";
const std::string text10 =
    "Der Richtungsvektor einer Halbgeraden darf nicht der Nullvektor sein bzw. die Punkte, welche die Halbgerade "
    "festlegen, müssen verschieden sein";
const std::string text11 = "Die Liste muss mehr als einen Punkt enthalten";
const std::string text12 = "Die Liste muss mindestens zwei verschiedene Punkte enthalten";

// Near 1, fastGleich tolerates 1e-11 but not 1e-9.
TEST_F(Geometrie, VektorOperationen) {
  // Coordinates at most 1e-100 in size become exactly 0.
  const TVektorR2 v = TEuklidGeo::erzeugeVektor(1e-101L, -1e-100L);
  // -1e-100 is rounded to zero and must come out as +0, not -0, hence the signbit check.
  EXPECT_TRUE(v.x == 0 && v.y == 0 && !std::signbit(v.y));
  // 2e-100 lies above the limit and survives unchanged.
  EXPECT_EQ(TEuklidGeo::erzeugeVektor(2e-100L, 1).x, 2e-100L);
  const TVektorR3 v3 = TEuklidGeo::erzeugeVektor(1e-120L, 3, -1e-101L);
  EXPECT_TRUE(v3.x == 0 && v3.y == 3 && v3.z == 0);
  // istNullVektor and sindIdentisch use the same limit: 1e-100 counts as zero, 1e-99 does not.
  EXPECT_TRUE(TEuklidGeo::istNullVektor(P(1e-100L, -1e-100L)));
  EXPECT_FALSE(TEuklidGeo::istNullVektor(P(0, 1e-99L)));
  EXPECT_TRUE(TEuklidGeo::sindIdentisch(P(0, 0), P(1e-101L, 0)));
  EXPECT_FALSE(TEuklidGeo::sindIdentisch(P(0, 0), P(1e-99L, 0)));
  EXPECT_TRUE(TEuklidGeo::fastGleich(1, 1 + 1e-11L));
  EXPECT_FALSE(TEuklidGeo::fastGleich(1, 1 + 1e-9L));

  // 3-4-5 triangles give exact results: the points (1, 1) and (4, 5) differ by (3, 4).
  EXPECT_EQ(geo.betrag(P(3, 4)), 5);
  EXPECT_EQ(geo.abstand(P(1, 1), P(4, 5)), 5);
  // 1·3 + 2·(−4) = −5.
  EXPECT_EQ(geo.skalarProdukt(P(1, 2), P(3, -4)), -5);
  EXPECT_TRUE(gleich(geo.vektorSumme(P(1, 2), P(3, -4)), P(4, -2)));
  EXPECT_TRUE(gleich(geo.skalarMultiplikation(-2, P(1, 2)), P(-2, -4)));
  // (x, y) turns into (y, −x): (1, 2) gives (2, −1).
  EXPECT_TRUE(gleich(geo.orthogonalerVektor(P(1, 2)), P(2, -1)));
  // The second vector is subtracted from the first: (1 − 3, 2 + 4) = (−2, 6).
  EXPECT_TRUE(gleich(TEuklidGeo::vektorDifferenz(P(1, 2), P(3, -4)), P(-2, 6)));
  const TVektorR2 n = geo.normiert(P(3, 4));
  EXPECT_NEAR(static_cast<double>(n.x), 0.6, 1e-15);
  EXPECT_NEAR(static_cast<double>(n.y), 0.8, 1e-15);
  // 1·4 − 2·3 = −2.
  EXPECT_EQ(geo.determinante({1, 2, 3, 4}), -2);
  // ((1 + 4) / 2, (2 + 7) / 2) = (2.5, 4.5).
  EXPECT_TRUE(gleich(geo.erzeugeMitte(S(1, 2, 4, 7)), P(2.5L, 4.5L)));
  EXPECT_TRUE(gleich(geo.erzeugeMitte(P(-1, 0), P(0, 0)), P(-0.5L, 0)));
  EXPECT_TRUE(boxen.empty());
}

// For dependent triples skalar is the factor with p1 = skalar · p2, taken from the first
// coordinate where p2 is not zero. It is written even when a later coordinate makes the pair
// independent, as in (2, 4, 7) against (1, 2, 3) or (1, 0, 5) against (0, 0, 1).
TEST_F(Geometrie, LinearUnabhaengig) {
  struct Fall {
    TVektorR3 p1, p2;
    bool unabhaengig;
    long double skalar;  // expected factor when it is set
  };
  const Fall faelle[] = {
      {{2, 4, 6}, {1, 2, 3}, false, 2},
      {{2, 4, 7}, {1, 2, 3}, true, 2},
      {{0, 2, 4}, {0, 1, 2}, false, 2},  // factor from y when x is 0
      {{0, 0, 5}, {0, 0, 1}, false, 5},  // from z
      {{1, 0, 5}, {0, 0, 1}, true, 5},
      {{0, 0, 0}, {1, 2, 3}, false, -1},  // a null triple: dependent, factor untouched
      {{1, 2, 3}, {0, 0, 0}, false, -1},
  };
  for (const Fall& f : faelle) {
    // −1 is no expected factor of a nonzero pair, so an untouched skalar shows.
    long double skalar = -1;
    EXPECT_EQ(TEuklidGeo::linearUnabhaengig(f.p1, f.p2, skalar), f.unabhaengig)
        << static_cast<double>(f.p1.x) << " " << static_cast<double>(f.p1.y) << " " << static_cast<double>(f.p1.z);
    EXPECT_EQ(skalar, f.skalar);
  }
}

// Positions follow the figure's direction: liegtVor before the first point, liegtHinter past the
// second, links and rechts by the side of the direction. The side test uses a cross-product
// tolerance between 5e-11 and 2e-10, so the point (5, 2e-11) has cross product 10 · 2e-11 = 2e-10
// and counts as left.
TEST_F(Geometrie, PunktZuStreckeGeradeHalbgerade) {
  enum class Figur { strecke, gerade, halbGerade };
  struct Fall {
    Figur figur;
    TPunktePaarR2 durch;  // the segment, or the two points the line or half-line runs through
    TVektorR2 p;
    TPunktLage erwartet;
  };
  using L = TPunktLage;
  const TPunktePaarR2 waagrecht = S(0, 0, 10, 0);
  // Vertical segment: x does not change, so the position along it must come from y.
  const TPunktePaarR2 senkrecht = S(0, 0, 0, 10);
  const Fall faelle[] = {
      {Figur::strecke, waagrecht, P(5, 0), L::liegtAuf},
      {Figur::strecke, waagrecht, P(-1, 0), L::liegtVor},
      {Figur::strecke, waagrecht, P(11, 0), L::liegtHinter},
      {Figur::strecke, waagrecht, P(5, 1), L::liegtLinks},
      {Figur::strecke, waagrecht, P(5, -1), L::liegtRechts},
      {Figur::strecke, waagrecht, P(0, 0), L::liegtAuf},
      {Figur::strecke, waagrecht, P(10, 0), L::liegtAuf},
      {Figur::strecke, waagrecht, P(10 + 1e-12L, 0), L::liegtAuf},  // end within the tolerance
      {Figur::strecke, waagrecht, P(10 + 1e-8L, 0), L::liegtHinter},
      {Figur::strecke, waagrecht, P(-1e-8L, 0), L::liegtVor},
      {Figur::strecke, waagrecht, P(5, 5e-12L), L::liegtAuf},  // cross product 5e-11: still on
      {Figur::strecke, waagrecht, P(5, 2e-11L), L::liegtLinks},
      {Figur::strecke, S(10, 0, 0, 0), P(5, 1), L::liegtRechts},  // sides follow the direction
      {Figur::strecke, senkrecht, P(0, 5), L::liegtAuf},          // parameter from y
      {Figur::strecke, senkrecht, P(0, -1), L::liegtVor},
      {Figur::strecke, senkrecht, P(0, 12), L::liegtHinter},
      {Figur::strecke, senkrecht, P(1, 5), L::liegtRechts},
      {Figur::strecke, S(0, 0, 4, 4), P(6, 6), L::liegtHinter},
      {Figur::gerade, waagrecht, P(-1, 0), L::liegtAuf},
      {Figur::gerade, waagrecht, P(11, 0), L::liegtAuf},
      {Figur::gerade, waagrecht, P(5, 1), L::liegtLinks},
      {Figur::gerade, waagrecht, P(5, -1), L::liegtRechts},
      {Figur::halbGerade, waagrecht, P(-1, 0), L::liegtVor},
      {Figur::halbGerade, waagrecht, P(0, 0), L::liegtAuf},
      {Figur::halbGerade, waagrecht, P(11, 0), L::liegtAuf},
      {Figur::halbGerade, waagrecht, P(5, -1), L::liegtRechts},
      {Figur::halbGerade, waagrecht, P(-5, 1), L::liegtLinks},
  };
  for (const Fall& f : faelle) {
    // Overwritten in each case.
    TPunktLage l = L::liegtNichtAuf;
    switch (f.figur) {
      case Figur::strecke:
        l = geo.lage(f.p, f.durch);
        break;
      case Figur::gerade:
        // A line has no ends, so points beyond either defining point still lie on it.
        l = geo.lage(f.p, geo.erzeugeGerade(f.durch.punkt1, f.durch.punkt2));
        break;
      case Figur::halbGerade:
        // A half-line has only a start: behind it is liegtVor, far past the second point is still
        // on it.
        l = geo.lage(f.p, geo.erzeugeHalbGerade(f.durch.punkt1, f.durch.punkt2));
        break;
    }
    EXPECT_EQ(l, f.erwartet) << static_cast<int>(f.figur) << " " << text(f.durch) << " " << text(f.p);
  }
  EXPECT_TRUE(boxen.empty());
}

// The distance is signed: positive on the side away from the origin, negative on the origin's
// side, and never negative for a line through the origin.
TEST_F(Geometrie, AbstandVonGerade) {
  struct Fall {
    TVektorR2 orts, richtung, p;
    long double erwartet;
  };
  // The line x + y = 10 lies 10 / √2 ≈ 7.07 from both (0, 0) and (10, 10).
  const long double diagonal = 10 / std::sqrt(2.0L);
  const Fall faelle[] = {
      {P(0, 0), P(1, 0), P(0, 5), 5},  // line through the origin: never negative
      {P(0, 0), P(1, 0), P(0, -5), 5},
      {P(0, 10), P(1, 0), P(0, 5), -5},  // the origin's side is negative
      {P(0, 10), P(1, 0), P(0, 15), 5},
      {P(0, 10), P(1, 0), P(7, -3), -13},
      {P(0, 10), P(1, -1), P(0, 0), -diagonal},
      {P(0, 10), P(1, -1), P(10, 10), diagonal},
      {P(-5, 0), P(0, 3), P(-2, 4), -3},    // the line x = -5, seen from the origin
      {P(0, 0), P(1, 0), P(3, 1e-11L), 0},  // almost on the line counts as on it
      {P(0, 10), P(1, 0), P(3, 10 - 1e-11L), 0},
  };
  for (const Fall& f : faelle) {
    const TGeradeR2 g{f.orts, f.richtung};
    EXPECT_NEAR(static_cast<double>(geo.abstand(f.p, g)), static_cast<double>(f.erwartet), 1e-15)
        << text(f.orts) << " " << text(f.richtung) << " " << text(f.p);
    // Points within 1e-11 must be snapped to exactly 0, not merely come close.
    if (f.erwartet == 0) {
      EXPECT_EQ(geo.abstand(f.p, g), 0);
    }
  }
  EXPECT_TRUE(boxen.empty());
}

// The coordinate form reads a·x + b·y = c: x + y = 2 and x − y = 0 meet at (1, 1). Parallel and
// identical lines return (0, 0).
TEST_F(Geometrie, SchnittZweierGeraden) {
  using L = TLageGeradeGerade;
  struct Fall {
    TGeradeInKoordinaten g1, g2;
    L erwartet;
    TVektorR2 punkt;
  };
  const Fall faelle[] = {
      {{1, 1, 2}, {1, -1, 0}, L::geradenSchneidenSich, P(1, 1)},
      {{0, 1, 3}, {1, 0, -2}, L::geradenSchneidenSich, P(-2, 3)},
      {{1, 1, 2}, {2, 2, 5}, L::echtParalleleGeraden, P(0, 0)},
      {{1, 1, 2}, {2, 2, 4}, L::identischeGeraden, P(0, 0)},
      {{0, 4, 0}, {0, 3, 0}, L::identischeGeraden, P(0, 0)},
  };
  for (const Fall& f : faelle) {
    // No case expects windschiefeGeraden, so a result left unset shows.
    L l = L::windschiefeGeraden;
    const TVektorR2 x = geo.schnitt(f.g1, f.g2, l);
    EXPECT_EQ(l, f.erwartet) << static_cast<double>(f.g2.c);
    EXPECT_TRUE(gleich(x, f.punkt)) << text(x);
  }
  // The vector form goes through the coordinate form.
  L l = L::windschiefeGeraden;
  // The x-axis and the line x = 3 through (3, 5) meet at (3, 0).
  const TVektorR2 x = geo.schnitt(TGeradeR2{P(0, 0), P(1, 0)}, TGeradeR2{P(3, 5), P(0, 2)}, l);
  EXPECT_EQ(l, L::geradenSchneidenSich);
  EXPECT_TRUE(gleich(x, P(3, 0))) << text(x);
  // Direction (3, 4) through (1, 2) gives −4x + 3y = 2; (1, 2) checks out: −4 + 6 = 2.
  const TGeradeInKoordinaten k = geo.geradeR2ToGeradeInKoordinaten(TGeradeR2{P(1, 2), P(3, 4)});
  EXPECT_TRUE(k.a == -4 && k.b == 3 && k.c == 3 * 2 - 4 * 1);
  // (4, −3) is the direction (3, 4) turned by orthogonalerVektor, i.e. −(a, b).
  EXPECT_TRUE(gleich(geo.normalenVektor(TGeradeR2{P(1, 2), P(3, 4)}), P(4, -3)));
  EXPECT_TRUE(boxen.empty());
}

// Collinear segments are sorted by overlap: apart gives echtParalleleStrecken, an overlap of
// positive length gives streckenLiegenAufeinander, a single shared end gives streckenSchneidenSich
// with that point, and the same two ends in either order give identischeStrecken.
TEST_F(Geometrie, SchnittZweierStrecken) {
  using L = TLageStreckeStrecke;
  struct Fall {
    TPunktePaarR2 s1, s2;
    L erwartet;
    TVektorR2 punkt;  // only for streckenSchneidenSich
  };
  const Fall faelle[] = {
      {S(0, 0, 10, 10), S(0, 10, 10, 0), L::streckenSchneidenSich, P(5, 5)},
      {S(0, 0, 10, 0), S(10, 0, 10, 5), L::streckenSchneidenSich, P(10, 0)},  // touch at both ends
      {S(0, 0, 10, 0), S(5, 0, 5, 5), L::streckenSchneidenSich, P(5, 0)},     // an end on the other
      {S(0, 0, 2, 2), S(0, 10, 10, 0), L::schiefeStrecken, P(0, 0)},          // lines meet beyond
      {S(0, 0, 4, 0), S(0, 1, 4, 1), L::echtParalleleStrecken, P(0, 0)},
      {S(0, 0, 4, 0), S(6, 0, 9, 0), L::echtParalleleStrecken, P(0, 0)},  // collinear, apart
      {S(0, 0, 3, 3), S(4, 4, 7, 7), L::echtParalleleStrecken, P(0, 0)},
      {S(0, 0, 6, 0), S(4, 0, 9, 0), L::streckenLiegenAufeinander, P(0, 0)},
      {S(0, 0, 10, 0), S(2, 0, 5, 0), L::streckenLiegenAufeinander, P(0, 0)},  // one inside the other
      {S(0, 0, 10, 0), S(0, 0, 5, 0), L::streckenLiegenAufeinander, P(0, 0)},  // a common end
      {S(0, 0, 5, 0), S(0, 0, 10, 0), L::streckenLiegenAufeinander, P(0, 0)},
      {S(6, 0, 0, 0), S(10, 0, 0, 0), L::streckenLiegenAufeinander, P(0, 0)},
      {S(0, 0, 4, 0), S(4, 0, 9, 0), L::streckenSchneidenSich, P(4, 0)},  // collinear, touching
      {S(6, 0, 0, 0), S(0, 0, -3, 0), L::streckenSchneidenSich, P(0, 0)},
      {S(0, 0, 3, 3), S(3, 3, 7, 7), L::streckenSchneidenSich, P(3, 3)},
      {S(0, 0, 4, 0), S(4, 0, 0, 0), L::identischeStrecken, P(0, 0)},
      {S(0, 0, 4, 0), S(0, 0, 4, 0), L::identischeStrecken, P(0, 0)},
      {S(1, 2, 7, 5), S(7, 5, 1, 2), L::identischeStrecken, P(0, 0)},
  };
  for (const Fall& f : faelle) {
    L l = L::schiefeStrecken;
    // The start value always differs from the expected one.
    if (f.erwartet == l) l = L::identischeStrecken;  // so that an untouched position shows
    const TVektorR2 x = geo.schnitt(f.s1, f.s2, l);
    EXPECT_EQ(l, f.erwartet) << text(f.s1) << " " << text(f.s2);
    if (f.erwartet == L::streckenSchneidenSich) {
      EXPECT_TRUE(gleich(x, f.punkt)) << text(x);
    }
  }
  EXPECT_TRUE(boxen.empty());
}

TEST_F(Geometrie, SchnittHalbgeradeStrecke) {
  using L = TLageHalbGeradeStrecke;
  // Ray from the origin along the positive x-axis.
  const THalbGeradeR2 strahl = geo.erzeugeHalbGerade(P(0, 0), P(10, 0));
  struct Fall {
    TPunktePaarR2 s;
    L erwartet;
    TVektorR2 punkt;
  };
  const Fall faelle[] = {
      {S(5, -1, 5, 1), L::schneidenSich, P(5, 0)},
      {S(5, 0, 5, 4), L::schneidenSich, P(5, 0)},    // an end of the segment on the ray
      {S(0, -1, 0, 1), L::schneidenSich, P(0, 0)},   // at the start of the ray
      {S(-5, -1, -5, 1), L::liegenSchief, P(0, 0)},  // behind the start
      {S(5, 1, 5, 3), L::liegenSchief, P(0, 0)},
      {S(2, 0, 8, 0), L::echtParallel, P(0, 0)},  // on the ray's line
      {S(2, 1, 8, 1), L::echtParallel, P(0, 0)},
  };
  for (const Fall& f : faelle) {
    // Starts at a value other than the expected one, so a position left unset fails.
    L l = f.erwartet == L::liegenSchief ? L::echtParallel : L::liegenSchief;
    const TVektorR2 x = geo.schnitt(strahl, f.s, l);
    EXPECT_EQ(l, f.erwartet) << text(f.s);
    if (f.erwartet == L::schneidenSich) {
      EXPECT_TRUE(gleich(x, f.punkt)) << text(x);
    }
  }
  EXPECT_TRUE(boxen.empty());
}

// Each case builds a fresh polygon and, after the query, checks that the corner list still holds
// the same points in the same order.
TEST_F(Geometrie, PunktImPolygon) {
  using L = TPunktLage;
  struct Fall {
    const std::vector<TVektorR2>* ecken;
    TVektorR2 p;
    L erwartet;
  };
  const Fall faelle[] = {
      {&quadrat, P(5, 5), L::liegtInnen},
      {&quadrat, P(15, 5), L::liegtAussen},
      {&quadrat, P(-5, 5), L::liegtAussen},
      {&quadrat, P(10, 5), L::liegtAuf},
      {&quadrat, P(5, 10), L::liegtAuf},
      {&quadrat, P(0, 0), L::liegtAuf},
      {&quadrat, P(0, 3), L::liegtAuf},       // on the closing side
      {&quadrat, P(-5, 10), L::liegtAussen},  // ray along the top side
      {&quadrat, P(-5, 0), L::liegtAussen},
      {&fuenfeck, P(2, 5), L::liegtInnen},
      {&fuenfeck, P(-5, 5), L::liegtAussen},
      {&fuenfeck, P(11, 5), L::liegtInnen},
      {&fuenfeck, P(12, 5), L::liegtAuf},
      // A ray along a step: counted by ends strictly above, the point outside stays outside.
      {&treppe, P(-5, 10), L::liegtAussen},
      {&treppe, P(-5, 20), L::liegtAussen},
      {&treppe, P(5, 10), L::liegtInnen},
      {&treppe, P(5, 20), L::liegtInnen},
      {&treppe, P(15, 15), L::liegtInnen},
      {&treppe, P(25, 5), L::liegtInnen},
      {&treppe, P(25, 15), L::liegtAussen},
      {&treppe, P(15, 25), L::liegtAussen},
      {&treppe, P(25, 10), L::liegtAuf},
      {&treppe, P(20, 10), L::liegtAuf},
      {&treppe, P(10, 25), L::liegtAuf},
      {&kerbe, P(2, 5), L::liegtInnen},  // the ray touches the notch's corner
      {&kerbe, P(7, 5), L::liegtInnen},
      {&kerbe, P(5, 7), L::liegtAussen},
      {&kerbe, P(-1, 5), L::liegtAussen},
      {&kerbe, P(5, 5), L::liegtAuf},
  };
  for (const Fall& f : faelle) {
    auto l = polygon(*f.ecken);
    EXPECT_EQ(geo.lage(f.p, *l), f.erwartet) << text(f.p) << " in polygon " << f.ecken->size() << " corners";
    // lage must leave the polygon's points as they were; only the values are compared, not the
    // cursor.
    const std::vector<TVektorR2> nachher = punkte(*l);
    EXPECT_TRUE(nachher.size() == f.ecken->size() && std::equal(nachher.begin(), nachher.end(), f.ecken->begin(),
                                                                [](TVektorR2 a, TVektorR2 b) { return gleich(a, b); }));
  }
  EXPECT_TRUE(boxen.empty());
}

// anzahl is the number of points in the returned list; a corner can be reported once by each side
// it belongs to.
TEST_F(Geometrie, StreckeUndPolygon) {
  using L = TLageStreckePolygon;
  // Concave at the top: the segment along y = 20 touches the inner corner (10, 20) on its way.
  const std::vector<TVektorR2> zacke = {P(0, 0), P(30, 0), P(30, 20), P(20, 5), P(10, 20), P(0, 20)};
  struct Fall {
    const std::vector<TVektorR2>* ecken;
    TPunktePaarR2 s;
    L erwartet;
    uint16_t anzahl;  // number of intersection points
  };
  const Fall faelle[] = {
      {&quadrat, S(0, 0, 10, 10), L::istInnereDiagonale, 2},
      {&quadrat, S(10, 0, 0, 10), L::istInnereDiagonale, 2},
      {&quadrat, S(4, 4, 6, 5), L::liegtImInneren, 0},
      {&quadrat, S(12, 4, 14, 6), L::liegtImAeusseren, 0},
      {&quadrat, S(2, 5, 15, 5), L::schneidetPolygon, 1},
      {&quadrat, S(-2, 5, 15, 5), L::schneidetPolygon, 2},
      {&quadrat, S(10, 0, 10, 10), L::schneidetPolygon, 3},  // a side: (10, 0) from the side before, then both ends
      {&kerbe, S(10, 10, 0, 10), L::istAeussereDiagonale, 2},
      {&kerbe, S(0, 0, 5, 5), L::istInnereDiagonale, 2},
      {&zacke, S(30, 20, 0, 20), L::istSonstigeDiagonale, 3},
  };
  for (const Fall& f : faelle) {
    auto l = polygon(*f.ecken);
    // No case expects liegtAufEinerKante, so a result left unset shows.
    L lage = L::liegtAufEinerKante;
    auto schnittpunkte = geo.schnitt(f.s, *l, lage);
    // Stops the case before count() is called on a null result.
    ASSERT_TRUE(schnittpunkte);
    EXPECT_EQ(lage, f.erwartet) << text(f.s);
    EXPECT_EQ(schnittpunkte->count(), f.anzahl) << text(f.s);
    EXPECT_EQ(l->count(), f.ecken->size());
  }

  auto q = polygon(quadrat);
  // A side is found in either direction, including the closing side from the last corner to the
  // first; part of a side is no side.
  EXPECT_TRUE(geo.istKante(S(10, 10, 10, 0), *q));
  EXPECT_TRUE(geo.istKante(S(0, 10, 0, 0), *q));  // the closing side
  EXPECT_FALSE(geo.istKante(S(0, 0, 10, 10), *q));
  EXPECT_FALSE(geo.istKante(S(0, 0, 5, 0), *q));

  struct Diagonale {
    TPunktePaarR2 s;
    bool erwartet;
  };
  // A diagonal joins two corners that are not neighbours in the cyclic order; the points must
  // match corners exactly.
  const Diagonale diagonalen[] = {
      {S(0, 0, 10, 10), true},
      {S(10, 0, 0, 10), true},
      {S(0, 10, 10, 0), true},
      {S(0, 0, 0, 10), false},  // first and last corner are neighbours
      {S(0, 0, 10, 0), false},
      {S(0, 0, 5, 5), false},
      {S(0, 0, 0, 0), false},
      {S(0, 0, 10, 10 + 1e-15L), false},  // corners are found only when exactly equal
  };
  for (const Diagonale& d : diagonalen) EXPECT_EQ(geo.istDiagonale(d.s, *q), d.erwartet) << text(d.s);
  EXPECT_TRUE(boxen.empty());
}

// The polygons pair the square with a neighbour sharing the side x = 10, a far triangle, the half
// below its diagonal, a small inner triangle and a triangle with its tip at the centre.
TEST_F(Geometrie, PolygonePaarweise) {
  auto q = polygon(quadrat);
  auto rechts = polygon({P(10, 0), P(20, 0), P(20, 10), P(10, 10)});
  auto fern = polygon({P(50, 50), P(60, 50), P(60, 60)});
  auto halb = polygon({P(0, 0), P(10, 0), P(10, 10)});  // cut off by the square's diagonal
  auto klein = polygon({P(2, 2), P(4, 2), P(3, 4)});
  auto spitz = polygon({P(0, 0), P(10, 0), P(5, 5)});

  TPunktePaarR2 kante;
  // The shared side is reported as the first polygon runs, (10, 0) to (10, 10), though rechts runs
  // it backwards.
  EXPECT_TRUE(geo.habenGemeinsameKante(*q, *rechts, kante));
  EXPECT_TRUE(gleich(kante, S(10, 0, 10, 10))) << text(kante);
  EXPECT_FALSE(geo.habenGemeinsameKante(*q, *fern, kante));
  EXPECT_TRUE(gleich(kante, S(0, 10, 0, 0))) << text(kante);  // the last side tried

  // halb's side from (10, 10) to (0, 0) is an inner diagonal of the square; a triangle has no
  // diagonals, so the reverse fails.
  EXPECT_TRUE(geo.eineKanteIstInnereDiagonale(*halb, *q));
  EXPECT_FALSE(geo.eineKanteIstInnereDiagonale(*q, *halb));
  EXPECT_FALSE(geo.eineKanteIstInnereDiagonale(*rechts, *q));

  // Only corners strictly inside count; corners on the border do not.
  EXPECT_TRUE(geo.eineEckeLiegtImInneren(*klein, *q));
  EXPECT_FALSE(geo.eineEckeLiegtImInneren(*q, *klein));
  EXPECT_TRUE(geo.eineEckeLiegtImInneren(*spitz, *q));  // (5, 5)
  EXPECT_FALSE(geo.eineEckeLiegtImInneren(*halb, *q));  // corners on the border only
  EXPECT_FALSE(geo.eineEckeLiegtImInneren(*rechts, *q));
  EXPECT_TRUE(boxen.empty());
}

// Each case checks the segment innerestrecke returns for a polygon; a triangle gives the segment
// from the middle of its first side, (5, 0), to the opposite corner (4, 6).
TEST_F(Geometrie, InneresteStreckeUndFlaeche) {
  struct Fall {
    std::vector<TVektorR2> ecken;
    TPunktePaarR2 erwartet;
  };
  const Fall faelle[] = {
      {{P(0, 0), P(10, 0), P(4, 6)}, S(5, 0, 4, 6)},  // triangle: from the middle of a side
      // 10 × 10: no diagonal leaves more than 50 on each side, so the last inner one counts.
      {quadrat, S(10, 0, 0, 10)},
      {{P(0, 0), P(20, 0), P(20, 20), P(0, 20)}, S(0, 0, 20, 20)},
      // The diagonal from (0, 0) to (20, 20) runs through the notch's corner: not inner.
      {{P(0, 0), P(20, 0), P(20, 20), P(10, 10), P(0, 20)}, S(0, 0, 10, 10)},
  };
  for (const Fall& f : faelle) {
    auto l = polygon(f.ecken);
    const TPunktePaarR2 s = geo.innerestrecke(*l);
    EXPECT_TRUE(gleich(s, f.erwartet)) << text(s);
  }

  auto q = polygon(quadrat);
  // Shoelace sign: counterclockwise gives +100, the same square run clockwise −100.
  EXPECT_EQ(geo.flaechenInhalt(*q), 100);
  auto umgekehrt = polygon({P(0, 10), P(10, 10), P(10, 0), P(0, 0)});
  EXPECT_EQ(geo.flaechenInhalt(*umgekehrt), -100);
  EXPECT_EQ(geo.flaechenInhalt(*q, 0, 2), -50);  // the part is taken in reverse order
  EXPECT_EQ(geo.flaechenInhalt(*q, 1, 3), -50);
  auto k = polygon(kerbe);
  // The square's 100 less the notch triangle (10, 10), (5, 5), (0, 10) with base 10 and height 5,
  // area 25, gives 75.
  EXPECT_EQ(geo.flaechenInhalt(*k), 75);
  // The area computation leaves the list's length unchanged.
  EXPECT_EQ(q->count(), 4);
  EXPECT_TRUE(boxen.empty());
}

// On success the line starts at the first point and runs toward the first point different from it;
// fewer than two points gives error 11, no two different points error 12, and either leaves the
// line untouched.
TEST_F(Geometrie, PunkteAufEinerGeraden) {
  struct Fall {
    std::vector<TVektorR2> punkte;
    bool erwartet;
    int32_t fehler;       // 0: none
    TPunktePaarR2 durch;  // the line that must be set; not set when both points are equal
  };
  const Fall faelle[] = {
      {{}, false, 11, S(7, 7, 7, 7)},
      {{P(1, 1)}, false, 11, S(7, 7, 7, 7)},
      {{P(1, 1), P(1, 1)}, false, 12, S(7, 7, 7, 7)},
      {{P(2, 2), P(2, 2), P(2, 2)}, true, 12, S(7, 7, 7, 7)},
      {{P(0, 0), P(3, 3)}, true, 0, S(0, 0, 3, 3)},
      {{P(0, 0), P(0, 0), P(3, 3)}, true, 0, S(0, 0, 3, 3)},
      {{P(0, 0), P(1, 1), P(5, 5), P(-3, -3)}, true, 0, S(0, 0, 1, 1)},
      {{P(0, 0), P(1, 1), P(5, 5), P(2, 3)}, false, 0, S(0, 0, 1, 1)},
      {{P(0, 0), P(1, 1), P(2, 3), P(5, 5)}, false, 0, S(0, 0, 1, 1)},
  };
  for (const Fall& f : faelle) {
    // Each case checks its own boxes, so earlier ones are cleared.
    boxen.clear();
    auto l = polygon(f.punkte);
    // (7, 7) with the null direction matches none of the cases' lines, so an untouched line shows.
    TGeradeR2 g{P(7, 7), P(0, 0)};
    EXPECT_EQ(geo.liegenAufEinerGeraden(*l, g), f.erwartet) << f.punkte.size() << " points";
    // The expected line is built the same way: start at the first point, direction second minus
    // first.
    const TGeradeR2 soll = TGeradeR2{f.durch.punkt1, TEuklidGeo::vektorDifferenz(f.durch.punkt2, f.durch.punkt1)};
    EXPECT_TRUE(gleich(g.ortsVektor, soll.ortsVektor) && gleich(g.richtungsVektor, soll.richtungsVektor));
    if (f.fehler == 0) {
      EXPECT_TRUE(boxen.empty());
    } else {
      EXPECT_EQ(boxen, std::vector<std::string>{f.fehler == 11 ? text11 : text12});
    }
  }
}

// Degenerate inputs show their error text and leave the position argument as it was; queries on a
// degenerate segment return liegtInnen.
TEST_F(Geometrie, FehlerLassenErgebnisseUnberuehrt) {
  // A segment of two equal points: error 6, the position stays as it was.
  TLageStreckeStrecke ls = TLageStreckeStrecke::schiefeStrecken;
  geo.schnitt(S(1, 1, 1, 1), S(0, 0, 5, 5), ls);
  EXPECT_EQ(ls, TLageStreckeStrecke::schiefeStrecken);
  EXPECT_EQ(geo.errorText, text6);
  EXPECT_EQ(geo.lage(P(1, 1), S(2, 2, 2, 2)), TPunktLage::liegtInnen);
  // One box from schnitt and one from lage.
  EXPECT_EQ(boxen, (std::vector<std::string>{text6, text6}));

  // A line through two equal points is made all the same, with the null direction.
  boxen.clear();
  const TGeradeR2 g = geo.erzeugeGerade(P(3, 4), P(3, 4));
  EXPECT_TRUE(gleich(g.ortsVektor, P(3, 4)) && gleich(g.richtungsVektor, P(0, 0)));
  EXPECT_EQ(geo.lage(P(0, 0), g), TPunktLage::liegtInnen);
  TLageGeradeGerade lg = TLageGeradeGerade::windschiefeGeraden;
  geo.schnitt(g, TGeradeR2{P(0, 0), P(1, 0)}, lg);
  EXPECT_EQ(lg, TLageGeradeGerade::windschiefeGeraden);
  geo.abstand(P(1, 1), g);
  // Four boxes: creating the line, then lage, schnitt and abstand each report it again.
  EXPECT_EQ(boxen, std::vector<std::string>(4, text3));

  boxen.clear();
  const THalbGeradeR2 h = geo.erzeugeHalbGerade(P(1, 1), P(1, 1));
  TLageHalbGeradeStrecke lh = TLageHalbGeradeStrecke::liegenSchief;
  geo.schnitt(h, S(0, 0, 5, 5), lh);
  EXPECT_EQ(lh, TLageHalbGeradeStrecke::liegenSchief);
  EXPECT_EQ(geo.lage(P(0, 0), h), TPunktLage::liegtInnen);
  // Three boxes: creating the half-line, then schnitt and lage.
  EXPECT_EQ(boxen, std::vector<std::string>(3, text10));

  boxen.clear();
  lg = TLageGeradeGerade::windschiefeGeraden;
  // 0·x + 0·y = 1 has no valid left side, so schnitt shows that error and the position stays
  // unset.
  geo.schnitt(TGeradeInKoordinaten{0, 0, 1}, TGeradeInKoordinaten{1, 1, 1}, lg);
  EXPECT_EQ(lg, TLageGeradeGerade::windschiefeGeraden);
  EXPECT_EQ(boxen,
            std::vector<std::string>{"Nicht alle Koeffizienten der linken Seite einer Geradengleichung dürfen 0 sein"});
  // errorText holds the text last shown.
  EXPECT_EQ(geo.errorText, boxen.back());
}

// fehlerAnzeigen stores the text for a number in errorText and shows it as a box.
TEST_F(Geometrie, FehlerTexteUndAnzeige) {
  const std::pair<int32_t, const char*> texte[] = {
      {1, "Kreise müssen positive Radien haben"},
      {4, "Der Normalenvektor hat nicht die Länge 1"},
      {5, "Nullvektor nicht erlaubt"},
      {7, "Die angegebenen Punkte erzeugen keinen eindeutigen Kreis"},
      {8, "Es dürfen keine identischen Punkte vorkommen"},
      {9, "Die angegebenen Punkte erzeugen kein Dreieck"},
      {13, "Die Punkte dürfen nicht alle auf einer Geraden liegen"},
      {14, "Die Punkte müssen alle verschieden sein"},
      {15, "Die verbindenden Kanten sind nicht überschneidungsfrei"},
      {16, "Ein Polygon hat mindestens 3 Ecken"},
      {17, "Die beiden Punkte definieren kein Rechteck"},
      {19, "Achsenlängen müssen positiv sein"},
      {20, "Die Punkte definieren keine Ellipse"},
      {21, "Die angegebenen Parameter definieren keine Ellipse"},
      {22, "Die angegebenen Parameter definieren keinen Kreis"},
      {23, "Die Brennpunkte müssen in einer Koordinate übereinstimmen und in einer Koordinate verschieden sein"},
      {24, "Die Hauptachse muss länger als der halbe Abstand zwischen den Brennpunkten sein"},
      {25, "Es existiert keine Winkelhalbierende, da die Geraden echt parallel oder identisch sind"},
  };
  for (const auto& [nummer, text] : texte) {
    boxen.clear();
    geo.fehlerAnzeigen(nummer);
    EXPECT_EQ(geo.errorText, text) << nummer;
    EXPECT_EQ(boxen, std::vector<std::string>{text}) << nummer;
  }
  // A number without a text keeps the last one and shows nothing.
  boxen.clear();
  // Neither 18 nor 0 has a text here, so errorText keeps the text of 25 and no box appears.
  geo.fehlerAnzeigen(18);
  geo.fehlerAnzeigen(0);
  EXPECT_EQ(geo.errorText, texte[std::size(texte) - 1].second);
  EXPECT_TRUE(boxen.empty());

  // Without display the text is kept, but no box appears.
  TEuklidGeoR2 still(false);
  // A new instance starts without text.
  EXPECT_EQ(still.errorText, "");
  still.erzeugeGerade(P(1, 1), P(1, 1));
  EXPECT_EQ(still.errorText, text3);
  EXPECT_TRUE(boxen.empty());

  // The shared instance shows its errors.
  EXPECT_TRUE(euklidGeoR2.anzeigen);
}

// compare orders by x, then y, exactly: (1, 2) is less than (2, 0) and greater than (0, 9); when x
// is equal, y decides, so (1, 3) gives −1 and (1, 1) gives 1.
TEST_F(Geometrie, PunktAlsListenelement) {
  TTVektorR2 a(P(1, 2));
  struct Fall {
    TVektorR2 b;
    int32_t erwartet;
  };
  const Fall faelle[] = {
      {P(1, 2), 0}, {P(2, 0), -1}, {P(0, 9), 1}, {P(1, 3), -1}, {P(1, 1), 1}, {P(1, 2 + 1e-15L), -1},
  };
  for (const Fall& f : faelle) {
    TTVektorR2 b(f.b);
    EXPECT_EQ(a.compare(b), f.erwartet) << text(f.b);
  }
  TInteger fremd(1);
  // An element of another class gives 2.
  EXPECT_EQ(a.compare(fremd), 2);
  // The copy is a new TTVektorR2 with the same point.
  auto kopie = a.copy();
  EXPECT_EQ(kopie->className(), "TTVektorR2");
  EXPECT_TRUE(gleich(static_cast<TTVektorR2*>(kopie.get())->vektorR2, P(1, 2)));

  auto l = polygon(quadrat);
  TTVektorR2 genau(P(10, 10));
  TTVektorR2 beinahe(P(10, 10 + 1e-15L));
  // elemPos counts from 0 and matches exactly: (10, 10) is the square's third corner, and a point
  // 1e-15 off is not found, which yields 4, the list's length.
  EXPECT_EQ(l->elemPos(genau), 2);
  EXPECT_EQ(l->elemPos(beinahe), 4);
}

}  // namespace
