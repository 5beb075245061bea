#pragma once
// A drawing surface that keeps its picture: every drawing call paints into an image at once
// ("paint this cell now"), and the widget that shows it only copies the image. Owner-drawn
// grids add their geometry here, so the cell rectangle is computed in one place: cell (c, r)
// of a grid with column width W, row height H and line width L starts at (c·(W+L), r·(H+L)).
// All coordinates are the screen's pixels; on a screen with more image pixels per screen pixel
// (a larger view, a high-resolution display) the image has that many more, so that lines and
// text stay sharp.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class TLeinwand {
 public:
  TLeinwand(int breite, int hoehe, QColor hintergrund = Qt::white);

  // Turns the surface into a grid: fills the cells with the background colour and draws the
  // lines between them. The image is resized to fit.
  void gitterSetzen(int spalten, int zeilen, int spaltenBreite, int zeilenHoehe, int linienBreite = 1);
  int spalten() const { return spaltenAnzahl; }
  int zeilen() const { return zeilenAnzahl; }
  QRect zellRechteck(int c, int r) const;
  // The cell under a pixel of the image; false on a line or outside the grid.
  bool zelleBei(int x, int y, int& c, int& r) const;

  void groesseSetzen(int breite, int hoehe);
  // Image pixels per screen pixel; a new resolution starts a blank image of the same size.
  void aufloesungSetzen(qreal aufloesung);
  // The size in screen pixels; bild() has aufloesung times as many pixels.
  QSize groesse() const;
  QImage& bild() { return image; }
  const QImage& bild() const { return image; }
  QColor hintergrund() const { return hintergrundFarbe; }

  // Drawing operations; each one shows at once.
  void zelleFuellen(int c, int r, const QColor& farbe);
  void rechteckFuellen(const QRect& rechteck, const QColor& farbe);
  // Text with its top left corner at (x, y); with a background colour the text box is filled.
  void text(int x, int y, const QString& s, const QFont& font, const QColor& farbe,
            const QColor& hinterlegt = QColor());
  void bildStrecken(const QRect& ziel, const QImage& quelle);
  void alles(const QColor& farbe);

  // Tell the widget showing this surface that the picture changed. Drawing operations above
  // call it themselves; code painting on bild() directly calls it when done.
  void geaendert();
  std::function<void()> beiAenderung;

 private:
  QImage neuesBild(int breite, int hoehe) const;

  QImage image;
  qreal aufloesung = 1;
  QColor hintergrundFarbe;
  int spaltenAnzahl = 0;
  int zeilenAnzahl = 0;
  int breiteW = 0;
  int hoeheH = 0;
  int linieL = 0;
};
