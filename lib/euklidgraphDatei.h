#pragma once
// Graph files (.gph): one list section of the value stream holding the graph's node entries,
// each a TGraphNode with a TEuklidGraphNode and its neighbour list of TConnectedNode entries,
// each with a TEuklidGraphNode and the edge length as a TReal. Every edge is stored in the lists
// of both its ends.
//
// A file is read into a fresh graph and checked as a whole; only a complete, valid graph
// replaces the entries of the graph it is loaded into, which otherwise stays exactly as it was.
// Reading follows the file: the class registry is asked for every class name first (an unknown
// one is a value stream error), a known class in the wrong place is refused where it stands, a
// node where the editor puts none (within 10 pixels of the border or beyond it), a self-loop or
// a neighbour listed twice as soon as it is read;
// the checks that need the whole file (a node stored twice, a neighbour that is no node of the
// file, an edge stored one way only) run at its end, so a value stream error comes first. Nodes
// are matched by their coordinates; stored lengths are taken as they are, and the neighbour
// entries take the names of the nodes they point to.

#include <iosfwd>
#include <optional>
#include <string>

#include "lib/euklidgraphclss.h"
#include "lib/uebersetzung.h"

namespace euklidGraphDatei {

inline constexpr const char* keinGraph = "Die Datei enthält keinen gültigen Graphen";
// The words after the file's name for a file that ends inside the graph, and for one that goes
// on after it.
inline constexpr const char* zuKurz = TEXT_MERKEN("euklidGraphDatei", "ist zu kurz und enthält keinen vollständigen Graphen");
inline constexpr const char* zuLang =
    TEXT_MERKEN("euklidGraphDatei", "ist keine Graph-Datei: Nach dem Graphen folgen weitere Daten");

// Loads the file into ziel. Nothing on success; else the text for the user, on one line and
// without a final full stop, naming the file ("Die Datei „netz.gph“ ist zu kurz und enthält
// keinen vollständigen Graphen"): why it cannot be opened, that it is too short or too long,
// that it holds no valid graph, with the value stream's reason in brackets where there is one
// ("… keinen gültigen Graphen (Klasse TFoo nicht gefunden)"). Read from a stream, the text says
// "Die Datei" without a name.
std::optional<std::string> lesen(const std::string& dateiname, TEuklidGraph& ziel);
std::optional<std::string> lesen(std::istream& quelle, TEuklidGraph& ziel);

// The file's bytes for the graph; a TStromFehler when an entry cannot be written.
std::string bytes(TEuklidGraph& graph);

}  // namespace euklidGraphDatei
