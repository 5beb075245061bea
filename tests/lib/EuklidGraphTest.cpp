#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "lib/euklidgraphclss.h"
#include "lib/meldung.h"
#include "lib/wertStrom.h"
#include "support/GraphBau.h"

namespace {

std::string utf8(const std::u16string& s) { return utf8AusUtf16(s); }

TKnotenDaten punkt(int32_t x, int32_t y) { return TKnotenDaten{x, y, {}}; }

// Records what the graph draws, one line per operation; text is 7 pixels a character, 13 high.
class TProtokollFlaeche : public TZeichenflaeche {
 public:
  int32_t breite() const override { return 750; }
  int32_t hoehe() const override { return 400; }
  void rechteck(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TFarbe rand, TFarbe f) override {
    zeile("rechteck", {x1, y1, x2, y2}, rand, f);
  }
  void ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TFarbe rand, TFarbe f) override {
    zeile("ellipse", {x1, y1, x2, y2}, rand, f);
  }
  void linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TFarbe f) override {
    zeile("linie", {x1, y1, x2, y2}, f, f);
  }
  void text(int32_t x, int32_t y, const std::u16string& s, TFarbe f, TFarbe h) override {
    zeile("text " + utf8(s), {x, y}, f, h);
  }
  int32_t textBreite(const std::u16string& s) override { return 7 * static_cast<int32_t>(s.size()); }
  int32_t textHoehe(const std::u16string&) override { return 13; }

  std::vector<std::string> protokoll;

 private:
  static const char* name(TFarbe f) {
    switch (f) {
      case TFarbe::gruen: return "gruen";
      case TFarbe::schwarz: return "schwarz";
      case TFarbe::silber: return "silber";
      case TFarbe::fuchsia: return "fuchsia";
      case TFarbe::rot: return "rot";
      case TFarbe::gelb: return "gelb";
      case TFarbe::aqua: return "aqua";
      case TFarbe::grau: return "grau";
      case TFarbe::blau: return "blau";
      case TFarbe::knopfFlaeche: return "knopf";
    }
    return "?";
  }
  void zeile(const std::string& was, std::vector<int32_t> z, TFarbe a, TFarbe b) {
    std::string s = was;
    for (int32_t v : z) s += " " + std::to_string(v);
    protokoll.push_back(s + " " + name(a) + "/" + name(b));
  }
};

class EuklidGraph : public ::testing::Test {
 protected:
  void SetUp() override {
    alteAnzeige = meldung::anzeigeSetzen([this](const std::string& t) { boxen.push_back(t); });
  }
  void TearDown() override { meldung::anzeigeSetzen(alteAnzeige); }

  // Nodes as "A:100,100 B:200,100", edges as "AB BC", inserted in that order.
  void bauen(const std::string& knotenText, const std::string& kantenText = "") {
    for (const auto& [name, d] : graphBau::bauen(g, knotenText, kantenText)) lage[name] = d;
  }
  std::unique_ptr<TEuklidGraphNode> knoten(const std::string& name) {
    return std::make_unique<TEuklidGraphNode>(lage.at(name));
  }
  std::unique_ptr<TGraphEdge> kante(const std::string& ab) {
    return std::make_unique<TGraphEdge>(knoten(ab.substr(0, 1)), knoten(ab.substr(1)), nullptr, true);
  }

  // Each node "name@x,y:neighbours" in list order.
  std::string bild() {
    std::string s;
    for (g.reset(); !g.endpos(); g.advance()) {
      const TKnotenDaten& d = *TEuklidGraph::knotenDatenVon(g.getNode());
      if (!s.empty()) s += ' ';
      s += utf8(d.name) + "@" + std::to_string(d.x) + "," + std::to_string(d.y) + ":";
      TListe& l = *g.getConnectedList();
      for (l.reset(); !l.endpos(); l.advance()) s += utf8(TEuklidGraph::knotenDatenVon(g.getNeighbour(l))->name);
    }
    return s;
  }
  std::string namen() {
    std::string s;
    for (g.reset(); !g.endpos(); g.advance()) s += utf8(TEuklidGraph::knotenDatenVon(g.getNode())->name) + " ";
    return s;
  }

  static std::string kantenNamen(TListe& l) {
    std::string s;
    for (l.reset(); !l.endpos(); l.advance()) {
      auto& k = static_cast<TGraphEdge&>(*l.getElem());
      s += utf8(TEuklidGraph::knotenDatenVon(k.node1.get())->name) +
           utf8(TEuklidGraph::knotenDatenVon(k.node2.get())->name) + " ";
    }
    return s;
  }

  TProtokollFlaeche flaeche;
  TEuklidGraph g{&flaeche};
  std::map<std::string, TKnotenDaten> lage;
  std::vector<std::string> boxen;
  meldung::TAnzeige alteAnzeige;
};

