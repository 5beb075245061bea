#pragma once
// The workloads of knobelwerk-bench. Each file registers its own with KNOBELWERK_ARBEIT; the
// driver picks one by its first argument and hands it the remaining arguments.
//
// Conventions every workload keeps: results on standard output exactly in the workload's
// format; an input error (unreadable or damaged file) as one line on standard output or error,
// as the workload says, with exit status 1; a usage error with exit status 2 (return
// `arbeiten::aufrufFehlerMelden()`, which prints the workload's usage line). The program's own search
// runs once. Only when `--vergleich` stands among the arguments (the driver takes it out and
// `arbeiten::vergleich()` answers true) does a workload also run its plain twin and print the
// timings and their ratio on standard error.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lib/ganzeZahl.h"

using TArgumente = std::vector<std::string>;

struct TArbeit {
  const char* name;
  const char* aufruf;  // the usage line
  int (*lauf)(const TArgumente& argumente);
};

namespace arbeiten {
bool registrieren(const TArbeit& arbeit);
const std::vector<TArbeit>& alle();

// "--vergleich" was given: run the plain twin too and report both times.
bool vergleich();
void vergleichSetzen(bool an);
// The workload of that name, or none.
const TArbeit* finden(const std::string& name);
// Runs a workload with its arguments (a usage error then prints its usage line).
int ausfuehren(const TArbeit& arbeit, const TArgumente& argumente);
// Exit status of a usage error; prints the usage line of the running workload.
constexpr int aufrufFehler = 2;
int aufrufFehlerMelden();

// A whole number in decimal (the program's one reader), nothing before or after it; false when
// the text is none.
inline bool ganzzahl(const std::string& text, int32_t& zahl) {
  const std::optional<int32_t> wert = ganzeZahl::lesen(text);
  if (wert) zahl = *wert;
  return wert.has_value();
}

// Seconds taken by f().
template <typename F>
double sekunden(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace arbeiten

#define KNOBELWERK_ARBEIT_VERKETTEN2(a, b) a##b
#define KNOBELWERK_ARBEIT_VERKETTEN(a, b) KNOBELWERK_ARBEIT_VERKETTEN2(a, b)
#define KNOBELWERK_ARBEIT(name, aufruf, funktion)                                            \
  static const bool KNOBELWERK_ARBEIT_VERKETTEN(arbeitRegistriert, __LINE__) [[maybe_unused]] = \
      arbeiten::registrieren(TArbeit{name, aufruf, funktion})
