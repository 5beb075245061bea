#pragma once
// Plane geometry: points, vectors, lines, half-lines, segments and polygons, and how two such
// figures lie to each other. The graph drawn with the mouse intersects its edges and measures
// clicks with it; the polygon net finds and compares the faces of the drawing with it.
//
// Everything computes in 80-bit extended precision (long double on x86-64); the fixed
// tolerances below are chosen for that precision.

#include <limits>
#include <memory>
#include <string>

#include "lib/baseClss.h"
#include "lib/listClss.h"

static_assert(std::numeric_limits<long double>::digits >= 64, "the geometry needs extended precision");

// Plain records, copied on every call.
struct TVektorR2 {
  long double x = 0;
  long double y = 0;
};

// Only the coefficient triples of lines use three coordinates.
struct TVektorR3 {
  long double x = 0;
  long double y = 0;
  long double z = 0;
};

// The line through ortsVektor with direction richtungsVektor (not the null vector).
struct TGeradeR2 {
  TVektorR2 ortsVektor;
  TVektorR2 richtungsVektor;
};

// The half-line from ortsVektor in direction richtungsVektor.
struct THalbGeradeR2 {
  TVektorR2 ortsVektor;
  TVektorR2 richtungsVektor;
};

// All points with a·x + b·y = c (a and b not both 0).
struct TGeradeInKoordinaten {
  long double a = 0;
  long double b = 0;
  long double c = 0;
};

// The segment between two different points.
struct TPunktePaarR2 {
  TVektorR2 punkt1;
  TVektorR2 punkt2;
};

// Determinant m0·m3 − m1·m2.
struct TMatrix2x2 {
  long double m0 = 0;
  long double m1 = 0;
  long double m2 = 0;
  long double m3 = 0;
};

enum class TPunktLage {
  liegtInnen,
  liegtAussen,
  liegtAuf,
  liegtNichtAuf,
  liegtVor,
  liegtHinter,
  liegtRechts,
  liegtLinks
};
// In the plane only identischeGeraden, echtParalleleGeraden and geradenSchneidenSich occur.
enum class TLageGeradeGerade { identischeGeraden, echtParalleleGeraden, windschiefeGeraden, geradenSchneidenSich };
enum class TLageStreckeStrecke {
  identischeStrecken,
  schiefeStrecken,
  echtParalleleStrecken,
  streckenSchneidenSich,
  streckenLiegenAufeinander
};
enum class TLageHalbGeradeStrecke { echtParallel, schneidenSich, liegenSchief };
// istEineKante, istEchtParallelZuEinerKante and liegtAufEinerKante are never produced.
enum class TLageStreckePolygon {
  istEineKante,
  istSonstigeDiagonale,
  istInnereDiagonale,
  istAeussereDiagonale,
  schneidetPolygon,
  istEchtParallelZuEinerKante,
  liegtImInneren,
  liegtImAeusseren,
  liegtAufEinerKante
};

// A point as a list element; a polygon is a TListe of these, corners in boundary order, the
// first corner not repeated at the end. compare is exact, so list searches find a corner only
// when both coordinates agree to the last bit.
class TTVektorR2 : public TBase {
 public:
  TTVektorR2() = default;
  explicit TTVektorR2(TVektorR2 p) : vektorR2(p) {}
  std::string className() const override { return "TTVektorR2"; }
  using TBase::compare;
  // Orders by x, then by y.
  int32_t compare(TBase& tb) override;
  std::unique_ptr<TBase> copy() override;

  TVektorR2 vektorR2;
};

// Vector operations that need no error report.
class TEuklidGeo {
 public:
  // |a − b| ≤ 1e-10.
  static bool fastGleich(long double a, long double b);
  // Coordinates with |v| ≤ 1e-100 come out as exactly 0.
  static TVektorR2 erzeugeVektor(long double x, long double y);
  static TVektorR3 erzeugeVektor(long double x, long double y, long double z);
  static TVektorR2 erzeugeNullVektorR2() { return {}; }
  static bool istNullVektor(TVektorR2 p);
  static bool istNullVektor(TVektorR3 p);
  static TVektorR2 vektorDifferenz(TVektorR2 p1, TVektorR2 p2);
  // Points agree to 1e-100 in both coordinates.
  static bool sindIdentisch(TVektorR2 p1, TVektorR2 p2);
  // False when the triples are proportional (or one is the null vector); skalar is then the
  // factor from p2 to p1.
  static bool linearUnabhaengig(TVektorR3 p1, TVektorR3 p2, long double& skalar);
};

class TEuklidGeoR2 : public TEuklidGeo {
 public:
  constexpr explicit TEuklidGeoR2(bool zeigen) : anzeigen(zeigen) {}

  std::string errorText;  // text of the last reported error
  bool anzeigen;          // show errors in a box (through lib/meldung.h)

  // Vectors of the plane.
  static TVektorR2 skalarMultiplikation(long double skalar, TVektorR2 p);
  static TVektorR2 vektorSumme(TVektorR2 p1, TVektorR2 p2);
  static long double skalarProdukt(TVektorR2 p1, TVektorR2 p2);
  static long double betrag(TVektorR2 p);
  static TVektorR2 normiert(TVektorR2 p);
  static TVektorR2 orthogonalerVektor(TVektorR2 p);  // (p.y, −p.x)
  static long double determinante(TMatrix2x2 m);
  static long double abstand(TVektorR2 p1, TVektorR2 p2);

