#pragma once
// Decides when a long search should let the window process its events: at most every 15 ms,
// so that repaints and the cancel button work, yet cheap enough to ask for every move. The
// clock is read only every `schritt` calls; the stride adapts so that a clock read happens
// about once per millisecond whatever a move costs.

#include <chrono>
#include <cstdint>
#include <functional>

class TPumpTakt {
 public:
  using TUhr = std::function<std::chrono::steady_clock::time_point()>;
  static constexpr std::chrono::milliseconds abstand{15};

  explicit TPumpTakt(TUhr uhr = [] { return std::chrono::steady_clock::now(); });

  // True when events are to be processed now.
  bool jetzt() {
    if (++zaehler < schritt) return false;
    zaehler = 0;
    return uhrFragen();
  }
  // The caller has just processed events (or a search starts): count the interval from here.
  void verarbeitet();
  uint32_t aktuellerSchritt() const { return schritt; }

 private:
  bool uhrFragen();

  TUhr uhr;
  uint32_t zaehler = 0;
  uint32_t schritt = 1;  // a search starts asking every move and speeds up from there
  std::chrono::steady_clock::time_point letzteUhr;
  std::chrono::steady_clock::time_point letzterPump;
};
