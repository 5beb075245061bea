// rucksack MAX [W1 G1 … W10 G10]: the best selection of the gift table (the page's start table
// when the twenty numbers are left out). Prints the gift numbers joined by commas, the total
// value, the total weight and the number of solutions, or "- 0 0 0". Standard error gets the
// time per search against a plain recursion over the same selections.

#include <cstdio>
#include <string>

#include "bench/Arbeit.h"
#include "puzzles/Rucksack.h"

namespace {
struct TSchlicht {
  int32_t loesungen = 0;
  int32_t besterWert = -2147483646;
};

// The same selections without the engine: ascending gifts, complete when no higher one fits.
void schlichtSuchen(const TGeschenke& g, int32_t maxGewicht, int32_t ab, int32_t wert, int32_t gewicht, TSchlicht& s) {
  for (int32_t i = ab; i < anzahlGeschenke; ++i) {
    if (gewicht + g[i].gewicht > maxGewicht) continue;
    const int32_t w = wert + g[i].wert;
    const int32_t gw = gewicht + g[i].gewicht;
    bool passtNoch = false;
    for (int32_t k = i + 1; k < anzahlGeschenke && !passtNoch; ++k) passtNoch = gw + g[k].gewicht <= maxGewicht;
    if (passtNoch) {
      schlichtSuchen(g, maxGewicht, i + 1, w, gw, s);
    } else {
      ++s.loesungen;
      if (w > s.besterWert) s.besterWert = w;
    }
  }
}

int rucksack(const TArgumente& a) {
  if (a.size() != 1 && a.size() != 1 + 2 * anzahlGeschenke) return 2;
  std::array<std::string, anzahlGeschenke> werte, gewichte;
  const TGeschenke start = rucksackStarttabelle();
  for (TAnzahl i = 0; i < anzahlGeschenke; ++i) {
    werte[i] = a.size() == 1 ? std::to_string(start[i].wert) : a[1 + 2 * i];
    gewichte[i] = a.size() == 1 ? std::to_string(start[i].gewicht) : a[2 + 2 * i];
  }
  const TRucksackEingabe e = rucksackDatenLesen(a[0], werte, gewichte);
  if (!e.fehler.empty()) {
    std::fprintf(stderr, "%s\n", e.fehler.c_str());
    return 2;
  }

  TRucksackAll r(e.maxGewicht, e.geschenke);
  bool erfolgreich = false;
  r.sucheAlleLoesungen(erfolgreich);
  if (erfolgreich) {
    std::string nummern;
    TListe& l = *r.besteLoesung;
    for (l.reset(); !l.endpos(); l.advance())
      nummern += (nummern.empty() ? "" : ",") + std::to_string(static_cast<TZug*>(l.getElem())->ziehen.zaehler + 1);
    const TRucksackSumme s = r.summe(l);
    std::printf("%s %d %d %d\n", nummern.c_str(), s.wert, s.gewicht, r.loesungen->count());
  } else {
    std::printf("- 0 0 0\n");
  }

  constexpr int runden = 2000;
  TSchlicht schlicht;
  const double zeitMotor = arbeiten::sekunden([&] {
    for (int i = 0; i < runden; ++i) {
      TRucksackAll x(e.maxGewicht, e.geschenke);
      bool ok = false;
      x.sucheAlleLoesungen(ok);
    }
  });
  const double zeitSchlicht = arbeiten::sekunden([&] {
    for (int i = 0; i < runden; ++i) {
      schlicht = TSchlicht{};
      schlichtSuchen(e.geschenke, e.maxGewicht, 0, 0, 0, schlicht);
    }
  });
  if (schlicht.loesungen != r.loesungen->count() || (erfolgreich && schlicht.besterWert != r.aktuellBesterWert)) {
    std::fprintf(stderr, "schlichte Suche weicht ab: %d Lösungen, Wert %d\n", schlicht.loesungen, schlicht.besterWert);
    return 1;
  }
  std::fprintf(stderr, "rucksack: %.2f us je Suche, schlicht %.2f us, Verhältnis %.1f\n", zeitMotor / runden * 1e6,
               zeitSchlicht / runden * 1e6, zeitSchlicht > 0 ? zeitMotor / zeitSchlicht : 0.0);
  return 0;
}
}  // namespace

KNOBELWERK_ARBEIT("rucksack", "rucksack MAX [W1 G1 … W10 G10]", rucksack);
