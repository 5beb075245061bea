#include "puzzles/Pythagoras.h"

const std::array<const char*, anzahlRegeln> pythRegelText = {
    "a^2+b^2=c^2", "h^2=p*q", "a^2=c*p", "b^2=c*q", "a^2=h^2+p^2", "b^2=h^2+q^2", "c=p+q"};

namespace {
// The three pieces each relation ties together, in the order of pythRegelText.
constexpr std::array<const char*, anzahlRegeln> regelStuecke = {"abc", "hpq", "acp", "bcq", "ahp", "bhq", "cpq"};
}  // namespace

Tset pythMenge(const std::string& buchstaben) {
  Tset s;
  for (const char c : buchstaben) s.set(static_cast<unsigned char>(c));
  return s;
}

std::optional<std::string> pythVerweigerung(const Tset& geg, char16_t ges) {
  if (geg.count() != 2) return "Es müssen genau zwei Stücke gegeben sein";
  if (geg.test(ges)) return "Ein gegebenes Stück muss nicht gesucht werden";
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

std::string TPythBacktrack::zugText(int32_t zaehler, int32_t) const {
  const std::string regel = pythRegelText[zaehler];
  std::string bekannt;
  std::string unbekannt;
  for (const char* c = regelStuecke[zaehler]; *c; ++c)
    (bekannteStuecke.test(static_cast<unsigned char>(*c)) ? bekannt : unbekannt) += *c;
  switch (bekannt.size()) {
    case 2: return regel + " liefert " + unbekannt;
    case 3: return regel + " (" + bekannt[0] + ", " + bekannt[1] + " und " + bekannt[2] + " schon bekannt)";
    case 1: return regel + " (nur " + bekannt + " bekannt)";
    default: return regel + " (kein Stück bekannt)";
  }
}

bool TPythBacktrack::zielErreicht(int32_t) { return gesucht < 256 && bekannteStuecke.test(gesucht); }

bool TPythBacktrack::allesVersucht(int32_t zaehler) { return zaehler == anzahlRegeln - 1; }

int32_t TPythBacktrack::bewerteLoesung(TListe& l) { return l.count(); }

std::vector<std::string> TPythBacktrack::pythListenAusgabe(TListe& l) const {
  std::vector<std::string> zeilen = {"Die Sätze sind in folgender", "Reihenfolge anzuwenden:"};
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
