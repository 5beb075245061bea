/*
 * Tests the backtracking engine through a tiny puzzle whose state is the list of counters played
 * so far, with its rules supplied as lambdas and every engine callback logged. Each test fills in
 * the lambdas, runs one of the three searches (one solution, all solutions, best solution) and
 * checks the stored move lists, the best rating and the exact call log. The puzzle also checks the
 * engine as it runs: take-backs must undo the last move, and questions must come at the level the
 * state is at. The last test runs an unrolled engine variant against the plain loop and expects
 * identical logs and results.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "backtracking/backclss.h"
#include "lib/meldung.h"

namespace {

// Restarts the list with reset() and walks it until endpos(), reading each element as a TZug, so
// the pairs come out in stored order as (counter, level).
std::vector<std::pair<int32_t, int32_t>> zuege(TListe& l) {
  std::vector<std::pair<int32_t, int32_t>> z;
  for (l.reset(); !l.endpos(); l.advance()) {
    const TZiehen p = static_cast<TZug*>(l.getElem())->getValue();
    z.emplace_back(p.zaehler, p.versuchNr);
  }
  return z;
}

// A tiny puzzle whose state is the sequence of counters played. The rules are lambdas over
// that sequence, and every call of the six operations is logged.
class TTestPuzzle : public TBacktrack {
 public:
  explicit TTestPuzzle(bool m) : TBacktrack(m) {}

  // The puzzle state: ziehen appends and zugZurueck pops, so its size is always the current search
  // depth.
  std::vector<int32_t> gespielt;
  std::vector<std::string> protokoll;
  // allesVersucht answers true at this counter, so the default 1 gives two candidates per level (0
  // and 1); 2 gives three.
  int32_t letzterZaehler = 1;
  std::function<bool(const std::vector<int32_t>&, int32_t)> moeglich;
  std::function<bool(const std::vector<int32_t>&)> ziel;
  // The default rating is the path length, which the best-solution tests rely on.
  std::function<int32_t(const std::vector<int32_t>&)> bewertung = [](const std::vector<int32_t>& g) {
    return static_cast<int32_t>(g.size());
  };
  // An optional hook called after every move; tests use it to set abbruch at a chosen point.
  std::function<void(TTestPuzzle&)> nachZug;

  void ziehen(int32_t z, int32_t v) override {
    gespielt.push_back(z);
    protokoll.push_back("ziehen " + std::to_string(z) + "," + std::to_string(v));
    if (nachZug) nachZug(*this);
  }
  void zugZurueck(int32_t z, int32_t v) override {
    // Fails the test unless the engine takes moves back in reverse order of making them.
    EXPECT_EQ(gespielt.back(), z);
    gespielt.pop_back();
    protokoll.push_back("zurueck " + std::to_string(z) + "," + std::to_string(v));
  }
  bool zugMoeglich(int32_t z, int32_t v) override {
    // The engine passes the level as v, and it must equal the depth of the state.
    EXPECT_EQ(static_cast<size_t>(v), gespielt.size());
    return moeglich(gespielt, z);
  }
  bool zielErreicht(int32_t) override { return ziel(gespielt); }
  bool allesVersucht(int32_t z) override { return z == letzterZaehler; }
  int32_t bewerteLoesung(TListe& l) override {
    // The list handed to the rating must be as long as the played state.
    EXPECT_EQ(l.count(), gespielt.size());  // the rating sees the path the state reflects
    return bewertung(gespielt);
  }
};

TEST(Engine, BeispielEineLoesung) {
  TTestPuzzle p(true);
  p.moeglich = [](const std::vector<int32_t>& g, int32_t) { return g.size() < 2; };
  p.ziel = [](const std::vector<int32_t>& g) { return g == std::vector<int32_t>{1, 0}; };
  bool erfolgreich = false;
  p.sucheEineLoesung(erfolgreich);
  EXPECT_TRUE(erfolgreich);
  EXPECT_EQ(zuege(*p.aktuelleLoesung), (std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {0, 1}}));
  // [1,0] is found on the last move and nothing is undone afterwards, so the log ends with a move,
  // not a take-back.
  EXPECT_EQ(p.gespielt, (std::vector<int32_t>{1, 0}));  // the puzzle stays solved
  // Trace: [0,0] cannot go deeper and is not the goal, so back; [0,1] likewise; back to the root;
  // then 1 and 0 reach the goal.
  const std::vector<std::string> erwartet = {"ziehen 0,0", "ziehen 0,1",  "zurueck 0,1", "ziehen 1,1",
                                             "zurueck 1,1", "zurueck 0,0", "ziehen 1,0", "ziehen 0,1"};
  EXPECT_EQ(p.protokoll, erwartet);
}

TEST(Engine, BeispielAlleLoesungen) {
  TTestPuzzle p(false);
  p.moeglich = [](const std::vector<int32_t>& g, int32_t) { return g.size() < 2; };
  p.ziel = [](const std::vector<int32_t>& g) { return g.size() == 2; };
  p.bewertung = [](const std::vector<int32_t>& g) {
    int32_t s = 0;
    for (int32_t z : g) s += z;
    return s;
  };
  bool erfolgreich = false;
  p.sucheAlleLoesungen(erfolgreich);
  EXPECT_TRUE(erfolgreich);
  // Two levels of two candidates give 4 complete paths, stored in the order found.
  ASSERT_EQ(p.loesungen->count(), 4);
  const std::vector<std::vector<std::pair<int32_t, int32_t>>> reihenfolge = {
      {{0, 0}, {0, 1}}, {{0, 0}, {1, 1}}, {{1, 0}, {0, 1}}, {{1, 0}, {1, 1}}};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(zuege(*static_cast<TListe*>(p.loesungen->getElemN(i))), reihenfolge[i]);
  // The rating is the sum of the counters, so [1,1] with value 2 is best. All moves are undone
  // afterwards, leaving the path and state empty.
  EXPECT_EQ(zuege(*p.besteLoesung), reihenfolge[3]);
  EXPECT_EQ(p.aktuellBesterWert, 2);
  EXPECT_TRUE(p.aktuelleLoesung->empty());
  EXPECT_TRUE(p.gespielt.empty());
}

TEST(Engine, GleicheBewertungBehaeltDieErste) {
  TTestPuzzle p(false);
  p.moeglich = [](const std::vector<int32_t>& g, int32_t) { return g.size() < 2; };
  p.ziel = [](const std::vector<int32_t>& g) { return g.size() == 2; };
  // [0,1] and [1,0] both rate 5; the first found stays best, so only a strictly higher rating
  // replaces it.
  p.bewertung = [](const std::vector<int32_t>& g) { return g.size() == 2 && g[0] + g[1] == 1 ? 5 : 0; };
  bool erfolgreich = false;
  p.sucheAlleLoesungen(erfolgreich);
  EXPECT_EQ(zuege(*p.besteLoesung), (std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {1, 1}}));
  EXPECT_EQ(p.aktuellBesterWert, 5);
}

TEST(Engine, BeispielBesteLoesung) {
  // Candidate 0 adds 1, candidate 1 adds 2; possible while the sum stays at most 2; goal: sum 2.
  auto summe = [](const std::vector<int32_t>& g) {
    int32_t s = 0;
    for (int32_t z : g) s += z + 1;
    return s;
  };
  TTestPuzzle p(true);
  p.moeglich = [&](const std::vector<int32_t>& g, int32_t z) { return summe(g) + z + 1 <= 2; };
  p.ziel = [&](const std::vector<int32_t>& g) { return summe(g) == 2; };
  bool erfolgreich = false;
  p.sucheBesteLoesung(erfolgreich);
  EXPECT_TRUE(erfolgreich);
  EXPECT_EQ(zuege(*p.besteLoesung), (std::vector<std::pair<int32_t, int32_t>>{{1, 0}}));
  EXPECT_EQ(p.aktuellBesterWert, 1);
  EXPECT_TRUE(p.loesungen->empty());
  EXPECT_TRUE(p.gespielt.empty());
  // The move (1,1) is never made: after [0] the sum would be 1 + 2 = 3, which moeglich refuses.
  const std::vector<std::string> erwartet = {"ziehen 0,0", "ziehen 0,1", "zurueck 0,1", "zurueck 0,0",
                                             "ziehen 1,0", "zurueck 1,0"};
  EXPECT_EQ(p.protokoll, erwartet);
}

TEST(Engine, BesteLoesungVerwirftGleichLangeWege) {
  // Candidates in the other order: the second path's first move fails "besser" and is not extended.
  auto summe = [](const std::vector<int32_t>& g) {
    int32_t s = 0;
    for (int32_t z : g) s += 2 - z;
    return s;
  };
  TTestPuzzle p(true);
  p.moeglich = [&](const std::vector<int32_t>& g, int32_t z) { return summe(g) + 2 - z <= 2; };
  p.ziel = [&](const std::vector<int32_t>& g) { return summe(g) == 2; };
  bool erfolgreich = false;
  p.sucheBesteLoesung(erfolgreich);
  EXPECT_EQ(zuege(*p.besteLoesung), (std::vector<std::pair<int32_t, int32_t>>{{0, 0}}));
  EXPECT_EQ(p.protokoll, (std::vector<std::string>{"ziehen 0,0", "zurueck 0,0", "ziehen 1,0", "zurueck 1,0"}));
}

TEST(Engine, KeinZugMoeglich) {
  for (bool startIstZiel : {false, true}) {
    TTestPuzzle p(true);
    int zielFragen = 0;
    p.moeglich = [](const std::vector<int32_t>&, int32_t) { return false; };
    p.ziel = [&](const std::vector<int32_t>&) {
      ++zielFragen;
      return startIstZiel;
    };
    bool erfolgreich = true;
    p.sucheEineLoesung(erfolgreich);
    EXPECT_FALSE(erfolgreich);
    // With no possible move the goal is asked once per candidate. A true answer ends the questions
    // after the first, yet success stays false.
    EXPECT_EQ(zielFragen, startIstZiel ? 1 : 2);  // once per candidate, until the level ends
    TTestPuzzle alle(false);
    alle.moeglich = p.moeglich;
    alle.ziel = [](const std::vector<int32_t>&) { return true; };
    alle.sucheAlleLoesungen(erfolgreich);
    EXPECT_FALSE(erfolgreich);
    // With no solution the best value stays at its starting value.
    EXPECT_EQ(alle.aktuellBesterWert, -2147483646);
  }
}

TEST(Engine, SchlechteBewertungWirdNieBeste) {
  TTestPuzzle p(false);
  p.moeglich = [](const std::vector<int32_t>& g, int32_t) { return g.empty(); };
  p.ziel = [](const std::vector<int32_t>& g) { return g.size() == 1; };
  // Two solutions are stored but neither becomes best, because its rating only equals the starting
  // value and does not exceed it.
  p.bewertung = [](const std::vector<int32_t>&) { return -2147483646; };
  bool erfolgreich = false;
  p.sucheAlleLoesungen(erfolgreich);
  EXPECT_TRUE(erfolgreich);
  EXPECT_EQ(p.loesungen->count(), 2);
  EXPECT_TRUE(p.besteLoesung->empty());
  EXPECT_EQ(p.aktuellBesterWert, -2147483646);
}

TEST(Engine, AbbruchHinterlaesstLeereZugliste) {
  TTestPuzzle p(true);
  // Three candidates per level; the cancel is set when the fourth move is made, before any
  // solution exists.
  p.letzterZaehler = 2;
  p.moeglich = [](const std::vector<int32_t>& g, int32_t) { return g.size() < 5; };
  p.ziel = [](const std::vector<int32_t>&) { return false; };
  p.nachZug = [](TTestPuzzle& q) {
    if (q.gespielt.size() == 4) q.abbruch = true;
  };
  bool erfolgreich = true;
  p.sucheEineLoesung(erfolgreich);
  EXPECT_FALSE(erfolgreich);
  EXPECT_TRUE(p.aktuelleLoesung->empty());
  EXPECT_TRUE(p.gespielt.empty());  // the start state again
  EXPECT_TRUE(p.abbruch);
  // After the cancel the four moves are undone and no further candidate is tried, so the log holds
  // exactly 8 entries.
  EXPECT_EQ(p.protokoll.size(), 8u);  // four moves in, four out, nothing more
}

TEST(Engine, AbbruchBehaeltGefundeneLoesungen) {
  TTestPuzzle p(false);
  p.moeglich = [](const std::vector<int32_t>& g, int32_t) { return g.size() < 2; };
  p.ziel = [](const std::vector<int32_t>& g) { return g.size() == 2; };
  p.nachZug = [](TTestPuzzle& q) {
    // The cancel is raised on the move that completes [0,1]. That path is still recorded as the
    // second solution, and the moves are then unwound.
    if (q.gespielt == std::vector<int32_t>{0, 1}) q.abbruch = true;
  };
  bool erfolgreich = false;
  p.sucheAlleLoesungen(erfolgreich);
  EXPECT_TRUE(erfolgreich);
  EXPECT_EQ(p.loesungen->count(), 2);
  EXPECT_TRUE(p.gespielt.empty());
}

TEST(Engine, VolleLoesungslisteMeldetEinmal) {
  std::vector<std::string> boxen;
  // Swaps the message display for one that collects texts, and restores the old one straight after
  // the search.
  auto alt = meldung::anzeigeSetzen([&](const std::string& t) { boxen.push_back(t); });
  // 17 levels of 2 candidates, rating = the number of 1s: 131072 solutions; the best, all ones,
  // comes last, long after the list is full.
  TTestPuzzle p(false);
  p.moeglich = [](const std::vector<int32_t>& g, int32_t) { return g.size() < 17; };
  p.ziel = [](const std::vector<int32_t>& g) { return g.size() == 17; };
  p.bewertung = [](const std::vector<int32_t>& g) {
    int32_t s = 0;
    for (int32_t z : g) s += z;
    return s;
  };
  bool erfolgreich = false;
  p.sucheAlleLoesungen(erfolgreich);
  meldung::anzeigeSetzen(alt);
  // 2^17 = 131072 solutions, but the list stops at 65535, and the full-list message appears only
  // once.
  EXPECT_EQ(p.loesungen->count(), 65535);
  EXPECT_EQ(boxen, std::vector<std::string>{"Die Liste ist voll - maximal 65535 Elemente"});
  // The all-ones path is found last, so the best rating is 17 and the best path has 17 moves, even
  // though the list was long full.
  EXPECT_EQ(p.aktuellBesterWert, 17);  // rating and best solution went on past the full list
  EXPECT_EQ(p.besteLoesung->count(), 17);
}

// The test puzzle with every question logged too, for comparing whole runs.
class TGefragtesPuzzle : public TTestPuzzle {
 public:
  using TTestPuzzle::TTestPuzzle;
  bool zugMoeglich(int32_t z, int32_t v) override {
    // Logs the base answer after asking, so the base class's depth check still runs.
    const bool ja = TTestPuzzle::zugMoeglich(z, v);
    protokoll.push_back("moeglich " + std::to_string(z) + "," + std::to_string(v) + (ja ? " ja" : " nein"));
    return ja;
  }
  bool zielErreicht(int32_t z) override {
    const bool ja = TTestPuzzle::zielErreicht(z);
    protokoll.push_back("ziel " + std::to_string(z) + (ja ? " ja" : " nein"));
    return ja;
  }
  bool allesVersucht(int32_t z) override {
    // Logged before the answer, so every end-of-level question appears even when it ends the loop.
    protokoll.push_back("alles " + std::to_string(z));
    return TTestPuzzle::allesVersucht(z);
  }
};

// The same puzzle with the loops run on itself and at most four candidates declared: the
// engine unrolls them.
class TEntrolltesPuzzle final : public TGefragtesPuzzle {
 public:
  using TGefragtesPuzzle::TGefragtesPuzzle;
  // The declared candidate bound. Cases with letzterZaehler 1, 2 or 3 cover fewer candidates than
  // this and exactly four.
  static constexpr int32_t kandidatenAnzahl = 4;

 protected:
  // Each start hook hands the search to the matching versucheZug function with this puzzle at
  // level 0, in place of the plain loop.
  void starteSucheOne() override { versucheZugOne(*this, 0); }
  void starteSucheAll() override { versucheZugAll(*this, 0); }
  void starteSucheBest() override { versucheZugBest(*this, 0); }
};

TEST(Engine, EntrollteSchleifeFragtUndZiehtWieDieSchlichte) {
  enum class TSuche { eine, alle, beste };
  struct TFall {
    const char* name;
    TSuche suche;
    // The case names and letzterZaehler disagree for the "eine" and "beste" entries; the number is
    // what sets the candidates.
    int32_t letzterZaehler;  // the last candidate: fewer than declared, or all four
    // Cancels when this many moves have been made; 0 never matches, because the count starts at 1.
    int32_t abbruchNachZuegen;  // 0: no cancel
  };
  const TFall faelle[] = {
      {"eine, vier Kandidaten", TSuche::eine, 3, 0},   {"eine, zwei Kandidaten", TSuche::eine, 1, 0},
      {"alle, vier Kandidaten", TSuche::alle, 3, 0},   {"alle, drei Kandidaten", TSuche::alle, 2, 0},
      {"beste, vier Kandidaten", TSuche::beste, 3, 0}, {"beste, drei Kandidaten", TSuche::beste, 2, 0},
      {"alle, abgebrochen", TSuche::alle, 3, 9},       {"beste, abgebrochen", TSuche::beste, 2, 5},
  };
  for (const TFall& f : faelle) {
    const auto lauf = [&](TGefragtesPuzzle& p) {
      p.letzterZaehler = f.letzterZaehler;
      // Three levels; candidate 2 is never possible, and a way is complete when its counters
      // add up to 4 or more; the rating prefers high first counters.
      p.moeglich = [](const std::vector<int32_t>& g, int32_t z) { return g.size() < 3 && z != 2; };
      p.ziel = [](const std::vector<int32_t>& g) {
        int32_t s = 0;
        for (int32_t z : g) s += z;
        return s >= 4;
      };
      // 10 × the first counter minus the path length, so a higher first counter always outweighs a
      // longer path. For example, [3,1] rates 28 and [1,3] rates 18.
      p.bewertung = [](const std::vector<int32_t>& g) { return g.empty() ? 0 : 10 * g.front() - static_cast<int32_t>(g.size()); };
      p.nachZug = [gemacht = 0, ende = f.abbruchNachZuegen](TTestPuzzle& q) mutable {
        if (++gemacht == ende) q.abbruch = true;
      };
      bool erfolgreich = false;
      if (f.suche == TSuche::eine) p.sucheEineLoesung(erfolgreich);
      if (f.suche == TSuche::alle) p.sucheAlleLoesungen(erfolgreich);
      if (f.suche == TSuche::beste) p.sucheBesteLoesung(erfolgreich);
      return erfolgreich;
    };
    // Both puzzles are built with false and run the same case, so any difference comes from the
    // loop alone.
    TGefragtesPuzzle schlicht(false);
    TEntrolltesPuzzle entrollt(false);
    EXPECT_EQ(lauf(entrollt), lauf(schlicht)) << f.name;
    // Guards against a trivially equal comparison: the plain run must have asked and moved more
    // than 20 times.
    EXPECT_GT(schlicht.protokoll.size(), 20u) << f.name;
    EXPECT_EQ(entrollt.protokoll, schlicht.protokoll) << f.name;
    EXPECT_EQ(zuege(*entrollt.aktuelleLoesung), zuege(*schlicht.aktuelleLoesung)) << f.name;
    EXPECT_EQ(zuege(*entrollt.besteLoesung), zuege(*schlicht.besteLoesung)) << f.name;
    EXPECT_EQ(entrollt.loesungen->count(), schlicht.loesungen->count()) << f.name;
  }
}

}  // namespace
