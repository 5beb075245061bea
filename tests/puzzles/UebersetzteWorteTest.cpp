// The kern's texts of the boxes, the tiling, the sliding puzzle, the journeys and the measurement
// series reach the translator as whole sentences in their own context: a translation may put the
// values in the order its language needs. A test translator that reorders them shows it; a text
// asked for in another context, or glued from pieces, comes back marked with "?".

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "graphs/graphReise.h"
#include "lib/uebersetzung.h"
#include "puzzles/China.h"
#include "puzzles/Messreihe.h"
#include "puzzles/Roemisch.h"
#include "puzzles/Schiebepuzzle.h"
#include "puzzles/matrixReise.h"
#include "puzzles/naechsterNachbar.h"
#include "support/GraphBau.h"
#include "support/PruefUebersetzer.h"

namespace {

const pruefUebersetzer::TTafel tafel{
    {{"TChinaKiste", "Kisten %1 und %2 nach %3 und %4"}, "to %3+%4: boxes %1+%2"},
    {{"TChinaKiste", "Kiste %1 ist leer"}, "empty: %1"},
    {{"TRoemVerbundOne", "Fliese %1 × %2 bei (%3, %4)"}, "(%3|%4) tile %2 high, %1 wide"},
    {{"TRoemVerbundOne", "nicht ausgewählt"}, "not selected"},
    {{"TPuzzleBest", "%1 nach rechts schieben"}, "right: %1"},
    {{"TPuzzleBest", "nach oben schieben"}, "up"},
    {{"TPuzzleBest", "kein Stein unter dem leeren Feld"}, "nothing below"},
    {{"Schiebepuzzle", "Es kommen nicht alle Zahlen von 1 bis 5 vor"}, "not all of 1 to 5"},
    {{"TReiseBacktrack", "von Ort %1 nach Ort %2, Entfernung %3"}, "%3 from %1 to %2"},
    {{"matrixReise", "von %1"}, "from %1"},
    {{"matrixReise", "nach %1"}, "to %1"},
    {{"matrixReise", "In Zelle [%1,%2] der Entfernungsmatrix darf nur eine ganze Zahl von 1 bis 9999 stehen"},
     "row %2, column %1: 1 to 9999"},
    {{"naechsterNachbar", "Nächster Nachbar: Länge %1, kürzeste Rundreise: %2 (%3 % länger)"},
     "%3 % over %2 (%1)"},
    {{"Messreihe", "Die Zahl der Damen muss zwischen %1 und %2 liegen"}, "queens: %1 to %2"},
    {{"Messreihe", "wenigste Kandidaten zuerst"}, "fewest first"},
    {{"graphReise", "Kante %1–%2"}, "edge %2/%1"},
    {{"graphReise", "Knoten %1"}, "node %1"},
    {{"graphReise", "%1 und %2 sind nicht verbunden"}, "no edge %2-%1"},
};

struct Fall {
  const char* name;
  std::function<std::string()> text;
  std::string erwartet;
};

std::ostream& operator<<(std::ostream& aus, const Fall& f) { return aus << f.name; }

class UebersetzteWorte : public ::testing::TestWithParam<Fall> {
 protected:
  void SetUp() override { pruefUebersetzer::einsetzen(tafel, "?"); }
  void TearDown() override { pruefUebersetzer::entfernen(); }
};

TEST_P(UebersetzteWorte, GanzerSatzInSeinemKontext) {
  EXPECT_EQ(GetParam().text(), GetParam().erwartet);
}

// The start row of the boxes: the pair 2–3 is empty.
TChinaKiste kisten() { return TChinaKiste(*kistenAusText("A__AAABBBB")); }

INSTANTIATE_TEST_SUITE_P(
    Texte, UebersetzteWorte,
    ::testing::Values(
        Fall{"KistenZug", [] { return kisten().zugWorte(3, 0).zug; }, "to 2+3: boxes 4+5"},
        Fall{"KisteLeer", [] { return kisten().zugWorte(0, 0).grund; }, "empty: 2"},
        Fall{"Fliese",
             [] {
               const TRoemVerbundOne r(120, 80, TSortenMenge{1, 2, 3, 4, 5});
               return r.zugWorte(1, 0).zug;
             },
             "(0|0) tile 40 high, 60 wide"},
        Fall{"FlieseNichtGewaehlt",
             [] {
               const TRoemVerbundOne r(120, 80, TSortenMenge{1, 2, 3, 4, 5});
               return r.zugWorte(0, 0).grund;
             },
             "not selected"},
        // The empty cell in the middle of the lower row: 4 is left of it, nothing below.
        Fall{"Schieben", [] { return TPuzzleBest(puzzleAusZustand("123405")).zugWorte(0, 0).zug; }, "right: 4"},
        Fall{"SchiebenAmRand",
             [] {
               const TZugWorte w = TPuzzleBest(puzzleAusZustand("123405")).zugWorte(3, 0);
               return w.zug + " / " + w.grund;
             },
             "up / nothing below"},
        Fall{"PuzzleEingabe", [] { return puzzleEingabeFehler(4); }, "not all of 1 to 5"},
        Fall{"Reise",
             [] {
               TMatrix m{};
               m[static_cast<std::size_t>(matrixIndex(1, 3))] = 7;
               m[static_cast<std::size_t>(matrixIndex(3, 1))] = 7;
               return TReiseBacktrack(m, 4, 1, 4).zugWorte(2, 0).zug;
             },
             "7 from 1 to 3"},
        Fall{"ReiseZeilen",
             [] {
               const std::vector<std::string> z = reiseZeilen(std::vector<int32_t>{3, 5});
               return z.at(0) + ", " + z.at(1);
             },
             "from 3, to 5"},
        Fall{"MatrixFehler",
             [] { return *reiseMatrixPruefen(4, [](int32_t i, int32_t j) { return i == j ? "0" : "x"; }); },
             "row 2, column 1: 1 to 9999"},
        Fall{"NaechsterNachbar", [] { return naechsterNachbarVergleich(110, 100); }, "10 % over 100 (110)"},
        Fall{"Messbereich", [] { return *messBereichPruefen(TMessAufgabe::damen, 3, 8); }, "queens: 4 to 12"},
        Fall{"Messvariante", [] { return messVariantenText(TMessVariante::wenigste); }, "fewest first"},
        // Nodes without a name (as a file may hold them) are named by their place in the list.
        Fall{"GraphOhneNamen",
             [] {
               TMyGraph g(nullptr);
               graphBau::bauen(g, ":100,100 :200,100");
               const TZugWorte w = TReise2Backtrack(g, 0, 1).zugWorte(1, 0);
               return w.zug + " / " + w.grund;
             },
             "edge node 2/node 1 / no edge node 2-node 1"}),
    [](const ::testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

// Without a translator the same calls give the German sources, as the workloads print them.
TEST(UebersetzteWorteDeutsch, OhneUebersetzerDieQuellen) {
  EXPECT_EQ(kisten().zugWorte(3, 0).zug, "Kisten 4 und 5 nach 2 und 3");
  EXPECT_EQ(naechsterNachbarVergleich(110, 100), "Nächster Nachbar: Länge 110, kürzeste Rundreise: 100 (10 % länger)");
  EXPECT_EQ(naechsterNachbarVergleich(100, 100), "Nächster Nachbar: Länge 100, kürzeste Rundreise: 100 (gleich lang)");
  EXPECT_EQ(messVariantenText(TMessVariante::wenigste), "wenigste Kandidaten zuerst");
  EXPECT_EQ(*reiseMatrixPruefen(4, [](int32_t i, int32_t j) { return i == j ? "1" : "5"; }),
            "In Zelle [1,1] der Entfernungsmatrix darf nur eine 0 stehen");
  TMyGraph g(nullptr);
  graphBau::bauen(g, ":100,100 :200,100");
  const TZugWorte w = TReise2Backtrack(g, 0, 1).zugWorte(1, 0);
  EXPECT_EQ(w.zug, "Kante Knoten 1–Knoten 2");
  EXPECT_EQ(w.grund, "Knoten 1 und Knoten 2 sind nicht verbunden");
}

}  // namespace
