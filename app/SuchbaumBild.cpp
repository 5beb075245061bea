/*
 * Lays out a recorded search tree and paints it as a widget inside a scroll area. neuAufbauen
 * turns the recorder's nodes into layout positions (x in slots, y in levels) in `lage` and
 * `abzeichen`; groesseSetzen then sizes the widget from the tree's extent times the zoom factors.
 * knotenMitte and abzeichenMitte convert layout units to widget pixels, and painting, hit testing,
 * tool tips and scrolling all go through them. A press and move scrolls the frame; a release
 * without movement is a click, which emits knotenGeklickt or folds or unfolds refusals and so lays
 * the tree out again. neuAufbauen must run after the recorder grows, because paintEvent draws
 * nothing while `lage` and the node list differ in size.
 */
#include "app/SuchbaumBild.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
using TKnoten = TSuchAufzeichnung::TKnoten;
using TArt = TSuchAufzeichnung::TKnotenArt;
// NaN marks "no position": comparisons with it are always false, so every check uses std::isnan,
// and arithmetic on it stays NaN.
constexpr double keinOrt = std::numeric_limits<double>::quiet_NaN();
const QPointF keinPunkt(keinOrt, keinOrt);

// A refused candidate shows only that it was refused. Any other node joins all its flags, so the
// text is empty for a non-root node with no flag, and the tool tip then adds no state line.
QString zustandText(const TKnoten& k) {
  if (k.art == TArt::abgelehnt) return QCoreApplication::translate("TSuchbaumBild", "abgelehnt");
  QStringList teile;
  if (k.eltern < 0) teile << QCoreApplication::translate("TSuchbaumBild", "Wurzel");
  if (k.aufWeg) teile << QCoreApplication::translate("TSuchbaumBild", "auf dem aktuellen Weg");
  if (k.zurueck) teile << QCoreApplication::translate("TSuchbaumBild", "zurückgenommen");
  if (k.loesung) teile << QCoreApplication::translate("TSuchbaumBild", "Teil einer Lösung");
  if (k.geschnitten) teile << QCoreApplication::translate("TSuchbaumBild", "durch die Schranke abgeschnitten");
  return teile.join(QStringLiteral(", "));
}

// The label of a folded badge, with the number of refused candidates it stands for (7 gives "✗
// 7").
QString abzeichenText(const TKnoten& k) { return QStringLiteral("✗ %1").arg(k.abgelehnte); }
}  // namespace

