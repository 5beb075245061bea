#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "backtracking/pumpTakt.h"

namespace {

using namespace std::chrono;

// A search whose every move costs `kosten` of simulated time asks the throttle once per move.
// Whatever a move costs, events must come at most every 15 ms and soon enough for the cancel
// button (well within a tenth of a second), and cheap moves must rarely read the clock.
TEST(PumpTakt, AbstandUndUhrLesenJeZugkosten) {
  struct Fall {
    nanoseconds kosten;
    nanoseconds dauer;
  };
  const Fall faelle[] = {{nanoseconds(20), milliseconds(500)},
                         {microseconds(3), seconds(2)},
                         {microseconds(200), seconds(5)},
                         {milliseconds(8), seconds(20)}};
  for (const Fall& f : faelle) {
    steady_clock::time_point t{};
    long uhrLesen = 0;
    TPumpTakt takt([&] {
      ++uhrLesen;
      return t;
    });
    uhrLesen = 0;
    steady_clock::time_point letzterPump = t;
    nanoseconds kuerzester = hours(1);
    nanoseconds laengster{0};
    long zuege = 0;
    long pumpen = 0;
    while (t - steady_clock::time_point{} < f.dauer) {
      t += f.kosten;
      ++zuege;
      if (takt.jetzt()) {
        const nanoseconds abstand = t - letzterPump;
        kuerzester = std::min(kuerzester, abstand);
        laengster = std::max(laengster, abstand);
        letzterPump = t;
        ++pumpen;
        takt.verarbeitet();
      }
    }
    SCOPED_TRACE(f.kosten.count());
    EXPECT_GT(pumpen, 10);
    EXPECT_GE(kuerzester, TPumpTakt::abstand);
    EXPECT_LE(laengster, milliseconds(40));
    // About one clock read per millisecond of search, never one per move for cheap moves.
    if (f.kosten < microseconds(1)) {
      EXPECT_LT(uhrLesen * 1000, zuege);
    }
    EXPECT_LT(uhrLesen, 4 * duration_cast<milliseconds>(f.dauer).count() + 100);
  }
}

}  // namespace
