#pragma once
// The tree of a search, drawn top-down: the root (the start) on top, each move a node under the
// move it extends, children left to right in the order the engine tried them. Colours tell the
// state (current path, taken back, part of a solution, cut by the bound, refused); the number
// in a node is its candidate number + 1, its tool tip the move in the puzzle's words.
// Zoom by wheel or the window's buttons; drag with the mouse to scroll.

#include <QColor>
#include <QPointF>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "backtracking/suchAufzeichnung.h"

class QScrollArea;

class TSuchbaumBild : public QWidget {
  Q_OBJECT
 public:
  static constexpr double zoomMin = 0.05;
  static constexpr double zoomMax = 4.0;

  TSuchbaumBild(const TSuchAufzeichnung& aufzeichnung, QScrollArea& rahmen);

  // Lays the tree out anew from the recorder (cheap for the few thousand stored nodes).
  void neuAufbauen();
  void abgelehnteZeigen(bool an);
  bool abgelehnteSichtbar() const { return mitAbgelehnten; }
  double zoom() const { return faktor; }
  // Zooms about a point of the widget (the view keeps that point under the cursor).
  void zoomSetzen(double neu, QPointF um);
  void zoomSetzen(double neu);
  // The whole tree in the visible area.
  void einpassen();
  // Scrolls so that the node the search stands at is visible.
  void aktuellenKnotenZeigen();

  // For tests and tool tips: the node drawn at a widget point, or -1; the centre of a node.
  int32_t knotenBei(QPointF punkt) const;
  QPointF knotenMitte(int32_t knoten) const;
  bool knotenGezeichnet(int32_t knoten) const;
  // The colour a node is filled with.
  static QColor fuellFarbe(const TSuchAufzeichnung::TKnoten& k);
  QSize sizeHint() const override;

  // Colours of the legend, in one place.
  static QColor farbeWeg();
  static QColor farbeLoesung();
  static QColor farbeSchranke();
  static QColor farbeZurueck();
  static QColor farbeAbgelehnt();

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
  bool event(QEvent* ereignis) override;
  void wheelEvent(QWheelEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  void mouseMoveEvent(QMouseEvent* ereignis) override;
  void mouseReleaseEvent(QMouseEvent* ereignis) override;

 private:
  // Layout units: one slot per leaf across, one level per depth down.
  static constexpr double spalte = 26.0;
  static constexpr double zeile = 46.0;
  static constexpr double rand = 20.0;
  static constexpr double radius = 10.0;

  void groesseSetzen();
  bool sichtbar(const TSuchAufzeichnung::TKnoten& k) const;

  const TSuchAufzeichnung& aufzeichnung;
  QScrollArea& rahmen;
  bool mitAbgelehnten = true;
  double faktor = 1.0;
  // Layout position of every stored node (x in slots, y in levels); NaN for hidden ones.
  std::vector<QPointF> lage;
  double breiteSlots = 1.0;
  int32_t ebenen = 1;
  QPoint ziehStart;
  bool zieht = false;
};
