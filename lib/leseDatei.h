#pragma once
// Opening a file for reading: the one way every reader of the program does it (maze, Sudoku,
// graph and list files, pictures, the workloads' inputs). Only a regular file is opened: a
// named pipe without a writer would block the reader for good, a device such as /dev/zero never
// ends, and a folder cannot be read at all.
//
// Every reader words its refusal the same way, naming the file and saying in the program's
// language what is wrong with it: "Die Datei „x.sud“ gibt es nicht".

#include <fstream>
#include <optional>
#include <string>

namespace leseDatei {

// Opens the file for binary reading. Nothing on success; else what is wrong with it, as the
// words after the file's name: "gibt es nicht", "ist ein Ordner", "ist keine reguläre Datei"
// (a pipe or a device), "darf nicht gelesen werden", or "kann nicht geöffnet werden".
std::optional<std::string> oeffnen(const std::string& dateiname, std::ifstream& datei);

// The message about a file: "Die Datei „" + name + "“ " + was.
std::string meldung(const std::string& dateiname, const std::string& was);

}  // namespace leseDatei
