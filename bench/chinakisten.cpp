// chinakisten ROW: the fewest moves that sort a row of ten Chinese boxes, ROW written with A, B
// and _ for an empty box (e.g. ABBA__ABAB). Prints "<moves> <positions joined by ,> <final row>",
// "0 - ROW" when the row is sorted already, "-" when there is no solution, or "ungueltig" when
// the row is not ten such boxes with four A, four B and the two empty ones side by side. With
// --vergleich a plain recursion with the same order, bound and no-repeat rule is timed beside it.

#include <cstdio>
#include <string>
#include <vector>

#include "bench/Arbeit.h"
#include "bench/Vergleich.h"
#include "puzzles/China.h"

namespace {
struct TErgebnis {
  std::vector<int32_t> zuege;
  TKistenFeld ende{};
  bool gefunden = false;
  bool operator==(const TErgebnis&) const = default;
};

TErgebnis mitEngine(const TKistenFeld& k) {
  TChinaKiste c(k);
  bool erfolgreich = false;
  c.sucheBesteLoesung(erfolgreich);
  TErgebnis e;
  if (!erfolgreich) return e;
  e.gefunden = true;
  TListe& l = *c.besteLoesung;
  for (l.reset(); !l.endpos(); l.advance()) e.zuege.push_back(static_cast<TZug*>(l.getElem())->ziehen.zaehler);
  e.ende = c.zuegeAusgeben(l).back();
  return e;
}

// The plain twin: the row as an array, the states of the way as flags by their base-3 number.
class TSchlicht {
 public:
  TErgebnis suchen(const TKistenFeld& start) {
    auf.assign(59049, false);
    beste = 2147483647;
    besteZuege.clear();
    feld = start;
    int32_t frei = 0;
    while (feld[static_cast<std::size_t>(frei)] != TInhalt::frei) ++frei;
    suche(frei);
    TErgebnis e;
    if (besteZuege.empty()) return e;
    e.gefunden = true;
    e.zuege = besteZuege;
    e.ende = besteEnde;
    return e;
  }

 private:
  static uint32_t nummer(const TKistenFeld& k) {
    uint32_t n = 0;
    for (const TInhalt i : k) n = n * 3 + static_cast<uint32_t>(i);
    return n;
  }
  bool sortiert() const {
    const int32_t i = feld[0] == TInhalt::frei ? 2 : 0;
    for (int32_t j = 1; j < 4; ++j)
      if (feld[static_cast<std::size_t>(i + j)] != feld[static_cast<std::size_t>(i)] ||
          feld[static_cast<std::size_t>(i + 4 + j)] != feld[static_cast<std::size_t>(i + 4)])
        return false;
    return feld[static_cast<std::size_t>(i + 4)] != TInhalt::frei;
  }
  void suche(int32_t frei) {
    for (int32_t pos = 0; pos < 9; ++pos) {
      const auto p = static_cast<std::size_t>(pos);
      const auto f = static_cast<std::size_t>(frei);
      if (feld[p] == TInhalt::frei || feld[p + 1] == TInhalt::frei) continue;
      const TKistenFeld vorher = feld;
      TKistenFeld neu = feld;
      neu[f] = feld[p];
      neu[f + 1] = feld[p + 1];
      neu[p] = neu[p + 1] = TInhalt::frei;
      if (auf[nummer(neu)]) continue;
      weg.push_back(pos);
      if (static_cast<int32_t>(weg.size()) < beste) {
        auf[nummer(vorher)] = true;
        feld = neu;
        if (sortiert()) {
          beste = static_cast<int32_t>(weg.size());
          besteZuege = weg;
          besteEnde = feld;
        } else {
          suche(pos);
        }
        feld = vorher;
        auf[nummer(vorher)] = false;
      }
      weg.pop_back();
    }
  }

  std::vector<bool> auf;
  TKistenFeld feld{};
  std::vector<int32_t> weg;
  int32_t beste = 2147483647;
  std::vector<int32_t> besteZuege;
  TKistenFeld besteEnde{};
};

int chinakisten(const TArgumente& argumente) {
  if (argumente.size() != 1) return arbeiten::aufrufFehlerMelden();
  const std::optional<TKistenFeld> k = kistenAusText(argumente[0]);
  if (!k || !chinaStartfeldGueltig(*k)) {
    std::printf("ungueltig\n");
    return 0;
  }
  if (TChinaKiste(*k).zielErreicht(0)) {
    std::printf("0 - %s\n", argumente[0].c_str());
    return 0;
  }
  const TErgebnis e = mitEngine(*k);
  if (!e.gefunden) {
    std::printf("-\n");
  } else {
    std::string zuege;
    for (const int32_t z : e.zuege) zuege += (zuege.empty() ? "" : ",") + std::to_string(z);
    std::printf("%zu %s %s\n", e.zuege.size(), zuege.c_str(), kistenText(e.ende).c_str());
  }
  if (arbeiten::vergleich()) {
    TSchlicht schlicht;
    if (!(schlicht.suchen(*k) == e)) {
      std::fprintf(stderr, "Abweichung: die schlichte Rekursion findet eine andere Lösung\n");
      return 1;
    }
    arbeiten::zeitVergleich("chinakisten", [&] { mitEngine(*k); }, [&] { schlicht.suchen(*k); });
  }
  return 0;
}
}  // namespace

KNOBELWERK_ARBEIT("chinakisten", "chinakisten ZEILE", chinakisten);
