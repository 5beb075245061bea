/*
 * Tests the worksheet button of the Sudoku page through the scripted dialogs of GuiTest: a test
 * queues a TArbeitsblattWunsch and a file name on dialoge, clicks BitBtnArbeitsblatt, then checks
 * the recorded dialog texts, the PDF written or printed and the page's state afterwards. The
 * fixture shows the Sudoku page before every test and gives each test a temporary folder for its
 * files. One test builds the dialog on its own and checks what it hands on.
 */
#include <QCheckBox>
#include <QFile>
#include <QSpinBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include "app/ArbeitsblattDialog.h"
#include "sudoku/SudokuBlatt.h"
#include "support/GuiFixture.h"
#include "support/PdfWerkzeuge.h"

namespace {

using A = TSkriptDialoge::Art;

class Arbeitsblatt : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    seiteZeigen(blatt("TabSheetSudoku"));
  }
  // Gives an empty array when the file cannot be opened, so a missing file fails the "%PDF-" check
  // instead of stopping the test.
  QByteArray gelesen(const QString& name) {
    QFile datei(name);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
  }
  // Each test gets its own folder, removed with the fixture, so files from earlier tests cannot
  // satisfy a check.
  QTemporaryDir ordner;
};

// The sheet as a PDF file or on the printer, with the solutions after the Sudokus or without.
TEST_F(Arbeitsblatt, PdfOderDrucker) {
  const std::vector<TArbeitsblattWunsch> wuensche = {{2, std::nullopt, true, false}, {1, TStufe::leicht, false, true}};
  for (const TArbeitsblattWunsch& w : wuensche) {
    SCOPED_TRACE(w.drucker ? "Drucker" : "PDF");
    dialoge->leeren();
    dialoge->arbeitsblaetter.push_back(w);
    const QString datei = ordner.filePath("blatt.pdf");
    dialoge->dateinamen.push_back(datei);
    klick("BitBtnArbeitsblatt");
    // The scripted printer keeps its bytes in gedruckt; otherwise the file under the queued name
    // is read.
    const QByteArray pdf = w.drucker ? dialoge->gedruckt : gelesen(datei);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    const int32_t seiten = sudokuBlatt::seitenAnzahl(w.anzahl, w.loesungen);
    // seitenAnzahl computes the page count from the number of Sudokus and whether solutions
    // follow, and the PDF's /Count entry must equal it.
    EXPECT_TRUE(pdf.contains("/Count " + QByteArray::number(seiten))) << seiten;
    EXPECT_EQ(dialoge->texte(A::arbeitsblatt).size(), 1);
    EXPECT_EQ(dialoge->texte(A::drucken), w.drucker ? QStringList{"Sudoku-Arbeitsblatt"} : QStringList{});
    EXPECT_EQ(dialoge->texte(A::speichern), w.drucker ? QStringList{} : QStringList{"SaveDialogArbeitsblatt"});
    EXPECT_EQ(dialoge->texte(A::fehler), QStringList{});
    erwarteLeerlauf(blatt("TabSheetSudoku"), {"BitBtnArbeitsblatt", "BitBtnSudokuOne"});
    // The printer case leaves its queued file name unused, so it is cleared before the next wish
    // could take it.
    dialoge->dateinamen.clear();
  }
}

// The window's cancel button stops the generation: no file, no message.
TEST_F(Arbeitsblatt, AbbrechenWaehrendDesErzeugens) {
  // hoechstens, the largest count, keeps the generation running long enough for the timer to
  // cancel it.
  dialoge->arbeitsblaetter.push_back({sudokuBlatt::hoechstens, std::nullopt, true, false});
  const QString datei = ordner.filePath("blatt.pdf");
  dialoge->dateinamen.push_back(datei);
  bool gesperrt = false;
  // A zero-delay timer fires from the event loop while the click below is still generating, so it
  // sees the buttons locked and can press cancel in the middle of the run.
  QTimer::singleShot(0, form.get(), [&] {
    gesperrt = !aktiv("BitBtnArbeitsblatt") && !aktiv("SpeedButtonBildSpeichern");
    klick("BitBtnAbbrechen");
  });
  klick("BitBtnArbeitsblatt");
  EXPECT_TRUE(gesperrt);
  EXPECT_FALSE(QFile::exists(datei));
  EXPECT_EQ(dialoge->texte(A::fehler), QStringList{});
  erwarteLeerlauf(blatt("TabSheetSudoku"), {"BitBtnArbeitsblatt"});
}

