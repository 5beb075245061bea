/*
 * Runs the branch-and-bound search over the ten boxes and words its moves. ziehen and zugZurueck
 * push and pop the prior state on kistenStapel, which mirrors kistenListe, while inListe flags the
 * numbers of the states on the current path so that zugMoeglich can refuse a repeat. zuegeAusgeben
 * replays a finished move list from the start row to build the displayed rows.
 */
#include "puzzles/China.h"

#include "lib/uebersetzung.h"

namespace {
// Ten base-3 digits give row numbers 0 to 59048, so inListe needs one flag per possible row.
constexpr uint32_t zustaende = 59049;  // 3^10
}  // namespace

int32_t TKisten::compare(TBase& tb) {
  // Another class never compares equal, and states are not ordered, so 2 serves for both cases.
  if (!gleicheKlasse(*this, tb)) return 2;
  return kistenFeld == static_cast<TKisten&>(tb).kistenFeld ? 0 : 2;
}

TChinaKiste::TChinaKiste(const TKistenFeld& k)
    : TBacktrack(true),
      kistenListe(std::make_unique<TListe>()),
      kistenFeld(k),
      anfKistenFeld(k),
      anfFreiStelle(ersteFreieKiste(k)),
      freiStelle(anfFreiStelle),
      inListe(zustaende, false),
      aktNummer(kistenNummer(k)) {
  // Binds the stack to the list just created, so each state pushed by ziehen also appears in
  // kistenListe.
  kistenStapel.beginnen(*kistenListe);
}

// The list is destroyed in the body, before the stack that beginnen bound to it.
TChinaKiste::~TChinaKiste() { kistenListe.reset(); }

void TChinaKiste::starteSucheBest() { versucheZugBest(*this, 0); }

namespace {
// The pair of boxes pos, pos + 1 (0-based) that moves, and where to when frei >= 0.
TZugWorte kistenWorte(int32_t pos, int32_t frei) {
  const std::string a = text::zahl(pos + 1);
  const std::string b = text::zahl(pos + 2);
  std::string zug = frei >= 0 ? text::arg(uebersetzen("TChinaKiste", "Kisten %1 und %2 nach %3 und %4"),
                                          {a, b, text::zahl(frei + 1), text::zahl(frei + 2)})
                              : text::arg(uebersetzen("TChinaKiste", "Kisten %1 und %2"), {a, b});
  return {std::move(zug), a + "–" + b, {}, {}};
}
}  // namespace

TZugWorte TChinaKiste::wegWorte(int32_t zaehler, int32_t versuchNr) const {
  if (zaehler < 0 || zaehler > 8) return TBackOne::wegWorte(zaehler, versuchNr);
  // The stack of the states on the way holds the empty pair before each move.
  const bool bekannt = versuchNr >= 0 && versuchNr < kistenStapel.laenge();
  // Each stack entry holds freiStelle as it was before its move, which is where the pair went. For
  // example, zaehler 2 with a stored freiStelle of 8 gives "Kisten 3 und 4 nach 9 und 10".
  return kistenWorte(zaehler, bekannt ? kistenStapel.wert(versuchNr).freiStelle : -1);
}

TZugWorte TChinaKiste::zugWorte(int32_t zaehler, int32_t versuchNr) const {
  if (zaehler < 0 || zaehler > 8) return TBackOne::zugWorte(zaehler, versuchNr);
  const auto pos = static_cast<std::size_t>(zaehler);
  // These checks follow the same order as zugMoeglich, so grund names the first reason the move is
  // refused. No target is given when a box of the pair is empty.
  const bool linksLeer = kistenFeld[pos] == TInhalt::frei;
  const bool rechtsLeer = kistenFeld[pos + 1] == TInhalt::frei;
  TZugWorte w = kistenWorte(zaehler, linksLeer || rechtsLeer ? -1 : freiStelle);
  if (linksLeer && rechtsLeer) {
    w.grund = uebersetzen("TChinaKiste", "beide leer");
    w.grundKurz = uebersetzen("TChinaKiste", "leer");
  } else if (linksLeer || rechtsLeer) {
    // For zaehler 3, an empty left box is box 4 and an empty right box is box 5, counted from 1.
    w.grund = text::arg(uebersetzen("TChinaKiste", "Kiste %1 ist leer"), {text::zahl(zaehler + (linksLeer ? 1 : 2))});
    w.grundKurz = uebersetzen("TChinaKiste", "eine leer");
  } else if (inListe[nummerNach(zaehler)]) {
    w.grund = uebersetzen("TChinaKiste", "diese Reihe gab es schon");
    w.grundKurz = uebersetzen("TChinaKiste", "schon da");
  }
  return w;
}

std::vector<TKistenFeld> TChinaKiste::zuegeAusgeben(TListe& l) {
  freiStelle = anfFreiStelle;
  kistenFeld = anfKistenFeld;
  std::vector<TKistenFeld> zeilen = {kistenFeld};
  // Each move's zaehler is the left box of the pair that moves into freiStelle. The boxes it
  // leaves become the new empty pair, so n moves give n + 1 rows.
  for (l.reset(); !l.endpos(); l.advance()) {
    const int32_t pos = static_cast<TZug*>(l.getElem())->ziehen.zaehler;
    kistenVerschieben(kistenFeld, freiStelle, pos);
    freiStelle = pos;
    zeilen.push_back(kistenFeld);
  }
  aktNummer = kistenNummer(kistenFeld);
  return zeilen;
}

void TChinaKiste::demoSchritt() {
  if (abbruch) return;
  // The rows are rebuilt from aktuelleLoesung on every step, then the step waits until the run is
  // told to go on.
  const std::vector<TKistenFeld> zeilen = zuegeAusgeben(*aktuelleLoesung);
  if (anzeige) anzeige(zeilen);
  laufSteuerung().aufWeiterWarten(abbruch);
}

bool chinaStartfeldGueltig(const TKistenFeld& k) {
  int32_t a = 0, b = 0, letzteFreie = -1;
  for (int32_t i = 0; i < kistenAnzahl; ++i) {
    switch (k[static_cast<std::size_t>(i)]) {
      case TInhalt::A: ++a; break;
      case TInhalt::B: ++b; break;
      case TInhalt::frei: letzteFreie = i; break;
    }
  }
  // The eight items leave exactly two empty boxes. If the last one found follows another empty
  // box, they are neighbours. For "ABBA__ABAB", letzteFreie is 5 and box 4 is empty, so the row is
  // valid; with no empty box, letzteFreie stays -1.
  return a == 4 && b == 4 && letzteFreie > 0 && k[static_cast<std::size_t>(letzteFreie - 1)] == TInhalt::frei;
}

std::string kistenText(const TKistenFeld& k) {
  std::string s;
  for (const TInhalt i : k) s += i == TInhalt::A ? 'A' : i == TInhalt::B ? 'B' : '_';
  return s;
}

std::optional<TKistenFeld> kistenAusText(const std::string& text) {
  // Only the length and the characters are checked here, not the counts of A and B.
  if (text.size() != static_cast<std::size_t>(kistenAnzahl)) return std::nullopt;
  TKistenFeld k{};
  for (std::size_t i = 0; i < text.size(); ++i) {
    switch (text[i]) {
      case 'A': k[i] = TInhalt::A; break;
      case 'B': k[i] = TInhalt::B; break;
      case '_': k[i] = TInhalt::frei; break;
      default: return std::nullopt;
    }
  }
  return k;
}

// The literal is ten valid characters, so the optional always holds a row.
TKistenFeld chinaStartfeld() { return *kistenAusText("ABBA__ABAB"); }
