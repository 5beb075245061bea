#pragma once
// The project's web page and mail address for the info box, given when building
// (-DKNOBELWERK_WEBSEITE=… -DKNOBELWERK_MAIL=…). The project has none of its own yet: empty, and
// the info box shows none. Defined in UnitAbout.cpp, the one file the build tells them.

namespace adressen {
extern const char* const webseite;
extern const char* const mail;
}  // namespace adressen
