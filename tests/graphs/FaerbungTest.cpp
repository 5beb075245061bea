#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <string>
#include <vector>

#include "graphs/faerbungsclss.h"
#include "support/GraphBau.h"
#include "support/MeldungenAufnahme.h"
#include "support/SkriptSteuerung.h"

namespace {

// The colour number of each face in the best colouring found.
std::vector<int32_t> farben(TFaerbung& f) {
  std::vector<int32_t> ergebnis(static_cast<std::size_t>(f.polygonNetz->flaechenAnzahl()), 0);
  TListe& l = *f.besteLoesung;
  for (l.reset(); !l.endpos(); l.advance()) {
    const TZiehen z = static_cast<TZug*>(l.getElem())->ziehen;
    ergebnis[static_cast<std::size_t>(z.versuchNr)] = z.zaehler + 1;
  }
  return ergebnis;
}

class Faerbung : public ::testing::Test {
 protected:
  // No box is raised: the geometry reports its errors in boxes.
  void TearDown() override { EXPECT_TRUE(meldungen.boxen.empty()) << meldungen.boxen.front(); }

  TMeldungenAufnahme meldungen;
};

struct TKarte {
  const char* name;
  const char* knoten;
  const char* kanten;
  int32_t farbAnzahl;
  std::vector<int32_t> farben;
};

TEST_F(Faerbung, KartenMitWenigstenFarben) {
  const std::vector<TKarte> karten = {
      {"Dreieck", "A:100,100 B:200,100 C:150,200", "AB BC CA", 2, {1, 2}},
      {"Quadrat mit Diagonale", "A:100,100 B:200,100 C:200,200 D:100,200", "AB BC CD DA AC", 3, {1, 2, 3}},
      {"Dreieck mit innerem Knoten", "A:100,300 B:400,300 C:250,50 D:250,200", "AB BC CA AD BD CD", 4, {1, 2, 3, 4}},
      {"Baum", "A:100,100 B:200,100 C:300,150", "AB BC", 1, {1}},
      // The face in the corner borders only the big triangle: two colours are enough.
      {"Dreieck in einer Ecke", "A:100,350 B:600,350 C:350,20 D:250,250 E:300,300", "AB BC CA AD DE EA", 2, {1, 2, 1}},
      // A ring of four faces around a square: the outer face touches all four, the ring faces
      // only their two neighbours, the square all four.
      {"Ring",
       "A:100,50 B:500,50 C:500,350 D:100,350 E:200,150 F:400,150 G:400,250 H:200,250",
       "AB BC CD DA EF FG GH HE AE BF CG DH",
       3,
       {}},
  };
  for (const TKarte& k : karten) {
    SCOPED_TRACE(k.name);
    TEuklidGraph g(nullptr);
    graphBau::bauen(g, k.knoten, k.kanten);
    TFaerbung f(g, nullptr);
    f.faerbeKarte();
    ASSERT_FALSE(f.fehler);
    ASSERT_FALSE(f.besteLoesung->empty());
    const std::vector<int32_t> ergebnis = farben(f);
    EXPECT_EQ(f.bewerteLoesung(*f.besteLoesung), k.farbAnzahl);
    if (!k.farben.empty()) {
      EXPECT_EQ(ergebnis, k.farben);
    }
    // Touching faces differ, every face is coloured.
    for (int32_t i = 0; i < f.polygonNetz->flaechenAnzahl(); ++i) {
      EXPECT_GE(ergebnis[static_cast<std::size_t>(i)], 1);
      for (const int32_t n : f.polygonNetz->nachbarn(i))
        EXPECT_NE(ergebnis[static_cast<std::size_t>(i)], ergebnis[static_cast<std::size_t>(n)]) << i << " " << n;
    }
  }
}

TEST_F(Faerbung, EntartetesPolygonFaerbtNichts) {
  TEuklidGraph g(nullptr);
  graphBau::bauen(g, "A:100,100 B:200,100 C:300,100", "AB BC CA");
  TFaerbung f(g, nullptr);
  f.faerbeKarte();
  ASSERT_TRUE(f.fehler);
  EXPECT_EQ(TEuklidGraph::knotenListeToStr(*f.entartet), u"ABC");
  EXPECT_TRUE(f.besteLoesung->empty());
}

TEST(FlutFuellung, FuelltBisZuSchwarzenLinien) {
  QImage bild(20, 10, QImage::Format_RGB32);
  bild.fill(qRgb(200, 200, 200));
  for (int y = 0; y < 10; ++y) bild.setPixel(8, y, qRgb(0, 0, 0));  // a wall
  bild.setPixel(3, 3, qRgb(0, 255, 255));                           // some colour inside
  flutFuellung::fuellen(bild, 2, 2, qRgb(255, 0, 0));
  EXPECT_EQ(bild.pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(bild.pixel(7, 9), qRgb(255, 0, 0));
  EXPECT_EQ(bild.pixel(3, 3), qRgb(255, 0, 0));
  EXPECT_EQ(bild.pixel(8, 5), qRgb(0, 0, 0));
  EXPECT_EQ(bild.pixel(9, 5), qRgb(200, 200, 200));
  // Again with the colour that is there, and from the wall itself: no change, no endless loop.
  flutFuellung::fuellen(bild, 1, 1, qRgb(255, 0, 0));
  flutFuellung::fuellen(bild, 8, 1, qRgb(0, 255, 0));
  EXPECT_EQ(bild.pixel(8, 1), qRgb(0, 0, 0));
  EXPECT_EQ(bild.pixel(1, 1), qRgb(255, 0, 0));
  // A diagonal line of single pixels holds a four-connected fill.
  QImage schraeg(10, 10, QImage::Format_RGB32);
  schraeg.fill(qRgb(255, 255, 255));
  for (int i = 0; i < 10; ++i) schraeg.setPixel(i, i, qRgb(0, 0, 0));
  flutFuellung::fuellen(schraeg, 0, 5, qRgb(0, 128, 0));
  EXPECT_EQ(schraeg.pixel(0, 9), qRgb(0, 128, 0));
  EXPECT_EQ(schraeg.pixel(9, 0), qRgb(255, 255, 255));
}

// The finished colouring on the drawing: every face in its colour, the edges still black.
TEST_F(Faerbung, FaerbtDieZeichnung) {
  TLeinwand leinwand(750, 400, QColor(240, 240, 240));
  TGraphLeinwand bild(leinwand, QFont());
  TEuklidGraph g(&bild);
  graphBau::bauen(g, "A:100,100 B:300,100 C:300,300 D:100,300", "AB BC CD DA AC");
  g.graphAusgeben();
  TFaerbung f(g, &bild);
  f.faerbeKarte();
  const QImage& b = leinwand.bild();
  EXPECT_EQ(b.pixel(4, 4), qRgb(0, 255, 255));      // outer face: aqua
  EXPECT_EQ(b.pixel(700, 380), qRgb(0, 255, 255));
  EXPECT_EQ(b.pixel(250, 150), qRgb(255, 255, 0));  // A-B-C: yellow
  EXPECT_EQ(b.pixel(150, 250), qRgb(0, 128, 0));    // A-D-C: green
  EXPECT_EQ(b.pixel(200, 100), qRgb(0, 0, 0));      // edges and frame stay black
  EXPECT_EQ(b.pixel(200, 200), qRgb(0, 0, 0));
  EXPECT_EQ(b.pixel(0, 0), qRgb(0, 0, 0));
}

// A demonstration pauses after every move and every take-back; "Ende" lets it finish without
// pauses, cancel (the graph's stop) ends it.
TEST_F(Faerbung, DemonstrationSchrittweiseEndeUndAbbruch) {
  const char* knoten = "A:100,100 B:300,100 C:300,300 D:100,300";
  const char* kanten = "AB BC CD DA AC";
  for (const char* art : {"Ende", "Abbruch"}) {
    SCOPED_TRACE(art);
    TLeinwand leinwand(750, 400, QColor(240, 240, 240));
    TGraphLeinwand bild(leinwand, QFont());
    TEuklidGraph g(&bild);
    graphBau::bauen(g, knoten, kanten);
    TFaerbung f(g, &bild);
    TSkriptSteuerung s;
    s.demo = true;
    f.laufSteuerungSetzen(s);
    g.demo = true;
    std::vector<QRgb> aussenBeiPause;
    s.beiPause = [&](int n) {
      aussenBeiPause.push_back(leinwand.bild().pixel(4, 4));
      if (n == 2) {
        if (std::string(art) == "Ende")
          g.demo = false;
        else
          g.stop = true;
      }
      g.weiter = true;
    };
    f.faerbeKarte();
    EXPECT_EQ(s.pausen, 2);
    // The first pause shows the outer face coloured, the triangles blank.
    ASSERT_FALSE(aussenBeiPause.empty());
    EXPECT_EQ(aussenBeiPause[0], qRgb(0, 255, 255));
    EXPECT_FALSE(g.weiter);
    if (std::string(art) == "Ende") {
      EXPECT_EQ(farben(f), (std::vector<int32_t>{1, 2, 3}));
      EXPECT_EQ(leinwand.bild().pixel(150, 250), qRgb(0, 128, 0));
    } else {
      EXPECT_TRUE(f.abbruch);
      EXPECT_TRUE(f.besteLoesung->empty());
    }
  }
}

}  // namespace
