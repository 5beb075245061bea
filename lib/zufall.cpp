#include "lib/zufall.h"

#include <chrono>
#include <random>

namespace zufall {

namespace {
std::mt19937_64& generator() {
  static std::mt19937_64 g(5489u);
  return g;
}
}  // namespace

void startwertSetzen(uint64_t startwert) { generator().seed(startwert); }

void startwertAusUhr() {
  startwertSetzen(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

int32_t zahl(int32_t grenze) {
  if (grenze <= 1) return 0;
  // Rejection keeps every value equally likely (a plain modulo would favour the small ones);
  // written out rather than std::uniform_int_distribution so that a seed gives the same
  // sequence with every standard library.
  const uint64_t g = static_cast<uint64_t>(grenze);
  const uint64_t grenzeGanz = UINT64_MAX - UINT64_MAX % g;
  uint64_t z;
  do {
    z = generator()();
  } while (z >= grenzeGanz);
  return static_cast<int32_t>(z % g);
}

}  // namespace zufall
