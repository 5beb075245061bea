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
}  // namespace

TAnzeige anzeigeSetzen(TAnzeige anzeige) { return std::exchange(anzeigeRef(), std::move(anzeige)); }

void info(const std::string& text) {
  if (anzeigeRef()) {
    anzeigeRef()(text);
  } else {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}

void abbrechen(const std::string& text) {
  info(text);
  std::fflush(nullptr);
  std::_Exit(0);
}

}  // namespace meldung
