#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backtracking/laufSteuerung.h"
#include "support/SkriptSteuerung.h"

namespace {

// A search as a solver drives the count: after every move faellig, and erledigen when due; after
// every take-back zurueckZeigen. Records what happened, move by move: "Z" a move shown, "P" the
// window pumped, "z" a take-back shown.
struct TTaktLauf {
  TSkriptSteuerung steuerung;
  TZugTakt<> takt;
  std::string spur;
  long gezeigt = 0;
  // Called after each move shown, with its number.
  std::function<void(long)> beimZeigen;

  void zuege(long anzahl, long& nr) {
    for (long i = 0; i < anzahl; ++i) {
      ++nr;
      const long pumpenVorher = steuerung.pumpen;
      if (takt.faellig()) {
        takt.erledigen(steuerung, [&] {
          ++gezeigt;
          spur += 'Z';
          if (beimZeigen) beimZeigen(nr);
        });
      }
      if (steuerung.pumpen != pumpenVorher) spur += 'P';
      if (takt.zuruecknahmeZeigen(steuerung)) spur += 'z';
    }
  }
};

TEST(ZugTakt, SchlichteSuchePumptJedenVierundsechzigstenZug) {
  for (const bool jederZug : {false, true}) {
    TTaktLauf lauf;
    lauf.takt.beginnen(lauf.steuerung, jederZug);
    long nr = 0;
    lauf.zuege(200, nr);
    EXPECT_EQ(lauf.steuerung.pumpen, 3) << jederZug;
    EXPECT_EQ(lauf.spur, "PPP") << jederZug;
  }
}

TEST(ZugTakt, DemonstrationZeigtJedenZugUndJedeRuecknahme) {
  TTaktLauf lauf;
  lauf.steuerung.demo = true;
  lauf.takt.beginnen(lauf.steuerung);
  long nr = 0;
  lauf.zuege(100, nr);
  EXPECT_EQ(lauf.gezeigt, 100);
  EXPECT_EQ(lauf.steuerung.pumpen, 0);
  std::string erwartet;
  for (int i = 0; i < 100; ++i) erwartet += "Zz";
  EXPECT_EQ(lauf.spur, erwartet);
}

// "Ende" in a pause: from the next move on nothing is shown and the window is pumped as in a
// plain search, the first time at once.
TEST(ZugTakt, EndeDerDemonstration) {
  TTaktLauf lauf;
  lauf.steuerung.demo = true;
  lauf.takt.beginnen(lauf.steuerung);
  lauf.beimZeigen = [&](long nr) {
    if (nr == 5) lauf.steuerung.demo = false;
  };
  long nr = 0;
  lauf.zuege(5 + 64 * 2, nr);
  EXPECT_EQ(lauf.gezeigt, 5);
  EXPECT_EQ(lauf.spur, "ZzZzZzZzZPP");
  EXPECT_EQ(lauf.steuerung.pumpen, 2);
}

// A count left over from an earlier search does not hide the moves of a demonstration started
// afterwards: every search begins the count anew.
TEST(ZugTakt, JedeSucheBeginntNeu) {
  TTaktLauf lauf;
  lauf.takt.beginnen(lauf.steuerung);
  long nr = 0;
  lauf.zuege(10, nr);
  lauf.steuerung.demo = true;
  lauf.takt.beginnen(lauf.steuerung);
  lauf.spur.clear();
  lauf.zuege(3, nr);
  EXPECT_EQ(lauf.spur, "ZzZzZz");
}

}  // namespace
