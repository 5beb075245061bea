#pragma once
// A scripted run control for model tests: counts pauses and pumps and lets the test act at a
// chosen pause as the user would ("Ende": demo off; cancel: the solver's abbruch).

#include <functional>
#include <string>
#include <vector>

#include "backtracking/laufSteuerung.h"

class TSkriptSteuerung : public TLaufSteuerung {
 public:
  int pausen = 0;
  long pumpen = 0;
  std::vector<std::string> meldungen;
  // Called at every pause with its number (1 for the first).
  std::function<void(int)> beiPause;

  void aufWeiterWarten(const bool&) override {
    ++pausen;
    if (beiPause) beiPause(pausen);
  }
  // Presses cancel at the given event pump (sets *abbruch), as the window's cancel button does
  // during a plain search.
  bool* abbruch = nullptr;
  long abbrechenBeiPumpe = 0;

  void ereignisseVerarbeiten() override {
    ++pumpen;
    if (abbruch && pumpen == abbrechenBeiPumpe) *abbruch = true;
  }
  void ereignisseSofortVerarbeiten() override {}
  void meldung(const std::string& text) override { meldungen.push_back(text); }
};
