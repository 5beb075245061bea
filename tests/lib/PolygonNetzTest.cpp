#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "lib/polygonclss.h"
#include "lib/wertStrom.h"
#include "support/GraphBau.h"
#include "support/MeldungenAufnahme.h"

namespace {

std::string namen(TListe& l) {
  std::string s;
  for (l.reset(); !l.endpos(); l.advance()) {
    if (!s.empty()) s += '-';
    s += utf8AusUtf16(TEuklidGraph::knotenDatenVon(l.getElem())->name);
  }
  return s;
}

std::vector<std::string> flaechen(TPolygonNetz& netz) {
  std::vector<std::string> f;
  for (int32_t i = 0; i < netz.polygonListe.count(); ++i) f.push_back(namen(static_cast<TListe&>(*netz.polygonListe.getElemN(i))));
  return f;
}

std::vector<std::vector<int32_t>> nachbarn(TPolygonNetz& netz) {
  std::vector<std::vector<int32_t>> n;
  for (int32_t i = 0; i < netz.nachbarListe.count(); ++i) {
    auto& l = static_cast<TListe&>(*netz.nachbarListe.getElemN(i));
    n.emplace_back();
    for (l.reset(); !l.endpos(); l.advance()) n.back().push_back(static_cast<TInteger*>(l.getElem())->getValue());
    EXPECT_EQ(n.back(), netz.nachbarn(i));
  }
  return n;
}

class PolygonNetz : public ::testing::Test {
 protected:
  // No box is raised: the geometry reports its errors in boxes.
  void TearDown() override { EXPECT_TRUE(meldungen.boxen.empty()) << meldungen.boxen.front(); }

