#pragma once
// What the greedy methods (Dijkstra, the spanning trees, the nearest neighbour) share with the
// backtracking searches: they run under a run control, pause after every step of a
// demonstration, keep the window working in a plain run, stop when abbruch is set, and count
// their steps. They never take a step back, so a step counts as a move of the run that stays.

#include <cstdint>
#include <string>

#include "backtracking/laufSteuerung.h"

class TGierigeSuche {
 public:
  TGierigeSuche() = default;
  virtual ~TGierigeSuche() = default;
  TGierigeSuche(const TGierigeSuche&) = delete;
  TGierigeSuche& operator=(const TGierigeSuche&) = delete;

  // The window the method runs in; without one it is silent.
  void laufSteuerungSetzen(TLaufSteuerung& steuerung) { lauf = &steuerung; }
  TLaufSteuerung& laufSteuerung() const { return *lauf; }
  // A demonstration is running and has not been cancelled: steps are drawn.
  bool zeigen() const { return lauf->demoAktiv() && !abbruch; }

  bool abbruch = false;
  // The steps taken, each the method's own unit (a node taken, an edge looked at, a move).
  int64_t schritte = 0;

 protected:
  // A step is done and drawn: counted, then in a demonstration the pause, otherwise now and
  // then the event pump, so that cancel acts on a large graph too.
  void schrittFertig();

 private:
  TLaufSteuerung* lauf = &TLaufSteuerung::still();
  TZugPumpe<> zugPumpe;
};

// "1 Schritt", "7 Schritte".
std::string schritteText(int64_t schritte);
