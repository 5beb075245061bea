/*
 * Gift selections for the knapsack are enumerated by backtracking, with gifts taken only in
 * ascending number. ziehen and zugZurueck keep the running value, running weight and gewaehlt
 * flags in step with the move list. A selection is complete once no higher gift still fits, and
 * its rating is its value. The file also turns a move list into display lines with totals, pauses
 * the demonstration, and parses and range-checks the page's text input into a weight limit and
 * gifts.
 */
#include "puzzles/Rucksack.h"

#include <algorithm>

#include "lib/uebersetzung.h"

namespace {
// The gift index of the move at the list's current position, taken from ziehen.zaehler of its
// TZug.
int32_t geschenkVon(const TListe& l) {
  return static_cast<const TZug*>(l.getElem())->ziehen.zaehler;
}

// Parses with rucksackZahl and accepts only von…bis inclusive, so "300" against 1…255 gives
// nullopt, as does unparsable text.
std::optional<int32_t> imBereich(std::string_view text, int32_t von, int32_t bis) {
  const auto zahl = rucksackZahl(text);
  if (!zahl || *zahl < von || *zahl > bis) return std::nullopt;
  return zahl;
}
}  // namespace

// The ten default gifts: each value pairs with the weight at the same index, and none is chosen
// yet.
TGeschenke rucksackStarttabelle() {
  constexpr uint8_t werte[anzahlGeschenke] = {10, 25, 15, 18, 22, 20, 12, 23, 24, 16};
  constexpr uint8_t gewichte[anzahlGeschenke] = {20, 35, 30, 40, 30, 45, 10, 15, 50, 50};
  TGeschenke g;
  for (TAnzahl i = 0; i < anzahlGeschenke; ++i) g[i] = {werte[i], gewichte[i], false};
  return g;
}

TRucksackAll::TRucksackAll(int32_t m, const TGeschenke& g) : TBackAll(false), geschenke(g), maxGewicht(m) {}

// The limit itself is allowed: at weight 40 with limit 50, a gift of weight 10 still fits.
bool TRucksackAll::passt(int32_t zaehler) const {
  const TGeschenk& g = geschenke[zaehler];
  return !g.gewaehlt && aktuellesGewicht + g.gewicht <= maxGewicht;
}

bool TRucksackAll::zugMoeglich(int32_t zaehler, int32_t) {
  // Ascending gift numbers only: each selection is visited once.
  return letztesGeschenk < zaehler && passt(zaehler);
}

// letztesGeschenk becomes this gift, so zugMoeglich then admits only higher numbers.
void TRucksackAll::ziehen(int32_t zaehler, int32_t) {
  TGeschenk& g = geschenke[zaehler];
  aktuellerWert += g.wert;
  aktuellesGewicht += g.gewicht;
  g.gewaehlt = true;
  letztesGeschenk = zaehler;
  // The running totals are already updated here, so a demonstration shows the selection including
  // this gift.
  demoSchritt();
}

void TRucksackAll::zugZurueck(int32_t zaehler, int32_t) {
  TGeschenk& g = geschenke[zaehler];
  aktuellerWert -= g.wert;
  aktuellesGewicht -= g.gewicht;
  g.gewaehlt = false;
  // The engine has already removed the move: the list's last move is the one before it.
  letztesGeschenk = aktuelleLoesung->empty() ? -1 : static_cast<TZug*>(aktuelleLoesung->getElemLast())->ziehen.zaehler;
  demoSchritt();
}

TZugWorte TRucksackAll::wegWorte(int32_t zaehler, int32_t) const {
  return {text::arg(uebersetzen("TRucksackAll", "Geschenk %1"), {text::zahl(zaehler + 1)}), std::to_string(zaehler + 1), {}, {}};
}

// Only one reason is given, checked in this order: already chosen, then lower number, then too
// heavy. A fitting gift gets no reason, and an index outside 0…9 goes to the base class.
TZugWorte TRucksackAll::zugWorte(int32_t zaehler, int32_t versuchNr) const {
  if (zaehler < 0 || zaehler >= anzahlGeschenke) return TBackOne::zugWorte(zaehler, versuchNr);
  TZugWorte w = wegWorte(zaehler, versuchNr);
  const TGeschenk& g = geschenke[zaehler];
  if (g.gewaehlt) {
    w.grund = uebersetzen("TRucksackAll", "schon im Rucksack");
    w.grundKurz = uebersetzen("TRucksackAll", "schon drin");
  } else if (zaehler < letztesGeschenk) {
    w.grund = text::arg(uebersetzen("TRucksackAll", "Nummer kleiner als %1"), {text::zahl(letztesGeschenk + 1)});
    w.grundKurz = uebersetzen("TRucksackAll", "kleinere Nr.");
  } else if (aktuellesGewicht + g.gewicht > maxGewicht) {
    w.grund = text::arg(uebersetzen("TRucksackAll", "zu schwer: %1 + %2 > %3"),
                        {text::zahl(aktuellesGewicht), text::zahl(g.gewicht), text::zahl(maxGewicht)});
    w.grundKurz = uebersetzen("TRucksackAll", "zu schwer");
  }
  return w;
}

bool TRucksackAll::zielErreicht(int32_t zaehler) {
  // A selection is complete when no higher-numbered gift can be taken any more. zaehler is the
  // gift just taken, so the order rule of zugMoeglich holds for every higher one.
  for (int32_t hoeher = zaehler + 1; hoeher < anzahlGeschenke; ++hoeher)
    if (passt(hoeher)) return false;
  return true;
}

