#include <gtest/gtest.h>

#include <string>

#include "lib/uebersetzung.h"

namespace {
std::string gross(const char* kontext, const char* quelle) { return std::string(kontext) + ":" + quelle; }
}  // namespace

// The placeholders as QString::arg fills them: in the pattern's order, whatever the values hold.
TEST(Uebersetzung, PlatzhalterWerdenEingesetzt) {
  struct TFall {
    const char* muster;
    std::initializer_list<std::string_view> werte;
    const char* ergebnis;
  };
  const TFall faelle[] = {
      {"Dame in Zeile %1, Spalte %2", {"3", "5"}, "Dame in Zeile 3, Spalte 5"},
      {"Spalte %2 vor Zeile %1", {"3", "5"}, "Spalte 5 vor Zeile 3"},
      {"%1 enthält %2", {"%2", "x"}, "%2 enthält x"},          // a value is not read as a pattern
      {"100 % und %3", {"a"}, "100 % und %3"},                 // no value for %3: it stays
      {"%1%1", {"ab"}, "abab"},
      {"", {}, ""},
  };
  for (const TFall& f : faelle) EXPECT_EQ(text::arg(f.muster, f.werte), f.ergebnis) << f.muster;
}

// Without a translator the kern speaks German; with one every text goes through it, and a
// translator set later is asked anew.
TEST(Uebersetzung, OhneUndMitUebersetzer) {
  EXPECT_EQ(uebersetzen("Dame", "Zeile"), "Zeile");
  text::uebersetzerSetzen(&gross);
  EXPECT_EQ(uebersetzen("Dame", "Zeile"), "Dame:Zeile");
  EXPECT_EQ(uebersetzen("Springer", "Zeile"), "Springer:Zeile");
  text::uebersetzerSetzen(nullptr);
  EXPECT_EQ(uebersetzen("Dame", "Zeile"), "Zeile");
}
