#pragma once
// The texts a user reads are written in German in the code. The window installs a translator
// (Qt's, for the language chosen), so that the kern's texts (move words, Sudoku steps, file
// errors) appear in that language too. Without one (the workloads, whose output is German by
// contract, and the kern's tests) every text stays the German source.
//
// lupdate knows `uebersetzen(kontext, quelle)` as Qt's translate() and `TEXT_MERKEN` as
// QT_TRANSLATE_NOOP, so every source text lands in the translation file.

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text for the translation file where it is stored and translated later.
#define TEXT_MERKEN(kontext, quelle) quelle

namespace text {

using TUebersetzer = std::string (*)(const char* kontext, const char* quelle);

// The translator for all texts; nullptr: the German sources. Set once at start, before any
// text is asked for.
void uebersetzerSetzen(TUebersetzer uebersetzer);

}  // namespace text

// The text in the chosen language. Both arguments are string literals: a text is translated
// once per thread and then found by its address.
const std::string& uebersetzen(const char* kontext, const char* quelle);

namespace text {

// Puts the values in for %1 … %9 of a pattern, as QString::arg does, so a translation can order
// them as its language needs.
std::string arg(std::string_view muster, std::initializer_list<std::string_view> werte);

// Integral values written in decimal digits.
inline std::string zahl(long long n) { return std::to_string(n); }

}  // namespace text
