#include "sudoku/SudokuBlatt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sudoku/SudokuZeilen.h"
#include "lib/zufall.h"
#include "sudoku/Sudgenerator.h"

namespace {

struct TLayoutFall {
  int32_t anzahl;
  bool mitLoesungen;
  std::vector<int32_t> aufgabenSeiten;  // the page of each Sudoku
  std::vector<int32_t> loesungsSeiten;  // the page of each solution
};

class SudokuBlattLayout : public ::testing::TestWithParam<TLayoutFall> {};

TEST_P(SudokuBlattLayout, VierAufgabenJeSeiteLoesungenKleinerAufEigenenSeiten) {
  const TLayoutFall& fall = GetParam();
  const auto plaetze = sudokuBlatt::plaetze(fall.anzahl, fall.mitLoesungen);
  ASSERT_EQ(plaetze.size(), fall.aufgabenSeiten.size() + fall.loesungsSeiten.size());
  const QRectF blatt(0, 0, sudokuBlatt::blattBreite, sudokuBlatt::blattHoehe);
  const QRectF bedruckbar = blatt.adjusted(10, 10, -10, -10);
  for (std::size_t i = 0; i < plaetze.size(); ++i) {
    const auto& p = plaetze[i];
    const bool loesung = i >= fall.aufgabenSeiten.size();
    const std::size_t k = loesung ? i - fall.aufgabenSeiten.size() : i;
    SCOPED_TRACE(testing::Message() << "Platz " << i);
    EXPECT_EQ(p.loesung, loesung);
    EXPECT_EQ(p.nummer, static_cast<int32_t>(k) + 1);
    EXPECT_EQ(p.seite, loesung ? fall.loesungsSeiten[k] : fall.aufgabenSeiten[k]);
    // A square grid inside the margins, its line right under it.
    EXPECT_DOUBLE_EQ(p.gitter.width(), p.gitter.height());
    EXPECT_TRUE(bedruckbar.contains(p.gitter) && bedruckbar.contains(p.beschriftung));
    EXPECT_GT(p.beschriftung.top(), p.gitter.bottom());
    EXPECT_LT(p.beschriftung.top() - p.gitter.bottom(), p.gitter.height() / 9);
    EXPECT_DOUBLE_EQ(p.beschriftung.center().x(), p.gitter.center().x());
    // The Sudokus large for writing in, the solutions smaller.
    EXPECT_EQ(p.gitter.width() > 70, !loesung);
    EXPECT_EQ(p.gitter.width() < 60, loesung);
    for (std::size_t j = 0; j < i; ++j) {
      const auto& q = plaetze[j];
      if (q.seite != p.seite) continue;
      EXPECT_FALSE(q.gitter.united(q.beschriftung).intersects(p.gitter.united(p.beschriftung))) << "mit Platz " << j;
      // Reading order: to the right in the same row, or further down.
      EXPECT_TRUE(p.gitter.top() > q.gitter.bottom() ||
                  (p.gitter.top() == q.gitter.top() && p.gitter.left() > q.gitter.right()))
          << "nach Platz " << j;
    }
  }
  const int32_t seiten = 1 + std::max(fall.aufgabenSeiten.back(),
                                      fall.loesungsSeiten.empty() ? 0 : fall.loesungsSeiten.back());
  EXPECT_EQ(sudokuBlatt::seitenAnzahl(fall.anzahl, fall.mitLoesungen), seiten);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SudokuBlattLayout,
    ::testing::Values(TLayoutFall{1, true, {0}, {1}}, TLayoutFall{5, true, {0, 0, 0, 0, 1}, {2, 2, 2, 2, 2}},
                      TLayoutFall{5, false, {0, 0, 0, 0, 1}, {}}));

// The lines of the generator's Sudokus, one after another from the seed, of the level if given.
std::vector<std::string> generatorZeilen(uint64_t startwert, int32_t anzahl, std::optional<TStufe> stufe) {
  zufall::startwertSetzen(startwert);
  std::vector<std::string> zeilen;
  while (static_cast<int32_t>(zeilen.size()) < anzahl) {
    TSudokuGenerator g;
    TStufe st = TStufe::keine;
    g.erzeuge(st);
    if (!stufe || st == *stufe) zeilen.push_back(sudokuZeilen::mitStufe(g.f, st));
  }
  return zeilen;
}

bool passtZurAufgabe(const TBlattSudoku& s) {
  for (int32_t k = 0; k < 81; ++k) {
    if (s.loesung[k] < 1 || s.loesung[k] > 9) return false;
    if (s.aufgabe[k] != 0 && s.aufgabe[k] != s.loesung[k]) return false;
  }
  for (int32_t n = 0; n < 9; ++n) {
    TZiffernMenge spalte, zeile, block;
    for (int32_t k = 0; k < 9; ++k) {
      spalte.einfuegen(s.loesung(n + 1, k + 1));
      zeile.einfuegen(s.loesung(k + 1, n + 1));
      block.einfuegen(s.loesung(n % 3 * 3 + k % 3 + 1, n / 3 * 3 + k / 3 + 1));
    }
    if (spalte != TZiffernMenge::alle() || zeile != TZiffernMenge::alle() || block != TZiffernMenge::alle())
      return false;
  }
  return true;
}

struct TErzeugenFall {
  uint64_t startwert;
  int32_t anzahl;
  std::optional<TStufe> stufe;
};

class SudokuBlattErzeugen : public ::testing::TestWithParam<TErzeugenFall> {};

// The worksheet workload prints these lines; without a level they must be the generator's.
TEST_P(SudokuBlattErzeugen, ZeilenSindDieDesGeneratorsMitPassenderLoesung) {
  const TErzeugenFall& fall = GetParam();
  const std::vector<std::string> erwartet = generatorZeilen(fall.startwert, fall.anzahl, fall.stufe);
  zufall::startwertSetzen(fall.startwert);
  const bool abbruch = false;
  std::vector<int32_t> gemeldet;
  const auto sudokus = sudokuBlatt::erzeugen(fall.anzahl, fall.stufe, abbruch, TLaufSteuerung::still(),
                                             [&](int32_t n) { gemeldet.push_back(n); });
  std::vector<std::string> zeilen;
  for (const TBlattSudoku& s : sudokus) {
    zeilen.push_back(sudokuZeilen::mitStufe(s.aufgabe, s.stufe));
    EXPECT_TRUE(passtZurAufgabe(s)) << zeilen.back();
  }
  EXPECT_EQ(zeilen, erwartet);
  std::vector<int32_t> schritte;
  for (int32_t n = 1; n <= fall.anzahl; ++n) schritte.push_back(n);
  EXPECT_EQ(gemeldet, schritte);
}

INSTANTIATE_TEST_SUITE_P(Faelle, SudokuBlattErzeugen,
                         ::testing::Values(TErzeugenFall{7, 3, std::nullopt}, TErzeugenFall{1, 2, TStufe::leicht}));

TEST(SudokuBlatt, AbbruchEndetZwischenZweiSudokus) {
  zufall::startwertSetzen(7);
  bool abbruch = false;
  const auto sudokus = sudokuBlatt::erzeugen(6, std::nullopt, abbruch, TLaufSteuerung::still(),
                                             [&](int32_t n) { abbruch = n == 2; });
  EXPECT_EQ(sudokus.size(), 2u);
}

TEST(SudokuBlatt, PdfHatDieSeitenDesLayouts) {
  const std::vector<TBlattSudoku> sudokus(5);
  for (const bool mitLoesungen : {true, false}) {
    const QByteArray pdf = sudokuBlatt::pdf(sudokus, mitLoesungen);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    const QByteArray seiten = "/Count " + QByteArray::number(sudokuBlatt::seitenAnzahl(5, mitLoesungen));
    EXPECT_TRUE(pdf.contains(seiten)) << seiten.constData();
  }
}

}  // namespace