  TMeldungenAufnahme meldungen;
  TEuklidGraph g{nullptr};
};

struct TFall {
  const char* name;
  const char* knoten;
  const char* kanten;
  std::vector<std::string> flaechen;  // face 0 is the empty list
  std::vector<std::vector<int32_t>> nachbarn;
};

TEST_F(PolygonNetz, FlaechenUndNachbarnKleinerZeichnungen) {
  const std::vector<TFall> faelle = {
      {"Dreieck", "A:100,100 B:200,100 C:150,200", "AB BC CA", {"", "A-B-C"}, {{1}, {0}}},
      // The search stops after the two triangles: the square is never met.
      {"Quadrat mit Diagonale",
       "A:100,100 B:200,100 C:200,200 D:100,200",
       "AB BC CD DA AC",
       {"", "A-B-C", "A-D-C"},
       {{1, 2}, {0, 2}, {0, 1}}},
      // The big triangle is subdivided by the inner node.
      {"Dreieck mit innerem Knoten",
       "A:100,300 B:400,300 C:250,50 D:250,200",
       "AB BC CA AD BD CD",
       {"", "A-B-D", "A-C-D", "B-C-D"},
       {{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}}},
      // A triangle inside a triangle, not joined: the outer one touches the inner one only.
      {"Dreieck im Dreieck",
       "A:100,350 B:600,350 C:350,20 D:300,250 E:400,250 F:350,180",
       "AB BC CA DE EF FD",
       {"", "A-B-C", "D-E-F"},
       {{1}, {0, 2}, {1}}},
      // Touching the outer triangle in a corner, the inner face still lies inside it and
      // borders the outer face nowhere.
      {"Dreieck in einer Ecke",
       "A:100,350 B:600,350 C:350,20 D:250,250 E:300,300",
       "AB BC CA AD DE EA",
       {"", "A-B-C", "A-D-E"},
       {{1}, {0, 2}, {1}}},
      // A tree, and a tree edge hanging into a face: no face beyond the outer one, and the edge
      // inside a face separates nothing.
      {"Baum", "A:100,100 B:200,100 C:300,150 D:200,250", "AB BC BD", {""}, {{}}},
      {"Kante in der Flaeche",
       "A:100,300 B:500,300 C:300,50 D:300,200",
       "AB BC CA CD",
       {"", "A-B-C"},
       {{1}, {0}}},
      // A staircase: the ray from a point outside runs along the steps.
      {"Treppe",
       "A:100,100 B:200,100 C:200,200 D:300,200 E:300,300 F:100,300",
       "AB BC CD DE EF FA",
       {"", "A-B-C-D-E-F"},
       {{1}, {0}}},
  };
  for (const TFall& f : faelle) {
    SCOPED_TRACE(f.name);
    g.clear();
    graphBau::bauen(g, f.knoten, f.kanten);
    ASSERT_EQ(TPolygonNetz::zeichnungPruefen(g), TGraphMeldung::keine);
    TPolygonNetz netz(g);
    netz.erstelleNetz();
    ASSERT_FALSE(netz.fehler);
    EXPECT_EQ(flaechen(netz), f.flaechen);
    EXPECT_EQ(nachbarn(netz), f.nachbarn);
    EXPECT_EQ(netz.flaechenAnzahl(), static_cast<int32_t>(f.flaechen.size()));
  }
}

// Each face's pixel lies inside its own face, off every edge, and in no face inside it.
TEST_F(PolygonNetz, InnererPunktLiegtInSeinerFlaeche) {
  graphBau::bauen(g, "A:100,350 B:600,350 C:350,20 D:300,250 E:400,250 F:350,180 G:250,320 H:280,335",
                  "AB BC CA DE EF FD AG GH HA");
  TPolygonNetz netz(g);
  netz.erstelleNetz();
  ASSERT_EQ(flaechen(netz), (std::vector<std::string>{"", "A-B-C", "A-G-H", "D-E-F"}));
  EXPECT_EQ(netz.innererPunkt(0).x, 4);
  EXPECT_EQ(netz.innererPunkt(0).y, 4);
  for (int32_t i = 1; i < netz.flaechenAnzahl(); ++i) {
    SCOPED_TRACE(i);
    const TKnotenDaten p = netz.innererPunkt(i);
    auto polygon = TEuklidGraph::knotenListeToVektorR2Liste(static_cast<TListe&>(*netz.polygonListe.getElemN(i)));
    EXPECT_EQ(euklidGeoR2.lage(TEuklidGraph::knotenDatenToVektorR2(p), *polygon), TPunktLage::liegtInnen);
    for (int32_t j = 1; j < netz.flaechenAnzahl(); ++j) {
      if (j == i) continue;
      auto anderes = TEuklidGraph::knotenListeToVektorR2Liste(static_cast<TListe&>(*netz.polygonListe.getElemN(j)));
      // Faces nested in face i must not hold its point; faces around it do.
      if (std::fabs(euklidGeoR2.flaechenInhalt(*anderes)) < std::fabs(euklidGeoR2.flaechenInhalt(*polygon))) {
        EXPECT_NE(euklidGeoR2.lage(TEuklidGraph::knotenDatenToVektorR2(p), *anderes), TPunktLage::liegtInnen) << j;
      }
    }
  }
}

// The middle of the triangle's inner segment lies on the edge hanging into it, where a fill
// would start on the black line: the pixel is taken off the edges.
TEST_F(PolygonNetz, InnererPunktNichtAufEinerKante) {
  graphBau::bauen(g, "A:100,300 B:500,300 C:300,50 D:300,200", "AB BC CA CD");
  TPolygonNetz netz(g);
  netz.erstelleNetz();
  const TKnotenDaten p = netz.innererPunkt(1);
  auto polygon = TEuklidGraph::knotenListeToVektorR2Liste(static_cast<TListe&>(*netz.polygonListe.getElemN(1)));
  EXPECT_EQ(euklidGeoR2.lage(TEuklidGraph::knotenDatenToVektorR2(p), *polygon), TPunktLage::liegtInnen);
  EXPECT_FALSE(p.x == 300 && p.y >= 49 && p.y <= 201) << p.x << "," << p.y;
}

TEST_F(PolygonNetz, EntartetesPolygonBeendetDieSuche) {
  graphBau::bauen(g, "A:100,100 B:200,100 C:300,100 D:200,250", "AB BC CA AD");
  TPolygonNetz netz(g);
  netz.erstelleNetz();
  ASSERT_TRUE(netz.fehler);
  ASSERT_TRUE(netz.entartet);
  EXPECT_EQ(namen(*netz.entartet), "A-B-C");
  EXPECT_EQ(netz.nachbarListe.count(), 0);
  g.entartet = netz.entartet->copyListe();
  EXPECT_EQ(g.fehlerText(TGraphMeldung::entartetesPolygon), "Der Graph enthält das entartete Polygon ABC.");
}

TEST_F(PolygonNetz, ZeichnungPruefen) {
  graphBau::bauen(g, "A:100,100 B:200,100", "AB");
  EXPECT_EQ(TPolygonNetz::zeichnungPruefen(g), TGraphMeldung::zuWenigKnotenFuerFlaechen);
  g.clear();
  graphBau::bauen(g, "A:100,100 B:300,300 C:100,300 D:300,100", "AB CD");
  EXPECT_EQ(TPolygonNetz::zeichnungPruefen(g), TGraphMeldung::kantenUeberschneidung);
  EXPECT_EQ(g.fehlerText(TGraphMeldung::kantenUeberschneidung),
            "Die Kante BA läuft über die Kante DC. Eine der beiden Kanten entfernen oder Kanten zum Schnitt bringen "
            "oder durch Ziehen den Graphen überschneidungsfrei machen.");
  // Two edges lying on one another are refused like a crossing.
  g.clear();
  graphBau::bauen(g, "A:100,100 B:300,100 C:200,100 D:400,100 E:250,300", "AB CD AE");
  EXPECT_EQ(TPolygonNetz::zeichnungPruefen(g), TGraphMeldung::kantenUeberschneidung);
}

// The cycle enumeration: every node set once, in the order a search from each node in list
// order meets it first, with the corners in that order.
TEST_F(PolygonNetz, NEckeSucheFindetJedenKreisEinmal) {
  graphBau::bauen(g, "A:100,100 B:200,100 C:200,200 D:100,200", "AB BC CD DA AC BD");
  TListe l;
  g.NEckeSuche(3, l);
  std::vector<std::string> kreise;
  for (l.reset(); !l.endpos(); l.advance()) kreise.push_back(namen(static_cast<TListe&>(*l.getElem())));
  EXPECT_EQ(kreise, (std::vector<std::string>{"A-B-C", "A-B-D", "A-D-C", "B-C-D"}));
  TListe vier;
  g.NEckeSuche(4, vier);
  kreise.clear();
  for (vier.reset(); !vier.endpos(); vier.advance()) kreise.push_back(namen(static_cast<TListe&>(*vier.getElem())));
  EXPECT_EQ(kreise, (std::vector<std::string>{"A-B-C-D"}));
  // A stop set beforehand finds nothing.
  TListe keine;
  g.NEckeSuche(3, keine, true);
  EXPECT_EQ(keine.count(), 0);
}

}  // namespace
