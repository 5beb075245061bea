/*
 * Paints the program's small pictures into pixmaps at run time and wraps desktop theme icons with
 * Qt style fallbacks. Each drawing function makes a fresh pixmap of fixed size and clears it to
 * transparent. It turns on antialiasing, paints shapes in that pixmap's pixel coordinates, and
 * returns a QIcon (the emblem returns the pixmap itself). The theme icons go through one helper
 * that asks the icon theme by name and falls back to the current style's standard picture. gemalt
 * gives callers the same kind of square transparent canvas for their own painting.
 */
#include "app/Symbole.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace symbole {

QIcon information() {
  QPixmap pm(32, 32);
  // A QPixmap's content is undefined until filled; the transparent ground lets only the painted
  // shapes show.
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(0x1F, 0x5F, 0xBF));
  p.setPen(QPen(QColor(0x10, 0x30, 0x70), 1.5));
  // The disc is inset 2 px on every side: 2 + 28 + 2 = 32.
  p.drawEllipse(QRectF(2, 2, 28, 28));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  // A dot over a rounded bar, both 4.5 px wide at x 14, stacked inside the disc: the dot ends at y
  // 11.5, and the bar runs from 13.5 to 25.5.
  p.drawEllipse(QRectF(14, 7, 4.5, 4.5));
  p.drawRoundedRect(QRectF(14, 13.5, 4.5, 12), 1.5, 1.5);
  return QIcon(pm);
}

