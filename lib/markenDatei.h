#pragma once
// The program's own binary files (mazes, Sudokus) begin with the mark 31679 as a little-endian
// 32-bit number, followed by a fixed number of bytes. Reading treats the file as hostile: it
// reads at most one byte more than expected, and every failure comes back as a text for the user
// (in the program's language) that names the file.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace markenDatei {

constexpr int32_t marke = 31679;

// The first four bytes of a file are the mark.
bool istMarke(const unsigned char (&kopf)[4]);
// Reads the mark and the `anzahl` bytes after it into `inhalt`; the file must hold exactly
// these. Nothing on success, else the message, which names the file: one too short holds no
// complete `was` (e.g. "Labyrinth"), one too long is no `was`-Datei.
std::optional<std::string> lesen(const std::string& dateiname, int anzahl, const std::string& was,
                                 std::vector<unsigned char>& inhalt);
// The mark followed by the content: the bytes of a file.
std::string mitMarke(const std::vector<unsigned char>& inhalt);

}  // namespace markenDatei
