#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include "sudoku/SudokuBlatt.h"
#include "support/GuiFixture.h"

namespace {

using A = TSkriptDialoge::Art;

class Arbeitsblatt : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    seiteZeigen(blatt("TabSheetSudoku"));
  }
  QByteArray gelesen(const QString& name) {
    QFile datei(name);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
  }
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
    const QByteArray pdf = w.drucker ? dialoge->gedruckt : gelesen(datei);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    const int32_t seiten = sudokuBlatt::seitenAnzahl(w.anzahl, w.loesungen);
    EXPECT_TRUE(pdf.contains("/Count " + QByteArray::number(seiten))) << seiten;
    EXPECT_EQ(dialoge->texte(A::arbeitsblatt).size(), 1);
    EXPECT_EQ(dialoge->texte(A::drucken), w.drucker ? QStringList{"Sudoku-Arbeitsblatt"} : QStringList{});
    EXPECT_EQ(dialoge->texte(A::speichern), w.drucker ? QStringList{} : QStringList{"SaveDialogArbeitsblatt"});
    EXPECT_EQ(dialoge->texte(A::fehler), QStringList{});
    erwarteLeerlauf(blatt("TabSheetSudoku"), {"BitBtnArbeitsblatt", "BitBtnSudokuOne"});
    dialoge->dateinamen.clear();
  }
}

// The window's cancel button stops the generation: no file, no message.
TEST_F(Arbeitsblatt, AbbrechenWaehrendDesErzeugens) {
  dialoge->arbeitsblaetter.push_back({sudokuBlatt::hoechstens, std::nullopt, true, false});
  const QString datei = ordner.filePath("blatt.pdf");
  dialoge->dateinamen.push_back(datei);
  bool gesperrt = false;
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
