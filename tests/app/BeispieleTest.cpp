/*
 * Checks that every file in the examples folder opens on the page its extension names. For each of
 * the three kinds, the file's path is queued as the scripted dialog's next chosen file name and
 * the page's open button is clicked. The test then expects the name to have been taken, no error
 * or information message, and a picture of the page that differs from the one before. The final
 * count fails if the folder holds any file whose extension is none of the three.
 */
#include <QDir>
#include <QImage>

#include "app/Ordner.h"
#include "app/Seite.h"
#include "app/Seitenbild.h"
#include "support/GuiFixture.h"

namespace {

using Beispiele = GuiTest;

struct TArt {
  const char* endung;
  const char* seite;
  const char* oeffnen;
};

// Every example opens in its page without a message, and the page then shows it.
TEST_F(Beispiele, JedesBeispielLaedtInSeinerSeite) {
  const std::vector<TArt> arten = {{"lab", "TabSheetLabyrinth", "SpeedButtonLabyLaden"},
                                   {"sud", "TabSheetSudoku", "SpeedButtonSudokuOeffnen"},
                                   {"gph", "TabSheetGraphReise", "SpeedButtonReise2Oeffnen"}};
  const QDir ordner(ordner::beispiele());
  ASSERT_TRUE(ordner.exists());
  int anzahl = 0;
  for (const TArt& art : arten) {
    const QStringList dateien = ordner.entryList({QStringLiteral("*.") + art.endung}, QDir::Files);
    EXPECT_GE(dateien.size(), 3) << art.endung;
    const TSeite& seite = this->seite(art.seite);
    seiteZeigen(seite.blatt());
    for (const QString& name : dateien) {
      SCOPED_TRACE(name.toStdString());
      const QImage vorher = seitenbild::bild(seite, 1);
      dialoge->dateinamen.push_back(ordner.filePath(name));
      klick(art.oeffnen);
      // An empty queue shows that the open button really asked for a file name.
      EXPECT_TRUE(dialoge->dateinamen.empty());
      EXPECT_EQ(dialoge->texte(TSkriptDialoge::Art::fehler), QStringList{});
      EXPECT_EQ(dialoge->texte(TSkriptDialoge::Art::information), QStringList{});
      EXPECT_FALSE(seitenbild::bild(seite, 1) == vorher);
      ++anzahl;
    }
  }
  // Every file counted in the loop matched one of the extensions, so equality means there are no
  // others.
  EXPECT_EQ(anzahl, ordner.entryList(QDir::Files).size());
}

}  // namespace
