// Task texts in the pages' memos: written as fixed lines, shown as paragraphs that wrap at word
// boundaries to the memo's width.

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QWidget>

#include "app/Seitenbau.h"

namespace {

// One parameter case: `name` becomes the test's name through the generator below, so it must be
// unique and usable as an identifier. `zeilen` is the text as fixed lines, and `absaetze` is the
// paragraphs expected from it.
struct TFall {
  const char* name;
  QStringList zeilen;
  QStringList absaetze;
};

// Holds no state; each instance only reads its `TFall` through `GetParam()`.
class Absaetze : public ::testing::TestWithParam<TFall> {};

TEST_P(Absaetze, AusFestenZeilen) { EXPECT_EQ(seitenbau::absaetze(GetParam().zeilen), GetParam().absaetze); }

// The cases pin down the joining rules. "der Sorte A," joins "in vier weiteren" with one space,
// but "Kisten leer." keeps "In vier Kisten" apart. "n*n-" joins "Schachbrett" with no space, a
// trailing space is not doubled, and an empty line stays as its own paragraph.
INSTANTIATE_TEST_SUITE_P(
    Seitenbau, Absaetze,
    ::testing::Values(
        TFall{"SatzUeberZeilen",
              {"Bester Weg: Ein Weg wird nicht ", "weiter verfolgt, wenn er länger ist als ", "der bisher kürzeste Weg."},
              {"Bester Weg: Ein Weg wird nicht weiter verfolgt, wenn er länger ist als der bisher kürzeste Weg."}},
        TFall{"OhneLeerzeichenAmEnde", {"aus der", "nebenstehenden Auswahl"}, {"aus der nebenstehenden Auswahl"}},
        TFall{"SatzendeTrennt", {"Kisten leer.", "In vier Kisten"}, {"Kisten leer.", "In vier Kisten"}},
        TFall{"DoppelpunktUndTabelle",
              {"folgende Stellung erreicht werden:", "1  2  3", "4  5", "Die Nachbarfelder"},
              {"folgende Stellung erreicht werden:", "1  2  3", "4  5", "Die Nachbarfelder"}},
        TFall{"Aufzaehlung",
              {"zurückgenommen, wenn", "- alle berücksichtigt wurden,", "- die Anzahl größer ist als ",
               "  einer Lösung."},
              {"zurückgenommen, wenn", "- alle berücksichtigt wurden,", "- die Anzahl größer ist als einer Lösung."}},
        TFall{"ListeMitKommas",
              {"Naked Single/Pair,", "Pointing Pair/Triple,", "Y-Wing"},
              {"Naked Single/Pair,", "Pointing Pair/Triple,", "Y-Wing"}},
        TFall{"KommaVorKleinemWort", {"der Sorte A,", "in vier weiteren"}, {"der Sorte A, in vier weiteren"}},
        TFall{"Formeln", {"a^2+b^2=c^2;", "h^2=p*q;", "c=p+q"}, {"a^2+b^2=c^2;", "h^2=p*q;", "c=p+q"}},
        TFall{"Trennstrich", {"auf einem n*n-", "Schachbrett so"}, {"auf einem n*n-Schachbrett so"}},
        TFall{"Gedankenstrich", {"eine Zahl - bestehend aus ", "den Ziffern"}, {"eine Zahl - bestehend aus den Ziffern"}},
        TFall{"LeereZeileBleibt", {"erste", "", "zweite"}, {"erste", "", "zweite"}},
        TFall{"Nichts", {}, {}}),
    [](const ::testing::TestParamInfo<TFall>& info) { return std::string(info.param.name); });

// A task text wraps inside the memo's width; an output memo keeps its lines as written.
TEST(Seitenbau, AufgabentextBrichtAmWortUm) {
  QWidget seite;
  // Given lines, the memo is a task text: its three lines must come out as one block (checked
  // below).
  QPlainTextEdit* aufgabe = seitenbau::memo(&seite, "MemoAufgabe", 0, 0, 200, 120,
                                            {QStringLiteral("Ein Springer soll alle Felder auf einem "),
                                             QStringLiteral("Schachbrett "), QStringLiteral("genau einmal besuchen.")});
  // Without lines it is an output memo, which must not wrap.
  QPlainTextEdit* ausgabe = seitenbau::memo(&seite, "MemoAusgabe", 0, 0, 200, 120);
  // Shown at this size, the 200-pixel memo gets a real viewport width, so the layout is done and
  // the sentence needs at least two lines.
  seite.resize(300, 200);
  seite.show();
  EXPECT_EQ(aufgabe->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_EQ(aufgabe->wordWrapMode(), QTextOption::WordWrap);
  EXPECT_EQ(ausgabe->lineWrapMode(), QPlainTextEdit::NoWrap);
  const QTextBlock absatz = aufgabe->document()->firstBlock();
  EXPECT_EQ(absatz.text(), "Ein Springer soll alle Felder auf einem Schachbrett genau einmal besuchen.");
  const QTextLayout* layout = absatz.layout();
  // Without a second line the loop below would check nothing.
  ASSERT_GE(layout->lineCount(), 2);
  // Every line ends at a word boundary: none ends or begins inside a word.
  for (int i = 0; i + 1 < layout->lineCount(); ++i) {
    // The last line is skipped because it ends at the paragraph's end, not at a break.
    const QTextLine zeile = layout->lineAt(i);
    const int ende = zeile.textStart() + zeile.textLength();
    // A break between words leaves the space as the line's last character, so a break inside a
    // word fails here.
    EXPECT_TRUE(absatz.text()[ende - 1] == QLatin1Char(' ')) << i;
    // Each wrapped line must also fit in the visible width.
    EXPECT_LE(zeile.naturalTextWidth(), aufgabe->viewport()->width());
  }
}

}  // namespace
