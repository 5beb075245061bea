#include <gtest/gtest.h>

#include <QFont>

#include "graphs/euklidgraphBild.h"

namespace {

const QColor knopf(0xEF, 0xEF, 0xEF);
const QColor schwarz(0, 0, 0);
const QColor gruen(0, 128, 0);

std::unique_ptr<TEuklidGraphNode> knoten(int32_t x, int32_t y, const char16_t* name) {
  return std::make_unique<TEuklidGraphNode>(TKnotenDaten{x, y, name});
}

class EuklidGraphBild : public ::testing::Test {
 protected:
  QColor pixel(int x, int y) const { return leinwand.bild().pixelColor(x, y); }

  TLeinwand leinwand{750, 400, knopf};
  TGraphLeinwand flaeche{leinwand, QFont()};
  TEuklidGraph g{&flaeche};
};

TEST_F(EuklidGraphBild, LeereZeichnungMitRahmen) {
  leinwand.alles(Qt::white);
  g.zeichnungLoeschen();
  for (auto [x, y] : {std::pair{0, 0}, {749, 0}, {0, 399}, {749, 399}, {375, 0}, {0, 200}, {749, 200}, {375, 399}})
    EXPECT_EQ(pixel(x, y), schwarz) << x << "," << y;
  for (auto [x, y] : {std::pair{1, 1}, {748, 398}, {375, 200}, {4, 4}}) EXPECT_EQ(pixel(x, y), knopf) << x << "," << y;
}

TEST_F(EuklidGraphBild, KnotenUndKanten) {
  g.insertSingleNode(knoten(100, 200, u"A"));
  g.insertSingleNode(knoten(300, 100, u"B"));
  g.insertEdge(knoten(100, 200, u"A"), knoten(300, 100, u"B"));
  g.ausgabe(TAusgabeModus::kantenLaengenAngeben) = false;
  g.graphAusgeben();
  // The circle: filled green, black outline 5 pixels from the middle, nothing beyond. Each
  // node's edges are drawn after it, from its middle.
  EXPECT_EQ(pixel(300, 97), gruen);
  EXPECT_EQ(pixel(303, 100), gruen);
  EXPECT_EQ(pixel(305, 100), schwarz);
  EXPECT_EQ(pixel(295, 100), schwarz);
  EXPECT_EQ(pixel(300, 105), schwarz);
  EXPECT_EQ(pixel(307, 100), knopf);
  EXPECT_EQ(pixel(300, 107), knopf);
  // The edge is an unbroken black line: one black pixel in every column between the nodes,
  // where the line runs, and no grey from smoothing.
  for (int x = 110; x <= 290; ++x) {
    const int y = 200 - (x - 100) / 2;
    int schwarze = 0;
    for (int dy = -1; dy <= 1; ++dy) {
      const QColor c = pixel(x, y + dy);
      EXPECT_TRUE(c == schwarz || c == knopf) << x << "," << y + dy;
      schwarze += c == schwarz;
    }
    EXPECT_GE(schwarze, 1) << x;
  }
  // The name sits above its node, on the background colour, and is written in black.
  int namensPixel = 0;
  for (int x = 295; x < 310; ++x)
    for (int y = 80; y < 95; ++y) namensPixel += pixel(x, y) == schwarz;
  EXPECT_GT(namensPixel, 5);

  // Marks in the colours of the table.
  g.markiereKnoten(TKnotenDaten{100, 200, u"A"}, TFarbe::silber);
  EXPECT_EQ(pixel(100, 200), QColor(192, 192, 192));  // a mark is drawn over the edges
  g.markiereKante(TKnotenDaten{100, 200, u"A"}, TKnotenDaten{300, 100, u"B"}, TFarbe::fuchsia);
  EXPECT_EQ(pixel(200, 150), QColor(255, 0, 255));
  g.markiereKnoten(TKnotenDaten{300, 100, u"B"}, TFarbe::rot);
  EXPECT_EQ(pixel(300, 100), QColor(255, 0, 0));
  g.markiereKnoten(TKnotenDaten{300, 100, u"B"}, TFarbe::gelb);
  EXPECT_EQ(pixel(300, 100), QColor(255, 255, 0));
  // Drawing anew removes every mark.
  g.graphAusgeben();
  EXPECT_EQ(pixel(97, 200), gruen);
  EXPECT_EQ(pixel(300, 100), schwarz);
  EXPECT_EQ(pixel(200, 150), schwarz);
}

TEST_F(EuklidGraphBild, KantenlaengeInDerMitte) {
  g.zeichnungLoeschen();
  g.markiereKante(TKnotenDaten{20, 20, u"A"}, TKnotenDaten{50, 60, u"B"}, TFarbe::schwarz);
  // "50" with its top left corner at (35, 40): ink right of and below that corner, none above it.
  int rechts = 0;
  for (int y = 40; y < 56; ++y)
    for (int x = 36; x < 52; ++x) rechts += qGray(pixel(x, y).rgb()) < 128;
  EXPECT_GT(rechts, 10);
  for (int x = 36; x < 52; ++x) EXPECT_NE(pixel(x, 38), schwarz) << x;  // nothing above the text box
}

TEST_F(EuklidGraphBild, NameAmBildrandBleibtSichtbar) {
  g.insertSingleNode(knoten(745, 8, u"Z99"));
  g.graphAusgeben();
  // Below the node (no room above), and moved left so that it ends 2 pixels inside the border.
  int namensPixel = 0;
  for (int x = 700; x < 748; ++x)
    for (int y = 13; y < 30; ++y) namensPixel += pixel(x, y) == schwarz;
  EXPECT_GT(namensPixel, 10);
  for (int y = 13; y < 30; ++y) EXPECT_EQ(pixel(748, y), knopf) << y;
}

}  // namespace
