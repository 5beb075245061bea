/*
 * Solves the crossing by backtracking over the left bank alone: UferLinks holds its good, bad and
 * boat counts, and the right bank is always the totals minus it. hindernis judges a load on a copy
 * of the bank, and ziehen and zugZurueck apply or undo it while keeping zustandsListe (the
 * three-digit keys of the way) and aufWeg (the same states as an index) in step. Output goes
 * through anzeige, during a demonstration after every move and undo.
 */
#include "puzzles/Schlechte.h"

#include "lib/uebersetzung.h"

namespace {
// One load: how many good and bad persons cross, and its sentences for both directions, translated
// only when shown.
struct TLadung {
  uint16_t gute;
  uint16_t schlechte;
  // The crossing as a whole sentence: to the right, to the left.
  const char* nachRechts;
  const char* nachLinks;
};

// The row index is the move's zaehler, 0..4; every load carries one or two persons, so the boat
// never crosses empty.
constexpr TLadung ladungen[5] = {
    {1, 0, TEXT_MERKEN("TSchlechtGutOne", "Ein Guter setzt vom linken zum rechten Ufer über"),
     TEXT_MERKEN("TSchlechtGutOne", "Ein Guter setzt vom rechten zum linken Ufer über")},
    {2, 0, TEXT_MERKEN("TSchlechtGutOne", "Zwei Gute setzen vom linken zum rechten Ufer über"),
     TEXT_MERKEN("TSchlechtGutOne", "Zwei Gute setzen vom rechten zum linken Ufer über")},
    {0, 1, TEXT_MERKEN("TSchlechtGutOne", "Ein Schlechter setzt vom linken zum rechten Ufer über"),
     TEXT_MERKEN("TSchlechtGutOne", "Ein Schlechter setzt vom rechten zum linken Ufer über")},
    {0, 2, TEXT_MERKEN("TSchlechtGutOne", "Zwei Schlechte setzen vom linken zum rechten Ufer über"),
     TEXT_MERKEN("TSchlechtGutOne", "Zwei Schlechte setzen vom rechten zum linken Ufer über")},
    {1, 1, TEXT_MERKEN("TSchlechtGutOne", "Ein Guter und ein Schlechter setzen vom linken zum rechten Ufer über"),
     TEXT_MERKEN("TSchlechtGutOne", "Ein Guter und ein Schlechter setzen vom rechten zum linken Ufer über")}};
// The loads in the letters of the bank memo (G good, S bad).
constexpr const char* ladungKurz[5] = {"G", "GG", "S", "SS", "GS"};

// Widen or narrow char by char; the keys hold only digits, so nothing is lost for them.
std::u16string alsU16(const std::string& s) { return std::u16string(s.begin(), s.end()); }
std::string alsU8(const std::u16string& s) { return std::string(s.begin(), s.end()); }

uint16_t& bei(TUfer& ufer, TArt art) { return ufer[static_cast<std::size_t>(art)]; }
uint16_t bei(const TUfer& ufer, TArt art) { return ufer[static_cast<std::size_t>(art)]; }
}  // namespace

// The way starts at key "331", everyone and the boat on the left; marking it keeps the search from
// ever returning to the start.
TSchlechtGutOne::TSchlechtGutOne() : zustandsListe(std::make_unique<TListe>()) {
  zustandsListe->insertLast(std::make_unique<TString>(u"331"));
  aufWeg[schluessel(UferLinks)] = true;
}

TSchlechtGutOne::~TSchlechtGutOne() { zustandsListe.reset(); }

// Takes the load off the left bank; hindernis checks first that it stands there, since the
// uint16_t counts would wrap below zero.
void TSchlechtGutOne::nachRechtsUebersetzen(int32_t zaehler, TUfer& ufer) const {
  bei(ufer, TArt::gut) -= ladungen[zaehler].gute;
  bei(ufer, TArt::schlecht) -= ladungen[zaehler].schlechte;
  bei(ufer, TArt::boot) = 0;
}

