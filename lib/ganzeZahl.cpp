#include "lib/ganzeZahl.h"

namespace ganzeZahl {

std::optional<int32_t> lesen(std::string_view text) {
  std::size_t i = 0;
  bool negativ = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
  if (i == text.size()) return std::nullopt;
  int64_t betrag = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    betrag = betrag * 10 + (c - '0');
    // Any longer number is out of range anyway; stopping here keeps 64 bits from overflowing.
    if (betrag > int64_t{INT32_MAX} + 1) return std::nullopt;
  }
  const int64_t wert = negativ ? -betrag : betrag;
  if (wert < INT32_MIN || wert > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(wert);
}

}  // namespace ganzeZahl
