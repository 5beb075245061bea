#include "app/Ansicht.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <cmath>

#include "support/GuiFixture.h"

namespace {

using Ansicht = GuiTest;

QAction* eintrag(QToolButton* knopf, int prozent) {
  for (QAction* a : knopf->menu()->actions())
    if (a->text() == QStringLiteral("%1 %").arg(prozent)) return a;
  return nullptr;
}

// The size chosen in the menu is remembered; a size other than the running one (100 % here)
// needs a restart, which is offered and here declined.
TEST_F(Ansicht, GroesseWirdGespeichertUndGelesen) {
  auto* knopf = finde<QToolButton>("SpeedButtonAnsicht");
  ASSERT_NE(knopf, nullptr);
  EXPECT_EQ(knopf->toolTip(), "Ansicht");
  QStringList texte;
  for (QAction* a : knopf->menu()->actions()) texte << a->text();
  // After the sizes, a separator and the languages.
  EXPECT_EQ(texte, (QStringList{"An den Bildschirm anpassen", "100 %", "125 %", "150 %", "200 %", "", "Sprache"}));
  EXPECT_EQ(ansicht::laufend(), 100);
  for (const int prozent : {150, 200, 100}) {
    SCOPED_TRACE(prozent);
    dialoge->leeren();
    eintrag(knopf, prozent)->trigger();
    EXPECT_EQ(ansicht::gespeichert(), prozent);
    EXPECT_TRUE(eintrag(knopf, prozent)->isChecked());
    const QStringList fragen = dialoge->texte(TSkriptDialoge::Art::frage);
    if (prozent == 100) {
      EXPECT_TRUE(fragen.isEmpty());
    } else {
      EXPECT_EQ(fragen, QStringList{QStringLiteral("Die Ansicht wird nach einem Neustart von Knobelwerk in der Größe "
                                                   "%1 % gezeigt. Jetzt neu starten?")
                                        .arg(prozent)});
    }
    EXPECT_TRUE(form->isVisible());
  }
  // A new window shows the remembered size as chosen.
  ansicht::speichern(125);
  TForm1 zweites(std::make_unique<TSkriptDialoge>());
  auto* zweiterKnopf = zweites.findChild<QToolButton*>(QStringLiteral("SpeedButtonAnsicht"));
  EXPECT_TRUE(eintrag(zweiterKnopf, 125)->isChecked());
  ansicht::speichern(100);
}

// The test screen (2560 x 1600) holds every size; fitted, the window takes 211 %: the height
// decides, (1600 - 48) / 735 = 2.111.
TEST_F(Ansicht, AnDenBildschirmAnpassen) {
  auto* knopf = finde<QToolButton>("SpeedButtonAnsicht");
  ASSERT_NE(knopf, nullptr);
  for (QAction* a : knopf->menu()->actions()) {
    if (a->isSeparator()) continue;
    EXPECT_TRUE(a->isEnabled()) << qPrintable(a->text());
  }
  auto* anpassen = knopf->menu()->findChild<QAction*>(QStringLiteral("ActionAnsichtAnpassen"));
  ASSERT_NE(anpassen, nullptr);
  const QSize platz = ansicht::verfuegbar(form->screen());
  EXPECT_EQ(platz, QSize(2560, 1600));
  anpassen->trigger();
  EXPECT_EQ(ansicht::gespeichert(), ansicht::anpassen);
  EXPECT_TRUE(anpassen->isChecked());
  EXPECT_EQ(dialoge->texte(TSkriptDialoge::Art::frage),
            QStringList{QStringLiteral("Die Ansicht wird nach einem Neustart von Knobelwerk an den Bildschirm angepasst "
                                       "(211 %). Jetzt neu starten?")});
  // A new window shows the remembered choice.
  TForm1 zweites(std::make_unique<TSkriptDialoge>());
  EXPECT_TRUE(zweites.findChild<QAction*>(QStringLiteral("ActionAnsichtAnpassen"))->isChecked());
  ansicht::speichern(100);
}

struct TPlatzFall {
  QSize verfuegbar;
  int passend;  // the largest whole percent with layout * p + frame <= screen
};

class AnsichtPlatz : public ::testing::TestWithParam<TPlatzFall> {};

// Fitted, the window (1111 x 735 and 16 x 48 of frame) fills the screen as far as it can; a
// chosen size stays when it fits and gives way to the fitting one when not.
TEST_P(AnsichtPlatz, GroessteGroesseDiePasst) {
  const TPlatzFall fall = GetParam();
  const int p = ansicht::passend(fall.verfuegbar);
  EXPECT_EQ(p, fall.passend);
  if (p > ansicht::kleinste) {
    EXPECT_TRUE(ansicht::passt(p, fall.verfuegbar));
    EXPECT_FALSE(ansicht::passt(p + 1, fall.verfuegbar));
    const QSize fenster(static_cast<int>(std::ceil(1111 * p / 100.0)) + 16, static_cast<int>(std::ceil(735 * p / 100.0)) + 48);
    EXPECT_LE(fenster.width(), fall.verfuegbar.width());
    EXPECT_LE(fenster.height(), fall.verfuegbar.height());
  }
  EXPECT_EQ(ansicht::fuerStart(ansicht::anpassen, fall.verfuegbar), p);
  for (const int prozent : ansicht::stufen)
    EXPECT_EQ(ansicht::fuerStart(prozent, fall.verfuegbar), ansicht::passt(prozent, fall.verfuegbar) ? prozent : p)
        << prozent;
}

INSTANTIATE_TEST_SUITE_P(
    Bildschirme, AnsichtPlatz,
    ::testing::Values(TPlatzFall{QSize(1920, 1080), 140},   // height: 1032 / 735 = 1.404
                      TPlatzFall{QSize(1920, 1050), 136},   // a panel takes 30 pixels: 1002 / 735
                      TPlatzFall{QSize(1024, 768), 100},    // 1008 / 1111 = 0.907: the smallest size
                      TPlatzFall{QSize(1280, 800), 102},    // height: 752 / 735 = 1.023
                      TPlatzFall{QSize(2560, 1600), 211},   // height: 1552 / 735 = 2.112
                      TPlatzFall{QSize(320, 240), 100}));   // never below the smallest size

TEST(AnsichtEinstellung, PassendIstDerVorgabeWertWoDieGroesseNichtPasst) {
  // 1024 x 768: not even 100 % fits, all choices give the smallest size (the window then
  // takes the screen's room and scrolls).
  for (const int wahl : {ansicht::anpassen, 100, 125, 150, 200})
    EXPECT_EQ(ansicht::fuerStart(wahl, QSize(1024, 768)), 100) << wahl;
  // 1920 x 1080: 100 % and 125 % fit and stay.
  EXPECT_EQ(ansicht::fuerStart(100, QSize(1920, 1080)), 100);
  EXPECT_EQ(ansicht::fuerStart(125, QSize(1920, 1080)), 125);
  EXPECT_EQ(ansicht::fuerStart(200, QSize(1920, 1080)), 140);
}

TEST(AnsichtEinstellung, UnbekannteWerteGeltenAlsHundert) {
  for (const int wert : {0, 90, 175, 1000}) {
    ansicht::speichern(wert);
    EXPECT_EQ(ansicht::gespeichert(), 100) << wert;
  }
  ansicht::speichern(200);
  EXPECT_EQ(ansicht::gespeichert(), 200);
  ansicht::speichern(ansicht::anpassen);
  EXPECT_EQ(ansicht::gespeichert(), ansicht::anpassen);
  ansicht::speichern(100);
}

// A QT_SCALE_FACTOR set by the user or the system stays: the remembered size multiplies it,
// the running size is counted against it, and a restart starts from it again.
TEST(AnsichtEinstellung, SystemFaktorBleibt) {
  const QByteArray vorher = qgetenv("QT_SCALE_FACTOR");
  const bool warGesetzt = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
  const struct {
    const char* system;  // nullptr: none set
    int gespeichert;
    double faktor;       // what Qt is started with
  } faelle[] = {
      {nullptr, 150, 1.5},
      {nullptr, 100, 1.0},
      {"2", 100, 2.0},
      {"2", 150, 3.0},
      {"1.25", 200, 2.5},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.system ? f.system : "keiner");
    if (f.system) {
      qputenv("QT_SCALE_FACTOR", f.system);
    } else {
      qunsetenv("QT_SCALE_FACTOR");
    }
    ansicht::speichern(f.gespeichert);
    ansicht::umgebungMerken();
    ansicht::faktorSetzen(QSize());
    EXPECT_DOUBLE_EQ(qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(), f.faktor);
    EXPECT_EQ(ansicht::laufend(), f.gespeichert);
    const QProcessEnvironment neu = ansicht::neustartUmgebung();
    EXPECT_EQ(neu.contains(QStringLiteral("QT_SCALE_FACTOR")), f.system != nullptr);
    if (f.system) {
      EXPECT_EQ(neu.value(QStringLiteral("QT_SCALE_FACTOR")), QString::fromLatin1(f.system));
    }
  }
  ansicht::speichern(100);
  if (warGesetzt) {
    qputenv("QT_SCALE_FACTOR", vorher);
  } else {
    qunsetenv("QT_SCALE_FACTOR");
  }
  ansicht::umgebungMerken();  // as the process found it again
  if (warGesetzt) {
    qputenv("QT_SCALE_FACTOR", vorher);
  } else {
    qunsetenv("QT_SCALE_FACTOR");
  }
}

}  // namespace
