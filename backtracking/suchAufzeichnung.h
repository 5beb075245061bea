#pragma once
// The one recorder of a search's events: the tree of tried moves (the first `grenze` nodes),
// the current path in the puzzle's words, and the figures (moves made, taken back, refused,
// goals, cut branches, deepest depth, nodes per depth). The "Suchbaum" window draws from it,
// the suchbaum workload prints its events; beyond the stored nodes it only counts, so a search
// of millions of moves costs no more memory with it than without.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "backtracking/suchBeobachter.h"

class TSuchAufzeichnung : public TSuchBeobachter {
 public:
  static constexpr int32_t standardGrenze = 5000;

  // What became of a node; a node keeps the marks it got (a solution's path stays a solution
  // after it was taken back).
  enum class TKnotenArt : uint8_t { gezogen, abgelehnt };
  struct TKnoten {
    int32_t eltern = -1;  // index of the parent, -1 for the root
    int32_t zaehler = -1;
    int32_t versuchNr = -1;  // depth of the move; the root has -1
    TKnotenArt art = TKnotenArt::gezogen;
    bool aufWeg = false;        // on the current path (the root always)
    bool zurueck = false;       // taken back
    bool loesung = false;       // the move or one below it reached the goal
    bool geschnitten = false;   // the bound cut the branch right after this move
    std::string text;           // the move in the puzzle's words
    std::vector<int32_t> kinder;  // in the order the engine tried them
  };

  struct TWegSchritt {
    int32_t zaehler;
    int32_t versuchNr;
    std::string text;
    int32_t knoten;  // index of its stored node, -1 beyond the limit
  };

  struct TZahlen {
    int64_t gezogen = 0;
    int64_t zurueckgenommen = 0;
    int64_t abgelehnt = 0;
    int64_t ziele = 0;
    int64_t geschnitten = 0;
    int32_t tiefste = 0;        // the greatest number of moves on the path
    int64_t knotenGesamt = 0;   // moves made and candidates refused, stored or not
    std::vector<int64_t> jeTiefe;  // nodes (moves and refusals) at depth 0, 1, …
  };

  explicit TSuchAufzeichnung(int32_t grenze = standardGrenze);

  // Every event also goes here, in the order it happened (the workload prints them).
  std::function<void(TSuchEreignis, int32_t zaehler, int32_t versuchNr)> protokoll;
  // Describe moves in the puzzle's words (the window); without it the texts stay empty.
  bool mitTexten = true;

  void sucheBeginnt(const TBackOne& loeser) override;
  void ereignis(TSuchEreignis art, int32_t zaehler, int32_t versuchNr, const TBackOne& loeser) override;
  void sucheEndet() override;

  // Forgets everything: no tree at all until the next search starts.
  void leeren();

  bool hatBaum() const { return !knoten.empty(); }
  bool laeuft() const { return aktiv; }
  int32_t grenze() const { return maxKnoten; }
  // The stored nodes; index 0 is the root.
  const std::vector<TKnoten>& alleKnoten() const { return knoten; }
  const std::vector<TWegSchritt>& weg() const { return pfad; }
  const TZahlen& zahlen() const { return werte; }
  // The stored node the search stands at (the last node of the path that is stored).
  int32_t aktuellerKnoten() const;
  // Counts every change, so a view redraws only when something happened.
  uint64_t stand() const { return aenderungen; }

 private:
  int32_t knotenAnlegen(TKnotenArt art, int32_t zaehler, int32_t versuchNr, const TBackOne& loeser);
  int32_t elternKnoten() const;
  void tiefeZaehlen(int32_t versuchNr);

  int32_t maxKnoten;
  bool aktiv = false;
  std::vector<TKnoten> knoten;
  std::vector<TWegSchritt> pfad;
  TZahlen werte;
  uint64_t aenderungen = 0;
};

// Short German name of an event, as the workload prints it ("nein", "zug", …).
const char* ereignisName(TSuchEreignis art);
