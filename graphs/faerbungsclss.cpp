/*
 * Colours the faces of the graph's plane map with at most four colours by backtracking, and paints
 * them. faerbeKarte builds the polygon net, redraws only the edge lines, sets farbListe (each
 * face's colour number, 0 for none) and the per-colour counts jeFarbe, sorts the face polygons by
 * area and runs the search. ziehen and zugZurueck keep farbListe and jeFarbe in step with the
 * current path, and zugMoeglich refuses a colour a neighbour already has. flaechenFaerben fills
 * the outer face and then each polygon with an exact integer scan-line fill and redraws the edges
 * on top. Face numbers are written at places nummernOrte computes once.
 */
#include "graphs/faerbungsclss.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "lib/uebersetzung.h"

namespace flaechenFuellung {

namespace {
// A crossing of a scan line with a side: the x value zaehler / nenner (nenner > 0).
struct TBruch {
  int64_t zaehler;
  int64_t nenner;
};

// This is the floor for a positive nenner. C++ division truncates toward zero, so a negative
// numerator needs the extra term. Example: −7/2 gives −((7+1)/2) = −4 = floor(−3.5).
int64_t abgerundet(const TBruch& b) {
  return b.zaehler >= 0 ? b.zaehler / b.nenner : -((-b.zaehler + b.nenner - 1) / b.nenner);
}

// ceil(a) = −floor(−a). Example: 7/2 gives −floor(−3.5) = 4.
int64_t aufgerundet(const TBruch& b) { return -abgerundet(TBruch{-b.zaehler, b.nenner}); }
}  // namespace

void polygonFuellen(QImage& bild, const std::vector<QPoint>& ecken, QRgb farbe) {
  // Fewer than three corners enclose no area.
  if (ecken.size() < 3) return;
  // The fill writes 32-bit QRgb values straight into the scan lines, so any other format is
  // converted first.
  if (bild.format() != QImage::Format_RGB32 && bild.format() != QImage::Format_ARGB32)
    bild = bild.convertToFormat(QImage::Format_RGB32);
  const int breite = bild.width();
  const int hoehe = bild.height();
  int oben = ecken.front().y();
  int unten = oben;
  for (const QPoint& e : ecken) {
    oben = std::min(oben, e.y());
    unten = std::max(unten, e.y());
  }
  std::vector<TBruch> schnitte;
  // Only rows inside both the polygon's span and the image are scanned.
  for (int y = std::max(oben, 0); y <= std::min(unten, hoehe - 1); ++y) {
    // Each side counts from its upper end up to, not including, its lower end: a corner on the
    // scan line is met once where the boundary passes it, twice (or not at all) where it turns.
    schnitte.clear();
    for (std::size_t i = 0; i < ecken.size(); ++i) {
      const QPoint& p = ecken[i];
      const QPoint& q = ecken[(i + 1) % ecken.size()];
      // Horizontal sides are skipped; the neighbouring sides account for their ends.
      if (p.y() == q.y() || y < std::min(p.y(), q.y()) || y >= std::max(p.y(), q.y())) continue;
      int64_t nenner = int64_t{q.y()} - p.y();
      // The crossing is x = p.x + (y − p.y)(q.x − p.x)/(q.y − p.y), kept as an exact fraction in
      // 64 bits. Example: p = (0,0), q = (3,2), y = 1 gives 3/2 = 1.5.
      int64_t zaehler = int64_t{p.x()} * nenner + (int64_t{y} - p.y()) * (int64_t{q.x()} - p.x());
      // The signs are flipped so the denominator is positive, as TBruch requires.
      if (nenner < 0) {
        nenner = -nenner;
        zaehler = -zaehler;
      }
      schnitte.push_back(TBruch{zaehler, nenner});
    }
    std::sort(schnitte.begin(), schnitte.end(),
              [](const TBruch& a, const TBruch& b) { return a.zaehler * b.nenner < b.zaehler * a.nenner; });
    auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
    // Sorted crossings pair up into inside spans (even-odd). Pixel x is filled when ceil(left) ≤ x
    // ≤ floor(right): crossings 1.5 and 4 fill pixels 2 to 4, clipped to the image.
    for (std::size_t k = 0; k + 1 < schnitte.size(); k += 2) {
      const int64_t von = std::max<int64_t>(aufgerundet(schnitte[k]), 0);
      const int64_t bis = std::min<int64_t>(abgerundet(schnitte[k + 1]), breite - 1);
      for (int64_t x = von; x <= bis; ++x) zeile[x] = farbe;
    }
  }
}

}  // namespace flaechenFuellung

