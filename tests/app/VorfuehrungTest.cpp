#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTimer>
#include <ctime>

#include "app/Vorfuehrung.h"
#include "support/GuiFixture.h"

namespace {

double prozessZeit() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

class Vorfuehrung : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    seiteZeigen(blatt("TabSheetZahl"));
  }
  // Autoplay is remembered: every test leaves it as a new user finds it.
  void TearDown() override {
    if (form) {
      form->vorfuehrung->automatischSetzen(false);
      form->vorfuehrung->tempoSetzen(TVorfuehrung::tempoStart);
    }
    GuiTest::TearDown();
  }
  QString zuege() const { return finde<QLabel>("LabelZuege")->text(); }
};

TEST_F(Vorfuehrung, SteuerelementeUndGrundeinstellung) {
  EXPECT_FALSE(form->vorfuehrung->automatisch());
  EXPECT_EQ(form->vorfuehrung->tempo(), 5);
  EXPECT_EQ(finde<QLabel>("LabelTempo")->text(), "5 Schritte je Sekunde");
  form->vorfuehrung->tempoSetzen(1);
  EXPECT_EQ(finde<QLabel>("LabelTempo")->text(), "1 Schritt je Sekunde");
  EXPECT_EQ(form->vorfuehrung->verzoegerung().count(), 1000);
  form->vorfuehrung->tempoSetzen(TVorfuehrung::tempoMax);
  EXPECT_EQ(finde<QLabel>("LabelTempo")->text(), "so schnell wie möglich");
  EXPECT_EQ(form->vorfuehrung->verzoegerung().count(), 0);
  EXPECT_EQ(zuege(), "");
}

// Autoplay plays the whole demonstration: the same pauses and the same result as 207 clicks.
TEST_F(Vorfuehrung, AutomatischGleichtWeiterKlicken) {
  beiPause = [&](int) { klick("BitBtnWeiter"); };
  klick("BitBtnZahlDemo");
  const int geklickt = pausen;
  EXPECT_EQ(geklickt, 207);

  pausen = 0;
  form->vorfuehrung->tempoSetzen(TVorfuehrung::tempoMax);
  klick("BitBtnAutomatisch");
  EXPECT_TRUE(form->vorfuehrung->automatisch());
  beiPause = [&](int) {};
  klick("BitBtnZahlDemo");
  EXPECT_EQ(pausen, geklickt);
  EXPECT_EQ(finde<QLineEdit>("EditZahl")->text(), "381654729");
  EXPECT_TRUE(zuege().startsWith("Züge: 109, zurückgenommen: 100, ")) << zuege().toStdString();
  EXPECT_TRUE(zuege().endsWith(" s"));
}

// Turning autoplay off freezes the demonstration at its step; "Weiter" still steps at once.
TEST_F(Vorfuehrung, AusschaltenHaeltAn) {
  form->vorfuehrung->tempoSetzen(50);
  form->vorfuehrung->automatischSetzen(true);
  int angehalten = -1;
  beiPause = [&](int n) {
    if (n == 5) {
      form->vorfuehrung->automatischSetzen(false);
      // Four autoplay delays later, still the same step.
      QTimer::singleShot(80, form.get(), [&] {
        angehalten = pausen;
        klick("BitBtnWeiter");
      });
    } else if (n == 6) {
      EXPECT_EQ(angehalten, 5);
      klick("BitBtnEnde");
    }
  };
  klick("BitBtnZahlDemo");
  EXPECT_EQ(angehalten, 5);
  EXPECT_EQ(pausen, 6);
  EXPECT_EQ(finde<QLineEdit>("EditZahl")->text(), "381654729");
  erwarteLeerlauf(blatt("TabSheetZahl"), {"BitBtnZahlOne"}, true);
}

// A slowly playing demonstration sleeps between its steps.
TEST_F(Vorfuehrung, LangsamesAbspielenKostetKaumRechenzeit) {
  form->vorfuehrung->tempoSetzen(2);
  form->vorfuehrung->automatischSetzen(true);
  double anfang = 0;
  double verbraucht = -1;
  int pausenImMessfenster = 0;
  beiPause = [&](int n) {
    if (n == 1) {
      anfang = prozessZeit();
      QTimer::singleShot(1500, form.get(), [&] {
        verbraucht = prozessZeit() - anfang;
        pausenImMessfenster = pausen;
        klick("BitBtnEnde");
      });
    }
  };
  klick("BitBtnZahlDemo");
  ASSERT_GE(verbraucht, 0.0);
  EXPECT_LT(verbraucht, 0.3);
  // Two steps a second: about three more pauses in 1.5 s, not hundreds.
  EXPECT_GE(pausenImMessfenster, 2);
  EXPECT_LE(pausenImMessfenster, 6);
}

TEST_F(Vorfuehrung, LeertasteSchaltetWaehrendDesLaufs) {
  QKeyEvent leer(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  // Idle: Space keeps its usual meaning.
  QApplication::sendEvent(form.get(), &leer);
  EXPECT_FALSE(form->vorfuehrung->automatisch());
  bool an = false;
  beiPause = [&](int n) {
    if (n == 1) {
      QKeyEvent taste(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
      QApplication::sendEvent(form->PageControl, &taste);
      an = form->vorfuehrung->automatisch();
    }
    klick("BitBtnEnde");
  };
  klick("BitBtnZahlDemo");
  EXPECT_TRUE(an);
}

// While a plain search runs, the counts grow; the window shows them as it pumps its events.
TEST_F(Vorfuehrung, ZaehlerWaehrendUndNachDemLauf) {
  klick("BitBtnZahlOne");
  EXPECT_TRUE(zuege().startsWith("Züge: 109, zurückgenommen: 100, ")) << zuege().toStdString();
  EXPECT_EQ(TVorfuehrung::zaehlerText({17739767, 17739703}, 0.84), "Züge: 17 739 767, zurückgenommen: 17 739 703, 0,8 s");
  EXPECT_EQ(TVorfuehrung::zaehlerText({999, 0}, std::nullopt), "Züge: 999, zurückgenommen: 0");
  EXPECT_EQ(TVorfuehrung::zaehlerText({1000, 1000000}, 12.0), "Züge: 1 000, zurückgenommen: 1 000 000, 12,0 s");
  // The counts of the longest search (the knight's tour on 8 × 8) fit the line, time included.
  auto* zeile = finde<QLabel>("LabelZuege");
  EXPECT_LE(zeile->fontMetrics().horizontalAdvance(TVorfuehrung::zaehlerText({17739767, 17739704}, 123.4)),
            zeile->width());
}

TEST(VorfuehrungEinstellung, UeberlebtDenNeustart) {
  {
    TForm1 form(std::make_unique<TSkriptDialoge>());
    form.vorfuehrung->automatischSetzen(true);
    form.vorfuehrung->tempoSetzen(20);
  }
  {
    TForm1 form(std::make_unique<TSkriptDialoge>());
    EXPECT_TRUE(form.vorfuehrung->automatisch());
    EXPECT_EQ(form.vorfuehrung->tempo(), 20);
    EXPECT_TRUE(form.findChild<QAbstractButton*>(QStringLiteral("BitBtnAutomatisch"))->isChecked());
    form.vorfuehrung->automatischSetzen(false);
    form.vorfuehrung->tempoSetzen(TVorfuehrung::tempoStart);
  }
  TForm1 form(std::make_unique<TSkriptDialoge>());
  EXPECT_FALSE(form.vorfuehrung->automatisch());
}

}  // namespace
