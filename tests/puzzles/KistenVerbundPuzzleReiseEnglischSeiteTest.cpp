// The pages of the Chinese boxes, the Roman tiling, the sliding puzzle and the journeys on a
// distance matrix in English: titles, controls, task texts, messages, and the kern's texts they
// show (input errors, move lists, the comparison of the nearest neighbour rule).

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>

#include "app/Seitenbau.h"
#include "puzzles/ChinaSeite.h"
#include "support/GuiFixture.h"

namespace {

using Art = TSkriptDialoge::Art;

class SeitenEnglisch : public EnglischerGuiTest {
 protected:
  QString text(const char* name) const {
    if (auto* k = form->findChild<QAbstractButton*>(QString::fromLatin1(name))) return k->text();
    return finde<QLabel>(name)->text();
  }
  void erwarteTexte(std::initializer_list<std::pair<const char*, const char*>> texte) {
    for (const auto& [name, erwartet] : texte) EXPECT_EQ(text(name), QString::fromUtf8(erwartet)) << name;
  }
  // The task text as its paragraphs.
  QString aufgabe(const char* memo) const { return finde<QPlainTextEdit>(memo)->toPlainText(); }
};

TEST_F(SeitenEnglisch, Chinakisten) {
  EXPECT_EQ(seite("TabSheetChina").titel(), "Chinese boxes");
  seiteZeigen(blatt("TabSheetChina"));
  erwarteTexte({{"LabelChinaStart", "Click a box to cycle its content: A - B - \"empty\""},
                {"BitBtnChinaBest", "Best solution"},
                {"BitBtnDemoChinaBest", "Demonstration"}});
  EXPECT_TRUE(aufgabe("MemoChina").startsWith("Of 10 boxes, two neighbouring boxes are empty.\nFour boxes"));
  // A start row with a fifth A.
  seiteVon<TChinaSeite>(*form)->StringGridChinaStartMouseDown(4);
  klick("BitBtnChinaBest");
  EXPECT_EQ(dialoge->texte(Art::fehler),
            QStringList{"The start row must hold four A, four B and two neighbouring empty boxes"});
}

TEST_F(SeitenEnglisch, Verbund) {
  EXPECT_EQ(seite("TabSheetVerbund").titel(), "Tiling");
  seiteZeigen(blatt("TabSheetVerbund"));
  erwarteTexte({{"LabelVerbundBreite", "Width"},
                {"LabelVerbundHoehe", "Height"},
                {"BitBtnVerbundOne", "One solution"},
                {"CheckBox6040", "60*40"}});
  EXPECT_EQ(finde<QWidget>("BitBtnDemoVerbundOne")->toolTip(), "Demonstration of one solution");
  EXPECT_TRUE(aufgabe("MemoVerbund").startsWith("The terrace is to be tiled in a Roman bond"));
}

TEST_F(SeitenEnglisch, Schiebepuzzle) {
  EXPECT_EQ(seite("TabSheetPuzzle").titel(), "Puzzle");
  seiteZeigen(blatt("TabSheetPuzzle"));
  erwarteTexte({{"BitBtnPuzzleMischen", "Shuffle"}, {"BitBtnPuzzleAusfuehren", "Play"}});
  EXPECT_EQ(finde<QWidget>("BitBtnPuzzleReset")->toolTip(), "Set the goal position");
  EXPECT_TRUE(aufgabe("MemoPuzzleHinweis").contains("\n1  2  3\n4  5\n"));
  auto* grid = finde<QTableWidget>("StringGridPuzzle");
  const auto tippen = [grid](const QStringList& zellen) {
    for (int i = 0; i < 6; ++i) grid->item(i / 3, i % 3)->setText(zellen[i]);
  };
  // The kern's input error, then a solution of one move.
  tippen({"1", "2", "3", "4", "6", ""});
  klick("BitBtnPuzzleBest");
  EXPECT_EQ(dialoge->texte(Art::fehler), QStringList{"Only the numbers 1 to 5 are allowed"});
  tippen({"1", "2", "3", "4", "", "5"});
  klick("BitBtnPuzzleBest");
  EXPECT_EQ(seitenbau::zeilen(finde<QPlainTextEdit>("MemoPuzzle")), QStringList{"Slide 5"});
}

TEST_F(SeitenEnglisch, MatrixReise) {
  EXPECT_EQ(seite("TabSheetMatrixReise").titel(), "Journey (matrix)");
  seiteZeigen(blatt("TabSheetMatrixReise"));
  erwarteTexte({{"LabelMatrix", "Distance matrix"},
                {"LabelSpinEditOrte", "Places"},
                {"LabelSpinEditZiel", "Goal"},
                {"BitBtnRundreiseBest", "Best round trip"},
                {"BitBtnNaechsterNachbar", "Nearest neighbour"},
                {"LabelKurzLaenge", "Shortest length to the goal so far"}});
  auto* grid = finde<QTableWidget>("StringGridReise");
  EXPECT_EQ(grid->item(0, 0)->text(), "Place");
  // Four places, every distance 1: the rule's round trip is a shortest one.
  finde<QSpinBox>("SpinEditOrte")->setValue(4);
  for (int c = 1; c <= 4; ++c)
    for (int r = 1; r <= 4; ++r) grid->item(r, c)->setText(c == r ? "0" : "1");
  klick("BitBtnNaechsterNachbar");
  EXPECT_EQ(seitenbau::zeilen(finde<QPlainTextEdit>("MemoReise")),
            (QStringList{"from 1", "to 2", "to 3", "to 4", "to 1"}));
  EXPECT_EQ(form->PanelMeldung->text(), "Nearest neighbour: length 4, shortest round trip: 4 (equally long)");
  // The kern's check of the matrix.
  grid->item(2, 1)->setText("x");
  klick("BitBtnReiseBest");
  EXPECT_EQ(dialoge->texte(Art::fehler),
            QStringList{"Cell [1,2] of the distance matrix may only hold a whole number from 1 to 9999"});
}

}  // namespace