TFaerbung::TFaerbung(TEuklidGraph& g, TGraphLeinwand* im)
    : TBacktrack(true), graph(g), image(im), polygonNetz(std::make_unique<TPolygonNetz>(g)) {
  // While the net is built, events are processed and the search's cancel flag is shared, so a long
  // build can be stopped.
  polygonNetz->zwischendurch = [this] { laufSteuerung().ereignisseVerarbeiten(); };
  polygonNetz->halt = &abbruch;
}

TFaerbung::~TFaerbung() = default;

// Colour numbers run from 1 to 4. Anything else, such as 0 for uncoloured, gives the button face,
// which is the canvas background.
TFarbe TFaerbung::farbe(int32_t farbNummer) {
  switch (farbNummer) {
    case 1: return TFarbe::aqua;
    case 2: return TFarbe::gelb;
    case 3: return TFarbe::gruen;
    case 4: return TFarbe::rot;
    default: return TFarbe::knopfFlaeche;
  }
}

void TFaerbung::faerbeKarte() {
  polygonNetz->erstelleNetz();
  // When the net fails, the degenerate places are copied for the caller, and nothing is drawn or
  // searched.
  if (polygonNetz->fehler) {
    fehler = true;
    entartet = polygonNetz->entartet->copyListe();
    return;
  }
  // Only the black edge lines bound the faces: no nodes, names or lengths.
  graph.nurFlaechenAusgeben();
  farbListeAnlegen();
  flaechenBildAnlegen();
  bool erfolgreich = false;
  // Only a successful search paints, and it paints the best solution found.
  sucheBesteLoesung(erfolgreich);
  if (erfolgreich) flaechenFaerben(*besteLoesung);
}

void TFaerbung::farbListeAnlegen() {
  // One entry per face, with the outer face at index 0; 0 means uncoloured.
  farbListe.assign(static_cast<std::size_t>(polygonNetz->flaechenAnzahl()), 0);
  for (int32_t& n : jeFarbe) n = 0;
}

int32_t TFaerbung::farbAnzahl(TListe& l) {
  // Each colour counts once however many faces have it: moves with zaehler 0, 0, 2 give 2. Index 0
  // is unused.
  bool vorhanden[5] = {false, false, false, false, false};
  // The list's position is restored because the caller may be walking the same list.
  const uint16_t position = l.currentPos();
  for (l.reset(); !l.endpos(); l.advance()) {
    const int32_t nummer = static_cast<TZug*>(l.getElem())->ziehen.zaehler + 1;
    if (nummer >= 1 && nummer <= 4) vorhanden[nummer] = true;
  }
  l.gotoN(position);
  int32_t anzahl = 0;
  for (int32_t i = 1; i <= 4; ++i) anzahl += vorhanden[i] ? 1 : 0;
  return anzahl;
}

int32_t TFaerbung::bewerteLoesung(TListe& l) {
  // The moves of the current path are exactly the faces coloured now.
  if (&l == aktuelleLoesung.get()) return (jeFarbe[1] > 0) + (jeFarbe[2] > 0) + (jeFarbe[3] > 0) + (jeFarbe[4] > 0);
  return farbAnzahl(l);
}

// zaehler is 0-based while farbListe holds zaehler + 1. An uncoloured neighbour (0) never blocks.
bool TFaerbung::zugMoeglich(int32_t zaehler, int32_t versuchNr) {
  for (const int32_t n : polygonNetz->nachbarn(versuchNr))
    if (farbListe[static_cast<std::size_t>(n)] == zaehler + 1) return false;
  return true;
}

namespace {
// The names of the colour numbers 1 to 4 (aqua, yellow, green, red), and short for a label.
constexpr const char* farbNamen[5] = {"", TEXT_MERKEN("TFaerbung", "hellblau"), TEXT_MERKEN("TFaerbung", "gelb"),
                                      TEXT_MERKEN("TFaerbung", "grün"), TEXT_MERKEN("TFaerbung", "rot")};
constexpr const char* farbKurz[5] = {"", TEXT_MERKEN("TFaerbung", "blau"), TEXT_MERKEN("TFaerbung", "gelb"),
                                     TEXT_MERKEN("TFaerbung", "grün"), TEXT_MERKEN("TFaerbung", "rot")};

const std::string& farbName(int32_t nummer) { return uebersetzen("TFaerbung", farbNamen[nummer]); }
}  // namespace

