#pragma once
// Information boxes raised from below the window layer (a full list, a missing override).
// The kern knows no windows: the main window installs the real box at start-up, tests install
// a recorder; without either the text goes to standard error.

#include <functional>
#include <string>

namespace meldung {

using TAnzeige = std::function<void(const std::string& text)>;

// Returns the previous handler so that a caller can restore it.
TAnzeige anzeigeSetzen(TAnzeige anzeige);

// Information box with an OK button; returns once the user has confirmed it.
void info(const std::string& text);

// Error boxes have a handler of their own (the window shows them as error boxes).
TAnzeige fehlerAnzeigeSetzen(TAnzeige anzeige);
// Error box with an OK button; returns once the user has confirmed it.
void fehler(const std::string& text);

// Shows the text, then ends the process at once with exit code 0: the reaction to a
// programming error that the program cannot survive.
[[noreturn]] void abbrechen(const std::string& text);

}  // namespace meldung
