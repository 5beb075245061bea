#include "app/LeinwandWidget.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>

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
  const QImage& bild = flaeche->bild();
  // On paper (a PDF writer, a printer) the device has many more dots per screen pixel than the
  // image. The image then goes in enlarged by whole pixels to about 300 dpi and losslessly, so
  // that its lines keep their hard edges: neither smoothed by the printer nor compressed to a
  // JPEG. The drawing itself has only the image's pixels; it is not drawn again finer.
  const QPaintDevice* ziel = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
  const qreal dpi = ziel ? ziel->logicalDpiX() : 96;
  const qreal dichte = p.deviceTransform().m11() * std::min<qreal>(1, 300 / std::max<qreal>(dpi, 1));
  const qreal bildDichte = bild.devicePixelRatio();
  if (dichte > 1.5 * bildDichte) {
    const int mal = static_cast<int>(std::ceil(dichte / bildDichte));
    QImage gross = bild.scaled(bild.size() * mal, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    gross.setDevicePixelRatio(bildDichte * mal);
    p.setRenderHint(QPainter::LosslessImageRendering);
    p.drawImage(frameWidth(), frameWidth(), gross);
    return;
  }
  p.drawImage(frameWidth(), frameWidth(), bild);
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
