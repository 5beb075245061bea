/*
 * Checks the puzzle pages when the program starts in English: each page's tab title, the captions,
 * tooltips and grid headers, the task texts, and the messages and results the models produce. The
 * fixture finds widgets by object name and reads the text a user sees. The second test drives the
 * pages by clicks and compares the collected dialog texts, grouped by kind and in the order they
 * came, with the output memos.
 */
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QUndoStack>

#include "app/Seitenbau.h"
#include "puzzles/LabySeite.h"
#include "support/GuiFixture.h"

// The puzzle pages of queens and knight, knapsack, number, maze, Pythagoras and river crossing,
// started in English: their controls, task texts, messages and the model's output.
namespace {

// Builds on the English GUI fixture and adds readers for tab titles, captions and memo lines.
class EnglischeRaetselSeiten : public EnglischerGuiTest {
 protected:
  // Looks up the page's position in the tab widget and returns the title shown at that position.
  QString tabText(const char* blattName) const {
    return form->PageControl->tabText(form->PageControl->indexOf(blatt(blattName)));
  }
  // The caption a user reads on a button, label or group box.
  QString beschriftung(const char* name) const {
    QWidget* w = finde<QWidget>(name);
    // Buttons, labels and group boxes each keep their caption in a different property, so the cast
    // that succeeds decides which one is read.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    // Any other widget type fails the test and returns an empty string, so the comparison that
    // follows fails as well.
    ADD_FAILURE() << "keine Beschriftung an " << name;
    return {};
  }
  QStringList memo(const char* name) const { return seitenbau::zeilen(finde<QPlainTextEdit>(name)); }
};

}  // namespace

TEST_F(EnglischeRaetselSeiten, TitelUndSteuerelemente) {
  const std::pair<const char*, const char*> titel[] = {
      {"TabSheetDameSpringer", "Queens/Knight"}, {"TabSheetRucksack", "Knapsack"},
      {"TabSheetZahl", "Number"},                {"TabSheetLabyrinth", "Maze"},
      {"TabSheetPythagoras", "Pythagoras"},      {"TabSheetSchlechtGut", "River crossing"}};
  // Streaming the object name into the failure message shows which page's title differed.
  for (const auto& [blattName, text] : titel) EXPECT_EQ(tabText(blattName), text) << blattName;

  const std::pair<const char*, const char*> beschriftungen[] = {
      {"RadioButtonDame", "Queens problem"},
      {"RadioButtonSpringer", "Knight's tour"},
      {"LabelDS", "Start cell of the knight's tour: top left"},
      {"BitBtnDSOne", "One solution"},
      {"BitBtnDSAll", "All solutions"},
      {"CheckBoxWarnsdorff", "Warnsdorff's rule"},
      {"LabelRucksack", "Max. weight"},
      {"BitBtnRucksackBest", "Best solution"},
      {"BitBtnZahlOne", "One solution"},
      {"BitBtnLabyBest", "Best solution"},
      {"GroupBoxPyth", "Mark two given pieces"},
      {"RadioGroupPyth", "Mark the piece sought"},
      {"CheckBoxA", "Leg a"},
      {"RadioButtonP", "Hypotenuse segment p"},
      {"BitBtnSchlechtGut", "One solution"},
  };
  for (const auto& [name, text] : beschriftungen) EXPECT_EQ(beschriftung(name), text) << name;
  EXPECT_EQ(finde<QWidget>("SpeedButtonLabyLaden")->toolTip(), "Load maze");
  EXPECT_EQ(finde<QWidget>("BitBtnLabyDemoBest")->toolTip(), "Demonstration of the best solution");

  // Column 0 of the knapsack grid holds the row headers: row 1 the values, row 2 the weights.
  auto* gitter = finde<QTableWidget>("StringGridRucksack");
  EXPECT_EQ(gitter->item(1, 0)->text(), "Value");
  EXPECT_EQ(gitter->item(2, 0)->text(), "Weight");

  // Task texts: a paragraph of the German source becomes one of the translation.
  EXPECT_EQ(memo("MemoDS").front(), "n queens are to be placed on an n*n chessboard so that no queen attacks another.");
  EXPECT_EQ(memo("MemoSchlechtGut2").back(), "On neither bank may the scoundrels outnumber the good ones.");
  EXPECT_EQ(memo("MemoPyth2").front(),
            "A piece sought is found by solving equations with one unknown, one after another.");
  EXPECT_EQ(memo("MemoPyth2").back(), "c=p+q");  // the relations stay as they are
}

