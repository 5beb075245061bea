#pragma once
// The program's own binary files (mazes, Sudokus) begin with the mark 31679 as a little-endian
// 32-bit number, followed by a fixed number of bytes. Reading treats the file as hostile: it
// reads at most the expected bytes, and every failure comes back as a German text for the user.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace markenDatei {

constexpr int32_t marke = 31679;

// The first four bytes of a file are the mark.
bool istMarke(const unsigned char (&kopf)[4]);
// Reads the mark and the `anzahl` bytes after it into `inhalt`; bytes beyond are ignored.
// Nothing on success, else the reason; a file too short for its content is named as holding
// no complete `was` (e.g. "Labyrinth").
std::optional<std::string> lesen(const std::string& dateiname, int anzahl, const std::string& was,
                                 std::vector<unsigned char>& inhalt);
// The mark followed by the content: the bytes of a file.
std::string mitMarke(const std::vector<unsigned char>& inhalt);

}  // namespace markenDatei
