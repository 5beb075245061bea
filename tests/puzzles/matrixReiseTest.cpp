/*
 * Tests the backtracking search for the shortest trip or round trip over a distance matrix, in
 * which an off-diagonal 0 means there is no road. Two helpers build matrices with both directions
 * set: `gleich` makes every distance equal and `setzen` changes one pair. `suchen` runs a search
 * and packs success, length and visited places into one comparable value. Further tests replay a
 * demonstration through the display callbacks, cancel a plain search through the run control's
 * pump count, check the cell-by-cell validation of matrix text and turn moves into display lines.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "puzzles/matrixReise.h"
#include "support/SkriptSteuerung.h"

namespace {

using TZeilen = std::vector<std::string>;

// Builds n places with 0 on the diagonal and d between any two different places; cells beyond n
// keep the zero from `m{}`. For example, gleich(4, 1) puts every pair of places 1 apart.
TMatrix gleich(int32_t n, int32_t d) {
  TMatrix m{};
  for (int32_t i = 1; i <= n; ++i)
    for (int32_t j = 1; j <= n; ++j) m[static_cast<std::size_t>(matrixIndex(i, j))] = i == j ? 0 : d;
  return m;
}

// Writes both directions so the matrix stays symmetric; the tests pass d = 0 to remove a road.
void setzen(TMatrix& m, int32_t i, int32_t j, int32_t d) {
  m[static_cast<std::size_t>(matrixIndex(i, j))] = d;
  m[static_cast<std::size_t>(matrixIndex(j, i))] = d;
}

// The defaulted == compares all three fields, so a failed search equals `{}` only while length and
// places stay untouched.
struct TReiseErgebnis {
  bool erfolgreich = false;
  int32_t laenge = 0;
  std::vector<int32_t> orte;
  bool operator==(const TReiseErgebnis&) const = default;
};

// Length and places are read only after a success, because `besteLoesung` is dereferenced there; a
// failure returns the default value.
TReiseErgebnis suchen(const TMatrix& m, int32_t n, int32_t s, int32_t z) {
  TReiseBacktrack r(m, n, s, z);
  TReiseErgebnis e;
  r.sucheBesteLoesung(e.erfolgreich);
  if (e.erfolgreich) {
    e.laenge = r.aktuellBesterWert;
    // Turns the start and the best list of moves into place numbers with the start first, as in
    // {1, 4} for the direct trip.
    e.orte = reiseOrte(s, *r.besteLoesung);
  }
  return e;
}

TEST(MatrixReise, KuerzesteReisenUndRundreisen) {
  // The detour 1-2-3-5 costs 2 + 2 + 1 = 5 against 7 for the direct road, and the round trip
  // 1-2-3-5-4-1 costs 2 + 2 + 1 + 1 + 9 = 15, because 3-4 has no road.
  TMatrix verschieden = gleich(5, 9);
  setzen(verschieden, 1, 2, 2);
  setzen(verschieden, 2, 3, 2);
  setzen(verschieden, 3, 5, 1);
  setzen(verschieden, 1, 5, 7);
  setzen(verschieden, 4, 5, 1);
  setzen(verschieden, 3, 4, 0);  // no road
  // After the loop no road touches place 4, so it cannot be reached from 1, and no round trip from
  // 2 can include it.
  TMatrix abgeschnitten = gleich(4, 1);
  for (int32_t i = 1; i <= 4; ++i) setzen(abgeschnitten, i, 4, 0);
  const struct {
    const char* name;
    TMatrix m;
    int32_t n, s, z;
    TReiseErgebnis erwartet;
  } faelle[] = {
      {"vier gleiche, Reise", gleich(4, 1), 4, 1, 4, {true, 1, {1, 4}}},
      // The first of the equally long round trips in the order of the places.
      {"vier gleiche, Rundreise", gleich(4, 1), 4, 1, 1, {true, 4, {1, 2, 3, 4, 1}}},
      {"Umweg ist kürzer", verschieden, 5, 1, 5, {true, 5, {1, 2, 3, 5}}},
      {"Rundreise ohne die fehlende Straße", verschieden, 5, 1, 1, {true, 15, {1, 2, 3, 5, 4, 1}}},
      {"Ziel unerreichbar", abgeschnitten, 4, 1, 4, {}},
      {"Rundreise unmöglich", abgeschnitten, 4, 2, 2, {}},
  };
  // The case name is printed with any mismatch, so a failure shows which case broke.
  for (const auto& f : faelle) EXPECT_EQ(suchen(f.m, f.n, f.s, f.z), f.erwartet) << f.name;
}

TEST(MatrixReise, GleicheEntfernungen) {
  // All 7! orders have the same length: the first one stays the best.
  const TReiseErgebnis e = suchen(gleich(8, 3), 8, 4, 4);
  EXPECT_EQ(e, (TReiseErgebnis{true, 24, {4, 1, 2, 3, 5, 6, 7, 8, 4}}));
}

// Each pause stores a snapshot of the shown lines and of both lengths. The trace tries 1-2-3-4
// (length 3, the first best), then 1-2-4 (2, shorter), then 1-3-2 (2, already as long as the
// best), then 1-3-4 (2, not shorter) and finally 1-4 (1, shorter).
TEST(MatrixReise, DemonstrationZeigtWegUndLaengen) {
  TSkriptSteuerung steuerung;
  steuerung.demo = true;
  TReiseBacktrack r(gleich(4, 1), 4, 1, 4);
  r.laufSteuerungSetzen(steuerung);
  TZeilen memo;
  std::string laenge, kurz;
  // These callbacks replace the display, so the lines gather in `memo`: appending adds a move and
  // deleting the last line takes it back.
  r.anzeige.zeileAnhaengen = [&](const std::string& z) { memo.push_back(z); };
  r.anzeige.letzteZeileLoeschen = [&] { memo.pop_back(); };
  r.anzeige.laenge = [&](int32_t l) { laenge = std::to_string(l); };
  r.anzeige.kurzLaenge = [&](int32_t l) { kurz = std::to_string(l); };
  std::vector<TZeilen> gesehen;
  std::vector<std::string> laengen, kurze;
  // A snapshot is taken at each pause, so the vectors record what the window showed at that
  // moment.
  steuerung.beiPause = [&](int) {
    gesehen.push_back(memo);
    laengen.push_back(laenge);
    kurze.push_back(kurz);
  };
  bool erfolgreich = false;
  r.sucheBesteLoesung(erfolgreich);
  ASSERT_TRUE(erfolgreich);
  EXPECT_EQ(r.aktuellBesterWert, 1);
  const std::vector<TZeilen> erwartet = {
      {"nach 2"},
      {"nach 2", "nach 3"},
      {"nach 2", "nach 3", "nach 4- Ziel erreicht- kürzerer Weg"},
      {"nach 2", "nach 3"},
      {"nach 2"},
      {"nach 2", "nach 4- Ziel erreicht- kürzerer Weg"},
      {"nach 2"},
      {},
      {"nach 3"},
      {"nach 3", "nach 2"},  // as long as the best so far: taken back at once
      {"nach 3"},
      {"nach 3", "nach 4- Ziel erreicht"},
      {"nach 3"},
      {},
      {"nach 4- Ziel erreicht- kürzerer Weg"},
      {},
  };
  EXPECT_EQ(gesehen, erwartet);
  // Every distance is 1, so the length rises by one with each move and falls by one when a move is
  // taken back. It is 0 whenever only the start is reached.
  EXPECT_EQ(laengen, (std::vector<std::string>{"1", "2", "3", "2", "1", "2", "1", "0", "1", "2", "1", "2", "1", "0",
                                               "1", "0"}));
  // The shorter length is shown only at the three improvements, at pauses 3, 6 and 15, with values
  // 3, 2 and 1.
  EXPECT_EQ(kurze[2], "3");
  EXPECT_EQ(kurze[5], "2");
  EXPECT_EQ(kurze[14], "1");
}

TEST(MatrixReise, AbgebrocheneRundreiseOhneDemonstration) {
  TSkriptSteuerung steuerung;
  // A round trip over ten places is large enough that the search is still running at the 100th
  // pump.
  TReiseBacktrack r(gleich(10, 1), 10, 1, 1);
  r.laufSteuerungSetzen(steuerung);
  // The run control gets the search's cancel flag and is told to set it at the 100th pump.
  steuerung.abbruch = &r.abbruch;
  steuerung.abbrechenBeiPumpe = 100;
  bool erfolgreich = false;
  r.sucheBesteLoesung(erfolgreich);
  // The plain search lets the window work as it goes, so the cancel button is heard.
  EXPECT_EQ(steuerung.pumpen, 100);
  EXPECT_TRUE(r.abbruch);
  // After the cancel the search has unwound completely: no moves are left, the position is back at
  // the start, the length is 0 and only the start's bit (1 << 1) is marked as visited.
  EXPECT_TRUE(r.aktuelleLoesung->empty());
  EXPECT_EQ(r.aktPos, 1);
  EXPECT_EQ(r.aktWegLaenge, 0);
  EXPECT_EQ(r.besucht, 1u << 1);
  // No pauses happen, because `demo` stays off.
  EXPECT_EQ(steuerung.pausen, 0);
}

TEST(MatrixReise, MatrixPruefungMeldetDieErsteSchlechteZelle) {
  const std::string nullText = "] der Entfernungsmatrix darf nur eine 0 stehen";
  const std::string zahlText = "] der Entfernungsmatrix darf nur eine ganze Zahl von 1 bis 9999 stehen";
  const struct {
    int32_t spalte, zeile;
    std::string text;
    std::string meldung;  // empty: accepted
  } faelle[] = {
      {2, 1, "0", ""},
      {2, 1, "9999", ""},
      {3, 4, "-0", ""},
      {4, 4, "00", ""},
      {2, 1, "-1", "In Zelle [2,1" + zahlText},
      {3, 4, "10000", "In Zelle [3,4" + zahlText},
      {4, 2, "", "In Zelle [4,2" + zahlText},
      {4, 2, "7a", "In Zelle [4,2" + zahlText},
      {4, 2, " 7", "In Zelle [4,2" + zahlText},
      {4, 2, "$7", "In Zelle [4,2" + zahlText},
      {4, 2, "99999999999", "In Zelle [4,2" + zahlText},
      {3, 3, "5", "In Zelle [3,3" + nullText},
      {1, 1, "", "In Zelle [1,1" + nullText},
  };
  for (const auto& f : faelle) {
    std::map<std::pair<int32_t, int32_t>, std::string> zellen;
    for (int32_t i = 1; i <= 4; ++i)
      for (int32_t j = 1; j <= 4; ++j) zellen[{i, j}] = i == j ? "0" : "5";
    zellen[{f.spalte, f.zeile}] = f.text;
    // A bad cell later in the column-by-column order is not reported.
    if (f.spalte < 4) zellen[{4, 3}] = "x";
    const auto meldung = reiseMatrixPruefen(4, [&](int32_t i, int32_t j) { return zellen.at({i, j}); });
    // An accepted cell outside column 4 leaves [4,3] as the first bad cell. An accepted cell in
    // column 4 has no "x" placed, so nothing is reported.
    if (f.meldung.empty() && f.spalte < 4) {
      EXPECT_EQ(meldung, "In Zelle [4,3" + zahlText) << f.text;
    } else if (f.meldung.empty()) {
      EXPECT_EQ(meldung, std::nullopt) << f.text;
    } else {
      EXPECT_EQ(meldung, f.meldung) << f.text;
    }
  }
  // Only the n × n cells are looked at.
  EXPECT_EQ(reiseMatrixPruefen(2, [](int32_t i, int32_t j) { return i > 2 || j > 2 ? "x" : i == j ? "0" : "1"; }),
            std::nullopt);
}

TEST(MatrixReise, ReiseZeilen) {
  TListe l;
  // The places shown are the first constructor value plus one: 2 becomes "nach 3" and 9 becomes
  // "nach 10", after "von 7" for the start.
  l.insertLast(std::make_unique<TZug>(2, 0));
  l.insertLast(std::make_unique<TZug>(9, 1));
  EXPECT_EQ(reiseZeilen(7, l), (TZeilen{"von 7", "nach 3", "nach 10"}));
}

}  // namespace
