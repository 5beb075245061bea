/*
 * Tests the nearest-neighbour rule on four places: the places it visits, whether it closes a round
 * trip, one step per move, and the text that compares its length with the exact shortest round
 * trip from the backtracking search.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzles/naechsterNachbar.h"

namespace {

// Four places from the distances 1-2, 1-3, 1-4, 2-3, 2-4, 3-4 (both ways).
TMatrix vierOrte(int32_t d12, int32_t d13, int32_t d14, int32_t d23, int32_t d24, int32_t d34) {
  // The diagonal stays 0 from value initialization; only the six pairs are set, each in both
  // directions.
  TMatrix m{};
  const auto setzen = [&](int32_t a, int32_t b, int32_t d) {
    m[static_cast<std::size_t>(matrixIndex(a, b))] = d;
    m[static_cast<std::size_t>(matrixIndex(b, a))] = d;
  };
  setzen(1, 2, d12);
  setzen(1, 3, d13);
  setzen(1, 4, d14);
  setzen(2, 3, d23);
  setzen(2, 4, d24);
  setzen(3, 4, d34);
  return m;
}

TEST(NaechsterNachbar, RundreiseOderSteckenbleiben) {
  const struct {
    const char* name;
    TMatrix matrix;
    std::vector<int32_t> orte;  // as far as the rule goes
    bool rundreise;
    const char* vergleich;  // with the shortest round trip
  } faelle[] = {
      {"kürzeste Rundreise", vierOrte(1, 1, 1, 1, 1, 1), {1, 2, 3, 4, 1}, true,
       "Nächster Nachbar: Länge 4, kürzeste Rundreise: 4 (gleich lang)"},
      // 1-2-3-4-1 = 1 + 2 + 7 + 2, while 1-3-2-4-1 = 3 + 2 + 3 + 2.
      {"20 % länger", vierOrte(1, 3, 2, 2, 3, 7), {1, 2, 3, 4, 1}, true,
       "Nächster Nachbar: Länge 12, kürzeste Rundreise: 10 (20 % länger)"},
      // From 3 no road leads to 4; 1-3-2-4-1 exists.
      {"kein Weg weiter", vierOrte(1, 4, 3, 1, 2, 0), {1, 2, 3}, false, ""},
      // From 4 no road leads back; 1-2-4-3-1 exists.
      {"kein Weg zurück", vierOrte(1, 2, 0, 1, 2, 1), {1, 2, 3, 4}, false, ""},
      // Of equal distances the smaller place number.
      {"Gleichstand", vierOrte(2, 1, 1, 1, 1, 1), {1, 3, 2, 4, 1}, true,
       "Nächster Nachbar: Länge 4, kürzeste Rundreise: 4 (gleich lang)"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    TNaechsterNachbar nn(f.matrix, 4, 1);
    EXPECT_EQ(nn.suchen(), f.rundreise);
    EXPECT_EQ(nn.orte, f.orte);
    // One step per move.
    EXPECT_EQ(nn.schritte, static_cast<int64_t>(f.orte.size()) - 1);
    // The exact search must find a round trip in every case, so where the rule gets stuck a round
    // trip still exists.
    TReiseBacktrack exakt(f.matrix, 4, 1, 1);
    bool erfolgreich = false;
    exakt.sucheBesteLoesung(erfolgreich);
    ASSERT_TRUE(erfolgreich);
    // The comparison is checked only when the rule closed a round trip, because only then does its
    // length mean a round trip.
    if (f.rundreise) {
      EXPECT_EQ(naechsterNachbarVergleich(nn.laenge, exakt.aktuellBesterWert), f.vergleich);
    }
  }
}

TEST(NaechsterNachbar, VergleichRundetAufGanzeProzent) {
  // (29 − 18) / 18 = 61.1 %, which shows as 61.
  EXPECT_EQ(naechsterNachbarVergleich(29, 18), "Nächster Nachbar: Länge 29, kürzeste Rundreise: 18 (61 % länger)");
  // 1 / 200 = 0.5 %, which shows as 1, so a half is rounded up.
  EXPECT_EQ(naechsterNachbarVergleich(201, 200), "Nächster Nachbar: Länge 201, kürzeste Rundreise: 200 (1 % länger)");
  // 1 / 2000 = 0.05 %, which rounds down to 0.
  EXPECT_EQ(naechsterNachbarVergleich(2001, 2000),
            "Nächster Nachbar: Länge 2001, kürzeste Rundreise: 2000 (0 % länger)");
}

}  // namespace