  // Figures and simple relations. A call with an invalid figure reports the error and leaves
  // its out-parameter as it was; a returned point or record is then the null value.
  TGeradeR2 erzeugeGerade(TVektorR2 p1, TVektorR2 p2);          // error 3 when p1 = p2
  THalbGeradeR2 erzeugeHalbGerade(TVektorR2 p1, TVektorR2 p2);  // error 10 when p1 = p2
  static TVektorR2 erzeugeMitte(TPunktePaarR2 strecke);
  static TVektorR2 erzeugeMitte(TVektorR2 p1, TVektorR2 p2);
  using TEuklidGeo::sindIdentisch;
  // The end points agree pairwise, in the same or the opposite order.
  static bool sindIdentisch(TPunktePaarR2 strecke1, TPunktePaarR2 strecke2);
  static bool istEckpunkt(TVektorR2 p, TPunktePaarR2 strecke);
  TVektorR2 normalenVektor(TGeradeR2 gerade);
  TGeradeInKoordinaten geradeR2ToGeradeInKoordinaten(TGeradeR2 g);
  // Signed distance: positive beyond the line as seen from the origin, negative on the
  // origin's side; never negative for a line through the origin. 0 after error 3.
  long double abstand(TVektorR2 p, TGeradeR2 gerade);
  // liegtRechts/liegtLinks (seen from punkt1 to punkt2, y up), liegtVor/liegtHinter (on the
  // line outside the segment) or liegtAuf; liegtInnen after error 6.
  TPunktLage lage(TVektorR2 p, TPunktePaarR2 strecke);
  // liegtAuf, liegtRechts or liegtLinks; liegtInnen after error 3.
  TPunktLage lage(TVektorR2 p, TGeradeR2 gerade);
  // liegtAuf, liegtVor (on the line before the start), liegtRechts or liegtLinks; liegtInnen
  // after error 10.
  TPunktLage lage(TVektorR2 p, THalbGeradeR2 halbGerade);
  TVektorR2 schnitt(TGeradeInKoordinaten gerade1, TGeradeInKoordinaten gerade2, TLageGeradeGerade& lageGeradeGerade);
  TVektorR2 schnitt(TGeradeR2 gerade1, TGeradeR2 gerade2, TLageGeradeGerade& lageGeradeGerade);
  // The point is meaningful only for streckenSchneidenSich (a touch at an end counts).
  TVektorR2 schnitt(TPunktePaarR2 strecke1, TPunktePaarR2 strecke2, TLageStreckeStrecke& lageStreckeStrecke);
  // The point is meaningful only for schneidenSich.
  TVektorR2 schnitt(THalbGeradeR2 halbGerade, TPunktePaarR2 strecke, TLageHalbGeradeStrecke& lageHalbGeradeStrecke);
  // Sets errorText to the numbered text and shows it when anzeigen is on.
  void fehlerAnzeigen(int32_t fehlerNummer);

  // Polygons (TListe of TTVektorR2). The operations leave the list's content unchanged but
  // not its cursor.
  // liegtInnen, liegtAussen or liegtAuf (on a side).
  TPunktLage lage(TVektorR2 p, TListe& polygon);
  // The intersection points with the sides (a new list owned by the caller; only their number
  // means anything) and the position of the segment.
  std::unique_ptr<TListe> schnitt(TPunktePaarR2 strecke, TListe& polygon, TLageStreckePolygon& lageStreckePolygon);
  bool istKante(TPunktePaarR2 strecke, TListe& polygon);
  // strecke: the common side; without one the last side of polygon1 tried.
  bool habenGemeinsameKante(TListe& polygon1, TListe& polygon2, TPunktePaarR2& strecke);
  // Both ends are corners (exactly equal) that are not neighbours on the boundary.
  bool istDiagonale(TPunktePaarR2 strecke, TListe& polygon);
  // A segment inside the polygon: the first inner diagonal that leaves more than area 50 on
  // both sides, else the last inner diagonal found.
  TPunktePaarR2 innerestrecke(TListe& polygon);
  bool eineKanteIstInnereDiagonale(TListe& polygon1, TListe& polygon2);
  // Some corner of polygon1 lies strictly inside polygon2 and is no corner of it.
  bool eineEckeLiegtImInneren(TListe& polygon1, TListe& polygon2);
  // Errors 11 (fewer than two points) and 12 (no two different points).
  bool liegenAufEinerGeraden(TListe& vektorListe, TGeradeR2& gerade);
  // Signed shoelace area, positive for counter-clockwise corners in a y-up system.
  long double flaechenInhalt(TListe& polygon);
  // Signed area of the part polygon of corners i..j taken in reverse order; callers use its
  // absolute value.
  long double flaechenInhalt(TListe& polygon, int32_t i, int32_t j);

 private:
  bool geradePruefen(TGeradeR2 gerade);
  bool halbGeradePruefen(THalbGeradeR2 halbGerade);
  bool geradeInKoordinatenPruefen(TGeradeInKoordinaten gerade);
  bool streckePruefen(TPunktePaarR2 strecke);
};

// The one instance every caller uses; errors are shown.
extern TEuklidGeoR2 euklidGeoR2;
