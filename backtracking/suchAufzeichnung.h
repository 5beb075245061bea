#pragma once
// The one recorder of a search's events: the tree of tried moves (the first `grenze` moves and
// the refusals below them), the current path, the events since the last pause, and the figures
// (moves made, taken back, refused, goals, cut branches, deepest depth, nodes per depth). The
// "Suchbaum" window draws from it, the suchbaum workload prints its events. Beyond the stored
// nodes it only counts and keeps the path's moves without words: a search of millions of moves
// costs little more with it than without, and the words of the path are made when the window
// shows them.

#include <cstdint>
#include <cstddef>
#include <deque>
#include <iterator>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "backtracking/backclss.h"
#include "backtracking/suchBeobachter.h"
#include "backtracking/wortSpeicher.h"

class TSuchAufzeichnung : public TSuchBeobachter {
 public:
  // Moves stored; refused candidates are stored besides them, up to `abgelehnteJeZug` times as
  // many, so that a search that refuses much still shows all its moves.
  static constexpr int32_t standardGrenze = 5000;
  static constexpr int32_t abgelehnteJeZug = 10;
  // Events since the last pause that keep their words (a demonstration pauses after each move).
  static constexpr size_t juengsteMax = 24;

  // What became of a node; a node keeps the marks it got (a solution's path stays a solution
  // after it was taken back).
  enum class TKnotenArt : uint8_t { gezogen, abgelehnt };
  // A stored node is small and holds no strings of its own: its words are numbers in a shared
  // word store and its children are linked, so storing thousands of nodes touches little memory.
  struct TKnoten {
    int32_t eltern = -1;  // index of the parent, -1 for the root
    int32_t zaehler = -1;
    int32_t versuchNr = -1;  // depth of the move; the root has -1
    int32_t erstesKind = -1;    // the children in the order the engine tried them,
    int32_t letztesKind = -1;   // linked through naechster
    int32_t naechster = -1;     // the next child of the same parent
    int32_t abgelehnte = 0;     // how many of the children are refusals
    TWortSpeicher::TNummer kurz = TWortSpeicher::leer;  // its words in the recorder's word store
    TWortSpeicher::TNummer grundKurz = TWortSpeicher::leer;
    TWortSpeicher::TNummer zug = TWortSpeicher::leer;
    TWortSpeicher::TNummer grund = TWortSpeicher::leer;
    TKnotenArt art = TKnotenArt::gezogen;
    bool aufWeg = false;        // on the current path (the root always)
    bool zurueck = false;       // taken back
    bool loesung = false;       // the move or one below it reached the goal
    bool geschnitten = false;   // the bound cut the branch right after this move
  };

  // The children of a stored node, walked along their links.
  class TKinder {
   public:
    class iterator {
     public:
      using iterator_category = std::forward_iterator_tag;
      using value_type = int32_t;
      using difference_type = std::ptrdiff_t;
      using pointer = const int32_t*;
      using reference = int32_t;
      iterator() = default;
      iterator(const std::deque<TKnoten>* k, int32_t i) : knoten(k), index(i) {}
      int32_t operator*() const { return index; }
      iterator& operator++() {
        index = (*knoten)[static_cast<size_t>(index)].naechster;
        return *this;
      }
      iterator operator++(int) {
        iterator vorher = *this;
        ++*this;
        return vorher;
      }
      bool operator==(const iterator& o) const { return index == o.index; }
      bool operator!=(const iterator& o) const { return index != o.index; }

     private:
      const std::deque<TKnoten>* knoten = nullptr;
      int32_t index = -1;
    };
    TKinder(const std::deque<TKnoten>& k, int32_t erstes) : knoten(&k), erstes(erstes) {}
    iterator begin() const { return {knoten, erstes}; }
    iterator end() const { return {knoten, -1}; }
    size_t size() const;

   private:
    const std::deque<TKnoten>* knoten;
    int32_t erstes;
  };

  struct TWegSchritt {
    int32_t zaehler;
    int32_t versuchNr;
    int32_t knoten;    // index of its stored node, -1 beyond the limit
    bool mitWorten;    // text and kurz are known
    std::string text;
    std::string kurz;
  };

  // One of the latest events; its words are known in a demonstration and for stored nodes, and
  // for the very last event once the window asks (worteErgaenzen).
  struct TEreignis {
    TSuchEreignis art = TSuchEreignis::nein;
    int32_t zaehler = -1;
    int32_t versuchNr = -1;
    int32_t knoten = -1;
    bool mitWorten = false;
    TZugWorte worte;
    std::string schranke;  // why the bound cut (schranke)
    int64_t loesung = 0;   // the number of the goal reached (ziel)
  };

  struct TZahlen {
    int64_t gezogen = 0;
    int64_t zurueckgenommen = 0;
    int64_t abgelehnt = 0;
    int64_t ziele = 0;
    int64_t geschnitten = 0;
    int32_t tiefste = 0;        // the greatest number of moves on the path
    int64_t knotenGesamt = 0;   // moves made and candidates refused, stored or not
    int64_t zuegeGespeichert = 0;
    int64_t abgelehnteGespeichert = 0;
    std::vector<int64_t> jeTiefe;  // nodes (moves and refusals) at depth 0, 1, …
  };

