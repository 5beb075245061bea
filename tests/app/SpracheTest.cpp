// The program's language: chosen under "Ansicht > Sprache" for the next start, given on the
// command line for one start, else the system's; English reaches the kern's texts too.

#include "app/Sprache.h"

#include <QAction>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QSettings>
#include <QToolButton>

#include "lib/uebersetzung.h"
#include "support/GuiFixture.h"

namespace {

QSettings einstellungen() { return QSettings(QStringLiteral("Knobelwerk"), QStringLiteral("Knobelwerk")); }
void gewaehlteSpracheVergessen() { einstellungen().remove("Ansicht/sprache"); }

class Sprache : public GuiTest {
 protected:
  void TearDown() override {
    GuiTest::TearDown();
    gewaehlteSpracheVergessen();
    sprache::deutschEinrichten(*QCoreApplication::instance());
  }
  QAction* aktion(const char* name) { return form->findChild<QAction*>(QString::fromLatin1(name)); }
};

// The languages are named in their own language; choosing the other one is remembered and
// offers a restart (declined here), choosing the running one asks nothing.
TEST_F(Sprache, WahlImMenueGiltNachNeustart) {
  auto* menue = form->findChild<QMenu*>(QStringLiteral("MenuSprache"));
  ASSERT_NE(menue, nullptr);
  EXPECT_EQ(menue->title(), "Sprache");
  QAction* deutsch = aktion("ActionSpracheDeutsch");
  QAction* englisch = aktion("ActionSpracheEnglisch");
  ASSERT_NE(deutsch, nullptr);
  ASSERT_NE(englisch, nullptr);
  EXPECT_EQ(deutsch->text(), "Deutsch");
  EXPECT_EQ(englisch->text(), "English");
  EXPECT_TRUE(deutsch->isChecked());

  englisch->trigger();
  EXPECT_EQ(sprache::gespeichert(), sprache::englisch);
  EXPECT_TRUE(englisch->isChecked());
  EXPECT_EQ(dialoge->texte(TSkriptDialoge::Art::frage),
            QStringList{"Knobelwerk spricht nach einem Neustart Englisch. Jetzt neu starten?"});
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(sprache::aktuell(), sprache::deutsch);  // until the restart

  dialoge->leeren();
  deutsch->trigger();
  EXPECT_EQ(sprache::gespeichert(), sprache::deutsch);
  EXPECT_TRUE(dialoge->texte(TSkriptDialoge::Art::frage).isEmpty());

  // A new window shows the language chosen for the next start as chosen.
  sprache::speichern(sprache::englisch);
  TForm1 zweites(std::make_unique<TSkriptDialoge>());
  EXPECT_TRUE(zweites.findChild<QAction*>(QStringLiteral("ActionSpracheEnglisch"))->isChecked());
}

// The command line wins over the remembered choice, which wins over the system's language.
TEST_F(Sprache, BefehlszeileVorWahlVorSystem) {
  struct TFall {
    const char* gespeichert;
    const char* befehlszeile;
    QString erwartet;
  };
  const TFall faelle[] = {
      {"", "de", sprache::deutsch},   {"", "en", sprache::englisch},  {"en", "", sprache::englisch},
      {"de", "", sprache::deutsch},   {"de", "en", sprache::englisch}, {"en", "de", sprache::deutsch},
      {"", "", sprache::systemSprache()}, {"fr", "", sprache::systemSprache()},
  };
  for (const TFall& f : faelle) {
    SCOPED_TRACE(std::string(f.gespeichert) + " / " + f.befehlszeile);
    gewaehlteSpracheVergessen();
    if (*f.gespeichert) einstellungen().setValue("Ansicht/sprache", f.gespeichert);
    EXPECT_EQ(sprache::einrichten(*QCoreApplication::instance(), QString::fromLatin1(f.befehlszeile)), f.erwartet);
    EXPECT_EQ(sprache::aktuell(), f.erwartet);
  }
}

// In English the window's and the kern's texts are translated; German again gives the sources.
TEST_F(Sprache, EnglischErreichtFensterUndKern) {
  ASSERT_EQ(sprache::einrichten(*QCoreApplication::instance(), sprache::englisch), sprache::englisch);
  EXPECT_EQ(QLocale().language(), QLocale::English);
  EXPECT_EQ(QCoreApplication::translate("TAnsicht", "Ansicht"), "View");
  EXPECT_EQ(uebersetzen("TAnsicht", "Ansicht"), "View");
  sprache::deutschEinrichten(*QCoreApplication::instance());
  EXPECT_EQ(QLocale().language(), QLocale::German);
  EXPECT_EQ(QCoreApplication::translate("TAnsicht", "Ansicht"), "Ansicht");
  EXPECT_EQ(uebersetzen("TAnsicht", "Ansicht"), "Ansicht");
}

}  // namespace
