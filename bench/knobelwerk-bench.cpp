// knobelwerk-bench: runs the puzzles' searches without a window and prints their results in a
// form a script can compare; timings go to standard error.

#include <cstdio>
#include <cstring>

#include "bench/Arbeit.h"
#include "lib/baseClss.h"

namespace arbeiten {
namespace {
std::vector<TArbeit>& tabelle() {
  static std::vector<TArbeit> t;
  return t;
}
}  // namespace

bool registrieren(const TArbeit& arbeit) {
  tabelle().push_back(arbeit);
  return true;
}

const std::vector<TArbeit>& alle() { return tabelle(); }
}  // namespace arbeiten

namespace {
int aufruf() {
  std::fprintf(stderr, "Aufruf: knobelwerk-bench ARBEIT [ARGUMENTE]\n");
  for (const TArbeit& a : arbeiten::alle()) std::fprintf(stderr, "  knobelwerk-bench %s\n", a.aufruf);
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  klassenRegister::grundklassenRegistrieren();
  if (argc < 2) return aufruf();
  for (const TArbeit& a : arbeiten::alle()) {
    if (std::strcmp(a.name, argv[1]) == 0) return a.lauf(TArgumente(argv + 2, argv + argc));
  }
  return aufruf();
}
