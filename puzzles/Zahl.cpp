/*
 * Searches the number of the digits 1 to 9 whose first i digits are divisible by i, one digit per
 * move. zahl holds the digits placed so far as a decimal number, and benutzt holds a bit for each.
 * ziehen appends a digit to both and zugZurueck removes it, so the two stay in step. In a
 * demonstration each change is shown through anzeige, with a pause.
 */
#include "puzzles/Zahl.h"

#include "lib/uebersetzung.h"

namespace {
constexpr uint16_t alleZiffern = 0x3FE;  // bits 1..9
}

bool TZahlOne::zugMoeglich(int32_t zaehler, int32_t versuchNr) {
  // The new prefix must divide by its length: zahl 12 at versuchNr 2 with digit 3 gives 123, and
  // 123 % 3 == 0.
  const int32_t d = zaehler + 1;
  return !(benutzt & (1u << d)) && (zahl * 10 + d) % (versuchNr + 1) == 0;
}

TZugWorte TZahlOne::wegWorte(int32_t zaehler, int32_t versuchNr) const {
  const int32_t d = zaehler + 1;
  return {text::arg(uebersetzen("TZahlOne", "Ziffer %1 an Stelle %2"), {text::zahl(d), text::zahl(versuchNr + 1)}),
          std::to_string(d), {}, {}};
}

TZugWorte TZahlOne::zugWorte(int32_t zaehler, int32_t versuchNr) const {
  TZugWorte w = wegWorte(zaehler, versuchNr);
  const int32_t d = zaehler + 1;
  const int32_t stelle = versuchNr + 1;
  if (d >= 1 && d <= 9 && (benutzt & (1u << d))) {
    w.grund = uebersetzen("TZahlOne", "schon benutzt");
    w.grundKurz = uebersetzen("TZahlOne", "benutzt");
  } else if (const int64_t neu = int64_t{zahl} * 10 + d; stelle > 0 && neu % stelle != 0) {
    w.grund = text::arg(uebersetzen("TZahlOne", "%1 ist nicht durch %2 teilbar"), {text::zahl(neu), text::zahl(stelle)});
    w.grundKurz = uebersetzen("TZahlOne", "nicht teilbar");
  }
  return w;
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
  // Reverses the append: (123 − 3) / 10 = 12.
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

// Digit 9 is the last candidate.
bool TZahlOne::allesVersucht(int32_t zaehler) { return zaehler == 8; }

void TZahlOne::zeigen(const std::string& text) {
  if (anzeige) anzeige(text);
}
