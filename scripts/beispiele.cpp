// Writes the example files of beispiele/ with the program's own writers: mazes, Sudokus and
// graphs a teacher can open at once. Built and run by scripts/beispiele.sh.
//
//   beispiele ORDNER

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lib/baseClss.h"
#include "lib/euklidgraphDatei.h"
#include "lib/euklidgraphclss.h"
#include "puzzles/LabyDatei.h"
#include "sudoku/SudokuDatei.h"

namespace {

std::string ordner;

bool schreiben(const std::string& name, const std::string& bytes) {
  std::ofstream datei(ordner + "/" + name, std::ios::binary | std::ios::trunc);
  datei.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!datei) std::fprintf(stderr, "%s kann nicht geschrieben werden\n", name.c_str());
  return static_cast<bool>(datei);
}

// A maze drawn row by row: # wall, . corridor, M the man, F the woman.
bool labyrinth(const std::string& name, const std::vector<std::string>& zeilen) {
  TLabyfeld feld{};
  for (int32_t r = 0; r < labySeite; ++r) {
    for (int32_t c = 0; c < labySeite; ++c) {
      TLabyzustand z = TLabyzustand::wand;
      switch (zeilen.at(static_cast<std::size_t>(r)).at(static_cast<std::size_t>(c))) {
        case '.': z = TLabyzustand::gang; break;
        case 'M': z = TLabyzustand::mann; break;
        case 'F': z = TLabyzustand::frau; break;
        default: break;
      }
      feld[static_cast<std::size_t>(labyIndex(c, r))] = z;
    }
  }
  return schreiben(name, labyDatei::labyrinthBytes(feld));
}

// A Sudoku as its 81 digits row by row, 0 for an empty cell.
bool sudoku(const std::string& name, const std::string& ziffern) {
  TSudokuFeld feld;
  for (int32_t k = 0; k < 81; ++k) feld(k % 9 + 1, k / 9 + 1) = static_cast<TZiffern>(ziffern.at(static_cast<std::size_t>(k)) - '0');
  return schreiben(name, sudokuDatei::sudokuBytes(feld));
}

struct TKnoten {
  std::string name;
  int32_t x;
  int32_t y;
};

// A drawn graph: its nodes with their places, its edges by the names of their ends.
bool graph(const std::string& name, const std::vector<TKnoten>& knoten,
           const std::vector<std::pair<std::string, std::string>>& kanten) {
  TEuklidGraph g(nullptr);
  std::map<std::string, TKnotenDaten> lage;
  for (const TKnoten& k : knoten) {
    const TKnotenDaten d{k.x, k.y, std::u16string(k.name.begin(), k.name.end())};
    lage[k.name] = d;
    g.insertSingleNode(std::make_unique<TEuklidGraphNode>(d));
  }
  for (const auto& [a, b] : kanten)
    g.insertEdge(std::make_unique<TEuklidGraphNode>(lage.at(a)), std::make_unique<TEuklidGraphNode>(lage.at(b)));
  return schreiben(name, euklidGraphDatei::bytes(g));
}

bool mazes() {
  return labyrinth("labyrinth-ein-weg.lab", {"M.#.......",  //
                                             "#...####.#",  //
                                             "###.#..#.#",  //
                                             "#...#.####",  //
                                             "#.###....#",  //
                                             "#...#.####",  //
                                             "###.#...F#",  //
                                             "#...###.##",  //
                                             "#.#.....##",  //
                                             "##########"}) &&
         labyrinth("labyrinth-viele-wege.lab", {"M.........",  //
                                                ".#.##.###.",  //
                                                ".#......#.",  //
                                                ".####.#.#.",  //
                                                "......#...",  //
                                                ".##.###.#.",  //
                                                "....#...#.",  //
                                                ".##.#.###.",  //
                                                "....#.....",  //
                                                "###...##.F"}) &&
         labyrinth("labyrinth-ohne-weg.lab", {"M....#....",  //
                                              ".###.#.##.",  //
                                              "...#.#..#.",  //
                                              "##.#.##.#.",  //
                                              "...#....#.",  //
                                              ".#####.###",  //
                                              ".....#.#..",  //
                                              "####.###.#",  //
                                              "....#...#.",  //
                                              "###.#.#..F"});
}

// Found with the program's generator (sudoku-erzeugen) and graded by its solver (sudoku-logik):
// each level reached by the methods it names, without trial moves.
bool sudokus() {
  return sudoku("sudoku-leicht.sud", "060010500070000000504006010790080003043000002000000058000092070058403900000568040") &&
         sudoku("sudoku-mittel.sud", "700056000000000070600000200080200065001647809000000040020000901000309080093800700") &&
         sudoku("sudoku-schwer.sud", "005309000091860540028400300000030070100600090000090603000006084040020700006000030") &&
         sudoku("sudoku-mit-y-wing-und-single-cycle.sud",
                "000100007060090083000600219140000050000040190075020040004902070000008001018030000") &&
         // The easy one with a given taken away: four solutions.
         sudoku("sudoku-mehrdeutig.sud", "060010500070000000504006010790080003043000002000000058000092070058403900000068040") &&
         // The easy one with a 3 where its solution has another digit: no doubled digit, no solution.
         sudoku("sudoku-ohne-loesung.sud", "360010500070000000504006010790080003043000002000000058000092070058403900000568040");
}

