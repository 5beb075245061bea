#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "graphs/spannbaum.h"
#include "lib/wertStrom.h"
#include "support/GraphBau.h"

namespace {

class Spannbaum : public ::testing::Test {
 protected:
  void bauen(const std::string& knoten, const std::string& kanten) {
    g.clear();
    graphBau::bauen(g, knoten, kanten);
  }
  // The tree as "A-B,A-D", in the order its edges were added.
  static std::string text(const TSpannbaum& b) {
    std::string s;
    for (const TSpannKante& k : b.baum)
      s += (s.empty() ? "" : ",") + utf8AusUtf16(b.tafel().knoten(k.a).name) + "-" +
           utf8AusUtf16(b.tafel().knoten(k.b).name);
    return s;
  }

  TMyGraph g{nullptr};
};

TEST_F(Spannbaum, KruskalUndPrim) {
  const struct {
    const char* name;
    const char* knoten;
    const char* kanten;
    const char* kruskal;
    int64_t kruskalSchritte;  // edges looked at
    const char* prim;
    int64_t primSchritte;  // edges taken from the queue
    double laenge;
  } faelle[] = {
      // A square of four equal sides, entered so that A's list holds D before B: Kruskal takes
      // the edges in the graph's order, Prim the edges of A first and then those of D, which
      // joined before B.
      {"gleich lange Kanten", "A:100,100 B:200,100 C:200,200 D:100,200", "AD BC AB CD", "A-D,A-B,B-C", 3,
       "A-D,A-B,D-C", 3, 300.0},
      // A-C and B-C are shorter than A-B, which then closes a cycle: rejected, a step all the same.
      {"eine Kante schließt einen Kreis", "A:100,100 B:200,100 C:150,180 D:600,100", "AB AC BC CD", "A-C,B-C,C-D", 4,
       "A-C,C-B,C-D", 4, 2 * std::hypot(50.0, 80.0) + std::hypot(450.0, 80.0)},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    bauen(f.knoten, f.kanten);
    TKruskal k(g);
    TPrim p(g);
    EXPECT_TRUE(k.zusammenhaengend());
    k.suchen();
    p.suchen();
    EXPECT_EQ(text(k), f.kruskal);
    EXPECT_EQ(text(p), f.prim);
    EXPECT_EQ(k.schritte, f.kruskalSchritte);
    EXPECT_EQ(p.schritte, f.primSchritte);
    EXPECT_DOUBLE_EQ(k.laenge, f.laenge);
    EXPECT_DOUBLE_EQ(p.laenge, f.laenge);
  }
}

TEST_F(Spannbaum, MehrereTeile) {
  const struct {
    const char* name;
    const char* knoten;
    const char* kanten;
    bool zusammenhaengend;
  } faelle[] = {
      {"zwei Dreiecke", "A:100,100 B:200,100 C:150,200 D:400,100 E:500,100 F:450,200", "AB BC CA DE EF FD", false},
      {"ein einzelner Knoten", "A:100,100 B:200,100 C:150,200 X:400,300", "AB BC", false},
      {"ohne Kanten", "A:100,100 B:200,100", "", false},
      {"ein Weg", "A:100,100 B:200,100 C:150,200", "AB BC", true},
  };
  for (const auto& f : faelle) {
    bauen(f.knoten, f.kanten);
    EXPECT_EQ(TKruskal(g).zusammenhaengend(), f.zusammenhaengend) << f.name;
    EXPECT_EQ(TPrim(g).zusammenhaengend(), f.zusammenhaengend) << f.name;
  }
}

}  // namespace