// Serves both a leftward crossing and the undoing of a rightward one.
void TSchlechtGutOne::nachLinksUebersetzen(int32_t zaehler, TUfer& ufer) const {
  bei(ufer, TArt::gut) += ladungen[zaehler].gute;
  bei(ufer, TArt::schlecht) += ladungen[zaehler].schlechte;
  bei(ufer, TArt::boot) = 1;
}

// E.g. {2, 2, 0} gives "220"; each count has one digit, which uferAusgeben and zugZurueck rely on
// when reading digits by position.
void TSchlechtGutOne::zustandBilden(const TUfer& ufer) {
  zustand = std::to_string(ufer[0]) + std::to_string(ufer[1]) + std::to_string(ufer[2]);
}

// Example from "331": two bad (zaehler 3) leave 3 G, 1 S on the left and 0 G, 2 S on the right,
// allowed since a bank without good ones cannot be outnumbered; one good (zaehler 0) leaves 2 G, 3
// S on the left, so Überzahl.
std::optional<TSchlechtGutOne::THindernis> TSchlechtGutOne::hindernis(int32_t zaehler) const {
  static constexpr THindernis zuWenige{TEXT_MERKEN("TSchlechtGutOne", "nicht genug am Ufer des Boots"),
                                       TEXT_MERKEN("TSchlechtGutOne", "zu wenige")};
  const TLadung& l = ladungen[zaehler];
  const int g = bei(UferLinks, TArt::gut);
  const int s = bei(UferLinks, TArt::schlecht);
  const bool bootLinks = bei(UferLinks, TArt::boot) == 1;
  // The load must stand on the bank where the boat is.
  if (bootLinks) {
    if (g < l.gute || s < l.schlechte) return zuWenige;
  } else if (anzGute - g < l.gute || anzSchlechte - s < l.schlechte) {
    return zuWenige;
  }
  TUfer neu = UferLinks;
  if (bootLinks) {
    nachRechtsUebersetzen(zaehler, neu);
  } else {
    nachLinksUebersetzen(zaehler, neu);
  }
  const int gl = bei(neu, TArt::gut);
  const int sl = bei(neu, TArt::schlecht);
  const int gr = anzGute - gl;
  const int sr = anzSchlechte - sl;
  if ((gl > 0 && gl < sl) || (gr > 0 && gr < sr)) return THindernis{TEXT_MERKEN("TSchlechtGutOne", "die Schlechten wären in der Überzahl"), TEXT_MERKEN("TSchlechtGutOne", "Überzahl")};
  // A repeated state is refused even when legal, which keeps the way free of loops and bounds the
  // search depth.
  if (aufWeg[schluessel(neu)]) return THindernis{TEXT_MERKEN("TSchlechtGutOne", "diesen Zustand gab es schon"), TEXT_MERKEN("TSchlechtGutOne", "schon da")};
  return std::nullopt;
}

bool TSchlechtGutOne::zugMoeglich(int32_t zaehler, int32_t) {
  return zaehler >= 0 && zaehler <= 4 && !hindernis(zaehler);
}

TZugWorte TSchlechtGutOne::wegWorte(int32_t zaehler, int32_t versuchNr) const {
  if (zaehler < 0 || zaehler > 4) return TBackOne::wegWorte(zaehler, versuchNr);
  const std::string ladung = ladungKurz[zaehler];
  // Example: zaehler 4 gives "GS→" on crossing 0 and "←GS" on crossing 1.
  return {zugAusgeben({zaehler, versuchNr}), versuchNr % 2 == 0 ? ladung + "→" : "←" + ladung, {}, {}};
}

TZugWorte TSchlechtGutOne::zugWorte(int32_t zaehler, int32_t versuchNr) const {
  if (zaehler < 0 || zaehler > 4) return TBackOne::zugWorte(zaehler, versuchNr);
  TZugWorte w = wegWorte(zaehler, versuchNr);
  if (const auto h = hindernis(zaehler)) {
    w.grund = uebersetzen("TSchlechtGutOne", h->grund);
    w.grundKurz = uebersetzen("TSchlechtGutOne", h->kurz);
  }
  return w;
}

