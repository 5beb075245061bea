#include "backtracking/pumpTakt.h"

#include <algorithm>

TPumpTakt::TPumpTakt(TUhr u) : uhr(std::move(u)) {
  letzteUhr = letzterPump = uhr();
}

void TPumpTakt::verarbeitet() { letzteUhr = letzterPump = uhr(); }

bool TPumpTakt::uhrFragen() {
  using namespace std::chrono;
  const auto jetztZeit = uhr();
  const auto seitUhr = jetztZeit - letzteUhr;
  // Aim at one clock read per millisecond: grow by at most a factor of two per read (a few
  // quick moves prove little), shrink at once in proportion when moves became slow.
  if (seitUhr < microseconds(500)) {
    schritt = std::min<uint32_t>(schritt * 2, 1u << 20);
  } else if (seitUhr > milliseconds(2)) {
    const auto anteil = static_cast<double>(duration_cast<nanoseconds>(milliseconds(1)).count()) /
                        static_cast<double>(duration_cast<nanoseconds>(seitUhr).count());
    schritt = std::max<uint32_t>(1, static_cast<uint32_t>(schritt * anteil));
  }
  letzteUhr = jetztZeit;
  return jetztZeit - letzterPump >= abstand;
}
