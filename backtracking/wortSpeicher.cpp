/*
 * Interns texts: a known text returns its number from nummern, and a new one is copied into a
 * block with its view appended to woerter. That view, not the caller's, becomes the map key.
 */
#include "backtracking/wortSpeicher.h"

#include <cstring>

TWortSpeicher::TWortSpeicher() { leeren(); }

void TWortSpeicher::leeren() {
  bloecke.clear();
  frei = 0;
  // Slot 0 is the empty view, so leer reads back as empty text.
  woerter.assign(1, std::string_view());
  nummern.clear();
}

TWortSpeicher::TNummer TWortSpeicher::ablegen(std::string_view text) {
  if (text.empty()) return leer;
  if (const auto it = nummern.find(text); it != nummern.end()) return it->second;
  char* ziel = nullptr;
  if (text.size() > blockGroesse / 4) {
    // A long text gets a block of its own; the open block stays open.
    auto eigener = std::make_unique<char[]>(text.size());
    ziel = eigener.get();
    // Inserted before the open block, so back() still names it.
    bloecke.insert(bloecke.end() - (bloecke.empty() ? 0 : 1), std::move(eigener));
  } else {
    if (text.size() > frei) {
      bloecke.push_back(std::make_unique<char[]>(blockGroesse));
      frei = blockGroesse;
    }
    ziel = bloecke.back().get() + (blockGroesse - frei);
    frei -= text.size();
  }
  std::memcpy(ziel, text.data(), text.size());
  const auto nummer = static_cast<TNummer>(woerter.size());
  woerter.emplace_back(ziel, text.size());
  nummern.emplace(woerter.back(), nummer);
  return nummer;
}
