#include "app/LeinwandWidget.h"

#include <QMouseEvent>
#include <QPainter>

TLeinwandWidget::TLeinwandWidget(int breite, int hoehe, QWidget* parent, QColor hintergrund)
    : QFrame(parent), flaeche(std::make_unique<TLeinwand>(breite, hoehe, hintergrund)) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  flaeche->beiAenderung = [this] { update(); };
  // Drawn at the screen's resolution, not enlarged from a picture of screen pixels.
  flaeche->aufloesungSetzen(devicePixelRatioF());
  anBildAnpassen();
}

void TLeinwandWidget::anBildAnpassen() {
  const int rand = 2 * frameWidth();
  setFixedSize(flaeche->groesse() + QSize(rand, rand));
}

void TLeinwandWidget::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter p(this);
  p.drawImage(frameWidth(), frameWidth(), flaeche->bild());
}

QPoint TLeinwandWidget::bildPunkt(const QPointF& p) const {
  return QPoint(static_cast<int>(p.x()) - frameWidth(), static_cast<int>(p.y()) - frameWidth());
}

void TLeinwandWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint p = bildPunkt(event->position());
  emit mausGedrueckt(event->button(), p.x(), p.y());
  int c = 0;
  int r = 0;
  if (event->button() == Qt::LeftButton && flaeche->zelleBei(p.x(), p.y(), c, r)) emit zelleGewaehlt(c, r);
}

void TLeinwandWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = bildPunkt(event->position());
  emit mausBewegt(p.x(), p.y());
}

void TLeinwandWidget::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = bildPunkt(event->position());
  emit mausLosgelassen(event->button(), p.x(), p.y());
}
