/*
 * Turns the events a search records into text: three fixed pseudo-code tables, one per kind of
 * search, are translated line by line on request, zeile maps an event to its line in those tables,
 * and satz condenses the events since the last pause into one sentence. The line numbers zeile
 * returns are indices into the tables, so a line added to a table has to be matched there.
 */
#include "backtracking/suchAblauf.h"

#include "backtracking/suchAufzeichnung.h"
#include "lib/uebersetzung.h"

namespace suchAblauf {
namespace {
// The table entries stay untranslated keys; zeilen passes each one through uebersetzen.
constexpr const char* kandidat = TEXT_MERKEN("suchAblauf", "    Kandidat möglich? nein: ablehnen, nächster Kandidat");
constexpr const char* ziehen = TEXT_MERKEN("suchAblauf", "    ziehen: ziehe den Kandidaten");
constexpr const char* tiefer = TEXT_MERKEN("suchAblauf", "    sonst tiefer suchen: suche(Tiefe + 1)");
constexpr const char* schleife = TEXT_MERKEN("suchAblauf", "  für jeden Kandidaten der Tiefe:");
constexpr const char* zuruecknehmen = TEXT_MERKEN("suchAblauf", "    zurücknehmen: nimm den Zug zurück");
constexpr const char* allesVersucht = TEXT_MERKEN("suchAblauf", "  bis alles versucht ist");

// Index 0 is the heading, 1 the loop, 2 the refusal and 3 the move; in this table 4 is the goal, 5
// going deeper and 6 taking back, the order zeile relies on.
constexpr const char* eine[] = {
    TEXT_MERKEN("suchAblauf", "suche(Tiefe), eine Lösung:"), schleife, kandidat, ziehen,
    TEXT_MERKEN("suchAblauf", "    Ziel erreicht? ja: fertig, die Lösung bleibt stehen"), tiefer,
    TEXT_MERKEN("suchAblauf", "    Ziel nicht erreicht: zurücknehmen, nimm den Zug zurück"),
    TEXT_MERKEN("suchAblauf", "  bis das Ziel erreicht oder alles versucht ist")};
constexpr const char* alle[] = {TEXT_MERKEN("suchAblauf", "suche(Tiefe), alle Lösungen:"),
                                schleife,
                                kandidat,
                                ziehen,
                                TEXT_MERKEN("suchAblauf", "    Ziel erreicht? ja: Lösung merken"),
                                tiefer,
                                zuruecknehmen,
                                allesVersucht};
// With the bound at index 4, every later line moves down by one, so zeile gives the goal 5 and the
// take-back 7 for this table.
constexpr const char* beste[] = {TEXT_MERKEN("suchAblauf", "suche(Tiefe), beste Lösung:"),
                                 schleife,
                                 kandidat,
                                 ziehen,
                                 TEXT_MERKEN("suchAblauf", "    Schranke: nicht besser als die beste bisher? Zweig abschneiden"),
                                 TEXT_MERKEN("suchAblauf", "    sonst Ziel erreicht? ja: als beste Lösung merken"),
                                 tiefer,
                                 zuruecknehmen,
                                 allesVersucht};

// zaehler and versuchNr count from zero, so the first candidate at the top depth reads as
// candidate 1 in depth 1.
std::string kandidatInTiefe(const TSuchAufzeichnung::TEreignis& e) {
  return text::arg(uebersetzen("suchAblauf", "Kandidat %1 in Tiefe %2"),
                   {text::zahl(e.zaehler + 1), text::zahl(e.versuchNr + 1)});
}

// The solver's own description when the event carries words with a move text, otherwise the
// numbered form.
std::string zugWorte(const TSuchAufzeichnung::TEreignis& e) {
  if (e.mitWorten && !e.worte.zug.empty()) return e.worte.zug;
  return kandidatInTiefe(e);
}

// Prefers the short wording, falls back to the full move, and appends the solver's reason in
// parentheses when it gave one.
std::string abgelehntWorte(const TSuchAufzeichnung::TEreignis& e) {
  if (!e.mitWorten) return text::arg(uebersetzen("suchAblauf", "Kandidat %1"), {text::zahl(e.zaehler + 1)});
  std::string text = e.worte.kurz.empty() ? e.worte.zug : e.worte.kurz;
  if (!e.worte.grund.empty()) text += " (" + e.worte.grund + ")";
  return text;
}
}  // namespace

std::vector<std::string> zeilen(TSuchArt art) {
  // Asked anew each time, so that the lines follow the language.
  const auto uebersetzt = [](const auto& tabelle) {
    std::vector<std::string> z;
    for (const char* zeile : tabelle) z.push_back(uebersetzen("suchAblauf", zeile));
    return z;
  };
  switch (art) {
    case TSuchArt::eine: return uebersetzt(eine);
    case TSuchArt::alle: return uebersetzt(alle);
    case TSuchArt::beste: return uebersetzt(beste);
  }
  // Reached only for a value outside the three kinds; it then shows the single-solution loop.
  return uebersetzt(eine);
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
  // Only for a value outside the enumeration; aktuelleZeile also gives -1 when there is no event.
  return -1;
}

int32_t aktuelleZeile(const TSuchAufzeichnung& a) {
  if (a.juengste().empty()) return -1;
  return zeile(a.suchArt(), a.juengste().back().art);
}

std::string satz(const TSuchAufzeichnung& a) {
  const auto& neue = a.juengste();
  if (neue.empty()) return {};
  // While the search runs, an ordinary event without words would only have numbers, so a general
  // running notice is shown instead; goals and cut branches are still described.
  if (a.laeuft() && !neue.back().mitWorten && neue.back().art != TSuchEreignis::ziel &&
      neue.back().art != TSuchEreignis::schranke)
    return uebersetzen("suchAblauf", "Die Suche läuft …");
  std::string abgelehnt;
  int64_t abgelehnteAnzahl = 0;
  // First pass: collect the refusals, naming at most four; the rest are only counted.
  for (const auto& e : neue) {
    if (e.art != TSuchEreignis::nein) continue;
    ++abgelehnteAnzahl;
    if (abgelehnteAnzahl > 4) continue;
    if (!abgelehnt.empty()) abgelehnt += ", ";
    abgelehnt += abgelehntWorte(e);
  }
  // Refusals the recording dropped and the unnamed ones are added up: with 6 refusals here and 2
  // dropped earlier, four are named and the text ends in "und 4 weitere".
  const int64_t weitere = a.juengsteAusgelassen() + std::max<int64_t>(0, abgelehnteAnzahl - 4);
  if (weitere == 1) {
    abgelehnt = text::arg(uebersetzen("suchAblauf", "%1 und 1 weiterer"), {abgelehnt});
  } else if (weitere > 1) {
    abgelehnt = text::arg(uebersetzen("suchAblauf", "%1 und %2 weitere"), {abgelehnt, text::zahl(weitere)});
  }

  std::string text;
  // An empty list counts as already named, so no refusal text is attached anywhere.
  bool abgelehntGenannt = abgelehnt.empty();
  const auto teil = [&text](const std::string& t) {
    if (!text.empty()) text += ". ";
    text += t;
  };
  // Second pass: every event except a refusal becomes one part, the parts joined by full stops.
  for (const auto& e : neue) {
    std::string was;
    switch (e.art) {
      case TSuchEreignis::nein: break;
      case TSuchEreignis::zug: was = text::arg(uebersetzen("suchAblauf", "Gezogen: %1"), {zugWorte(e)}); break;
      case TSuchEreignis::zurueck: was = text::arg(uebersetzen("suchAblauf", "Zurückgenommen: %1"), {zugWorte(e)}); break;
      case TSuchEreignis::ziel:
        was = a.suchArt() == TSuchArt::eine
                  ? uebersetzen("suchAblauf", "Ziel erreicht: Die Lösung steht")
                  : text::arg(uebersetzen("suchAblauf", "Ziel erreicht: Lösung %1"), {text::zahl(e.loesung)});
        break;
      case TSuchEreignis::schranke:
        was = e.schranke.empty()
                  ? uebersetzen("suchAblauf", "Schranke: nicht besser als die beste bisher, der Zweig ist abgeschnitten")
                  : text::arg(uebersetzen("suchAblauf", "Schranke: %1, der Zweig ist abgeschnitten"), {e.schranke});
        break;
    }
    // The refusals before the first move or take-back are named with it.
    if (!abgelehntGenannt && (e.art == TSuchEreignis::zug || e.art == TSuchEreignis::zurueck)) {
      was = text::arg(uebersetzen("suchAblauf", "%1; vorher abgelehnt: %2"), {was, abgelehnt});
      abgelehntGenannt = true;
    }
    if (e.art != TSuchEreignis::nein) teil(was);
  }
  // When no move or take-back came, the refusals form a part of their own at the end.
  if (!abgelehntGenannt) teil(text::arg(uebersetzen("suchAblauf", "Abgelehnt: %1"), {abgelehnt}));
  // The closing full stop; the parts themselves carry none.
  return text + ".";
}
}  // namespace suchAblauf
