#pragma once
// Speed of a workload shown as a ratio against a plain implementation of the same search,
// both measured in the same run, by processor time (the machine is shared: the clock on the
// wall would count the others' work too).

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

#include "bench/Arbeit.h"

namespace arbeiten {
// Processor time of this process taken by f().
template <typename F>
double prozessorSekunden(F&& f) {
  timespec a{};
  timespec b{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &a);
  f();
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &b);
  return static_cast<double>(b.tv_sec - a.tv_sec) + static_cast<double>(b.tv_nsec - a.tv_nsec) * 1e-9;
}

// The one form every workload reports its ratio in: "Verhältnis 1.23" (engine time / plain time).
inline std::string verhaeltnisText(double motor, double schlicht) {
  char text[64];
  std::snprintf(text, sizeof text, "Verhältnis %.2f", schlicht > 0 ? motor / schlicht : 0.0);
  return text;
}

// Processor seconds of one search of each kind.
struct TVergleichsZeiten {
  double motor = 0.0;
  double schlicht = 0.0;
};

// Times the engine's search and its plain twin: a short search is repeated until one round
// takes a few milliseconds; then rounds of the two take turns, at least five each (three for
// searches of over a second) and more until they took about a second together. The best
// round of each counts, so that a busy machine disturbs the ratio less. The first run of each
// is a warm-up and not counted.
template <typename Motor, typename Schlicht>
TVergleichsZeiten zeitenMessen(Motor&& motor, Schlicht&& schlicht) {
  const double einmal = std::max(prozessorSekunden(motor), prozessorSekunden(schlicht));
  const int wiederholungen = einmal >= 0.005 ? 1 : std::min(100000, static_cast<int>(0.005 / std::max(einmal, 1e-8)) + 1);
  const int mindestens = einmal > 1.0 ? 3 : 5;
  const auto runde = [&](auto& f) {
    return prozessorSekunden([&] {
             for (int i = 0; i < wiederholungen; ++i) f();
           }) /
           wiederholungen;
  };
  TVergleichsZeiten beste{1e300, 1e300};
  double summe = 0.0;
  for (int r = 0; r < mindestens || (summe < 1.0 && r < 1000); ++r) {
    const double m = runde(motor);
    const double s = runde(schlicht);
    beste.motor = std::min(beste.motor, m);
    beste.schlicht = std::min(beste.schlicht, s);
    summe += (m + s) * wiederholungen;
  }
  return beste;
}

// "<name>: Engine … s, schlicht … s (Prozessorzeit), Verhältnis …" on standard error.
inline void zeitenMelden(const char* name, TVergleichsZeiten z) {
  std::fprintf(stderr, "%s: Engine %.4g s, schlicht %.4g s (Prozessorzeit), %s\n", name, z.motor, z.schlicht,
               verhaeltnisText(z.motor, z.schlicht).c_str());
}

// Times both searches and reports them.
template <typename Motor, typename Schlicht>
void zeitVergleich(const char* name, Motor&& motor, Schlicht&& schlicht) {
  zeitenMelden(name, zeitenMessen(motor, schlicht));
}

// For a greedy method beside the exact backtracking search on the same input: the steps of the
// one and the moves of the other (each counted in one run), and the time of one run of each,
// on standard error.
template <typename Gierig, typename Exakt>
void schrittVergleich(const char* name, const char* verfahren, int64_t schritte, int64_t zuege, Gierig&& gierig,
                      Exakt&& exakt) {
  const auto jeLauf = [](auto&& f) {
    const double einmal = sekunden(f);
    const int runden = einmal > 0.05 ? 1 : einmal > 0.005 ? 10 : einmal > 0.0005 ? 100 : 1000;
    return sekunden([&] {
             for (int i = 0; i < runden; ++i) f();
           }) /
           runden;
  };
  const double zeitGierig = jeLauf(gierig);
  const double zeitExakt = jeLauf(exakt);
  std::fprintf(stderr, "%s: %s %lld Schritte, %.2f us; Backtracking %lld Züge, %.2f us\n", name, verfahren,
               static_cast<long long>(schritte), zeitGierig * 1e6, static_cast<long long>(zuege), zeitExakt * 1e6);
}
}  // namespace arbeiten
