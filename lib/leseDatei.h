#pragma once
// Opening a file for reading: the one way every reader of the program does it (maze, Sudoku,
// graph and list files, pictures, the workloads' inputs). Only a regular file is opened: a
// named pipe without a writer would block the reader for good, a device such as /dev/zero never
// ends, and a folder cannot be read at all.

#include <fstream>
#include <optional>
#include <string>

namespace leseDatei {

// Opens the file for binary reading. Nothing on success; else the reason, as the system words it
// (a missing file, no right to read, a folder) or, for a pipe or a device, "Keine reguläre Datei".
std::optional<std::string> oeffnen(const std::string& dateiname, std::ifstream& datei);

}  // namespace leseDatei
