#pragma once
// Speed of a workload shown as a ratio against a plain implementation of the same search,
// both measured in the same run.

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
}  // namespace arbeiten
