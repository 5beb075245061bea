#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QFileDialog>
#include <QImage>
#include <QTabWidget>
#include <QTemporaryDir>

#include "app/LeinwandWidget.h"
#include "app/Seite.h"
#include "app/Seitenbild.h"
#include "support/GuiFixture.h"
#include "support/PdfWerkzeuge.h"

namespace {

using Ausgabe = GuiTest;

struct TBildFall {
  const char* seite;
  std::vector<const char*> teile;
};

// "Bild speichern" writes the page's drawing or grids as the user sees them: a PNG of exactly
// the size around them, each part in its place. At the start the memos and the level are empty
// and the candidate grid blank: they are left out.
TEST_F(Ausgabe, BildAlsPngHatDieGroesseDerSeitenteile) {
  const std::vector<TBildFall> faelle = {{"TabSheetDameSpringer", {"DrawGridDS"}},
                                         {"TabSheetSudoku", {"StringGridSudoku"}},
                                         {"TabSheetRucksack", {"StringGridRucksack", "LabelRucksack", "EditRucksack"}}};
  QTemporaryDir ordner;
  for (const TBildFall& fall : faelle) {
    SCOPED_TRACE(fall.seite);
    QWidget* seite = blatt(fall.seite);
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
    std::vector<QString> namen;
    for (QWidget* w : seitenbild::teile(this->seite(fall.seite))) namen.push_back(w->objectName());
    EXPECT_EQ(namen, std::vector<QString>(fall.teile.begin(), fall.teile.end()));
    for (const char* name : fall.teile) {
      auto* teil = finde(name);
      // Grids lose their selection, labels their grey background: the rest looks as on screen.
      const QRect ort(teil->mapTo(seite, QPoint(0, 0)) - rahmen.topLeft(), teil->size());
      if (qobject_cast<QLabel*>(teil)) {
        EXPECT_EQ(bild.pixelColor(ort.topLeft()), QColor(Qt::white)) << name;
      }
      if (qobject_cast<QAbstractItemView*>(teil) || qobject_cast<QLabel*>(teil)) continue;
      EXPECT_TRUE(bild.copy(ort) == teil->grab().toImage().convertToFormat(QImage::Format_RGB32)) << name;
    }
  }
  EXPECT_TRUE(dialoge->texte(TSkriptDialoge::Art::fehler).isEmpty());
}

// The current cell of a grid with the focus is drawn in the highlight colour with a focus
// frame on the screen; the picture shows neither, and the window keeps both.
TEST_F(Ausgabe, BildOhneAuswahlUndFokus) {
  seiteZeigen(blatt("TabSheetRucksack"));
  auto* grid = finde<QTableWidget>("StringGridRucksack");
  grid->setFocus();
  grid->setCurrentCell(1, 3);
  QApplication::processEvents();
  ASSERT_TRUE(grid->hasFocus());
  const QColor markiert = grid->palette().color(QPalette::Active, QPalette::Highlight);
  const auto markiertePunkte = [&](const QImage& b) {
    int n = 0;
    const QImage rgb = b.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
      for (int x = 0; x < rgb.width(); ++x) n += QColor(rgb.pixel(x, y)) == markiert;
    return n;
  };
  ASSERT_GT(markiertePunkte(grid->grab().toImage()), 20);
  const QImage bild = seitenbild::bild(seite("TabSheetRucksack"), 1);
  EXPECT_EQ(markiertePunkte(bild), 0);
  EXPECT_TRUE(grid->hasFocus());
  EXPECT_EQ(grid->currentRow(), 1);
  EXPECT_EQ(grid->currentColumn(), 3);
  EXPECT_GT(markiertePunkte(grid->grab().toImage()), 20);
}

struct TPdfFall {
  const char* seite;
  const char* knopf;                   // the run before the picture, or none
  std::vector<const char*> felder;     // fields whose text (when there is one) the picture holds
  std::vector<const char*> woerter;    // texts the picture holds
};

// On paper the picture holds the task and its answer as text (vectors, not pixels): the limit
// of the knapsack, the lengths of the journey, the level of the Sudoku; its pictures are
// lossless and at least 300 dpi.
TEST_F(Ausgabe, PdfHaeltAufgabeUndErgebnis) {
  const std::vector<TPdfFall> faelle = {
      {"TabSheetRucksack", "BitBtnRucksackBest", {"EditRucksack"}, {"Höchstgewicht", "Nummer", "Gewicht"}},
      {"TabSheetMatrixReise", "BitBtnReiseBest", {"EditLaenge", "EditKurzLaenge"}, {"Ort"}},
      {"TabSheetSudoku", nullptr, {"EditStufe"}, {"Schwierigkeitsgrad"}},
      {"TabSheetLabyrinth", nullptr, {}, {}},
  };
  finde<QLineEdit>("EditStufe")->setText(QStringLiteral("schwer"));
  QTemporaryDir ordner;
  for (const TPdfFall& fall : faelle) {
    SCOPED_TRACE(fall.seite);
    seiteZeigen(finde(fall.seite));
    if (fall.knopf) klick(fall.knopf);
    const QString datei = ordner.filePath(QString::fromLatin1(fall.seite) + ".pdf");
    dialoge->dateinamen.push_back(datei);
    klick("SpeedButtonBildSpeichern");
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    const QString text = pdfWerkzeuge::text(pdf);
    int gefuellt = 0;
    for (const char* name : fall.felder) {
      const QString wert = finde<QLineEdit>(name)->text();
      if (wert.isEmpty()) continue;
      ++gefuellt;
      EXPECT_TRUE(text.contains(wert)) << name << " " << qPrintable(wert) << "\n" << qPrintable(text);
    }
    EXPECT_EQ(gefuellt > 0, !fall.felder.empty());
    for (const char* wort : fall.woerter) EXPECT_TRUE(text.contains(QString::fromUtf8(wort))) << wort;
    for (const QString& zeile : pdfWerkzeuge::bilder(pdf)) {
      const QStringList spalten = zeile.simplified().split(QLatin1Char(' '));
      ASSERT_GE(spalten.size(), 14) << qPrintable(zeile);
      EXPECT_NE(spalten[8], "jpeg") << qPrintable(zeile);
      EXPECT_GE(spalten[12].toInt(), 300) << qPrintable(zeile);
      EXPECT_GE(spalten[13].toInt(), 300) << qPrintable(zeile);
    }
  }
  // The maze is a canvas: it goes in as a picture.
  EXPECT_TRUE(dialoge->texte(TSkriptDialoge::Art::fehler).isEmpty());
}

// Only what holds something is part of the picture: the journey's length fields with their
// labels after a run, the candidate grid once something is drawn on it.
TEST_F(Ausgabe, LeereTeileFehlen) {
  const auto namen = [this](const char* blattName) {
    QStringList n;
    for (QWidget* w : seitenbild::teile(seite(blattName))) n << w->objectName();
    return n;
  };
  EXPECT_EQ(namen("TabSheetMatrixReise"), QStringList{"StringGridReise"});
  seiteZeigen(blatt("TabSheetMatrixReise"));
  klick("BitBtnReiseBest");
  const QStringList reise = namen("TabSheetMatrixReise");
  EXPECT_TRUE(reise.contains("MemoReise"));
  for (const char* feld : {"EditLaenge", "EditKurzLaenge"}) {
    const bool gefuellt = !finde<QLineEdit>(feld)->text().isEmpty();
    EXPECT_EQ(reise.contains(QString::fromLatin1(feld)), gefuellt) << feld;
  }
  EXPECT_EQ(reise.contains("LabelLaenge"), reise.contains("EditLaenge"));
  EXPECT_EQ(reise.contains("LabelKurzLaenge"), reise.contains("EditKurzLaenge"));

  EXPECT_EQ(namen("TabSheetSudoku"), QStringList{"StringGridSudoku"});
  auto* kandidaten = finde<TLeinwandWidget>("DrawGridSudokuKandidaten");
  kandidaten->leinwand().zelleFuellen(3, 3, Qt::yellow);
  EXPECT_EQ(namen("TabSheetSudoku"), (QStringList{"StringGridSudoku", "DrawGridSudokuKandidaten"}));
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
