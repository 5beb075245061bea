#pragma once
// The nearest-neighbour round trip on the distance matrix: from the start always on to the
// nearest place not visited yet (smallest positive distance; of equal ones the smaller place
// number), and back to the start at the end. Greedy: it never goes back, needs a handful of
// steps, and is often longer than the shortest round trip, or gets stuck where no road leads
// on. One step is one move to the next place.

#include <cstdint>
#include <string>
#include <vector>

#include "backtracking/gierigeSuche.h"
#include "puzzles/matrixReise.h"

class TNaechsterNachbar final : public TGierigeSuche {
 public:
  TNaechsterNachbar(const TMatrix& m, int32_t sAnz, int32_t s);

  // Walks the rule; true when it came back to the start, false when it got stuck (no road to
  // any place not visited, or none back) or was cancelled. A demonstration adds the line
  // "nach " + place for each move and shows the length so far, with a pause after each.
  bool suchen();

  // The places of the way so far, the start first; a round trip ends with the start again.
  std::vector<int32_t> orte;
  int32_t laenge = 0;
  TReiseAnzeige anzeige;

 private:
  int32_t entfernung(int32_t von, int32_t nach) const { return matrix[static_cast<std::size_t>(matrixIndex(von, nach))]; }
  void gehen(int32_t nach);

  TMatrix matrix;
  int32_t staedteAnz;
  int32_t start;
};

// The message comparing the lengths of the nearest-neighbour round trip (l) and of the
// shortest one (k): "Nächster Nachbar: Länge l, kürzeste Rundreise: k (p % länger)", p rounded
// to a whole number, or "(gleich lang)".
std::string naechsterNachbarVergleich(int32_t l, int32_t k);