  explicit TSuchAufzeichnung(int32_t grenze = standardGrenze);

  // Every event also goes here, in the order it happened (the workload prints them).
  std::function<void(TSuchEreignis, int32_t zaehler, int32_t versuchNr)> protokoll;
  // Describe moves in the puzzle's words (the window); without it no words are asked at all.
  bool mitTexten = true;

  void sucheBeginnt(const TBackOne& loeser, TSuchArt art) override;
  void ereignis(TSuchEreignis art, int32_t zaehler, int32_t versuchNr, const TBackOne& loeser) override;
  void sucheEndet() override;
  void ohneSuchbaum() override;

  // A demonstration pause has ended: the events that follow are the new ones.
  void pauseVorbei() override;
  // The window was closed: no further event of the running search is recorded.
  void abhaengen();
  // A run starts: whether it searches is not known yet, the last tree stays.
  void laufBeginnt();
  // Brings the shown path up to date, the depths that are only counted included, and makes the
  // words that are still missing, asking the solver of the running search in the state it
  // stands in now (at a pause or an event pump).
  void worteErgaenzen();

  // Forgets everything: no tree at all until the next search starts.
  void leeren();

  bool hatBaum() const { return !knoten.empty(); }
  bool laeuft() const { return aktiv; }
  // The run that is going on (or ended last) did not search (a greedy method, logical steps).
  bool ohneSuche() const { return keineSuche; }
  // The window was closed during the search: the tree stops where it was.
  bool unterbrochen() const { return abgebrochen; }
  TSuchArt suchArt() const { return art; }
  int32_t grenze() const { return maxZuege; }
  // The stored nodes; index 0 is the root.
  const std::deque<TKnoten>& alleKnoten() const { return knoten; }
  TKinder kinder(int32_t k) const { return {knoten, knoten[static_cast<size_t>(k)].erstesKind}; }
  // A stored node's words: its label ("C3", the root's is "S"), a refusal's reason in a word,
  // and the move as a sentence (a refusal with its reason in brackets).
  std::string_view kurz(int32_t k) const;
  std::string_view grundKurz(int32_t k) const;
  std::string text(int32_t k) const;
  // The move alone, without a refusal's reason.
  std::string_view zugVon(int32_t k) const;
  // The current path as the window shows it (brought up to date by worteErgaenzen).
  const std::vector<TWegSchritt>& weg() const { return sicht; }
  const std::string& startText() const { return start; }
  // The number the page gives the path's step at depth versuchNr (the puzzle's wegNummer).
  int32_t wegNummer(int32_t versuchNr) const { return versuchNr + nummerVersatz; }
  // The figures of the search, counted and stored depths together (as of the last
  // worteErgaenzen while it runs).
  const TZahlen& zahlen() const;
  // The events since the last pause, the oldest first; how many refusals were left out of them.
  const std::vector<TEreignis>& juengste() const { return neue; }
  int64_t juengsteAusgelassen() const { return ausgelassen; }
  // The stored node the search stands at (the last node of the path that is stored).
  int32_t aktuellerKnoten() const;
  // The stored node of the last event (made, taken back or refused), -1 when not stored.
  int32_t letzterKnoten() const { return neue.empty() ? -1 : neue.back().knoten; }
  // The path from the root to a stored node (root excluded), as node indices.
  std::vector<int32_t> wegZu(int32_t knoten) const;
  // Counts every change, so a view redraws only when something happened.
  uint64_t stand() const { return aenderungen; }

 private:
  int32_t knotenAnlegen(TKnotenArt art, int32_t zaehler, int32_t versuchNr, const TZugWorte* worte);
  int32_t elternKnoten() const;
  void tiefeZaehlen(int32_t versuchNr);
  void merken(TSuchEreignis art, int32_t zaehler, int32_t versuchNr, int32_t index, const TZugWorte* worte,
              bool allesMerken);

  int32_t maxZuege;
  int32_t maxAbgelehnte;
  bool aktiv = false;
  bool keineSuche = false;
  bool abgebrochen = false;
  TSuchArt art = TSuchArt::eine;
  const TBackOne* loeser = nullptr;  // while its search runs
  std::deque<TKnoten> knoten;
  TWortSpeicher woerter;  // the stored nodes' words
  std::vector<TWegSchritt> pfad;   // the path as far as its depths report events
  std::vector<TWegSchritt> sicht;  // the whole path, with words
  mutable TZahlen gesamt;
  std::string start;
  int32_t nummerVersatz = 1;
  std::vector<TEreignis> neue;
  int64_t ausgelassen = 0;
  bool neueAbgeschlossen = false;  // a pause ended: the next event starts the list anew
  TZahlen werte;
  uint64_t aenderungen = 0;
};

// Short German name of an event, as the workload prints it ("nein", "zug", …).
const char* ereignisName(TSuchEreignis art);
