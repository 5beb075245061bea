#pragma once
// Reads the tiling back from the pixels of the "Verbund" drawing.

#include <QColor>
#include <QImage>
#include <string>
#include <vector>

#include "puzzles/Roemisch.h"

namespace verbundPixel {

// The image shows the cleared terrace: a black border, white inside.
inline bool leer(const QImage& bild) {
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x) {
      const bool rand = x == 0 || y == 0 || x == bild.width() - 1 || y == bild.height() - 1;
      if (bild.pixel(x, y) != (rand ? QColor(Qt::black) : QColor(Qt::white)).rgb()) return false;
    }
  return true;
}

// The tile is drawn at its place: a black outline one pixel wide inside its rectangle, filled
// in its kind's colour. An empty text means it is; otherwise what is wrong.
inline std::string fliesePruefen(const QImage& bild, const TFliese& f) {
  const TSorte& s = sortenTabelle[static_cast<std::size_t>(f.sorte)];
  const QRgb farbe = QColor::fromRgb(s.farbe).rgb();
  const QRgb schwarz = QColor(Qt::black).rgb();
  const std::string name = std::to_string(f.sorte) + "@" + std::to_string(f.x) + "," + std::to_string(f.y);
  for (int y = f.y; y < f.y + s.hoehe; ++y)
    for (int x = f.x; x < f.x + s.breite; ++x) {
      const bool rand = x == f.x || y == f.y || x == f.x + s.breite - 1 || y == f.y + s.hoehe - 1;
      if (bild.pixel(x, y) != (rand ? schwarz : farbe))
        return name + ": Pixel " + std::to_string(x) + "," + std::to_string(y);
    }
  return {};
}

// Every tile of the list is drawn, and the tiles cover the whole image.
inline std::string verlegungPruefen(const QImage& bild, const std::vector<TFliese>& fliesen) {
  int flaeche = 0;
  for (const TFliese& f : fliesen) {
    const std::string fehler = fliesePruefen(bild, f);
    if (!fehler.empty()) return fehler;
    flaeche += sortenTabelle[static_cast<std::size_t>(f.sorte)].breite *
               sortenTabelle[static_cast<std::size_t>(f.sorte)].hoehe;
  }
  if (flaeche != bild.width() * bild.height()) return "Fläche " + std::to_string(flaeche);
  return {};
}

// The tiles as the workload writes them: "kind@x,y" joined by blanks.
inline std::string text(const std::vector<TFliese>& fliesen) {
  std::string s;
  for (const TFliese& f : fliesen) {
    if (!s.empty()) s += ' ';
    s += std::to_string(f.sorte) + "@" + std::to_string(f.x) + "," + std::to_string(f.y);
  }
  return s;
}

}  // namespace verbundPixel
