#pragma once
// The seam between a running search and the window it runs in. A solver pauses, pumps events
// and writes the message panel only through this interface; the main window implements it,
// tests substitute a scripted one.

#include <chrono>
#include <cstdint>
#include <string>

class TSuchBeobachter;

// The moves of the running searches, counted by the engine itself.
struct TZugZaehler {
  int64_t gemacht = 0;
  int64_t zurueckgenommen = 0;
};

class TLaufSteuerung {
 public:
  virtual ~TLaufSteuerung() = default;

  // Every move the engine makes or takes back in a search that runs here; the window sets
  // them to zero when a run starts and shows them while it runs.
  TZugZaehler zugZaehler;
  // Watches every search that starts here while it is set (the "Suchbaum" window); a search
  // looks once, when it starts.
  TSuchBeobachter* beobachter = nullptr;

  // A demonstration is running: steps are drawn and paused after. The window sets it; a search
  // asks it after every move, so it is a plain flag.
  bool demo = false;
  bool demoAktiv() const { return demo; }
  // The demonstration pause: processes events at least once, then waits until "Weiter" was
  // pressed (and consumes it) or the given stop flag is set.
  virtual void aufWeiterWarten(const bool& abbruch) = 0;
  // The per-move event pump of long plain searches: cheap enough to call for every move,
  // it lets the window work only every few milliseconds.
  virtual void ereignisseVerarbeiten() = 0;
  // Processes all pending events once, now (e.g. to paint a text before a long search).
  virtual void ereignisseSofortVerarbeiten() = 0;
  // Writes the message panel.
  virtual void meldung(const std::string& text) = 0;
  // A timed pause (a way replayed cell by cell): the window stays usable meanwhile, and the
  // pause ends at once when the given stop flag is set. Without a window it only sleeps.
  virtual void warten(std::chrono::milliseconds dauer, const bool& abbruch);

  // A run control for searches without a window: never a demonstration, no events.
  static TLaufSteuerung& still();
};

// The event pump of a long plain search, asked every Teiler-th move: the window's pump
// throttles itself by the clock (TPumpTakt), and asking it only now and then keeps even the
// call out of the hot path.
template <uint32_t Teiler = 64>
class TZugPumpe {
  static_assert(Teiler > 0);

 public:
  // A count down: one instruction that changes memory and a branch per move.
  void nachZug(TLaufSteuerung& lauf) {
    if (--bisZurPumpe == 0) [[unlikely]] {
      bisZurPumpe = Teiler;
      lauf.ereignisseVerarbeiten();
    }
  }

 private:
  uint32_t bisZurPumpe = Teiler;  // moves until the pump is asked next
};

// The side work of a move in a long search, decided with one count down so that a plain search
// pays a decrement and a branch per move for all of it: in a demonstration every move is drawn
// and paused after, in a plain search the window gets to work every Teiler-th move (as with
// TZugPumpe). The count stays at 1 while every move is due (a demonstration, or a solver with
// work of its own after every move), else it counts the moves until the pump. A demonstration
// is switched on only before a search starts and can end only in a call to the window made from
// here (a pause, the pump): the count is set anew after each, and whenever a search starts (in
// the solver's vorDerSuche).
template <uint32_t Teiler = 64>
class TZugTakt {
  static_assert(Teiler > 1);

 public:
  // At the start of every search; jederZug: the solver has work of its own after every move.
  void beginnen(const TLaufSteuerung& lauf, bool jederZug = false) {
    this->jederZug = jederZug;
    neuSetzen(lauf);
  }
  // After a move: whether it has side work (then erledigen).
  __attribute__((always_inline)) bool faellig() { return --bisDahin == 0; }
  // The side work of a due move: zeigen() in a demonstration, else the pump when it is due. Out
  // of line: the moves only count down.
  template <class F>
  __attribute__((noinline)) void erledigen(TLaufSteuerung& lauf, F&& zeigen) {
    if (lauf.demoAktiv()) {
      zeigen();
    } else if (!jederZug) {
      lauf.ereignisseVerarbeiten();  // the count down was the pump's
    } else {
      pumpe.nachZug(lauf);
    }
    neuSetzen(lauf);
  }
  // Whether a take-back is shown: in a demonstration, while which the count stays at 1.
  __attribute__((always_inline)) bool zuruecknahmeZeigen(const TLaufSteuerung& lauf) const {
    return bisDahin == 1 && lauf.demoAktiv();
  }

 private:
  void neuSetzen(const TLaufSteuerung& lauf) { bisDahin = jederZug || lauf.demoAktiv() ? 1 : Teiler; }

  uint32_t bisDahin = 1;  // moves until the next one with side work
  bool jederZug = false;
  TZugPumpe<Teiler> pumpe;  // the pump's own count while every move is due
};
