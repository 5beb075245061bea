#pragma once
// The engine's search in words, for the "Suchbaum" window: the loop of each of the three
// searches as short pseudo-code (the six operations named as in the code), the line each event
// belongs to, and one sentence on what happened since the last pause.

#include <cstdint>
#include <string>
#include <vector>

#include "backtracking/suchBeobachter.h"

class TSuchAufzeichnung;

namespace suchAblauf {
// The pseudo-code of the search, one line each (indented by two spaces per level).
std::vector<std::string> zeilen(TSuchArt art);
// The line an event belongs to.
int32_t zeile(TSuchArt art, TSuchEreignis ereignis);
// The line of the last event recorded, -1 when there is none.
int32_t aktuelleZeile(const TSuchAufzeichnung& aufzeichnung);
// What happened since the last pause, in words ("Gezogen: …; vorher abgelehnt: …").
std::string satz(const TSuchAufzeichnung& aufzeichnung);
}  // namespace suchAblauf
