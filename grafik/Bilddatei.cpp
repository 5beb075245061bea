#include "grafik/Bilddatei.h"

#include <QFile>
#include <cstdint>
#include <cstdlib>

namespace bilddatei {

namespace {
uint32_t wert(const QByteArray& b, int pos, int laenge) {
  uint32_t w = 0;
  for (int i = laenge - 1; i >= 0; --i) w = w << 8 | static_cast<uint8_t>(b[pos + i]);
  return w;
}

// True when the file holds every byte its headers promise.
bool vollstaendig(const QByteArray& b) {
  constexpr int kopfLaenge = 14 + 40;  // file header and the smallest info header
  if (b.size() < kopfLaenge || b[0] != 'B' || b[1] != 'M') return false;
  const uint32_t angegeben = wert(b, 2, 4);
  const uint32_t datenAnfang = wert(b, 10, 4);
  const auto breite = static_cast<int32_t>(wert(b, 18, 4));
  const auto hoehe = static_cast<int32_t>(wert(b, 22, 4));
  const uint32_t bitsJePixel = wert(b, 28, 2);
  const uint32_t kompression = wert(b, 30, 4);
  const auto dateiLaenge = static_cast<uint64_t>(b.size());
  if (angegeben > dateiLaenge) return false;
  if (kompression != 0) return true;  // compressed rows have no fixed length: the size field decides
  const uint64_t zeilenLaenge = (static_cast<uint64_t>(std::abs(static_cast<int64_t>(breite))) * bitsJePixel + 31) / 32 * 4;
  return datenAnfang + zeilenLaenge * static_cast<uint64_t>(std::abs(static_cast<int64_t>(hoehe))) <= dateiLaenge;
}
}  // namespace

bool bmpLaden(const QString& datei, QImage& bild, QSize erwartet) {
  bild = QImage();
  QFile f(datei);
  if (!f.open(QIODevice::ReadOnly)) return false;
  // The program's pictures are a few kilobytes; a huge file is no picture of ours.
  if (f.size() > 16 * 1024 * 1024) return false;
  const QByteArray bytes = f.readAll();
  QImage geladen;
  if (!vollstaendig(bytes) || !geladen.loadFromData(bytes, "BMP")) return false;
  if (erwartet.isValid() && geladen.size() != erwartet) return false;
  bild = geladen;
  return true;
}

}  // namespace bilddatei
