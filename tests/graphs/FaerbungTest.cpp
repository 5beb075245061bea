#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <cstdlib>
#include <utility>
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

// Pixel (x, y) is the point (x, y): a polygon fill paints the pixels strictly inside, never one
// outside, whatever the shape.
TEST(FlaechenFuellung, PolygonFuellenTrifftJedesInnerePixel) {
  const std::vector<std::vector<QPoint>> polygone = {
      {{2, 2}, {17, 2}, {17, 8}, {2, 8}},                // a rectangle
      {{1, 9}, {18, 5}, {19, 0}},                        // a flat triangle
      {{0, 5}, {19, 1}, {10, 5}, {19, 9}},               // a notch with two sharp tips
      {{3, 0}, {25, 4}, {3, 9}, {-5, 4}},                // reaching beyond the image
  };
  // Where a point lies to the polygon: 1 strictly inside, 0 on its border, -1 outside.
  auto lage = [](const std::vector<QPoint>& p, int x, int y) {
    bool innen = false;
    for (std::size_t i = 0; i < p.size(); ++i) {
      const QPoint a = p[i];
      const QPoint b = p[(i + 1) % p.size()];
      const long kreuz = long{b.x() - a.x()} * (y - a.y()) - long{b.y() - a.y()} * (x - a.x());
      if (kreuz == 0 && std::min(a.x(), b.x()) <= x && x <= std::max(a.x(), b.x()) && std::min(a.y(), b.y()) <= y &&
          y <= std::max(a.y(), b.y()))
        return 0;
      if ((a.y() > y) != (b.y() > y) && x < a.x() + double(y - a.y()) * (b.x() - a.x()) / (b.y() - a.y())) innen = !innen;
    }
    return innen ? 1 : -1;
  };
  for (const auto& p : polygone) {
    QImage bild(20, 10, QImage::Format_RGB32);
    bild.fill(qRgb(200, 200, 200));
    flaechenFuellung::polygonFuellen(bild, p, qRgb(255, 0, 0));
    int innen = 0;
    for (int y = 0; y < bild.height(); ++y) {
      for (int x = 0; x < bild.width(); ++x) {
        const int l = lage(p, x, y);
        if (l == 0) continue;  // the border may go either way: an edge line is drawn over it
        EXPECT_EQ(bild.pixel(x, y) == qRgb(255, 0, 0), l > 0) << p[1].x() << " at " << x << "," << y;
        innen += l > 0;
      }
    }
    EXPECT_GT(innen, 0);
  }
}

// A face is filled completely, however thin or sharp: every pixel between its edge lines takes
// its colour, no pixel stays blank, and the edge lines stay unbroken.
TEST_F(Faerbung, FaerbtDuenneUndSpitzeFlaechenGanz) {
  const std::vector<TKarte> karten = {
      {"flaches Dreieck", "A:20,380 B:381,199 C:730,20", "AB BC CA", 2, {}},
      {"zwei spitze Dreiecke", "A:40,200 B:720,150 C:720,200 D:720,250", "AB AC AD BC CD", 3, {}},
      {"Quadrat mit Diagonale", "A:100,100 B:300,100 C:300,300 D:100,300", "AB BC CD DA AC", 3, {}},
  };
  const QColor knopf(240, 240, 240);
  for (const TKarte& k : karten) {
    SCOPED_TRACE(k.name);
    TLeinwand leinwand(750, 400, knopf);
    TGraphLeinwand bild(leinwand, QFont());
    TEuklidGraph g(&bild);
    graphBau::bauen(g, k.knoten, k.kanten);
    // The edge lines alone, as the colouring draws them.
    TLeinwand linien(750, 400, knopf);
    TGraphLeinwand linienBild(linien, QFont());
    TEuklidGraph nurLinien(&linienBild);
    graphBau::bauen(nurLinien, k.knoten, k.kanten);
    nurLinien.nurFlaechenAusgeben();

    TFaerbung f(g, &bild);
    f.faerbeKarte();
    ASSERT_FALSE(f.fehler);
    ASSERT_EQ(f.bewerteLoesung(*f.besteLoesung), k.farbAnzahl);
    const std::vector<int32_t> farbe = farben(f);
    const QImage& b = leinwand.bild();
    const QRgb schwarz = qRgb(0, 0, 0);
    int leer = 0;
    int unterbrochen = 0;
    for (int y = 1; y < 399; ++y) {
      for (int x = 1; x < 749; ++x) {
        leer += b.pixel(x, y) == knopf.rgb();
        unterbrochen += linien.bild().pixel(x, y) == schwarz && b.pixel(x, y) != schwarz;
      }
    }
    EXPECT_EQ(leer, 0);
    EXPECT_EQ(unterbrochen, 0);
    // Inside each (triangular) face: its colour, or an edge line's black.
    TListe& polygone = f.polygonNetz->polygonListe;
    polygone.gotoN(1);
    for (int32_t nummer = 1; nummer < f.polygonNetz->flaechenAnzahl(); ++nummer, polygone.advance()) {
      TListe& ecken = static_cast<TListe&>(*polygone.getElem());
      ASSERT_EQ(ecken.count(), 3);
      std::vector<TKnotenDaten> e;
      for (ecken.reset(); !ecken.endpos(); ecken.advance()) e.push_back(*TEuklidGraph::knotenDatenVon(ecken.getElem()));
      auto seite = [](const TKnotenDaten& p, const TKnotenDaten& q, int x, int y) {
        const long v = long{q.x - p.x} * (y - p.y) - long{q.y - p.y} * (x - p.x);
        return v > 0 ? 1 : (v < 0 ? -1 : 0);
      };
      const QRgb soll = bild.farbe(TFaerbung::farbe(farbe[static_cast<std::size_t>(nummer)])).rgb();
      int innen = 0;
      int falsch = 0;
      for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 750; ++x) {
          const int s1 = seite(e[0], e[1], x, y), s2 = seite(e[1], e[2], x, y), s3 = seite(e[2], e[0], x, y);
          if (s1 == 0 || s1 != s2 || s2 != s3) continue;
          ++innen;
          falsch += b.pixel(x, y) != soll && b.pixel(x, y) != schwarz;
        }
      }
      EXPECT_GT(innen, 0) << nummer;
      EXPECT_EQ(falsch, 0) << nummer;
    }
  }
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

