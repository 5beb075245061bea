#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "graphs/dijkstra.h"
#include "lib/wertStrom.h"
#include "support/GraphBau.h"

namespace {

class Dijkstra : public ::testing::Test {
 protected:
  void bauen(const std::string& knoten, const std::string& kanten) {
    g.clear();
    lage = graphBau::bauen(g, knoten, kanten);
  }
  int32_t pos(const std::string& name) { return graphBau::position(g, lage, name); }
  std::string namen(const std::vector<int32_t>& weg) {
    const std::string s = graphBau::namen(g, weg);
    return s.empty() ? "-" : s;
  }
  // The entry at a for its edge to b carries a length other than their distance, as only an
  // altered file can: findEdge no longer finds the edge from a's side.
  void laengeVerfaelschen(const std::string& a, const std::string& b) {
    TEuklidGraphNode na(lage.at(a));
    TEuklidGraphNode nb(lage.at(b));
    TConnectedNode* c = g.findEdge(na, nb);
    ASSERT_NE(c, nullptr);
    c->quality = std::make_unique<TReal>(1.0);
  }

  TMyGraph g{nullptr};
  std::map<std::string, TKnotenDaten> lage;
};

// Dijkstra finds the way "Beste Reise" finds, with the same length, on every kind of graph:
// among equally long ways the one the backtracking meets first.
TEST_F(Dijkstra, FindetDenWegDerBestenReise) {
  const struct {
    const char* name;
    const char* knoten;
    const char* kanten;
    const char* verfaelscht;  // an edge whose stored length at its first end is altered, or ""
    const char* start;
    const char* ziel;
    const char* weg;
    int64_t schritte;  // nodes taken from the queue
  } faelle[] = {
      {"ein Weg", "A:100,100 B:200,100 C:300,100 D:400,100", "AB BC CD", "", "A", "C", "A,B,C", 3},
      {"der kürzere von zwei Wegen", "A:100,100 B:200,40 C:200,150 D:300,100", "AB BD AC CD", "", "A", "D", "A,C,D", 4},
      // 100.32 against 100: the same whole number, the exact lengths decide.
      {"gleich gerundet", "A:100,100 B:150,104 D:200,100", "AB BD AD", "", "A", "D", "A,D", 3},
      {"gleich lang über B oder C", "A:100,200 C:300,300 B:300,100 G:500,200", "AB BG AC CG", "", "A", "G", "A,C,G", 4},
      // 100 + 100 + 100 and 150 + 150: D is taken before C, but the way over B and C comes first
      // in the order of the node list.
      {"gleich lang, mehr Kanten", "A:100,100 B:200,100 C:300,100 G:400,100 D:250,100", "AB BC CG AD DG", "", "A",
       "G", "A,B,C,G", 5},
      {"Ziel in einem anderen Teil", "A:100,100 B:200,100 C:100,300 D:200,300 E:300,100", "AB BE CD", "", "A", "D",
       "-", 3},
      // The edge A-B is there from B's side only, as for the journey.
      {"verfälschte Länge, von A", "A:100,100 B:300,100 C:200,250", "AB BC CA", "AB", "A", "B", "A,C,B", 3},
      {"verfälschte Länge, von B", "A:100,100 B:300,100 C:200,250", "AB BC CA", "AB", "B", "A", "B,A", 3},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    bauen(f.knoten, f.kanten);
    if (*f.verfaelscht) laengeVerfaelschen(std::string(1, f.verfaelscht[0]), std::string(1, f.verfaelscht[1]));
    TDijkstra d(g, pos(f.start), pos(f.ziel));
    const bool gefunden = d.suchen();
    EXPECT_EQ(namen(d.weg()), f.weg);
    EXPECT_EQ(gefunden, !d.weg().empty());
    EXPECT_EQ(d.schritte, f.schritte);

    TReise2Backtrack r(g, pos(f.start), pos(f.ziel));
    bool erfolgreich = false;
    r.sucheBesteLoesung(erfolgreich);
    ASSERT_EQ(gefunden, erfolgreich);
    if (!erfolgreich) continue;
    EXPECT_EQ(d.weg(), r.wegPositionen(*r.besteLoesung));
    EXPECT_EQ(d.laenge(), r.wegLaenge(*r.besteLoesung));
  }
}

}  // namespace
