// graph faerbung FILE: the colouring of the faces of a crossing-free drawing, as "Färbung"
// finds it: "<number of colours> <colour number of face 0, 1, 2, … joined by ,>", "-" when no
// colouring with at most four colours is found, or the text of the message that refuses the
// drawing (too few nodes, crossing edges, a degenerate face) with exit status 1.
// With --vergleich a plain recursion over the same faces, in the same order, runs too; its
// colouring must agree, and the times go to standard error.

#include <cstdio>
#include <string>
#include <vector>

#include "bench/KartenArbeit.h"
#include "graphs/faerbungsclss.h"

namespace {

// The branch and bound of the colouring on arrays.
class TSchlicht {
 public:
  explicit TSchlicht(TPolygonNetz& n) : netz(n), farben(static_cast<std::size_t>(n.flaechenAnzahl()), 0) {}

  std::vector<int32_t> suchen() {
    suche(0);
    return beste;
  }

 private:
  int32_t anzahl(int32_t bis) const {
    bool da[5] = {false, false, false, false, false};
    for (int32_t i = 0; i <= bis; ++i) da[farben[static_cast<std::size_t>(i)]] = true;
    return da[1] + da[2] + da[3] + da[4];
  }
  void suche(int32_t flaeche) {
    for (int32_t farbe = 1; farbe <= 4; ++farbe) {
      bool frei = true;
      for (const int32_t n : netz.nachbarn(flaeche)) frei = frei && farben[static_cast<std::size_t>(n)] != farbe;
      if (!frei) continue;
      farben[static_cast<std::size_t>(flaeche)] = farbe;
      const int32_t wert = anzahl(flaeche);
      if (wert < besterWert) {
        if (flaeche + 1 == netz.flaechenAnzahl()) {
          besterWert = wert;
          beste = farben;
        } else {
          suche(flaeche + 1);
        }
      }
      farben[static_cast<std::size_t>(flaeche)] = 0;
    }
  }

  TPolygonNetz& netz;
  std::vector<int32_t> farben;
  std::vector<int32_t> beste;
  int32_t besterWert = 5;
};

int faerbung(const TArgumente& argumente) {
  TEuklidGraph g(nullptr);
  if (const int status = kartenArbeit::ladenUndPruefen(argumente, g)) return status;
  TFaerbung f(g, nullptr);
  const double zeit = arbeiten::sekunden([&] { f.faerbeKarte(); });
  if (f.fehler) return kartenArbeit::entartet(g, *f.entartet);
  std::vector<int32_t> farben;
  if (f.besteLoesung->empty()) {
    kartenArbeit::zeileAusgeben("-");
  } else {
    farben.assign(static_cast<std::size_t>(f.polygonNetz->flaechenAnzahl()), 0);
    TListe& l = *f.besteLoesung;
    for (l.reset(); !l.endpos(); l.advance()) {
      const TZiehen z = static_cast<TZug*>(l.getElem())->ziehen;
      farben[static_cast<std::size_t>(z.versuchNr)] = z.zaehler + 1;
    }
    std::string zeile = std::to_string(f.bewerteLoesung(l)) + ' ';
    for (std::size_t i = 0; i < farben.size(); ++i) zeile += (i ? "," : "") + std::to_string(farben[i]);
    kartenArbeit::zeileAusgeben(zeile);
  }
  if (!arbeiten::vergleich()) return 0;
  TSchlicht schlicht(*f.polygonNetz);
  std::vector<int32_t> ergebnis;
  const double zeitSchlicht = arbeiten::sekunden([&] { ergebnis = schlicht.suchen(); });
  std::fprintf(stderr, "faerbung (mit Flächensuche): %.3f ms, Färbung schlicht %.3f ms%s\n", zeit * 1e3,
               zeitSchlicht * 1e3, ergebnis == farben ? "" : "; ERGEBNISSE VERSCHIEDEN");
  return ergebnis == farben ? 0 : 1;
}

}  // namespace

KNOBELWERK_GRAPH_ARBEIT("faerbung", "graph faerbung DATEI", faerbung);