TEST_F(EnglischeRaetselSeiten, MeldungenUndErgebnisse) {
  // Start-up may show boxes, so the list is emptied first; texte() then holds only the messages
  // raised by this test.
  dialoge->leeren();  // whatever start-up said
  // Refusals raised by the models.
  seiteZeigen(blatt("TabSheetPythagoras"));
  // No pieces are marked on the Pythagoras page, which gives the first information text.
  klick("BitBtnPythBest");
  seiteZeigen(blatt("TabSheetLabyrinth"));
  EXPECT_EQ(form->PanelMeldung->text(), "Click to mark a wall or to remove a marked wall");
  // The maze has no man yet, so this click produces the one error text.
  klick("BitBtnLabyOne");
  seiteZeigen(blatt("TabSheetRucksack"));
  // 0 lies outside the allowed range of 1 to 9999, which gives the second information text.
  finde<QLineEdit>("EditRucksack")->setText("0");
  klick("BitBtnRucksackBest");
  EXPECT_EQ(dialoge->texte(TSkriptDialoge::Art::information),
            (QStringList{"Exactly two pieces must be given",
                         "Only whole numbers from 1 to 9999 are allowed for the maximum weight"}));
  EXPECT_EQ(dialoge->texte(TSkriptDialoge::Art::fehler), QStringList{"The man is missing"});

  // The knapsack's result lines.
  finde<QLineEdit>("EditRucksack")->setText("20");
  // With a maximum of 20 the best selection weighs 15, below the limit.
  klick("BitBtnRucksackBest");
  EXPECT_EQ(memo("MemoRucksack"), (QStringList{"The optimal selection of gifts is:", "Gift: 8", "Value: 23", "Weight: 15"}));

  // The river crossing's memos: the crossings and the banks' heading.
  seiteZeigen(blatt("TabSheetSchlechtGut"));
  klick("BitBtnSchlechtGut");
  const QStringList ueberfahrten = memo("MemoSchlechtGut");
  // Guarantees that indices 2 and 3 exist before they are read.
  ASSERT_GE(ueberfahrten.size(), 4);
  EXPECT_EQ(ueberfahrten[2], "Two scoundrels cross from the left to the right bank");
  EXPECT_EQ(ueberfahrten[3], "A scoundrel crosses from the right to the left bank");
  EXPECT_EQ(memo("MemoSchlechtGutUfer").front(), "Left bank\t\tRight bank");

  // The knight's tour refuses all solutions on a large board.
  seiteZeigen(blatt("TabSheetDameSpringer"));
  finde<QRadioButton>("RadioButtonSpringer")->setChecked(true);
  klick("BitBtnDSAll");
  // back() takes the newest information text, since earlier ones are still in the list.
  EXPECT_EQ(dialoge->texte(TSkriptDialoge::Art::information).back(), "Reduce the board size to 5*5");

  // The maze's undo actions are named in English too.
  seiteZeigen(blatt("TabSheetLabyrinth"));
  auto* laby = seiteVon<TLabySeite>(*form);
  ASSERT_NE(laby, nullptr);
  // The cell is selected directly in wall mode, the page's default, so the first call sets a wall
  // and the second call on the same cell removes it. Each call leaves an undo step named in
  // English.
  laby->DrawGridLabySelectCell(2, 2);
  EXPECT_EQ(laby->undoStapel()->undoText(), "Set wall");
  laby->DrawGridLabySelectCell(2, 2);
  EXPECT_EQ(laby->undoStapel()->undoText(), "Remove wall");
  klick("SpeedButtonLabyMann");
  EXPECT_EQ(form->PanelMeldung->text(), "Click an unmarked cell to place the man");
  // Cell (4,4) is free, so man mode places the man there, and the panel then offers to remove him.
  laby->DrawGridLabySelectCell(4, 4);
  EXPECT_EQ(laby->undoStapel()->undoText(), "Place man");
  EXPECT_EQ(form->PanelMeldung->text(), "Click to remove the man (M)");
}
