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

// A label stays at the edge's middle while nothing is there; one that would cover another
// moves along its edge; where every place is taken it stays at the middle.
TEST(KantenBeschriftung, Stelle) {
  const QSize groesse(20, 12);
  const QLine waagerecht(100, 100, 300, 100);
  const struct {
    const char* name;
    std::vector<QRect> belegt;
    QPoint stelle;
  } faelle[] = {
      {"frei", {}, QPoint(200, 100)},
      {"andere weit weg", {QRect(10, 10, 20, 12)}, QPoint(200, 100)},
      {"Mitte belegt", {QRect(195, 95, 20, 12)}, QPoint(170, 100)},
      {"Mitte und erste Stelle belegt", {QRect(195, 95, 20, 12), QRect(165, 95, 20, 12)}, QPoint(230, 100)},
      {"alles belegt", {QRect(0, 0, 750, 400)}, QPoint(200, 100)},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(kantenBeschriftung::stelle(waagerecht, groesse, f.belegt), f.stelle) << f.name;
  }
}

// "Haus vom Nikolaus": the two diagonals cross at their middles, and their equal labels must
// not lie on top of each other. Redrawing an edge (a marked way) puts its label where it was.
TEST_F(EuklidGraphBild, KantenBeschriftungenUeberdeckenSichNicht) {
  const struct {
    int32_t x, y;
    const char16_t* name;
  } ecken[] = {{100, 300, u"A"}, {250, 300, u"B"}, {250, 150, u"C"}, {100, 150, u"D"}, {175, 75, u"E"}};
  for (const auto& e : ecken) g.insertSingleNode(knoten(e.x, e.y, e.name));
  const auto kante = [&](int a, int b) {
    g.insertEdge(knoten(ecken[a].x, ecken[a].y, ecken[a].name), knoten(ecken[b].x, ecken[b].y, ecken[b].name));
  };
  for (auto [a, b] : {std::pair{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}, {1, 3}, {2, 4}, {3, 4}}) kante(a, b);
  g.graphAusgeben();
  const std::vector<QRect> plaetze = flaeche.kantenTextPlaetze();
  ASSERT_EQ(plaetze.size(), 8u);
  for (std::size_t i = 0; i < plaetze.size(); ++i)
    for (std::size_t j = i + 1; j < plaetze.size(); ++j)
      EXPECT_FALSE(plaetze[i].intersects(plaetze[j])) << i << " " << j;
  g.markiereKante(TKnotenDaten{250, 300, {}}, TKnotenDaten{100, 150, {}}, TFarbe::rot);
  EXPECT_EQ(flaeche.kantenTextPlaetze(), plaetze);
  // Drawn anew from the start, the places are the same again.
  g.graphAusgeben();
  EXPECT_EQ(flaeche.kantenTextPlaetze(), plaetze);
}

}  // namespace
