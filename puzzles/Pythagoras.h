#pragma once
// Pythagoras: the shortest chain of the seven relations of the right triangle that leads from
// two given pieces (a, b, c, h, p, q) to a sought one. A relation is applicable when exactly
// two of its three pieces are known; applying it makes the third one known. Branch and bound
// on the length of the chain.

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backtracking/backclss.h"

// A set of 8-bit characters: here, piece letters.
using Tset = std::bitset<256>;
using TRegelFeld = std::array<Tset, 7>;

constexpr int32_t anzahlRegeln = 7;

// The relations as the page writes them, by their number.
extern const std::array<const char*, anzahlRegeln> pythRegelText;

// A set of piece letters, e.g. pythMenge("ab").
Tset pythMenge(const std::string& buchstaben);
// Why no search starts for these given pieces and the sought one (what the page says), or nothing.
std::optional<std::string> pythVerweigerung(const Tset& geg, char16_t ges);

class TPythBacktrack : public TBacktrack {
 public:
  TPythBacktrack(const Tset& geg, char16_t ges);

  // zaehler 0..6 is the relation, versuchNr its place in the chain.
  void ziehen(int32_t zaehler, int32_t versuchNr) override;
  void zugZurueck(int32_t zaehler, int32_t versuchNr) override;
  bool zugMoeglich(int32_t zaehler, int32_t versuchNr) override;
  bool zielErreicht(int32_t zaehler) override;
  bool allesVersucht(int32_t zaehler) override;
  int32_t bewerteLoesung(TListe& l) override;
  // "a²=h²+p² liefert p": the relation and the piece it yields, labelled by the relation.
  TZugWorte zugWorte(int32_t zaehler, int32_t versuchNr) const override;
  TZugWorte wegWorte(int32_t zaehler, int32_t versuchNr) const override;

  // The lines of the result memo for a chain of relations.
  std::vector<std::string> pythListenAusgabe(TListe& l) const;

  // Where a demonstration writes the chain being tried.
  std::function<void(const std::vector<std::string>&)> anzeige;

  Tset startStuecke;
  Tset bekannteStuecke;
  char16_t gesucht;
  TRegelFeld Regelfeld;

 private:
  static int32_t anzahlElemente(const Tset& s) { return static_cast<int32_t>(s.count()); }
  void demoSchritt();
};