QIcon beenden() {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // An open door with an arrow leaving it.
  p.setPen(QPen(QColor(0x60, 0x40, 0x20), 1.5));
  p.setBrush(QColor(0xC8, 0x96, 0x5A));
  p.drawRect(QRectF(4, 3, 14, 26));
  p.setBrush(QColor(0x8B, 0x5A, 0x2B));
  // The door leaf hangs on the frame's left edge, and its outer edge at x 11 reaches y 31, below
  // the frame's bottom at 3 + 26 = 29.
  p.drawPolygon(QPolygonF({QPointF(4, 3), QPointF(11, 6), QPointF(11, 31), QPointF(4, 29)}));
  p.setPen(QPen(QColor(0xC0, 0x10, 0x10), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The shaft runs from x 15 to the tip at (28, 16). The two following strokes, from (23, 11) and
  // (23, 21), meet at that tip; round caps and joins keep the corners smooth.
  p.drawLine(QPointF(15, 16), QPointF(28, 16));
  p.drawLine(QPointF(23, 11), QPointF(28, 16));
  p.drawLine(QPointF(23, 21), QPointF(28, 16));
  return QIcon(pm);
}

QIcon alle() {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x10, 0x80, 0x20), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The same three-point tick is drawn at dx 0 and dx 5, so the second runs from x 6 to x 15 and
  // still fits the 16 px width.
  for (double dx : {0.0, 5.0}) p.drawPolyline(QPolygonF({QPointF(1 + dx, 8), QPointF(4 + dx, 12), QPointF(10 + dx, 3)}));
  return QIcon(pm);
}

QIcon zurueck() {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor farbe(0x20, 0x60, 0xb0);
  p.setPen(QPen(farbe, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath bogen;
  bogen.moveTo(13, 13);
  // The curve climbs from the bottom right (13, 13) to (4, 5). The arrowhead's tip is at (1, 5)
  // and its base spans x 6 from y 1 to 9, so the curve's end lies inside the head.
  bogen.cubicTo(13, 5, 9, 5, 4, 5);
  p.drawPath(bogen);
  p.setPen(Qt::NoPen);
  p.setBrush(farbe);
  p.drawPolygon(QPolygonF({QPointF(1, 5), QPointF(6, 1), QPointF(6, 9)}));
  return QIcon(pm);
}

QIcon suchbaum() {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF wurzel(8, 3), links(4, 8), rechts(12, 8), blatt1(2, 13), blatt2(6, 13);
  p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1.2));
  p.drawLine(wurzel, rechts);
  p.drawLine(links, blatt1);
  // The path root → links → blatt2 gets the wider, second pen; the other two edges keep the thin
  // first one.
  p.setPen(QPen(QColor(0x2a, 0x6f, 0xdb), 1.8));
  p.drawLine(wurzel, links);
  p.drawLine(links, blatt2);
  // Edges are drawn before the nodes, so the 2.2 px discs cover the line ends.
  p.setPen(Qt::NoPen);
  for (const QPointF& k : {wurzel, links, blatt2}) {
    p.setBrush(QColor(0x2a, 0x6f, 0xdb));
    p.drawEllipse(k, 2.2, 2.2);
  }
  for (const QPointF& k : {rechts, blatt1}) {
    p.setBrush(QColor(0xa0, 0xa0, 0xa0));
    p.drawEllipse(k, 2.2, 2.2);
  }
  return QIcon(pm);
}

QPixmap programm() {
  // A small board with a knight's path: the program's emblem.
  QPixmap pm(121, 73);
  pm.fill(QColor(0xF0, 0xF0, 0xF0));
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // Four fields of 14 px from x 4 fill x 4 to 60, leaving x 62 to 121 for the letter.
  const int feld = 14;
  const int x0 = 4;
  const int y0 = 4;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      p.fillRect(x0 + c * feld, y0 + r * feld, feld, feld, (c + r) % 2 ? QColor(0x30, 0x30, 0x30) : Qt::white);
  p.setPen(QPen(QColor(0xD0, 0x20, 0x20), 2.5));
  // Points are in field units, and + 0.5 centres each in its field. Each step is a knight's move:
  // (0,0)→(1,2)→(3,3)→(2,1)→(0,0), that is (+1,+2), (+2,+1), (−1,−2), (−2,−1).
  const QPointF weg[] = {{0.5, 0.5}, {1.5, 2.5}, {3.5, 3.5}, {2.5, 1.5}, {0.5, 0.5}};
  for (int i = 0; i + 1 < 5; ++i)
    p.drawLine(QPointF(x0 + weg[i].x() * feld, y0 + weg[i].y() * feld),
               QPointF(x0 + weg[i + 1].x() * feld, y0 + weg[i + 1].y() * feld));
  p.setBrush(QColor(0xD0, 0x20, 0x20));
  // Only four dots, because the fifth point repeats the first.
  for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(x0 + weg[i].x() * feld, y0 + weg[i].y() * feld), 2.5, 2.5);
  QFont f;
  f.setPixelSize(40);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(0x1F, 0x5F, 0xBF));
  p.drawText(QRect(62, 0, 59, 73), Qt::AlignCenter, QStringLiteral("K"));
  return pm;
}

namespace {
// fromTheme returns the fallback when the theme has no icon of that name. The style's icon is
// built on every call, even when the theme has one.
QIcon ausThema(const char* name, QStyle::StandardPixmap ersatz) {
  return QIcon::fromTheme(QString::fromLatin1(name), QApplication::style()->standardIcon(ersatz));
}
}  // namespace

QIcon dateiNeu() { return ausThema("document-new", QStyle::SP_FileIcon); }
QIcon dateiOeffnen() { return ausThema("document-open", QStyle::SP_DialogOpenButton); }
QIcon dateiSpeichern() { return ausThema("document-save", QStyle::SP_DialogSaveButton); }
QIcon rueckgaengig() { return ausThema("edit-undo", QStyle::SP_ArrowBack); }
QIcon wiederholen() { return ausThema("edit-redo", QStyle::SP_ArrowForward); }

QIcon gemalt(int groesse, const std::function<void(QPainter&)>& malen) {
  QPixmap pm(groesse, groesse);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  malen(p);
  // Painting ends before the pixmap is wrapped, so the icon gets the finished picture.
  p.end();
  return QIcon(pm);
}

QIcon gemalt(const std::function<void(QPainter&)>& malen) { return gemalt(24, malen); }

}  // namespace symbole
