#include "app/Schrift.h"

#include <QFontMetrics>

namespace schrift {

namespace {
QStringList& gewaehlt() {
  static QStringList f{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                       QStringLiteral("DejaVu Sans")};
  return f;
}

// The twelve page captions, and the room they may take: that in Liberation Sans at 11 pixels
// (736), with a little to spare for the hinting of other fonts; the tab row has room for it.
const QString seitenTitel = QStringLiteral(
    "Damen/Springer Rucksack Zahl Labyrinth Pythagoras Schlechte und Gute Reise (Matrix) "
    "Reise (Graph) - Färbung Chinakisten Verbund Sudoku Puzzle");
constexpr int seitenTitelBreite = 760;
}  // namespace

QStringList familien() { return gewaehlt(); }

void familienSetzen(const QStringList& f) { gewaehlt() = f; }

QFont fenster() {
  QFont f;
  f.setFamilies(gewaehlt());
  for (int pixel = 11; pixel >= 8; --pixel) {
    f.setPixelSize(pixel);
    if (QFontMetrics(f).horizontalAdvance(seitenTitel) <= seitenTitelBreite) break;
  }
  return f;
}

}  // namespace schrift
