#include "grafik/Bilddatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "lib/leseDatei.h"

// The data folder as seen from the folder of the installed program; the build sets it from its
// installation folders.
#ifndef KNOBELWERK_DATEN_RELATIV
#define KNOBELWERK_DATEN_RELATIV "../share/knobelwerk"
#endif

namespace bilddatei {

namespace {
QString& programmOrdner() {
  static QString ordner;
  return ordner;
}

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

void programmOrdnerSetzen(const QString& ordner) { programmOrdner() = ordner; }

QString finden(const QString& name) {
  // The program's own pictures first: a stray file of the same name in whatever folder the
  // program is started from must not replace them.
  if (!programmOrdner().isEmpty()) {
    const QDir ordner(programmOrdner());
    for (const QString& pfad : {ordner.filePath(name), ordner.filePath(QStringLiteral(KNOBELWERK_DATEN_RELATIV "/") + name)})
      if (QFileInfo(pfad).isFile()) return QDir::cleanPath(pfad);
  }
  return name;
}

bool bmpLaden(const QString& datei, QImage& bild, QSize erwartet) {
  bild = QImage();
  std::ifstream f;
  if (leseDatei::oeffnen(QFile::encodeName(datei).toStdString(), f)) return false;
  // The program's pictures are a few kilobytes; a huge file is no picture of ours.
  f.seekg(0, std::ios::end);
  const std::streamoff groesse = f.tellg();
  if (groesse < 0 || groesse > 16 * 1024 * 1024) return false;
  f.seekg(0);
  QByteArray bytes(static_cast<qsizetype>(groesse), Qt::Uninitialized);
  f.read(bytes.data(), bytes.size());
  if (!f) return false;
  QImage geladen;
  if (!vollstaendig(bytes) || !geladen.loadFromData(bytes, "BMP")) return false;
  if (erwartet.isValid() && geladen.size() != erwartet) return false;
  bild = geladen;
  return true;
}

bool einfarbig(const QImage& bild) {
  if (bild.isNull()) return true;
  const QRgb erste = bild.pixel(0, 0);
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x)
      if (bild.pixel(x, y) != erste) return false;
  return true;
}

}  // namespace bilddatei
