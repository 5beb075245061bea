/*
 * Tests of the knapsack solver and its input reading, without a window. RucksackLauf ties a
 * scripted run control to a TRucksackAll and catches its two display callbacks in memo and memo2.
 * sucheAlleLoesungen then fills loesungen with every selection found and keeps besteLoesung and
 * aktuellBesterWert. The tests check the best selection for several limits, which of two equal
 * values is kept, the pauses and displays of a demonstration, ending and cancelling, the number
 * syntax of rucksackZahl, and the first-error rule of rucksackDatenLesen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "puzzles/Rucksack.h"
#include "support/SkriptSteuerung.h"

namespace {

using TZeilen = std::vector<std::string>;

// The constructor hooks the control in before any search. The callbacks capture this, so a
// RucksackLauf must not be copied or moved after construction, or they would write into the old
// object.
struct RucksackLauf {
  TSkriptSteuerung steuerung;
  TRucksackAll rucksack;
  TZeilen memo;   // what the demonstration wrote as the current selection
  TZeilen memo2;  // and as the best one so far
  bool erfolgreich = false;

  explicit RucksackLauf(int32_t maxGewicht, const TGeschenke& g = rucksackStarttabelle()) : rucksack(maxGewicht, g) {
    rucksack.laufSteuerungSetzen(steuerung);
    rucksack.anzeige = [this](const TZeilen& z) { memo = z; };
    rucksack.anzeigeBeste = [this](const TZeilen& z) { memo2 = z; };
  }
  void suchen() { rucksack.sucheAlleLoesungen(erfolgreich); }
  // Walks a list of TZug entries and turns the zero-based zaehler into the one-based gift numbers
  // the page shows, for example zaehler 6 gives gift 7.
  std::vector<int32_t> geschenke(TListe& l) {
    std::vector<int32_t> nummern;
    for (l.reset(); !l.endpos(); l.advance()) nummern.push_back(static_cast<TZug*>(l.getElem())->ziehen.zaehler + 1);
    return nummern;
  }
};

TEST(Rucksack, BesteAuswahlJeHoechstgewicht) {
  struct Fall {
    int32_t maxGewicht;
    std::vector<int32_t> geschenke;
    int32_t wert, gewicht, loesungen;
  };
  // At limit 5 no gift fits: no selection, weight 0, no solutions, and aktuellBesterWert is left
  // as shown.
  const Fall faelle[] = {
      {80, {1, 2, 7, 8}, 70, 80, 51},
      {10, {7}, 12, 10, 1},
      {9999, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 185, 325, 512},
      {5, {}, -2147483646, 0, 0},
  };
  for (const Fall& f : faelle) {
    RucksackLauf lauf(f.maxGewicht);
    lauf.suchen();
    EXPECT_EQ(lauf.erfolgreich, f.loesungen > 0) << f.maxGewicht;
    EXPECT_EQ(lauf.geschenke(*lauf.rucksack.besteLoesung), f.geschenke) << f.maxGewicht;
    EXPECT_EQ(lauf.rucksack.aktuellBesterWert, f.wert) << f.maxGewicht;
    EXPECT_EQ(lauf.rucksack.summe(*lauf.rucksack.besteLoesung).gewicht, f.gewicht) << f.maxGewicht;
    EXPECT_EQ(lauf.rucksack.loesungen->count(), f.loesungen) << f.maxGewicht;
    // Every move is taken back: the solver ends empty-handed.
    EXPECT_EQ(lauf.rucksack.aktuellerWert, 0);
    EXPECT_EQ(lauf.rucksack.aktuellesGewicht, 0);
    for (const TGeschenk& g : lauf.rucksack.geschenke) EXPECT_FALSE(g.gewaehlt);
    EXPECT_EQ(lauf.steuerung.pausen, 0);
  }
}

// At limit 80 two selections reach value 70. The first one found, 1, 2, 7, 8, stays the best, so
// an equal value found later does not replace it.
TEST(Rucksack, VonZweiGleichWertvollenBleibtDieErste) {
  RucksackLauf lauf(80);
  lauf.suchen();
  std::vector<std::vector<int32_t>> mitSiebzig;
  TListe& alle = *lauf.rucksack.loesungen;
  for (alle.reset(); !alle.endpos(); alle.advance()) {
    auto& l = static_cast<TListe&>(*alle.getElem());
    if (lauf.rucksack.summe(l).wert == 70) mitSiebzig.push_back(lauf.geschenke(l));
  }
  ASSERT_EQ(mitSiebzig.size(), 2u);
  EXPECT_EQ(mitSiebzig.front(), (std::vector<int32_t>{1, 2, 7, 8}));
  // Each solution is a selection to which no higher-numbered gift can be added.
  for (alle.reset(); !alle.endpos(); alle.advance()) {
    auto& l = static_cast<TListe&>(*alle.getElem());
    const auto s = lauf.rucksack.summe(l);
    EXPECT_LE(s.gewicht, 80);
    const int32_t letztes = lauf.geschenke(l).back();
    for (int32_t g = letztes + 1; g <= 10; ++g) EXPECT_GT(s.gewicht + lauf.rucksack.geschenke[g - 1].gewicht, 80);
  }
}

// The heading depends on the demonstration flag and the second argument: without a demonstration
// it is "optimale", during one false gives "aktuelle" and true gives "bisherige optimale".
TEST(Rucksack, ErgebniszeilenNachDerSuche) {
  RucksackLauf lauf(80);
  lauf.suchen();
  EXPECT_EQ(lauf.rucksack.zeigeRucksackLoesung(*lauf.rucksack.besteLoesung, false),
            (TZeilen{"Die optimale Geschenke-Auswahl sieht so aus:", "Geschenk: 1", "Geschenk: 2", "Geschenk: 7",
                     "Geschenk: 8", "Wert: 70", "Gewicht: 80"}));
  // While a demonstration runs, the same list is the current selection.
  lauf.steuerung.demo = true;
  EXPECT_EQ(lauf.rucksack.zeigeRucksackLoesung(*lauf.rucksack.besteLoesung, false).front(),
            "Die aktuelle Geschenke-Auswahl sieht so aus:");
  EXPECT_EQ(lauf.rucksack.zeigeRucksackLoesung(*lauf.rucksack.besteLoesung, true).front(),
            "Die bisherige optimale Geschenke-Auswahl sieht so aus:");
}

TEST(Rucksack, DemonstrationZeigtAktuelleUndBisherBesteAuswahl) {
  RucksackLauf lauf(80);
  lauf.steuerung.demo = true;
  std::vector<TZeilen> gesehen, besteGesehen;
  lauf.steuerung.beiPause = [&](int) {
    gesehen.push_back(lauf.memo);
    besteGesehen.push_back(lauf.memo2);
  };
  lauf.suchen();
  EXPECT_EQ(lauf.steuerung.pausen, 158);  // 79 moves and 79 take-backs
  ASSERT_EQ(gesehen.size(), 158u);
  // The second move adds gift 2: value 10 + 25 = 35 and weight 20 + 35 = 55.
  EXPECT_EQ(gesehen[0], (TZeilen{"Die aktuelle Geschenke-Auswahl sieht so aus:", "Geschenk: 1", "Wert: 10", "Gewicht: 20"}));
  EXPECT_EQ(gesehen[1], (TZeilen{"Die aktuelle Geschenke-Auswahl sieht so aus:", "Geschenk: 1", "Geschenk: 2",
                                 "Wert: 35", "Gewicht: 55"}));
  // The first solution, 1, 2, 7, 8, is shown as the current selection before it is recorded;
  // from the next step on the best memo names it.
  const TZeilen ersteLoesung = {"Geschenk: 1", "Geschenk: 2", "Geschenk: 7", "Geschenk: 8", "Wert: 70", "Gewicht: 80"};
  TZeilen aktuell = {"Die aktuelle Geschenke-Auswahl sieht so aus:"};
  aktuell.insert(aktuell.end(), ersteLoesung.begin(), ersteLoesung.end());
  TZeilen beste = {"Die bisherige optimale Geschenke-Auswahl sieht so aus:"};
  beste.insert(beste.end(), ersteLoesung.begin(), ersteLoesung.end());
  // bei is the first pause that shows the first solution. The best memo is empty up to and
  // including that pause and names the solution afterwards, and the assertion makes sure at least
  // one later pause exists.
  const auto bei = std::find(gesehen.begin(), gesehen.end(), aktuell) - gesehen.begin();
  ASSERT_LT(bei + 1, 158);
  for (long i = 0; i <= bei; ++i) EXPECT_TRUE(besteGesehen[i].empty()) << i;
  for (long i = bei + 1; i < 158; ++i) EXPECT_EQ(besteGesehen[i], beste) << i;
  // The last step takes the last gift back: an empty selection.
  EXPECT_EQ(gesehen.back(), (TZeilen{"Die aktuelle Geschenke-Auswahl sieht so aus:", "Wert: 0", "Gewicht: 0"}));
  EXPECT_EQ(lauf.geschenke(*lauf.rucksack.besteLoesung), (std::vector<int32_t>{1, 2, 7, 8}));
}

// At pause 5 the display callback is swapped for a counter, and a count of zero shows that later
// steps neither pause nor display. A cancel stops with fewer than 51 solutions, while turning the
// demonstration off lets the search complete with all 51.
TEST(Rucksack, EndeUndAbbruchInDerDemonstration) {
  for (const bool abbrechen : {false, true}) {
    RucksackLauf lauf(80);
    lauf.steuerung.demo = true;
    int anzeigenNachDemPunkt = 0;
    lauf.steuerung.beiPause = [&](int n) {
      if (n != 5) return;
      if (abbrechen) lauf.rucksack.abbruch = true;
      else lauf.steuerung.demo = false;
      lauf.rucksack.anzeige = [&](const TZeilen&) { ++anzeigenNachDemPunkt; };
    };
    lauf.suchen();
    EXPECT_EQ(lauf.steuerung.pausen, 5);
    EXPECT_EQ(anzeigenNachDemPunkt, 0);  // later steps are silent
    EXPECT_EQ(lauf.rucksack.aktuellerWert, 0);
    if (abbrechen) {
      EXPECT_LT(lauf.rucksack.loesungen->count(), 51);
    } else {
      EXPECT_EQ(lauf.rucksack.loesungen->count(), 51);
      EXPECT_EQ(lauf.rucksack.aktuellBesterWert, 70);
    }
  }
}

TEST(RucksackEingabe, Zahlen) {
  struct Fall {
    const char* text;
    std::optional<int32_t> zahl;
  };
  // Leading spaces are allowed but trailing spaces and tabs are not, and only one sign is allowed.
  // Hex is written with $, x, X, 0x or 0X and needs at least one hex digit. Both int32 ends are
  // accepted, and one beyond the maximum is refused.
  const Fall faelle[] = {
      {"80", 80},      {"   80", 80},   {"+5", 5},          {"-5", -5},       {"007", 7},     {"0", 0},
      {"$1F", 31},     {"$ff", 255},    {"x10", 16},        {"X10", 16},      {"0x10", 16},   {"0X1f", 31},
      {"-$10", -16},   {" +0x0A", 10},  {"", std::nullopt}, {"   ", std::nullopt},
      {"12a", std::nullopt},            {"80 ", std::nullopt},                {"+-5", std::nullopt},
      {"- 5", std::nullopt},            {"$", std::nullopt}, {"0x", std::nullopt}, {"$1G", std::nullopt},
      {"1.5", std::nullopt},            {"1e3", std::nullopt}, {"\t5", std::nullopt}, {"0b1", std::nullopt},
      {"2147483647", 2147483647},       {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},     {"99999999999999999999999", std::nullopt},
      {"\xd9\xa3", std::nullopt},  // an Arabic-Indic digit is not a digit here
  };
  for (const Fall& f : faelle) EXPECT_EQ(rucksackZahl(f.text), f.zahl) << '"' << f.text << '"';
}

TEST(RucksackEingabe, ErsterFehlerWirdGemeldet) {
  const std::string hoechst = "Für das Höchstgewicht sind nur ganze Zahlen von 1 bis 9999 zugelassen";
  const std::string wert = "Für den Wert sind nur ganze Zahlen von 1 bis 255 zugelassen";
  const std::string gewicht = "Für das Gewicht sind nur ganze Zahlen von 1 bis 255 zugelassen";
  struct Fall {
    std::string max;
    int geschenk;  // 1..10, 0 for none: which gift gets the bad cell
    bool imWert;
    std::string zelle;
    std::string fehler;
  };
  // The maximum is checked before the cells, even when a cell is also bad ("0" with 256). 1 and
  // 9999 are accepted as bounds, "$FF" is 255 as a value and "x1" is 1 as a weight.
  const Fall faelle[] = {
      {"0", 0, true, "", hoechst},         {"10000", 0, true, "", hoechst},    {"80a", 0, true, "", hoechst},
      {"", 0, true, "", hoechst},          {"0", 3, true, "256", hoechst},     {"9999", 0, true, "", ""},
      {"1", 0, true, "", ""},              {"80", 3, true, "256", wert},       {"80", 10, true, "0", wert},
      {"80", 1, false, "0", gewicht},      {"80", 7, false, "256", gewicht},   {"80", 4, false, "", gewicht},
      {"80", 2, true, "$FF", ""},          {"80", 2, false, "x1", ""},
  };
  for (const Fall& f : faelle) {
    std::array<std::string, anzahlGeschenke> werte, gewichte;
    const TGeschenke start = rucksackStarttabelle();
    for (int i = 0; i < anzahlGeschenke; ++i) {
      werte[i] = std::to_string(start[i].wert);
      gewichte[i] = std::to_string(start[i].gewicht);
    }
    // Only the chosen gift's value or weight text is replaced, and every other cell keeps its
    // start value as text.
    if (f.geschenk > 0) (f.imWert ? werte : gewichte)[f.geschenk - 1] = f.zelle;
    const TRucksackEingabe e = rucksackDatenLesen(f.max, werte, gewichte);
    EXPECT_EQ(e.fehler, f.fehler) << f.max << " " << f.geschenk << " " << f.zelle;
    if (f.fehler.empty()) {
      EXPECT_EQ(e.maxGewicht, std::stoi(f.max));
      // Gift 2 is the only one checked: 255 from "$FF", 1 from "x1", otherwise its start values 25
      // and 35.
      EXPECT_EQ(e.geschenke[1].wert, f.geschenk == 2 && f.imWert ? 255 : 25);
      EXPECT_EQ(e.geschenke[1].gewicht, f.geschenk == 2 && !f.imWert ? 1 : 35);
      EXPECT_FALSE(e.geschenke[1].gewaehlt);
    }
  }
  // The first offending gift counts, whether its bad cell is the value or the weight.
  std::array<std::string, anzahlGeschenke> werte, gewichte;
  // Gift 2's weight of -1 is reported rather than gift 5's value of 300. The order is by gift, not
  // values before weights.
  werte.fill("1");
  gewichte.fill("1");
  werte[4] = "300";
  gewichte[1] = "-1";
  EXPECT_EQ(rucksackDatenLesen("80", werte, gewichte).fehler, gewicht);
}

}  // namespace
