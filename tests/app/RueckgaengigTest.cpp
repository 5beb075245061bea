#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include "app/LeinwandWidget.h"
#include "app/Ordner.h"
#include "puzzles/LabyBild.h"
#include "puzzles/LabySeite.h"
#include "sudoku/SudokuSeite.h"
#include "support/GuiFixture.h"

namespace {

using Art = TSkriptDialoge::Art;

class Rueckgaengig : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    zurueck = finde<QAction>("ActionRueckgaengig");
    vor = finde<QAction>("ActionWiederholen");
    QApplication::setActiveWindow(form.get());
    laby = seiteVon<TLabySeite>(*form);
    ASSERT_NE(laby, nullptr);
  }
  // The keys as a user presses them on the window.
  void taste(Qt::Key key, Qt::KeyboardModifiers umschalter) { QTest::keyClick(form.get(), key, umschalter); }

  QAction* zurueck = nullptr;
  QAction* vor = nullptr;
  TLabySeite* laby = nullptr;
};

// The two buttons in the tool bar between separators, before "Beenden": the standard pictures,
// the platform's keys and the usual others, their names in the tips.
TEST_F(Rueckgaengig, Werkzeugleiste) {
  auto* knopfZurueck = finde<QToolButton>("SpeedButtonRueckgaengig");
  auto* knopfVor = finde<QToolButton>("SpeedButtonWiederholen");
  EXPECT_EQ(knopfZurueck->defaultAction(), zurueck);
  EXPECT_EQ(knopfVor->defaultAction(), vor);
  EXPECT_EQ(zurueck->text(), "Rückgängig");
  EXPECT_EQ(vor->text(), "Wiederholen");
  EXPECT_FALSE(zurueck->icon().isNull());
  EXPECT_FALSE(vor->icon().isNull());
  EXPECT_TRUE(zurueck->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Z)));
  EXPECT_TRUE(vor->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
  EXPECT_TRUE(vor->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
  const QWidget* messreihe = finde<QWidget>("SpeedButtonMessreihe");
  const QWidget* beenden = form->SpeedButtonBeenden;
  EXPECT_LT(messreihe->geometry().right(), knopfZurueck->geometry().left());
  EXPECT_LT(knopfZurueck->geometry().right(), knopfVor->geometry().left());
  EXPECT_LT(knopfVor->geometry().right(), beenden->geometry().left());
  EXPECT_EQ(knopfZurueck->geometry().top(), beenden->geometry().top());
  EXPECT_FALSE(knopfZurueck->isEnabled());
  EXPECT_FALSE(knopfVor->isEnabled());
}

// As a new user: open the example with one way, set a wall, Ctrl+Z: the maze is as loaded and
// closing asks nothing; Ctrl+Shift+Z (and Ctrl+Y): the wall is back.
TEST_F(Rueckgaengig, AlsNeuerBenutzer) {
  seiteZeigen(laby->blatt());
  dialoge->dateinamen.push_back(QDir(ordner::beispiele()).filePath(QStringLiteral("labyrinth-ein-weg.lab")));
  klick("SpeedButtonLabyLaden");
  ASSERT_EQ(dialoge->texte(Art::fehler), QStringList{});
  const TLabyEntwurf geladen = laby->entwurf;
  auto* grid = finde<TLeinwandWidget>("DrawGridLaby");
  TLabyLeser leser;
  const TLabyBild geladenBild = leser.lesen(grid->leinwand());
  // A corridor cell of the example: the wall goes there.
  int zelle = -1;
  for (int i = 0; i < labyZellen && zelle < 0; ++i)
    if (geladen.labyrinth[static_cast<std::size_t>(i)] == TLabyzustand::gang) zelle = i;
  ASSERT_GE(zelle, 0);
  const QPoint p = grid->leinwand().zellRechteck(zelle / labySeite, zelle % labySeite).center() +
                   QPoint(grid->frameWidth(), grid->frameWidth());
  QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, p);
  const TLabyEntwurf mitWand = laby->entwurf;
  ASSERT_EQ(mitWand.labyrinth[static_cast<std::size_t>(zelle)], TLabyzustand::wand);
  EXPECT_EQ(form->windowTitle(), "Knobelwerk*");
  EXPECT_EQ(finde<QToolButton>("SpeedButtonRueckgaengig")->toolTip(), "Rückgängig: Wand setzen");

  taste(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(laby->entwurf, geladen);
  EXPECT_EQ(leser.lesen(grid->leinwand()), geladenBild);
  EXPECT_EQ(form->windowTitle(), "Knobelwerk");
  taste(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(laby->entwurf, mitWand);
  taste(Qt::Key_Z, Qt::ControlModifier);
  taste(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(laby->entwurf, mitWand);
  taste(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(laby->entwurf, geladen);
  dialoge->leeren();
  EXPECT_TRUE(form->close());
  EXPECT_TRUE(dialoge->texte(Art::frageMitAbbrechen).isEmpty());
}

// The actions act on the page on show: each page keeps its own steps.
TEST_F(Rueckgaengig, JedeSeiteIhrStapel) {
  seiteZeigen(laby->blatt());
  laby->DrawGridLabySelectCell(2, 2);
  EXPECT_EQ(zurueck->toolTip(), "Rückgängig: Wand setzen");
  seiteZeigen(blatt("TabSheetSudoku"));
  EXPECT_FALSE(zurueck->isEnabled());
  klick("SpeedButtonSudokuErzeugen");
  EXPECT_EQ(zurueck->toolTip(), "Rückgängig: Sudoku erzeugen");
  // A page without edits has no steps.
  seiteZeigen(blatt("TabSheetZahl"));
  EXPECT_FALSE(zurueck->isEnabled());
  EXPECT_FALSE(vor->isEnabled());
  taste(Qt::Key_Z, Qt::ControlModifier);
  seiteZeigen(laby->blatt());
  EXPECT_EQ(laby->undoStapel()->count(), 1);
  taste(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(laby->entwurf, TLabyEntwurf());
  EXPECT_EQ(seite("TabSheetSudoku").undoStapel()->count(), 1);
  EXPECT_EQ(seite("TabSheetSudoku").undoStapel()->index(), 1);
}

}  // namespace
