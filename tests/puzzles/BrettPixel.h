#pragma once
// Reads the queens/knight board back from the pixels of its canvas.

#include <QColor>
#include <QImage>
#include <string>

#include "grafik/Leinwand.h"

namespace brettPixel {

inline QColor schachfarbe(int c, int r) { return (c + r) % 2 == 0 ? QColor(Qt::white) : QColor(Qt::black); }

// The cell shows nothing but its checkerboard colour.
inline bool leer(const TLeinwand& l, int c, int r) {
  const QRect z = l.zellRechteck(c, r);
  const QRgb farbe = schachfarbe(c, r).rgb();
  for (int y = z.top(); y <= z.bottom(); ++y)
    for (int x = z.left(); x <= z.right(); ++x)
      if (l.bild().pixel(x, y) != farbe) return false;
  return true;
}

inline bool brettLeer(const TLeinwand& l) {
  for (int c = 0; c < l.spalten(); ++c)
    for (int r = 0; r < l.zeilen(); ++r)
      if (!leer(l, c, r)) return false;
  return true;
}

// Row by row, the columns of the cells that show something: "1302" for the four queens.
inline std::string besetzteSpalten(const TLeinwand& l) {
  std::string s;
  for (int r = 0; r < l.zeilen(); ++r)
    for (int c = 0; c < l.spalten(); ++c)
      if (!leer(l, c, r)) s += static_cast<char>('0' + c);
  return s;
}

// Brightness of the cell's centre: where a queen picture has its body.
inline int mitteHelligkeit(const TLeinwand& l, int c, int r) {
  return qGray(l.bild().pixel(l.zellRechteck(c, r).center()));
}

// The cell's pixels are the same on both canvases.
inline bool gleicheZelle(const TLeinwand& a, const TLeinwand& b, int c, int r) {
  const QRect z = a.zellRechteck(c, r);
  return a.bild().copy(z) == b.bild().copy(z);
}

}  // namespace brettPixel
