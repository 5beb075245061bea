#pragma once
// The maker's addresses shown on the info box. Kept here, in one place, so that a packager can
// put in the real ones.

namespace adressen {
inline constexpr const char* webseite = "https://knobelwerk.example.org";
inline constexpr const char* mail = "knobelwerk@example.org";
}  // namespace adressen