TZugWorte TFaerbung::wegWorte(int32_t zaehler, int32_t versuchNr) const {
  // Outside colours 0 to 3 or below face 0, the base class's wording is used.
  if (zaehler < 0 || zaehler > 3 || versuchNr < 0) return TBackOne::wegWorte(zaehler, versuchNr);
  const int32_t nummer = zaehler + 1;
  const std::string farbe = text::zahl(nummer);
  // Face 0 is the outer face; every other face is named by its number.
  std::string zug = versuchNr == 0
                        ? text::arg(uebersetzen("TFaerbung", "Außenfläche in Farbe %1, %2"), {farbe, farbName(nummer)})
                        : text::arg(uebersetzen("TFaerbung", "Fläche %1 in Farbe %2, %3"),
                                    {text::zahl(versuchNr), farbe, farbName(nummer)});
  return {std::move(zug), uebersetzen("TFaerbung", farbKurz[nummer]), {}, {}};
}

TZugWorte TFaerbung::zugWorte(int32_t zaehler, int32_t versuchNr) const {
  if (zaehler < 0 || zaehler > 3 || versuchNr < 0 || static_cast<std::size_t>(versuchNr) >= farbListe.size())
    return TBackOne::zugWorte(zaehler, versuchNr);
  TZugWorte w = wegWorte(zaehler, versuchNr);
  const int32_t nummer = zaehler + 1;
  // The first neighbour already in that colour gives the reason; with none, the wording is the
  // move alone.
  for (const int32_t n : polygonNetz->nachbarn(versuchNr)) {
    if (n >= 0 && static_cast<std::size_t>(n) < farbListe.size() && farbListe[static_cast<std::size_t>(n)] == nummer) {
      w.grund = n == 0 ? text::arg(uebersetzen("TFaerbung", "die Außenfläche ist schon %1"), {farbName(nummer)})
                       : text::arg(uebersetzen("TFaerbung", "die Nachbarfläche %1 ist schon %2"),
                                   {text::zahl(n), farbName(nummer)});
      w.grundKurz = uebersetzen("TFaerbung", "wie Nachbar");
      break;
    }
  }
  return w;
}

// The goal is reached when the coloured faces add up to the number of faces; the argument is not
// used.
bool TFaerbung::zielErreicht(int32_t) {
  return jeFarbe[1] + jeFarbe[2] + jeFarbe[3] + jeFarbe[4] == static_cast<int32_t>(farbListe.size());
}

// ziehen and zugZurueck mirror each other, so that jeFarbe stays consistent with farbListe for
// zielErreicht and bewerteLoesung.
void TFaerbung::ziehen(int32_t zaehler, int32_t versuchNr) {
  farbListe[static_cast<std::size_t>(versuchNr)] = zaehler + 1;
  ++jeFarbe[zaehler + 1];
  schrittZeigen();
}

void TFaerbung::zugZurueck(int32_t zaehler, int32_t versuchNr) {
  farbListe[static_cast<std::size_t>(versuchNr)] = 0;
  --jeFarbe[zaehler + 1];
  schrittZeigen();
}

void TFaerbung::schrittZeigen() {
  // Outside a demonstration, events are still processed, so the window responds and a cancel is
  // seen.
  if (!laufSteuerung().demoAktiv()) {
    laufSteuerung().ereignisseVerarbeiten();
    return;
  }
  if (abbruch) return;  // cancelled: the search unwinds without showing its take-backs
  flaechenFaerben(*aktuelleLoesung);
  // The demonstration waits here for the next step, or until it is cancelled.
  laufSteuerung().aufWeiterWarten(abbruch);
}

