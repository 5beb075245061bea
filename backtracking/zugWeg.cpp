#include "backtracking/zugWeg.h"

#include <algorithm>
#include <cstring>

std::unique_ptr<TListe> TZugWeg::kopie() {
  // Elements the list held before the search are copied as the list copies them.
  if (basis > 0) return liste->copyListe();
  const int32_t n = std::min<int32_t>(laenge(), TListe::maxAnzahl);
  // copy() gives the copy the cursor position of the original; with moves held back that is
  // where the last of them would have left it.
  const int32_t cursor = letzte == TAenderung::keine ? liste->currentPos() : letzte == TAenderung::gelegt ? n - 1 : n;
  return TZugFolge::machen(werte.data(), werte.data() + n, static_cast<uint16_t>(std::max(cursor, 0)));
}

std::unique_ptr<TZugFolge> TZugFolge::machen(const TZiehen* anfang, const TZiehen* ende, uint16_t cursor) {
  const auto anzahl = static_cast<int32_t>(ende - anfang);
  return std::unique_ptr<TZugFolge>(new (anzahl) TZugFolge(anfang, anzahl, cursor));
}

TZugFolge::TZugFolge(const TZiehen* anfang, int32_t n, uint16_t c) : anzahl(n), cursor(c) {
  static_assert(alignof(TZugFolge) >= alignof(TZiehen) && sizeof(TZugFolge) % alignof(TZiehen) == 0);
  std::memcpy(zuege(), anfang, static_cast<std::size_t>(n) * sizeof(TZiehen));
  nachtragVormerken(*this);
}

void TZugFolge::nachtragen(TListe& l) {
  const TZiehen* z = zuege();
  for (int32_t i = 0; i < anzahl; ++i) l.insertLast(std::make_unique<TZug>(z[i]));
  l.gotoN(cursor);
}
