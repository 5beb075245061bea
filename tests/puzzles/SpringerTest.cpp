#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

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
  EXPECT_EQ(s.aktPos.x, 0);
  EXPECT_EQ(s.aktPos.y, 0);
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

// The plain recursion over the same jumps in the same order, counting its moves.
long schlichteZuege(int n, int x, int y, int schritt, std::vector<int>& brett, bool& fertig) {
  static constexpr int spruenge[8][2] = {{-2, -1}, {-2, 1}, {-1, -2}, {-1, 2}, {1, -2}, {1, 2}, {2, -1}, {2, 1}};
  if (schritt == n * n) {
    fertig = true;
    return 0;
  }
  long zuege = 0;
  for (const auto& s : spruenge) {
    const int nx = x + s[0];
    const int ny = y + s[1];
    if (nx < 0 || nx >= n || ny < 0 || ny >= n || brett[static_cast<size_t>(nx * n + ny)] != 0) continue;
    ++zuege;
    brett[static_cast<size_t>(nx * n + ny)] = schritt + 1;
    zuege += schlichteZuege(n, nx, ny, schritt + 1, brett, fertig);
    if (fertig) return zuege;
    brett[static_cast<size_t>(nx * n + ny)] = 0;
  }
  return zuege;
}

// The engine counts every move it makes and takes back, for the window's live counts.
TEST(Springer, DieEngineZaehltDieZuege) {
  TSkriptSteuerung steuerung;
  TSpringerAll s(5);
  s.laufSteuerungSetzen(steuerung);
  bool erfolgreich = false;
  s.sucheEineLoesung(erfolgreich);
  ASSERT_TRUE(erfolgreich);
  std::vector<int> brett(25, 0);
  brett[0] = 1;
  bool fertig = false;
  EXPECT_EQ(steuerung.zugZaehler.gemacht, schlichteZuege(5, 0, 0, 1, brett, fertig));
  // What is not taken back is the tour itself.
  EXPECT_EQ(steuerung.zugZaehler.gemacht - steuerung.zugZaehler.zurueckgenommen, 24);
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

TEST(Springer, AlleReisenAufFuenfMalFuenf) {
  TSpringerAll s(5);
  bool erfolgreich = false;
  s.sucheAlleLoesungen(erfolgreich);
  EXPECT_TRUE(erfolgreich);
  EXPECT_EQ(s.loesungen->count(), 304);
  EXPECT_EQ(s.besteLoesung->count(), 24);
  pruefeStart(s);  // every move undone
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
