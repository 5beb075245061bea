/*
 * Implements the graph canvas over a TLeinwand. Each drawing call maps its TFarbe to a QColor,
 * paints on the surface's image with its own QPainter and reports the change. The first time an
 * edge is labelled, stelle picks a place that avoids the labels drawn before, and kantenText keeps
 * that place in kantenTexte. A later label on the same edge is written on the same spot. A
 * rechteck covering the whole surface counts as clearing it and forgets those places.
 */
#include "graphs/euklidgraphBild.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace {
QString alsQString(const std::u16string& s) { return QString::fromStdU16String(s); }
}  // namespace

namespace kantenBeschriftung {
// The label rectangle starts at the point and extends right and down by groesse. Only recorded
// labels are tested, not nodes or lines. Example: on the edge (0,0)–(100,40), t = 0.35 gives
// (35,14).
QPoint stelle(const QLine& kante, const QSize& groesse, const std::vector<QRect>& belegt) {
  // Fractions of the edge from its first end: the middle first, then further out on both sides.
  static constexpr double anteile[] = {0.5, 0.35, 0.65, 0.25, 0.75, 0.2, 0.8};
  for (const double t : anteile) {
    // The middle uses center() rather than the fraction formula, whose truncation can land a pixel
    // off.
    const QPoint p = t == 0.5 ? kante.center()
                              : QPoint(kante.x1() + static_cast<int>(t * kante.dx()),
                                       kante.y1() + static_cast<int>(t * kante.dy()));
    const QRect r(p, groesse);
    if (std::none_of(belegt.begin(), belegt.end(), [&r](const QRect& b) { return b.intersects(r); })) return p;
  }
  // When all seven points overlap a label, the overlap is accepted at the middle.
  return kante.center();
}
}  // namespace kantenBeschriftung

TGraphLeinwand::TGraphLeinwand(TLeinwand& leinwand, QFont schrift) : flaeche(leinwand), font(std::move(schrift)) {}

int32_t TGraphLeinwand::breite() const { return flaeche.groesse().width(); }

int32_t TGraphLeinwand::hoehe() const { return flaeche.groesse().height(); }

QColor TGraphLeinwand::farbe(TFarbe f) const {
  switch (f) {
    case TFarbe::gruen: return QColor(0, 128, 0);
    case TFarbe::schwarz: return QColor(0, 0, 0);
    case TFarbe::silber: return QColor(192, 192, 192);
    case TFarbe::fuchsia: return QColor(255, 0, 255);
    case TFarbe::rot: return QColor(255, 0, 0);
    case TFarbe::gelb: return QColor(255, 255, 0);
    case TFarbe::aqua: return QColor(0, 255, 255);
    case TFarbe::grau: return QColor(128, 128, 128);
    case TFarbe::blau: return QColor(0, 0, 255);
    // The button face falls through to the surface's background colour, so a fill in it looks like
    // the empty surface.
    case TFarbe::knopfFlaeche: break;
  }
  return flaeche.hintergrund();
}

void TGraphLeinwand::rechteck(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TFarbe rand, TFarbe fuellung) {
  // x2 and y2 are exclusive: (10,10,20,15) fills 10×5 pixels. An empty or inverted rectangle draws
  // nothing and leaves the label places alone.
  if (x2 <= x1 || y2 <= y1) return;
  // Only a rectangle reaching to or past all four borders resets the places; smaller rectangles
  // keep them.
  if (x1 <= 0 && y1 <= 0 && x2 >= breite() && y2 >= hoehe()) kantenTexte.clear();  // the whole drawing anew
  QPainter p(&flaeche.bild());
  p.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), farbe(fuellung));
  p.setPen(farbe(rand));
  p.setBrush(Qt::NoBrush);
  // A one-pixel pen on a rectangle one smaller covers exactly the outermost pixels.
  p.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
  p.end();
  flaeche.geaendert();
}

void TGraphLeinwand::ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TFarbe rand, TFarbe fuellung) {
  QPainter p(&flaeche.bild());
  p.setPen(farbe(rand));
  p.setBrush(farbe(fuellung));
  // Centred on the middle of the rectangle, so that a node's circle sits evenly around it.
  p.drawEllipse(QPoint((x1 + x2) / 2, (y1 + y2) / 2), (x2 - x1) / 2, (y2 - y1) / 2);
  p.end();
  flaeche.geaendert();
}

void TGraphLeinwand::linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TFarbe f) {
  QPainter p(&flaeche.bild());
  // Width 0 is a cosmetic pen, which stays one pixel wide whatever the scaling.
  p.setPen(QPen(farbe(f), 0));
  p.drawLine(QPoint(x1, y1), QPoint(x2, y2));
  p.end();
  flaeche.geaendert();
}

void TGraphLeinwand::text(int32_t x, int32_t y, const std::u16string& s, TFarbe f, TFarbe hintergrund) {
  // farbe always returns a valid colour, so the text box is always filled with the background
  // colour.
  flaeche.text(x, y, alsQString(s), font, farbe(f), farbe(hintergrund));
}

int32_t TGraphLeinwand::textBreite(const std::u16string& s) {
  return QFontMetrics(font).horizontalAdvance(alsQString(s));
}

// The height does not depend on the string; every text in this font gets the same height.
int32_t TGraphLeinwand::textHoehe(const std::u16string&) { return QFontMetrics(font).height(); }

void TGraphLeinwand::kantenText(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const std::u16string& s, TFarbe f,
                                TFarbe hintergrund) {
  QLine kante(x1, y1, x2, y2);
  // The ends are put in a fixed order, so both directions of an edge compare equal. Example:
  // (50,10)–(20,30) is stored as (20,30)–(50,10).
  if (std::pair(x2, y2) < std::pair(x1, y1)) kante = QLine(x2, y2, x1, y1);
  const QSize groesse(textBreite(s), textHoehe(s));
  auto it = std::find_if(kantenTexte.begin(), kantenTexte.end(),
                         [&kante](const TKantenTextPlatz& k) { return k.kante == kante; });
  // A new place is stored before the text is drawn, so later edges avoid it. The search runs along
  // the edge as given, so the fractions count from the caller's first end.
  if (it == kantenTexte.end()) {
    // The middle as the edge runs as given, like the labels always stood.
    const QLine wieGegeben(x1, y1, x2, y2);
    kantenTexte.push_back({kante, QRect(kantenBeschriftung::stelle(wieGegeben, groesse, kantenTextPlaetze()), groesse)});
    it = std::prev(kantenTexte.end());
  }
  // A known edge reuses its stored corner; the stored size is not updated for a longer text.
  text(it->platz.x(), it->platz.y(), s, f, hintergrund);
}

std::vector<QRect> TGraphLeinwand::kantenTextPlaetze() const {
  std::vector<QRect> plaetze;
  for (const TKantenTextPlatz& k : kantenTexte) plaetze.push_back(k.platz);
  return plaetze;
}
