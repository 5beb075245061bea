/*
 * GUI tests for the China page. The fixture shows the page and finds the one-row start grid and
 * the solution grid, then drives them by setting cell texts, sending synthetic mouse events and
 * clicking buttons by object name. Any mouse button on a start cell moves it one step through
 * empty, A, B and back to empty. The best solution and its demonstration fill the solution grid
 * row by row. The base fixture's dialog record, pause counter and beiPause hook check that
 * messages and pauses occur as expected. For a demonstration, the hook presses Weiter, Ende or
 * Abbrechen at each pause.
 */
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <algorithm>

#include "app/Seitenbau.h"
#include "support/GuiFixture.h"
#include "support/StringGridBedienung.h"

namespace {

class ChinaSeite : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    seiteZeigen(blatt("TabSheetChina"));
    start = finde<QTableWidget>("StringGridChinaStart");
    loesung = finde<QTableWidget>("StringGridChina");
  }
  // Empty cells read as "_", so a row reads as ten characters such as "ABBA__ABAB".
  static QString reihe(const QTableWidget* g, int r) {
    QString s;
    for (int c = 0; c < g->columnCount(); ++c) {
      const QString t = zellText(g, r, c);
      s += t.isEmpty() ? QStringLiteral("_") : t;
    }
    return s;
  }
  QStringList zeilen() const {
    QStringList z;
    for (int r = 0; r < loesung->rowCount(); ++r) z << reihe(loesung, r);
    return z;
  }
  void startSetzen(const QString& r) {
    // Expects ten characters; "_" clears a cell, any other character becomes the cell's text.
    for (int c = 0; c < 10; ++c) start->item(0, c)->setText(r[c] == u'_' ? QString() : QString(r[c]));
  }
  void maus(QEvent::Type art, int spalte, Qt::MouseButton knopf) {
    // Aims at the centre of the start cell in the given column.
    const QPoint p = start->visualRect(start->model()->index(0, spalte)).center();
    // A release reports no buttons held, as a real release does.
    const Qt::MouseButtons gedrueckt = art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(knopf);
    QMouseEvent e(art, p, start->viewport()->mapToGlobal(p), knopf, gedrueckt, Qt::NoModifier);
    QApplication::sendEvent(start->viewport(), &e);
  }
  void druecken(int spalte, Qt::MouseButton knopf = Qt::LeftButton) { maus(QEvent::MouseButtonPress, spalte, knopf); }
  // What the system sends for a double-click: the second press comes as a double-click event.
  void doppelklicken(int spalte) {
    for (QEvent::Type art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                             QEvent::MouseButtonRelease})
      maus(art, spalte, Qt::LeftButton);
  }
  // Hands the page and its two start buttons to the base fixture's idle check.
  void erwarteRuhezustand() { erwarteLeerlauf(blatt("TabSheetChina"), {"BitBtnChinaBest", "BitBtnDemoChinaBest"}); }

  QTableWidget* start = nullptr;
  QTableWidget* loesung = nullptr;
};

