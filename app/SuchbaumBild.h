#pragma once
// The tree of a search, drawn top-down: the root (the start) on top, each move a node under the
// move it extends, children left to right in the order the engine tried them. Each node shows
// its move in the puzzle's terms; colours tell the state (current path, taken back, cut by the
// bound), a green ring the moves of a solution. The refused candidates of a node fold into one
// badge ("✗ 7") that opens on click. Zoom by wheel or the window's buttons, or fit the whole
// tree into the view (it stays fitted as it grows); drag with the mouse to scroll.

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
  double zoom() const { return faktorX; }
  // Zooms about a point of the widget (the view keeps that point under the cursor); ends fitting.
  void zoomSetzen(double neu, QPointF um);
  void zoomSetzen(double neu);
  // The whole tree in the visible area, in both directions, and kept so while it grows.
  void einpassen();
  bool eingepasst() const { return passend; }
  // Scrolls so that the node the search stands at is visible.
  void aktuellenKnotenZeigen();
  // Scrolls so that a node is visible, well inside the view.
  void knotenZeigen(int32_t knoten);
  // Opens or folds the refused candidates of a node.
  void abgelehnteAufklappen(int32_t knoten, bool auf);
  bool aufgeklappt(int32_t knoten) const;
  // A node chosen by a click (its path is shown), -1 for none.
  void auswahlSetzen(int32_t knoten);
  int32_t auswahl() const { return gewaehlt; }

  // For tests and tool tips: the node drawn at a widget point, or -1; the centre of a node; the
  // badge of a node's folded refusals at a point (its node), or -1.
  int32_t knotenBei(QPointF punkt) const;
  int32_t abzeichenBei(QPointF punkt) const;
  QPointF knotenMitte(int32_t knoten) const;
  QPointF abzeichenMitte(int32_t knoten) const;
  bool knotenGezeichnet(int32_t knoten) const;
  // The colour a node is filled with; whether it gets the solution's ring.
  static QColor fuellFarbe(const TSuchAufzeichnung::TKnoten& k);
  static bool loesungsRing(const TSuchAufzeichnung::TKnoten& k);
  QSize sizeHint() const override;

  // Colours of the legend, in one place.
  static QColor farbeWeg();
  static QColor farbeLoesung();
  static QColor farbeSchranke();
  static QColor farbeZurueck();
  static QColor farbeAbgelehnt();
  static QColor farbeLetzter();

 signals:
  // A node was clicked (not dragged).
  void knotenGeklickt(int32_t knoten);

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
  bool event(QEvent* ereignis) override;
  void wheelEvent(QWheelEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  void mouseMoveEvent(QMouseEvent* ereignis) override;
  void mouseReleaseEvent(QMouseEvent* ereignis) override;

 private:
  // Layout units: one slot per leaf across, one level per depth down.
  static constexpr double spalte = 34.0;
  static constexpr double zeile = 48.0;
  static constexpr double rand = 20.0;
  static constexpr double radius = 12.0;

  void groesseSetzen();
  bool sichtbar(const TSuchAufzeichnung::TKnoten& k) const;
  // Pixels per layout unit of the node shapes (the smaller of the two directions).
  double formFaktor() const;
  void klickAuf(QPointF punkt);

  const TSuchAufzeichnung& aufzeichnung;
  QScrollArea& rahmen;
  bool mitAbgelehnten = true;
  bool passend = false;
  double faktorX = 1.0;
  double faktorY = 1.0;
  // Layout position of every stored node (x in slots, y in levels); NaN for hidden ones.
  std::vector<QPointF> lage;
  // Position of the badge of each node's folded refusals; NaN where there is none.
  std::vector<QPointF> abzeichen;
  std::vector<bool> offen;  // nodes whose refusals are unfolded
  double breiteSlots = 1.0;
  int32_t ebenen = 1;
  int32_t gewaehlt = -1;
  QPoint ziehStart;
  QPoint druckPunkt;
  bool zieht = false;
  bool bewegt = false;
};
