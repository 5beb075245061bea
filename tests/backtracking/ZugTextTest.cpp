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
#include "support/SkriptSteuerung.h"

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

// A search on a tiny setup, run on the given run control, and nodes of its tree by their
// number in the order the engine met them (1 = the first candidate asked): "zug " or "nein "
// and the move's sentence, its label and the refusal's short form.
struct TKnotenWorte {
  int32_t nummer;
  std::string text;
  std::string kurz;
  std::string grundKurz;
};

struct TZugFall {
  const char* name;
  std::function<void(TLaufSteuerung&)> suche;
  std::vector<TKnotenWorte> knoten;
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

// The searches of every puzzle on tiny setups. A solver runs where the test says.
const std::vector<TZugFall>& zugFaelle() {
  static const std::vector<TZugFall> faelle = {
      {"Zahl",
       [](TLaufSteuerung& lauf) {
         TZahlOne z;
         z.laufSteuerungSetzen(lauf);
         bool ok = false;
         z.sucheEineLoesung(ok);
       },
       {{1, "zug Ziffer 1 an Stelle 1", "1", ""},
        {2, "nein Ziffer 1 an Stelle 2 (schon benutzt)", "1", "benutzt"},
        {10, "nein Ziffer 4 an Stelle 4 (1234 ist nicht durch 4 teilbar)", "4", "nicht teilbar"}}},
      // Rows from the top as the search fills them; the label is the column.
      {"Damen",
       [](TLaufSteuerung& lauf) {
         TDameAll d(4);
         d.laufSteuerungSetzen(lauf);
         bool ok = false;
         d.sucheAlleLoesungen(ok);
       },
       {{1, "zug Dame in Zeile 1, Spalte 1", "1", ""},
        {3, "nein Dame in Zeile 2, Spalte 2 (bedroht von der Dame in Zeile 1, Spalte 1)", "2", "bedroht"},
        {6, "nein Dame in Zeile 3, Spalte 2 (bedroht von der Dame in Zeile 2, Spalte 3)", "2", "bedroht"},
        {9, "zug Dame in Zeile 2, Spalte 4", "4", ""}}},
      // The knight jumps inside zugMoeglich already: the text of a move made still names its cell.
      {"Springer",
       [](TLaufSteuerung& lauf) {
         TSpringerAll s(5);
         s.laufSteuerungSetzen(lauf);
         bool ok = false;
         s.sucheEineLoesung(ok);
       },
       {{1, "nein Springer 2 nach links, 1 nach oben (außerhalb des Bretts)", "←←↑", "außerhalb"},
        {6, "zug Springer nach B3", "B3", ""},
        {9, "nein Springer nach A5 (schon besucht)", "A5", "besucht"},
        {10, "zug Springer nach A1", "A1", ""}}},
      // With Warnsdorff's rule on 3 × 3 the knight goes B1 (tied with C2, first in the table),
      // C3, …, C2, where it is stuck; back on A1 the jumps left after C2 come in the table's
      // order: the first off the board, the fifth onto B3.
      {"Springer mit Warnsdorff-Regel",
       [](TLaufSteuerung& lauf) {
         TSpringerAll s(3, nullptr, true);
         s.laufSteuerungSetzen(lauf);
         bool ok = false;
         s.sucheEineLoesung(ok);
       },
       {{1, "zug Springer nach B1", "B1", ""},
        {2, "zug Springer nach C3", "C3", ""},
        {7, "zug Springer nach C2", "C2", ""},
        {16, "nein Springer 2 nach links, 1 nach oben (außerhalb des Bretts)", "←←↑", "außerhalb"},
        {20, "nein Springer nach B3 (schon besucht)", "B3", "besucht"}}},
      {"Rucksack",
       [](TLaufSteuerung& lauf) {
         TRucksackAll r(80, rucksackStarttabelle());
         r.laufSteuerungSetzen(lauf);
         bool ok = false;
         r.sucheAlleLoesungen(ok);
       },
       {{1, "zug Geschenk 1", "1", ""},
        {2, "nein Geschenk 1 (schon im Rucksack)", "1", "schon drin"},
        {6, "nein Geschenk 3 (zu schwer: 55 + 30 > 80)", "3", "zu schwer"},
        {10, "zug Geschenk 7", "7", ""},
        {13, "nein Geschenk 3 (Nummer kleiner als 7)", "3", "kleinere Nr."}}},
      // Squares and products as printed, not as the page's memo spells them.
      {"Pythagoras",
       [](TLaufSteuerung& lauf) {
         TPythBacktrack p(pythMenge("ah"), u'q');
         p.laufSteuerungSetzen(lauf);
         bool ok = false;
         p.sucheBesteLoesung(ok);
       },
       {{1, "nein a²+b²=c² (nur a bekannt)", "a²+b²=c²", "zu wenig bekannt"},
        {4, "nein b²=c·q (kein Stück bekannt)", "b²=cq", "nichts bekannt"},
        {5, "zug a²=h²+p² liefert p", "a²=h²+p²", ""},
        {7, "zug h²=p·q liefert q", "h²=pq", ""},
        {10, "nein a²=h²+p² (a, h und p schon bekannt)", "a²=h²+p²", "liefert nichts"}}},
      {"Schlechte und Gute",
       [](TLaufSteuerung& lauf) {
         TSchlechtGutOne s;
         s.laufSteuerungSetzen(lauf);
         bool ok = false;
         s.sucheEineLoesung(ok);
       },
       {{1, "nein Ein Guter setzt vom linken zum rechten Ufer über (die Schlechten wären in der Überzahl)", "G→",
         "Überzahl"},
        {3, "zug Ein Schlechter setzt vom linken zum rechten Ufer über", "S→", ""},
        {4, "nein Ein Guter setzt vom rechten zum linken Ufer über (nicht genug am Ufer des Boots)", "←G", "zu wenige"},
        {6, "nein Ein Schlechter setzt vom rechten zum linken Ufer über (diesen Zustand gab es schon)", "←S",
         "schon da"},
        {9, "zug Zwei Schlechte setzen vom linken zum rechten Ufer über", "SS→", ""}}},
      // The search offers the place it stands on too: that is no road at all.
      {"Reise (Matrix)",
       [](TLaufSteuerung& lauf) {
         TReiseBacktrack r(reiseMatrix(), 4, 1, 4);
         r.laufSteuerungSetzen(lauf);
         bool ok = false;
         r.sucheBesteLoesung(ok);
       },
       {{1, "nein von Ort 1 nach Ort 1 (derselbe Ort)", "1", "derselbe"},
        {2, "nein von Ort 1 nach Ort 2 (keine direkte Verbindung)", "2", "keine Straße"},
        {3, "zug von Ort 1 nach Ort 3, Entfernung 5", "3", ""},
        {4, "nein von Ort 3 nach Ort 1, Entfernung 5 (schon besucht)", "1", "besucht"},
        {5, "zug von Ort 3 nach Ort 2, Entfernung 1", "2", ""}}},
      {"Labyrinth",
       [](TLaufSteuerung& lauf) {
         TLabyBacktrack l(kleinesLabyrinth());
         l.laufSteuerungSetzen(lauf);
         bool ok = false;
         l.sucheEineLoesung(ok);
       },
       {{1, "nein nach links (Rand des Labyrinths)", "←", "Rand"},
        {3, "zug nach rechts", "→", ""},
        {4, "nein nach links (schon auf dem Weg)", "←", "auf dem Weg"},
        {6, "nein nach rechts (Wand)", "→", "Wand"},
        {7, "zug nach unten", "↓", ""},
        {8, "zug nach links", "←", ""}}},
      {"Chinakisten",
       [](TLaufSteuerung& lauf) {
         TChinaKiste k(*kistenAusText("A__AAABBBB"));
         k.laufSteuerungSetzen(lauf);
         bool ok = false;
         k.sucheBesteLoesung(ok);
       },
       {{1, "nein Kisten 1 und 2 (Kiste 2 ist leer)", "1–2", "eine leer"},
        {2, "nein Kisten 2 und 3 (beide leer)", "2–3", "leer"},
        {4, "zug Kisten 4 und 5 nach 2 und 3", "4–5", ""},
        {5, "zug Kisten 1 und 2 nach 4 und 5", "1–2", ""},
        {6, "nein Kisten 2 und 3 nach 4 und 5 (diese Reihe gab es schon)", "2–3", "schon da"}}},
      {"Verbund",
       [](TLaufSteuerung& lauf) {
         TRoemVerbundOne r(120, 80, TSortenMenge{1, 2, 3, 4, 5});
         r.laufSteuerungSetzen(lauf);
         bool ok = false;
         r.sucheEineLoesung(ok);
       },
       {{1, "nein Fliese 60 × 60 bei (0, 0) (nicht ausgewählt)", "60×60", "nicht gewählt"},
        {2, "zug Fliese 60 × 40 bei (0, 0)", "60×40", ""},
        {4, "zug Fliese 60 × 40 bei (60, 0)", "60×40", ""},
        {6, "nein Fliese 60 × 40 bei (0, 40) (Kreuzfuge)", "60×40", "Kreuzfuge"},
        {7, "nein Fliese 40 × 60 bei (0, 40) (passt nicht hin)", "40×60", "passt nicht"},
        {8, "zug Fliese 40 × 40 bei (0, 40)", "40×40", ""}}},
      {"Puzzle",
       [](TLaufSteuerung& lauf) {
         TPuzzleBest p(puzzleAusZustand("123405"));
         p.laufSteuerungSetzen(lauf);
         bool ok = false;
         p.sucheBesteLoesung(ok);
       },
       {{1, "zug 4 nach rechts schieben", "→", ""},
        {2, "nein nach rechts schieben (kein Stein links vom leeren Feld)", "→", "Rand"},
        {3, "zug 1 nach unten schieben", "↓", ""},
        {5, "nein nach unten schieben (kein Stein über dem leeren Feld)", "↓", "Rand"},
        {7, "nein 2 nach rechts schieben (Stellung schon erreicht)", "→", "schon erreicht"}}},
      {"Sudoku",
       [](TLaufSteuerung& lauf) {
         TSudokuBackAll s(sudokuMitLuecken(), TSudokuReihenfolge::zeilenweise);
         s.laufSteuerungSetzen(lauf);
         s.anfangsKandidatenBestimmen();
         bool ok = false;
         s.perBacktrackingLoesen(ok);
       },
       {{1, "nein 1 in Feld (1/9) (kein Kandidat dieses Feldes)", "1", "kein Kandidat"},
        {3, "zug 3 in Feld (1/9)", "3", ""},
        {4, "nein 1 in Feld (2/1) (ließe ein Feld ohne Kandidaten)", "1", "leert ein Feld"},
        {5, "nein 2 in Feld (2/1) (kein Kandidat dieses Feldes)", "2", "kein Kandidat"},
        {9, "zug 6 in Feld (2/1)", "6", ""},
        {10, "zug 1 in Feld (2/3)", "1", ""}}},
      // Fewest candidates first: (9, 1) (the first of three cells with one candidate), then
      // (3, 2) swapped in before (1, 2), which then has lost its 1.
      {"Sudoku mit wenigsten Kandidaten zuerst",
       [](TLaufSteuerung& lauf) {
         TSudokuBackAll s(sudokuMitLuecken(), TSudokuReihenfolge::zeilenweise);
         s.laufSteuerungSetzen(lauf);
         s.wenigsteZuerst = true;
         s.anfangsKandidatenBestimmen();
         bool ok = false;
         s.perBacktrackingLoesen(ok);
       },
       {{3, "zug 3 in Feld (1/9)", "3", ""},
        {4, "zug 1 in Feld (2/3)", "1", ""},
        {5, "nein 1 in Feld (2/1) (kein Kandidat dieses Feldes)", "1", "kein Kandidat"},
        {10, "zug 6 in Feld (2/1)", "6", ""}}},
      // The engine offers every node as the next one, the node the way stands on too.
      {"Beste Reise",
       [](TLaufSteuerung& lauf) {
         TMyGraph g(nullptr);
         graphBau::bauen(g, weg, "AB BC");
         TReise2Backtrack r(g, 0, 2);
         r.laufSteuerungSetzen(lauf);
         bool ok = false;
         r.sucheBesteLoesung(ok);
       },
       {{1, "nein Kante A–A (derselbe Knoten)", "A–A", "derselbe"},
        {2, "zug Kante A–B", "A–B", ""},
        {3, "nein Kante B–A (A schon besucht)", "B–A", "besucht"},
        {4, "nein Kante B–B (derselbe Knoten)", "B–B", "derselbe"},
        {5, "zug Kante B–C", "B–C", ""},
        {6, "nein Kante A–C (A und C sind nicht verbunden)", "A–C", "keine Kante"}}},
      {"Hamiltonlinie",
       [](TLaufSteuerung& lauf) {
         TMyGraph g(nullptr);
         graphBau::bauen(g, dreieck, "AB BC CA");
         THamiltonBack h(g, 0);
         h.laufSteuerungSetzen(lauf);
         bool ok = false;
         h.sucheBesteLoesung(ok);
       },
       {{1, "nein Kante A–A (derselbe Knoten)", "A–A", "derselbe"},
        {3, "nein Kante B–A (A schon besucht)", "B–A", "besucht"},
        {5, "zug Kante B–C", "B–C", ""},
        {6, "zug Kante C–A", "C–A", ""}}},
      {"Eulerlinie",
       [](TLaufSteuerung& lauf) {
         TMyGraph g(nullptr);
         graphBau::bauen(g, weg, "AB BC");
         TEulerBack e(g, 0);
         e.laufSteuerungSetzen(lauf);
         bool ok = false;
         e.sucheEineLoesung(ok);
       },
       {{1, "nein Kante A–A (derselbe Knoten)", "A–A", "derselbe"},
        {2, "zug Kante A–B", "A–B", ""},
        {3, "nein Kante B–A (Kante schon benutzt)", "B–A", "benutzt"},
        {5, "zug Kante B–C", "B–C", ""}}},
      {"Färbung",
       [](TLaufSteuerung& lauf) {
         TEuklidGraph g(nullptr);
         graphBau::bauen(g, dreieck, "AB BC CA");
         TFaerbung f(g, nullptr);
         f.laufSteuerungSetzen(lauf);
         f.faerbeKarte();
       },
       {{1, "zug Außenfläche in Farbe 1, hellblau", "blau", ""},
        {2, "nein Fläche 1 in Farbe 1, hellblau (die Außenfläche ist schon hellblau)", "blau", "wie Nachbar"},
        {3, "zug Fläche 1 in Farbe 2, gelb", "gelb", ""}}},
  };
  return faelle;
}

TEST(ZugText, JedesRaetselBeschreibtSeineZuegeMitDenWortenDerSeite) {
  for (const TZugFall& fall : zugFaelle()) {
    SCOPED_TRACE(fall.name);
    int32_t letzter = 0;
    for (const auto& k : fall.knoten) letzter = std::max(letzter, k.nummer);
    TSuchAufzeichnung rec(letzter);
    {
      const TAngehaengt angehaengt(rec);
      fall.suche(TLaufSteuerung::still());
    }
    const auto& knoten = rec.alleKnoten();
    for (const TKnotenWorte& erwartet : fall.knoten) {
      ASSERT_LT(static_cast<std::size_t>(erwartet.nummer), knoten.size()) << erwartet.text;
      const auto& k = knoten[static_cast<std::size_t>(erwartet.nummer)];
      EXPECT_EQ((k.art == TKnotenArt::gezogen ? "zug " : "nein ") + rec.text(erwartet.nummer), erwartet.text) << "Knoten " << erwartet.nummer;
    }
  }
}

// The words of every candidate as the engine meets it, and a check of the current path's words
// whenever the test asks (at every event, pause and pump): each move on the path must get from
// wegWorte the move and label it had from zugWorte right before it was made.
class TWortProtokoll : public TSuchBeobachter {
 public:
  struct TKandidat {
    TSuchEreignis art;
    TZugWorte worte;
  };
  std::vector<TKandidat> kandidaten;  // the refused and made moves, in the order met
  std::vector<std::string> abweichungen;
  int64_t gepruefteWegZuege = 0;

