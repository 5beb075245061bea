#pragma once
// Records every box raised from below the window layer (information and error boxes, through
// lib/meldung.h) while it lives, and restores the previous handlers afterwards.

#include <string>
#include <vector>

#include "lib/meldung.h"

class TMeldungenAufnahme {
 public:
  TMeldungenAufnahme()
      : alteAnzeige(meldung::anzeigeSetzen([this](const std::string& t) { boxen.push_back(t); })),
        alteFehler(meldung::fehlerAnzeigeSetzen([this](const std::string& t) { boxen.push_back(t); })) {}
  ~TMeldungenAufnahme() {
    meldung::anzeigeSetzen(alteAnzeige);
    meldung::fehlerAnzeigeSetzen(alteFehler);
  }
  TMeldungenAufnahme(const TMeldungenAufnahme&) = delete;
  TMeldungenAufnahme& operator=(const TMeldungenAufnahme&) = delete;

  std::vector<std::string> boxen;

 private:
  meldung::TAnzeige alteAnzeige;
  meldung::TAnzeige alteFehler;
};
