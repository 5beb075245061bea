/*
 * Keeps two replaceable text handlers, one for information and one for errors, and sends each
 * message to its handler or, when none is set, to standard error.
 */
#include "lib/meldung.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace meldung {
namespace {
TAnzeige& anzeigeRef() {
  static TAnzeige anzeige;
  return anzeige;
}
TAnzeige& fehlerAnzeigeRef() {
  static TAnzeige anzeige;
  return anzeige;
}
void zeigen(const TAnzeige& anzeige, const std::string& text) {
  if (anzeige) {
    anzeige(text);
  } else {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}
}  // namespace

TAnzeige anzeigeSetzen(TAnzeige anzeige) { return std::exchange(anzeigeRef(), std::move(anzeige)); }

void info(const std::string& text) { zeigen(anzeigeRef(), text); }

TAnzeige fehlerAnzeigeSetzen(TAnzeige anzeige) { return std::exchange(fehlerAnzeigeRef(), std::move(anzeige)); }

void fehler(const std::string& text) { zeigen(fehlerAnzeigeRef(), text); }

void abbrechen(const std::string& text) {
  info(text);
  // All C output streams are flushed because _Exit ends the process without running exit handlers
  // or static destructors.
  std::fflush(nullptr);
  std::_Exit(0);
}

}  // namespace meldung
