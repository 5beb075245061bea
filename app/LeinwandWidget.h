#pragma once
// Shows a TLeinwand: paintEvent only copies its image, so whatever was drawn stays drawn.
// Reports mouse actions in image coordinates, and a click on a grid cell as a cell selection.

#include <QFrame>
#include <memory>

#include "grafik/Leinwand.h"

class TLeinwandWidget : public QFrame {
  Q_OBJECT
 public:
  TLeinwandWidget(int breite, int hoehe, QWidget* parent, QColor hintergrund = Qt::white);
  TLeinwand& leinwand() { return *flaeche; }
  // Widget size for the current image plus the frame.
  void anBildAnpassen();

 signals:
  void zelleGewaehlt(int spalte, int zeile);
  void mausGedrueckt(Qt::MouseButton knopf, int x, int y);
  void mausBewegt(int x, int y);
  void mausLosgelassen(Qt::MouseButton knopf, int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPoint bildPunkt(const QPointF& p) const;
  std::unique_ptr<TLeinwand> flaeche;
};