TEST_F(ChinaSeite, Steuerelemente) {
  EXPECT_EQ(finde<QLabel>("LabelChinaStart")->text(), "Durch Anklicken Inhalte zyklisch verändern: A - B - \"leer\"");
  EXPECT_TRUE(finde<QLabel>("LabelChinaStart")->wordWrap());
  EXPECT_EQ(start->columnCount(), 10);
  EXPECT_EQ(start->rowCount(), 1);
  EXPECT_EQ(start->columnWidth(3), 20);
  EXPECT_EQ(start->rowHeight(0), 20);
  EXPECT_EQ(start->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_EQ(loesung->columnCount(), 10);
  EXPECT_EQ(reihe(start, 0), "ABBA__ABAB");
  EXPECT_EQ(finde<QPushButton>("BitBtnChinaBest")->text(), "Beste Lösung");
  EXPECT_EQ(finde<QPushButton>("BitBtnDemoChinaBest")->text(), "Demonstration");
  EXPECT_EQ(seitenbau::zeilen(finde<QPlainTextEdit>("MemoChina")),
            seitenbau::absaetze(QStringList{"Von 10 Kisten sind zwei benachbarte Kisten leer.",
                         "In vier Kisten liegen Gegenstände der Sorte A,", "in vier weiteren Gegenstände der Sorte B.",
                         "Zwei benachbarte Gegenstände können bei ",
                         "Beibehaltung der Reihenfolge in die beiden leeren Kisten ", "verschoben werden.",
                         "Ziel ist es, mit möglichst wenig Verschiebungen",
                         "die Inhalte zu ordnen, d.h. Gegenstände gleicher ",
                         "Sorte befinden sich in nebeneinander stehenden Kisten", "und die beiden leeren Kisten befinden",
                         "sich am Anfang oder am Ende."}));
}

TEST_F(ChinaSeite, KlickenWechseltDenInhalt) {
  druecken(4);
  EXPECT_EQ(reihe(start, 0), "ABBAA_ABAB");
  druecken(4, Qt::RightButton);
  EXPECT_EQ(reihe(start, 0), "ABBAB_ABAB");
  druecken(4, Qt::MiddleButton);
  EXPECT_EQ(reihe(start, 0), "ABBA__ABAB");
  // From empty, two presses step through A to B. Pressing twice again goes from B through empty to
  // A.
  doppelklicken(4);  // two presses, two steps
  EXPECT_EQ(reihe(start, 0), "ABBAB_ABAB");
  doppelklicken(4);
  EXPECT_EQ(reihe(start, 0), "ABBAA_ABAB");
  // A cell with text other than A, B or empty is not changed by a click.
  start->item(0, 0)->setText("X");  // any other text is left alone
  druecken(0);
  EXPECT_EQ(start->item(0, 0)->text(), "X");
}

TEST_F(ChinaSeite, BesteLoesungDerStartreihe) {
  klick("BitBtnChinaBest");
  // Five rows are the start and four moves.
  EXPECT_EQ(zeilen(), (QStringList{"ABBA__ABAB", "ABBAAB__AB", "A__AABBBAB", "AAA__BBBAB", "AAAABBBB__"}));
  // Five rows, six default row heights tall.
  EXPECT_EQ(loesung->height(), 6 * 20);
  EXPECT_TRUE(dialoge->gezeigt.empty());
  EXPECT_EQ(pausen, 0);
  erwarteRuhezustand();
}

// Each row is rejected before any search. A sorted row is reported as information, a row with the
// wrong counts or separated empty cells as an error. Each case shows exactly one dialog and no
// pause.
TEST_F(ChinaSeite, MeldungenOhneSuche) {
  const struct {
    const char* reihe;
    TSkriptDialoge::Art art;
    const char* text;
  } faelle[] = {
      {"AAAABBBB__", TSkriptDialoge::Art::information, "Es gibt nichts zu verschieben"},
      {"__AAAABBBB", TSkriptDialoge::Art::information, "Es gibt nichts zu verschieben"},
      {"AAABBBBB__", TSkriptDialoge::Art::fehler,
       "Das Startfeld muss vier A, vier B und zwei nebeneinander liegende Leerfelder enthalten"},
      {"AAAA_B_BBB", TSkriptDialoge::Art::fehler,
       "Das Startfeld muss vier A, vier B und zwei nebeneinander liegende Leerfelder enthalten"},
  };
  for (const auto& f : faelle) {
    dialoge->leeren();
    startSetzen(QString::fromLatin1(f.reihe));
    klick("BitBtnDemoChinaBest");
    ASSERT_EQ(dialoge->gezeigt.size(), 1u) << f.reihe;
    EXPECT_EQ(dialoge->gezeigt[0].art, f.art) << f.reihe;
    EXPECT_EQ(dialoge->gezeigt[0].text, QString::fromUtf8(f.text));
    EXPECT_EQ(pausen, 0);
    erwarteRuhezustand();
  }
}

TEST_F(ChinaSeite, DemonstrationMitEndeUndAbbrechen) {
  startSetzen("AABB__AABB");
  struct Fall {
    const char* knopf;
    QStringList zeilen;
  };
  const Fall faelle[] = {{"BitBtnEnde", {"AABB__AABB", "__BBAAAABB", "BBBBAAAA__"}}, {"BitBtnAbbrechen", {}}};
  for (const Fall& f : faelle) {
    // pausen is reset because the same fixture runs both cases.
    pausen = 0;
    QStringList erste;
    // The hook gets the pause number. The first two pauses press Weiter and the third the case's
    // button. At the first pause the grid shows two rows and is three row heights tall.
    beiPause = [&](int n) {
      if (n == 1) {
        erste = zeilen();
        EXPECT_EQ(form->PanelMeldung->text(), "Bitte warten");
        EXPECT_EQ(loesung->height(), 3 * 20);
      }
      // After Ende, the grid keeps the full three-row path. After Abbrechen, it shows only empty
      // cells.
      klick(n < 3 ? "BitBtnWeiter" : f.knopf);
    };
    klick("BitBtnDemoChinaBest");
    EXPECT_EQ(pausen, 3) << f.knopf;
    EXPECT_EQ(erste, (QStringList{"AABB__AABB", "__BBAAAABB"}));
    if (f.zeilen.isEmpty()) {
      // Cancelled: the solution grid is emptied.
      for (const QString& z : zeilen()) EXPECT_EQ(z, "__________");
    } else {
      EXPECT_EQ(zeilen(), f.zeilen) << f.knopf;
    }
    EXPECT_TRUE(dialoge->gezeigt.empty());
    erwarteRuhezustand();
  }
}

// The way a demonstration walks can run to over a hundred states: the grid stays on the page
// and scrolls, with the newest state, the one the search stands on, in view.
TEST_F(ChinaSeite, LangerWegBleibtAufDerSeite) {
  const int seitenHoehe = blatt("TabSheetChina")->height();
  int meisteZeilen = 0;
  // At every pause, the grid's bottom must stay within the page and both end cells of the last row
  // must be visible. The hook cancels once the rows need more than the page height plus 200
  // pixels, on a failed check, or after 20000 pauses.
  beiPause = [&](int n) {
    meisteZeilen = std::max(meisteZeilen, loesung->rowCount());
    const int letzte = loesung->rowCount() - 1;
    bool gut = loesung->geometry().bottom() <= seitenHoehe;
    for (int spalte : {0, 9})
      gut = gut && loesung->viewport()->rect().contains(loesung->visualRect(loesung->model()->index(letzte, spalte)));
    EXPECT_TRUE(gut) << loesung->rowCount() << " Zeilen";
    const bool weiterAlsDieSeite = loesung->rowCount() * 20 > seitenHoehe + 200;
    klick(!gut || weiterAlsDieSeite || n > 20000 ? "BitBtnAbbrechen" : "BitBtnWeiter");
  };
  klick("BitBtnDemoChinaBest");
  // Shows that the path really grew past the page, so the scrolling was tested.
  EXPECT_GT(meisteZeilen * 20, seitenHoehe + 200);
  // Cancelled: one empty row, as before the run.
  EXPECT_EQ(zeilen(), QStringList{"__________"});
  // One row is two default row heights tall, as in the five-row case, where rows plus one heights
  // are used.
  EXPECT_EQ(loesung->height(), 2 * 20);
  erwarteRuhezustand();
}

}  // namespace
