#include "app/SuchbaumBild.h"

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
constexpr double keinOrt = std::numeric_limits<double>::quiet_NaN();

QString zustandText(const TKnoten& k) {
  if (k.art == TSuchAufzeichnung::TKnotenArt::abgelehnt) return QStringLiteral("abgelehnt");
  QStringList teile;
  if (k.eltern < 0) teile << QStringLiteral("Wurzel");
  if (k.aufWeg) teile << QStringLiteral("auf dem aktuellen Weg");
  if (k.zurueck) teile << QStringLiteral("zurückgenommen");
  if (k.loesung) teile << QStringLiteral("Teil einer Lösung");
  if (k.geschnitten) teile << QStringLiteral("durch die Schranke abgeschnitten");
  return teile.join(QStringLiteral(", "));
}
}  // namespace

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

QColor TSuchbaumBild::fuellFarbe(const TKnoten& k) {
  if (k.art == TSuchAufzeichnung::TKnotenArt::abgelehnt) return Qt::white;
  if (k.loesung) return farbeLoesung();
  if (k.geschnitten) return farbeSchranke();
  if (k.aufWeg) return farbeWeg();
  return farbeZurueck();
}

bool TSuchbaumBild::sichtbar(const TKnoten& k) const {
  return mitAbgelehnten || k.art != TSuchAufzeichnung::TKnotenArt::abgelehnt;
}

void TSuchbaumBild::neuAufbauen() {
  const auto& knoten = aufzeichnung.alleKnoten();
  lage.assign(knoten.size(), QPointF(keinOrt, keinOrt));
  breiteSlots = 1.0;
  ebenen = 1;
  if (!knoten.empty()) {
    // Post-order without recursion: a leaf takes the next slot, a parent sits centred above its
    // first and last visible child.
    double naechsterSlot = 0.0;
    struct TRahmen {
      int32_t knoten;
      size_t kind;
    };
    std::vector<TRahmen> stapel{{0, 0}};
    while (!stapel.empty()) {
      TRahmen& oben = stapel.back();
      const TKnoten& k = knoten[static_cast<size_t>(oben.knoten)];
      if (oben.kind < k.kinder.size()) {
        const int32_t kind = k.kinder[oben.kind++];
        if (sichtbar(knoten[static_cast<size_t>(kind)])) stapel.push_back({kind, 0});
        continue;
      }
      double erster = keinOrt;
      double letzter = keinOrt;
      for (int32_t kind : k.kinder) {
        const double x = lage[static_cast<size_t>(kind)].x();
        if (std::isnan(x)) continue;
        if (std::isnan(erster)) erster = x;
        letzter = x;
      }
      double x = (erster + letzter) / 2.0;
      if (std::isnan(erster)) {
        // A refused candidate is a small leaf and takes less room than a move.
        const double breite = k.art == TSuchAufzeichnung::TKnotenArt::abgelehnt ? 0.6 : 1.0;
        x = naechsterSlot + breite / 2.0 - 0.5;
        naechsterSlot += breite;
      }
      const int32_t tiefe = k.versuchNr + 1;
      lage[static_cast<size_t>(oben.knoten)] = QPointF(x, tiefe);
      ebenen = std::max(ebenen, tiefe + 1);
      stapel.pop_back();
    }
    breiteSlots = std::max(1.0, naechsterSlot);
  }
  groesseSetzen();
  update();
}

void TSuchbaumBild::groesseSetzen() {
  const int b = static_cast<int>(std::ceil((2 * rand + breiteSlots * spalte) * faktor));
  const int h = static_cast<int>(std::ceil((2 * rand + ebenen * zeile) * faktor));
  resize(std::max(b, 1), std::max(h, 1));
}

QSize TSuchbaumBild::sizeHint() const { return size(); }

QPointF TSuchbaumBild::knotenMitte(int32_t knoten) const {
  if (knoten < 0 || static_cast<size_t>(knoten) >= lage.size()) return QPointF(keinOrt, keinOrt);
  const QPointF l = lage[static_cast<size_t>(knoten)];
  return QPointF((rand + (l.x() + 0.5) * spalte) * faktor, (rand + (l.y() + 0.5) * zeile) * faktor);
}

bool TSuchbaumBild::knotenGezeichnet(int32_t knoten) const { return !std::isnan(knotenMitte(knoten).x()); }

