#include "sudoku/SudokuGraphik.h"

#include <gtest/gtest.h>

#include <map>

#include "support/SkriptSteuerung.h"

namespace {

using M = TZiffernMenge;

bool gruen(QColor f) { return f.green() > 200 && f.red() < 80 && f.blue() < 80; }
bool rot(QColor f) { return f.red() > 200 && f.green() < 80 && f.blue() < 80; }
bool dunkel(QColor f) { return f.red() < 90 && f.green() < 90 && f.blue() < 90; }

// The columns of a cell of the candidate grid in which a colour occurs.
std::vector<int> spalten(const TLeinwand& dg, int c, int r, bool (*art)(QColor)) {
  std::vector<int> x;
  const QRect zelle = dg.zellRechteck(c, r);
  for (int px = zelle.left(); px <= zelle.right(); ++px) {
    for (int py = zelle.top(); py <= zelle.bottom(); ++py) {
      if (art(dg.bild().pixelColor(px, py))) {
        x.push_back(px);
        break;
      }
    }
  }
  return x;
}

class TOffen : public TSudokuMitGraphik {
 public:
  using TSudokuMitGraphik::TSudokuMitGraphik;
  using TSudoku::cycleListe;
};

class SudokuGraphik : public ::testing::Test {
 protected:
  SudokuGraphik() : dg(10, 10) {
    sudokuBild::gitterEinrichten(dg);
    s.laufSteuerungSetzen(steuerung);
  }
  TLeinwand dg;
  std::map<std::pair<int, int>, std::string> geschrieben;
  TOffen s{TSudokuFeld{}, TSudokuReihenfolge::zeilenweise, dg,
                      [this](int32_t c, int32_t r, const std::string& t) { geschrieben[{c, r}] = t; }};
  TSkriptSteuerung steuerung;
};

TEST_F(SudokuGraphik, KandidatenUndFarben) {
  s.sudokuKandidatenFeld(2, 3) = M{1, 4, 7};
  s.sudokuKandidatenFeldAnzeigen();
  EXPECT_FALSE(spalten(dg, 2, 3, dunkel).empty());
  EXPECT_TRUE(spalten(dg, 3, 3, dunkel).empty());

  // Outside a demonstration nothing is coloured.
  s.farbigUnterlegen(2, 3, M{4}, M{7});
  EXPECT_TRUE(spalten(dg, 2, 3, gruen).empty());

  // The 4 on green, then the 7 on red, each where it stands in "1,4,7".
  steuerung.demo = true;
  s.farbigUnterlegen(2, 3, M{4}, M{7});
  const auto g = spalten(dg, 2, 3, gruen);
  const auto rt = spalten(dg, 2, 3, rot);
  ASSERT_FALSE(g.empty());
  ASSERT_FALSE(rt.empty());
  EXPECT_GT(g.front(), dg.zellRechteck(2, 3).left() + 5) << "the 1 comes first";
  EXPECT_LT(g.back(), rt.front());
  EXPECT_LT(rt.back(), dg.zellRechteck(2, 3).left() + 60);

  // A cancelled run draws nothing more.
  s.abbruch = true;
  s.sudokuKandidatenFeld(5, 5) = M{4};
  s.farbigUnterlegen(5, 5, M{4}, M{});
  EXPECT_TRUE(spalten(dg, 5, 5, gruen).empty());
}

TEST_F(SudokuGraphik, KreisUndPause) {
  steuerung.demo = true;
  s.sudokuFeld(9, 9) = 6;
  // The cycle's line runs through its cells 5 pixels in from their corners.
  for (TIndizes i : {TIndizes{1, 2}, TIndizes{5, 2}, TIndizes{5, 7}, TIndizes{1, 2}})
    s.cycleListe->insertLast(std::make_unique<sudoku::TIndex>(i));
  s.cycleListeMarkieren();
  const QPoint ecke = dg.zellRechteck(3, 2).topLeft() + QPoint(5, 5);
  EXPECT_TRUE(gruen(dg.bild().pixelColor(ecke))) << "the line from (1, 2) to (5, 2) crosses column 3";
  EXPECT_FALSE(gruen(dg.bild().pixelColor(dg.zellRechteck(3, 5).center())));

  // The pause shows the text, waits, then writes the grid and redraws the candidates.
  s.anzeigen("Schritt");
  EXPECT_EQ(steuerung.meldungen, std::vector<std::string>{"Schritt"});
  EXPECT_EQ(steuerung.pausen, 1);
  EXPECT_EQ(geschrieben.size(), 81u);
  EXPECT_EQ(geschrieben[std::make_pair(9, 9)], "6");
  EXPECT_EQ(geschrieben[std::make_pair(1, 1)], "");
  EXPECT_FALSE(gruen(dg.bild().pixelColor(ecke))) << "the redraw removes the line";

  steuerung.demo = false;
  s.anzeigen("still");
  EXPECT_EQ(steuerung.pausen, 1);
}

}  // namespace
