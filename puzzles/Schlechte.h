#pragma once
// Three bad (S) and three good (G) people cross a river in a boat (B) for two. On neither bank
// may the bad outnumber the good while good ones are there. One move is one crossing with one
// of five loads; no bank state may repeat on the way. The first solution is searched.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backtracking/backclss.h"

enum class TArt { gut, schlecht, boot };

// The left bank: good persons, bad persons, boat (1 = on the left, 0 = on the right).
using TUfer = std::array<uint16_t, 3>;

class TSchlechtGutOne : public TBackOne {
 public:
  TSchlechtGutOne();
  ~TSchlechtGutOne() override;

  // zaehler 0..4: one good, two good, one bad, two bad, one good and one bad.
  // versuchNr is the number of the crossing: even ones go left to right.
  void ziehen(int32_t zaehler, int32_t versuchNr) override;
  void zugZurueck(int32_t zaehler, int32_t versuchNr) override;
  bool zugMoeglich(int32_t zaehler, int32_t versuchNr) override;
  bool zielErreicht(int32_t zaehler) override;
  bool allesVersucht(int32_t zaehler) override;
  // The crossing in the words of the crossings memo, labelled by its load and direction ("GS→"),
  // with the reason when it cannot be made.
  TZugWorte zugWorte(int32_t zaehler, int32_t versuchNr) const override;
  TZugWorte wegWorte(int32_t zaehler, int32_t versuchNr) const override;

  // Hands both memos' lines to `anzeige`.
  void schlechtGutAusgeben();
  // The crossings memo: two empty lines, then one line per move of the way, so that each
  // crossing stands beside the bank state it produces.
  std::vector<std::string> ueberfahrtenZeilen();
  // The bank memo: the heading, then one line per state of the way, the start included. A line
  // is the left bank, two tabs (one after a left text of 8 characters or more), the right bank.
  std::vector<std::string> uferZeilen();

  // Where a demonstration and the result write the two memos.
  std::function<void(const std::vector<std::string>& ueberfahrten, const std::vector<std::string>& ufer)> anzeige;

  std::unique_ptr<TListe> zustandsListe;  // TString keys such as "331", the start first
  uint8_t anzGute = 3;
  uint8_t anzSchlechte = 3;
  TUfer UferLinks{3, 3, 1};
  std::string zustand;  // key of the state built last

 private:
  void nachRechtsUebersetzen(int32_t zaehler, TUfer& ufer) const;
  void nachLinksUebersetzen(int32_t zaehler, TUfer& ufer) const;
  void zustandBilden(const TUfer& ufer);
  // Why load zaehler (0..4) cannot cross now (and in a word or two); none when it can.
  struct THindernis {
    const char* grund;
    const char* kurz;
  };
  std::optional<THindernis> hindernis(int32_t zaehler) const;
  static std::string zugAusgeben(const TZiehen& zug);
  std::string uferAusgeben(const std::string& schluessel) const;
  void demoSchritt();
  // The index beside zustandsListe: which bank states are on the way, by their counts.
  static std::size_t schluessel(const TUfer& ufer) { return (ufer[0] * 4u + ufer[1]) * 2u + ufer[2]; }
  std::array<bool, 32> aufWeg{};
};
