// knobelwerk_symbol: draws the program's icon for the desktop, as a scalable SVG and as PNG
// files of the usual sizes, from one description of its shapes, so that they never differ.
//
//   knobelwerk_symbol NAME.svg [GROESSE=NAME.png ...]
//
// The icon: a small chess board on a blue tile with a knight's round trip drawn in red, the
// puzzle the program opens with. The board's cells fall on whole pixels at 48, 128 and 256
// pixels, so that the small icon stays sharp.

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <vector>

namespace {
constexpr double flaeche = 256;  // the design's own units; the SVG's view box
constexpr double rand = 8;
constexpr double ecke = 40;
constexpr double brettAnfang = 32;
constexpr double feld = 48;  // 4 × 4 cells
const QColor grund(0x1F, 0x5F, 0xBF);
const QColor grundRand(0x15, 0x42, 0x86);
const QColor hell(Qt::white);
const QColor dunkel(0x30, 0x30, 0x30);
const QColor weg(0xE0, 0x24, 0x24);
constexpr double wegBreite = 11;
constexpr double punktRadius = 11;
// The knight's round trip, in cells (the middle of each cell).
const std::vector<QPointF> sprungFelder = {{0, 0}, {1, 2}, {3, 3}, {2, 1}, {0, 0}};

QPointF mitte(QPointF zelle) {
  return {brettAnfang + (zelle.x() + 0.5) * feld, brettAnfang + (zelle.y() + 0.5) * feld};
}

QString farbe(const QColor& c) { return c.name(QColor::HexRgb); }

QString svg() {
  QString s;
  s += QStringLiteral(
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n")
           .arg(flaeche);
  s += QStringLiteral("  <rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%2\" rx=\"%3\" fill=\"%4\" stroke=\"%5\" "
                      "stroke-width=\"4\"/>\n")
           .arg(rand)
           .arg(flaeche - 2 * rand)
           .arg(ecke)
           .arg(farbe(grund), farbe(grundRand));
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      s += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%3\" fill=\"%4\"/>\n")
               .arg(brettAnfang + c * feld)
               .arg(brettAnfang + r * feld)
               .arg(feld)
               .arg(farbe((c + r) % 2 ? dunkel : hell));
  QStringList punkte;
  for (const QPointF& z : sprungFelder) punkte << QStringLiteral("%1,%2").arg(mitte(z).x()).arg(mitte(z).y());
  s += QStringLiteral("  <polyline points=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"%3\" "
                      "stroke-linejoin=\"round\" stroke-linecap=\"round\"/>\n")
           .arg(punkte.join(QLatin1Char(' ')), farbe(weg))
           .arg(wegBreite);
  for (std::size_t i = 0; i + 1 < sprungFelder.size(); ++i)
    s += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>\n")
             .arg(mitte(sprungFelder[i]).x())
             .arg(mitte(sprungFelder[i]).y())
             .arg(punktRadius)
             .arg(farbe(weg));
  s += QStringLiteral("</svg>\n");
  return s;
}

QImage bild(int groesse) {
  QImage b(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
  b.fill(Qt::transparent);
  QPainter p(&b);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(groesse / flaeche, groesse / flaeche);
  p.setPen(QPen(grundRand, 4));
  p.setBrush(grund);
  p.drawRoundedRect(QRectF(rand, rand, flaeche - 2 * rand, flaeche - 2 * rand), ecke, ecke);
  p.setPen(Qt::NoPen);
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      p.fillRect(QRectF(brettAnfang + c * feld, brettAnfang + r * feld, feld, feld), (c + r) % 2 ? dunkel : hell);
  QPainterPath pfad(mitte(sprungFelder.front()));
  for (std::size_t i = 1; i < sprungFelder.size(); ++i) pfad.lineTo(mitte(sprungFelder[i]));
  p.strokePath(pfad, QPen(weg, wegBreite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(weg);
  for (std::size_t i = 0; i + 1 < sprungFelder.size(); ++i) p.drawEllipse(mitte(sprungFelder[i]), punktRadius, punktRadius);
  return b;
}
}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "Aufruf: knobelwerk_symbol NAME.svg [GROESSE=NAME.png ...]\n");
    return 2;
  }
  // Shapes only, no text: painting into an image needs no application object or display.
  QFile datei(QString::fromLocal8Bit(argv[1]));
  if (!datei.open(QIODevice::WriteOnly) || datei.write(svg().toUtf8()) < 0) {
    std::fprintf(stderr, "Kann %s nicht schreiben\n", argv[1]);
    return 1;
  }
  for (int i = 2; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    const int groesse = arg.section(QLatin1Char('='), 0, 0).toInt();
    const QString name = arg.section(QLatin1Char('='), 1);
    if (groesse <= 0 || !bild(groesse).save(name, "PNG")) {
      std::fprintf(stderr, "Kann %s nicht schreiben\n", argv[i]);
      return 1;
    }
  }
  return 0;
}
