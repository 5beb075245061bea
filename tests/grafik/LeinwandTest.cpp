#include "grafik/Leinwand.h"

#include <gtest/gtest.h>

namespace {

// A larger view draws the same grid with more image pixels: the geometry stays in screen
// pixels, each drawing covers its cell at the image's resolution.
TEST(Leinwand, AufloesungVervielfachtNurDieBildpunkte) {
  for (const qreal aufloesung : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE(aufloesung);
    TLeinwand l(10, 10);
    l.aufloesungSetzen(aufloesung);
    l.gitterSetzen(3, 2, 20, 10, 1);
    EXPECT_EQ(l.groesse(), QSize(63, 22));
    EXPECT_EQ(l.bild().size(), QSize(qRound(63 * aufloesung), qRound(22 * aufloesung)));
    EXPECT_EQ(l.zellRechteck(1, 1), QRect(21, 11, 20, 10));
    int c = -1;
    int r = -1;
    EXPECT_TRUE(l.zelleBei(30, 15, c, r));
    EXPECT_EQ(QPoint(c, r), QPoint(1, 1));
    l.zelleFuellen(1, 1, Qt::red);
    const auto bildpunkt = [&](qreal x, qreal y) { return l.bild().pixelColor(int(x * aufloesung), int(y * aufloesung)); };
    EXPECT_EQ(bildpunkt(21.5, 11.5), QColor(Qt::red));
    EXPECT_EQ(bildpunkt(40.5, 20.5), QColor(Qt::red));
    EXPECT_EQ(bildpunkt(20.2, 11.5), QColor(0xC0, 0xC0, 0xC0));  // the line left of the cell
    EXPECT_EQ(bildpunkt(42, 15), QColor(Qt::white));         // the next cell
  }
}

}  // namespace
