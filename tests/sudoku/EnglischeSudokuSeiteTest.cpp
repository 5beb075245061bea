// The Sudoku page in English: its controls, its messages, the steps of a demonstration, the
// second-solution window and the worksheet's texts.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QUndoStack>

#include "app/Seitenbau.h"
#include "sudoku/Sudgenerator.h"
#include "sudoku/SudokuBlatt.h"
#include "sudoku/SudokuSeite.h"
#include "sudoku/sudoku2.h"
#include "support/GuiFixture.h"
#include "support/StringGridBedienung.h"

namespace {

using Art = TSkriptDialoge::Art;

// 81 characters read row by row by `eintragen`, where '0' leaves a cell empty.
const char* const minimalA = "000920600000600074501000002340270000008400090000000000100564000273800000000000000";

// Shows the Sudoku tab on the English interface and finds its grid by object name; the ASSERT ends
// the test early if the grid is missing.
class EnglischeSudokuSeite : public EnglischerGuiTest {
 protected:
  void SetUp() override {
    EnglischerGuiTest::SetUp();
    seiteZeigen(blatt("TabSheetSudoku"));
    grid = blatt("TabSheetSudoku")->findChild<TSudokuGitter*>(QStringLiteral("StringGridSudoku"));
    ASSERT_NE(grid, nullptr);
  }
  void eintragen(const std::string& zeilen) {
    // k runs row by row: column k % 9 + 1, row k / 9 + 1. For example, k = 10 gives cell (2/2).
    for (int k = 0; k < 81; ++k)
      grid->zelleSetzen(k % 9 + 1, k / 9 + 1, zeilen[k] == '0' ? QString() : QString(QChar(zeilen[k])));
  }
  QString panel() const { return form->PanelMeldung->text(); }

  TSudokuGitter* grid = nullptr;
};

TEST_F(EnglischeSudokuSeite, SteuerelementeSprechenEnglisch) {
  EXPECT_EQ(finde<QPushButton>("BitBtnSudokuOne")->text(), "One solution");
  EXPECT_EQ(finde<QRadioButton>("RadioButtonSudokuKombinatorik")->text(), "Logic, then backtracking if needed");
  EXPECT_EQ(finde<QRadioButton>("RadioButtonSudokuBlockweise")->text(), "Box by box");
  EXPECT_EQ(finde<QGroupBox>("GroupBoxSudokuBacktracking")->title(), "Order of the backtracking");
  EXPECT_EQ(finde<QLabel>("LabelSudokuKandidaten")->text(), "Candidate grid");
  EXPECT_EQ(finde<QWidget>("SpeedButtonSudokuErzeugen")->toolTip(), "Generate Sudoku");
  EXPECT_EQ(seitenbau::zeilen(finde<QPlainTextEdit>("MemoBlocknummerierung")).front(), "Box numbering:");
  const QStringList erlaeuterung = seitenbau::zeilen(finde<QPlainTextEdit>("MemoErlaeuterung"));
  ASSERT_FALSE(erlaeuterung.isEmpty());
  EXPECT_TRUE(erlaeuterung.front().startsWith("From a solved Sudoku")) << erlaeuterung.front().toStdString();
  EXPECT_EQ(finde<QWidget>("PanelErlaeuterung")->windowTitle(), "Explanation of the generator algorithm");
  EXPECT_EQ(form->findChild<TFormSudoku*>(QStringLiteral("FormSudoku"))->windowTitle(), "Another Sudoku solution");
}

// The refusals of a solve, and the name of an undo step.
TEST_F(EnglischeSudokuSeite, MeldungenUndRueckgaengig) {
  // The three clicks meet an empty grid, then a row with two 5s, then a non-digit, and give the
  // three refusals in that order.
  klick("BitBtnSudokuOne");
  grid->zelleSetzen(1, 1, QStringLiteral("5"));
  grid->zelleSetzen(2, 1, QStringLiteral("5"));
  klick("BitBtnSudokuOne");
  grid->zelleSetzen(2, 1, QStringLiteral("x"));
  klick("BitBtnSudokuOne");
  EXPECT_EQ(dialoge->texte(Art::fehler), (QStringList{"Nothing has been entered", "The input holds a digit twice in row 1",
                                                       "Enter whole numbers between 1 and 9"}));
  auto* stapel = seiteVon<TSudokuSeite>(*form)->undoStapel();
  ASSERT_NE(stapel, nullptr);
  // A digit typed as a user types it, then the grid cleared.
  grid->setCurrentCell(3, 3);
  tasteDruecken(grid, Qt::Key_4, QStringLiteral("4"));
  QLineEdit* editor = offenerEditor(grid);
  ASSERT_NE(editor, nullptr);
  tasteDruecken(editor, Qt::Key_Return);
  EXPECT_EQ(stapel->undoText(), "Enter digit");
  // Clearing the grid pushes its own undo step, which is now the top entry.
  klick("SpeedButtonSudokuNeu");
  EXPECT_EQ(stapel->undoText(), "Clear Sudoku");
}

// The steps of a demonstration are explained in English.
TEST_F(EnglischeSudokuSeite, SchritteDerDemonstration) {
  eintragen(minimalA);
  QStringList texte;
  // Each pause records the panel text. The handler clicks End when given 2 and Continue otherwise,
  // and the two expected texts show that the run stops there.
  beiPause = [&](int n) {
    texte << panel();
    klick(n == 2 ? "BitBtnEnde" : "BitBtnWeiter");
  };
  klick("BitBtnDemoSudoku");
  EXPECT_EQ(texte, (QStringList{"The possible candidates have been found",
                                "Sole candidate 9 is placed in cell (7/3) (Naked Single)."}));
}

// The worksheet's number and the level of a generated Sudoku in English; the level's word in
// files and the workloads' output stays German.
TEST_F(EnglischeSudokuSeite, ArbeitsblattUndStufe) {
  // The sheet label joins the number with the English level word, or with "any level" when no
  // level is given.
  EXPECT_EQ(sudokuBlatt::blattNummer({1234, TStufe::schwer, true}), "Sheet 1234 – hard");
  EXPECT_EQ(sudokuBlatt::blattNummer({7, std::nullopt, false}), "Sheet 7 – any level, with guessing");
  EXPECT_EQ(TSudokuGenerator::stufenText(TStufe::leicht), "easy");
  // The internal level name keeps the German word, while `stufenText` gives the English one.
  EXPECT_STREQ(stufenName(TStufe::leicht), "leicht");
}

}  // namespace