// Inserts n isolated nodes on a grid 12 pixels apart and returns the names given.
std::vector<std::string> vieleKnoten(TEuklidGraph& g, int n) {
  std::vector<std::string> namen;
  for (int i = 0; i < n; ++i) {
    bool ok = false;
    const TKnotenDaten k = punkt(12 + 12 * (i % 60), 12 + 12 * (i / 60));
    g.fuegeIsoliertenKnotenEin(k, ok);
    EXPECT_TRUE(ok) << i;
    namen.push_back(utf8(g.knotenName));
  }
  return namen;
}

TEST_F(EuklidGraph, Namensfolge) {
  const std::vector<std::string> namen = vieleKnoten(g, 262);
  EXPECT_EQ(namen[0], "A");
  EXPECT_EQ(namen[25], "Z");
  EXPECT_EQ(namen[26], "A1");
  EXPECT_EQ(namen[34], "A9");
  EXPECT_EQ(namen[35], "B1");
  EXPECT_EQ(namen[259], "Z9");
  EXPECT_EQ(namen[260], "A11");
  EXPECT_EQ(namen[261], "A12");
  g.getElemLast();
  EXPECT_EQ(utf8(TEuklidGraph::knotenDatenVon(g.getNode())->name), "A12");
  // Deleting a node does not give its name back.
  bool ok = false;
  g.loescheKnoten(punkt(12, 12), ok);
  EXPECT_TRUE(ok);
  g.fuegeIsoliertenKnotenEin(punkt(12, 12), ok);
  EXPECT_EQ(utf8(g.knotenName), "A13");
  EXPECT_TRUE(boxen.empty());
}

class TNamensGraph : public TEuklidGraph {
 public:
  TNamensGraph() : TEuklidGraph(nullptr) {}
  using TEuklidGraph::folgenderName;
};

TEST_F(EuklidGraph, FolgendeNamen) {
  const std::vector<std::pair<std::u16string, std::u16string>> folge = {
      {u"@", u"A"},     {u"A", u"B"},     {u"Y", u"Z"},     {u"Z", u"A1"},    {u"A1", u"A2"},
      {u"A9", u"B1"},   {u"Y9", u"Z1"},   {u"Z9", u"A11"},  {u"A11", u"A12"}, {u"A19", u"A20"},
      {u"A98", u"A99"}, {u"A99", u"B11"}, {u"Y99", u"Z11"}, {u"Z99", u""},
  };
  for (const auto& [vorher, nachher] : folge) EXPECT_EQ(TNamensGraph::folgenderName(vorher), nachher) << utf8(vorher);
}

TEST_F(EuklidGraph, NachZ99WerdenAlleKnotenNeuBezeichnet) {
  bauen("Q:100,100 R7:200,100 X42:300,100", "Q-R7 R7-X42");
  g.knotenName = u"Z99";
  bool ok = false;
  g.fuegeIsoliertenKnotenEin(punkt(400, 100), ok);
  ASSERT_EQ(boxen.size(), 1u);
  EXPECT_EQ(boxen[0], "Die Knoten werden neu bezeichnet, weil der größte Knotenname (Z99) bereits vergeben ist");
  // The neighbour entries carry the new names too.
  EXPECT_EQ(bild(), "A@100,100:B B@200,100:AC C@300,100:B D@400,100:");
  EXPECT_EQ(utf8(g.knotenName), "D");

  // An empty graph starts the sequence afresh.
  TEuklidGraph leer(nullptr);
  leer.knotenName = u"Z99";
  leer.fuegeIsoliertenKnotenEin(punkt(50, 50), ok);
  EXPECT_EQ(utf8(leer.knotenName), "A");
}

TEST_F(EuklidGraph, NeueKnotenNehmenKeinenVergebenenNamen) {
  // As after loading a file: the counter is at its start, the names are taken.
  bauen("A:100,100 B:200,100 D:300,100");
  bool ok = false;
  g.fuegeIsoliertenKnotenEin(punkt(100, 200), ok);
  g.fuegeIsoliertenKnotenEin(punkt(200, 200), ok);
  EXPECT_EQ(namen(), "A B D C E ");
}

