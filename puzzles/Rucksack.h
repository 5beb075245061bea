#pragma once
// The knapsack: from ten gifts the most valuable selection that stays within a maximum weight,
// each gift at most once. A move takes one gift, gifts are taken in ascending order, so every
// selection is visited exactly once; the search of all solutions keeps the most valuable one.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backtracking/backclss.h"

// Gift number inside the program (the page shows 1..10).
using TAnzahl = int32_t;
constexpr TAnzahl anzahlGeschenke = 10;

struct TGeschenk {
  uint8_t wert = 0;
  uint8_t gewicht = 0;
  bool gewaehlt = false;
};

using TGeschenke = std::array<TGeschenk, anzahlGeschenke>;

// The table the page starts with.
TGeschenke rucksackStarttabelle();

// Total value and weight of the gifts of a move list.
struct TRucksackSumme {
  int32_t wert = 0;
  int32_t gewicht = 0;
};

class TRucksackAll : public TBackAll {
 public:
  TRucksackAll(int32_t m, const TGeschenke& g);

  // zaehler 0..9 is gift zaehler + 1.
  void ziehen(int32_t zaehler, int32_t versuchNr) override;
  void zugZurueck(int32_t zaehler, int32_t versuchNr) override;
  bool zugMoeglich(int32_t zaehler, int32_t versuchNr) override;
  bool zielErreicht(int32_t zaehler) override;
  bool allesVersucht(int32_t zaehler) override;
  int32_t bewerteLoesung(TListe& l) override;
  // "Geschenk 7" by the number the page shows, with the reason when it cannot be taken.
  TZugWorte zugWorte(int32_t zaehler, int32_t versuchNr) const override;
  TZugWorte wegWorte(int32_t zaehler, int32_t versuchNr) const override;

  // The lines a memo shows for a selection: heading, one line per gift, value, weight.
  // memo2 marks the memo of the best selection so far.
  std::vector<std::string> zeigeRucksackLoesung(TListe& l, bool memo2) const;
  TRucksackSumme summe(TListe& l) const;

  // Where a demonstration writes the current selection and the best one so far.
  std::function<void(const std::vector<std::string>&)> anzeige;
  std::function<void(const std::vector<std::string>&)> anzeigeBeste;

  TGeschenke geschenke;
  int32_t aktuellerWert = 0;
  int32_t aktuellesGewicht = 0;
  int32_t maxGewicht;

 private:
  // The gift is not in the knapsack and its weight still fits.
  bool passt(int32_t zaehler) const;
  // zaehler of the last move on aktuelleLoesung (-1: none), asked for every candidate; kept
  // here so that the check need not look the move up each time.
  int32_t letztesGeschenk = -1;
  void demoSchritt();
};

// A whole number as the page accepts it: leading blanks, one sign, then decimal digits or,
// after "$", "x" or "0x", hexadecimal ones; nothing else, and at least one digit.
std::optional<int32_t> rucksackZahl(std::string_view text);

// The page's input, checked; `fehler` holds the message of the first bad entry, if any.
struct TRucksackEingabe {
  int32_t maxGewicht = 0;
  TGeschenke geschenke{};
  std::string fehler;
};

TRucksackEingabe rucksackDatenLesen(std::string_view hoechstgewicht, const std::array<std::string, anzahlGeschenke>& werte,
                                    const std::array<std::string, anzahlGeschenke>& gewichte);
