#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzles/Schlechte.h"
#include "puzzles/SchlechteLoesung.h"
#include "support/SkriptSteuerung.h"

namespace {

using TZeilen = std::vector<std::string>;

struct SchlechtLauf {
  TSkriptSteuerung steuerung;
  TSchlechtGutOne s;
  TZeilen ueberfahrten;
  TZeilen ufer;
  bool erfolgreich = false;

  SchlechtLauf() {
    s.laufSteuerungSetzen(steuerung);
    s.anzeige = [this](const TZeilen& u, const TZeilen& b) {
      ueberfahrten = u;
      ufer = b;
    };
  }
  std::vector<int32_t> zuege() {
    std::vector<int32_t> z;
    TListe& l = *s.aktuelleLoesung;
    for (l.reset(); !l.endpos(); l.advance()) z.push_back(static_cast<TZug*>(l.getElem())->ziehen.zaehler);
    return z;
  }
};

TEST(Schlechte, ErsteLoesungMitElfUeberfahrten) {
  SchlechtLauf lauf;
  lauf.s.sucheEineLoesung(lauf.erfolgreich);
  ASSERT_TRUE(lauf.erfolgreich);
  EXPECT_EQ(lauf.zuege(), (std::vector<int32_t>{3, 2, 3, 2, 1, 4, 1, 2, 3, 0, 4}));
  EXPECT_EQ(lauf.s.UferLinks, (TUfer{0, 0, 0}));
  EXPECT_EQ(lauf.steuerung.pausen, 0);
  EXPECT_TRUE(lauf.ufer.empty());  // a plain search shows nothing on its way
  lauf.s.schlechtGutAusgeben();
  EXPECT_EQ(lauf.ueberfahrten, schlechtGutUeberfahrten);
  EXPECT_EQ(lauf.ufer, schlechtGutUfer);
}

TEST(Schlechte, ErsteZuegeDerDemonstration) {
  SchlechtLauf lauf;
  lauf.steuerung.demo = true;
  std::vector<TZeilen> gesehen;
  lauf.steuerung.beiPause = [&](int n) {
    gesehen.push_back(lauf.ufer);
    EXPECT_EQ(lauf.ueberfahrten.size(), lauf.ufer.size()) << n;
    if (n == 3) lauf.steuerung.demo = false;  // "Ende"
  };
  lauf.s.sucheEineLoesung(lauf.erfolgreich);
  ASSERT_EQ(gesehen.size(), 3u);
  // One good and two good cannot go; one bad over is a dead end and is taken back before two
  // bad go over.
  EXPECT_EQ(gesehen[0], (TZeilen{"Linkes Ufer\tRechtes Ufer", "GGG SSS B\t", "GGG SS\t\tS B"}));
  EXPECT_EQ(gesehen[1], (TZeilen{"Linkes Ufer\tRechtes Ufer", "GGG SSS B\t"}));
  EXPECT_EQ(gesehen[2], (TZeilen{"Linkes Ufer\tRechtes Ufer", "GGG SSS B\t", "GGG S\t\tSS B"}));
  EXPECT_TRUE(lauf.erfolgreich);
  EXPECT_EQ(lauf.zuege().size(), 11u);
}

TEST(Schlechte, AbbruchStelltDenStartWiederHer) {
  SchlechtLauf ganz;
  ganz.steuerung.demo = true;
  ganz.s.sucheEineLoesung(ganz.erfolgreich);
  ASSERT_TRUE(ganz.erfolgreich);
  // The eleven crossings, and two dead ends made and taken back, each step shown.
  ASSERT_EQ(ganz.steuerung.pausen, 15);
  for (int nach : {1, 4, 14}) {
    SchlechtLauf lauf;
    lauf.steuerung.demo = true;
    int pausenNachAbbruch = 0;
    lauf.steuerung.beiPause = [&](int n) {
      if (n > nach) ++pausenNachAbbruch;
      if (n == nach) lauf.s.abbruch = true;
    };
    lauf.s.sucheEineLoesung(lauf.erfolgreich);
    EXPECT_FALSE(lauf.erfolgreich) << nach;
    EXPECT_EQ(pausenNachAbbruch, 0) << nach;  // the unwinding is silent
    EXPECT_TRUE(lauf.s.aktuelleLoesung->empty());
    EXPECT_EQ(lauf.s.UferLinks, (TUfer{3, 3, 1}));
    ASSERT_EQ(lauf.s.zustandsListe->count(), 1);
    EXPECT_EQ(static_cast<TString*>(lauf.s.zustandsListe->getElemFirst())->getValue(), u"331");
  }
}

TEST(Schlechte, ZugMoeglichPrueftLadungUferUndWiederholung) {
  TSchlechtGutOne s;
  // Boat on the left with everybody: one and two good would leave more bad than good behind.
  EXPECT_FALSE(s.zugMoeglich(0, 0));
  EXPECT_FALSE(s.zugMoeglich(1, 0));
  EXPECT_TRUE(s.zugMoeglich(2, 0));
  EXPECT_TRUE(s.zugMoeglich(3, 0));
  EXPECT_TRUE(s.zugMoeglich(4, 0));
  EXPECT_FALSE(s.zugMoeglich(5, 0));
  s.aktuelleLoesung->insertLast(std::make_unique<TZug>(2, 0));
  s.ziehen(2, 0);  // one bad over: only he can come back, and that repeats the start
  EXPECT_EQ(s.zustand, "320");
  for (int32_t z = 0; z <= 4; ++z) EXPECT_FALSE(s.zugMoeglich(z, 1)) << z;
  EXPECT_FALSE(s.zielErreicht(2));
  EXPECT_FALSE(s.allesVersucht(3));
  EXPECT_TRUE(s.allesVersucht(4));
}

}  // namespace