bool graphen() {
  // An Euler line from the lower left to the lower right corner, none that closes.
  const bool haus = graph("haus-vom-nikolaus.gph",
                          {{"A", 300, 340}, {"B", 450, 340}, {"C", 450, 190}, {"D", 300, 190}, {"E", 375, 70}},
                          {{"A", "B"}, {"B", "C"}, {"C", "D"}, {"D", "A"}, {"A", "C"}, {"B", "D"}, {"C", "E"}, {"D", "E"}});
  // Every node has four edges: a closed Euler line, and a drawing without crossings.
  const bool oktaeder = graph("oktaeder-geschlossene-eulerlinie.gph",
                              {{"A", 375, 30}, {"B", 90, 375}, {"C", 660, 375}, {"D", 375, 290}, {"E", 450, 165},
                               {"F", 300, 165}},
                              {{"A", "B"}, {"B", "C"}, {"C", "A"}, {"D", "E"}, {"E", "F"}, {"F", "D"}, {"D", "B"}, {"D", "C"},
                               {"E", "A"}, {"E", "C"}, {"F", "A"}, {"F", "B"}});
  // The Petersen graph: no closed Hamilton line. It cannot be drawn without crossings; this
  // drawing has the fewest, two, so it is no map for the colouring.
  const bool petersen = graph("petersen-graph-mit-kreuzungen.gph",
                              {{"A", 681, 179}, {"B", 313, 42}, {"C", 123, 157}, {"D", 199, 241}, {"E", 408, 289},
                               {"F", 392, 364}, {"G", 40, 59}, {"H", 265, 184}, {"I", 67, 240}, {"J", 357, 139}},
                              {{"A", "B"}, {"B", "C"}, {"C", "D"}, {"D", "E"}, {"E", "A"}, {"A", "F"}, {"B", "G"}, {"C", "H"},
                               {"D", "I"}, {"E", "J"}, {"F", "H"}, {"G", "I"}, {"H", "J"}, {"I", "F"}, {"J", "G"}});
  // A map of six countries round a middle one and the sea: the five countries in the ring
  // need three colours, the middle one a fourth.
  const bool karte = graph("landkarte-vier-farben.gph",
                           {{"A", 370, 115}, {"B", 455, 170}, {"C", 430, 270}, {"D", 320, 280}, {"E", 285, 175},
                            {"F", 390, 25}, {"G", 690, 150}, {"H", 600, 370}, {"I", 160, 360}, {"J", 70, 120},
                            {"K", 560, 55}, {"L", 380, 385}, {"M", 95, 260}},
                           {{"A", "B"}, {"B", "C"}, {"C", "D"}, {"D", "E"}, {"E", "A"}, {"A", "F"}, {"B", "G"}, {"C", "H"},
                            {"D", "I"}, {"E", "J"}, {"F", "K"}, {"K", "G"}, {"G", "H"}, {"H", "L"}, {"L", "I"}, {"I", "M"},
                            {"M", "J"}, {"J", "F"}});
  // German cities by their number-plate letters, roughly where they lie, and roads between
  // them: for the best journey and the shortest way.
  const bool staedte = graph(
      "staedtenetz.gph",
      {{"HRO", 501, 35}, {"HH", 350, 65}, {"HB", 263, 92}, {"H", 330, 132}, {"B", 595, 123}, {"L", 520, 190},
       {"DD", 619, 206}, {"K", 131, 212}, {"DO", 168, 180}, {"F", 255, 259}, {"N", 428, 296}, {"S", 291, 334},
       {"M", 464, 370}, {"EF", 424, 210}, {"KS", 312, 192}},
      {{"HH", "HRO"}, {"HRO", "B"}, {"HH", "HB"}, {"HH", "H"}, {"HH", "B"}, {"HB", "DO"}, {"HB", "H"}, {"H", "DO"},
       {"H", "KS"}, {"H", "B"}, {"B", "L"}, {"B", "DD"}, {"L", "DD"}, {"L", "EF"}, {"EF", "KS"}, {"KS", "F"},
       {"KS", "DO"}, {"DO", "K"}, {"K", "F"}, {"F", "N"}, {"F", "S"}, {"S", "M"}, {"N", "M"}, {"N", "EF"}, {"L", "N"}});
  return haus && oktaeder && petersen && karte && staedte;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Aufruf: beispiele ORDNER\n");
    return 2;
  }
  ordner = argv[1];
  klassenRegister::grundklassenRegistrieren();
  return mazes() && sudokus() && graphen() ? 0 : 1;
}
