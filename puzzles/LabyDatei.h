#pragma once
// Maze files (.lab): the mark 31679 as a little-endian 32-bit number, then the 100 cell bytes
// in array order (column by column), nothing after them. Reading checks the mark and the length;
// the cell bytes are taken as they are. Every failure leaves the maze untouched and comes back as a German text for the
// user. Writing the bytes to disk is the page's job (one atomic save for all files).

#include <optional>
#include <string>

#include "puzzles/Laby.h"

namespace labyDatei {

constexpr int32_t marke = 31679;
constexpr int groesse = 4 + labyZellen;

// Reads the maze from the file; nothing on success, else the reason.
std::optional<std::string> labyrinthLesen(const std::string& dateiname, TLabyfeld& labyrinth);
// The file's bytes for the maze.
std::string labyrinthBytes(const TLabyfeld& labyrinth);

}  // namespace labyDatei
