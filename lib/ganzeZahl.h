#pragma once
// A whole number typed by the user in plain decimal notation: an optional sign, then at least
// one decimal digit, nothing else (no blanks, no hexadecimal). Pages whose inputs are "an
// integer" read them through this one function.

#include <cstdint>
#include <optional>
#include <string_view>

namespace ganzeZahl {

// The number, or none when the text is not a decimal integer or does not fit 32 bits.
std::optional<int32_t> lesen(std::string_view text);

}  // namespace ganzeZahl
