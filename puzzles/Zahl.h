#pragma once
// The nine-digit number of the digits 1..9 whose first i digits are divisible by i.
// One move appends one digit, one undo removes it: the engine in its plainest form.

#include <cstdint>
#include <functional>
#include <string>

#include "backtracking/backclss.h"

class TZahlOne : public TBackOne {
 public:
  // zaehler 0..8 stands for the digit zaehler + 1; versuchNr is the digit's position.
  void ziehen(int32_t zaehler, int32_t versuchNr) override;
  void zugZurueck(int32_t zaehler, int32_t versuchNr) override;
  bool zugMoeglich(int32_t zaehler, int32_t versuchNr) override;
  bool zielErreicht(int32_t zaehler) override;
  bool allesVersucht(int32_t zaehler) override;
  // "Ziffer 3 an Stelle 2", with the reason when the digit cannot go there.
  TZugWorte zugWorte(int32_t zaehler, int32_t versuchNr) const override;
  TZugWorte wegWorte(int32_t zaehler, int32_t versuchNr) const override;

  // Shows the number in a demonstration; an empty text clears the field.
  std::function<void(const std::string&)> anzeige;

  int32_t zahl = 0;
  uint16_t benutzt = 0;  // bit d set: digit d is placed

 private:
  void zeigen(const std::string& text);
};
