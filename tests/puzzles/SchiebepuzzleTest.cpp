#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <queue>
#include <string>
#include <vector>

#include "puzzles/Schiebepuzzle.h"
#include "support/SkriptSteuerung.h"

namespace {

struct TGeloest {
  bool erfolgreich = false;
  std::vector<std::string> steine;
};

TGeloest loesen(const std::string& zustand) {
  const TPuzzleFeld feld = puzzleAusZustand(zustand);
  TPuzzleBest p(feld);
  TGeloest g;
  p.sucheBesteLoesung(g.erfolgreich);
  if (g.erfolgreich) g.steine = puzzleSchiebeSteine(feld, puzzleLeerFeld(feld), *p.besteLoesung);
  // Every move was taken back.
  EXPECT_EQ(zustandBestimmen(p.puzzleFeld), zustand);
  EXPECT_EQ(p.zustandsListe->count(), 1);
  return g;
}

// The neighbours of a state string in the move order left, up, right, down, each with the tile
// that slides.
std::vector<std::pair<std::string, std::string>> nachbarn(const std::string& s) {
  std::vector<std::pair<std::string, std::string>> n;
  const int leer = static_cast<int>(s.find('0'));
  const int dx[4] = {-1, 0, 1, 0};
  const int dy[4] = {0, -1, 0, 1};
  for (int z = 0; z < 4; ++z) {
    const int x = leer % 3 + dx[z];
    const int y = leer / 3 + dy[z];
    if (x < 0 || x > 2 || y < 0 || y > 1) continue;
    std::string t = s;
    std::swap(t[static_cast<std::size_t>(leer)], t[static_cast<std::size_t>(y * 3 + x)]);
    n.emplace_back(t, std::string(1, s[static_cast<std::size_t>(y * 3 + x)]));
  }
  return n;
}

TEST(Schiebepuzzle, EinZugUndDasBeispielMitAchtZuegen) {
  EXPECT_EQ(loesen("123405").steine, std::vector<std::string>{"5"});
  // 5 2 3 / 1 4 _: eight moves suffice (remembering dead moves per path would give twelve).
  EXPECT_EQ(loesen("523140").steine, (std::vector<std::string>{"3", "2", "5", "1", "4", "5", "2", "3"}));
}

TEST(Schiebepuzzle, KuerzesteLoesungUndErsteInZugreihenfolge) {
  // Independently: the distance of every position from the goal, breadth first.
  std::map<std::string, int> abstand = {{"123450", 0}};
  std::queue<std::string> offen;
  offen.push("123450");
  while (!offen.empty()) {
    const std::string s = offen.front();
    offen.pop();
    for (const auto& [t, stein] : nachbarn(s))
      if (abstand.emplace(t, abstand[s] + 1).second) offen.push(t);
  }
  ASSERT_EQ(abstand.size(), 360u);
  // Each position costs a search: every 25th one in the order of the map, and the farthest.
  int geprueft = 0;
  int i = 0;
  for (const auto& [start, d] : abstand) {
    if (d == 0 || (i++ % 25 != 0 && d < 21)) continue;
    // Of the shortest ways the first in move order: always the first move that gets closer.
    std::vector<std::string> erwartet;
    for (std::string s = start; s != "123450";) {
      for (const auto& [t, stein] : nachbarn(s)) {
        if (abstand.at(t) == abstand.at(s) - 1) {
          erwartet.push_back(stein);
          s = t;
          break;
        }
      }
    }
    const TGeloest g = loesen(start);
    EXPECT_TRUE(g.erfolgreich) << start;
    EXPECT_EQ(g.steine, erwartet) << start;
    ++geprueft;
  }
  EXPECT_GE(geprueft, 15);
}

TEST(Schiebepuzzle, VertauschungenEntscheidenDieLoesbarkeit) {
  const struct {
    const char* zustand;
    int32_t tausch;
  } faelle[] = {{"123450", 0}, {"213450", 1}, {"523140", 6}, {"054321", 10}, {"123054", 1}};
  for (const auto& f : faelle) EXPECT_EQ(TPuzzleBest(puzzleAusZustand(f.zustand)).anzTausch, f.tausch) << f.zustand;
  // An odd number of inversions: no solution exists at all.
  bool erfolgreich = true;
  TPuzzleBest p(puzzleAusZustand("213450"));
  p.sucheBesteLoesung(erfolgreich);
  EXPECT_FALSE(erfolgreich);
}

TEST(Schiebepuzzle, Eingabepruefung) {
  using Z = std::array<std::string, 6>;
  const struct {
    Z zellen;
    int32_t code;
  } faelle[] = {
      {{"1", "2", "3", "4", "5", ""}, 0},
      {{"5", "2", "3", "1", "", "4"}, 0},
      {{"1", "2", "3", "4", "+5", ""}, 0},
      {{"1", "2", "3", "4", "6", ""}, 1},
      {{"1", "2", "0", "4", "5", ""}, 1},
      {{"1", "2", "x", "4", "5", ""}, 2},
      {{"1", "2", "  ", "4", "5", ""}, 2},
      {{"1", "2", "3", "4", "5", "  "}, 3},  // nothing empty outweighs the bad cell
      {{"1", "2", "3", "4", "5", "6"}, 3},
      {{"1", "2", "3", "4", "5", "x"}, 3},
      {{"1", "1", "3", "4", "2", ""}, 4},
      {{"1", "2", "3", "4", "", ""}, 4},
      {{"1", "2", "3", "4", "5", " "}, 5},
      {{"1", "2", " ", "6", "5", ""}, 1},  // a later cell overrides the code of an earlier one
      {{"1", "2", "6", " ", "5", ""}, 5},
  };
  for (const auto& f : faelle) EXPECT_EQ(puzzleEingabePruefen(f.zellen), f.code) << f.zellen[2] << f.zellen[4] << f.zellen[5];
  EXPECT_EQ(puzzleEingabeFehler(1), "Zulässig sind nur Zahlen von 1 bis 5");
  EXPECT_EQ(puzzleEingabeFehler(2), "Unzulässige Eingabe");
  EXPECT_EQ(puzzleEingabeFehler(3), "Kein leeres Feld vorhanden");
  EXPECT_EQ(puzzleEingabeFehler(4), "Es kommen nicht alle Zahlen von 1 bis 5 vor");
  EXPECT_EQ(puzzleEingabeFehler(5), "Das Leerzeichen muss gelöscht werden");
  // A checked field holds the plain numbers.
  EXPECT_EQ(zustandBestimmen(puzzleFeldLesen({"01", "2", "+3", "4", "5", ""})), "123450");
}

TEST(Schiebepuzzle, DemonstrationZeigtJedenZugUndBrichtAb) {
  TSkriptSteuerung steuerung;
  steuerung.demo = true;
  TPuzzleBest p(puzzleAusZustand("123045"));
  p.laufSteuerungSetzen(steuerung);
  std::vector<std::string> felder;
  p.feldAnzeige = [&](const TPuzzleFeld& f) { felder.push_back(zustandBestimmen(f)); };
  // Cancelled at the first take-back.
  steuerung.beiPause = [&](int) {
    if (steuerung.meldungen.back() == "Zug zurück") p.abbruch = true;
  };
  bool erfolgreich = true;
  p.sucheBesteLoesung(erfolgreich);
  ASSERT_GE(felder.size(), 5u);
  // The empty cell goes up first (left is outside the frame), then right along the top row and
  // down; going back where it came from is refused.
  EXPECT_EQ(std::vector<std::string>(felder.begin(), felder.begin() + 4),
            (std::vector<std::string>{"023145", "203145", "230145", "235140"}));
  EXPECT_EQ(steuerung.pausen, static_cast<int>(felder.size()));
  EXPECT_EQ(std::count(steuerung.meldungen.begin(), steuerung.meldungen.end(), "Zug zurück"), 1);
  EXPECT_EQ(std::count(steuerung.meldungen.begin(), steuerung.meldungen.end(), "Nächster Zug"),
            steuerung.pausen - 1);
  // The first way down already reached the goal: what was found before the cancel stays.
  EXPECT_TRUE(erfolgreich);
  EXPECT_EQ(zustandBestimmen(p.puzzleFeld), "123045");
  // Without a demonstration the window still gets to work at every move.
  TSkriptSteuerung still;
  TPuzzleBest q(puzzleAusZustand("523140"));
  q.laufSteuerungSetzen(still);
  q.sucheBesteLoesung(erfolgreich);
  EXPECT_GT(still.pumpen, 0);
  EXPECT_EQ(still.pausen, 0);
}

TEST(Schiebepuzzle, ZuegeBleibenImRahmen) {
  TPuzzleFeld f = puzzleZielstellung();
  TPuzzleKoordinaten leer{2, 1};
  EXPECT_FALSE(puzzleZiehen(f, leer, 2));  // right of the frame
  EXPECT_FALSE(puzzleZiehen(f, leer, 3));  // below it
  EXPECT_TRUE(puzzleZiehen(f, leer, 1));
  EXPECT_EQ(zustandBestimmen(f), "120453");
  EXPECT_EQ(leer, (TPuzzleKoordinaten{2, 0}));
  EXPECT_EQ(puzzleLeerFeld(f), leer);
}

}  // namespace
