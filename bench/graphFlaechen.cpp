// graph flaechen FILE: the faces of a crossing-free drawing, as the colouring finds them:
// "<number of faces, the outer one included>" and, for each inner face in order, a blank and
// its corner names joined by "-" (a triangle: "2 A-B-C", a tree: "1"); or the text of the
// message that refuses the drawing (too few nodes, crossing edges, a degenerate face) with exit status 1.
// With --vergleich the plainly written search runs too; the faces must agree, and the times
// go to standard error.

#include <cstdio>
#include <string>

#include "bench/FlaechenSchlicht.h"
#include "bench/KartenArbeit.h"
#include "bench/Vergleich.h"
#include "lib/wertStrom.h"
#include "lib/polygonclss.h"

namespace {

std::string knotenName(TBase& k) {
  const TKnotenDaten* d = TEuklidGraph::knotenDatenVon(&k);
  return d ? utf8AusUtf16(d->name) : std::string();
}

int flaechen(const TArgumente& argumente) {
  TEuklidGraph g(nullptr);
  if (const int status = kartenArbeit::ladenUndPruefen(argumente, g)) return status;
  TPolygonNetz netz(g);
  const double zeit = arbeiten::sekunden([&] { netz.erstelleNetz(); });
  std::string zeile;
  if (!netz.fehler) {
    zeile = std::to_string(netz.polygonListe.count());
    for (int32_t i = 1; i < netz.polygonListe.count(); ++i) {
      auto& flaeche = static_cast<TListe&>(*netz.polygonListe.getElemN(i));
      zeile += ' ';
      for (flaeche.reset(); !flaeche.endpos(); flaeche.advance()) {
        if (flaeche.currentPos() > 0) zeile += '-';
        zeile += knotenName(*flaeche.getElem());
      }
    }
  }
  int status = netz.fehler ? kartenArbeit::entartet(g, *netz.entartet) : (kartenArbeit::zeileAusgeben(zeile), 0);
  if (arbeiten::vergleich()) {
    std::vector<flaechenSchlicht::TZyklus> schlicht;
    bool ohneFehler = true;
    const double zeitSchlicht = arbeiten::sekunden([&] { ohneFehler = flaechenSchlicht::flaechen(g, schlicht); });
    const polygonNetz::TNachbarschaft n = polygonNetz::nachbarschaft(g);
    bool gleich = ohneFehler != netz.fehler;
    if (gleich && ohneFehler) {
      gleich = static_cast<int32_t>(schlicht.size()) + 1 == netz.polygonListe.count();
      for (std::size_t i = 0; gleich && i < schlicht.size(); ++i) {
        auto& flaeche = static_cast<TListe&>(*netz.polygonListe.getElemN(static_cast<int32_t>(i + 1)));
        gleich = flaeche.count() == static_cast<int32_t>(schlicht[i].size());
        for (flaeche.reset(); gleich && !flaeche.endpos(); flaeche.advance())
          gleich = flaeche.getElem()->compare(*n.knoten[static_cast<std::size_t>(schlicht[i][flaeche.currentPos()])]) == 0;
      }
    }
    std::fprintf(stderr, "flaechen: %.3f ms, schlicht %.3f ms, %s%s\n", zeit * 1e3, zeitSchlicht * 1e3,
                 arbeiten::verhaeltnisText(zeit, zeitSchlicht).c_str(), gleich ? "" : "; ERGEBNISSE VERSCHIEDEN");
    if (!gleich) status = 1;
  }
  return status;
}

}  // namespace

KNOBELWERK_GRAPH_ARBEIT("flaechen", "graph flaechen DATEI", flaechen);
