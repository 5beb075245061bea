#pragma once
// Speed of a workload shown as a ratio against a plain implementation of the same search,
// both measured in the same run.

#include <cstdint>
#include <cstdio>

#include "bench/Arbeit.h"

namespace arbeiten {
// Runs each search `runden` times; standard error gets both times per search and their ratio.
template <typename Motor, typename Schlicht>
void zeitVergleich(const char* name, int runden, Motor&& motor, Schlicht&& schlicht) {
  const double zeitMotor = sekunden([&] {
    for (int i = 0; i < runden; ++i) motor();
  });
  const double zeitSchlicht = sekunden([&] {
    for (int i = 0; i < runden; ++i) schlicht();
  });
  std::fprintf(stderr, "%s: %.2f us je Suche, schlicht %.2f us, Verhältnis %.1f\n", name, zeitMotor / runden * 1e6,
               zeitSchlicht / runden * 1e6, zeitSchlicht > 0 ? zeitMotor / zeitSchlicht : 0.0);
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
