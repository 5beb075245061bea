#pragma once
// What a search does, move by move, for whoever watches it (the "Suchbaum" window, the
// suchbaum workload). The engine reports at the one place where it asks for, makes and takes
// back moves; with no observer attached that costs the test of a pointer.

#include <cstdint>

class TBackOne;

enum class TSuchEreignis : uint8_t {
  nein,      // zugMoeglich refused the candidate
  zug,       // the move is made (reported before ziehen, in the state it starts from)
  ziel,      // right after the move, zielErreicht held
  schranke,  // branch and bound: right after the move the path was not better, the branch is cut
  zurueck    // the move is taken back (reported before zugZurueck)
};

class TSuchBeobachter {
 public:
  virtual ~TSuchBeobachter() = default;
  // A search starts on this solver (its root is the state the solver is in now).
  virtual void sucheBeginnt(const TBackOne& loeser) = 0;
  // One event of candidate `zaehler` at depth `versuchNr`; the solver stands in the state the
  // event concerns, so it can describe the move (TBackOne::zugText).
  virtual void ereignis(TSuchEreignis art, int32_t zaehler, int32_t versuchNr, const TBackOne& loeser) = 0;
  // The search has returned.
  virtual void sucheEndet() = 0;
};
