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

}  // namespace
