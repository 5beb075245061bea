#pragma once
// What a search does, move by move, for whoever watches it (the "Suchbaum" window, the
// suchbaum workload). The engine reports at the one place where it asks for, makes and takes
// back moves; with no observer attached that costs the test of a pointer.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <type_traits>
#include <vector>

class TBackOne;

enum class TSuchEreignis : uint8_t {
  nein,      // zugMoeglich refused the candidate
  zug,       // the move is made (reported before ziehen, in the state it starts from)
  ziel,      // right after the move, zielErreicht held
  schranke,  // branch and bound: right after the move the path was not better, the branch is cut
  zurueck    // the move is taken back (reported before zugZurueck)
};

// Which of the engine's three searches runs.
enum class TSuchArt : uint8_t { eine, alle, beste };

// How a depth of a search is watched: not at all, event by event, or only counted (below what
// the observer stores, where a virtual call per event would cost more than the search).
enum class TBeobachtung : uint8_t { keine, ereignisse, zaehlen };

// The counts of the depths that are only counted, kept in place by the engine.
struct TSuchZaehlung {
  // A deque: the counters of a depth stay where they are while deeper depths are added.
  std::deque<int64_t> zuegeJeTiefe;
  std::deque<int64_t> abgelehnteJeTiefe;
  int64_t geschnitten = 0;

  // The counters of one depth, found once as a depth is entered.
  struct TStelle {
    int64_t* zuege;
    int64_t* abgelehnte;
  };
  __attribute__((always_inline)) TStelle stelle(int32_t versuchNr) {
    const auto i = static_cast<std::size_t>(versuchNr);
    if (i >= stellen.size()) [[unlikely]]
      wachsen(i);
    return stellen[i];
  }
  void leeren() {
    zuegeJeTiefe.clear();
    abgelehnteJeTiefe.clear();
    stellen.clear();
    geschnitten = 0;
  }

 private:
  // Every depth is entered once per move: its counters are looked up in a plain array.
  void wachsen(std::size_t i) {
    while (stellen.size() <= i) {
      zuegeJeTiefe.push_back(0);
      abgelehnteJeTiefe.push_back(0);
      stellen.push_back({&zuegeJeTiefe.back(), &abgelehnteJeTiefe.back()});
    }
  }
  std::vector<TStelle> stellen;
};

// What a depth of mode B keeps of its counters: nothing unless it only counts.
struct TKeineZaehlStelle {};
template <TBeobachtung B>
using TZaehlStelle = std::conditional_t<B == TBeobachtung::zaehlen, TSuchZaehlung::TStelle, TKeineZaehlStelle>;

class TSuchBeobachter {
 public:
  virtual ~TSuchBeobachter() = default;
  // A search starts on this solver (its root is the state the solver is in now).
  virtual void sucheBeginnt(const TBackOne& loeser, TSuchArt art) = 0;
  // One event of candidate `zaehler` at depth `versuchNr`; the solver stands in the state the
  // event concerns, so it can describe the move (TBackOne::zugWorte).
  virtual void ereignis(TSuchEreignis art, int32_t zaehler, int32_t versuchNr, const TBackOne& loeser) = 0;
  // The search has returned.
  virtual void sucheEndet() = 0;
  // The run goes on without a search: a greedy method or logical steps, which never try and
  // take back. The last tree stays.
  virtual void ohneSuchbaum() {}
  // A demonstration pause has ended: what happens next is new to whoever looks at it.
  virtual void pauseVorbei() {}

  // Whether events still reach the observer. The engine asks it before every event, so clearing
  // it (the window was closed) detaches the observer from the running search at once; the next
  // search that starts with this observer attaches it again.
  bool angehaengt = true;
  // The observer stores nothing more of this search: depths entered from now on are only
  // counted, in `zaehlung` (a goal is still reported).
  bool nurZaehlen = false;
  TSuchZaehlung zaehlung;
};

// The run's observer, if any, learns that the run does not search (see ohneSuchbaum).
class TLaufSteuerung;
void ohneSuchbaumMelden(TLaufSteuerung& lauf);
