#pragma once
// A translator for the kern's texts in tests: the patterns of a table come back in the table's
// words (a table may put the values in another order, as a translation may); every other text
// comes back marked, so that a text glued from pieces, or asked for in another context, shows.

#include <map>
#include <string>
#include <utility>

#include "lib/uebersetzung.h"

namespace pruefUebersetzer {

using TTafel = std::map<std::pair<std::string, std::string>, std::string>;  // (context, source)

struct TEinstellung {
  TTafel tafel;
  std::string vorn;    // marks an unknown text before
  std::string hinten;  // and after
};

inline TEinstellung& einstellung() {
  static TEinstellung e;
  return e;
}

inline std::string uebersetzen(const char* kontext, const char* quelle) {
  const TEinstellung& e = einstellung();
  const auto it = e.tafel.find({kontext, quelle});
  return it != e.tafel.end() ? it->second : e.vorn + quelle + e.hinten;
}

// Installs the translator with this table; entfernen() brings the German sources back.
inline void einsetzen(TTafel tafel, std::string vorn, std::string hinten = {}) {
  einstellung() = {std::move(tafel), std::move(vorn), std::move(hinten)};
  text::uebersetzerSetzen(&uebersetzen);
}

inline void entfernen() { text::uebersetzerSetzen(nullptr); }

}  // namespace pruefUebersetzer
