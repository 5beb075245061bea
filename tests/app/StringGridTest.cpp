#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

#include "support/GuiFixture.h"
#include "support/StringGridBedienung.h"

namespace {

using TextGitter = GuiTest;

// The cell editor of every text grid: Return keeps the typed text (the matrix writes its mirror
// cell too), Escape drops it, Tab and Shift+Tab go on cell by cell and leave the grid at its ends.
TEST_F(TextGitter, EditortastenUndTabulator) {
  struct Fall {
    const char* seite;
    const char* grid;
    QPoint zelle;   // column, row of the cell typed into
    QPoint letzte;  // the last data cell
    bool spiegel;   // the mirror cell (row, column) follows the cell
  };
  const Fall faelle[] = {
      {"TabSheetSudoku", "StringGridSudoku", {2, 3}, {9, 9}, false},
      {"TabSheetMatrixReise", "StringGridReise", {2, 3}, {10, 10}, true},
      {"TabSheetRucksack", "StringGridRucksack", {2, 1}, {10, 2}, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.grid);
    seiteZeigen(blatt(f.seite));
    auto* grid = finde<QTableWidget>(f.grid);
    ASSERT_NE(grid, nullptr);
    grid->setFocus();
    const auto text = [grid](QPoint z) { return zellText(grid, z.y(), z.x()); };
    const QPoint spiegel(f.zelle.y(), f.zelle.x());
    const QString spiegelVorher = text(spiegel);
    const auto tippen = [&](const QString& ziffern) {
      grid->setCurrentCell(f.zelle.y(), f.zelle.x());
      tasteDruecken(grid, Qt::Key_0 + ziffern[0].digitValue(), ziffern.left(1));
      QLineEdit* editor = offenerEditor(grid);
      EXPECT_NE(editor, nullptr);
      if (editor)
        for (const QChar z : ziffern.mid(1)) tasteDruecken(editor, Qt::Key_0 + z.digitValue(), QString(z));
      return editor;
    };
    const auto verlassen = [&] {
      QWidget* fokus = form->focusWidget();
      return fokus && fokus != grid && !grid->isAncestorOf(fokus);
    };

    const QString vorher = text(f.zelle);
    QLineEdit* editor = tippen("47");
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(tasteDruecken(editor, Qt::Key_Escape, "\x1b"));
    EXPECT_EQ(offenerEditor(grid), nullptr);
    EXPECT_EQ(text(f.zelle), vorher);
    EXPECT_EQ(text(spiegel), spiegelVorher);

    editor = tippen("47");
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(tasteDruecken(editor, Qt::Key_Return, "\r"));
    EXPECT_EQ(offenerEditor(grid), nullptr);
    EXPECT_EQ(text(f.zelle), "47");
    EXPECT_EQ(text(spiegel), f.spiegel ? "47" : spiegelVorher);
    EXPECT_EQ(aktuelleZelle(grid), f.zelle);

    // Tab takes the text and goes on; Shift+Tab comes back.
    editor = tippen("5");
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(tasteDruecken(editor, Qt::Key_Tab, "\t"));
    EXPECT_EQ(offenerEditor(grid), nullptr);
    EXPECT_EQ(text(f.zelle), "5");
    EXPECT_EQ(aktuelleZelle(grid), f.zelle + QPoint(1, 0));
    tasteDruecken(grid, Qt::Key_Backtab, QString(), Qt::ShiftModifier);
    EXPECT_EQ(aktuelleZelle(grid), f.zelle);
    // From the end of a row to the start of the next one, and back.
    grid->setCurrentCell(1, f.letzte.x());
    tasteDruecken(grid, Qt::Key_Tab, "\t");
    EXPECT_EQ(aktuelleZelle(grid), QPoint(1, 2));
    tasteDruecken(grid, Qt::Key_Backtab, QString(), Qt::ShiftModifier);
    EXPECT_EQ(aktuelleZelle(grid), QPoint(f.letzte.x(), 1));

    // Past the last cell, and before the first, the keyboard leaves the grid.
    grid->setCurrentCell(f.letzte.y(), f.letzte.x());
    grid->setFocus();
    tasteDruecken(grid, Qt::Key_Tab, "\t");
    EXPECT_TRUE(verlassen());
    grid->setCurrentCell(1, 1);
    grid->setFocus();
    tasteDruecken(grid, Qt::Key_Backtab, QString(), Qt::ShiftModifier);
    EXPECT_TRUE(verlassen());
    // From the open editor in the last cell as well, with its text kept.
    grid->setFocus();
    grid->setCurrentCell(f.letzte.y(), f.letzte.x());
    tasteDruecken(grid, Qt::Key_3, "3");
    editor = offenerEditor(grid);
    ASSERT_NE(editor, nullptr);
    tasteDruecken(editor, Qt::Key_Tab, "\t");
    EXPECT_EQ(offenerEditor(grid), nullptr);
    EXPECT_EQ(text(f.letzte), "3");
    EXPECT_TRUE(verlassen());
  }
}

}  // namespace
