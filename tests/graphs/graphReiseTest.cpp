#include <gtest/gtest.h>

#include <QFont>
#include <map>
#include <string>
#include <vector>

#include "graphs/euklidgraphBild.h"
#include "graphs/graphReise.h"
#include "lib/wertStrom.h"
#include "support/GraphBau.h"
#include "support/SkriptSteuerung.h"

namespace {

const QColor knopf(0xEF, 0xEF, 0xEF);
const QColor schwarz(0, 0, 0);
const QColor gruen(0, 128, 0);
const QColor silber(192, 192, 192);
const QColor fuchsia(255, 0, 255);
const QColor rot(255, 0, 0);
const QColor gelb(255, 255, 0);

// A graph, and the line a search gives on it.
struct TLinienFall {
  const char* name;
  const char* knoten;
  const char* kanten;
  const char* linie;
};

// A found way or line: node names joined by "," and the exact length; empty when none.
struct TWeg {
  std::string namen;
  double laenge = 0.0;
};

class GraphReise : public ::testing::Test {
 protected:
  // Nodes as "A:100,100 B:200,100", edges as "AB BC", inserted in that order.
  void bauen(const std::string& knoten, const std::string& kanten) { lage.merge(graphBau::bauen(g, knoten, kanten)); }
  void neuBauen(const std::string& knoten, const std::string& kanten) {
    g.clear();
    lage.clear();
    bauen(knoten, kanten);
  }
  int32_t pos(const char* name) { return graphBau::position(g, lage, name); }
  std::string namen(const std::vector<int32_t>& weg) { return graphBau::namen(g, weg); }
  TWeg reise(const char* start, const char* ziel) {
    TReise2Backtrack r(g, pos(start), pos(ziel));
    return best(r);
  }
  TWeg hamilton() {
    THamiltonBack h(g, 0);
    return best(h);
  }
  TWeg best(TReise2Backtrack& r) {
    bool erfolgreich = false;
    r.sucheBesteLoesung(erfolgreich);
    EXPECT_EQ(erfolgreich, !r.besteLoesung->empty());
    if (!erfolgreich) return {};
    EXPECT_EQ(r.aktuellBesterWert, TReise2Backtrack::bewertung(r.wegLaenge(*r.besteLoesung)));
    return {namen(r.wegPositionen(*r.besteLoesung)), r.wegLaenge(*r.besteLoesung)};
  }
  std::string euler() {
    const int32_t s = eulerStartKnotenSuchen(g);
    if (s < 0) return "keine";
    TEulerBack e(g, s);
    bool erfolgreich = false;
    e.sucheEineLoesung(erfolgreich);
    return erfolgreich ? namen(e.linienPositionen()) : "-";
  }

  QColor pixel(int x, int y) const { return leinwand.bild().pixelColor(x, y); }
  // A point a quarter of the way along the edge (the middle carries the length).
  QColor aufKante(const char* a, const char* b) const {
    const TKnotenDaten& p = lage.at(a);
    const TKnotenDaten& q = lage.at(b);
    return pixel(p.x + (q.x - p.x) / 4, p.y + (q.y - p.y) / 4);
  }
  // Just below the middle: a node's own edges are drawn after it and run through its middle.
  QColor knotenFarbe(const char* a) const { return pixel(lage.at(a).x, lage.at(a).y + 3); }