void TFaerbung::flaechenBildAnlegen() {
  flaechenBild.clear();
  std::vector<int64_t> inhalt;  // twice the area, for the order
  TListe& polygone = polygonNetz->polygonListe;
  int32_t nummer = 0;
  // nummer counts along polygonListe, so a face's number is its position there and its index in
  // farbListe.
  for (polygone.reset(); !polygone.endpos(); polygone.advance(), ++nummer) {
    if (nummer == 0) continue;  // the outer face has no polygon
    TListe& ecken = static_cast<TListe&>(*polygone.getElem());
    TFlaechenBild f{nummer, {}};
    for (ecken.reset(); !ecken.endpos(); ecken.advance())
      if (const TKnotenDaten* k = TEuklidGraph::knotenDatenVon(ecken.getElem())) f.ecken.emplace_back(k->x, k->y);
    int64_t doppelt = 0;
    for (std::size_t i = 0; i < f.ecken.size(); ++i) {
      const QPoint& p = f.ecken[i];
      const QPoint& q = f.ecken[(i + 1) % f.ecken.size()];
      // Shoelace formula: the summed cross products give twice the signed area, and llabs drops
      // the orientation. Example: (0,0), (4,0), (0,3) give 12, twice the area of 6.
      doppelt += int64_t{p.x()} * q.y() - int64_t{q.x()} * p.y();
    }
    inhalt.push_back(std::llabs(doppelt));
    flaechenBild.push_back(std::move(f));
  }
  polygone.reset();
  std::vector<std::size_t> reihenfolge(flaechenBild.size());
  for (std::size_t i = 0; i < reihenfolge.size(); ++i) reihenfolge[i] = i;
  // Largest first, stable for equal areas. A smaller polygon painted later covers the part of a
  // larger one it overlaps.
  std::stable_sort(reihenfolge.begin(), reihenfolge.end(),
                   [&](std::size_t a, std::size_t b) { return inhalt[a] > inhalt[b]; });
  std::vector<TFlaechenBild> sortiert;
  sortiert.reserve(flaechenBild.size());
  for (const std::size_t i : reihenfolge) sortiert.push_back(std::move(flaechenBild[i]));
  flaechenBild = std::move(sortiert);
}

void TFaerbung::flaechenFaerben(TListe& l) {
  if (!image) return;
  // Faces the list does not colour keep the button face.
  std::vector<QRgb> farben(static_cast<std::size_t>(polygonNetz->flaechenAnzahl()),
                           image->farbe(TFarbe::knopfFlaeche).rgb());
  const uint16_t position = l.currentPos();
  for (l.reset(); !l.endpos(); l.advance()) {
    const TZiehen z = static_cast<TZug*>(l.getElem())->ziehen;
    if (z.versuchNr >= 0 && z.versuchNr < static_cast<int32_t>(farben.size()))
      farben[static_cast<std::size_t>(z.versuchNr)] = image->farbe(farbe(z.zaehler + 1)).rgb();
  }
  l.gotoN(position);
  QImage& bild = image->leinwand().bild();
  if (bild.format() != QImage::Format_RGB32 && bild.format() != QImage::Format_ARGB32)
    bild = bild.convertToFormat(QImage::Format_RGB32);
  // The fill works on the image's pixels, which a larger view makes more than the screen's.
  const qreal aufloesung = bild.devicePixelRatio();
  // The outer face: everything inside the black frame. A face the net did not find (a cancelled
  // search) belongs to it as well.
  const int rahmen = static_cast<int>(std::ceil(aufloesung));
  for (int y = rahmen; y < bild.height() - rahmen; ++y) {
    auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
    std::fill(zeile + rahmen, zeile + bild.width() - rahmen, farben[0]);
  }
  std::vector<QPoint> ecken;
  for (const TFlaechenBild& f : flaechenBild) {
    ecken.clear();
    // Corners are in screen pixels and are scaled to image pixels. Example: (10,7) at 1.5 becomes
    // (15,11).
    for (const QPoint& e : f.ecken) ecken.emplace_back(qRound(e.x() * aufloesung), qRound(e.y() * aufloesung));
    flaechenFuellung::polygonFuellen(bild, ecken, farben[static_cast<std::size_t>(f.nummer)]);
  }
  // The fills cover the edge pixels, so the edges are drawn again on top.
  graph.nurKantenZeichnen();
  if (nummernZeigen) nummernSchreiben();
  image->leinwand().geaendert();
}

void TFaerbung::loesungZeichnen(bool mitNummern) {
  // The caller's choice applies only to this drawing; the setting is restored after it.
  const bool vorher = nummernZeigen;
  nummernZeigen = mitNummern;
  flaechenFaerben(*besteLoesung);
  nummernZeigen = vorher;
}