  void sucheBeginnt(const TBackOne& l, TSuchArt) override {
    loeser = &l;
    weg.clear();
  }
  void ereignis(TSuchEreignis art, int32_t z, int32_t v, const TBackOne& l) override {
    wegPruefen("bei einem Ereignis");
    switch (art) {
      case TSuchEreignis::nein:
      case TSuchEreignis::zug: {
        TZugWorte w = l.zugWorte(z, v);
        kandidaten.push_back({art, w});
        if (art == TSuchEreignis::zug) weg.push_back({z, v, std::move(w)});
        break;
      }
      case TSuchEreignis::zurueck:
        if (!weg.empty()) weg.pop_back();
        break;
      case TSuchEreignis::ziel:
      case TSuchEreignis::schranke: break;
    }
  }
  void sucheEndet() override {
    wegPruefen("am Ende der Suche", true);
    loeser = nullptr;
  }

  // The first few thousand states of a search are looked at, and the end of every search (a
  // sanitizer build takes seconds for the 40 000 candidates of a knight's tour on 5 × 5).
  void wegPruefen(const char* wo, bool immer = false) {
    if (!loeser || (!immer && kandidaten.size() > 2000)) return;
    for (const TWegZug& zug : weg) {
      ++gepruefteWegZuege;
      const TZugWorte w = loeser->wegWorte(zug.zaehler, zug.versuchNr);
      if (w.zug != zug.worte.zug || w.kurz != zug.worte.kurz || !w.grund.empty())
        abweichungen.push_back(std::string(wo) + ": Tiefe " + std::to_string(zug.versuchNr) + " \"" + w.zug + "\" / \"" +
                               w.kurz + "\" statt \"" + zug.worte.zug + "\" / \"" + zug.worte.kurz + "\"");
    }
  }