  TLeinwand leinwand{750, 400, knopf};
  TGraphLeinwand flaeche{leinwand, QFont()};
  TMyGraph g{&flaeche};
  std::map<std::string, TKnotenDaten> lage;
  TSkriptSteuerung steuerung;
};

TEST_F(GraphReise, BesteReise) {
  const struct {
    const char* name;
    const char* knoten;
    const char* kanten;
    const char* start;
    const char* ziel;
    const char* weg;
    int32_t laenge;
  } faelle[] = {
      {"Weg A-B-C, von A nach B", "A:100,100 B:200,100 C:300,100", "AB BC", "A", "B", "A,B", 100},
      {"der kürzere von zwei Wegen", "A:100,100 B:200,40 C:200,150 D:300,100", "AB BD AC CD", "A", "D", "A,C,D", 224},
      {"eine Kante ist kürzer als jeder Umweg", "A:100,100 B:200,40 C:200,150 D:300,100", "AB BD AC CD AD", "A", "D",
       "A,D", 200},
      // 100.32 and 100 round to the same whole number: the exact lengths decide.
      {"gleich gerundet, die Kante ist kürzer", "A:100,100 B:150,104 D:200,100", "AB BD AD", "A", "D", "A,D", 100},
      {"gleich lang: der zuerst gefundene bleibt", "A:100,100 B:200,50 C:200,150 D:300,100", "AB BD AC CD", "A", "D",
       "A,B,D", 224},
      {"rückwärts", "A:100,100 B:200,100 C:300,100", "AB BC", "C", "A", "C,B,A", 200},
  };
  for (const auto& f : faelle) {
    neuBauen(f.knoten, f.kanten);
    const TWeg w = reise(f.start, f.ziel);
    EXPECT_EQ(w.namen, f.weg) << f.name;
    EXPECT_EQ(laengeGerundet(w.laenge), f.laenge) << f.name;
  }
}

TEST_F(GraphReise, KeineVerbindung) {
  bauen("A:100,100 B:200,100 C:100,200 D:200,200", "AB CD");
  TReise2Backtrack r(g, pos("A"), pos("D"));
  bool erfolgreich = true;
  r.sucheBesteLoesung(erfolgreich);
  EXPECT_FALSE(erfolgreich);
  EXPECT_EQ(r.aktuellBesterWert, 2147483647);
  // The way is back at its start.
  EXPECT_EQ(r.besucht, std::vector<int32_t>{pos("A")});
  EXPECT_EQ(r.aktWegLaenge, 0.0);
}

TEST_F(GraphReise, GrosserGraphOhneVolleTafel) {
  // Beyond 1024 nodes the table keeps only each node's neighbours; the searches must find the
  // same ways as on the small graph.
  std::string weitere;
  for (int i = 0; i < 1030; ++i)
    weitere += " n" + std::to_string(i) + ":" + std::to_string(400 + i % 40 * 7) + "," + std::to_string(150 + i / 40 * 7);
  bauen("A:100,100 B:200,40 C:200,150 D:300,100" + weitere, "AB BD AC CD BC");
  ASSERT_EQ(TKantenTafel(g).zeile(pos("A")), nullptr);
  const TWeg hin = reise("A", "D");
  EXPECT_EQ(hin.namen, "A,C,D");
  EXPECT_EQ(laengeGerundet(hin.laenge), 224);
  EXPECT_EQ(reise("D", "A").namen, "D,C,A");
  EXPECT_EQ(reise("B", "C").namen, "B,C");
  EXPECT_EQ(reise("A", "n5").namen, "");
}

TEST_F(GraphReise, Bewertung) {
  EXPECT_EQ(TReise2Backtrack::bewertung(100.3194), 100319);
  EXPECT_EQ(TReise2Backtrack::bewertung(0.0), 0);
  // Halves go to the even neighbour.
  EXPECT_EQ(laengeGerundet(2.5), 2);
  EXPECT_EQ(laengeGerundet(3.5), 4);
  EXPECT_EQ(laengeGerundet(223.6), 224);
  // A way no drawing holds saturates instead of overflowing.
  EXPECT_EQ(TReise2Backtrack::bewertung(3e6), 2147483646);
}

TEST_F(GraphReise, Hamiltonlinie) {
  const TLinienFall faelle[] = {
      {"zwei Knoten", "A:100,100 B:200,100", "AB", "A,B,A"},
      {"ein Weg hat keine", "A:100,100 B:200,100 C:300,100", "AB BC", "-"},
      // The crossing round is longer than the border.
      {"Quadrat mit Diagonalen", "A:100,100 B:200,100 C:200,200 D:100,200", "AB BC CD DA AC BD", "A,B,C,D,A"},
      {"Quadrat, Kante B-C fehlt", "A:100,100 B:200,100 C:200,200 D:100,200", "AB CD DA AC BD", "A,B,D,C,A"},
      {"Knoten ohne Kante", "A:100,100 B:200,100 C:200,200 D:300,300", "AB BC CA", "-"},
  };
  for (const auto& f : faelle) {
    neuBauen(f.knoten, f.kanten);
    const TWeg w = hamilton();
    EXPECT_EQ(w.namen.empty() ? "-" : w.namen, f.linie) << f.name;
  }
  neuBauen("A:100,100 B:200,100 C:200,200 D:100,200", "AB BC CD DA");
  EXPECT_EQ(hamilton().laenge, 400.0);
}

TEST_F(GraphReise, HamiltonBeginntBeimErstenKnotenDerListe) {
  bauen("A:100,100 B:200,100 C:200,200", "AB BC CA");
  EXPECT_EQ(hamilton().namen, "A,B,C,A");
  // A dragged node moves to the end of the node list.
  TEuklidGraphNode a(lage.at("A"));
  g.update(a, std::make_unique<TEuklidGraphNode>(TKnotenDaten{110, 90, u"A"}));
  EXPECT_EQ(hamilton().namen, "B,C,A,B");
}

TEST_F(GraphReise, Eulerlinie) {
  const TLinienFall faelle[] = {
      // Exactly two odd nodes: from the second of them in list order to the first.
      {"Weg", "A:100,100 B:200,100 C:300,100", "AB BC", "C,B,A"},
      {"Haus vom Nikolaus", "A:100,300 B:200,300 C:200,200 D:100,200 E:150,120", "AB BC CD DA AC BD CE DE",
       "B,A,C,B,D,C,E,D,A"},
      {"Dreieck", "A:100,100 B:200,100 C:150,200", "AB BC CA", "A,B,C,A"},
      {"vier ungerade Knoten", "A:100,100 B:200,100 C:200,200 D:100,200", "AB BC CD DA AC BD", "keine"},
      {"Stern mit drei Blättern", "M:200,200 A:100,100 B:300,100 C:200,300", "MA MB MC", "keine"},
      {"keine Kante", "A:100,100 B:200,100", "", "keine"},
      // Every degree even, or two odd nodes, but the edges in two pieces: no start is offered.
      {"zwei Dreiecke", "A:100,100 B:200,100 C:150,200 D:400,100 E:500,100 F:450,200", "AB BC CA DE EF FD", "keine"},
      {"Dreieck und Weg", "A:100,100 B:200,100 C:150,200 D:400,100 E:500,100", "AB BC CA DE", "keine"},
      // Isolated nodes between the pieces do not count.
      {"Weg um einen einzelnen Knoten", "A:100,100 X:300,300 B:200,100 C:300,100", "AB BC", "C,B,A"},
      // Isolated nodes do not count; the line starts at the first node with an edge.
      {"Dreieck hinter einem einzelnen Knoten", "X:50,50 A:100,100 B:200,100 C:150,200", "AB BC CA", "A,B,C,A"},
  };
  for (const auto& f : faelle) {
    neuBauen(f.knoten, f.kanten);
    EXPECT_EQ(euler(), f.linie) << f.name;
  }
}

TEST_F(GraphReise, EulerSuchtAufEigenerKopie) {
  bauen("A:100,300 B:200,300 C:200,200 D:100,200 E:150,120", "AB BC CD DA AC BD CE DE");
  const std::unique_ptr<TBase> vorher = g.copy();
  TEulerBack e(g, pos("B"));
  EXPECT_EQ(e.eckenAnz, 8);
  bool erfolgreich = false;
  e.sucheEineLoesung(erfolgreich);
  ASSERT_TRUE(erfolgreich);
  // The copy has given up every edge of the line; the page's graph keeps all of them.
  EXPECT_EQ(e.graph->edgeCount(), 0);
  EXPECT_EQ(g.compare(*vorher), 0);
  EXPECT_EQ(g.edgeCount(), 8);
}

TEST_F(GraphReise, DemonstrationZeigtSchritteUndLaengen) {
  bauen("A:100,100 B:200,100 C:300,100", "AB BC");
  TReise2Backtrack r(g, pos("A"), pos("C"));
  r.laufSteuerungSetzen(steuerung);
  steuerung.demo = true;
  std::vector<std::string> schritte;
  int32_t laenge = -1;
  int32_t kurz = -1;
  r.anzeige.laenge = [&](int32_t l) { laenge = l; };
  r.anzeige.kurzLaenge = [&](int32_t l) { kurz = l; };
  g.graphAusgeben();
  steuerung.beiPause = [&](int) {
    schritte.push_back(std::to_string(laenge) + "/" + std::to_string(kurz) + " AB " +
                       (aufKante("A", "B") == fuchsia ? "f" : "s") + " BC " +
                       (aufKante("B", "C") == fuchsia ? "f" : "s"));
  };
  bool erfolgreich = false;
  r.sucheBesteLoesung(erfolgreich);
  EXPECT_TRUE(erfolgreich);
  // A to B, B to C (the goal: the shortest length so far), back to B, back to A.
  EXPECT_EQ(schritte, (std::vector<std::string>{"100/-1 AB f BC s", "200/200 AB f BC f", "100/200 AB f BC s",
                                                "0/200 AB s BC s"}));
}

TEST_F(GraphReise, DemonstrationBisEnde) {
  bauen("A:100,100 B:200,40 C:200,150 D:300,100", "AB BD AC CD AD");
  TReise2Backtrack r(g, pos("A"), pos("D"));
  r.laufSteuerungSetzen(steuerung);
  steuerung.demo = true;
  steuerung.beiPause = [&](int nr) {
    if (nr == 3) steuerung.demo = false;  // "Ende"
  };
  bool erfolgreich = false;
  r.sucheBesteLoesung(erfolgreich);
  EXPECT_EQ(steuerung.pausen, 3);
  ASSERT_TRUE(erfolgreich);
  EXPECT_EQ(namen(r.wegPositionen(*r.besteLoesung)), "A,D");
}

TEST_F(GraphReise, AbbruchInDerDemonstration) {
  bauen("A:100,300 B:200,300 C:200,200 D:100,200 E:150,120", "AB BC CD DA AC BD CE DE");
  TEulerBack e(g, pos("B"));
  e.laufSteuerungSetzen(steuerung);
  steuerung.demo = true;
  steuerung.beiPause = [&](int nr) {
    if (nr == 4) e.abbruch = true;
  };
  bool erfolgreich = true;
  e.sucheEineLoesung(erfolgreich);
  // The cancel ends the pauses at once; every move is taken back, and the copy has all its
  // edges again.
  EXPECT_EQ(steuerung.pausen, 4);
  EXPECT_FALSE(erfolgreich);
  EXPECT_TRUE(e.aktuelleLoesung->empty());
  EXPECT_EQ(e.aktPos, pos("B"));
  EXPECT_EQ(e.graph->edgeCount(), 8);
  EXPECT_EQ(e.graph->compare(g), 0);
}

// Nine nodes on a circle, every pair joined: a plain search long enough to pump events.
void vollerGraph(TMyGraph& g, int n) {
  std::vector<TKnotenDaten> k;
  for (int i = 0; i < n; ++i) {
    const double w = 6.283185307179586 * i / n;
    k.push_back(TKnotenDaten{375 + static_cast<int32_t>(150 * std::cos(w)), 200 + static_cast<int32_t>(150 * std::sin(w)),
                             std::u16string(1, static_cast<char16_t>(u'A' + i))});
    g.insertSingleNode(std::make_unique<TEuklidGraphNode>(k.back()));
  }
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      g.insertEdge(std::make_unique<TEuklidGraphNode>(k[static_cast<std::size_t>(i)]),
                   std::make_unique<TEuklidGraphNode>(k[static_cast<std::size_t>(j)]));
}

TEST_F(GraphReise, EinfacheSuchePumptUndLaesstSichAbbrechen) {
  vollerGraph(g, 9);
  long pumpenGanz = 0;
  std::string ganz;
  {
    THamiltonBack h(g, 0);
    h.laufSteuerungSetzen(steuerung);
    bool erfolgreich = false;
    h.sucheBesteLoesung(erfolgreich);
    ASSERT_TRUE(erfolgreich);
    pumpenGanz = steuerung.pumpen;
    ganz = namen(h.wegPositionen(*h.besteLoesung));
  }
  // Around the circle.
  EXPECT_EQ(ganz, "A,B,C,D,E,F,G,H,I,A");
  EXPECT_GT(pumpenGanz, 10);

  TSkriptSteuerung abbrechen;
  THamiltonBack h(g, 0);
  h.laufSteuerungSetzen(abbrechen);
  abbrechen.abbruch = &h.abbruch;
  abbrechen.abbrechenBeiPumpe = 3;
  bool erfolgreich = false;
  h.sucheBesteLoesung(erfolgreich);
  // No move after the cancel: the search unwinds and pumps no more.
  EXPECT_EQ(abbrechen.pumpen, 3);
  EXPECT_TRUE(h.abbruch);
  EXPECT_EQ(h.besucht, std::vector<int32_t>{0});
}

TEST_F(GraphReise, ReiseAusgeben) {
  bauen("A:100,100 B:200,100 C:300,200 X:400,300", "AB BC CX");
  TReise2Backtrack r(g, pos("A"), pos("C"));
  r.laufSteuerungSetzen(steuerung);
  r.wegPause = std::chrono::milliseconds(0);
  bool erfolgreich = false;
  r.sucheBesteLoesung(erfolgreich);
  ASSERT_TRUE(erfolgreich);
  r.reiseAusgeben();
  EXPECT_EQ(knotenFarbe("A"), rot);
  EXPECT_EQ(knotenFarbe("B"), silber);
  EXPECT_EQ(knotenFarbe("C"), gelb);
  EXPECT_EQ(knotenFarbe("X"), gruen);
  EXPECT_EQ(aufKante("A", "B"), fuchsia);
  EXPECT_EQ(aufKante("B", "C"), fuchsia);
  EXPECT_EQ(aufKante("C", "X"), schwarz);
}

TEST_F(GraphReise, EulerAusgeben) {
  bauen("A:100,100 B:200,100 C:300,100", "AB BC");
  for (const bool demo : {false, true}) {
    TEulerBack e(g, pos("C"));
    e.laufSteuerungSetzen(steuerung);
    e.wegPause = std::chrono::milliseconds(0);
    bool erfolgreich = false;
    e.sucheEineLoesung(erfolgreich);
    ASSERT_TRUE(erfolgreich);
    g.graphAusgeben();
    // After a demonstration the graph was drawn in black again and only the nodes are marked.
    steuerung.demo = demo;
    e.reiseAusgeben();
    steuerung.demo = false;
    EXPECT_EQ(knotenFarbe("C"), rot) << demo;
    EXPECT_EQ(knotenFarbe("B"), gruen) << demo;
    EXPECT_EQ(knotenFarbe("A"), gelb) << demo;
    EXPECT_EQ(aufKante("C", "B"), demo ? schwarz : fuchsia) << demo;
    EXPECT_EQ(aufKante("B", "A"), demo ? schwarz : fuchsia) << demo;
  }
}

}  // namespace