// A name is never given twice. When every name of the sequence is held (a file can bring as
// many nodes), only a name the file left out is free; with none, the node is refused.
TEST_F(EuklidGraph, KeinNameZweimal) {
  std::vector<std::u16string> folge;
  for (std::u16string n = TNamensGraph::folgenderName(u"@"); !n.empty(); n = TNamensGraph::folgenderName(n))
    folge.push_back(n);
  ASSERT_EQ(folge.size(), static_cast<std::size_t>(TEuklidGraph::namenAnzahl));
  struct TFall {
    const char* name;
    const char16_t* ohne;      // the one name the graph leaves out
    int32_t doppelt;           // names given a second time (to the first nodes of the sequence)
    const char16_t* zaehler;   // the last name given
    const char16_t* erwartet;  // the new node's name; empty: refused
  };
  const std::vector<TFall> faelle = {
      {"alle Namen vergeben", u"", 0, u"@", u""},
      {"alle und mehr", u"", 226, u"@", u""},
      {"einer fehlt", u"M57", 0, u"@", u"M57"},
      {"einer fehlt vor dem Zähler", u"B3", 2, u"Z50", u"B3"},
  };
  for (const TFall& f : faelle) {
    SCOPED_TRACE(f.name);
    g.clear();
    boxen.clear();
    int32_t i = 0;
    auto setzen = [&](const std::u16string& n) {
      g.insertSingleNode(std::make_unique<TEuklidGraphNode>(TKnotenDaten{20 + i % 100 * 5, 20 + i / 100 * 5, n}));
      ++i;
    };
    for (const std::u16string& n : folge)
      if (n != f.ohne) setzen(n);
    for (int32_t d = 0; d < f.doppelt; ++d) setzen(folge[static_cast<std::size_t>(d)]);
    g.knotenName = f.zaehler;
    const std::size_t vorher = g.count();
    bool ok = false;
    g.fuegeIsoliertenKnotenEin(punkt(650, 300), ok);
    std::vector<std::u16string> namen;
    for (g.reset(); !g.endpos(); g.advance()) namen.push_back(TEuklidGraph::knotenDatenVon(g.getNode())->name);
    if (*f.erwartet) {
      EXPECT_TRUE(ok);
      EXPECT_TRUE(boxen.empty());
      EXPECT_EQ(namen.back(), f.erwartet);
      EXPECT_EQ(std::count(namen.begin(), namen.end(), namen.back()), 1);
    } else {
      EXPECT_FALSE(ok);
      EXPECT_EQ(g.count(), vorher);
      EXPECT_EQ(boxen, std::vector<std::string>{
                           "Alle Knotennamen von A bis Z99 sind vergeben: es kann kein weiterer Knoten eingefügt werden"});
    }
  }
  // A node on an edge and the crossing point of a cut are refused the same way.
  g.clear();
  int32_t i = 0;
  for (const std::u16string& n : folge) {
    g.insertSingleNode(std::make_unique<TEuklidGraphNode>(TKnotenDaten{20 + i % 100 * 5, 20 + i / 100 * 5, n}));
    ++i;
  }
  bauen("P:600,200 Q:700,300 R:600,300 S:700,200", "PQ RS");
  boxen.clear();
  const std::string vorher = bild();
  bool ok = false;
  g.setzeKnotenAufKante(punkt(650, 250), *kante("PQ"), ok);
  g.schneideKanten(*kante("PQ"), *kante("RS"), ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(bild(), vorher);
  EXPECT_EQ(boxen.size(), 2u);
}

TEST_F(EuklidGraph, ErlaubtePositionen) {
  bauen("A:100,100");
  struct TFall {
    int32_t x, y;
    bool erlaubt;
  };
  for (const TFall& f : std::vector<TFall>{{10, 50, false},
                                           {11, 50, true},
                                           {740, 50, false},
                                           {739, 50, true},
                                           {50, 10, false},
                                           {50, 390, false},
                                           {50, 389, true},
                                           {110, 100, false},
                                           {111, 100, true},
                                           {110, 110, false},
                                           {110, 111, true},
                                           {90, 90, false}}) {
    const std::size_t vorher = g.count();
    boxen.clear();
    bool ok = false;
    g.fuegeIsoliertenKnotenEin(punkt(f.x, f.y), ok);
    EXPECT_EQ(ok, f.erlaubt) << f.x << "," << f.y;
    EXPECT_EQ(g.count(), vorher + (f.erlaubt ? 1 : 0));
    if (f.erlaubt) {
      g.loescheKnoten(punkt(f.x, f.y), ok);
    } else {
      EXPECT_EQ(boxen,
                std::vector<std::string>{"Die Position ist zu nah am Rand oder Knoten liegen zu eng beieinander"});
    }
  }
  // Without node input only the border counts.
  EXPECT_TRUE(g.erlaubtePosition(100, 100, false));
  EXPECT_FALSE(g.erlaubtePosition(100, 100, true));
}

TEST_F(EuklidGraph, KnotenUnterDemKlick) {
  bauen("A:100,100 B:108,100");
  struct TFall {
    int32_t x, y;
    const char* name;
  };
  for (const TFall& f : std::vector<TFall>{{95, 95, "A"},
                                           {105, 105, "A"},  // A is first in list order
                                           {94, 100, "-"},
                                           {100, 106, "-"},
                                           {113, 100, "B"},
                                           {114, 100, "-"}}) {
    TEuklidGraphNode* n = g.knotenIdentifiziert(punkt(f.x, f.y), TFarbe::rot, false);
    EXPECT_EQ(n ? utf8(n->knotenDaten.name) : "-", f.name) << f.x << "," << f.y;
  }
  EXPECT_EQ(g.clickAnz, 0);
  EXPECT_TRUE(flaeche.protokoll.empty());
  // A counted hit is marked; a miss is neither counted nor drawn.
  g.knotenIdentifiziert(punkt(101, 99), TFarbe::rot, true);
  g.knotenIdentifiziert(punkt(150, 150), TFarbe::rot, true);
  EXPECT_EQ(g.clickAnz, 1);
  EXPECT_EQ(flaeche.protokoll,
            (std::vector<std::string>{"ellipse 95 95 105 105 schwarz/rot", "text A 95 82 schwarz/knopf"}));
}

TEST_F(EuklidGraph, KanteUnterDemKlick) {
  bauen("A:100,100 B:200,200 C:100,300 D:200,300 E:150,150", "AB CD");
  struct TFall {
    int32_t x, y;
    const char* kanten;
  };
  for (const TFall& f : std::vector<TFall>{
           {157, 150, "AB "},  // 4.95 pixels beside the diagonal
           {158, 150, ""},     // 5.66
           {143, 150, "AB "},
           {150, 302, "CD "},  // a horizontal edge: the rectangle widened by 2
           {150, 303, ""},
           {202, 300, "CD "},
           {203, 300, ""},
           {98, 300, "CD "},
           {100, 100, ""},  // exactly on an end: not this edge
           {100, 300, ""},
           {5, 300, ""},  // too near the border
       }) {
    const auto l = g.kantenIdentifiziert(punkt(f.x, f.y), true);
    EXPECT_EQ(kantenNamen(*l), f.kanten) << f.x << "," << f.y;
  }
  // Without binden an end counts; each edge once, the first match in list order first.
  EXPECT_EQ(kantenNamen(*g.kantenIdentifiziert(punkt(100, 100), false)), "AB ");
  g.insertEdge(knoten("E"), knoten("C"));
  EXPECT_EQ(kantenNamen(*g.kantenIdentifiziert(punkt(150, 150), false)), "AB CE ");
}

TEST_F(EuklidGraph, KanteEinfuegenMitZweiKlicks) {
  bauen("A:100,100 B:200,100 C:300,100", "AB");
  bool ok = false;
  // A first click beside every node is not counted.
  g.fuegeKanteEin(punkt(150, 150), ok);
  EXPECT_EQ(g.clickAnz, 0);
  g.fuegeKanteEin(punkt(101, 101), ok);
  EXPECT_EQ(g.clickAnz, 1);
  EXPECT_EQ(flaeche.protokoll.front(), "ellipse 95 95 105 105 schwarz/silber");
  g.fuegeKanteEin(punkt(250, 250), ok);  // the second click misses: still waiting
  EXPECT_EQ(g.clickAnz, 1);
  EXPECT_FALSE(ok);
  g.fuegeKanteEin(punkt(299, 103), ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(bild(), "A@100,100:BC B@200,100:A C@300,100:A");
  EXPECT_TRUE(boxen.empty());

  struct TFall {
    TKnotenDaten erster, zweiter;
    const char* text;
  };
  for (const TFall& f :
       std::vector<TFall>{{punkt(100, 100), punkt(104, 96), "Die ausgewählten Knoten müssen verschieden sein"},
                          {punkt(200, 100), punkt(100, 100), "Die Kante ist bereits vorhanden"}}) {
    g.clickAnz = 0;
    boxen.clear();
    flaeche.protokoll.clear();
    ok = false;
    g.fuegeKanteEin(f.erster, ok);
    g.fuegeKanteEin(f.zweiter, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(boxen, std::vector<std::string>{f.text});
    // The message ends the action and draws the graph over the marks.
    EXPECT_EQ(g.clickAnz, 0);
    EXPECT_EQ(flaeche.protokoll.back(), "text 200 200 100 schwarz/knopf");
    EXPECT_EQ(bild(), "A@100,100:BC B@200,100:A C@300,100:A");
  }
}

TEST_F(EuklidGraph, KnotenAufKante) {
  bauen("A:100,100 B:300,100", "AB");
  const auto l = g.kantenIdentifiziert(punkt(200, 102), true);
  ASSERT_EQ(l->count(), 1);
  bool ok = false;
  g.setzeKnotenAufKante(punkt(200, 102), static_cast<TGraphEdge&>(*l->getElemFirst()), ok);
  EXPECT_TRUE(ok);
  // At the click, not on the line; A-B is gone in both directions.
  EXPECT_EQ(bild(), "A@100,100:C B@300,100:C C@200,102:AB");
  TEuklidGraphNode mitte(punkt(200, 102));
  const TConnectedNode* c = g.findEdge(*knoten("A"), mitte);
  ASSERT_NE(c, nullptr);
  EXPECT_DOUBLE_EQ(static_cast<TReal&>(*c->quality).getValue(), std::hypot(100.0, 2.0));
}

TEST_F(EuklidGraph, KnotenUndKanteLoeschen) {
  bauen("A:100,100 B:200,100 C:300,100 D:400,100", "AB BC CD BD");
  bool ok = false;
  g.loescheKnoten(punkt(150, 150), ok);
  EXPECT_FALSE(ok);
  g.loescheKnoten(punkt(204, 95), ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(bild(), "A@100,100: C@300,100:D D@400,100:C");
  ok = false;
  g.loescheKante(*kante("DC"), ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(bild(), "A@100,100: C@300,100: D@400,100:");
}

TEST_F(EuklidGraph, KantenSchneiden) {
  struct TFall {
    const char* knoten;
    const char* kanten;
    const char* erste;
    const char* zweite;
    const char* nachher;  // empty: unchanged
    const char* meldung;  // empty: none
  };
  const std::string x = "A:100,100 B:300,300 C:100,300 D:300,100";
  const std::string t = "A:100,100 B:300,100 C:200,100 D:200,300";
  const std::vector<TFall> faelle = {
      // Crossing in their interiors: a new node with four edges.
      {x.c_str(), "AB CD", "AB", "CD", "A@100,100:E B@300,300:E C@100,300:E D@300,100:E E@200,200:ABCD", ""},
      // The second edge ends on the first, or the first on the second: that end joins both parts.
      {t.c_str(), "AB CD", "AB", "CD", "A@100,100:C B@300,100:C C@200,100:DAB D@200,300:C", ""},
      {t.c_str(), "AB CD", "DC", "BA", "A@100,100:C B@300,100:C C@200,100:DBA D@200,300:C", ""},
      {"A:100,100 B:300,100 C:100,300", "AB AC", "AB", "AC", "",
       "Die ausgewählten Kanten schneiden sich bereits im Knoten A"},
      {"A:100,100 B:300,100", "AB", "AB", "AB", "", "Der ausgewählten Kanten müssen verschieden sein"},
      {"A:100,100 B:300,100", "AB", "AB", "BA", "", "Der ausgewählten Kanten müssen verschieden sein"},
      {"A:100,100 B:200,100 C:300,200 D:400,300", "AB CD", "AB", "CD", "",
       "Die ausgewählten Kanten schneiden sich nicht"},
      {"A:100,100 B:200,100 C:100,200 D:200,200", "AB CD", "AB", "CD", "",
       "Die ausgewählten Kanten schneiden sich nicht"},
      {"A:100,100 B:300,100 C:200,100 D:400,100", "AB CD", "AB", "CD", "",
       "Die ausgewählten Kanten liegen aufeinander"},
      // One inside the other, whichever is chosen first.
      {"A:465,45 B:645,45 C:480,45 D:630,45", "AB CD", "AB", "CD", "", "Die ausgewählten Kanten liegen aufeinander"},
      {"A:465,45 B:645,45 C:480,45 D:630,45", "AB CD", "DC", "BA", "", "Die ausgewählten Kanten liegen aufeinander"},
  };
  for (const TFall& f : faelle) {
    g.clear();
    lage.clear();
    boxen.clear();
    bauen(f.knoten, f.kanten);
    const std::string vorher = bild();
    g.clickAnz = 1;
    bool ok = false;
    g.schneideKanten(*kante(f.erste), *kante(f.zweite), ok);
    const std::string erwartet = *f.nachher ? f.nachher : vorher;
    EXPECT_EQ(bild(), erwartet) << f.erste << " " << f.zweite;
    EXPECT_EQ(ok, *f.nachher != 0);
    if (*f.meldung) {
      EXPECT_EQ(boxen, std::vector<std::string>{f.meldung});
      EXPECT_EQ(g.clickAnz, 0);
      EXPECT_EQ(g.ziel, nullptr);
    } else {
      EXPECT_TRUE(boxen.empty());
    }
  }
}

TEST_F(EuklidGraph, KantenSchnitteZaehlen) {
  struct TFall {
    const char* knoten;
    const char* kanten;
    int32_t anzahl;
  };
  const std::vector<TFall> faelle = {
      {"A:100,100 B:300,300 C:100,300 D:300,100", "AB CD", 1},
      {"A:100,100 B:300,300 C:100,300", "AB AC", 0},                                  // a common end
      {"A:100,100 B:300,100 C:200,100 D:200,300", "AB CD", 1},                        // an end on an edge
      {"A:100,100 B:300,100 C:200,101 D:200,300", "AB CD", 0},                        // a pixel short of it
      {"A:100,100 B:300,100 C:200,100 D:400,100", "AB CD", 1},                        // lying on one another
      // Three in a row: A-B and B-C each lie on A-C, with which they share an end.
      {"A:100,100 B:200,100 C:300,100", "AB BC AC", 2},
      {"A:100,100 B:200,100 C:300,100 D:200,250", "AB AC AD CD", 1},                  // B on A-C, A-B drawn
      {"A:100,100 B:200,100 C:300,100", "AB BC", 0},                                  // a straight way through B
      {"A:100,100 B:300,300 C:100,300 D:300,100 E:50,50", "AB CD EB EC", 3},          // E-B lies on A-B, crosses C-D
      {"A:100,100 B:300,300 C:100,300 D:300,100 I:50,200 J:350,200", "AB CD IJ", 3},  // three through one point
      {"A:100,100 B:200,100 C:100,200 D:200,200", "AB CD AC BD", 0},
      {"", "", 0},
  };
  for (const TFall& f : faelle) {
    g.clear();
    lage.clear();
    bauen(f.knoten, f.kanten);
    TKantenDaten k1, k2;
    EXPECT_EQ(g.anzKantenSchnitte(k1, k2), f.anzahl) << f.knoten << " / " << f.kanten;
  }
  // The face search's own check leaves edges on one another at a common end to the face search,
  // which refuses them as a degenerate face; every other count includes them.
  {
    g.clear();
    lage.clear();
    bauen("A:100,100 B:200,100 C:300,100 D:200,250", "AB AC AD CD");
    TKantenDaten k1, k2;
    EXPECT_EQ(g.anzKantenSchnitte(k1, k2, false), 0);
    EXPECT_EQ(g.anzKantenSchnitte(k1, k2), 1);
  }
  // The last pair found names message 80.
  g.clear();
  lage.clear();
  bauen("A:100,100 B:300,300 C:100,300 D:300,100", "AB CD");
  ASSERT_EQ(g.anzKantenSchnitte(g.schnittKante1, g.schnittKante2), 1);
  EXPECT_EQ(g.fehlerText(TGraphMeldung::kantenUeberschneidung),
            "Die Kante BA läuft über die Kante DC. Eine der beiden Kanten entfernen oder Kanten zum Schnitt bringen "
            "oder durch Ziehen den Graphen überschneidungsfrei machen.");
}

// Whole pixels decide exactly: in every order of the nodes two edges lying on one another are
// one crossing pair, which message 80 names, and a dense drawing counts the same pairs.
TEST_F(EuklidGraph, KantenSchnitteInJederKnotenreihenfolge) {
  struct TFall {
    const char* name;
    std::vector<std::string> knoten;  // the first four are permuted
    std::string kanten;
  };
  std::string alle;
  for (char a = 'A'; a <= 'G'; ++a)
    for (char b = static_cast<char>(a + 1); b <= 'G'; ++b) alle += std::string{' ', a, b};
  const std::vector<TFall> faelle = {
      {"eine Kante in der anderen", {"A:465,45", "B:645,45", "C:480,45", "D:630,45"}, "AB CD"},
      // Every node joined to every other, four of them on one line.
      {"dicht", {"A:119,90", "B:140,90", "C:161,90", "D:189,90", "E:69,93", "F:142,27", "G:151,177"}, alle},
  };
  for (const TFall& f : faelle) {
    std::vector<std::string> knoten = f.knoten;
    std::sort(knoten.begin(), knoten.begin() + 4);
    std::optional<int32_t> erste;
    do {
      for (bool rueckwaerts : {false, true}) {
        std::string text;
        for (std::size_t i = 0; i < knoten.size(); ++i) text += knoten[rueckwaerts ? knoten.size() - 1 - i : i] + " ";
        g.clear();
        lage.clear();
        bauen(text, f.kanten);
        const int32_t anzahl = g.anzKantenSchnitte(g.schnittKante1, g.schnittKante2);
        if (!erste) erste = anzahl;
        EXPECT_EQ(anzahl, *erste) << f.name << ": " << text;
        if (f.knoten.size() > 4) continue;
        EXPECT_EQ(anzahl, 1) << text;
        // Message 80 names both edges, each by its two ends in either order.
        auto sortiert = [](std::u16string n) {
          std::sort(n.begin(), n.end());
          return utf8(n);
        };
        std::vector<std::string> genannt = {sortiert(g.schnittKante1.k1.name + g.schnittKante1.k2.name),
                                            sortiert(g.schnittKante2.k1.name + g.schnittKante2.k2.name)};
        std::sort(genannt.begin(), genannt.end());
        EXPECT_EQ(genannt, (std::vector<std::string>{"AB", "CD"})) << text;
      }
    } while (std::next_permutation(knoten.begin(), knoten.begin() + 4));
  }
}

TEST_F(EuklidGraph, Meldungen) {
  using M = TGraphMeldung;
  const std::vector<std::pair<M, std::string>> tabelle = {
      {M::graphLeer, "Der Graph ist leer"},
      {M::nurEinKnoten, "Der Graph hat nur einen Knoten"},
      {M::zuWenigKnotenFuerFlaechen, "Der Graph muss mindestens 3 Knoten besitzen"},
      {M::zuWenigKanten, "Es müssen mindestens zwei Kanten vorhanden sein"},
      {M::zuNahAmRand, "Die Position ist zu nah am Rand oder Knoten liegen zu eng beieinander"},
      {M::kantenSchneidenSichNicht, "Die ausgewählten Kanten schneiden sich nicht"},
      {M::kantenGleich, "Der ausgewählten Kanten müssen verschieden sein"},
      {M::knotenGleich, "Die ausgewählten Knoten müssen verschieden sein"},
      {M::kantenAufeinander, "Die ausgewählten Kanten liegen aufeinander"},
      {M::kanteVorhanden, "Die Kante ist bereits vorhanden"},
  };
  bauen("A:100,100 B:200,100", "AB");
  for (const auto& [meldung, text] : tabelle) {
    const int32_t nummer = static_cast<int32_t>(meldung);
    boxen.clear();
    flaeche.protokoll.clear();
    g.clickAnz = 1;
    g.fehlerMeldung(meldung);
    EXPECT_EQ(boxen, std::vector<std::string>{text}) << nummer;
    // From 13 on the action ends and the graph is drawn over the picture, without clearing.
    EXPECT_EQ(g.clickAnz, nummer >= 13 ? 0 : 1) << nummer;
    EXPECT_EQ(flaeche.protokoll.size(), nummer >= 13 ? 8u : 0u) << nummer;
  }
  g.entartet = std::make_unique<TListe>();
  for (const char* n : {"A", "B", "C1"})
    g.entartet->insertLast(
        std::make_unique<TEuklidGraphNode>(TKnotenDaten{1, 1, std::u16string(n, n + std::strlen(n))}));
  EXPECT_EQ(g.fehlerText(TGraphMeldung::entartetesPolygon), "Der Graph enthält das entartete Polygon ABC1.");
  boxen.clear();
  g.fehlerMeldung(static_cast<TGraphMeldung>(5));  // no such message
  EXPECT_TRUE(boxen.empty());
}

TEST_F(EuklidGraph, Zeichnen) {
  bauen("A:100,100 B:150,60 C:748,14", "AB");
  flaeche.protokoll.clear();
  g.graphAusgeben();
  EXPECT_EQ(flaeche.protokoll, (std::vector<std::string>{
                                   "rechteck 0 0 750 400 schwarz/knopf", "ellipse 95 95 105 105 schwarz/gruen",
                                   "text A 95 82 schwarz/knopf", "linie 100 100 150 60 schwarz/schwarz",
                                   "text 64 125 80 schwarz/knopf",  // length 64.03 at the middle
                                   "ellipse 145 55 155 65 schwarz/gruen", "text B 145 42 schwarz/knopf",
                                   "linie 150 60 100 100 schwarz/schwarz", "text 64 125 80 schwarz/knopf",
                                   "ellipse 743 9 753 19 schwarz/gruen",
                                   "text C 741 19 schwarz/knopf",  // below the node, inside the right border
                               }));
  // The map for the colouring: edges only; the switches come back.
  flaeche.protokoll.clear();
  g.nurFlaechenAusgeben();
  EXPECT_EQ(flaeche.protokoll,
            (std::vector<std::string>{"rechteck 0 0 750 400 schwarz/knopf", "linie 100 100 150 60 schwarz/schwarz",
                                      "linie 150 60 100 100 schwarz/schwarz"}));
  EXPECT_TRUE(g.ausgabe(TAusgabeModus::knotenAusgeben));
  EXPECT_TRUE(g.ausgabe(TAusgabeModus::knotenNamenAngeben));
  EXPECT_TRUE(g.ausgabe(TAusgabeModus::kantenLaengenAngeben));
  // The edge of the example is labelled 50 at (35, 40).
  flaeche.protokoll.clear();
  g.markiereKante(punkt(20, 20), punkt(50, 60), TFarbe::fuchsia);
  EXPECT_EQ(flaeche.protokoll,
            (std::vector<std::string>{"linie 20 20 50 60 fuchsia/fuchsia", "text 50 35 40 schwarz/knopf"}));
  // A graph without a surface draws nothing and measures the drawing area.
  TEuklidGraph ohne(nullptr);
  ohne.insertSingleNode(std::make_unique<TEuklidGraphNode>(punkt(50, 50)));
  ohne.graphAusgeben();
  EXPECT_TRUE(ohne.erlaubtePosition(739, 389, false));
  EXPECT_FALSE(ohne.erlaubtePosition(740, 389, false));
}

TEST_F(EuklidGraph, KnotenWerte) {
  TEuklidGraphNode a(TKnotenDaten{5, 10, u"A"});
  TEuklidGraphNode b(TKnotenDaten{3, 12, u"B"});
  TEuklidGraphNode c(TKnotenDaten{7, 10, u"C"});
  TEuklidGraphNode a2(TKnotenDaten{5, 10, u"Z"});
  EXPECT_EQ(a.compare(b), -1);  // y first
  EXPECT_EQ(b.compare(a), 1);
  EXPECT_EQ(a.compare(c), -1);  // then x
  EXPECT_EQ(a.compare(a2), 0);  // the name takes no part
  TInteger fremd(5);
  EXPECT_EQ(a.compare(fremd), 2);
  EXPECT_EQ(a.compare(c, 2), 0);
  EXPECT_EQ(a.compare(c, 1.5L), 2);
  EXPECT_EQ(a.compare(b, 2), 0);

  // Stored as x, y, name; read back with the name cut to 3 characters.
  TEuklidGraphNode lang(TKnotenDaten{-7, 70000, u"ABCDE"});
  std::ostringstream aus;
  TWriter w(aus);
  lang.saveValue(w);
  w.close();
  std::istringstream ein(aus.str());
  TReader r(ein);
  TEuklidGraphNode gelesen;
  gelesen.loadValue(r);
  EXPECT_EQ(gelesen.knotenDaten.x, -7);
  EXPECT_EQ(gelesen.knotenDaten.y, 70000);
  EXPECT_EQ(gelesen.knotenDaten.name, u"ABC");
  EXPECT_EQ(klassenRegister::erzeugenZumLesen("TEuklidGraphNode")->className(), "TEuklidGraphNode");
}

TEST_F(EuklidGraph, KopieUndVerschieben) {
  bauen("A:100,100 B:200,100 C:300,100", "AB BC");
  g.knotenName = u"C";
  g.ausgabe(TAusgabeModus::kantenLaengenAngeben) = false;
  auto kopie = g.copy();
  auto& k = dynamic_cast<TEuklidGraph&>(*kopie);
  EXPECT_EQ(k.compare(g), 0);
  EXPECT_EQ(k.image, &flaeche);
  EXPECT_EQ(k.knotenName, u"C");
  EXPECT_FALSE(k.ausgabe(TAusgabeModus::kantenLaengenAngeben));
  // Moving a node keeps its name and edges, with the lengths computed anew, and lookups
  // through the index find it at its new place.
  g.update(*knoten("B"), std::make_unique<TEuklidGraphNode>(TKnotenDaten{200, 200, u"B"}));
  EXPECT_EQ(bild(), "A@100,100:B C@300,100:B B@200,200:AC");
  EXPECT_EQ(g.findNode(*knoten("B")), nullptr);
  TEuklidGraphNode neu(punkt(200, 200));
  EXPECT_NE(g.findEdge(neu, *knoten("C")), nullptr);
  EXPECT_TRUE(g.kanteVorhanden(punkt(300, 100), punkt(200, 200)));
  EXPECT_FALSE(g.kanteVorhanden(punkt(300, 100), punkt(100, 100)));
}

TEST_F(EuklidGraph, Umrechnungen) {
  EXPECT_EQ(TEuklidGraph::vektorR2ToKnotenDaten({2.5L, 3.5L}).x, 2);  // halves to even
  EXPECT_EQ(TEuklidGraph::vektorR2ToKnotenDaten({2.5L, 3.5L}).y, 4);
  EXPECT_EQ(TEuklidGraph::vektorR2ToKnotenDaten({-0.6L, 7.49L}).x, -1);
  EXPECT_DOUBLE_EQ(TEuklidGraph::entfernungBerechnen(punkt(0, 0), punkt(3, 4)), 5.0);
  TListe l;
  l.insertLast(std::make_unique<TEuklidGraphNode>(TKnotenDaten{1, 2, u"P"}));
  l.insertLast(std::make_unique<TEuklidGraphNode>(TKnotenDaten{3, 4, u"Q7"}));
  EXPECT_EQ(TEuklidGraph::knotenListeToStr(l), u"PQ7");
  const auto polygon = TEuklidGraph::knotenListeToVektorR2Liste(l);
  ASSERT_EQ(polygon->count(), 2);
  EXPECT_EQ(static_cast<TTVektorR2&>(*polygon->getElemN(1)).vektorR2.y, 4.0L);
}

}  // namespace