 private:
  struct TWegZug {
    int32_t zaehler;
    int32_t versuchNr;
    TZugWorte worte;
  };
  std::vector<TWegZug> weg;
  const TBackOne* loeser = nullptr;
};

// A run control whose every pause and pump looks at the path's words, as the Suchbaum window does
// when it shows them.
class TPruefSteuerung : public TSkriptSteuerung {
 public:
  explicit TPruefSteuerung(TWortProtokoll& p) : protokoll(p) { beobachter = &p; }
  void aufWeiterWarten(const bool& abbruch) override {
    TSkriptSteuerung::aufWeiterWarten(abbruch);
    protokoll.wegPruefen("in einer Pause");
  }
  void ereignisseVerarbeiten() override {
    TSkriptSteuerung::ereignisseVerarbeiten();
    protokoll.wegPruefen("beim Pumpen");
  }

 private:
  TWortProtokoll& protokoll;
};

// The characters of a UTF-8 text.
std::size_t zeichen(const std::string& s) {
  return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

TEST(ZugWorte, KurzeMarkeUndGrundPassenZuJedemKandidaten) {
  for (const TZugFall& fall : zugFaelle()) {
    SCOPED_TRACE(fall.name);
    TWortProtokoll protokoll;
    TPruefSteuerung lauf(protokoll);
    fall.suche(lauf);
    ASSERT_FALSE(protokoll.kandidaten.empty());
    // Every candidate: a label that fits a node, a reason exactly when the engine refused it.
    for (std::size_t i = 0; i < protokoll.kandidaten.size(); ++i) {
      const auto& [art, w] = protokoll.kandidaten[i];
      SCOPED_TRACE("Knoten " + std::to_string(i + 1) + ": " + w.zug);
      EXPECT_FALSE(w.zug.empty());
      EXPECT_FALSE(w.kurz.empty());
      EXPECT_LE(zeichen(w.kurz), 8u) << w.kurz;
      EXPECT_EQ(w.grund.empty(), art == TSuchEreignis::zug);
      EXPECT_EQ(w.grundKurz.empty(), w.grund.empty());
      EXPECT_LE(zeichen(w.grundKurz), 16u) << w.grundKurz;
    }
    for (const TKnotenWorte& erwartet : fall.knoten) {
      ASSERT_LE(static_cast<std::size_t>(erwartet.nummer), protokoll.kandidaten.size());
      const auto& [art, w] = protokoll.kandidaten[static_cast<std::size_t>(erwartet.nummer) - 1];
      const std::string satz = w.grund.empty() ? w.zug : w.zug + " (" + w.grund + ")";
      EXPECT_EQ((art == TSuchEreignis::zug ? "zug " : "nein ") + satz, erwartet.text);
      EXPECT_EQ(w.kurz, erwartet.kurz) << erwartet.text;
      EXPECT_EQ(w.grundKurz, erwartet.grundKurz) << erwartet.text;
    }
  }
}

// The property the Suchbaum window relies on: a long search keeps no words, and the path's are
// asked for at pauses, pumps and when the search ends. Once in a demonstration (a pause after
// every move and take-back) and once as a plain run (the pumps).
TEST(ZugWorte, WegWorteSindDieWorteVorDemZug) {
  for (const bool demo : {true, false}) {
    for (const TZugFall& fall : zugFaelle()) {
      SCOPED_TRACE(std::string(fall.name) + (demo ? " (Demonstration)" : ""));
      TWortProtokoll protokoll;
      TPruefSteuerung lauf(protokoll);
      lauf.demo = demo;
      fall.suche(lauf);
      EXPECT_GT(protokoll.gepruefteWegZuege, 0);
      EXPECT_TRUE(protokoll.abweichungen.empty()) << protokoll.abweichungen.size() << " Abweichungen, zuerst "
                                                  << (protokoll.abweichungen.empty() ? "" : protokoll.abweichungen.front());
    }
  }
}

// The knight's path list begins with its start cell, which the board numbers 1.
TEST(ZugWorte, SpringerWegBeginntAufSeinemStartfeld) {
  for (const int32_t n : {3, 5, 8}) {
    const TSpringerAll s(n);
    EXPECT_EQ(s.startText(), "Springer auf A" + std::to_string(n));
    EXPECT_EQ(s.schritt(0, 0), 1);
    EXPECT_EQ(s.wegNummer(0), 2);
    EXPECT_EQ(s.wegNummer(n * n - 2), n * n);
  }
  EXPECT_EQ(TZahlOne().startText(), "");
  EXPECT_EQ(TZahlOne().wegNummer(0), 1);
}

}  // namespace
