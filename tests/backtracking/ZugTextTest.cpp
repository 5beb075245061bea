#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "backtracking/suchAufzeichnung.h"
#include "graphs/faerbungsclss.h"
#include "graphs/graphReise.h"
#include "puzzles/China.h"
#include "puzzles/Dame.h"
#include "puzzles/Laby.h"
#include "puzzles/Pythagoras.h"
#include "puzzles/Roemisch.h"
#include "puzzles/Rucksack.h"
#include "puzzles/Schiebepuzzle.h"
#include "puzzles/Schlechte.h"
#include "puzzles/Springer.h"
#include "puzzles/Zahl.h"
#include "puzzles/matrixReise.h"
#include "sudoku/Sudoku.h"
#include "support/GraphBau.h"

namespace {

using TKnotenArt = TSuchAufzeichnung::TKnotenArt;

// The recorder watches every search of the silent run control while it is attached.
class TAngehaengt {
 public:
  explicit TAngehaengt(TSuchBeobachter& b) { TLaufSteuerung::still().beobachter = &b; }
  ~TAngehaengt() { TLaufSteuerung::still().beobachter = nullptr; }
  TAngehaengt(const TAngehaengt&) = delete;
  TAngehaengt& operator=(const TAngehaengt&) = delete;
};

// A search on a tiny setup, and nodes of its tree by their number in the order the engine
// met them (1 = the first candidate asked): "zug " or "nein " and the move's words as the
// recorder took them at that moment.
struct TZugFall {
  const char* name;
  std::function<void()> suche;
  std::vector<std::pair<int32_t, std::string>> knoten;
};

// A solved Sudoku, row by row, and the same with four cells (column, row) emptied: (9, 1) takes
// only the 3; (1, 2) offers 1 and 6, but the 1 is the only digit left for (3, 2) and (1, 5).
const char* const sudokuVoll = "854279613631845279297613845769138452183452796425796138572961384348527961916384527";

TSudokuFeld sudokuMitLuecken() {
  std::string zeilen = sudokuVoll;
  for (const int k : {8, 9, 11, 36}) zeilen[static_cast<std::size_t>(k)] = '0';
  TSudokuFeld f;
  for (int32_t k = 0; k < 81; ++k)
    f(k % 9 + 1, k / 9 + 1) = static_cast<TZiffern>(zeilen[static_cast<std::size_t>(k)] - '0');
  return f;
}

// Four places one apart, except 1–2 (no road) and 1–3 (5).
TMatrix reiseMatrix() {
  TMatrix m{};
  for (int32_t i = 1; i <= 4; ++i)
    for (int32_t j = 1; j <= 4; ++j) m[static_cast<std::size_t>(matrixIndex(i, j))] = i == j ? 0 : 1;
  for (const auto& [a, b, e] : {std::tuple{1, 2, 0}, std::tuple{1, 3, 5}}) {
    m[static_cast<std::size_t>(matrixIndex(a, b))] = e;
    m[static_cast<std::size_t>(matrixIndex(b, a))] = e;
  }
  return m;
}

// Walls all round the four cells of the top left corner; the man above the woman.
TLabyfeld kleinesLabyrinth() {
  TLabyfeld f;
  f.fill(TLabyzustand::wand);
  f[labyIndex(0, 0)] = TLabyzustand::mann;
  f[labyIndex(1, 0)] = TLabyzustand::gang;
  f[labyIndex(1, 1)] = TLabyzustand::gang;
  f[labyIndex(0, 1)] = TLabyzustand::frau;
  return f;
}

const char* const weg = "A:100,100 B:200,100 C:300,100";
const char* const dreieck = "A:100,100 B:300,100 C:200,250";

TEST(ZugText, JedesRaetselBeschreibtSeineZuegeMitDenWortenDerSeite) {
  bool ok = false;
  const std::vector<TZugFall> faelle = {
      {"Zahl",
       [&] {
         TZahlOne z;
         z.sucheEineLoesung(ok);
       },
       {{1, "zug Ziffer 1 an Stelle 1"},
        {2, "nein Ziffer 1 an Stelle 2 (schon benutzt)"},
        {10, "nein Ziffer 4 an Stelle 4 (1234 ist nicht durch 4 teilbar)"}}},
      {"Damen",
       [&] {
         TDameAll d(4);
         d.sucheAlleLoesungen(ok);
       },
       {{1, "zug Dame in Spalte 1"},
        {3, "nein Dame in Spalte 2 (bedroht von der Dame in Zeile 1)"},
        {6, "nein Dame in Spalte 2 (bedroht von der Dame in Zeile 2)"},
        {9, "zug Dame in Spalte 4"}}},
      // The knight jumps inside zugMoeglich already: the text of a move made still names its cell.
      {"Springer",
       [&] {
         TSpringerAll s(5);
         s.sucheEineLoesung(ok);
       },
       {{1, "nein Springer 2 nach links, 1 nach oben (außerhalb des Bretts)"},
        {6, "zug Springer nach B3"},
        {9, "nein Springer nach A5 (schon besucht)"},
        {10, "zug Springer nach A1"}}},
      // With Warnsdorff's rule on 3 × 3 the knight goes B1 (tied with C2, first in the table),
      // C3, …, C2, where it is stuck; back on A1 the jumps left after C2 come in the table's
      // order: the first off the board, the fifth onto B3.
      {"Springer mit Warnsdorff-Regel",
       [&] {
         TSpringerAll s(3, nullptr, true);
         s.sucheEineLoesung(ok);
       },
       {{1, "zug Springer nach B1"},
        {2, "zug Springer nach C3"},
        {7, "zug Springer nach C2"},
        {16, "nein Springer 2 nach links, 1 nach oben (außerhalb des Bretts)"},
        {20, "nein Springer nach B3 (schon besucht)"}}},
      {"Rucksack",
       [&] {
         TRucksackAll r(80, rucksackStarttabelle());
         r.sucheAlleLoesungen(ok);
       },
       {{1, "zug Geschenk 1"},
        {2, "nein Geschenk 1 (schon im Rucksack)"},
        {6, "nein Geschenk 3 (zu schwer: 55 + 30 > 80)"},
        {10, "zug Geschenk 7"},
        {13, "nein Geschenk 3 (Nummer kleiner als 7)"}}},
      {"Pythagoras",
       [&] {
         TPythBacktrack p(pythMenge("ah"), u'q');
         p.sucheBesteLoesung(ok);
       },
       {{1, "nein a^2+b^2=c^2 (nur a bekannt)"},
        {4, "nein b^2=c*q (kein Stück bekannt)"},
        {5, "zug a^2=h^2+p^2 liefert p"},
        {7, "zug h^2=p*q liefert q"},
        {10, "nein a^2=h^2+p^2 (a, h und p schon bekannt)"}}},
      {"Schlechte und Gute",
       [&] {
         TSchlechtGutOne s;
         s.sucheEineLoesung(ok);
       },
       {{1, "nein Ein Guter setzt vom linken zum rechten Ufer über (die Schlechten wären in der Überzahl)"},
        {3, "zug Ein Schlechter setzt vom linken zum rechten Ufer über"},
        {4, "nein Ein Guter setzt vom rechten zum linken Ufer über (nicht genug am Ufer des Boots)"},
        {6, "nein Ein Schlechter setzt vom rechten zum linken Ufer über (diesen Zustand gab es schon)"},
        {9, "zug Zwei Schlechte setzen vom linken zum rechten Ufer über"}}},
      {"Reise (Matrix)",
       [&] {
         TReiseBacktrack r(reiseMatrix(), 4, 1, 4);
         r.sucheBesteLoesung(ok);
       },
       {{1, "nein von Ort 1 nach Ort 1 (schon besucht)"},
        {2, "nein von Ort 1 nach Ort 2 (keine direkte Verbindung)"},
        {3, "zug von Ort 1 nach Ort 3 (Entfernung 5)"},
        {5, "zug von Ort 3 nach Ort 2 (Entfernung 1)"}}},
      {"Labyrinth",
       [&] {
         TLabyBacktrack l(kleinesLabyrinth());
         l.sucheEineLoesung(ok);
       },
       {{1, "nein nach links (Rand des Labyrinths)"},
        {3, "zug nach rechts"},
        {4, "nein nach links (schon auf dem Weg)"},
        {6, "nein nach rechts (Wand)"},
        {7, "zug nach unten"},
        {8, "zug nach links"}}},
      {"Chinakisten",
       [&] {
         TChinaKiste k(*kistenAusText("A__AAABBBB"));
         k.sucheBesteLoesung(ok);
       },
       {{1, "nein Kisten 1 und 2 (Kiste 2 ist leer)"},
        {2, "nein Kisten 2 und 3 (beide leer)"},
        {4, "zug Kisten 4 und 5 nach 2 und 3"},
        {5, "zug Kisten 1 und 2 nach 4 und 5"},
        {6, "nein Kisten 2 und 3 nach 4 und 5 (diese Reihe gab es schon)"}}},
      {"Verbund",
       [&] {
         TRoemVerbundOne r(120, 80, TSortenMenge{1, 2, 3, 4, 5});
         r.sucheEineLoesung(ok);
       },
       {{1, "nein Fliese 60*60 ist nicht ausgewählt"},
        {2, "zug Fliese 60*40 bei (0, 0)"},
        {4, "zug Fliese 60*40 bei (60, 0)"},
        {6, "nein Fliese 60*40 bei (0, 40) (Kreuzfuge)"},
        {7, "nein Fliese 40*60 passt nicht bei (0, 40)"},
        {8, "zug Fliese 40*40 bei (0, 40)"}}},
      {"Puzzle",
       [&] {
         TPuzzleBest p(puzzleAusZustand("123405"));
         p.sucheBesteLoesung(ok);
       },
       {{1, "zug 4 nach rechts schieben"},
        {2, "nein kein Stein links vom leeren Feld"},
        {3, "zug 1 nach unten schieben"},
        {5, "nein kein Stein über dem leeren Feld"},
        {7, "nein 2 nach rechts schieben (Stellung schon erreicht)"}}},
      {"Sudoku",
       [&] {
         TSudokuBackAll s(sudokuMitLuecken(), TSudokuReihenfolge::zeilenweise);
         s.anfangsKandidatenBestimmen();
         s.perBacktrackingLoesen(ok);
       },
       {{1, "nein 1 ist kein Kandidat von Feld (1/9)"},
        {3, "zug 3 in Feld (1/9)"},
        {4, "nein 1 in Feld (2/1) ließe ein Feld ohne Kandidaten"},
        {5, "nein 2 ist kein Kandidat von Feld (2/1)"},
        {9, "zug 6 in Feld (2/1)"},
        {10, "zug 1 in Feld (2/3)"}}},
      // Fewest candidates first: (9, 1) (the first of three cells with one candidate), then
      // (3, 2) swapped in before (1, 2), which then has lost its 1.
      {"Sudoku mit wenigsten Kandidaten zuerst",
       [&] {
         TSudokuBackAll s(sudokuMitLuecken(), TSudokuReihenfolge::zeilenweise);
         s.wenigsteZuerst = true;
         s.anfangsKandidatenBestimmen();
         s.perBacktrackingLoesen(ok);
       },
       {{3, "zug 3 in Feld (1/9)"},
        {4, "zug 1 in Feld (2/3)"},
        {5, "nein 1 ist kein Kandidat von Feld (2/1)"},
        {10, "zug 6 in Feld (2/1)"}}},
      {"Beste Reise",
       [&] {
         TMyGraph g(nullptr);
         graphBau::bauen(g, weg, "AB BC");
         TReise2Backtrack r(g, 0, 2);
         r.sucheBesteLoesung(ok);
       },
       {{2, "zug Kante A–B"},
        {3, "nein Kante B–A (A schon besucht)"},
        {5, "zug Kante B–C"},
        {6, "nein keine Kante A–C"}}},
      {"Hamiltonlinie",
       [&] {
         TMyGraph g(nullptr);
         graphBau::bauen(g, dreieck, "AB BC CA");
         THamiltonBack h(g, 0);
         h.sucheBesteLoesung(ok);
       },
       {{3, "nein Kante B–A (A schon besucht)"}, {5, "zug Kante B–C"}, {6, "zug Kante C–A"}}},
      {"Eulerlinie",
       [&] {
         TMyGraph g(nullptr);
         graphBau::bauen(g, weg, "AB BC");
         TEulerBack e(g, 0);
         e.sucheEineLoesung(ok);
       },
       {{2, "zug Kante A–B"}, {3, "nein keine freie Kante B–A"}, {5, "zug Kante B–C"}}},
      {"Färbung",
       [&] {
         TEuklidGraph g(nullptr);
         graphBau::bauen(g, dreieck, "AB BC CA");
         TFaerbung f(g, nullptr);
         f.faerbeKarte();
       },
       {{1, "zug Außenfläche in Farbe 1 (hellblau)"},
        {2, "nein Fläche 1 in Farbe 1 (hellblau wie die Außenfläche)"},
        {3, "zug Fläche 1 in Farbe 2 (gelb)"}}},
  };
  for (const TZugFall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    int32_t letzter = 0;
    for (const auto& k : fall.knoten) letzter = std::max(letzter, k.first);
    TSuchAufzeichnung rec(letzter);
    {
      const TAngehaengt angehaengt(rec);
      fall.suche();
    }
    const auto& knoten = rec.alleKnoten();
    for (const auto& [nummer, erwartet] : fall.knoten) {
      ASSERT_LT(static_cast<std::size_t>(nummer), knoten.size()) << erwartet;
      const auto& k = knoten[static_cast<std::size_t>(nummer)];
      EXPECT_EQ((k.art == TKnotenArt::gezogen ? "zug " : "nein ") + k.text, erwartet) << "Knoten " << nummer;
    }
  }
}

}  // namespace
