// pythagoras GIVEN SOUGHT (e.g. "pythagoras ah q"): the relation numbers of the shortest chain
// joined by commas, or "-". The page's two input messages end the run with status 1. With
// --vergleich, standard error gets the time per search against a plain breadth-first search
// over the known pieces, which must find a chain of the same length.

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "bench/Arbeit.h"
#include "bench/Vergleich.h"
#include "puzzles/Pythagoras.h"

namespace {
bool stueck(char c) { return std::string("abchpq").find(c) != std::string::npos; }

// Fewest relations from the given pieces to the sought one, or -1.
int schlichtKuerzeste(const TRegelFeld& regeln, const Tset& gegeben, char gesucht) {
  std::vector<Tset> stufe = {gegeben};
  for (int laenge = 0; laenge <= anzahlRegeln && !stufe.empty(); ++laenge) {
    std::vector<Tset> naechste;
    for (const Tset& bekannt : stufe) {
      if (bekannt.test(static_cast<unsigned char>(gesucht))) return laenge;
      for (const Tset& r : regeln)
        if ((r & bekannt).count() == 2) naechste.push_back(bekannt | r);
    }
    stufe = std::move(naechste);
  }
  return -1;
}

int pythagoras(const TArgumente& a) {
  if (a.size() != 2 || a[1].size() != 1 || !stueck(a[1][0]) || a[0].empty()) return arbeiten::aufrufFehlerMelden();
  for (char c : a[0])
    if (!stueck(c)) return arbeiten::aufrufFehlerMelden();
  const Tset gegeben = pythMenge(a[0]);
  if (const auto nein = pythVerweigerung(gegeben, static_cast<char16_t>(a[1][0]))) {
    std::fprintf(stderr, "%s\n", nein->c_str());
    return 1;
  }
  const char gesucht = a[1][0];

  TPythBacktrack p(gegeben, static_cast<char16_t>(gesucht));
  bool erfolgreich = false;
  p.sucheBesteLoesung(erfolgreich);
  std::string nummern;
  TListe& l = *p.besteLoesung;
  for (l.reset(); !l.endpos(); l.advance())
    nummern += (nummern.empty() ? "" : ",") + std::to_string(static_cast<TZug*>(l.getElem())->ziehen.zaehler);
  std::printf("%s\n", erfolgreich ? nummern.c_str() : "-");
  if (!arbeiten::vergleich()) return 0;

  // The plain search must agree before its time means anything.
  int laenge = schlichtKuerzeste(p.Regelfeld, gegeben, gesucht);
  if (laenge != (erfolgreich ? static_cast<int>(l.count()) : -1)) {
    std::fprintf(stderr, "schlichte Suche weicht ab: Länge %d\n", laenge);
    return 1;
  }
  arbeiten::zeitVergleich(
      "pythagoras",
      [&] {
        TPythBacktrack x(gegeben, static_cast<char16_t>(gesucht));
        bool ok = false;
        x.sucheBesteLoesung(ok);
      },
      [&] { laenge = schlichtKuerzeste(p.Regelfeld, gegeben, gesucht); });
  return 0;
}
}  // namespace

KNOBELWERK_ARBEIT("pythagoras", "pythagoras GEGEBEN GESUCHT   (z. B. ah q)", pythagoras);
