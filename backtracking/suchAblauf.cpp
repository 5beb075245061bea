#include "backtracking/suchAblauf.h"

#include "backtracking/suchAufzeichnung.h"

namespace suchAblauf {
namespace {
constexpr const char* kandidat = "    Kandidat möglich? nein: ablehnen, nächster Kandidat";
constexpr const char* ziehen = "    ziehen: ziehe den Kandidaten";
constexpr const char* tiefer = "    sonst tiefer suchen: suche(Tiefe + 1)";
constexpr const char* schleife = "  für jeden Kandidaten der Tiefe:";

std::string zugWorte(const TSuchAufzeichnung::TEreignis& e) {
  if (e.mitWorten && !e.worte.zug.empty()) return e.worte.zug;
  return "Kandidat " + std::to_string(e.zaehler + 1) + " in Tiefe " + std::to_string(e.versuchNr + 1);
}

std::string abgelehntWorte(const TSuchAufzeichnung::TEreignis& e) {
  if (!e.mitWorten) return "Kandidat " + std::to_string(e.zaehler + 1);
  std::string text = e.worte.kurz.empty() ? e.worte.zug : e.worte.kurz;
  if (!e.worte.grund.empty()) text += " (" + e.worte.grund + ")";
  return text;
}
}  // namespace

const std::vector<std::string>& zeilen(TSuchArt art) {
  static const std::vector<std::string> eine = {
      "suche(Tiefe), eine Lösung:", schleife, kandidat, ziehen, "    Ziel erreicht? ja: fertig, die Lösung bleibt stehen",
      tiefer, "    Ziel nicht erreicht: zurücknehmen, nimm den Zug zurück", "  bis das Ziel erreicht oder alles versucht ist"};
  static const std::vector<std::string> alle = {
      "suche(Tiefe), alle Lösungen:", schleife, kandidat, ziehen, "    Ziel erreicht? ja: Lösung merken", tiefer,
      "    zurücknehmen: nimm den Zug zurück", "  bis alles versucht ist"};
  static const std::vector<std::string> beste = {"suche(Tiefe), beste Lösung:",
                                                 schleife,
                                                 kandidat,
                                                 ziehen,
                                                 "    Schranke: nicht besser als die beste bisher? Zweig abschneiden",
                                                 "    sonst Ziel erreicht? ja: als beste Lösung merken",
                                                 tiefer,
                                                 "    zurücknehmen: nimm den Zug zurück",
                                                 "  bis alles versucht ist"};
  switch (art) {
    case TSuchArt::eine: return eine;
    case TSuchArt::alle: return alle;
    case TSuchArt::beste: return beste;
  }
  return eine;
}

int32_t zeile(TSuchArt art, TSuchEreignis ereignis) {
  const bool mitSchranke = art == TSuchArt::beste;
  switch (ereignis) {
    case TSuchEreignis::nein: return 2;
    case TSuchEreignis::zug: return 3;
    case TSuchEreignis::schranke: return 4;
    case TSuchEreignis::ziel: return mitSchranke ? 5 : 4;
    case TSuchEreignis::zurueck: return mitSchranke ? 7 : 6;
  }
  return -1;
}

int32_t aktuelleZeile(const TSuchAufzeichnung& a) {
  if (a.juengste().empty()) return -1;
  return zeile(a.suchArt(), a.juengste().back().art);
}

std::string satz(const TSuchAufzeichnung& a) {
  const auto& neue = a.juengste();
  if (neue.empty()) return {};
  if (a.laeuft() && !neue.back().mitWorten && neue.back().art != TSuchEreignis::ziel &&
      neue.back().art != TSuchEreignis::schranke)
    return "Die Suche läuft …";
  std::string abgelehnt;
  int64_t abgelehnteAnzahl = 0;
  for (const auto& e : neue) {
    if (e.art != TSuchEreignis::nein) continue;
    ++abgelehnteAnzahl;
    if (abgelehnteAnzahl > 4) continue;
    if (!abgelehnt.empty()) abgelehnt += ", ";
    abgelehnt += abgelehntWorte(e);
  }
  const int64_t weitere = a.juengsteAusgelassen() + std::max<int64_t>(0, abgelehnteAnzahl - 4);
  if (weitere > 0) abgelehnt += " und " + std::to_string(weitere) + (weitere == 1 ? " weiterer" : " weitere");

  std::string text;
  bool abgelehntGenannt = abgelehnt.empty();
  const auto teil = [&text](const std::string& t) {
    if (!text.empty()) text += ". ";
    text += t;
  };
  for (const auto& e : neue) {
    switch (e.art) {
      case TSuchEreignis::nein: break;
      case TSuchEreignis::zug: teil("Gezogen: " + zugWorte(e)); break;
      case TSuchEreignis::zurueck: teil("Zurückgenommen: " + zugWorte(e)); break;
      case TSuchEreignis::ziel:
        teil(a.suchArt() == TSuchArt::eine ? std::string("Ziel erreicht: Die Lösung steht")
                                           : "Ziel erreicht: Lösung " + std::to_string(e.loesung));
        break;
      case TSuchEreignis::schranke:
        teil(e.schranke.empty() ? std::string("Schranke: nicht besser als die beste bisher, der Zweig ist abgeschnitten")
                                : "Schranke: " + e.schranke + ", der Zweig ist abgeschnitten");
        break;
    }
    if (!abgelehntGenannt && (e.art == TSuchEreignis::zug || e.art == TSuchEreignis::zurueck)) {
      text += "; vorher abgelehnt: " + abgelehnt;
      abgelehntGenannt = true;
    }
  }
  if (!abgelehntGenannt) teil("Abgelehnt: " + abgelehnt);
  return text + ".";
}
}  // namespace suchAblauf
