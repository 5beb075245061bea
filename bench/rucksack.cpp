// rucksack MAX [W1 G1 … W10 G10]: the best selection of the gift table (the page's start table
// when the twenty numbers are left out). Prints the gift numbers joined by commas, the total
// value, the total weight and the number of solutions, or "- 0 0 0". A number the page would
// refuse ends the run with the page's message and status 1. With --vergleich, standard error
// gets the time per search against a plain recursion over the same selections.

#include <cstdio>
#include <string>
#include <vector>

#include "bench/Arbeit.h"
#include "bench/Vergleich.h"
#include "puzzles/Rucksack.h"

namespace {
// The same selections without the engine: ascending gifts, complete when no higher one fits;
// like the engine it keeps every solution and a copy of the best.
struct TSchlicht {
  std::vector<std::vector<int8_t>> loesungen;
  std::vector<int8_t> weg;
  std::vector<int8_t> beste;
  int32_t besterWert = -2147483646;
};

void schlichtSuchen(const TGeschenke& g, int32_t maxGewicht, int32_t ab, int32_t wert, int32_t gewicht, TSchlicht& s) {
  for (int32_t i = ab; i < anzahlGeschenke; ++i) {
    if (gewicht + g[i].gewicht > maxGewicht) continue;
    const int32_t w = wert + g[i].wert;
    const int32_t gw = gewicht + g[i].gewicht;
    s.weg.push_back(static_cast<int8_t>(i));
    bool passtNoch = false;
    for (int32_t k = i + 1; k < anzahlGeschenke && !passtNoch; ++k) passtNoch = gw + g[k].gewicht <= maxGewicht;
    if (passtNoch) {
      schlichtSuchen(g, maxGewicht, i + 1, w, gw, s);
    } else {
      s.loesungen.push_back(s.weg);
      if (w > s.besterWert) {
        s.besterWert = w;
        s.beste = s.weg;
      }
    }
    s.weg.pop_back();
  }
}

int rucksack(const TArgumente& a) {
  if (a.size() != 1 && a.size() != 1 + 2 * anzahlGeschenke) return arbeiten::aufrufFehlerMelden();
  std::array<std::string, anzahlGeschenke> werte, gewichte;
  const TGeschenke start = rucksackStarttabelle();
  for (TAnzahl i = 0; i < anzahlGeschenke; ++i) {
    werte[i] = a.size() == 1 ? std::to_string(start[i].wert) : a[1 + 2 * i];
    gewichte[i] = a.size() == 1 ? std::to_string(start[i].gewicht) : a[2 + 2 * i];
  }
  const TRucksackEingabe e = rucksackDatenLesen(a[0], werte, gewichte);
  if (!e.fehler.empty()) {
    std::fprintf(stderr, "%s\n", e.fehler.c_str());
    return 1;
  }

  TRucksackAll r(e.maxGewicht, e.geschenke);
  bool erfolgreich = false;
  r.sucheAlleLoesungen(erfolgreich);
  std::vector<int8_t> beste;
  std::string nummern;
  TListe& l = *r.besteLoesung;
  for (l.reset(); !l.endpos(); l.advance()) {
    beste.push_back(static_cast<int8_t>(static_cast<TZug*>(l.getElem())->ziehen.zaehler));
    nummern += (nummern.empty() ? "" : ",") + std::to_string(beste.back() + 1);
  }
  if (erfolgreich) {
    const TRucksackSumme s = r.summe(l);
    std::printf("%s %d %d %d\n", nummern.c_str(), s.wert, s.gewicht, r.loesungen->count());
  } else {
    std::printf("- 0 0 0\n");
  }
  if (!arbeiten::vergleich()) return 0;

  // The plain search must agree before its time means anything.
  TSchlicht schlicht;
  schlichtSuchen(e.geschenke, e.maxGewicht, 0, 0, 0, schlicht);
  if (static_cast<int32_t>(schlicht.loesungen.size()) != r.loesungen->count() || schlicht.beste != beste) {
    std::fprintf(stderr, "schlichte Suche weicht ab: %zu Lösungen, Wert %d\n", schlicht.loesungen.size(),
                 schlicht.besterWert);
    return 1;
  }
  arbeiten::zeitVergleich(
      "rucksack",
      [&] {
        TRucksackAll x(e.maxGewicht, e.geschenke);
        bool ok = false;
        x.sucheAlleLoesungen(ok);
      },
      [&] {
        schlicht = TSchlicht{};
        schlichtSuchen(e.geschenke, e.maxGewicht, 0, 0, 0, schlicht);
      });
  return 0;
}
}  // namespace

KNOBELWERK_ARBEIT("rucksack", "rucksack MAX [W1 G1 … W10 G10]", rucksack);
