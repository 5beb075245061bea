#pragma once
// The run control of a series of measurements: no demonstration, no messages; the searches'
// event pump lets the window work every ~15 ms, as the main window's does, so that "Stopp"
// acts at once and both windows stay usable while the series runs in this one thread.

#include "backtracking/laufSteuerung.h"
#include "backtracking/pumpTakt.h"

class TMessreiheSteuerung : public TLaufSteuerung {
 public:
  void aufWeiterWarten(const bool& abbruch) override;
  void ereignisseVerarbeiten() override;
  void ereignisseSofortVerarbeiten() override;
  void meldung(const std::string& text) override;

 private:
  TPumpTakt pumpTakt;
};