std::vector<QPoint> TFaerbung::nummernOrte() {
  // The places are computed on the first call and the cached list is returned from then on.
  if (!nummernOrtListe.empty() || !image || !polygonNetz) return nummernOrtListe;
  // The faces painted as the colouring paints them, each in its own number, on the canvas's
  // size in its own units: what is left of a face is what shows of it.
  const QImage& b = image->leinwand().bild();
  const qreal aufloesung = b.devicePixelRatio();
  const int breite = static_cast<int>(b.width() / aufloesung);
  const int hoehe = static_cast<int>(b.height() / aufloesung);
  const auto anzahl = static_cast<std::size_t>(polygonNetz->flaechenAnzahl());
  nummernOrtListe.assign(anzahl, QPoint(-1, -1));
  if (breite <= 0 || hoehe <= 0) return nummernOrtListe;
  QImage karte(breite, hoehe, QImage::Format_RGB32);
  // 0 is no face, and each face is painted with its own number as the pixel value, in the same
  // order as the colouring, so covered parts belong to the later face.
  karte.fill(0u);
  for (const TFlaechenBild& f : flaechenBild)
    flaechenFuellung::polygonFuellen(karte, f.ecken, static_cast<QRgb>(f.nummer));
  // Per face its rows, then on the middle one of them the widest run.
  std::vector<std::vector<int>> zeilen(anzahl);
  for (int y = 0; y < hoehe; ++y) {
    const auto* z = reinterpret_cast<const QRgb*>(karte.constScanLine(y));
    for (int x = 0; x < breite; ++x) {
      // The mask drops the alpha byte, which Format_RGB32 stores as 0xFF.
      const QRgb n = z[x] & 0xFFFFFFu;
      // Rows are scanned in order, so checking the last entry records each row only once per face.
      if (n > 0 && n < anzahl && (zeilen[n].empty() || zeilen[n].back() != y)) zeilen[n].push_back(y);
    }
  }
  for (std::size_t n = 1; n < anzahl; ++n) {
    if (zeilen[n].empty()) continue;
    // This picks the median of the face's rows: rows 10 to 30 are 21 entries, and entry 10 is row
    // 20.
    const int y = zeilen[n][zeilen[n].size() / 2];
    const auto* z = reinterpret_cast<const QRgb*>(karte.constScanLine(y));
    int besterAnfang = -1, besteLaenge = 0;
    for (int x = 0; x < breite;) {
      if ((z[x] & 0xFFFFFFu) != n) {
        ++x;
        continue;
      }
      const int anfang = x;
      while (x < breite && (z[x] & 0xFFFFFFu) == n) ++x;
      if (x - anfang > besteLaenge) {
        besteLaenge = x - anfang;
        besterAnfang = anfang;
      }
    }
    // The number goes in the middle of the widest run: a run from 40 to 59 gives x = 50. Faces
    // that show nowhere keep (−1, −1).
    nummernOrtListe[n] = QPoint(besterAnfang + besteLaenge / 2, y);
  }
  return nummernOrtListe;
}

void TFaerbung::nummernSchreiben() {
  const std::vector<QPoint> orte = nummernOrte();
  QPainter p(&image->leinwand().bild());
  // Half as large again as the drawing's names, and bold: read from the back of a classroom.
  QFont schrift = image->schrift();
  schrift.setBold(true);
  // A font is sized either in pixels or in points; when it is sized in points, pixelSize is −1.
  if (schrift.pixelSize() > 0) {
    schrift.setPixelSize(schrift.pixelSize() * 3 / 2);
  } else {
    schrift.setPointSizeF(schrift.pointSizeF() * 1.5);
  }
  p.setFont(schrift);
  p.setPen(Qt::black);
  const QFontMetrics fm(schrift);
  for (std::size_t n = 1; n < orte.size(); ++n) {
    if (orte[n].x() < 0) continue;
    const QString text = QString::number(n);
    // The box is centred on the place, and the text is centred in the box.
    const QRect r(orte[n].x() - fm.horizontalAdvance(text) / 2, orte[n].y() - fm.height() / 2,
                  fm.horizontalAdvance(text), fm.height());
    p.drawText(r, Qt::AlignCenter, text);
  }
}
