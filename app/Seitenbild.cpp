#include "app/Seitenbild.h"

#include <QPainter>
#include <QWidget>

#include "app/Seite.h"

namespace seitenbild {

namespace {
// The widget's rectangle in the sheet's coordinates.
QRect aufSeite(const QWidget* blatt, const QWidget* w) { return QRect(w->mapTo(blatt, QPoint(0, 0)), w->size()); }
}  // namespace

QRect rahmen(const TSeite& seite) {
  QRect r;
  for (const QWidget* w : seite.bildTeile()) r = r.united(aufSeite(seite.blatt(), w));
  return r;
}

QImage bild(const TSeite& seite, qreal faktor) {
  const QRect r = rahmen(seite);
  if (r.isEmpty()) return {};
  QImage b(r.size() * faktor, QImage::Format_RGB32);
  b.setDevicePixelRatio(faktor);
  b.fill(Qt::white);
  QPainter p(&b);
  for (QWidget* w : seite.bildTeile()) w->render(&p, aufSeite(seite.blatt(), w).topLeft() - r.topLeft());
  p.end();
  return b;
}

}  // namespace seitenbild
