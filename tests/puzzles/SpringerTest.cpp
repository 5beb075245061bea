#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "bench/SpringerSchlicht.h"
#include "puzzles/Springer.h"
#include "support/SkriptSteuerung.h"

namespace {

// The board holds a complete tour from the top-left cell: the steps 1…n² once each, each a
// knight's jump from the one before.
void pruefeReise(const TSpringerAll& s) {
  const int n = s.brettGroesse;
  std::vector<TBrettKoordinaten> feld(static_cast<size_t>(n * n + 1), TBrettKoordinaten{-1, -1});
  for (int c = 0; c < n; ++c)
    for (int r = 0; r < n; ++r) {
      const int schritt = s.schritt(c, r);
      ASSERT_GE(schritt, 1);
      ASSERT_LE(schritt, n * n);
      feld[static_cast<size_t>(schritt)] = {c, r};
    }
  EXPECT_EQ(feld[1].x, 0);
  EXPECT_EQ(feld[1].y, 0);
  for (int i = 2; i <= n * n; ++i) {
    const int dx = std::abs(feld[static_cast<size_t>(i)].x - feld[static_cast<size_t>(i - 1)].x);
    const int dy = std::abs(feld[static_cast<size_t>(i)].y - feld[static_cast<size_t>(i - 1)].y);
    EXPECT_TRUE((dx == 1 && dy == 2) || (dx == 2 && dy == 1)) << "Schritt " << i;
  }
}

// Only the start: step 1 top left, the knight there.
void pruefeStart(const TSpringerAll& s) {
  for (int c = 0; c < 8; ++c)
    for (int r = 0; r < 8; ++r) EXPECT_EQ(s.schritt(c, r), c == 0 && r == 0 ? 1 : 0) << c << "," << r;
  EXPECT_EQ(s.gesetzteSpringer, 1);
  EXPECT_EQ(s.aktPos().x, 0);
  EXPECT_EQ(s.aktPos().y, 0);
}

TEST(Springer, Spruenge) {
  const TBrettKoordinaten erwartet[8] = {{-2, -1}, {-2, 1}, {-1, -2}, {-1, 2}, {1, -2}, {1, 2}, {2, -1}, {2, 1}};
  const TBrettKoordinaten p{3, 4};
  for (int z = 0; z < 8; ++z) {
    const TBrettKoordinaten q = TSpringerAll::neuePosition(z, p);
    EXPECT_EQ(q.x - p.x, erwartet[z].x) << z;
    EXPECT_EQ(q.y - p.y, erwartet[z].y) << z;
    const TBrettKoordinaten zurueck = TSpringerAll::altePosition(z, q);
    EXPECT_EQ(zurueck.x, p.x);
    EXPECT_EQ(zurueck.y, p.y);
  }
}

TEST(Springer, EineReiseAufFuenfMalFuenf) {
  TSpringerAll s(5);
  bool erfolgreich = false;
  s.sucheEineLoesung(erfolgreich);
  ASSERT_TRUE(erfolgreich);
  pruefeReise(s);
  const int obereZeile[5] = {1, 6, 17, 12, 23};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(s.schritt(c, 0), obereZeile[c]);
  EXPECT_EQ(s.schritt(1, 2), 2);
  EXPECT_EQ(s.aktuelleLoesung->count(), 24);
}

struct ReiseFall {
  int n;
  bool warnsdorff;
};

class SpringerReise : public ::testing::TestWithParam<ReiseFall> {};

// A tour, the moves the engine counts for the window (those of the plain recursion with the
// same candidate order), and the recorded moves replayed onto the cells of the board.
TEST_P(SpringerReise, ZuegeGezaehltUndAufgezeichnetWieGezogen) {
  const auto [n, warnsdorff] = GetParam();
  TSkriptSteuerung steuerung;
  TSpringerAll s(n, nullptr, warnsdorff);
  s.laufSteuerungSetzen(steuerung);
  bool erfolgreich = false;
  s.sucheEineLoesung(erfolgreich);
  ASSERT_TRUE(erfolgreich);
  pruefeReise(s);
  springerSchlicht::TSchlichteReise schlicht(n, true, warnsdorff);
  schlicht.suchen(0, 0, 1);
  EXPECT_EQ(steuerung.zugZaehler.gemacht, schlicht.zuege);
  // What is not taken back is the tour itself.
  EXPECT_EQ(steuerung.zugZaehler.gemacht - steuerung.zugZaehler.zurueckgenommen, n * n - 1);
  // A plain search lets the window work every 64th move, with the rule or without.
  EXPECT_EQ(steuerung.pumpen, steuerung.zugZaehler.gemacht / 64);
  const std::vector<TBrettKoordinaten> felder = s.besuchteFelder(*s.aktuelleLoesung);
  ASSERT_EQ(felder.size(), static_cast<size_t>(n * n - 1));
  for (size_t i = 0; i < felder.size(); ++i) EXPECT_EQ(s.schritt(felder[i].x, felder[i].y), static_cast<int>(i) + 2);
}

INSTANTIATE_TEST_SUITE_P(Springer, SpringerReise,
                         ::testing::Values(ReiseFall{5, false}, ReiseFall{5, true}, ReiseFall{6, true}),
                         [](const ::testing::TestParamInfo<ReiseFall>& info) {
                           return std::to_string(info.param.n) + (info.param.warnsdorff ? "Warnsdorff" : "");
                         });

// Warnsdorff's order for a knight on pos: free cells first, by their onward jumps, ties in the
// table's order; jumps off the board or onto visited cells follow in the table's order.
TEST(Springer, WarnsdorffFolge) {
  struct Fall {
    const char* name;
    int n;
    std::vector<TBrettKoordinaten> besucht;
    TBrettKoordinaten pos;
    TSprungFolge erwartet;
  };
  const Fall faelle[] = {
      // From the corner only B3 (5) and C2 (7) are on the board, with 5 onward jumps each.
      {"EckeGleichstand", 8, {{0, 0}}, {0, 0}, {5, 7, 0, 1, 2, 3, 4, 6}},
      // In the middle of 5×5 every free target has 2 onward jumps, but with B2 visited A4 (0)
      // and D1 (5) keep only 1; A2 (1) is visited and goes last.
      {"MitteBesucht", 5, {{2, 2}, {1, 3}, {0, 3}}, {2, 2}, {0, 5, 2, 3, 4, 6, 7, 1}},
  };
  for (const Fall& f : faelle) {
    TSbrett b{};
    for (const TBrettKoordinaten p : f.besucht) b[static_cast<size_t>(p.x * 8 + p.y)] = 1;
    EXPECT_EQ(TSpringerAll::warnsdorffFolge(b, f.n, f.pos), f.erwartet) << f.name;
  }
}

TEST(Springer, KeineReiseAufDreiUndVier) {
  for (int n : {3, 4}) {
    TSpringerAll s(n);
    bool erfolgreich = true;
    s.sucheEineLoesung(erfolgreich);
    EXPECT_FALSE(erfolgreich) << n;
    pruefeStart(s);
  }
}

// The rule changes the order of the tours, not the tours: replayed, they are the same 304.
TEST(Springer, AlleReisenAufFuenfMalFuenf) {
  std::vector<std::vector<std::vector<TBrettKoordinaten>>> reisen;
  for (const bool warnsdorff : {false, true}) {
    TSpringerAll s(5, nullptr, warnsdorff);
    bool erfolgreich = false;
    s.sucheAlleLoesungen(erfolgreich);
    EXPECT_TRUE(erfolgreich);
    EXPECT_EQ(s.loesungen->count(), 304);
    EXPECT_EQ(s.besteLoesung->count(), 24);
    pruefeStart(s);  // every move undone
    auto& alle = reisen.emplace_back();
    for (s.loesungen->reset(); !s.loesungen->endpos(); s.loesungen->advance()) {
      alle.push_back(s.besuchteFelder(*static_cast<TListe*>(s.loesungen->getElem())));
      EXPECT_EQ(alle.back().size(), 24u);
    }
    std::sort(alle.begin(), alle.end(), [](const auto& a, const auto& b) {
      return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](auto p, auto q) {
        return std::pair{p.x, p.y} < std::pair{q.x, q.y};
      });
    });
  }
  EXPECT_TRUE(std::equal(reisen[0].begin(), reisen[0].end(), reisen[1].begin(), reisen[1].end(),
                         [](const auto& a, const auto& b) {
                           return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                                             [](auto p, auto q) { return p.x == q.x && p.y == q.y; });
                         }));
}

