/*
 * Runs TZahlOne's search without a window, under a TSkriptSteuerung that counts the pauses of a
 * demonstration and calls beiPause at each one. ZahlLauf connects the two and routes the display
 * callback into feld, so a test can see what the edit field would show. The tests cover a plain
 * search, the exact steps of a demonstration, ending a demonstration early, and cancelling at
 * several points. After a cancel the digits, the number and the used set must all be back at their
 * start values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzles/Zahl.h"
#include "support/SkriptSteuerung.h"

namespace {

// Bundles one search with its controller; a fresh instance per run keeps counters and display text
// from leaking between runs.
struct ZahlLauf {
  TSkriptSteuerung steuerung;
  TZahlOne zahlOne;
  std::vector<std::string> angezeigt;  // what the edit field showed at each pause
  std::string feld;
  int zuege = 0;
  int rueckzuege = 0;

  ZahlLauf() {
    // Attached before any search, so every pause and every display of the run goes through
    // steuerung.
    zahlOne.laufSteuerungSetzen(steuerung);
    zahlOne.anzeige = [this](const std::string& t) { feld = t; };
  }
};

TEST(Zahl, EineLoesungOhneDemonstration) {
  ZahlLauf lauf;
  bool erfolgreich = false;
  lauf.zahlOne.sucheEineLoesung(erfolgreich);
  EXPECT_TRUE(erfolgreich);
  // The number whose first i digits divide by i for each i from 1 to 9.
  EXPECT_EQ(lauf.zahlOne.zahl, 381654729);
  EXPECT_EQ(lauf.zahlOne.aktuelleLoesung->count(), 9);
  EXPECT_EQ(lauf.steuerung.pausen, 0);
  EXPECT_EQ(lauf.feld, "");  // a plain search draws nothing
}

TEST(Zahl, DemonstrationZeigtJedenSchritt) {
  ZahlLauf lauf;
  lauf.steuerung.demo = true;
  lauf.steuerung.beiPause = [&](int) { lauf.angezeigt.push_back(lauf.feld); };
  bool erfolgreich = false;
  lauf.zahlOne.sucheEineLoesung(erfolgreich);
  EXPECT_TRUE(erfolgreich);
  EXPECT_EQ(lauf.steuerung.pausen, 207);
  // Backtracking is visible: 12365 and 1236 are steps back, and after 12 the search tries 126 (126
  // / 3 = 42) and then 1264 (1264 / 4 = 316).
  const std::vector<std::string> anfang = {"1", "12", "123", "1236", "12365", "123654", "12365",
                                           "1236", "123", "12", "126", "1264"};
  ASSERT_GE(lauf.angezeigt.size(), anfang.size());
  EXPECT_EQ(std::vector<std::string>(lauf.angezeigt.begin(), lauf.angezeigt.begin() + 12), anfang);
  EXPECT_EQ(lauf.angezeigt.back(), "381654729");
  // The undo from 1 back to nothing clears the field and goes on with 2 without a pause.
  const auto zwei = std::find(lauf.angezeigt.begin(), lauf.angezeigt.end(), "2");
  ASSERT_NE(zwei, lauf.angezeigt.end());
  // The entry just before "2" is "1", so the empty field between them was never shown at a pause.
  EXPECT_EQ(*(zwei - 1), "1");
}

TEST(Zahl, EndeLaesstOhnePausenFertigRechnen) {
  ZahlLauf lauf;
  lauf.steuerung.demo = true;
  lauf.steuerung.beiPause = [&](int n) {
    if (n == 3) lauf.steuerung.demo = false;
  };
  bool erfolgreich = false;
  lauf.zahlOne.sucheEineLoesung(erfolgreich);
  EXPECT_TRUE(erfolgreich);
  EXPECT_EQ(lauf.steuerung.pausen, 3);
  EXPECT_EQ(lauf.zahlOne.zahl, 381654729);
}

TEST(Zahl, AbbruchNachEinigenPausen) {
  // Cancels at the first pause, at two points in the middle and at pause 206, one before the last
  // of 207.
  for (int nach : {1, 6, 50, 206}) {
    ZahlLauf lauf;
    lauf.steuerung.demo = true;
    lauf.steuerung.beiPause = [&](int n) {
      // The flag is set from inside the pause, the way the window's cancel button would set it.
      if (n == nach) lauf.zahlOne.abbruch = true;
    };
    bool erfolgreich = true;
    lauf.zahlOne.sucheEineLoesung(erfolgreich);
    EXPECT_FALSE(erfolgreich) << nach;
    EXPECT_TRUE(lauf.zahlOne.aktuelleLoesung->empty());
    EXPECT_EQ(lauf.zahlOne.zahl, 0);
    EXPECT_EQ(lauf.zahlOne.benutzt, 0);
  }
}

}  // namespace
