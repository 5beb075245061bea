#pragma once
// Which page opens a file given on the command line or dropped onto the window: its extension
// decides (.lab, .sud, .gph, in any case); a file without one of these is known by its content.
// The maze and Sudoku files begin with the same mark: the longer one is a maze.

#include <QString>

enum class TDateiArt { labyrinth, sudoku, graph, unbekannt };

namespace dateiArt {

TDateiArt erkennen(const QString& datei);

}  // namespace dateiArt
