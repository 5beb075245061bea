/*
 * Tests the seeded generator in zufall. startwertSetzen fixes the sequence, and zahl(grenze) draws
 * values from 0 to grenze - 1.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "lib/zufall.h"

namespace {
// Reseeds before drawing, so two calls with the same seed must return identical sequences.
std::vector<int32_t> folge(uint64_t startwert, int32_t grenze, int n) {
  zufall::startwertSetzen(startwert);
  std::vector<int32_t> z;
  for (int i = 0; i < n; ++i) z.push_back(zufall::zahl(grenze));
  return z;
}
}  // namespace

TEST(Zufall, GleicherStartwertGibtDieselbeFolge) {
  EXPECT_EQ(folge(42, 1000, 50), folge(42, 1000, 50));
  EXPECT_NE(folge(42, 1000, 50), folge(43, 1000, 50));
}

TEST(Zufall, ZahlenLiegenUnterDerGrenzeUndKommenAlleVor) {
  zufall::startwertSetzen(7);
  std::array<int, 6> haeufigkeit{};
  for (int i = 0; i < 6000; ++i) {
    const int32_t z = zufall::zahl(6);
    ASSERT_GE(z, 0);
    ASSERT_LT(z, 6);
    ++haeufigkeit[static_cast<std::size_t>(z)];
  }
  // Roughly uniform: each value near 1000 of 6000 draws.
  for (int h : haeufigkeit) {
    EXPECT_GT(h, 850);
    EXPECT_LT(h, 1150);
  }
  // With a limit of 1 the only possible value is 0.
  EXPECT_EQ(zufall::zahl(1), 0);
}