bool TRucksackAll::allesVersucht(int32_t zaehler) { return zaehler == anzahlGeschenke - 1; }

// The rating is the running value, which ziehen and zugZurueck keep equal to the sum over the
// current move list.
int32_t TRucksackAll::bewerteLoesung(TListe&) { return aktuellerWert; }

// Walks the list from its start, so the list's current position is left at its end.
TRucksackSumme TRucksackAll::summe(TListe& l) const {
  TRucksackSumme s;
  for (l.reset(); !l.endpos(); l.advance()) {
    const TGeschenk& g = geschenke[geschenkVon(l)];
    s.wert += g.wert;
    s.gewicht += g.gewicht;
  }
  return s;
}

std::vector<std::string> TRucksackAll::zeigeRucksackLoesung(TListe& l, bool memo2) const {
  std::vector<std::string> zeilen;
  if (memo2) {
    zeilen.push_back(uebersetzen("TRucksackAll", "Die bisherige optimale Geschenke-Auswahl sieht so aus:"));
  } else if (laufSteuerung().demoAktiv()) {
    zeilen.push_back(uebersetzen("TRucksackAll", "Die aktuelle Geschenke-Auswahl sieht so aus:"));
  } else {
    zeilen.push_back(uebersetzen("TRucksackAll", "Die optimale Geschenke-Auswahl sieht so aus:"));
  }
  const std::string& geschenk = uebersetzen("TRucksackAll", "Geschenk: %1");
  for (l.reset(); !l.endpos(); l.advance()) zeilen.push_back(text::arg(geschenk, {text::zahl(geschenkVon(l) + 1)}));
  // summe walks l again after the gift lines, resetting it first, so the second pass is
  // unaffected.
  const TRucksackSumme s = summe(l);
  zeilen.push_back(text::arg(uebersetzen("TRucksackAll", "Wert: %1"), {text::zahl(s.wert)}));
  zeilen.push_back(text::arg(uebersetzen("TRucksackAll", "Gewicht: %1"), {text::zahl(s.gewicht)}));
  return zeilen;
}

// Shows nothing outside a demonstration or after a cancel. The best selection is shown only once
// one exists.
void TRucksackAll::demoSchritt() {
  if (!laufSteuerung().demoAktiv() || abbruch) return;
  if (anzeige) anzeige(zeigeRucksackLoesung(*aktuelleLoesung, false));
  if (!besteLoesung->empty() && anzeigeBeste) anzeigeBeste(zeigeRucksackLoesung(*besteLoesung, true));
  laufSteuerung().aufWeiterWarten(abbruch);
}

// Accepts leading spaces and an optional sign. A "$", "x" or "0x" prefix (any case) selects hex,
// otherwise the digits are decimal. Any other character, trailing spaces included, or no digits at
// all gives nullopt. Example: " -$1F" reads 1 then F = 15, giving 31 and then -31.
std::optional<int32_t> rucksackZahl(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negativ = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
  int basis = 10;
  if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    basis = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    basis = 16;
    i += 2;
  }
  if (i == text.size()) return std::nullopt;
  // Far beyond every range the page allows, and far from overflowing 64 bits.
  constexpr int64_t grenze = int64_t{1} << 40;
  int64_t betrag = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    int ziffer;
    if (c >= '0' && c <= '9') {
      ziffer = c - '0';
    } else if (basis == 16 && c >= 'a' && c <= 'f') {
      ziffer = c - 'a' + 10;
    } else if (basis == 16 && c >= 'A' && c <= 'F') {
      ziffer = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    // Once betrag reaches 2^40 it stays there, so an overlong digit string ends outside int32 and
    // is rejected below instead of wrapping. 2^40 × 16 + 15 stays far inside int64.
    betrag = std::min(betrag * basis + ziffer, grenze);
  }
  const int64_t wert = negativ ? -betrag : betrag;
  if (wert < INT32_MIN || wert > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(wert);
}

// Checks the weight limit first, then each gift's value before its weight. It stops at the first
// error with fehler set, with the gifts before that one already filled in.
TRucksackEingabe rucksackDatenLesen(std::string_view hoechstgewicht, const std::array<std::string, anzahlGeschenke>& werte,
                                    const std::array<std::string, anzahlGeschenke>& gewichte) {
  TRucksackEingabe e;
  const auto m = imBereich(hoechstgewicht, 1, 9999);
  if (!m) {
    e.fehler = uebersetzen("rucksack", "Für das Höchstgewicht sind nur ganze Zahlen von 1 bis 9999 zugelassen");
    return e;
  }
  e.maxGewicht = *m;
  for (TAnzahl i = 0; i < anzahlGeschenke; ++i) {
    const auto wert = imBereich(werte[i], 1, 255);
    if (!wert) {
      e.fehler = uebersetzen("rucksack", "Für den Wert sind nur ganze Zahlen von 1 bis 255 zugelassen");
      return e;
    }
    const auto gewicht = imBereich(gewichte[i], 1, 255);
    if (!gewicht) {
      e.fehler = uebersetzen("rucksack", "Für das Gewicht sind nur ganze Zahlen von 1 bis 255 zugelassen");
      return e;
    }
    e.geschenke[i] = {static_cast<uint8_t>(*wert), static_cast<uint8_t>(*gewicht), false};
  }
  return e;
}
