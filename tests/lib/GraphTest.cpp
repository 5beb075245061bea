/*
 * Tests TGraph through TPunktGraph, a subclass whose nodes are lettered points and whose edge
 * quality is their Euclidean distance. The parameterised fixture runs every Graph test twice, once
 * with integer node values and once with one-letter text values. Each test builds a graph from a
 * compact text of points and edges, then renders it back with the helpers bild, namen, kanten and
 * laenge. The tests check the adjacency lists and the graph's cursor position after lookups,
 * inserts, deletes and moves. They also cover saving and loading, foreign or damaged entries, edge
 * comparison, tolerance lookups, the base class's abort messages and the class register.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "lib/graphclss.h"
#include "lib/wertStrom.h"

namespace {

// A graph of lettered points with the Euclidean distance as quality. Its node values are
// integers (the graph keys them: lookups go through its index) or one-letter texts (no key:
// lookups scan); every test runs with both and must see the same.
class TPunktGraph : public TGraph {
 public:
  // alsText chooses the kind of node value; u goes to TGraph as its undirected flag, which copy
  // passes on through ungerichtet.
  TPunktGraph(bool alsText, bool u) : TGraph(u), text(alsText) {}

  // Each call returns a new owned value, so every lookup in these tests matches by value and never
  // by object identity. In text mode 'A' becomes the text "A"; otherwise it becomes the TInteger
  // holding the character's code.
  std::unique_ptr<TBase> k(char c) const {
    if (text) return std::make_unique<TString>(std::u16string(1, static_cast<char16_t>(c)));
    return std::make_unique<TInteger>(c);
  }
  // Reverses k for either kind of value. A null pointer gives '-', so helpers can print a missing
  // neighbour. Any value that is not a TInteger is read as a text.
  static char name(TBase* nd) {
    if (!nd) return '-';
    if (auto* i = dynamic_cast<TInteger*>(nd)) return static_cast<char>(i->getValue());
    return static_cast<char>(static_cast<TString*>(nd)->getValue().at(0));
  }

  // Finds both letters in lage; at() throws for a letter without coordinates, so a point needs its
  // position before it gets an edge or a node is moved onto it. Example: A(0,0) and C(3,4) give
  // hypot(3,4) = 5.
  std::unique_ptr<TBase> computeQuality(TBase& a, TBase& b) override {
    const auto [ax, ay] = lage.at(name(&a));
    const auto [bx, by] = lage.at(name(&b));
    return std::make_unique<TReal>(std::hypot(ax - bx, ay - by));
  }
  // Node and edge drawings go to the same log, so one string shows the order write() uses: "A "
  // for a node, "AB " for an edge.
  void drawNode(TBase& nd) override { gezeichnet += std::string(1, name(&nd)) + " "; }
  void drawEdge(TBase& a, TBase& b) override { gezeichnet += std::string{name(&a), name(&b)} + " "; }
  // lage is copied so the copy can compute qualities of its own, as a later update on a copy
  // requires.
  std::unique_ptr<TBase> copy() override {
    auto g = std::make_unique<TPunktGraph>(text, ungerichtet);
    g->lage = lage;
    copyNodes(*g);
    return g;
  }

  bool text;
  // Coordinates by letter, read by computeQuality.
  std::map<char, std::pair<double, double>> lage;
  // Log filled by drawNode and drawEdge, in call order.
  std::string gezeichnet;
};

// Each entry in order with its neighbours in order: "A:BC B:A C:A".
std::string bild(TPunktGraph& g) {
  // Uses the graph's own cursor, so after this call the graph's cursor is at the end. Each
  // neighbour list is walked with its own cursor.
  std::string s;
  for (g.reset(); !g.endpos(); g.advance()) {
    if (!s.empty()) s += ' ';
    s += std::string(1, TPunktGraph::name(g.getNode())) + ":";
    TListe& l = *g.getConnectedList();
    for (l.reset(); !l.endpos(); l.advance()) s += TPunktGraph::name(g.getNeighbour(l));
  }
  return s;
}

// Returns -1 when findEdge finds nothing, a value no distance can take.
double laenge(TPunktGraph& g, char a, char b) {
  TConnectedNode* c = g.findEdge(*g.k(a), *g.k(b));
  return c ? static_cast<TReal*>(c->quality.get())->getValue() : -1;
}

std::string namen(TListe& l) {
  std::string s;
  for (l.reset(); !l.endpos(); l.advance()) s += TPunktGraph::name(l.getElem());
  return s;
}

// Each element is read as a TGraphEdge, and the letters follow its node1, node2 order.
std::string kanten(TListe& l) {
  std::string s;
  for (l.reset(); !l.endpos(); l.advance()) {
    auto& k = static_cast<TGraphEdge&>(*l.getElem());
    if (!s.empty()) s += ' ';
    s += std::string{TPunktGraph::name(k.node1.get()), TPunktGraph::name(k.node2.get())};
  }
  return s;
}

// The parameter is passed to TPunktGraph as alsText: false gives integer values and true gives
// text values.
class Graph : public ::testing::TestWithParam<bool> {
 protected:
  // Points as "A:0,0 B:3,4", edges as "AB BC", inserted in that order.
  std::unique_ptr<TPunktGraph> graph(const std::string& punkte, const std::string& kantenText, bool ungerichtet = true) {
    // Nodes are inserted in token order, so the list order follows the text. For "D:-1,0" the
    // comma is at index 4, substr(2, 2) gives "-1" and substr(5) gives "0". Edges are inserted
    // after all the points, so every end already has coordinates.
    auto g = std::make_unique<TPunktGraph>(GetParam(), ungerichtet);
    std::istringstream p(punkte);
    std::string punkt;
    while (p >> punkt) {
      const char c = punkt[0];
      const auto komma = punkt.find(',');
      g->lage[c] = {std::stod(punkt.substr(2, komma - 2)), std::stod(punkt.substr(komma + 1))};
      g->insertSingleNode(g->k(c));
    }
    std::istringstream e(kantenText);
    std::string kante;
    while (e >> kante) g->insertEdge(g->k(kante[0]), g->k(kante[1]));
    return g;
  }

  // A right triangle: AB is 3, BC is 4 and AC is 5.
  const std::string dreieck345 = "A:0,0 B:3,0 C:3,4";
};

// Names the two runs "Zahlen" (integer values) and "Texte" (text values).
INSTANTIATE_TEST_SUITE_P(Knotenwerte, Graph, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Texte" : "Zahlen"; });

TEST_P(Graph, KantenEinfuegen) {
  auto g = graph(dreieck345, "AB AB BA");
  EXPECT_EQ(bild(*g), "A:B B:A C:");  // an existing edge stays single, in both directions
  g->insertEdge(g->k('A'), g->k('Z'));  // not a node: nothing changes
  g->insertEdge(g->k('Z'), g->k('A'));
  EXPECT_EQ(bild(*g), "A:B B:A C:");
  g->insertEdge(g->k('C'), g->k('A'));
  EXPECT_EQ(bild(*g), "A:BC B:A C:A");
  // The undirected insert put CA into both entries, so the edge is found from either end with the
  // same length.
  EXPECT_EQ(laenge(*g, 'C', 'A'), 5.0);
  EXPECT_EQ(laenge(*g, 'A', 'C'), 5.0);
  EXPECT_EQ(laenge(*g, 'B', 'C'), -1);

  // Directed: BA is a separate edge from AB, and the repeated AC stays single. Here edgeCount
  // counts each stored entry, giving 3.
  auto gerichtet = graph(dreieck345, "AB BA AC AC", false);
  EXPECT_EQ(bild(*gerichtet), "A:BC B:A C:");
  EXPECT_EQ(gerichtet->edgeCount(), 3);
}

TEST_P(Graph, KantenZaehlenBehaeltDenCursor) {
  auto g = graph(dreieck345, "AB BC CA");
  // The cursor is set away from 0 to show that edgeCount restores it.
  g->gotoN(1);
  EXPECT_EQ(g->edgeCount(), 3);
  EXPECT_EQ(g->currentPos(), 1);
  EXPECT_EQ(graph(dreieck345, "")->edgeCount(), 0);
}

TEST_P(Graph, SuchenLaesstDenCursorAufDemFund) {
  auto g = graph("A:0,0 B:1,0 C:2,0 D:3,0 E:4,0", "AB AD AE");
  // A hit leaves the cursor on the found entry, D at index 3. A miss leaves it at the end.
  EXPECT_EQ(TPunktGraph::name(g->findNode(*g->k('D'))), 'D');
  EXPECT_EQ(g->currentPos(), 3);
  EXPECT_EQ(TPunktGraph::name(g->getNode()), 'D');
  EXPECT_EQ(g->findNode(*g->k('X')), nullptr);
  EXPECT_TRUE(g->endpos());
  EXPECT_EQ(g->findConnectedList(*g->k('X')), nullptr);
  // From E: its neighbour A, then A's list B, D (E is already seen). C has no edges, so it is
  // absent.
  EXPECT_EQ(namen(*g->breitenDurchlauf(*g->k('E'))), "EABD");

  TConnectedNode* c = g->findEdge(*g->k('A'), *g->k('D'));
  ASSERT_NE(c, nullptr);
  // findEdge moves both cursors: the graph's to A's entry (0) and A's list's to D (list B D E,
  // index 1).
  EXPECT_EQ(g->currentPos(), 0);
  TListe& l = *g->getConnectedList();
  EXPECT_EQ(l.currentPos(), 1);
  EXPECT_EQ(l.getElem(), c);
  // getQualityOfNeighbour gives the stored quality object itself, not a copy.
  EXPECT_EQ(g->getQualityOfNeighbour(l), c->quality.get());
  // A node without the edge: the graph's cursor on its entry, its list at the end.
  EXPECT_EQ(g->findEdge(*g->k('C'), *g->k('A')), nullptr);
  EXPECT_EQ(g->currentPos(), 2);
  EXPECT_TRUE(g->getConnectedList()->endpos());
  EXPECT_EQ(g->getNeighbour(*g->getConnectedList()), nullptr);

  // Removing an entry in the middle moves the later ones up.
  g->deleteNode(*g->k('B'));
  EXPECT_EQ(bild(*g), "A:DE C: D:A E:A");
  g->findNode(*g->k('E'));
  // After B goes, E moves up from 4 to 3, so lookups must follow the shifted positions.
  EXPECT_EQ(g->currentPos(), 3);
  // Elements put in through the list itself are found as well.
  g->insertFirst(std::make_unique<TGraphNode>(g->k('F')));
  g->findNode(*g->k('E'));
  EXPECT_EQ(g->currentPos(), 4);
  ASSERT_NE(g->findNode(*g->k('F')), nullptr);
  EXPECT_EQ(g->currentPos(), 0);
  g->clear();
  EXPECT_EQ(g->findNode(*g->k('A')), nullptr);
}

TEST_P(Graph, GleicheEintraegeFindetDerErste) {
  // Only a damaged file holds a node twice; lookups then see the first in list order.
  auto g = graph("A:0,0 B:1,0", "");
  // A second entry for A, with a neighbour B of quality 1.0 that B's own list does not mirror.
  auto zweites = std::make_unique<TGraphNode>(g->k('A'));
  zweites->connected->insertLast(std::make_unique<TConnectedNode>(g->k('B'), std::make_unique<TReal>(1.0)));
  g->insertLast(std::move(zweites));
  EXPECT_EQ(bild(*g), "A: B: A:B");
  g->findNode(*g->k('A'));
  EXPECT_EQ(g->currentPos(), 0);
  EXPECT_EQ(g->partCount(), 2);
  // Removes the first, isolated A entry. The remaining A entry is then found at position 1,
  // together with its edge.
  g->deleteSingleNode(*g->k('A'));
  EXPECT_EQ(bild(*g), "B: A:B");
  EXPECT_NE(g->findEdge(*g->k('A'), *g->k('B')), nullptr);
  EXPECT_EQ(g->currentPos(), 1);
}

TEST_P(Graph, KnotenLoeschen) {
  auto g = graph("A:0,0 B:1,0 C:0,1 D:-1,0", "AB AC AD BC");
  g->deleteSingleNode(*g->k('A'));  // has neighbours: stays
  EXPECT_EQ(g->count(), 4);
  // deleteNode also removes A from the lists of B, C and D, which leaves D isolated.
  g->deleteNode(*g->k('A'));
  EXPECT_EQ(bild(*g), "B:C C:B D:");
  g->deleteSingleNode(*g->k('D'));
  EXPECT_EQ(bild(*g), "B:C C:B");
  // An absent value leaves the graph unchanged.
  g->deleteNode(*g->k('X'));
  EXPECT_EQ(bild(*g), "B:C C:B");

  auto weg = graph("A:0,0 B:1,0 C:2,0", "AB BC");
  weg->deleteNode(*weg->k('B'));
  EXPECT_EQ(bild(*weg), "A: C:");

  // Deleting with an object of the graph itself.
  auto schleife = graph("A:0,0 B:1,0", "AA AB");
  EXPECT_EQ(bild(*schleife), "A:AB B:A");
  // The argument lies inside B's neighbour list, which the deletion itself edits. The result shows
  // that A, its loop and B's entry for A are all removed.
  TListe& nachbarnVonB = *schleife->findConnectedList(*schleife->k('B'));
  nachbarnVonB.reset();
  schleife->deleteNode(*schleife->getNeighbour(nachbarnVonB));
  EXPECT_EQ(bild(*schleife), "B:");
}

TEST_P(Graph, KanteLoeschen) {
  auto g = graph(dreieck345, "AB BC CA");
  // In the undirected graph one call removes both directions. C keeps its list order BA: B came
  // from BC, A from CA.
  g->deleteEdge(*g->k('B'), *g->k('A'));
  EXPECT_EQ(bild(*g), "A:C B:C C:BA");
  g->deleteEdge(*g->k('B'), *g->k('A'));
  g->deleteEdge(*g->k('X'), *g->k('A'));
  EXPECT_EQ(bild(*g), "A:C B:C C:BA");
  // The far end may be the very object stored in the entry that goes.
  g->findNode(*g->k('A'));
  TListe& l = *g->getConnectedList();
  l.reset();
  // Passes C, the value object stored in A's own list.
  g->deleteEdge(*g->k('A'), *g->getNeighbour(l));
  EXPECT_EQ(bild(*g), "A: B:C C:B");
}

TEST_P(Graph, KnotenVerschieben) {
  auto g = graph("A:0,0 B:3,0 C:6,0 D:9,9", "AB BC");
  // E needs coordinates before the move, because qualities are recomputed for the new value.
  g->lage['E'] = {3, 4};
  g->update(*g->k('B'), g->k('E'));
  // E's entry ends up last in the list. A(0,0) and C(6,0) are both 5 from E(3,4).
  EXPECT_EQ(bild(*g), "A:E C:E D: E:AC");
  EXPECT_EQ(laenge(*g, 'A', 'E'), 5.0);
  EXPECT_EQ(laenge(*g, 'C', 'E'), 5.0);
  g->update(*g->k('X'), g->k('F'));  // not a node: nothing
  EXPECT_EQ(bild(*g), "A:E C:E D: E:AC");
  // Moving a node onto another merges their edges.
  g->update(*g->k('A'), g->k('D'));
  // A's entry is gone. E's list drops A and gains D at its end, and D's entry keeps its place.
  EXPECT_EQ(bild(*g), "C:E D:E E:CD");
}

TEST_P(Graph, KnotenAufKante) {
  auto g = graph("A:0,0 B:4,0", "AB");
  g->lage['C'] = {2, 0};
  // AB is replaced by AC and CB, and each is 2 long, from the positions set in lage.
  g->insertNodeOnEdge(g->k('C'), g->k('A'), g->k('B'));
  EXPECT_EQ(bild(*g), "A:C B:C C:AB");
  EXPECT_EQ(laenge(*g, 'A', 'B'), -1);
  EXPECT_EQ(laenge(*g, 'B', 'C'), 2.0);
  // An existing node is used.
  g->insertNodeOnEdge(g->k('B'), g->k('A'), g->k('C'));
  // B already exists, so no entry is added. AC is split into AB and BC, and A is appended to B's
  // list.
  EXPECT_EQ(bild(*g), "A:B B:CA C:B");
}

TEST_P(Graph, TeileUndFlaechen) {
  const std::string zweiDreiecke = "A:0,0 B:1,0 C:0,1 D:5,5 E:6,5 F:5,6";
  // The expected areas fit V - E + F = 1 + parts: two triangles give 1 + 2 - 6 + 6 = 3, one gives
  // 2, the square with a diagonal 3, and the empty graph 1.
  auto zwei = graph(zweiDreiecke, "AB BC CA DE EF FD");
  EXPECT_EQ(zwei->partCount(), 2);
  EXPECT_EQ(zwei->areaCount(), 3);
  auto eins = graph(dreieck345, "AB BC CA");
  EXPECT_EQ(eins->partCount(), 1);
  EXPECT_EQ(eins->areaCount(), 2);
  auto quadrat = graph("A:0,0 B:1,0 C:1,1 D:0,1", "AB BC CD DA AC");
  EXPECT_EQ(quadrat->areaCount(), 3);
  auto einzeln = graph(zweiDreiecke, "AB");
  EXPECT_EQ(einzeln->partCount(), 5);  // an isolated node is a part
  EXPECT_EQ(graph("", "")->partCount(), 0);
  EXPECT_EQ(graph("", "")->areaCount(), 1);
}

TEST_P(Graph, BreitenDurchlauf) {
  auto g = graph("A:0,0 B:1,0 C:2,0 D:3,0 E:4,0 F:5,0", "AC AB BD CD DE");
  // Neighbours are visited in list order. From A: C, B (inserted in that order), then D through C,
  // then E. F is unreachable.
  EXPECT_EQ(namen(*g->breitenDurchlauf(*g->k('A'))), "ACBDE");
  EXPECT_EQ(namen(*g->breitenDurchlauf(*g->k('D'))), "DBCEA");
  EXPECT_EQ(namen(*g->breitenDurchlauf(*g->k('F'))), "F");
  // A value that is not a node still appears as the only element of the result.
  EXPECT_EQ(namen(*g->breitenDurchlauf(*g->k('X'))), "X");
  // In a directed graph only what the edges lead to.
  auto gerichtet = graph("A:0,0 B:1,0 C:2,0", "AB CB", false);
  EXPECT_EQ(namen(*gerichtet->breitenDurchlauf(*gerichtet->k('B'))), "B");
  EXPECT_EQ(gerichtet->partCount(), 2);  // from A: A, B; then C (which reaches B again)
}

TEST_P(Graph, UngeradeOrdnungen) {
  auto weg = graph("A:0,0 B:1,0 C:2,0", "AB BC");
  // A and C have odd degree 1, and C, the later one in list order, is returned.
  EXPECT_EQ(TPunktGraph::name(weg->zweimalUngeradeOrdnung()), 'C');
  EXPECT_FALSE(weg->nurGeradeOrdnungen());
  auto stern = graph("A:0,0 B:1,0 C:2,0 D:3,0", "AB AC AD");
  // Four odd nodes (A with 3; B, C, D with 1) give null, as do the two separate edges below.
  EXPECT_EQ(stern->zweimalUngeradeOrdnung(), nullptr);
  auto vier = graph("A:0,0 B:1,0 C:2,0 D:3,0", "AB CD");
  EXPECT_EQ(vier->zweimalUngeradeOrdnung(), nullptr);
  EXPECT_TRUE(graph("", "")->nurGeradeOrdnungen());
  EXPECT_TRUE(graph(dreieck345, "AB BC CA")->nurGeradeOrdnungen());
}

TEST_P(Graph, SortierteKantenliste) {
  auto g = graph(dreieck345, "CA AB BC");
  auto l = g->graphToSortEdgeList();
  // Ascending by length: 3, 4, 5. Each undirected edge appears once, with A first for the edge
  // inserted as CA.
  EXPECT_EQ(kanten(*l), "AB BC AC");
  ASSERT_EQ(l->count(), 3);
  EXPECT_EQ(static_cast<TReal*>(static_cast<TGraphEdge*>(l->getElemN(2))->quality.get())->getValue(), 5.0);
  EXPECT_TRUE(static_cast<TGraphEdge*>(l->getElemFirst())->ungerichtet);
  // Among equal qualities only the first of them is compared, so a reverse edge can stay.
  auto quadrat = graph("A:0,0 B:1,0 C:1,1 D:0,1", "AB BC CD DA");
  EXPECT_EQ(kanten(*quadrat->graphToSortEdgeList()), "DA CD BC BA AD AB");
}

TEST_P(Graph, ZeichnenInListenfolge) {
  auto g = graph(dreieck345, "AB CA");
  g->write();
  // Each entry's node is drawn, then each of its edges. An undirected edge is drawn from both
  // ends.
  EXPECT_EQ(g->gezeichnet, "A AB AC B BA C CA ");
}

TEST_P(Graph, VergleichUndKopie) {
  auto g = graph(dreieck345, "AB BC CA");
  auto andersHerum = graph("C:3,4 A:0,0 B:3,0", "CB AC BA");
  auto ohneKante = graph(dreieck345, "AB BC");
  // Entry order and insertion order do not matter: 0. A missing edge, a missing node or a plain
  // list that is not a graph all give 2.
  EXPECT_EQ(g->compare(*andersHerum), 0);
  EXPECT_EQ(g->compare(*ohneKante), 2);
  EXPECT_EQ(g->compare(*graph("A:0,0 B:3,0", "AB")), 2);
  TListe liste;
  EXPECT_EQ(g->compare(liste), 2);

  auto kopie = g->copy();
  auto& k = static_cast<TPunktGraph&>(*kopie);
  EXPECT_TRUE(k.ungerichtet);
  EXPECT_EQ(bild(k), bild(*g));
  // Deleting from the copy leaves the original's lists as they were.
  k.deleteNode(*k.k('A'));
  EXPECT_EQ(bild(*g), "A:BC B:AC C:BA");
  EXPECT_EQ(g->compare(k), 2);

  TGraph basis(true);
  // The base graph's copy keeps its class and the undirected flag.
  auto leer = basis.copy();
  EXPECT_EQ(leer->className(), "TGraph");
  EXPECT_TRUE(static_cast<TGraph&>(*leer).ungerichtet);
}

std::string gespeichert(TListe& l) {
  std::ostringstream o;
  l.save(o);
  return o.str();
}

TEST_P(Graph, SpeichernUndLaden) {
  auto g = graph("A:0,0 B:3,4 C:0,4", "AB CB");
  const std::string bytes = gespeichert(*g);
  // The coordinates are copied so the loaded graph can compute qualities itself. The round trip
  // must reproduce the stored lengths, B(3,4) to C(0,4) = 3, and the same bytes.
  auto zurueck = std::make_unique<TPunktGraph>(GetParam(), true);
  zurueck->lage = g->lage;
  std::istringstream s(bytes);
  zurueck->load(s);
  EXPECT_EQ(bild(*zurueck), "A:B B:AC C:B");
  EXPECT_EQ(zurueck->compare(*g), 0);
  EXPECT_EQ(laenge(*zurueck, 'B', 'C'), 3.0);
  EXPECT_EQ(gespeichert(*zurueck), bytes);
  zurueck->deleteNode(*zurueck->k('B'));
  EXPECT_EQ(bild(*zurueck), "A: C:");
}

TEST(GraphDatei, Eintraege) {
  TPunktGraph g(false, true);
  g.lage = {{'A', {0, 0}}, {'B', {3, 4}}};
  g.insertSingleNode(g.k('A'));
  g.insertSingleNode(g.k('B'));
  g.insertEdge(g.k('A'), g.k('B'));
  // Builds each class-name field of the expected stream as it appears in it: a fixed byte, a
  // length byte, then the name.
  auto text = [](const std::string& t) { return std::string{6, static_cast<char>(t.size())} + t; };
  const std::string fuenf("\x05\0\0\0\0\0\0\0\xA0\x01\x40", 11);
  // Entries come in list order, each with its class, its value and its neighbour entries. Each
  // neighbour entry carries a TReal quality written with the same bytes, fuenf.
  const std::string erwartet = std::string("\x02\x02", 2) +                                  //
                               text("TGraphNode") + text("TInteger") + "\x02" "A" "\x02\x01" +  //
                               text("TConnectedNode") + text("TInteger") + "\x02" "B" + text("TReal") + fuenf +
                               text("TGraphNode") + text("TInteger") + "\x02" "B" "\x02\x01" +  //
                               text("TConnectedNode") + text("TInteger") + "\x02" "A" + text("TReal") + fuenf;
  EXPECT_EQ(gespeichert(g), erwartet);

  // A neighbour entry without a quality has no form in the file.
  TPunktGraph ohne(false, true);
  ohne.insertSingleNode(ohne.k('A'));
  // A neighbour entry whose quality is null makes save throw TStromFehler.
  ohne.findConnectedList(*ohne.k('A'))->insertLast(std::make_unique<TConnectedNode>(ohne.k('A'), nullptr));
  std::ostringstream o;
  EXPECT_THROW(ohne.save(o), TStromFehler);
}

TEST(GraphDatei, VeraenderteLaengenBlockierenNichts) {
  // A file whose stored length does not match the points: the edge cannot be found by its
  // quality, but deleting and moving its nodes still end and leave nothing behind.
  TPunktGraph g(false, true);
  g.lage = {{'A', {0, 0}}, {'B', {3, 4}}, {'C', {0, 4}}, {'D', {9, 9}}};
  for (char c : {'A', 'B', 'C'}) g.insertSingleNode(g.k(c));
  g.insertEdge(g.k('A'), g.k('B'));
  g.insertEdge(g.k('B'), g.k('C'));
  // Both directions get a quality of 7 instead of the real 5, so findEdge no longer matches the
  // A-B edge after the load.
  g.findEdge(*g.k('A'), *g.k('B'))->quality = std::make_unique<TReal>(7.0);
  g.findEdge(*g.k('B'), *g.k('A'))->quality = std::make_unique<TReal>(7.0);
  std::istringstream s(gespeichert(g));
  TPunktGraph geladen(false, true);
  geladen.lage = g.lage;
  geladen.load(s);
  EXPECT_EQ(geladen.findEdge(*geladen.k('A'), *geladen.k('B')), nullptr);
  auto kopie = geladen.copy();
  auto& k = static_cast<TPunktGraph&>(*kopie);
  // The move recomputes the edge: D(9,9) to B(3,4) is hypot(6,5).
  k.update(*k.k('A'), k.k('D'));
  EXPECT_EQ(bild(k), "B:CD C:B D:B");  // the moved node keeps its neighbours
  EXPECT_EQ(laenge(k, 'D', 'B'), std::hypot(6.0, 5.0));
  geladen.deleteNode(*geladen.k('B'));
  EXPECT_EQ(bild(geladen), "A: C:");

  // Only one of the two entries altered: deleting the node with the sound entry removes the
  // other one too, so that no entry points to a node that is gone.
  TPunktGraph einseitig(false, true);
  einseitig.lage = g.lage;
  for (char c : {'A', 'B', 'C'}) einseitig.insertSingleNode(einseitig.k(c));
  einseitig.insertEdge(einseitig.k('A'), einseitig.k('B'));
  einseitig.insertEdge(einseitig.k('B'), einseitig.k('C'));
  einseitig.findEdge(*einseitig.k('A'), *einseitig.k('B'))->quality = std::make_unique<TReal>(7.0);
  einseitig.deleteNode(*einseitig.k('B'));
  EXPECT_EQ(bild(einseitig), "A: C:");
}

TEST(GraphDatei, FremdeElementeWerdenUebergangen) {
  // Elements that are no node entries, and neighbour entries that are no neighbour entries:
  // the graph passes over them instead of misreading them.
  TPunktGraph g(false, true);
  g.lage = {{'A', {0, 0}}, {'B', {3, 4}}};
  g.insertSingleNode(g.k('A'));
  // A raw TInteger sits between the two node entries, and a TString is put in front of A's
  // neighbours.
  g.insertLast(std::make_unique<TInteger>('B'));
  g.insertSingleNode(g.k('B'));
  g.insertEdge(g.k('A'), g.k('B'));
  g.findConnectedList(*g.k('A'))->insertFirst(std::make_unique<TString>(u"B"));
  EXPECT_EQ(g.count(), 3);
  // The three neighbour elements are halved by integer division, giving 1.
  EXPECT_EQ(g.edgeCount(), 1);  // three neighbour elements, halved
  EXPECT_EQ(g.partCount(), 1);
  g.write();
  EXPECT_EQ(g.gezeichnet, "A AB B BA ");
  // The foreign elements are skipped by partCount, write and the sorted edge list alike.
  EXPECT_EQ(kanten(*g.graphToSortEdgeList()), "AB");
  g.deleteNode(*g.k('A'));
  EXPECT_EQ(g.count(), 2);
  // The raw TInteger 'B' comes first, at 0, yet the node entry at position 1 is returned.
  TBase* b = g.findNode(*g.k('B'));
  EXPECT_EQ(b, g.getNode());
  EXPECT_EQ(g.currentPos(), 1);
}

TEST(GraphKante, Vergleiche) {
  auto kante = [](int a, int b, double q, bool u) {
    return TGraphEdge(std::make_unique<TInteger>(a), std::make_unique<TInteger>(b),
                      q < 0 ? nullptr : std::make_unique<TReal>(q), u);
  };
  auto ab = kante(1, 2, 5, true);
  auto ba = kante(2, 1, 5, true);
  auto baGerichtet = kante(2, 1, 5, false);
  auto abLang = kante(1, 2, 6, true);
  auto abOhne = kante(1, 2, -1, true);
  auto ac = kante(1, 3, 5, true);
  // compareNodes ignores direction only when the edge it is called on is undirected: baGerichtet
  // against ab gives 2, the reverse gives 0.
  EXPECT_EQ(ab.compareNodes(ba), 0);
  EXPECT_EQ(baGerichtet.compareNodes(ab), 2);
  EXPECT_EQ(ab.compareNodes(baGerichtet), 0);  // this edge's direction counts
  EXPECT_EQ(ab.compare(ba), 0);
  // Equal ends are ordered by quality: -1 when shorter, 1 when longer. Other ends, a non-edge, or
  // a quality on only one side give 2; two missing qualities give 0.
  EXPECT_EQ(ab.compare(abLang), -1);
  EXPECT_EQ(abLang.compare(ab), 1);
  EXPECT_EQ(ab.compare(ac), 2);
  EXPECT_EQ(ab.compare(abOhne), 2);
  EXPECT_EQ(abOhne.compare(ab), 2);
  EXPECT_EQ(abOhne.compare(*abOhne.copy()), 0);
  TInteger i(1);
  EXPECT_EQ(ab.compare(i), 2);

  TConnectedNode mit(std::make_unique<TInteger>(1), std::make_unique<TReal>(2.0));
  TConnectedNode anders(std::make_unique<TInteger>(1), std::make_unique<TReal>(3.0));
  TConnectedNode ohne(std::make_unique<TInteger>(1), nullptr);
  // Different qualities differ. If either side lacks one, only the node values are compared.
  EXPECT_EQ(mit.compare(anders), 2);
  EXPECT_EQ(mit.compare(ohne), 0);
  EXPECT_EQ(ohne.compare(anders), 0);
  EXPECT_EQ(mit.compare(*mit.copy()), 0);
  EXPECT_EQ(mit.compare(i), 2);
}

TEST(GraphKnoten, ToleranzSucheNimmtDenErsten) {
  // A node value that compares within a tolerance, as the plane graph's points do.
  class TUngefaehr : public TInteger {
   public:
    using TInteger::TInteger;
    std::string className() const override { return "TUngefaehr"; }
    using TInteger::compare;
    int32_t compare(TBase& tb, long double toleranz) override {
      // Values within toleranz compare as 0, anything else as 2.
      return std::fabs(static_cast<long double>(getValue()) - static_cast<TInteger&>(tb).getValue()) <= toleranz ? 0 : 2;
    }
    std::unique_ptr<TBase> copy() override { return std::make_unique<TUngefaehr>(getValue()); }
  };
  TGraph g(true);
  for (int v : {20, 10, 30}) g.insertSingleNode(std::make_unique<TUngefaehr>(v));
  TUngefaehr probe(15);
  // Both 20 and 10 lie within 5 of 15, and the first in list order, 20, wins.
  EXPECT_EQ(static_cast<TInteger*>(g.findNode(probe, 5))->getValue(), 20);
  EXPECT_EQ(g.currentPos(), 0);
  TUngefaehr weit(25);
  // 25 is 5 away from both 20 and 30, more than 4.9, so the search ends at the list's end.
  EXPECT_EQ(static_cast<TInteger*>(g.findNode(weit, 4.9L)), nullptr);
  EXPECT_TRUE(g.endpos());
  EXPECT_EQ(g.findNode(probe), nullptr);  // exactly: no
  EXPECT_EQ(static_cast<TInteger*>(g.findNode(*std::make_unique<TUngefaehr>(30)))->getValue(), 30);
}

TEST(GraphDeathTest, BasisGraphMeldetFehlendeUeberschreibungen) {
  TGraph g(true);
  TInteger a(1);
  TInteger b(2);
  // Each of the three base methods prints its message and exits with code 0.
  EXPECT_EXIT(g.computeQuality(a, b), ::testing::ExitedWithCode(0),
              "Es wird fälschlicherweise TGraph.computeQuality aufgerufen");
  EXPECT_EXIT(g.drawNode(a), ::testing::ExitedWithCode(0), "Es wird fälschlicherweise TGraph.drawNode aufgerufen");
  EXPECT_EXIT(g.drawEdge(a, b), ::testing::ExitedWithCode(0), "Es wird fälschlicherweise TGraph.drawEdge aufgerufen");
}

TEST(GraphKlassen, ImRegister) {
  const auto namen = klassenRegister::namen();
  for (const char* n : {"TGraphNode", "TConnectedNode", "TGraph"}) {
    EXPECT_NE(std::find(namen.begin(), namen.end(), n), namen.end()) << n;
    auto e = klassenRegister::erzeugen(n);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->className(), n);
  }
  // erzeugenZumLesen gives an object for TGraphNode but null for TGraph, although both are in the
  // register.
  EXPECT_NE(klassenRegister::erzeugenZumLesen("TGraphNode"), nullptr);
  EXPECT_EQ(klassenRegister::erzeugenZumLesen("TGraph"), nullptr);
}

}  // namespace
