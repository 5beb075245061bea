#include "app/Ansicht.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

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
  EXPECT_EQ(texte, (QStringList{"100 %", "125 %", "150 %", "200 %"}));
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

TEST(AnsichtEinstellung, UnbekannteWerteGeltenAlsHundert) {
  for (const int wert : {0, 90, 175, 1000}) {
    ansicht::speichern(wert);
    EXPECT_EQ(ansicht::gespeichert(), 100) << wert;
  }
  ansicht::speichern(200);
  EXPECT_EQ(ansicht::gespeichert(), 200);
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
    ansicht::vorDemStart();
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
  ansicht::vorDemStart();  // as the process found it again
  if (warGesetzt) {
    qputenv("QT_SCALE_FACTOR", vorher);
  } else {
    qunsetenv("QT_SCALE_FACTOR");
  }
}

}  // namespace
