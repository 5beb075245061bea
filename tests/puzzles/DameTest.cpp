/*
 * Tests the n-queens solver TDameAll with one-solution and all-solution searches for n = 3 to 8.
 * It also checks the exact pause sequence of a demonstration and the cleanup after cancelling one.
 * One helper reads the board row by row, and the other reads a move list and checks that no two
 * queens share a column or diagonal.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "puzzles/Dame.h"
#include "support/SkriptSteuerung.h"

namespace {

// The columns of rows 0…n−1 on the board, "-" for an empty row.
std::string spalten(const TDameAll& d) {
  std::string s;
  for (int r = 0; r < d.brettGroesse; ++r) {
    char spalte = '-';
    for (int c = 0; c < d.brettGroesse; ++c)
      if (d.dameAuf(c, r)) spalte = static_cast<char>('0' + c);
    s += spalte;
  }
  return s;
}

// A move list as columns of rows 0, 1, …, checked to be n queens that do not attack.
std::string pruefeLoesung(TListe& l, int n) {
  std::vector<int> spalte;
  for (l.reset(); !l.endpos(); l.advance()) {
    const TZiehen z = static_cast<TZug*>(l.getElem())->getValue();
    // Each move's try number must equal its row, so the list is in row order.
    EXPECT_EQ(z.versuchNr, static_cast<int>(spalte.size()));
    spalte.push_back(z.zaehler);
  }
  EXPECT_EQ(static_cast<int>(spalte.size()), n);
  std::string s;
  for (size_t i = 0; i < spalte.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      EXPECT_NE(spalte[i], spalte[j]);
      // Queens clash diagonally when their column distance equals their row distance, e.g. rows 0
      // and 2 at columns 1 and 3.
      EXPECT_NE(std::abs(spalte[i] - spalte[j]), static_cast<int>(i - j));
    }
    s += static_cast<char>('0' + spalte[i]);
  }
  return s;
}

TEST(Dame, EineUndAlleLoesungen) {
  struct Fall {
    int n;
    const char* erste;  // nullptr: any valid one
    int anzahl;
  };
  const Fall faelle[] = {{3, nullptr, 0}, {4, "1302", 2},  {5, nullptr, 10},
                         {6, nullptr, 4}, {7, nullptr, 40}, {8, "04752613", 92}};
  for (const Fall& f : faelle) {
    TDameAll eine(f.n);
    bool erfolgreich = false;
    eine.sucheEineLoesung(erfolgreich);
    EXPECT_EQ(erfolgreich, f.anzahl > 0) << f.n;
    if (erfolgreich) {
      // The board stays solved and agrees with the move list.
      EXPECT_EQ(spalten(eine), pruefeLoesung(*eine.aktuelleLoesung, f.n)) << f.n;
      if (f.erste) {
        EXPECT_EQ(spalten(eine), f.erste) << f.n;
      }
    } else {
      // A failed search leaves every row empty, e.g. "---" for n = 3.
      EXPECT_EQ(spalten(eine), std::string(static_cast<size_t>(f.n), '-'));
    }

    TDameAll alle(f.n);
    alle.sucheAlleLoesungen(erfolgreich);
    EXPECT_EQ(alle.loesungen->count(), f.anzahl) << f.n;
    std::set<std::string> verschieden;
    TListe& l = *alle.loesungen;
    for (l.reset(); !l.endpos(); l.advance())
      verschieden.insert(pruefeLoesung(*static_cast<TListe*>(l.getElem()), f.n));
    EXPECT_EQ(static_cast<int>(verschieden.size()), f.anzahl) << f.n;
    // Every move undone; all ratings equal, so the first solution found is the best.
    EXPECT_EQ(spalten(alle), std::string(static_cast<size_t>(f.n), '-'));
    if (f.anzahl > 0) {
      EXPECT_EQ(alle.aktuellBesterWert, f.n);
      l.reset();
      EXPECT_EQ(pruefeLoesung(*alle.besteLoesung, f.n), pruefeLoesung(*static_cast<TListe*>(l.getElem()), f.n));
    }
  }
}

TEST(Dame, DemonstrationPausiertNachJedemSetzenUndEntfernen) {
  TSkriptSteuerung steuerung;
  steuerung.demo = true;
  TDameAll d(4);
  d.laufSteuerungSetzen(steuerung);
  std::vector<std::string> gesehen;
  steuerung.beiPause = [&](int) { gesehen.push_back(spalten(d)); };
  bool erfolgreich = false;
  d.sucheEineLoesung(erfolgreich);
  EXPECT_TRUE(erfolgreich);
  // The run pauses after each placement and removal. After "02--" there is no safe column for row
  // 2, so queen 2 is removed and column 3 is tried.
  const std::vector<std::string> erwartet = {"0---", "02--", "0---", "03--", "031-", "03--",
                                             "0---", "----", "1---", "13--", "130-", "1302"};
  EXPECT_EQ(gesehen, erwartet);
  EXPECT_EQ(spalten(d), "1302");
}

TEST(Dame, AbbruchInDerDemonstrationRaeumtAuf) {
  TSkriptSteuerung steuerung;
  steuerung.demo = true;
  TDameAll d(6);
  d.laufSteuerungSetzen(steuerung);
  steuerung.beiPause = [&](int n) {
    // Cancelling at the fifth pause must report failure and take every queen back off the board.
    if (n == 5) d.abbruch = true;
  };
  bool erfolgreich = true;
  d.sucheEineLoesung(erfolgreich);
  EXPECT_FALSE(erfolgreich);
  EXPECT_TRUE(d.aktuelleLoesung->empty());
  EXPECT_EQ(spalten(d), "------");
}

}  // namespace