TEST(Springer, AbbruchAusDerEreignisschleife) {
  TSkriptSteuerung steuerung;
  TSpringerAll s(8);
  steuerung.abbruch = &s.abbruch;
  steuerung.abbrechenBeiPumpe = 1000;
  s.laufSteuerungSetzen(steuerung);
  bool erfolgreich = true;
  s.sucheEineLoesung(erfolgreich);
  EXPECT_FALSE(erfolgreich);
  EXPECT_EQ(steuerung.pumpen, 1000);  // nothing is tested after the cancel
  EXPECT_TRUE(s.aktuelleLoesung->empty());
  pruefeStart(s);
}

// "Ende" in a demonstration: the pauses stop, the rest of the search runs plain, the window
// pumped as in any plain search, and it finds the same tour with the same moves.
TEST(Springer, EndeInDerDemonstration) {
  for (const bool warnsdorff : {false, true}) {
    TSkriptSteuerung steuerung;
    steuerung.demo = true;
    TSpringerAll s(5, nullptr, warnsdorff);
    s.laufSteuerungSetzen(steuerung);
    steuerung.beiPause = [&](int nr) {
      if (nr == 7) steuerung.demo = false;
    };
    bool erfolgreich = false;
    s.sucheEineLoesung(erfolgreich);
    ASSERT_TRUE(erfolgreich) << warnsdorff;
    EXPECT_EQ(steuerung.pausen, 7) << warnsdorff;
    pruefeReise(s);
    springerSchlicht::TSchlichteReise schlicht(5, true, warnsdorff);
    schlicht.suchen(0, 0, 1);
    EXPECT_EQ(steuerung.zugZaehler.gemacht, schlicht.zuege) << warnsdorff;
    EXPECT_GE(steuerung.pumpen, (steuerung.zugZaehler.gemacht - 7) / 64) << warnsdorff;
  }
}

TEST(Springer, DemonstrationZeigtJedenSchritt) {
  TSkriptSteuerung steuerung;
  steuerung.demo = true;
  TSpringerAll s(5);
  s.laufSteuerungSetzen(steuerung);
  std::vector<int> gesetzte;
  steuerung.beiPause = [&](int) { gesetzte.push_back(s.gesetzteSpringer); };
  bool erfolgreich = false;
  s.sucheEineLoesung(erfolgreich);
  ASSERT_TRUE(erfolgreich);
  ASSERT_GE(gesetzte.size(), 24u);
  // The first jump goes to column 1, row 2; every pause follows one move or one undo.
  EXPECT_EQ(gesetzte.front(), 2);
  for (size_t i = 1; i < gesetzte.size(); ++i) ASSERT_EQ(std::abs(gesetzte[i] - gesetzte[i - 1]), 1) << i;
  EXPECT_EQ(gesetzte.back(), 25);
  pruefeReise(s);
}

}  // namespace