// The face numbers name the faces as the moves do ("Fläche 2"): each stands on a pixel of its
// own face, not on a face nested in it, and is written only while asked for.
TEST_F(Faerbung, FlaechenNummernStehenInIhrerFlaeche) {
  struct TFall {
    const char* knoten;
    const char* kanten;
  };
  const std::vector<TFall> faelle = {
      {"A:100,100 B:300,100 C:300,300 D:100,300", "AB BC CD DA AC"},
      // A triangle inside a triangle: the outer one's pixels are only its ring.
      {"A:50,380 B:650,380 C:350,20 D:250,300 E:450,300 F:350,150", "AB BC CA DE EF FD"},
      {"A:100,350 B:600,350 C:350,20 D:250,250 E:300,300", "AB BC CA AD DE EA"},
  };
  for (const TFall& fall : faelle) {
    SCOPED_TRACE(fall.kanten);
    TLeinwand leinwand(750, 400, QColor(240, 240, 240));
    TGraphLeinwand bild(leinwand, QFont());
    TEuklidGraph g(&bild);
    graphBau::bauen(g, fall.knoten, fall.kanten);
    g.graphAusgeben();
    TFaerbung f(g, &bild);
    f.faerbeKarte();
    const QImage ohne = leinwand.bild();
    // Each face's own pixels, painted as the colouring paints them (nested faces later).
    const int32_t anzahl = f.polygonNetz->flaechenAnzahl();
    QImage karte(750, 400, QImage::Format_RGB32);
    karte.fill(0u);
    TListe& polygone = f.polygonNetz->polygonListe;
    std::vector<std::pair<int64_t, std::vector<QPoint>>> flaechen;
    int32_t nummer = 0;
    for (polygone.reset(); !polygone.endpos(); polygone.advance(), ++nummer) {
      if (nummer == 0) continue;
      std::vector<QPoint> ecken;
      TListe& e = static_cast<TListe&>(*polygone.getElem());
      for (e.reset(); !e.endpos(); e.advance())
        if (const TKnotenDaten* k = TEuklidGraph::knotenDatenVon(e.getElem())) ecken.emplace_back(k->x, k->y);
      int64_t doppelt = 0;
      for (std::size_t i = 0; i < ecken.size(); ++i)
        doppelt += int64_t{ecken[i].x()} * ecken[(i + 1) % ecken.size()].y() - int64_t{ecken[(i + 1) % ecken.size()].x()} * ecken[i].y();
      flaechen.push_back({-std::llabs(doppelt) * 64 - nummer, ecken});
    }
    polygone.reset();
    std::sort(flaechen.begin(), flaechen.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [schluessel, ecken] : flaechen)
      flaechenFuellung::polygonFuellen(karte, ecken, static_cast<QRgb>((-schluessel) % 64));
    const std::vector<QPoint> orte = f.nummernOrte();
    ASSERT_EQ(static_cast<int32_t>(orte.size()), anzahl);
    EXPECT_EQ(orte[0], QPoint(-1, -1));  // the outer face is named, not numbered
    for (int32_t n = 1; n < anzahl; ++n) {
      ASSERT_TRUE(QRect(0, 0, 750, 400).contains(orte[static_cast<std::size_t>(n)])) << n;
      EXPECT_EQ(karte.pixel(orte[static_cast<std::size_t>(n)]) & 0xFFFFFFu, static_cast<QRgb>(n)) << n;
    }
    // Drawn with the numbers, the picture differs only around those places; without, as before.
    f.loesungZeichnen(true);
    const QImage mit = leinwand.bild();
    EXPECT_NE(mit, ohne);
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 750; ++x) {
        if (mit.pixel(x, y) == ohne.pixel(x, y)) continue;
        const bool beiNummer = std::any_of(orte.begin() + 1, orte.end(), [&](const QPoint& o) {
          return std::abs(o.x() - x) <= 12 && std::abs(o.y() - y) <= 12;
        });
        ASSERT_TRUE(beiNummer) << x << "," << y;
      }
    f.loesungZeichnen(false);
    EXPECT_EQ(leinwand.bild(), ohne);
  }
}

// A demonstration pauses after every move and every take-back; "Ende" lets it finish without
// pauses, cancel (the colouring's stop flag) ends it.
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
    std::vector<QRgb> aussenBeiPause;
    s.beiPause = [&](int n) {
      aussenBeiPause.push_back(leinwand.bild().pixel(4, 4));
      if (n == 2) {
        if (std::string(art) == "Ende")
          s.demo = false;
        else
          f.abbruch = true;
      }
    };
    f.faerbeKarte();
    EXPECT_EQ(s.pausen, 2);
    // The first pause shows the outer face coloured, the triangles blank.
    ASSERT_FALSE(aussenBeiPause.empty());
    EXPECT_EQ(aussenBeiPause[0], qRgb(0, 255, 255));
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
