#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "lib/euklidgraphDatei.h"
#include "lib/wertStrom.h"

namespace {

const std::string keinGraph = "Die Datei enthält keinen gültigen Graphen";

// Writes graph files item by item, so that a test can put anything anywhere.
class TDatei {
 public:
  TDatei& zahl(int32_t v) {
    w.WriteInteger(v);
    return *this;
  }
  TDatei& text(const std::u16string& s) {
    w.WriteString(s);
    return *this;
  }
  TDatei& laenge(double v) {
    w.WriteFloat(v);
    return *this;
  }
  TDatei& knoten(int32_t x, int32_t y, const std::u16string& name, int32_t nachbarn) {
    return text(u"TGraphNode").text(u"TEuklidGraphNode").zahl(x).zahl(y).text(name).zahl(nachbarn);
  }
  TDatei& nachbar(int32_t x, int32_t y, const std::u16string& name, double l) {
    return text(u"TConnectedNode").text(u"TEuklidGraphNode").zahl(x).zahl(y).text(name).text(u"TReal").laenge(l);
  }
  std::string bytes() {
    w.close();
    return aus.str();
  }

 private:
  std::ostringstream aus;
  TWriter w{aus};
};

// The user's drawing, which no failed load may touch: A-B.
void zeichnung(TEuklidGraph& g) {
  g.insertSingleNode(std::make_unique<TEuklidGraphNode>(TKnotenDaten{100, 100, u"A"}));
  g.insertSingleNode(std::make_unique<TEuklidGraphNode>(TKnotenDaten{200, 100, u"B"}));
  g.insertEdge(std::make_unique<TEuklidGraphNode>(TKnotenDaten{100, 100, u"A"}),
               std::make_unique<TEuklidGraphNode>(TKnotenDaten{200, 100, u"B"}));
}

std::optional<std::string> laden(const std::string& bytes, TEuklidGraph& g) {
  std::istringstream ein(bytes);
  return euklidGraphDatei::lesen(ein, g);
}

TEST(EuklidGraphDatei, SpeichernUndLadenBehaeltAlles) {
  TEuklidGraph g(nullptr);
  const std::vector<TKnotenDaten> punkte = {{300, 200, u"Q"}, {100, 100, u"A"}, {200, 150, u"Z99"}, {50, 300, u"K"}};
  for (const auto& p : punkte) g.insertSingleNode(std::make_unique<TEuklidGraphNode>(p));
  auto k = [&](int i) { return std::make_unique<TEuklidGraphNode>(punkte[i]); };
  g.insertEdge(k(2), k(0));
  g.insertEdge(k(1), k(2));
  g.insertEdge(k(0), k(1));
  const std::string bytes = euklidGraphDatei::bytes(g);

  TEuklidGraph geladen(nullptr);
  ASSERT_EQ(laden(bytes, geladen), std::nullopt);
  EXPECT_EQ(geladen.compare(g), 0);
  // The same order of nodes and of neighbours, the same names and lengths: the same bytes.
  EXPECT_EQ(euklidGraphDatei::bytes(geladen), bytes);
  geladen.gotoN(2);
  EXPECT_EQ(geladen.getConnectedList()->count(), 2);
  EXPECT_EQ(TEuklidGraph::knotenDatenVon(geladen.getNode())->name, u"Z99");

  // The layout item by item: the count, then each node with its neighbour list.
  TDatei d;
  d.zahl(4)
      .knoten(300, 200, u"Q", 2)
      .nachbar(200, 150, u"Z99", std::hypot(100.0, 50.0))
      .nachbar(100, 100, u"A", std::hypot(200.0, 100.0))
      .knoten(100, 100, u"A", 2)
      .nachbar(200, 150, u"Z99", std::hypot(100.0, 50.0))
      .nachbar(300, 200, u"Q", std::hypot(200.0, 100.0))
      .knoten(200, 150, u"Z99", 2)
      .nachbar(300, 200, u"Q", std::hypot(100.0, 50.0))
      .nachbar(100, 100, u"A", std::hypot(100.0, 50.0))
      .knoten(50, 300, u"K", 0);
  EXPECT_EQ(d.bytes(), bytes);

  // An empty graph is a file with the count 0.
  TEuklidGraph leer(nullptr);
  TDatei null;
  EXPECT_EQ(euklidGraphDatei::bytes(leer), null.zahl(0).bytes());
  ASSERT_EQ(laden(euklidGraphDatei::bytes(leer), geladen), std::nullopt);
  EXPECT_TRUE(geladen.empty());
}

TEST(EuklidGraphDatei, KaputteDateienLassenDenGraphenUnveraendert) {
  using TBau = std::function<void(TDatei&)>;
  // A cut-short file, and the value stream's reason after keinGraph.
  const std::string kurz = "Die Datei ist zu kurz und enthält keinen vollständigen Graphen";
  const auto strom = [](const std::string& grund) { return keinGraph + " (" + grund + ")"; };
  struct TFall {
    const char* was;
    TBau bau;
    std::string text;
  };
  const std::vector<TFall> faelle = {
      {"leer", [](TDatei&) {}, kurz},
      {"erst ein Text", [](TDatei& d) { d.text(u"TGraphNode"); }, strom("Ungültiger Eigenschaftswert")},
      {"negative Anzahl", [](TDatei& d) { d.zahl(-1); }, strom("Ungültiger Eigenschaftswert")},
      {"zu kurz", [](TDatei& d) { d.zahl(2).knoten(20, 20, u"A", 0); }, kurz},
      {"unbekannte Klasse", [](TDatei& d) { d.zahl(1).text(u"TFoo").zahl(1); }, strom("Klasse TFoo nicht gefunden")},
      {"nicht lesbare Klasse", [](TDatei& d) { d.zahl(1).text(u"TGraph"); }, strom("Klasse TGraph nicht gefunden")},
      // A known class in the wrong place is refused where it stands, whatever follows.
      {"Eintrag kein Knoten", [](TDatei& d) { d.zahl(1).text(u"TInteger").text(u"Müll"); }, keinGraph},
      {"Knotenwert keiner", [](TDatei& d) { d.zahl(1).text(u"TGraphNode").text(u"TInteger").zahl(5); }, keinGraph},
      {"Nachbar kein Nachbareintrag", [](TDatei& d) { d.zahl(1).knoten(20, 20, u"A", 1).text(u"TGraphNode"); },
       keinGraph},
      {"Nachbarwert keiner",
       [](TDatei& d) { d.zahl(1).knoten(20, 20, u"A", 1).text(u"TConnectedNode").text(u"TString"); }, keinGraph},
      {"Länge kein TReal",
       [](TDatei& d) {
         d.zahl(2).knoten(20, 20, u"A", 1).text(u"TConnectedNode").text(u"TEuklidGraphNode").zahl(30).zahl(20);
         d.text(u"B").text(u"TInteger").zahl(10);
       },
       keinGraph},
      {"Länge unbekannt",
       [](TDatei& d) {
         d.zahl(2).knoten(20, 20, u"A", 1).text(u"TConnectedNode").text(u"TEuklidGraphNode").zahl(30).zahl(20);
         d.text(u"B").text(u"TZahl");
       },
       strom("Klasse TZahl nicht gefunden")},
      // Where the editor puts no node: within 10 pixels of the border, or beyond it.
      {"Knoten am Rand links", [](TDatei& d) { d.zahl(1).knoten(10, 200, u"A", 0); }, keinGraph},
      {"Knoten am Rand rechts", [](TDatei& d) { d.zahl(1).knoten(740, 200, u"A", 0); }, keinGraph},
      {"Knoten am Rand oben", [](TDatei& d) { d.zahl(1).knoten(300, 10, u"A", 0); }, keinGraph},
      {"Knoten am Rand unten", [](TDatei& d) { d.zahl(1).knoten(300, 390, u"A", 0).text(u"Rest"); }, keinGraph},
      {"Knoten außerhalb", [](TDatei& d) { d.zahl(1).knoten(300, -1, u"A", 0); }, keinGraph},
      {"Schlinge", [](TDatei& d) { d.zahl(1).knoten(20, 20, u"A", 1).nachbar(20, 20, u"A", 0); }, keinGraph},
      {"Nachbar doppelt",
       [](TDatei& d) {
         d.zahl(2).knoten(20, 20, u"A", 2).nachbar(30, 20, u"B", 10).nachbar(30, 20, u"X", 10);
         d.knoten(30, 20, u"B", 1).nachbar(20, 20, u"A", 10);
       },
       keinGraph},
      {"Knoten doppelt", [](TDatei& d) { d.zahl(2).knoten(20, 20, u"A", 0).knoten(20, 20, u"B", 0); }, keinGraph},
      {"Nachbar kein Knoten", [](TDatei& d) { d.zahl(1).knoten(20, 20, u"A", 1).nachbar(30, 20, u"B", 10); },
       keinGraph},
      {"Kante nur in einer Richtung",
       [](TDatei& d) { d.zahl(2).knoten(20, 20, u"A", 1).nachbar(30, 20, u"B", 10).knoten(30, 20, u"B", 0); },
       keinGraph},
      // A graph file is its one list section: bytes after it make it another kind of file.
      {"Rest nach dem Graphen", [](TDatei& d) { d.zahl(1).knoten(20, 20, u"A", 0).text(u"Rest"); },
       "Die Datei ist keine Graph-Datei: Nach dem Graphen folgen weitere Daten"},
      // The whole-file checks come after the value stream's errors.
      {"doppelt und zu kurz", [](TDatei& d) { d.zahl(3).knoten(20, 20, u"A", 0).knoten(20, 20, u"B", 0); },
       kurz},
  };
  for (const TFall& f : faelle) {
    TDatei d;
    f.bau(d);
    TEuklidGraph g(nullptr);
    zeichnung(g);
    const std::string vorher = euklidGraphDatei::bytes(g);
    EXPECT_EQ(laden(d.bytes(), g), f.text) << f.was;
    EXPECT_EQ(euklidGraphDatei::bytes(g), vorher) << f.was;
  }
}

TEST(EuklidGraphDatei, WasDerGraphHinnimmt) {
  // A length stored through an integer tag, a length that is not the distance, a name cut to
  // three characters, a neighbour entry with another name than its node, nodes at the places
  // nearest the border that the editor allows.
  TDatei d;
  d.zahl(3).knoten(11, 11, u"A", 1).text(u"TConnectedNode").text(u"TEuklidGraphNode").zahl(739).zahl(389);
  d.text(u"ZZ").text(u"TReal").zahl(7);
  d.knoten(739, 389, u"LANG", 1).nachbar(11, 11, u"A", 7).knoten(300, 200, u"C", 0);
  TEuklidGraph g(nullptr);
  ASSERT_EQ(laden(d.bytes(), g), std::nullopt);
  EXPECT_EQ(g.count(), 3);
  EXPECT_EQ(g.edgeCount(), 1);
  g.gotoN(1);
  EXPECT_EQ(TEuklidGraph::knotenDatenVon(g.getNode())->name, u"LAN");
  g.gotoN(0);
  TListe& vonA = *g.getConnectedList();
  vonA.reset();
  EXPECT_EQ(TEuklidGraph::knotenDatenVon(g.getNeighbour(vonA))->name, u"LAN");
  g.gotoN(1);
  TListe& l = *g.getConnectedList();
  l.reset();
  EXPECT_EQ(static_cast<TReal*>(g.getQualityOfNeighbour(l))->getValue(), 7.0);

  // The edge with the altered length is there for the editing, and deleting its node ends.
  EXPECT_TRUE(g.kanteVorhanden(TKnotenDaten{11, 11, {}}, TKnotenDaten{739, 389, {}}));
  TEuklidGraphNode ecke(TKnotenDaten{11, 11, {}});
  g.deleteNode(ecke);
  EXPECT_EQ(g.count(), 2);
  EXPECT_EQ(g.edgeCount(), 0);
}

TEST(EuklidGraphDatei, DateiName) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  TEuklidGraph g(nullptr);
  zeichnung(g);
  const std::string name = ordner.filePath(QStringLiteral("fehlt.gph")).toStdString();
  const auto fehler = euklidGraphDatei::lesen(name, g);
  ASSERT_TRUE(fehler);
  EXPECT_EQ(*fehler, "Die Datei „" + name + "“ gibt es nicht");
  EXPECT_EQ(g.count(), 2);
  const auto ordnerFehler = euklidGraphDatei::lesen(ordner.path().toStdString(), g);
  EXPECT_EQ(ordnerFehler, "Die Datei „" + ordner.path().toStdString() + "“ ist ein Ordner");
  EXPECT_EQ(g.count(), 2);
}

}  // namespace
