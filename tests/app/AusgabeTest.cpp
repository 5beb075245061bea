#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QTabWidget>
#include <QTemporaryDir>

#include "app/Seite.h"
#include "app/Seitenbild.h"
#include "support/GuiFixture.h"

namespace {

using Ausgabe = GuiTest;

struct TBildFall {
  const char* seite;
  std::vector<const char*> teile;
};

// "Bild speichern" writes the page's drawing or grids as the user sees them: a PNG of exactly
// the size around them, each part in its place.
TEST_F(Ausgabe, BildAlsPngHatDieGroesseDerSeitenteile) {
  const std::vector<TBildFall> faelle = {{"TabSheetDameSpringer", {"DrawGridDS"}},
                                         {"TabSheetSudoku", {"StringGridSudoku", "DrawGridSudokuKandidaten"}},
                                         {"TabSheetRucksack", {"StringGridRucksack", "MemoRucksack", "MemoRucksack2"}}};
  QTemporaryDir ordner;
  for (const TBildFall& fall : faelle) {
    SCOPED_TRACE(fall.seite);
    QWidget* seite = finde(fall.seite);
    seiteZeigen(seite);
    const QString datei = ordner.filePath(QString::fromLatin1(fall.seite) + ".png");
    dialoge->dateinamen.push_back(datei);
    klick("SpeedButtonBildSpeichern");
    EXPECT_EQ(dialoge->texte(TSkriptDialoge::Art::speichern).last(), "SaveDialogBild");
    const QImage bild = QImage(datei).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(bild.isNull());
    QRect rahmen;
    for (const char* name : fall.teile) {
      auto* teil = finde(name);
      rahmen = rahmen.united(QRect(teil->mapTo(seite, QPoint(0, 0)), teil->size()));
    }
    EXPECT_EQ(bild.size(), rahmen.size());
    for (const char* name : fall.teile) {
      auto* teil = finde(name);
      const QRect ort(teil->mapTo(seite, QPoint(0, 0)) - rahmen.topLeft(), teil->size());
      EXPECT_TRUE(bild.copy(ort) == teil->grab().toImage().convertToFormat(QImage::Format_RGB32)) << name;
    }
  }
  EXPECT_TRUE(dialoge->texte(TSkriptDialoge::Art::fehler).isEmpty());
}

TEST_F(Ausgabe, BildAlsPdfUndFehlerAufDeutsch) {
  seiteZeigen(blatt("TabSheetLabyrinth"));
  QTemporaryDir ordner;
  const QString pdf = ordner.filePath("labyrinth.PDF");
  dialoge->dateinamen = {pdf, ordner.filePath("fehlt/labyrinth.png")};
  klick("SpeedButtonBildSpeichern");
  QFile datei(pdf);
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
  const QByteArray bytes = datei.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF-"));
  EXPECT_TRUE(bytes.contains("/Count 1"));
  klick("SpeedButtonBildSpeichern");
  EXPECT_EQ(dialoge->texte(TSkriptDialoge::Art::fehler),
            QStringList{"Die Datei kann nicht gespeichert werden: Der Ordner existiert nicht"});
}

// "Drucken": one sheet with the page's name as its title.
TEST_F(Ausgabe, DruckenMitDemNamenDerSeite) {
  seiteZeigen(blatt("TabSheetGraphReise"));
  klick("SpeedButtonDrucken");
  EXPECT_EQ(dialoge->texte(TSkriptDialoge::Art::drucken), QStringList{"Reise (Graph) - Färbung"});
  EXPECT_TRUE(dialoge->gedruckt.startsWith("%PDF-"));
  EXPECT_TRUE(dialoge->gedruckt.contains("/Count 1"));
}

TEST_F(Ausgabe, WaehrendEinesLaufsGesperrt) {
  seiteZeigen(blatt("TabSheetDameSpringer"));
  const std::vector<const char*> knoepfe = {"SpeedButtonBildSpeichern", "SpeedButtonDrucken", "SpeedButtonAnsicht"};
  for (const char* name : knoepfe) EXPECT_TRUE(aktiv(name)) << name;
  beiPause = [&](int) {
    for (const char* name : knoepfe) EXPECT_FALSE(aktiv(name)) << name;
    klick("BitBtnAbbrechen");
  };
  klick("BitBtnDSDemo");
  EXPECT_GE(pausen, 1);
  for (const char* name : knoepfe) EXPECT_TRUE(aktiv(name)) << name;
  EXPECT_TRUE(dialoge->gezeigt.empty());
}

TEST_F(Ausgabe, HinweiseDerKnoepfe) {
  EXPECT_EQ(finde("SpeedButtonBildSpeichern")->toolTip(), "Bild der Seite speichern");
  EXPECT_EQ(finde("SpeedButtonDrucken")->toolTip(), "Seite drucken");
  // Beside the info button, in this order.
  EXPECT_EQ(finde("SpeedButtonBildSpeichern")->x(), form->SpeedButtonInfo->x() + form->SpeedButtonInfo->width() + 2);
  EXPECT_LT(finde("SpeedButtonBildSpeichern")->x(), finde("SpeedButtonDrucken")->x());
  // Every page has a picture.
  for (const auto& seite : form->seiten()) EXPECT_FALSE(seitenbild::rahmen(*seite).isEmpty()) << seite->titel().toStdString();
}

// A name typed without an ending gets that of the chosen kind.
TEST(DateiDialoge, EndungFolgtDerGewaehltenArt) {
  const auto d = dateiDialoge::bauen(nullptr, dateiDialoge::SaveDialogBild, true);
  EXPECT_EQ(d->defaultSuffix(), "png");
  // As when the user picks a kind in the dialog.
  emit d->filterSelected(d->nameFilters().at(1));
  EXPECT_EQ(d->defaultSuffix(), "pdf");
  emit d->filterSelected(d->nameFilters().at(0));
  EXPECT_EQ(d->defaultSuffix(), "png");
  const auto laby = dateiDialoge::bauen(nullptr, dateiDialoge::SaveDialogLaby, true);
  emit laby->filterSelected(laby->nameFilters().at(1));  // all files: the page's own ending stays
  EXPECT_EQ(laby->defaultSuffix(), "lab");
}

}  // namespace
