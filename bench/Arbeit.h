#pragma once
// The workloads of knobelwerk-bench. Each file registers its own with KNOBELWERK_ARBEIT; the
// driver picks one by its first argument and hands it the remaining arguments.

#include <chrono>
#include <string>
#include <vector>

using TArgumente = std::vector<std::string>;

struct TArbeit {
  const char* name;
  const char* aufruf;  // the usage line
  int (*lauf)(const TArgumente& argumente);
};

namespace arbeiten {
bool registrieren(const TArbeit& arbeit);
const std::vector<TArbeit>& alle();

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