// The direction follows the boat, not versuchNr; the new key is appended and marked so later
// hindernis calls see it.
void TSchlechtGutOne::ziehen(int32_t zaehler, int32_t) {
  if (bei(UferLinks, TArt::boot) == 1) {
    nachRechtsUebersetzen(zaehler, UferLinks);
  } else {
    nachLinksUebersetzen(zaehler, UferLinks);
  }
  zustandBilden(UferLinks);
  zustandsListe->insertLast(std::make_unique<TString>(alsU16(zustand)));
  aufWeg[schluessel(UferLinks)] = true;
  demoSchritt();
}

void TSchlechtGutOne::zugZurueck(int32_t zaehler, int32_t) {
  // The last key is the state being left, equal to UferLinks, so aufWeg is unmarked before the
  // bank changes; afterwards the bank matches the key now last in the list.
  const std::string verlassen = alsU8(static_cast<TString*>(zustandsListe->getElemLast())->getValue());
  zustandsListe->deleteLast();
  aufWeg[schluessel(UferLinks)] = false;
  // Boat digit '0': the move had taken the boat to the right, so it comes back now.
  if (verlassen[2] == '0') {
    nachLinksUebersetzen(zaehler, UferLinks);
  } else {
    nachRechtsUebersetzen(zaehler, UferLinks);
  }
  demoSchritt();
}

// Done when nobody and no boat remain on the left bank, key "000".
bool TSchlechtGutOne::zielErreicht(int32_t) { return UferLinks[0] == 0 && UferLinks[1] == 0 && UferLinks[2] == 0; }

bool TSchlechtGutOne::allesVersucht(int32_t zaehler) { return zaehler > 3; }

std::string TSchlechtGutOne::zugAusgeben(const TZiehen& zug) {
  const TLadung& l = ladungen[zug.zaehler];
  return uebersetzen("TSchlechtGutOne", zug.versuchNr % 2 == 0 ? l.nachRechts : l.nachLinks);
}

// Example: key "220" gives left "GG SS" and right "G S B"; the left text has 5 characters, so two
// tabs follow. A count of zero adds nothing, and the space follows only a nonempty G part.
std::string TSchlechtGutOne::uferAusgeben(const std::string& schluessel) const {
  const int g = schluessel[0] - '0';
  const int s = schluessel[1] - '0';
  const auto seite = [](int gute, int schlechte) {
    std::string t(static_cast<std::size_t>(gute), 'G');
    if (!t.empty()) t += ' ';
    return t + std::string(static_cast<std::size_t>(schlechte), 'S');
  };
  std::string links = seite(g, s);
  std::string rechts = seite(anzGute - g, anzSchlechte - s);
  (schluessel[2] == '1' ? links : rechts) += " B";
  return links + (links.size() < 8 ? "\t\t" : "\t") + rechts;
}

std::vector<std::string> TSchlechtGutOne::ueberfahrtenZeilen() {
  std::vector<std::string> z = {"", ""};
  TListe& l = *aktuelleLoesung;
  for (l.reset(); !l.endpos(); l.advance()) z.push_back(zugAusgeben(static_cast<TZug*>(l.getElem())->getValue()));
  return z;
}

std::vector<std::string> TSchlechtGutOne::uferZeilen() {
  //: Heading of the bank memo. The right bank's heading must reach the second tab stop (just inside
  //: "GGG SS B"): one tab after a left heading wider than that, two after a narrower one.
  std::vector<std::string> z = {uebersetzen("TSchlechtGutOne", "Linkes Ufer\tRechtes Ufer")};
  TListe& l = *zustandsListe;
  for (l.reset(); !l.endpos(); l.advance()) z.push_back(uferAusgeben(alsU8(static_cast<TString*>(l.getElem())->getValue())));
  return z;
}

void TSchlechtGutOne::schlechtGutAusgeben() {
  if (anzeige) anzeige(ueberfahrtenZeilen(), uferZeilen());
}

void TSchlechtGutOne::demoSchritt() {
  // Outside a demonstration or after a cancel, moves pass without showing or waiting; otherwise
  // both memos are refreshed and the run waits for the next step, which may set abbruch.
  if (!laufSteuerung().demoAktiv() || abbruch) return;
  schlechtGutAusgeben();
  laufSteuerung().aufWeiterWarten(abbruch);
}
