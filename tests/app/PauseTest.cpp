#include <QCoreApplication>
#include <QLineEdit>
#include <QTimer>
#include <ctime>

#include "app/Seite.h"
#include "support/GuiFixture.h"

namespace {

double prozessZeit() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

using Pause = GuiTest;

// A demonstration that waits for "Weiter" costs (almost) no processor time: the pause sleeps
// in the event loop instead of polling.
TEST_F(Pause, WartenKostetKeineRechenzeit) {
  seiteZeigen(blatt("TabSheetZahl"));
  double cpuAmAnfang = 0;
  double cpuVerbraucht = -1;
  beiPause = [&](int n) {
    if (n > 1) {
      klick("BitBtnEnde");
      return;
    }
    cpuAmAnfang = prozessZeit();
    // Nobody presses "Weiter" for 1.5 s; then a timer presses "Ende".
    QTimer::singleShot(1500, form.get(), [&] {
      cpuVerbraucht = prozessZeit() - cpuAmAnfang;
      klick("BitBtnEnde");
    });
  };
  klick("BitBtnZahlDemo");
  ASSERT_GE(cpuVerbraucht, 0.0);
  EXPECT_LT(cpuVerbraucht, 0.3);
  EXPECT_EQ(finde<QLineEdit>("EditZahl")->text(), "381654729");
}

// The per-move pump of a plain search lets a click on the cancel button through.
TEST_F(Pause, EreignispumpeLaesstAbbrechenDurch) {
  // A page whose search is the loop below.
  struct TSchleifenSeite : TSeite {
    explicit TSchleifenSeite(TSeitenHost& host) : TSeite(host, "TabSheetSchleife", "Schleife", "Schleife") {}
    bool* abbruchZiel() override { return &abbruch; }
    bool abbruch = false;
  } seite(*form);
  auto lauf = form->laufBeginnen(seite, {.knoepfe = TButtonSorte::abbrechen});
  QTimer::singleShot(50, form.get(), [&] { klick("BitBtnAbbrechen"); });
  long zuege = 0;
  while (!seite.abbruch && zuege < 2000000000L) {
    form->steuerung().ereignisseVerarbeiten();
    ++zuege;
  }
  EXPECT_TRUE(seite.abbruch);
  lauf.reset();
  EXPECT_FALSE(aktiv("BitBtnAbbrechen"));
}

}  // namespace
