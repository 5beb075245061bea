/*
 * Checks the worksheet module: how Sudokus and their smaller solutions are placed on pages, that
 * generated sheets reproduce the generator's own Sudokus for a seed, that cancelling stops between
 * Sudokus, that the PDF has the layout's page count, that the no-guessing filter keeps only
 * Sudokus the logic solves, and that each page carries the sheet number. The helpers
 * generatorZeilen and passtZurAufgabe serve several tests. Every generating test sets the seed
 * with zufall::startwertSetzen right before generating, because the helper and
 * sudokuBlatt::erzeugen draw from the same random source and must see the same numbers.
 */
#include "sudoku/SudokuBlatt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sudoku/SudokuZeilen.h"
#include "lib/zufall.h"
#include "sudoku/Sudgenerator.h"
#include "sudoku/sudokuMethoden.h"
#include "support/PdfWerkzeuge.h"

namespace {

// The expected places list all Sudokus first and then all solutions, so the two page lists
// together give the number of places.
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
  // The printable area lies 10 units in from every edge of the sheet.
  const QRectF bedruckbar = blatt.adjusted(10, 10, -10, -10);
  for (std::size_t i = 0; i < plaetze.size(); ++i) {
    const auto& p = plaetze[i];
    // Index i past the Sudokus is a solution; k is its position among the solutions, so nummer
    // counts from 1 in each group.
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
    // The gap between grid and label is less than one cell, a ninth of the grid's height.
    EXPECT_LT(p.beschriftung.top() - p.gitter.bottom(), p.gitter.height() / 9);
    EXPECT_DOUBLE_EQ(p.beschriftung.center().x(), p.gitter.center().x());
    // The Sudokus large for writing in, the solutions smaller.
    EXPECT_EQ(p.gitter.width() > 70, !loesung);
    EXPECT_EQ(p.gitter.width() < 60, loesung);
    // Each place is compared with every earlier place on the same page, so each pair is checked
    // once.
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
  // The last page index plus one, which assumes the last entries hold the highest pages;
  // aufgabenSeiten must not be empty. For the case 5 with solutions: max(1, 2) + 1 = 3; without
  // solutions the empty list counts as 0, so max(1, 0) + 1 = 2.
  const int32_t seiten = 1 + std::max(fall.aufgabenSeiten.back(),
                                      fall.loesungsSeiten.empty() ? 0 : fall.loesungsSeiten.back());
  EXPECT_EQ(sudokuBlatt::seitenAnzahl(fall.anzahl, fall.mitLoesungen), seiten);
}

// With five Sudokus, four fill page 0 and the fifth goes to page 1; the five smaller solutions all
// fit on page 2.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SudokuBlattLayout,
    ::testing::Values(TLayoutFall{1, true, {0}, {1}}, TLayoutFall{5, true, {0, 0, 0, 0, 1}, {2, 2, 2, 2, 2}},
                      TLayoutFall{5, false, {0, 0, 0, 0, 1}, {}}));

// The lines of the generator's Sudokus, one after another from the seed, of the level if given.
std::vector<std::string> generatorZeilen(uint64_t startwert, int32_t anzahl, std::optional<TStufe> stufe) {
  // Setting the seed here makes the sequence repeatable; the test sets the same seed again before
  // sudokuBlatt::erzeugen.
  zufall::startwertSetzen(startwert);
  std::vector<std::string> zeilen;
  while (static_cast<int32_t>(zeilen.size()) < anzahl) {
    TSudokuGenerator g;
    TStufe st = TStufe::keine;
    g.erzeuge(st);
    // Sudokus of another level are dropped but have still used random numbers, so the loop may
    // generate more than anzahl Sudokus.
    if (!stufe || st == *stufe) zeilen.push_back(sudokuZeilen::mitStufe(g.f, st));
  }
  return zeilen;
}

// True only if every solution cell holds 1 to 9, every given digit equals the solution there, and
// each column, row and block contains all nine digits.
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
      // Block n, cell k: for n = 4, k = 5 the column is 3 + 2 + 1 = 6 and the row is 3 + 1 + 1 =
      // 5, inside the middle block.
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
  // The expected lines were drawn from this seed, so it is set again for erzeugen to repeat the
  // same draws.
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
  // Five default Sudokus suffice because only the page count is checked, through the PDF page
  // tree's /Count entry.
  const std::vector<TBlattSudoku> sudokus(5);
  for (const bool mitLoesungen : {true, false}) {
    const QByteArray pdf = sudokuBlatt::pdf(sudokus, mitLoesungen);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    const QByteArray seiten = "/Count " + QByteArray::number(sudokuBlatt::seitenAnzahl(5, mitLoesungen));
    EXPECT_TRUE(pdf.contains(seiten)) << seiten.constData();
  }
}

struct TOhneRatenFall {
  uint64_t startwert;
  int32_t anzahl;
  std::optional<TStufe> stufe;
};

class SudokuBlattOhneRaten : public ::testing::TestWithParam<TOhneRatenFall> {};