int32_t TSuchbaumBild::knotenBei(QPointF punkt) const {
  const auto& knoten = aufzeichnung.alleKnoten();
  const double r = radius * faktor + 2.0;
  for (size_t i = 0; i < lage.size() && i < knoten.size(); ++i) {
    const QPointF m = knotenMitte(static_cast<int32_t>(i));
    if (std::isnan(m.x())) continue;
    if (std::abs(m.x() - punkt.x()) <= r && std::abs(m.y() - punkt.y()) <= r) return static_cast<int32_t>(i);
  }
  return -1;
}

void TSuchbaumBild::paintEvent(QPaintEvent* ereignis) {
  QPainter p(this);
  const QRect bereich = ereignis->rect();
  p.fillRect(bereich, Qt::white);
  const auto& knoten = aufzeichnung.alleKnoten();
  if (knoten.empty() || lage.size() != knoten.size()) return;
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF sicht = QRectF(bereich).adjusted(-radius * faktor - 2, -zeile * faktor, radius * faktor + 2,
                                                zeile * faktor);

  // Edges first, the current path on top of the others.
  for (int durchgang = 0; durchgang < 2; ++durchgang) {
    for (size_t i = 1; i < knoten.size(); ++i) {
      const TKnoten& k = knoten[i];
      const bool weg = k.aufWeg;
      if (weg != (durchgang == 1)) continue;
      const QPointF a = knotenMitte(k.eltern);
      const QPointF b = knotenMitte(static_cast<int32_t>(i));
      if (std::isnan(a.x()) || std::isnan(b.x())) continue;
      if (!sicht.intersects(QRectF(a, b).normalized().adjusted(-1, -1, 1, 1))) continue;
      p.setPen(QPen(weg ? farbeWeg() : QColor(0x9a, 0x9a, 0x9a), (weg ? 3.0 : 1.0) * std::max(0.5, faktor)));
      p.drawLine(a, b);
    }
  }

  QFont schrift = font();
  schrift.setPixelSize(std::max(1, static_cast<int>(std::lround(11 * faktor))));
  p.setFont(schrift);
  const bool mitZahl = faktor >= 0.45;
  const int32_t aktuell = aufzeichnung.aktuellerKnoten();
  for (size_t i = 0; i < knoten.size(); ++i) {
    const QPointF m = knotenMitte(static_cast<int32_t>(i));
    if (std::isnan(m.x()) || !sicht.contains(m)) continue;
    const TKnoten& k = knoten[i];
    if (k.art == TSuchAufzeichnung::TKnotenArt::abgelehnt) {
      // A refused candidate: a small crossed-out leaf.
      const double r = radius * 0.6 * faktor;
      p.setPen(QPen(farbeAbgelehnt(), std::max(0.5, 1.5 * faktor)));
      p.setBrush(Qt::white);
      p.drawEllipse(m, r, r);
      p.drawLine(m + QPointF(-r * 0.7, -r * 0.7), m + QPointF(r * 0.7, r * 0.7));
      p.drawLine(m + QPointF(-r * 0.7, r * 0.7), m + QPointF(r * 0.7, -r * 0.7));
      continue;
    }
    const double r = radius * faktor;
    const QColor fuellung = fuellFarbe(k);
    p.setBrush(fuellung);
    const bool hier = static_cast<int32_t>(i) == aktuell && aufzeichnung.laeuft();
    p.setPen(QPen(k.aufWeg ? farbeWeg().darker(140) : QColor(0x70, 0x70, 0x70),
                  (hier ? 3.0 : k.aufWeg ? 2.0 : 1.0) * std::max(0.5, faktor)));
    p.drawEllipse(m, r, r);
    if (hier) {
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(farbeWeg(), 1.5 * std::max(0.5, faktor), Qt::DotLine));
      p.drawEllipse(m, r + 4 * faktor, r + 4 * faktor);
    }
    if (mitZahl) {
      const QString zahl = k.eltern < 0 ? QStringLiteral("S") : QString::number(k.zaehler + 1);
      p.setPen(fuellung.lightness() < 150 ? Qt::white : Qt::black);
      p.drawText(QRectF(m.x() - r, m.y() - r, 2 * r, 2 * r), Qt::AlignCenter, zahl);
    }
  }
}

