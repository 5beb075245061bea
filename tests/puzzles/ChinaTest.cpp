/*
 * Tests a solver for a ten-cell row of four A boxes, four B boxes and one empty pair, where a move
 * shifts the two boxes starting at the move's position into the empty pair. The shortest-solution
 * cases search, then check the moves found, the undone state and the replayed rows. Other tests
 * cover start-row validation, equality-only comparison of box states, single-move legality with
 * undo, and cancelling a demonstration run. A move's position is the index of its first box, so on
 * "ABBA__ABAB" move 6 carries "AB" from 6–7 into 4–5.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzles/China.h"
#include "support/SkriptSteuerung.h"

namespace {

// On bad text the test is marked failed and an empty field is returned, so the remaining checks
// still run instead of throwing from value().
TKistenFeld reihe(const std::string& text) {
  const auto k = kistenAusText(text);
  EXPECT_TRUE(k.has_value()) << text;
  return k.value_or(TKistenFeld{});
}

std::vector<std::string> texte(const std::vector<TKistenFeld>& zeilen) {
  std::vector<std::string> t;
  for (const TKistenFeld& k : zeilen) t.push_back(kistenText(k));
  return t;
}

// Reads each move's position in list order, moving the list's own cursor from reset to the end.
std::vector<int32_t> zuege(TListe& l) {
  std::vector<int32_t> z;
  for (l.reset(); !l.endpos(); l.advance()) z.push_back(static_cast<TZug*>(l.getElem())->ziehen.zaehler);
  return z;
}

struct TChinaFall {
  std::string start;
  std::vector<int32_t> zuege;
  std::vector<std::string> zeilen;  // empty: not checked
};

// The start must not already be a goal, or the search would have nothing to prove.
void kuerzesteLoesung(const TChinaFall& f) {
  TChinaKiste c(reihe(f.start));
  EXPECT_FALSE(c.zielErreicht(0));
  bool erfolgreich = false;
  c.sucheBesteLoesung(erfolgreich);
  ASSERT_TRUE(erfolgreich) << f.start;
  EXPECT_EQ(zuege(*c.besteLoesung), f.zuege) << f.start;
  // The best rating equals the number of moves, so for the start row it must be 4.
  EXPECT_EQ(c.aktuellBesterWert, static_cast<int32_t>(f.zuege.size()));
  // Every move was taken back: the start state again, and no state left on the way.
  EXPECT_EQ(kistenText(c.kistenFeld), f.start);
  EXPECT_TRUE(c.kistenListe->empty());
  // Replaying gives the start row plus one row per move, which is why the row count is one more
  // than the move count, e.g. 3 rows for {0, 8}.
  const std::vector<std::string> zeilen = texte(c.zuegeAusgeben(*c.besteLoesung));
  if (!f.zeilen.empty()) {
    EXPECT_EQ(zeilen, f.zeilen);
  }
  EXPECT_EQ(zeilen.size(), f.zuege.size() + 1);
  // Replaying leaves the solver at the last state.
  EXPECT_EQ(kistenText(c.kistenFeld), zeilen.back());
  EXPECT_TRUE(c.zielErreicht(0)) << zeilen.back();
}

// One search per test: each makes some hundred thousand moves.
TEST(China, StartreiheInVierZuegen) {
  kuerzesteLoesung({"ABBA__ABAB",
                    {6, 1, 3, 8},
                    {"ABBA__ABAB", "ABBAAB__AB", "A__AABBBAB", "AAA__BBBAB", "AAAABBBB__"}});
}

// Move 0 puts "AA" into the gap at 4–5, and move 8 puts "AA" into the new gap at 0–1.
TEST(China, ZweiZuege) { kuerzesteLoesung({"AABB__AABB", {0, 8}, {"AABB__AABB", "__BBAAAABB", "BBBBAAAA__"}}); }

TEST(China, AbwechselndeReiheInVierZuegen) { kuerzesteLoesung({"ABABABAB__", {1, 4, 7, 0}, {}}); }

// A valid row has four A, four B and two adjacent empty cells. A sorted one has the blocks
// together with the gap at either end, so "AAAA__BBBB" is valid but not a goal.
TEST(China, ZielUndStartfeld) {
  const struct {
    const char* reihe;
    bool gueltig;
    bool sortiert;
  } faelle[] = {
      {"AAAABBBB__", true, true},   {"__AAAABBBB", true, true},  {"BBBBAAAA__", true, true},
      {"__BBBBAAAA", true, true},
      {"AAAA__BBBB", true, false},  {"A__AAABBBB", true, false}, {"ABBA__ABAB", true, false},
      {"AAABBBBB__", false, false}, {"AAAABBB_B_", false, false}, {"_AAAABBBB_", false, false},
      {"AAAABBBBB_", false, false},
  };
  for (const auto& f : faelle) {
    const TKistenFeld k = reihe(f.reihe);
    EXPECT_EQ(chinaStartfeldGueltig(k), f.gueltig) << f.reihe;
    if (f.gueltig) {
      EXPECT_EQ(TChinaKiste(k).zielErreicht(0), f.sortiert) << f.reihe;
    }
  }
  // A nine-cell row and a letter other than A, B or _ are both rejected.
  EXPECT_EQ(kistenAusText("ABBA__ABA"), std::nullopt);
  EXPECT_EQ(kistenAusText("ABBA__ABAC"), std::nullopt);
  EXPECT_EQ(kistenText(chinaStartfeld()), "ABBA__ABAB");
}

// compare gives 0 only for equal states and 2 otherwise, in either order and against a string of
// the same text, so it defines no ordering.
TEST(China, KistenVergleichenNurGleichheit) {
  TKisten a(reihe("ABBA__ABAB"));
  TKisten b(reihe("ABBA__ABAB"));
  TKisten c(reihe("AABB__ABAB"));
  TString s(u"ABBA__ABAB");
  EXPECT_EQ(a.compare(b), 0);
  EXPECT_EQ(a.compare(c), 2);
  EXPECT_EQ(c.compare(a), 2);
  EXPECT_EQ(a.compare(s), 2);
}

TEST(China, ZugMoeglichNurMitZweiGegenstaendenOhneWiederholung) {
  TChinaKiste c(reihe("ABBA__ABAB"));
  // Pairs touching an empty box cannot move; every other pair can.
  for (int32_t pos = 0; pos <= 8; ++pos) EXPECT_EQ(c.zugMoeglich(pos, 0), pos < 3 || pos > 5) << pos;
  // Position 9 has no second box to carry.
  EXPECT_FALSE(c.zugMoeglich(9, 0));
  // The move is appended to the current solution before ziehen and removed before zugZurueck,
  // keeping the list in step with the board.
  c.aktuelleLoesung->insertLast(std::make_unique<TZug>(6, 0));
  c.ziehen(6, 0);
  EXPECT_EQ(kistenText(c.kistenFeld), "ABBAAB__AB");
  // The gap moves to where the carried pair came from.
  EXPECT_EQ(c.freiStelle, 6);
  // Moving the pair back would repeat the start state.
  EXPECT_FALSE(c.zugMoeglich(4, 1));
  EXPECT_TRUE(c.zugMoeglich(3, 1));
  c.aktuelleLoesung->deleteLast();
  c.zugZurueck(6, 0);
  EXPECT_EQ(kistenText(c.kistenFeld), "ABBA__ABAB");
  EXPECT_EQ(c.freiStelle, 4);
  EXPECT_TRUE(c.zugMoeglich(6, 0));
}

// In demo mode each pause shows the rows so far, and cancelling at the third pause must still undo
// everything.
TEST(China, DemonstrationZeigtDenWegUndLaesstSichAbbrechen) {
  TSkriptSteuerung steuerung;
  steuerung.demo = true;
  TChinaKiste c(reihe("AABB__AABB"));
  c.laufSteuerungSetzen(steuerung);
  std::vector<std::vector<std::string>> gesehen;
  c.anzeige = [&](const std::vector<TKistenFeld>& z) { gesehen.push_back(texte(z)); };
  steuerung.beiPause = [&](int n) {
    if (n == 3) c.abbruch = true;
  };
  bool erfolgreich = true;
  c.sucheBesteLoesung(erfolgreich);
  EXPECT_EQ(steuerung.pausen, 3);
  ASSERT_EQ(gesehen.size(), 3u);
  EXPECT_EQ(gesehen[0], (std::vector<std::string>{"AABB__AABB", "__BBAAAABB"}));
  EXPECT_EQ(gesehen[1].size(), 3u);
  EXPECT_EQ(gesehen[1][0], "AABB__AABB");
  // A cancelled search reports failure and leaves both lists empty and the start row restored.
  EXPECT_FALSE(erfolgreich);
  EXPECT_TRUE(c.aktuelleLoesung->empty());
  EXPECT_TRUE(c.kistenListe->empty());
  EXPECT_EQ(kistenText(c.kistenFeld), "AABB__AABB");
}

}  // namespace
