/*
 * Checks that the puzzles take every move text, page line and refusal from the installed
 * translation. The fixture installs a test translator before each test and removes it after. Some
 * patterns map to English with their placeholders reordered. Every other text comes back wrapped
 * in « », so unmarked German in a result would show a text that bypassed the translation.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "lib/uebersetzung.h"
#include "puzzles/Dame.h"
#include "puzzles/Laby.h"
#include "puzzles/Pythagoras.h"
#include "puzzles/Rucksack.h"
#include "puzzles/Schlechte.h"
#include "puzzles/Springer.h"
#include "puzzles/Zahl.h"
#include "support/PruefUebersetzer.h"

namespace {

// Some patterns put their values in another order, as a translation may; every other text is
// marked with « », so that a text that passes the translation by shows as unmarked German.
const pruefUebersetzer::TTafel umgestellt = {
    {{"TDameAll", "Dame in Zeile %1, Spalte %2"}, "queen column %2 row %1"},
    {{"TDameAll", "bedroht von der Dame in Zeile %1, Spalte %2"}, "attacked by column %2 row %1"},
    {{"TSpringerAll", "Springer %1 nach links, %2 nach oben"}, "knight up %2 left %1"},
    {{"TSpringerAll", "Springer auf %1"}, "knight on %1"},
    {{"TZahlOne", "%1 ist nicht durch %2 teilbar"}, "%2 does not divide %1"},
    {{"TRucksackAll", "zu schwer: %1 + %2 > %3"}, "%3 < %1 + %2"},
    {{"TRucksackAll", "Geschenk: %1"}, "gift %1"},
    {{"TPythBacktrack", "%1 liefert %2"}, "%2 from %1"},
    {{"TPythBacktrack", "%1, %2 und %3 schon bekannt"}, "known: %3 %2 %1"},
    {{"TPythBacktrack", "Die Sätze sind in folgender\nReihenfolge anzuwenden:"}, "Apply\nthe theorems\nin this order:"},
};

class RaetselUebersetzung : public ::testing::Test {
 protected:
  // Installed per test and removed in TearDown, so the marking translator cannot leak into other
  // tests.
  void SetUp() override { pruefUebersetzer::einsetzen(umgestellt, "«", "»"); }
  void TearDown() override { pruefUebersetzer::entfernen(); }
};

// The four parts are joined with " | ", so an empty reason shows as a double space, as in "queen
// column 3 row 2 | 3 |  | ".
std::string worte(const TZugWorte& w) { return w.zug + " | " + w.kurz + " | " + w.grund + " | " + w.grundKurz; }

}  // namespace

// Every sentence a move is told in is one pattern for the translation, its values put in where
// the translation wants them; labels that are names (columns, cells, arrows) stay.
TEST_F(RaetselUebersetzung, ZugWorteKommenGanzAusDerUebersetzung) {
  TDameAll dame(4);
  // The queen at 0, 0 is what zugWorte(1, 1) reports as the attacker, shown as column 1 row 1.
  dame.ziehen(0, 0);
  TSpringerAll springer(5);
  TZahlOne zahl;
  zahl.zahl = 123;
  // Sets bits 1 to 3 of benutzt; with this state the case zugWorte(3, 3) expects the divisibility
  // text for 4 and 1234.
  zahl.benutzt = (1u << 1) | (1u << 2) | (1u << 3);
  TRucksackAll rucksack(30, rucksackStarttabelle());
  rucksack.ziehen(0, 0);  // gift 1 weighs 20
  TLabyBacktrack laby(leeresLabyrinth());
  TSchlechtGutOne schlechte;
  TPythBacktrack pyth(pythMenge("ab"), u'c');
  // With a, b and c all given, relation 0 only reports what is already known, and the reordered
  // pattern lists the pieces as c b a.
  TPythBacktrack pythAlles(pythMenge("abc"), u'h');

  const std::vector<std::pair<TZugWorte, std::string>> faelle = {
      {dame.wegWorte(2, 1), "queen column 3 row 2 | 3 |  | "},
      {dame.zugWorte(1, 1), "queen column 2 row 2 | 2 | attacked by column 1 row 1 | «bedroht»"},
      {springer.zugWorte(0, 0), "knight up 1 left 2 | ←←↑ | «außerhalb des Bretts» | «außerhalb»"},
      {springer.zugWorte(7, 0), "«Springer nach C4» | C4 |  | "},
      {zahl.zugWorte(3, 3), "«Ziffer 4 an Stelle 4» | 4 | 4 does not divide 1234 | «nicht teilbar»"},
      {rucksack.zugWorte(1, 1), "«Geschenk 2» | 2 | 30 < 20 + 35 | «zu schwer»"},
      {rucksack.zugWorte(0, 1), "«Geschenk 1» | 1 | «schon im Rucksack» | «schon drin»"},
      {laby.wegWorte(2, 0), "«nach rechts» | → |  | "},
      {laby.zugWorte(1, 0), "«nach oben» | ↑ | «Rand des Labyrinths» | «Rand»"},
      {schlechte.wegWorte(3, 0), "«Zwei Schlechte setzen vom linken zum rechten Ufer über» | SS→ |  | "},
      {schlechte.wegWorte(3, 1), "«Zwei Schlechte setzen vom rechten zum linken Ufer über» | ←SS |  | "},
      {schlechte.zugWorte(0, 0),
       "«Ein Guter setzt vom linken zum rechten Ufer über» | G→ | «die Schlechten wären in der Überzahl» | «Überzahl»"},
      {pyth.zugWorte(0, 0), "c from a²+b²=c² | a²+b²=c² |  | "},
      {pythAlles.zugWorte(0, 0), "a²+b²=c² | a²+b²=c² | known: c b a | «liefert nichts»"},
  };
  // The expected texts show the values placed where each translation puts them. For example, "zu
  // schwer: %1 + %2 > %3" with 20, 35 and 30 becomes "30 < 20 + 35".
  for (const auto& [w, erwartet] : faelle) EXPECT_EQ(worte(w), erwartet);
  EXPECT_EQ(springer.startText(), "knight on A5");
}

// The lines the pages show and the refusals they raise come from the translation as well; a
// heading that breaks over lines is translated whole and broken where the translation breaks it.
TEST_F(RaetselUebersetzung, ZeilenUndVerweigerungenKommenAusDerUebersetzung) {
  TPythBacktrack pyth(pythMenge("ab"), u'c');
  bool erfolgreich = false;
  pyth.sucheBesteLoesung(erfolgreich);
  ASSERT_TRUE(erfolgreich);
  // The heading's one pattern contains a line break; its translation has two, so the heading
  // becomes three lines.
  EXPECT_EQ(pyth.pythListenAusgabe(*pyth.besteLoesung),
            (std::vector<std::string>{"Apply", "the theorems", "in this order:", "1: a^2+b^2=c^2"}));

  TRucksackAll rucksack(20, rucksackStarttabelle());
  rucksack.sucheAlleLoesungen(erfolgreich);
  ASSERT_TRUE(erfolgreich);
  EXPECT_EQ(rucksack.zeigeRucksackLoesung(*rucksack.besteLoesung, false),
            (std::vector<std::string>{"«Die optimale Geschenke-Auswahl sieht so aus:»", "gift 8", "«Wert: 23»",
                                      "«Gewicht: 15»"}));

  TSchlechtGutOne schlechte;
  EXPECT_EQ(schlechte.uferZeilen().front(), "«Linkes Ufer\tRechtes Ufer»");

  EXPECT_EQ(labyVerweigerung(true, false), "«Es fehlt die Frau»");
  EXPECT_EQ(labyVerweigerung(false, true), "«Es fehlt der Mann»");
  EXPECT_EQ(pythVerweigerung(pythMenge("abc"), u'h'), "«Es müssen genau zwei Stücke gegeben sein»");
  EXPECT_EQ(pythVerweigerung(pythMenge("ab"), u'a'), "«Ein gegebenes Stück muss nicht gesucht werden»");
  std::array<std::string, anzahlGeschenke> werte;
  std::array<std::string, anzahlGeschenke> gewichte;
  werte.fill("1");
  gewichte.fill("1");
  // Both data lists hold valid ones, so only the maximum weight "0" is outside its range of 1 to
  // 9999.
  EXPECT_EQ(rucksackDatenLesen("0", werte, gewichte).fehler,
            "«Für das Höchstgewicht sind nur ganze Zahlen von 1 bis 9999 zugelassen»");
  // 256 is one above the range allowed for a single weight.
  gewichte[4] = "256";
  EXPECT_EQ(rucksackDatenLesen("80", werte, gewichte).fehler,
            "«Für das Gewicht sind nur ganze Zahlen von 1 bis 255 zugelassen»");
}