// "ohne Raten lösbar": every Sudoku is solved by the logical methods alone, without a trial
// move, at its level; and the same start value makes the same Sudokus again.
TEST_P(SudokuBlattOhneRaten, LogikLoestJedesSudokuOhneVersuch) {
  const TOhneRatenFall& fall = GetParam();
  const bool abbruch = false;
  zufall::startwertSetzen(fall.startwert);
  const auto sudokus =
      sudokuBlatt::erzeugen(fall.anzahl, fall.stufe, abbruch, TLaufSteuerung::still(), {}, /*ohneRaten=*/true);
  ASSERT_EQ(static_cast<int32_t>(sudokus.size()), fall.anzahl);
  for (const TBlattSudoku& s : sudokus) {
    const std::string zeile = sudokuZeilen::mitStufe(s.aufgabe, s.stufe);
    SCOPED_TRACE(zeile);
    if (fall.stufe) {
      EXPECT_EQ(s.stufe, *fall.stufe);
    }
    EXPECT_TRUE(passtZurAufgabe(s));
    // Two solving orders; each must reach the stored solution and level without a single trial
    // move.
    for (const TSudokuReihenfolge reihe : {TSudokuReihenfolge::zeilenweise, TSudokuReihenfolge::spaltenweise}) {
      TSudoku loeser(s.aufgabe, reihe);
      loeser.beobachtbar = false;
      bool erfolgreich = false;
      loeser.loesen(true, erfolgreich);
      EXPECT_TRUE(loeser.geloest());
      EXPECT_EQ(loeser.anzVersuche, 0);
      EXPECT_EQ(loeser.stufe, s.stufe);
      EXPECT_EQ(loeser.sudokuFeld, s.loesung);
    }
  }
  // The same seed must give the same Sudokus again.
  zufall::startwertSetzen(fall.startwert);
  const auto nochmal =
      sudokuBlatt::erzeugen(fall.anzahl, fall.stufe, abbruch, TLaufSteuerung::still(), {}, /*ohneRaten=*/true);
  ASSERT_EQ(nochmal.size(), sudokus.size());
  for (std::size_t i = 0; i < sudokus.size(); ++i) EXPECT_EQ(nochmal[i].aufgabe, sudokus[i].aufgabe);
}

INSTANTIATE_TEST_SUITE_P(Faelle, SudokuBlattOhneRaten,
                         ::testing::Values(TOhneRatenFall{1234, 1, TStufe::schwer}, TOhneRatenFall{7, 3, std::nullopt},
                                           TOhneRatenFall{5, 2, TStufe::mittel}));

// Without the filter, "schwer" Sudokus that need trial moves stay on the sheet: the filter
// above has something to take out.
TEST(SudokuBlatt, MitRatenBleibenSudokusMitVersuchen) {
  const bool abbruch = false;
  zufall::startwertSetzen(1);
  // With seed 1 and the filter off, at least one of the four Sudokus must need trial moves.
  const auto sudokus = sudokuBlatt::erzeugen(4, TStufe::schwer, abbruch, TLaufSteuerung::still(), {}, false);
  int32_t mitVersuchen = 0;
  for (const TBlattSudoku& s : sudokus) {
    TSudoku loeser(s.aufgabe, TSudokuReihenfolge::zeilenweise);
    loeser.beobachtbar = false;
    bool erfolgreich = false;
    loeser.loesen(true, erfolgreich);
    if (loeser.anzVersuche > 0) ++mitVersuchen;
  }
  EXPECT_GT(mitVersuchen, 0);
}

struct TNummerFall {
  TBlattAngaben angaben;
  const char* nummer;
};

class SudokuBlattNummer : public ::testing::TestWithParam<TNummerFall> {};

// Every page names its pupil's line (the pages of Sudokus) and the sheet it belongs to.
TEST_P(SudokuBlattNummer, JedeSeiteTraegtDieBlattnummer) {
  const TNummerFall& fall = GetParam();
  // As the cases show, the number reads "Blatt <n> – <level>", "beliebig" without a level, and ",
  // mit Raten" is added when the third field is false.
  EXPECT_EQ(sudokuBlatt::blattNummer(fall.angaben), QString::fromUtf8(fall.nummer));
  const std::vector<TBlattSudoku> sudokus(5);
  const QStringList seiten =
      pdfWerkzeuge::text(sudokuBlatt::pdf(sudokus, true, fall.angaben)).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_EQ(seiten.size(), sudokuBlatt::seitenAnzahl(5, true));
  for (int32_t i = 0; i < seiten.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "Seite " << i + 1 << ": " << seiten[i].toStdString());
    EXPECT_EQ(seiten[i].count(QString::fromUtf8(fall.nummer)), 1);
    // The first seitenAnzahl(5, false) pages hold the Sudokus and carry the Name, Klasse and Datum
    // fields; the solution pages do not.
    const bool aufgaben = i < sudokuBlatt::seitenAnzahl(5, false);
    for (const char* wort : {"Name:", "Klasse:", "Datum:"})
      EXPECT_EQ(seiten[i].contains(QString::fromLatin1(wort)), aufgaben) << wort;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SudokuBlattNummer,
    ::testing::Values(TNummerFall{{1234, TStufe::schwer, true}, "Blatt 1234 – schwer"},
                      TNummerFall{{7, std::nullopt, true}, "Blatt 7 – beliebig"},
                      TNummerFall{{42, TStufe::leicht, false}, "Blatt 42 – leicht, mit Raten"}));

}  // namespace
