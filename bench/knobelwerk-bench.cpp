// knobelwerk-bench: runs the puzzles' searches without a window and prints their results in a
// form a script can compare; timings (only with --vergleich) go to standard error. With
// --beobachtet every search runs watched by the recorder the "Suchbaum" window attaches, so that
// what watching costs can be measured on the same workload.

#include <cstdio>
#include <cstring>

#include "backtracking/laufSteuerung.h"
#include "backtracking/suchAufzeichnung.h"
#include "bench/Arbeit.h"
#include "lib/baseClss.h"

namespace arbeiten {
namespace {
std::vector<TArbeit>& tabelle() {
  static std::vector<TArbeit> t;
  return t;
}
bool vergleichGewuenscht = false;
const TArbeit* laufend = nullptr;
}  // namespace

bool registrieren(const TArbeit& arbeit) {
  tabelle().push_back(arbeit);
  return true;
}

const std::vector<TArbeit>& alle() { return tabelle(); }

bool vergleich() { return vergleichGewuenscht; }

void vergleichSetzen(bool an) { vergleichGewuenscht = an; }

int ausfuehren(const TArbeit& arbeit, const TArgumente& argumente) {
  laufend = &arbeit;
  return arbeit.lauf(argumente);
}

const TArbeit* finden(const std::string& name) {
  for (const TArbeit& a : tabelle())
    if (name == a.name) return &a;
  return nullptr;
}

int aufrufFehlerMelden() {
  if (laufend) std::fprintf(stderr, "Aufruf: knobelwerk-bench %s [--vergleich] [--beobachtet]\n", laufend->aufruf);
  return aufrufFehler;
}
}  // namespace arbeiten

namespace {
int aufruf() {
  std::fprintf(stderr, "Aufruf: knobelwerk-bench ARBEIT [ARGUMENTE] [--vergleich] [--beobachtet]\n");
  for (const TArbeit& a : arbeiten::alle()) std::fprintf(stderr, "  knobelwerk-bench %s\n", a.aufruf);
  std::fprintf(stderr, "--vergleich misst zusätzlich eine schlichte Umsetzung derselben Suche.\n");
  std::fprintf(stderr, "--beobachtet zeichnet jede Suche auf wie das geöffnete Fenster \"Suchbaum\".\n");
  return arbeiten::aufrufFehler;
}
}  // namespace

int main(int argc, char** argv) {
  klassenRegister::grundklassenRegistrieren();
  TArgumente argumente;
  // Lives as long as the searches it watches.
  static TSuchAufzeichnung aufzeichnung;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--vergleich") == 0) {
      arbeiten::vergleichGewuenscht = true;
    } else if (std::strcmp(argv[i], "--beobachtet") == 0) {
      TLaufSteuerung::still().beobachter = &aufzeichnung;
    } else {
      argumente.emplace_back(argv[i]);
    }
  }
  if (argumente.empty()) return aufruf();
  const TArbeit* a = arbeiten::finden(argumente.front());
  if (!a) return aufruf();
  return arbeiten::ausfuehren(*a, TArgumente(argumente.begin() + 1, argumente.end()));
}