bool TSuchbaumBild::event(QEvent* ereignis) {
  if (ereignis->type() == QEvent::ToolTip) {
    auto* hilfe = static_cast<QHelpEvent*>(ereignis);
    const int32_t i = knotenBei(hilfe->pos());
    if (i < 0) {
      QToolTip::hideText();
      ereignis->ignore();
      return true;
    }
    const TKnoten& k = aufzeichnung.alleKnoten()[static_cast<size_t>(i)];
    QString text = QString::fromStdString(k.text);
    if (k.eltern >= 0) text += QStringLiteral("\nTiefe %1, Kandidat %2").arg(k.versuchNr + 1).arg(k.zaehler + 1);
    const QString zustand = zustandText(k);
    if (!zustand.isEmpty()) text += QStringLiteral("\n") + zustand;
    QToolTip::showText(hilfe->globalPos(), text, this);
    return true;
  }
  return QWidget::event(ereignis);
}

void TSuchbaumBild::zoomSetzen(double neu, QPointF um) {
  neu = std::clamp(neu, zoomMin, zoomMax);
  if (neu == faktor) return;
  // Keep the layout point under `um` where it is on screen.
  const QPointF imFenster = um - QPointF(rahmen.horizontalScrollBar()->value(), rahmen.verticalScrollBar()->value());
  const QPointF logisch = um / faktor;
  faktor = neu;
  groesseSetzen();
  update();
  const QPointF neuPunkt = logisch * faktor;
  rahmen.horizontalScrollBar()->setValue(static_cast<int>(std::lround(neuPunkt.x() - imFenster.x())));
  rahmen.verticalScrollBar()->setValue(static_cast<int>(std::lround(neuPunkt.y() - imFenster.y())));
}

void TSuchbaumBild::zoomSetzen(double neu) {
  const QSize sicht = rahmen.viewport()->size();
  const QPointF mitte(rahmen.horizontalScrollBar()->value() + sicht.width() / 2.0,
                      rahmen.verticalScrollBar()->value() + sicht.height() / 2.0);
  zoomSetzen(neu, mitte);
}

void TSuchbaumBild::einpassen() {
  const QSize sicht = rahmen.viewport()->size();
  const double b = 2 * rand + breiteSlots * spalte;
  const double h = 2 * rand + ebenen * zeile;
  faktor = std::clamp(std::min(sicht.width() / b, sicht.height() / h), zoomMin, zoomMax);
  groesseSetzen();
  update();
}

void TSuchbaumBild::aktuellenKnotenZeigen() {
  const QPointF m = knotenMitte(aufzeichnung.aktuellerKnoten());
  if (std::isnan(m.x())) return;
  // A node that would leave the view comes back well inside it, so that the next steps of a
  // demonstration are seen too, not only the one just made.
  const int r = static_cast<int>(std::ceil((radius + 8) * faktor));
  const QSize sicht = rahmen.viewport()->size();
  rahmen.ensureVisible(static_cast<int>(m.x()), static_cast<int>(m.y()), std::max(r + 20, sicht.width() / 3),
                       std::max(r + 20, sicht.height() / 4));
}

void TSuchbaumBild::abgelehnteZeigen(bool an) {
  if (an == mitAbgelehnten) return;
  mitAbgelehnten = an;
  neuAufbauen();
}

void TSuchbaumBild::wheelEvent(QWheelEvent* ereignis) {
  const double stufen = ereignis->angleDelta().y() / 120.0;
  if (stufen == 0.0) {
    ereignis->ignore();
    return;
  }
  zoomSetzen(faktor * std::pow(1.2, stufen), ereignis->position());
  ereignis->accept();
}

void TSuchbaumBild::mousePressEvent(QMouseEvent* ereignis) {
  if (ereignis->button() != Qt::LeftButton) return;
  zieht = true;
  ziehStart = ereignis->globalPosition().toPoint();
  setCursor(Qt::ClosedHandCursor);
}

void TSuchbaumBild::mouseMoveEvent(QMouseEvent* ereignis) {
  if (!zieht) return;
  const QPoint jetzt = ereignis->globalPosition().toPoint();
  const QPoint d = jetzt - ziehStart;
  ziehStart = jetzt;
  rahmen.horizontalScrollBar()->setValue(rahmen.horizontalScrollBar()->value() - d.x());
  rahmen.verticalScrollBar()->setValue(rahmen.verticalScrollBar()->value() - d.y());
}

void TSuchbaumBild::mouseReleaseEvent(QMouseEvent*) {
  zieht = false;
  unsetCursor();
}
