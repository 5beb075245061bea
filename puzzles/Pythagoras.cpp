#include "puzzles/Pythagoras.h"

#include <string_view>
#include <utility>

#include "lib/uebersetzung.h"

const std::array<const char*, anzahlRegeln> pythRegelText = {
    "a^2+b^2=c^2", "h^2=p*q", "a^2=c*p", "b^2=c*q", "a^2=h^2+p^2", "b^2=h^2+q^2", "c=p+q"};

namespace {
// The three pieces each relation ties together, in the order of pythRegelText.
constexpr std::array<const char*, anzahlRegeln> regelStuecke = {"abc", "hpq", "acp", "bcq", "ahp", "bhq", "cpq"};
// The relations in the words of the search tree, with squares and a product sign as printed
// (the page's memo keeps its own spelling), and as a node's label.
constexpr std::array<const char*, anzahlRegeln> regelWorte = {"a²+b²=c²", "h²=p·q",   "a²=c·p", "b²=c·q",
                                                              "a²=h²+p²", "b²=h²+q²", "c=p+q"};
constexpr std::array<const char*, anzahlRegeln> regelKurz = {"a²+b²=c²", "h²=pq",    "a²=cp", "b²=cq",
                                                             "a²=h²+p²", "b²=h²+q²", "c=p+q"};

// The pieces of relation r within known and without it, in the relation's order.
std::pair<std::string, std::string> teilen(int32_t r, const Tset& bekannt) {
  std::pair<std::string, std::string> t;
  for (const char* c = regelStuecke[static_cast<std::size_t>(r)]; *c; ++c)
    (bekannt.test(static_cast<unsigned char>(*c)) ? t.first : t.second) += *c;
  return t;
}
}  // namespace

Tset pythMenge(const std::string& buchstaben) {
  Tset s;
  for (const char c : buchstaben) s.set(static_cast<unsigned char>(c));
  return s;
}

std::optional<std::string> pythVerweigerung(const Tset& geg, char16_t ges) {
  if (geg.count() != 2) return uebersetzen("pythagoras", "Es müssen genau zwei Stücke gegeben sein");
  if (geg.test(ges)) return uebersetzen("pythagoras", "Ein gegebenes Stück muss nicht gesucht werden");
  return std::nullopt;
}

TPythBacktrack::TPythBacktrack(const Tset& geg, char16_t ges)
    : TBacktrack(true), startStuecke(geg), bekannteStuecke(geg), gesucht(ges) {
  for (int32_t i = 0; i < anzahlRegeln; ++i) Regelfeld[i] = pythMenge(regelStuecke[i]);
}

bool TPythBacktrack::zugMoeglich(int32_t zaehler, int32_t) {
  // Exactly two known pieces: the relation yields the third. With all three known it would
  // yield nothing, which also keeps a relation from being used twice.
  return anzahlElemente(Regelfeld[zaehler] & bekannteStuecke) == 2;
}

void TPythBacktrack::ziehen(int32_t zaehler, int32_t) {
  bekannteStuecke |= Regelfeld[zaehler];
  demoSchritt();
}

void TPythBacktrack::zugZurueck(int32_t, int32_t) {
  // The engine has already removed the move: what is known follows from the rest of the chain.
  bekannteStuecke = startStuecke;
  TListe& l = *aktuelleLoesung;
  for (l.reset(); !l.endpos(); l.advance()) bekannteStuecke |= Regelfeld[static_cast<TZug*>(l.getElem())->ziehen.zaehler];
  demoSchritt();
}

TZugWorte TPythBacktrack::wegWorte(int32_t zaehler, int32_t versuchNr) const {
  if (zaehler < 0 || zaehler >= anzahlRegeln) return TBackOne::wegWorte(zaehler, versuchNr);
  const auto r = static_cast<std::size_t>(zaehler);
  TZugWorte w{regelWorte[r], regelKurz[r], {}, {}};
  // What was known before the move: the given pieces and what the moves above it yielded.
  if (versuchNr < 0 || versuchNr >= zugWeg.laenge() || zugWeg.wert(versuchNr).zaehler != zaehler) return w;
  Tset vorher = startStuecke;
  for (int32_t i = 0; i < versuchNr; ++i) {
    const int32_t z = zugWeg.wert(i).zaehler;
    if (z >= 0 && z < anzahlRegeln) vorher |= Regelfeld[static_cast<std::size_t>(z)];
  }
  if (const auto [bekannt, neu] = teilen(zaehler, vorher); bekannt.size() == 2)
    w.zug = text::arg(uebersetzen("TPythBacktrack", "%1 liefert %2"), {regelWorte[r], neu});
  return w;
}

TZugWorte TPythBacktrack::zugWorte(int32_t zaehler, int32_t versuchNr) const {
  if (zaehler < 0 || zaehler >= anzahlRegeln) return TBackOne::zugWorte(zaehler, versuchNr);
  const auto r = static_cast<std::size_t>(zaehler);
  TZugWorte w{regelWorte[r], regelKurz[r], {}, {}};
  const auto [bekannt, unbekannt] = teilen(zaehler, bekannteStuecke);
  switch (bekannt.size()) {
    case 2: w.zug = text::arg(uebersetzen("TPythBacktrack", "%1 liefert %2"), {regelWorte[r], unbekannt}); break;
    case 3:
      w.grund = text::arg(uebersetzen("TPythBacktrack", "%1, %2 und %3 schon bekannt"),
                          {bekannt.substr(0, 1), bekannt.substr(1, 1), bekannt.substr(2, 1)});
      w.grundKurz = uebersetzen("TPythBacktrack", "liefert nichts");
      break;
    case 1:
      w.grund = text::arg(uebersetzen("TPythBacktrack", "nur %1 bekannt"), {bekannt});
      w.grundKurz = uebersetzen("TPythBacktrack", "zu wenig bekannt");
      break;
    default:
      w.grund = uebersetzen("TPythBacktrack", "kein Stück bekannt");
      w.grundKurz = uebersetzen("TPythBacktrack", "nichts bekannt");
      break;
  }
  return w;
}

bool TPythBacktrack::zielErreicht(int32_t) { return gesucht < 256 && bekannteStuecke.test(gesucht); }

bool TPythBacktrack::allesVersucht(int32_t zaehler) { return zaehler == anzahlRegeln - 1; }

int32_t TPythBacktrack::bewerteLoesung(TListe& l) { return l.count(); }

std::vector<std::string> TPythBacktrack::pythListenAusgabe(TListe& l) const {
  // The heading is one sentence over two lines: translated whole, then split where it breaks.
  std::vector<std::string> zeilen;
  std::string_view kopf = uebersetzen("TPythBacktrack", "Die Sätze sind in folgender\nReihenfolge anzuwenden:");
  for (std::size_t ende; (ende = kopf.find('\n')) != std::string_view::npos; kopf.remove_prefix(ende + 1))
    zeilen.emplace_back(kopf.substr(0, ende));
  zeilen.emplace_back(kopf);
  for (l.reset(); !l.endpos(); l.advance()) {
    const TZiehen z = static_cast<TZug*>(l.getElem())->ziehen;
    zeilen.push_back(std::to_string(z.versuchNr + 1) + ": " + pythRegelText[z.zaehler]);
  }
  return zeilen;
}

void TPythBacktrack::demoSchritt() {
  if (!laufSteuerung().demoAktiv() || abbruch) return;
  if (anzeige) anzeige(pythListenAusgabe(*aktuelleLoesung));
  laufSteuerung().aufWeiterWarten(abbruch);
}
