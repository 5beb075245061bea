#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include "app/LeinwandWidget.h"
#include "app/Ordner.h"
#include "app/StringGrid.h"
#include "puzzles/ChinaSeite.h"
#include "puzzles/LabyBild.h"
#include "puzzles/LabySeite.h"
#include "sudoku/SudokuSeite.h"
#include "support/GuiFixture.h"
#include "support/SchritteZurueck.h"
#include "support/StringGridBedienung.h"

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
  // Only their pictures: the names are in the tips.
  EXPECT_EQ(knopfZurueck->text(), "");
  EXPECT_EQ(knopfZurueck->toolTip(), "Rückgängig");
  EXPECT_EQ(knopfVor->toolTip(), "Wiederholen");
  EXPECT_FALSE(knopfZurueck->icon().isNull());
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
  klick("SpeedButtonRueckgaengig");
  EXPECT_EQ(laby->entwurf, TLabyEntwurf());
  EXPECT_EQ(finde<QToolButton>("SpeedButtonWiederholen")->toolTip(), "Wiederholen: Wand setzen");
  klick("SpeedButtonWiederholen");
  EXPECT_NE(laby->entwurf, TLabyEntwurf());
  klick("SpeedButtonRueckgaengig");
  EXPECT_EQ(seite("TabSheetSudoku").undoStapel()->count(), 1);
  EXPECT_EQ(seite("TabSheetSudoku").undoStapel()->index(), 1);
}

// The smaller inputs: the boxes' start row, the sliding puzzle's start and the knapsack's table.
// Each change is one step; undone they are as at the start, redone as changed.
TEST_F(Rueckgaengig, KleineEingaben) {
  const auto tippen = [&](QTableWidget* grid, int zeile, int spalte, const QString& text) {
    grid->setCurrentCell(zeile, spalte);
    for (const QChar z : text) {
      QWidget* ziel = offenerEditor(grid) ? static_cast<QWidget*>(offenerEditor(grid)) : grid;
      tasteDruecken(ziel, Qt::Key_0 + z.digitValue(), QString(z));
    }
    ASSERT_NE(offenerEditor(grid), nullptr);
    tasteDruecken(offenerEditor(grid), Qt::Key_Return);
    // A grid without a key handler of its page takes the text as Qt's delegate does: queued.
    QApplication::processEvents();
  };
  auto* china = seiteVon<TChinaSeite>(*form);
  ASSERT_NE(china, nullptr);
  struct TSchritt {
    std::function<void(QTableWidget*)> tun;
    QString name;
  };
  struct TFall {
    const char* blatt;
    const char* gitter;
    std::vector<TSchritt> schritte;
  };
  const std::vector<TFall> faelle = {
      {"TabSheetChina",
       "StringGridChinaStart",
       {{[&](QTableWidget*) { china->StringGridChinaStartMouseDown(0); }, "Startzeile ändern"},
        {[&](QTableWidget*) { china->StringGridChinaStartMouseDown(8); }, "Startzeile ändern"}}},
      {"TabSheetPuzzle",
       "StringGridPuzzle",
       {{[&](QTableWidget* g) { tippen(g, 0, 0, "7"); }, "Zahl eingeben"},
        {[&](QTableWidget*) { klick("BitBtnPuzzleReset"); }, "Zielstellung setzen"}}},
      {"TabSheetRucksack",
       "StringGridRucksack",
       {{[&](QTableWidget* g) { tippen(g, 1, 2, "42"); }, "Eintrag ändern"},
        {[&](QTableWidget* g) {
           g->setCurrentCell(2, 5);
           tasteDruecken(g, Qt::Key_Delete, "\x7f");
         },
         "Eintrag löschen"}}},
  };
  for (const TFall& f : faelle) {
    SCOPED_TRACE(f.blatt);
    seiteZeigen(blatt(f.blatt));
    auto* grid = finde<QTableWidget>(f.gitter);
    std::vector<TBearbeitungsSchritt> schritte;
    for (const TSchritt& t : f.schritte) schritte.push_back({[&t, grid] { t.tun(grid); }, t.name});
    // Through the keys, as the user does.
    schritteHinUndZurueck<QStringList>(zurueck, vor, schritte, [grid] { return stringGrid::texte(grid); },
                                       [this](QAction* a) {
                                         if (a == zurueck) taste(Qt::Key_Z, Qt::ControlModifier);
                                         else taste(Qt::Key_Y, Qt::ControlModifier);
                                       });
    EXPECT_EQ(seite(f.blatt).undoStapel()->count(), static_cast<int>(f.schritte.size()));
  }
}

}  // namespace
