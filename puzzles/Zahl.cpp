#include "puzzles/Zahl.h"

namespace {
constexpr uint16_t alleZiffern = 0x3FE;  // bits 1..9
}

bool TZahlOne::zugMoeglich(int32_t zaehler, int32_t versuchNr) {
  const int32_t d = zaehler + 1;
  return !(benutzt & (1u << d)) && (zahl * 10 + d) % (versuchNr + 1) == 0;
}

void TZahlOne::ziehen(int32_t zaehler, int32_t) {
  const int32_t d = zaehler + 1;
  zahl = zahl * 10 + d;
  benutzt = static_cast<uint16_t>(benutzt | (1u << d));
  if (laufSteuerung().demoAktiv()) {
    zeigen(std::to_string(zahl));
    laufSteuerung().aufWeiterWarten(abbruch);
  }
}

void TZahlOne::zugZurueck(int32_t zaehler, int32_t) {
  const int32_t d = zaehler + 1;
  zahl = (zahl - d) / 10;
  benutzt = static_cast<uint16_t>(benutzt & ~(1u << d));
  if (laufSteuerung().demoAktiv()) {
    if (zahl != 0) {
      zeigen(std::to_string(zahl));
      laufSteuerung().aufWeiterWarten(abbruch);
    } else {
      // Back to no digit at all: the field is cleared and the search goes on without a pause.
      zeigen(std::string());
    }
  }
}

bool TZahlOne::zielErreicht(int32_t) { return benutzt == alleZiffern; }

bool TZahlOne::allesVersucht(int32_t zaehler) { return zaehler == 8; }

void TZahlOne::zeigen(const std::string& text) {
  if (anzeige) anzeige(text);
}