// The recorder and the scroll area are held by reference and must outlive the widget. Until
// neuAufbauen runs, the size comes from the default one slot and one level. WA_OpaquePaintEvent
// holds because paintEvent fills its whole region with white.
TSuchbaumBild::TSuchbaumBild(const TSuchAufzeichnung& a, QScrollArea& r) : aufzeichnung(a), rahmen(r) {
  setObjectName(QStringLiteral("ImageSuchbaum"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(false);
  groesseSetzen();
}

QColor TSuchbaumBild::farbeWeg() { return QColor(0x2a, 0x6f, 0xdb); }
QColor TSuchbaumBild::farbeLoesung() { return QColor(0x2e, 0x9d, 0x43); }
QColor TSuchbaumBild::farbeSchranke() { return QColor(0xe8, 0x89, 0x1c); }
QColor TSuchbaumBild::farbeZurueck() { return QColor(0xc8, 0xc8, 0xc8); }
QColor TSuchbaumBild::farbeAbgelehnt() { return QColor(0xd0, 0x2b, 0x2b); }
QColor TSuchbaumBild::farbeLetzter() { return QColor(0xff, 0xc1, 0x07); }

// The order of the checks decides: a refused candidate is white whatever its flags, and being on
// the path outranks being cut by the bound.
QColor TSuchbaumBild::fuellFarbe(const TKnoten& k) {
  if (k.art == TArt::abgelehnt) return Qt::white;
  // Where the search stands is always seen; a solution's moves keep a ring instead.
  if (k.aufWeg) return farbeWeg();
  if (k.geschnitten) return farbeSchranke();
  // Every other move, including a solution's moves off the path, gets this colour; the solution is
  // shown by its ring.
  return farbeZurueck();
}

// Only moves get the ring, never refused candidates.
bool TSuchbaumBild::loesungsRing(const TKnoten& k) { return k.art == TArt::gezogen && k.loesung; }

bool TSuchbaumBild::sichtbar(const TKnoten& k) const { return mitAbgelehnten || k.art != TArt::abgelehnt; }

// Indices beyond `offen` count as folded, so `offen` only has to grow when a node is unfolded.
bool TSuchbaumBild::aufgeklappt(int32_t k) const {
  return k >= 0 && static_cast<size_t>(k) < offen.size() && offen[static_cast<size_t>(k)];
}

// `offen` grows lazily to cover the node. When the state does not change, the method returns
// without a relayout; otherwise the whole tree is laid out again.
void TSuchbaumBild::abgelehnteAufklappen(int32_t k, bool auf) {
  if (k < 0) return;
  if (offen.size() <= static_cast<size_t>(k)) offen.resize(static_cast<size_t>(k) + 1, false);
  if (offen[static_cast<size_t>(k)] == auf) return;
  offen[static_cast<size_t>(k)] = auf;
  neuAufbauen();
}

// Only a repaint is needed, because the selection does not change the layout.
void TSuchbaumBild::auswahlSetzen(int32_t k) {
  if (k == gewaehlt) return;
  gewaehlt = k;
  update();
}

void TSuchbaumBild::neuAufbauen() {
  const auto& knoten = aufzeichnung.alleKnoten();
  // Every position starts as NaN. Nodes the traversal does not reach (refused ones while folded or
  // hidden) keep it, so they are neither drawn nor hit.
  lage.assign(knoten.size(), keinPunkt);
  abzeichen.assign(knoten.size(), keinPunkt);
  // A new search starts with every node folded.
  if (knoten.size() < offen.size()) offen.clear();
  // A selection beyond the current nodes is dropped.
  if (gewaehlt >= static_cast<int32_t>(knoten.size())) gewaehlt = -1;
  // These are the values for an empty recorder: one slot and one level.
  breiteSlots = 1.0;
  ebenen = 1;
  if (!knoten.empty()) {
    // Post-order without recursion: a leaf takes the next slot, a parent sits centred above its
    // first and last visible child; a folded badge is the last child.
    double naechsterSlot = 0.0;
    struct TRahmen {
      int32_t knoten;
      int32_t kind;  // the next child to visit, -1 when all were visited
    };
    // Node 0 is the root. Children are visited through erstesKind and then each child's naechster
    // link.
    std::vector<TRahmen> stapel{{0, knoten.front().erstesKind}};
    while (!stapel.empty()) {
      TRahmen& oben = stapel.back();
      const int32_t index = oben.knoten;
      const TKnoten& k = knoten[static_cast<size_t>(index)];
      const bool refusalsOffen = aufgeklappt(index);
      // While a frame has children left, it steps to the next sibling and pushes the child. It
      // does so only for a move, or for any other child when refusals are shown and unfolded for
      // this node; skipped children keep NaN.
      if (oben.kind >= 0) {
        const int32_t kind = oben.kind;
        const TKnoten& kk = knoten[static_cast<size_t>(kind)];
        oben.kind = kk.naechster;
        if (kk.art == TArt::gezogen || (mitAbgelehnten && refusalsOffen)) stapel.push_back({kind, kk.erstesKind});
        continue;
      }
      // A node lies on level versuchNr + 1.
      const int32_t tiefe = k.versuchNr + 1;
      // A badge appears only when refusals are shown, this node's are folded and it has some. It
      // is laid out after all the children, so it is always the rightmost. It sits one level below
      // its node, takes 0.8 slot, and `ebenen` grows to include its level.
      if (mitAbgelehnten && !refusalsOffen && k.abgelehnte > 0) {
        // The −0.5 offsets the +0.5 that knotenMitte adds. For example, with naechsterSlot 3 the
        // badge's x is 2.9 and its centre falls at 3.4 slots.
        abzeichen[static_cast<size_t>(index)] = QPointF(naechsterSlot + 0.4 - 0.5, tiefe + 1);
        naechsterSlot += 0.8;
        ebenen = std::max(ebenen, tiefe + 2);
      }
      double erster = keinOrt;
      double letzter = keinOrt;
      // All children were finished before this point (post-order), so each one drawn already has
      // its x; hidden ones are skipped.
      for (int32_t kind : aufzeichnung.kinder(index)) {
        const double x = lage[static_cast<size_t>(kind)].x();
        if (std::isnan(x)) continue;
        if (std::isnan(erster)) erster = x;
        letzter = x;
      }
      const double ab = abzeichen[static_cast<size_t>(index)].x();
      if (!std::isnan(ab)) {
        if (std::isnan(erster)) erster = ab;
        letzter = ab;
      }
      // The parent is centred over the span of its children: children at 0 and 2 put it at 1. A
      // parent with children takes no slot of its own.
      double x = (erster + letzter) / 2.0;
      // A leaf with no drawn child and no badge takes the next slot. For a refused leaf at slot 2:
      // x = 2 + 0.3 − 0.5 = 1.8, and naechsterSlot becomes 2.6.
      if (std::isnan(erster)) {
        // A refused candidate is a small leaf and takes less room than a move.
        const double breite = k.art == TArt::abgelehnt ? 0.6 : 1.0;
        x = naechsterSlot + breite / 2.0 - 0.5;
        naechsterSlot += breite;
      }
      lage[static_cast<size_t>(index)] = QPointF(x, tiefe);
      ebenen = std::max(ebenen, tiefe + 1);
      stapel.pop_back();
    }
    // The total width in slots is kept at one at least.
    breiteSlots = std::max(1.0, naechsterSlot);
  }
  groesseSetzen();
  update();
}

void TSuchbaumBild::groesseSetzen() {
  // Unscaled size: a margin on each side plus the extent. Ten slots give 40 + 340 = 380; three
  // levels give 40 + 144 = 184.
  const double b = 2 * rand + breiteSlots * spalte;
  const double h = 2 * rand + ebenen * zeile;
  // Fitted, the tree never needs a scroll bar; one left over from before would keep itself.
  const Qt::ScrollBarPolicy balken = passend ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
  // Only the horizontal policy is compared, because both bars are always set together.
  if (rahmen.horizontalScrollBarPolicy() != balken) {
    rahmen.setHorizontalScrollBarPolicy(balken);
    rahmen.setVerticalScrollBarPolicy(balken);
  }
  if (passend) {
    // Each direction on its own: a wide, shallow tree fills the height too.
    const QSize sicht = rahmen.maximumViewportSize();
    // The fitted factors are capped at zoomMax but not raised to zoomMin. A viewport 762 wide and
    // a tree 380 wide give 760 / 380 = 2.0.
    faktorX = std::min(zoomMax, std::max(1.0, sicht.width() - 2.0) / b);
    faktorY = std::min(zoomMax, std::max(1.0, sicht.height() - 2.0) / h);
  }
  // Pixels are floored, with one pixel at least in each direction.
  resize(std::max(static_cast<int>(std::floor(b * faktorX)), 1), std::max(static_cast<int>(std::floor(h * faktorY)), 1));
}

// The hint follows the size set by groesseSetzen, so the scroll area's layout keeps that size.
QSize TSuchbaumBild::sizeHint() const { return size(); }

// Node shapes use the smaller factor, so they keep their form when fitting stretches one direction
// more than the other.
double TSuchbaumBild::formFaktor() const { return std::min(faktorX, faktorY); }

// An index out of range, or a hidden node, gives NaN. The pixel x is (rand + (x + 0.5) · spalte) ·
// faktorX, so x = 1 at factor 1 gives 20 + 51 = 71.
QPointF TSuchbaumBild::knotenMitte(int32_t knoten) const {
  if (knoten < 0 || static_cast<size_t>(knoten) >= lage.size()) return keinPunkt;
  const QPointF l = lage[static_cast<size_t>(knoten)];
  return QPointF((rand + (l.x() + 0.5) * spalte) * faktorX, (rand + (l.y() + 0.5) * zeile) * faktorY);
}

QPointF TSuchbaumBild::abzeichenMitte(int32_t knoten) const {
  if (knoten < 0 || static_cast<size_t>(knoten) >= abzeichen.size()) return keinPunkt;
  const QPointF l = abzeichen[static_cast<size_t>(knoten)];
  return QPointF((rand + (l.x() + 0.5) * spalte) * faktorX, (rand + (l.y() + 0.5) * zeile) * faktorY);
}

bool TSuchbaumBild::knotenGezeichnet(int32_t knoten) const { return !std::isnan(knotenMitte(knoten).x()); }

int32_t TSuchbaumBild::knotenBei(QPointF punkt) const {
  // The half height is the scaled radius (4 at least) plus 2. The half width lies between r and
  // 2r, bounded by half a column. At factor 1: r = 14, and rx = max(14, min(17, 28)) = 17.
  const double r = std::max(4.0, radius * formFaktor()) + 2.0;
  const double rx = std::max(r, std::min(spalte * 0.5 * faktorX, 2 * r));
  int32_t bester = -1;
  double abstand = std::numeric_limits<double>::max();
  for (size_t i = 0; i < lage.size(); ++i) {
    const QPointF m = knotenMitte(static_cast<int32_t>(i));
    if (std::isnan(m.x())) continue;
    const double dx = std::abs(m.x() - punkt.x());
    const double dy = std::abs(m.y() - punkt.y());
    // Where boxes overlap, the node nearest by Manhattan distance wins.
    if (dx <= rx && dy <= r && dx + dy < abstand) {
      abstand = dx + dy;
      bester = static_cast<int32_t>(i);
    }
  }
  return bester;
}

// Unlike knotenBei, the first badge hit is returned, not the nearest one.
int32_t TSuchbaumBild::abzeichenBei(QPointF punkt) const {
  const double r = std::max(5.0, radius * formFaktor()) + 1.0;
  for (size_t i = 0; i < abzeichen.size(); ++i) {
    const QPointF m = abzeichenMitte(static_cast<int32_t>(i));
    if (std::isnan(m.x())) continue;
    if (std::abs(m.x() - punkt.x()) <= std::max(r, spalte * 0.4 * faktorX) && std::abs(m.y() - punkt.y()) <= r)
      return static_cast<int32_t>(i);
  }
  return -1;
}

void TSuchbaumBild::paintEvent(QPaintEvent* ereignis) {
  QPainter p(this);
  const QRect bereich = ereignis->rect();
  p.fillRect(bereich, Qt::white);
  const auto& knoten = aufzeichnung.alleKnoten();
  // A size mismatch means the recorder has nodes that are not laid out yet; only white is drawn
  // until neuAufbauen runs.
  if (knoten.empty() || lage.size() != knoten.size()) return;
  p.setRenderHint(QPainter::Antialiasing);
  const double ff = formFaktor();
  // The radius stays at 2.5 pixels at least and lines at 0.5, however far the tree is zoomed out.
  const double r = std::max(2.5, radius * ff);
  const double linie = std::max(0.5, ff);
  // The exposed area grows by one slot and one level, so shapes whose centre lies just outside it
  // are still drawn where they overlap.
  const QRectF sicht = QRectF(bereich).adjusted(-spalte * faktorX, -zeile * faktorY, spalte * faktorX, zeile * faktorY);

  // Edges first, the current path on top of the others; the folded refusals hang on a dashed one.
  for (int durchgang = 0; durchgang < 2; ++durchgang) {
    // The loop starts at 1 because the root has no edge to a parent.
    for (size_t i = 1; i < knoten.size(); ++i) {
      const TKnoten& k = knoten[i];
      // Pass 0 draws the edges off the path and pass 1 the edges on it, so the path lies on top.
      if (k.aufWeg != (durchgang == 1)) continue;
      const QPointF a = knotenMitte(k.eltern);
      const QPointF b = knotenMitte(static_cast<int32_t>(i));
      if (std::isnan(a.x()) || std::isnan(b.x())) continue;
      // Edges whose bounding box misses the enlarged area are skipped.
      if (!sicht.intersects(QRectF(a, b).normalized().adjusted(-1, -1, 1, 1))) continue;
      const QColor farbe = k.aufWeg                 ? farbeWeg()
                           : k.art == TArt::abgelehnt ? farbeAbgelehnt().lighter(150)
                                                      : QColor(0x9a, 0x9a, 0x9a);
      p.setPen(QPen(farbe, (k.aufWeg ? 3.0 : 1.0) * linie));
      p.drawLine(a, b);
    }
  }
  // Too small to read or click, the badges would only be red noise over the moves.
  const bool mitAbzeichen = r >= 5.0;
  // The dashed lines to the badges are drawn before any node, so the nodes cover their ends.
  p.setPen(QPen(farbeAbgelehnt().lighter(140), linie, Qt::DashLine));
  for (size_t i = 0; mitAbzeichen && i < abzeichen.size(); ++i) {
    const QPointF b = abzeichenMitte(static_cast<int32_t>(i));
    if (std::isnan(b.x())) continue;
    const QPointF a = knotenMitte(static_cast<int32_t>(i));
    if (sicht.intersects(QRectF(a, b).normalized().adjusted(-1, -1, 1, 1))) p.drawLine(a, b);
  }

  QFont schrift = font();
  // The 11-pixel font scales with the zoom, and labels are drawn only from 6 pixels up.
  const int schriftPixel = std::max(1, static_cast<int>(std::lround(11 * ff)));
  schrift.setPixelSize(schriftPixel);
  p.setFont(schrift);
  const QFontMetricsF masse(schrift);
  const bool mitText = schriftPixel >= 6;
  // Half a slot minus one pixel, so neighbouring pills keep a gap.
  const double halbeSpalte = spalte * 0.5 * faktorX - 1.0;
  // The current node is marked only while the search runs.
  const int32_t aktuell = aufzeichnung.laeuft() ? aufzeichnung.aktuellerKnoten() : -1;
  const int32_t letzter = aufzeichnung.letzterKnoten();
  for (size_t i = 0; i < knoten.size(); ++i) {
    const QPointF m = knotenMitte(static_cast<int32_t>(i));
    if (std::isnan(m.x()) || !sicht.contains(m)) continue;
    const TKnoten& k = knoten[i];
    const bool istLetzter = static_cast<int32_t>(i) == letzter;
    if (k.art == TArt::abgelehnt) {
      // A refused candidate: a small crossed-out leaf, its reason in a word beneath.
      const double rr = r * 0.6;
      // The halo of the last node is drawn first, so the node covers its middle.
      if (istLetzter) {
        p.setPen(Qt::NoPen);
        p.setBrush(farbeLetzter());
        p.drawEllipse(m, rr + 5 * ff, rr + 5 * ff);
      }
      p.setPen(QPen(farbeAbgelehnt(), 1.5 * linie));
      p.setBrush(Qt::white);
      p.drawEllipse(m, rr, rr);
      p.drawLine(m + QPointF(-rr * 0.7, -rr * 0.7), m + QPointF(rr * 0.7, rr * 0.7));
      p.drawLine(m + QPointF(-rr * 0.7, rr * 0.7), m + QPointF(rr * 0.7, -rr * 0.7));
      const std::string_view grundKurz = aufzeichnung.grundKurz(static_cast<int32_t>(i));
      if (mitText && !grundKurz.empty()) {
        const QString grund = QString::fromUtf8(grundKurz.data(), static_cast<qsizetype>(grundKurz.size()));
        // The reason's box is at least as wide as the circle and centred below it.
        const double breite = std::max(masse.horizontalAdvance(grund), 2 * rr);
        p.drawText(QRectF(m.x() - breite / 2 - 2, m.y() + rr + 1, breite + 4, masse.height()), Qt::AlignCenter, grund);
      }
      continue;
    }
    const std::string_view kurz = aufzeichnung.kurz(static_cast<int32_t>(i));
    const QString text = QString::fromUtf8(kurz.data(), static_cast<qsizetype>(kurz.size()));
    // A pill as wide as its label, but never wider than its slot.
    const double halb = std::max(r, std::min(mitText ? masse.horizontalAdvance(text) / 2 + 4 * ff : r, halbeSpalte));
    const QRectF form(m.x() - halb, m.y() - r, 2 * halb, 2 * r);
    // The layers go, bottom to top: halo, solution ring, fill, then the dotted outline for the
    // current or selected node.
    if (istLetzter) {
      p.setPen(Qt::NoPen);
      p.setBrush(farbeLetzter());
      p.drawRoundedRect(form.adjusted(-6 * ff, -6 * ff, 6 * ff, 6 * ff), r + 6 * ff, r + 6 * ff);
    }
    if (loesungsRing(k)) {
      p.setPen(QPen(farbeLoesung(), 3.0 * linie));
      p.setBrush(Qt::NoBrush);
      p.drawRoundedRect(form.adjusted(-3 * ff, -3 * ff, 3 * ff, 3 * ff), r + 3 * ff, r + 3 * ff);
    }
    const QColor fuellung = fuellFarbe(k);
    p.setBrush(fuellung);
    p.setPen(QPen(k.aufWeg ? farbeWeg().darker(140) : QColor(0x70, 0x70, 0x70), (k.aufWeg ? 2.0 : 1.0) * linie));
    p.drawRoundedRect(form, r, r);
    if (static_cast<int32_t>(i) == aktuell || static_cast<int32_t>(i) == gewaehlt) {
      p.setBrush(Qt::NoBrush);
      // When a node is both current and selected, the black outline of the selection wins.
      p.setPen(QPen(static_cast<int32_t>(i) == gewaehlt ? Qt::black : farbeWeg(), 1.5 * linie, Qt::DotLine));
      p.drawRoundedRect(form.adjusted(-5 * ff, -5 * ff, 5 * ff, 5 * ff), r + 5 * ff, r + 5 * ff);
    }
    if (mitText) {
      // Dark fills (lightness below 150) get white text.
      p.setPen(fuellung.lightness() < 150 ? Qt::white : Qt::black);
      p.drawText(form, Qt::AlignCenter, masse.elidedText(text, Qt::ElideRight, form.width() - 2));
    }
  }

  // The badges of folded refusals.
  const int32_t letzterElternteil =
      letzter >= 0 && knoten[static_cast<size_t>(letzter)].art == TArt::abgelehnt ? knoten[static_cast<size_t>(letzter)].eltern : -1;
  for (size_t i = 0; mitAbzeichen && i < abzeichen.size(); ++i) {
    const QPointF m = abzeichenMitte(static_cast<int32_t>(i));
    if (std::isnan(m.x()) || !sicht.contains(m)) continue;
    const QString text = abzeichenText(knoten[i]);
    // A badge's half width lies between 0.8 r and 0.8 of half a slot.
    const double halb = std::max(r * 0.8, std::min(mitText ? masse.horizontalAdvance(text) / 2 + 3 * ff : r, halbeSpalte * 0.8));
    const QRectF form(m.x() - halb, m.y() - r * 0.7, 2 * halb, 1.4 * r);
    if (static_cast<int32_t>(i) == letzterElternteil) {
      p.setPen(Qt::NoPen);
      p.setBrush(farbeLetzter());
      p.drawRoundedRect(form.adjusted(-5 * ff, -5 * ff, 5 * ff, 5 * ff), r, r);
    }
    p.setPen(QPen(farbeAbgelehnt(), linie));
    p.setBrush(QColor(0xfd, 0xec, 0xec));
    p.drawRoundedRect(form, r * 0.7, r * 0.7);
    if (mitText) p.drawText(form, Qt::AlignCenter, masse.elidedText(text, Qt::ElideRight, form.width()));
  }
}

bool TSuchbaumBild::event(QEvent* ereignis) {
  if (ereignis->type() == QEvent::ToolTip) {
    auto* hilfe = static_cast<QHelpEvent*>(ereignis);
    const auto& knoten = aufzeichnung.alleKnoten();
    QString text;
    const int32_t i = knotenBei(hilfe->pos());
    // Badges are tested only when no node is hit.
    const int32_t ab = i < 0 ? abzeichenBei(hilfe->pos()) : -1;
    if (i >= 0) {
      const TKnoten& k = knoten[static_cast<size_t>(i)];
      text = QString::fromStdString(aufzeichnung.text(i));
      // Depth and candidate number are shown counting from one.
      if (k.eltern >= 0) text += QStringLiteral("\n") + tr("Tiefe %1, Kandidat %2").arg(k.versuchNr + 1).arg(k.zaehler + 1);
      const QString zustand = zustandText(k);
      if (!zustand.isEmpty()) text += QStringLiteral("\n") + zustand;
    } else if (ab >= 0) {
      const TKnoten& k = knoten[static_cast<size_t>(ab)];
      text = k.abgelehnte == 1 ? tr("1 abgelehnter Kandidat") : tr("%1 abgelehnte Kandidaten").arg(k.abgelehnte);
      int gezeigt = 0;
      for (int32_t kind : aufzeichnung.kinder(ab)) {
        const TKnoten& kk = knoten[static_cast<size_t>(kind)];
        if (kk.art != TArt::abgelehnt) continue;
        // At most eight refused candidates are listed; an ellipsis stands for the rest.
        if (++gezeigt > 8) {
          text += QStringLiteral("\n…");
          break;
        }
        text += QStringLiteral("\n") + QString::fromStdString(aufzeichnung.text(kind));
      }
      text += QStringLiteral("\n") + tr("Klick: aufklappen");
    }
    // With nothing to show, any open tip is hidden and the event is ignored, but it is still
    // treated as handled.
    if (text.isEmpty()) {
      QToolTip::hideText();
      ereignis->ignore();
      return true;
    }
    QToolTip::showText(hilfe->globalPos(), text, this);
    return true;
  }
  return QWidget::event(ereignis);
}

void TSuchbaumBild::zoomSetzen(double neu, QPointF um) {
  // Any zoom, even to the same value, ends fitting.
  neu = std::clamp(neu, zoomMin, zoomMax);
  const bool warPassend = passend;
  passend = false;
  // Returning early is skipped right after fitting, because the scroll bar policy and the size
  // must still be redone.
  if (neu == faktorX && neu == faktorY && !warPassend) return;
  // Keep the layout point under `um` where it is on screen.
  const QPointF imFenster = um - QPointF(rahmen.horizontalScrollBar()->value(), rahmen.verticalScrollBar()->value());
  const QPointF logisch(um.x() / faktorX, um.y() / faktorY);
  // Both factors become equal, even if fitting had made them differ.
  faktorX = faktorY = neu;
  groesseSetzen();
  update();
  const QPointF neuPunkt(logisch.x() * faktorX, logisch.y() * faktorY);
  rahmen.horizontalScrollBar()->setValue(static_cast<int>(std::lround(neuPunkt.x() - imFenster.x())));
  rahmen.verticalScrollBar()->setValue(static_cast<int>(std::lround(neuPunkt.y() - imFenster.y())));
}

void TSuchbaumBild::zoomSetzen(double neu) {
  const QSize sicht = rahmen.viewport()->size();
  // Zooms about the middle of the visible area, in widget coordinates.
  const QPointF mitte(rahmen.horizontalScrollBar()->value() + sicht.width() / 2.0,
                      rahmen.verticalScrollBar()->value() + sicht.height() / 2.0);
  zoomSetzen(neu, mitte);
}

void TSuchbaumBild::einpassen() {
  // The factors are computed inside groesseSetzen from the viewport. Every later call of
  // groesseSetzen, as in neuAufbauen, fits the tree again until a zoom ends fitting.
  passend = true;
  groesseSetzen();
  update();
}

void TSuchbaumBild::knotenZeigen(int32_t knoten) {
  const QPointF m = knotenMitte(knoten);
  if (std::isnan(m.x())) return;
  // A node that would leave the view comes back well inside it, so that the next steps of a
  // demonstration are seen too, not only the one just made.
  const int r = static_cast<int>(std::ceil((radius + 8) * formFaktor()));
  const QSize sicht = rahmen.viewport()->size();
  rahmen.ensureVisible(static_cast<int>(m.x()), static_cast<int>(m.y()), std::max(r + 20, sicht.width() / 3),
                       std::max(r + 20, sicht.height() / 4));
}

void TSuchbaumBild::aktuellenKnotenZeigen() { knotenZeigen(aufzeichnung.aktuellerKnoten()); }

void TSuchbaumBild::abgelehnteZeigen(bool an) {
  // Showing or hiding refusals changes the slots, so the tree is laid out again.
  if (an == mitAbgelehnten) return;
  mitAbgelehnten = an;
  neuAufbauen();
}

void TSuchbaumBild::wheelEvent(QWheelEvent* ereignis) {
  // A wheel notch is 120 units, and each notch scales by 1.2 from the smaller factor, so two
  // notches zoom by 1.44.
  const double stufen = ereignis->angleDelta().y() / 120.0;
  // A wheel event with no vertical turn is ignored, so it passes on to the parent.
  if (stufen == 0.0) {
    ereignis->ignore();
    return;
  }
  zoomSetzen(formFaktor() * std::pow(1.2, stufen), ereignis->position());
  ereignis->accept();
}

void TSuchbaumBild::mousePressEvent(QMouseEvent* ereignis) {
  if (ereignis->button() != Qt::LeftButton) return;
  zieht = true;
  bewegt = false;
  // Global positions are used because the widget moves under the cursor while the scroll bars
  // change, which would shift local coordinates. druckPunkt keeps the press position to measure
  // the total movement.
  ziehStart = ereignis->globalPosition().toPoint();
  druckPunkt = ziehStart;
  setCursor(Qt::ClosedHandCursor);
}

void TSuchbaumBild::mouseMoveEvent(QMouseEvent* ereignis) {
  if (!zieht) return;
  const QPoint jetzt = ereignis->globalPosition().toPoint();
  // A movement of more than 3 pixels (Manhattan) from the press makes this a drag rather than a
  // click.
  if ((jetzt - druckPunkt).manhattanLength() > 3) bewegt = true;
  const QPoint d = jetzt - ziehStart;
  ziehStart = jetzt;
  // The scroll values move against the mouse, so the tree follows the hand.
  rahmen.horizontalScrollBar()->setValue(rahmen.horizontalScrollBar()->value() - d.x());
  rahmen.verticalScrollBar()->setValue(rahmen.verticalScrollBar()->value() - d.y());
}

void TSuchbaumBild::mouseReleaseEvent(QMouseEvent* ereignis) {
  // A release of any button ends the drag, but only a left button that did not move counts as a
  // click.
  const bool klick = zieht && !bewegt && ereignis->button() == Qt::LeftButton;
  zieht = false;
  unsetCursor();
  if (klick) klickAuf(ereignis->position());
}

void TSuchbaumBild::klickAuf(QPointF punkt) {
  // A node hit takes precedence over a badge.
  const int32_t i = knotenBei(punkt);
  if (i >= 0) {
    const auto& k = aufzeichnung.alleKnoten()[static_cast<size_t>(i)];
    // A click on an unfolded refusal folds its node's refusals again.
    if (k.art == TArt::abgelehnt) {
      abgelehnteAufklappen(k.eltern, false);
      return;
    }
    emit knotenGeklickt(i);
    return;
  }
  const int32_t ab = abzeichenBei(punkt);
  if (ab >= 0) abgelehnteAufklappen(ab, true);
}