// The start value of the dialog makes the sheet: printed as its number on every page, and the
// same value gives the same Sudokus again (their digits are the PDF's text too).
TEST_F(Arbeitsblatt, StartwertMachtDasGleicheBlattWieder) {
  TArbeitsblattWunsch w{2, TStufe::leicht, true, false};
  w.startwert = 4321;
  ASSERT_TRUE(w.ohneRaten);
  QStringList texte;
  // 4321 twice and then 4322: the first two texts must match and the third must differ.
  for (const uint32_t startwert : {4321u, 4321u, 4322u}) {
    w.startwert = startwert;
    dialoge->arbeitsblaetter.push_back(w);
    const QString datei = ordner.filePath(QStringLiteral("blatt%1.pdf").arg(texte.size()));
    dialoge->dateinamen.push_back(datei);
    klick("BitBtnArbeitsblatt");
    texte << pdfWerkzeuge::text(gelesen(datei));
    // The extracted text separates pages with form feeds, and empty pieces are dropped.
    const QStringList seiten = texte.back().split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(seiten.size(), sudokuBlatt::seitenAnzahl(2, true));
    for (const QString& seite : seiten)
      EXPECT_TRUE(seite.contains(QStringLiteral("Blatt %1 – leicht").arg(startwert))) << qPrintable(seite);
    EXPECT_TRUE(seiten[0].contains(QStringLiteral("Name:")) && seiten[0].contains(QStringLiteral("Klasse:")) &&
                seiten[0].contains(QStringLiteral("Datum:")));
  }
  EXPECT_EQ(texte[0], texte[1]);
  EXPECT_NE(texte[0], texte[2]);
  EXPECT_EQ(dialoge->texte(A::fehler), QStringList{});
}

// The dialog offers "ohne Raten lösbar", on at first, and a start value that it hands on.
TEST_F(Arbeitsblatt, DialogOhneRatenUndStartwert) {
  TArbeitsblattDialog dialog(form.get());
  auto* ohneRaten = dialog.findChild<QCheckBox*>("CheckBoxArbeitsblattOhneRaten");
  auto* startwert = dialog.findChild<QSpinBox*>("SpinEditArbeitsblattStartwert");
  ASSERT_NE(ohneRaten, nullptr);
  ASSERT_NE(startwert, nullptr);
  EXPECT_EQ(ohneRaten->text(), QStringLiteral("ohne Raten lösbar"));
  EXPECT_TRUE(ohneRaten->isChecked());
  EXPECT_TRUE(dialog.wunsch().ohneRaten);
  // Values set on the widgets must reach wunsch() without the dialog being accepted.
  startwert->setValue(98765);
  ohneRaten->setChecked(false);
  EXPECT_EQ(dialog.wunsch().startwert, 98765u);
  EXPECT_FALSE(dialog.wunsch().ohneRaten);
}

// The first click finds no queued wish and counts as a cancelled worksheet dialog. The second gets
// a default wish but no file name, so its save dialog is cancelled. Neither run prints anything or
// leaves a message.
TEST_F(Arbeitsblatt, AbgebrochenerDialogErzeugtNichts) {
  klick("BitBtnArbeitsblatt");
  dialoge->arbeitsblaetter.push_back({});
  klick("BitBtnArbeitsblatt");  // the file dialog is cancelled
  EXPECT_EQ(dialoge->texte(A::arbeitsblatt).size(), 2);
  EXPECT_EQ(dialoge->texte(A::speichern), QStringList{"SaveDialogArbeitsblatt"});
  EXPECT_TRUE(dialoge->texte(A::drucken).isEmpty());
  EXPECT_EQ(form->PanelMeldung->text(), "");
}

}  // namespace
