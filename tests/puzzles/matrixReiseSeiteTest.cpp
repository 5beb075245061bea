/*
 * Drives the "Reise (Matrix)" page: an 11×11 grid whose header row and column number the places
 * and whose other cells hold the distances, spin boxes for the number of places, start and
 * destination, and buttons for the best way, the best round trip and the nearest-neighbour round
 * trip, each with a demonstration. The fixture addresses cells as column then row, the matrix's
 * own order, while QTableWidget takes the row first. The helpers gleich and vier fill symmetric
 * matrices before a run. The tests cover resizing, typing with mirroring, keys that wrap around,
 * refusal messages, demonstrations stepped through beiPause, cancels and undo or redo of entries.
 */
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <tuple>

#include "app/Seitenbau.h"
#include "support/GuiFixture.h"
#include "support/SchritteZurueck.h"
#include "support/StringGridBedienung.h"

namespace {

class MatrixReiseSeite : public GuiTest {
 protected:
  // Looks up every widget by its object name once, so the tests and helpers can use the pointers
  // directly.
  void SetUp() override {
    GuiTest::SetUp();
    seiteZeigen(blatt("TabSheetMatrixReise"));
    grid = finde<QTableWidget>("StringGridReise");
    orte = finde<QSpinBox>("SpinEditOrte");
    start = finde<QSpinBox>("SpinEditStart");
    ziel = finde<QSpinBox>("SpinEditZiel");
    memo = finde<QPlainTextEdit>("MemoReise");
    laenge = finde<QLineEdit>("EditLaenge");
    kurz = finde<QLineEdit>("EditKurzLaenge");
  }
  // Column c, row r, as the matrix is addressed (the distance from place c to place r).
  QString zelle(int c, int r) const { return zellText(grid, r, c); }
  // Writes one cell directly; gleich and vier set both (c, r) and (r, c) themselves, so the
  // matrices they build are symmetric.
  void setzen(int c, int r, const QString& t) { grid->item(r, c)->setText(t); }
  // n places, every distance d.
  void gleich(int n, int d) {
    // The place count is set first, so the loops below cover exactly the shown places; cells of
    // hidden places keep their values.
    orte->setValue(n);
    for (int c = 1; c <= n; ++c)
      for (int r = 1; r <= n; ++r) setzen(c, r, c == r ? "0" : QString::number(d));
  }
  // Four places from the distances 1-2, 1-3, 1-4, 2-3, 2-4, 3-4 (both ways).
  void vier(int d12, int d13, int d14, int d23, int d24, int d34) {
    // Starts from four places all zero, then writes the table; index 0 of d is unused so that
    // d[c][r] is addressed by place numbers, and a 0 off the diagonal stands for no road.
    gleich(4, 0);
    // For example vier(1, 3, 2, 2, 3, 7) gives d[1][2] = d[2][1] = 1 and d[3][4] = d[4][3] = 7.
    const int d[5][5] = {{}, {0, 0, d12, d13, d14}, {0, d12, 0, d23, d24}, {0, d13, d23, 0, d34}, {0, d14, d24, d34, 0}};
    for (int c = 1; c <= 4; ++c)
      for (int r = 1; r <= 4; ++r) setzen(c, r, QString::number(d[c][r]));
  }
  QPoint aktuell() const { return aktuelleZelle(grid); }
  QLineEdit* editor() const { return offenerEditor(grid); }
  // The run buttons and the three spin boxes are the controls locked during a run that must be
  // usable again afterwards.
  void erwarteRuhezustand() {
    erwarteLeerlauf(blatt("TabSheetMatrixReise"), {"BitBtnReiseBest", "BitBtnDemoRundreiseBest", "SpinEditOrte",
                                                "SpinEditStart", "SpinEditZiel"});
  }

  QTableWidget* grid = nullptr;
  QSpinBox* orte = nullptr;
  QSpinBox* start = nullptr;
  QSpinBox* ziel = nullptr;
  QPlainTextEdit* memo = nullptr;
  QLineEdit* laenge = nullptr;
  QLineEdit* kurz = nullptr;
};

TEST_F(MatrixReiseSeite, SteuerelementeUndStartmatrix) {
  EXPECT_EQ(grid->columnCount(), 11);
  EXPECT_EQ(grid->rowCount(), 11);
  // Each place column is 30 pixels wide; the resize test relies on this width.
  EXPECT_EQ(grid->columnWidth(5), 30);
  EXPECT_EQ(zelle(0, 0), "Ort");
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(zelle(i, 0), QString::number(i));
    EXPECT_EQ(zelle(0, i), QString::number(i));
    EXPECT_FALSE(grid->item(0, i)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(zelle(i, i), "0");
    for (int j = i + 1; j <= 10; ++j) {
      const int d = zelle(i, j).toInt();
      // Starting distances off the diagonal lie between 0 and 7, and each one equals its mirror.
      EXPECT_TRUE(d >= 0 && d <= 7) << i << "," << j;
      EXPECT_EQ(zelle(j, i), zelle(i, j));
    }
  }
  // Compared as (minimum, maximum, value) so one check covers all three properties.
  EXPECT_EQ(std::make_tuple(orte->minimum(), orte->maximum(), orte->value()), std::make_tuple(4, 10, 10));
  EXPECT_EQ(std::make_tuple(start->minimum(), start->maximum(), start->value()), std::make_tuple(1, 10, 1));
  EXPECT_EQ(std::make_tuple(ziel->minimum(), ziel->maximum(), ziel->value()), std::make_tuple(1, 10, 8));
  EXPECT_EQ(finde<QPushButton>("BitBtnReiseBest")->text(), "Beste Reise");
  EXPECT_EQ(finde<QPushButton>("BitBtnDemoReiseBest")->text(), "Demonstration");
  EXPECT_EQ(finde<QPushButton>("BitBtnDemoReiseBest")->toolTip(), "Demonstration Beste Reise");
  EXPECT_EQ(finde<QPushButton>("BitBtnRundreiseBest")->text(), "Beste Rundreise");
  EXPECT_EQ(finde<QPushButton>("BitBtnDemoRundreiseBest")->toolTip(), "Demonstration beste Rundreise");
  EXPECT_EQ(finde<QLabel>("LabelReise")->text(), "Bestimmung der kürzesten Reise von Start nach Ziel");
  EXPECT_EQ(finde<QLabel>("LabelMatrix")->text(), "Entfernungsmatrix");
  EXPECT_EQ(finde<QLabel>("LabelLaenge")->text(), "Länge des aktuellen Weges");
  EXPECT_EQ(finde<QLabel>("LabelKurzLaenge")->text(), "Bisherige kürzeste Weglänge zum Ziel");
  EXPECT_TRUE(memo->isReadOnly());
  EXPECT_TRUE(laenge->isReadOnly());
  EXPECT_TRUE(kurz->isReadOnly());
  // Showing the page puts the keyboard into the matrix.
  seiteZeigen(blatt("TabSheetZahl"));
  seiteZeigen(blatt("TabSheetMatrixReise"));
  EXPECT_EQ(form->focusWidget(), grid);
}

TEST_F(MatrixReiseSeite, OrteAendernBehaeltDieEntfernungen) {
  const QString d95 = zelle(9, 5);
  const int breite = grid->width();
  orte->setValue(5);
  for (int i = 0; i <= 10; ++i) {
    // Lowering the count to 5 hides columns and rows 6 to 10; header column 0 and row 0 stay
    // visible.
    EXPECT_EQ(grid->isColumnHidden(i), i > 5) << i;
    EXPECT_EQ(grid->isRowHidden(i), i > 5) << i;
  }
  // Five hidden columns of 30 pixels each make the grid 150 pixels narrower.
  EXPECT_EQ(grid->width(), breite - 5 * 30);
  EXPECT_EQ(start->maximum(), 5);
  EXPECT_EQ(ziel->maximum(), 5);
  // The destination was 8 and is clamped to the new maximum of 5.
  EXPECT_EQ(ziel->value(), 5);
  orte->setValue(10);
  EXPECT_EQ(zelle(9, 5), d95);
  // When the count goes back up the destination moves to the new maximum of 10, not back to 8.
  EXPECT_EQ(ziel->value(), 10);
  EXPECT_EQ(grid->width(), breite);
}

TEST_F(MatrixReiseSeite, TippenSpiegeltUndTastenLaufenRundum) {
  orte->setValue(5);
  // Typing 7 into column 2, row 5 puts 7 into column 5, row 2 as well.
  grid->setCurrentCell(5, 2);
  tasteDruecken(grid, Qt::Key_7, "7");
  QLineEdit* e = editor();
  ASSERT_NE(e, nullptr);
  // Right commits the edit, which writes the mirror cell as well, and moves to column 3.
  EXPECT_TRUE(tasteDruecken(e, Qt::Key_Right));
  QApplication::processEvents();
  EXPECT_EQ(zelle(2, 5), "7");
  EXPECT_EQ(zelle(5, 2), "7");
  EXPECT_EQ(aktuell(), QPoint(3, 5));

  struct Fall {
    QPoint von;  // column, row
    int key;
    QPoint nach;
  };
  // Moves wrap within the visible places and skip the header: Right from column 5 goes to column
  // 1, Up from row 1 goes to row 5; Home and PageDown leave the current cell where it is.
  const Fall faelle[] = {
      {{5, 3}, Qt::Key_Right, {1, 3}}, {{1, 3}, Qt::Key_Left, {5, 3}}, {{2, 1}, Qt::Key_Up, {2, 5}},
      {{2, 5}, Qt::Key_Down, {2, 1}},  {{3, 3}, Qt::Key_Left, {2, 3}}, {{3, 3}, Qt::Key_Down, {3, 4}},
      {{3, 3}, Qt::Key_Home, {3, 3}},  {{3, 3}, Qt::Key_PageDown, {3, 3}},
  };
  for (const Fall& f : faelle) {
    grid->setCurrentCell(f.von.y(), f.von.x());
    EXPECT_TRUE(tasteDruecken(grid, f.key)) << f.key;
    EXPECT_EQ(aktuell(), f.nach) << f.von.x() << "," << f.von.y() << " " << f.key;
  }

  // Delete empties the cell, not its mirror.
  grid->setCurrentCell(4, 3);
  const QString spiegel = zelle(4, 3);
  EXPECT_TRUE(tasteDruecken(grid, Qt::Key_Delete, "\x7f"));
  EXPECT_EQ(zelle(3, 4), "");
  EXPECT_EQ(zelle(4, 3), spiegel);
  // The emptied cell is refused with its address.
  klick("BitBtnReiseBest");
  EXPECT_EQ(dialoge->texte(TSkriptDialoge::Art::fehler),
            QStringList{"In Zelle [3,4] der Entfernungsmatrix darf nur eine ganze Zahl von 1 bis 9999 stehen"});
  erwarteRuhezustand();
}

TEST_F(MatrixReiseSeite, VierOrteMitGleichenEntfernungen) {
  // With every distance 1 the best way from 1 to 4 is the direct road of length 1, and the round
  // trip 1-2-3-4-1 has length 4.
  gleich(4, 1);
  start->setValue(1);
  ziel->setValue(4);
  klick("BitBtnReiseBest");
  EXPECT_EQ(seitenbau::zeilen(memo), (QStringList{"von 1", "nach 4"}));
  EXPECT_EQ(laenge->text(), "1");
  klick("BitBtnRundreiseBest");
  EXPECT_EQ(seitenbau::zeilen(memo), (QStringList{"von 1", "nach 2", "nach 3", "nach 4", "nach 1"}));
  EXPECT_EQ(laenge->text(), "4");
  EXPECT_EQ(ziel->value(), 1);  // a round trip ends where it starts
  EXPECT_TRUE(dialoge->gezeigt.empty());
  EXPECT_EQ(pausen, 0);
  erwarteRuhezustand();
}

TEST_F(MatrixReiseSeite, MeldungenOhneReise) {
  gleich(4, 1);
  start->setValue(2);
  ziel->setValue(2);
  memo->setPlainText("bleibt");
  klick("BitBtnReiseBest");
  // When start and destination are the same, the page shows an information message instead of
  // searching and leaves the memo empty.
  EXPECT_EQ(dialoge->texte(TSkriptDialoge::Art::information), QStringList{"Da Start = Ziel, findet keine Reise statt"});
  EXPECT_EQ(seitenbau::zeilen(memo), QStringList());

  // Nobody reaches place 4.
  for (int i = 1; i <= 4; ++i) {
    // Zeroing row and column 4 removes every road to and from place 4, so both searches report
    // that there is no such trip.
    setzen(i, 4, "0");
    setzen(4, i, "0");
  }
  dialoge->leeren();
  ziel->setValue(4);
  klick("BitBtnReiseBest");
  klick("BitBtnRundreiseBest");
  EXPECT_EQ(dialoge->texte(TSkriptDialoge::Art::fehler),
            (QStringList{"Es gibt keine derartige Reise", "Es gibt keine derartige Reise"}));
  EXPECT_EQ(laenge->text(), "");

  dialoge->leeren();
  // A non-zero entry on the diagonal is refused before a demonstration starts, so there is no
  // pause.
  setzen(3, 3, "5");
  klick("BitBtnDemoReiseBest");
  EXPECT_EQ(dialoge->texte(TSkriptDialoge::Art::fehler),
            QStringList{"In Zelle [3,3] der Entfernungsmatrix darf nur eine 0 stehen"});
  EXPECT_EQ(pausen, 0);
  erwarteRuhezustand();
}

// A run refused before its search leaves no lengths of an earlier way beside the emptied memo.
TEST_F(MatrixReiseSeite, AbgelehnterLaufLeertDieLaengen) {
  const struct {
    const char* knopf;
    int zelleSpalte, zelleZeile;  // a bad cell, or 0 for start = destination
    const char* text;
  } faelle[] = {
      {"BitBtnReiseBest", 2, 3, "In Zelle [2,3] der Entfernungsmatrix darf nur eine ganze Zahl von 1 bis 9999 stehen"},
      {"BitBtnDemoReiseBest", 3, 3, "In Zelle [3,3] der Entfernungsmatrix darf nur eine 0 stehen"},
      {"BitBtnRundreiseBest", 1, 4, "In Zelle [1,4] der Entfernungsmatrix darf nur eine ganze Zahl von 1 bis 9999 stehen"},
      {"BitBtnDemoRundreiseBest", 1, 1, "In Zelle [1,1] der Entfernungsmatrix darf nur eine 0 stehen"},
      {"BitBtnReiseBest", 0, 0, "Da Start = Ziel, findet keine Reise statt"},
      {"BitBtnDemoReiseBest", 0, 0, "Da Start = Ziel, findet keine Reise statt"},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.knopf + std::string(" ") + fall.text);
    gleich(4, 1);
    start->setValue(1);
    ziel->setValue(4);
    // A demonstration fills both length fields.
    beiPause = [&](int) { klick(kurz->text().isEmpty() ? "BitBtnWeiter" : "BitBtnEnde"); };
    klick("BitBtnDemoReiseBest");
    ASSERT_FALSE(laenge->text().isEmpty());
    ASSERT_FALSE(kurz->text().isEmpty());
    dialoge->leeren();
    if (fall.zelleSpalte > 0) {
      // A diagonal cell gets 5, which breaks the zero rule, and any other cell gets -1, which is
      // outside the range 1 to 9999; only the named cell changes.
      setzen(fall.zelleSpalte, fall.zelleZeile, fall.zelleSpalte == fall.zelleZeile ? "5" : "-1");
    } else {
      // Destination 1 equals start 1, which triggers the start = destination refusal.
      ziel->setValue(1);
    }
    klick(fall.knopf);
    // Exactly one message is shown: the refusal itself, with no search result after it.
    ASSERT_EQ(dialoge->gezeigt.size(), 1u);
    EXPECT_EQ(dialoge->gezeigt[0].text.toStdString(), fall.text);
    EXPECT_EQ(laenge->text(), "");
    EXPECT_EQ(kurz->text(), "");
    erwarteRuhezustand();
  }
}

TEST_F(MatrixReiseSeite, Demonstration) {
  gleich(4, 1);
  start->setValue(1);
  ziel->setValue(4);
  QList<QStringList> memos;
  QStringList laengen, kurze;
  // The six pauses trace 1-2, 1-2-3 and 1-2-3-4 (length 3, a new best), back to 1-2-3 and then
  // 1-2, and finally 1-2-4 (length 2, a new best).
  beiPause = [&](int n) {
    memos << seitenbau::zeilen(memo);
    laengen << laenge->text();
    kurze << kurz->text();
    EXPECT_FALSE(aktiv("SpinEditOrte"));
    EXPECT_EQ(form->PanelMeldung->text(), "Aktive Registerkarte: Reise (Matrix)");
    // "Ende" at the sixth pause lets the search finish silently, and it then finds the direct road
    // of length 1.
    klick(n < 6 ? "BitBtnWeiter" : "BitBtnEnde");
  };
  klick("BitBtnDemoReiseBest");
  ASSERT_EQ(pausen, 6);
  EXPECT_EQ(memos[0], (QStringList{"von 1", "nach 2"}));
  EXPECT_EQ(memos[2], (QStringList{"von 1", "nach 2", "nach 3", "nach 4- Ziel erreicht- kürzerer Weg"}));
  EXPECT_EQ(memos[3], (QStringList{"von 1", "nach 2", "nach 3"}));
  EXPECT_EQ(memos[5], (QStringList{"von 1", "nach 2", "nach 4- Ziel erreicht- kürzerer Weg"}));
  EXPECT_EQ(laengen, (QStringList{"1", "2", "3", "2", "1", "2"}));
  EXPECT_EQ(kurze, (QStringList{"", "", "3", "3", "3", "2"}));
  // After "Ende" the search finished silently and shows the best way; the best length shown
  // while watching stays.
  EXPECT_EQ(seitenbau::zeilen(memo), (QStringList{"von 1", "nach 4"}));
  EXPECT_EQ(laenge->text(), "1");
  EXPECT_EQ(kurz->text(), "2");
  EXPECT_TRUE(dialoge->gezeigt.empty());
  erwarteRuhezustand();
}

// With all distances 2 a cancel at the third pause leaves no memo lines, no lengths and no
// message.
TEST_F(MatrixReiseSeite, DemonstrationDerRundreiseAbbrechen) {
  gleich(4, 2);
  beiPause = [&](int n) { klick(n < 3 ? "BitBtnWeiter" : "BitBtnAbbrechen"); };
  klick("BitBtnDemoRundreiseBest");
  EXPECT_EQ(pausen, 3);
  EXPECT_EQ(seitenbau::zeilen(memo), QStringList());
  EXPECT_EQ(laenge->text(), "");
  EXPECT_EQ(kurz->text(), "");
  EXPECT_TRUE(dialoge->gezeigt.empty());
  erwarteRuhezustand();
}

TEST_F(MatrixReiseSeite, RundreiseOhneDemonstrationAbbrechen) {
  // Ten places with all distances 1 give a search long enough for the timer below to fire during
  // it; "alt" checks that the length field is cleared.
  gleich(10, 1);
  laenge->setText("alt");
  // Pressed at the first moment the running search lets the window work.
  QTimer::singleShot(0, form.get(), [this] {
    // In a plain run only the cancel is armed; "Weiter" belongs to demonstrations.
    EXPECT_TRUE(aktiv("BitBtnAbbrechen"));
    EXPECT_FALSE(aktiv("BitBtnWeiter"));
    klick("BitBtnAbbrechen");
  });
  klick("BitBtnRundreiseBest");
  EXPECT_EQ(seitenbau::zeilen(memo), QStringList());
  EXPECT_EQ(laenge->text(), "");
  EXPECT_EQ(kurz->text(), "");
  EXPECT_TRUE(dialoge->gezeigt.empty());
  EXPECT_EQ(pausen, 0);
  erwarteRuhezustand();
}

// The nearest-neighbour round trip is shown as "Beste Rundreise" shows its way, and the panel
// compares it with the shortest round trip; where the rule gets stuck it says so.
TEST_F(MatrixReiseSeite, NaechsterNachbar) {
  using Art = TSkriptDialoge::Art;
  // Each case gives the six distances, the expected memo, the length text, the panel text, and the
  // kind and text of the message (nullptr when there is none).
  const struct {
    const char* name;
    int d12, d13, d14, d23, d24, d34;
    QStringList weg;
    const char* laenge;
    const char* panel;
    Art art;
    const char* meldung;
  } faelle[] = {
      {"so kurz wie die kürzeste", 1, 1, 1, 1, 1, 1, {"von 1", "nach 2", "nach 3", "nach 4", "nach 1"}, "4",
       "Nächster Nachbar: Länge 4, kürzeste Rundreise: 4 (gleich lang)", Art::information, nullptr},
      // 1-2-3-4-1 = 1 + 2 + 7 + 2, the shortest 1-3-2-4-1 = 3 + 2 + 3 + 2.
      {"20 % länger", 1, 3, 2, 2, 3, 7, {"von 1", "nach 2", "nach 3", "nach 4", "nach 1"}, "12",
       "Nächster Nachbar: Länge 12, kürzeste Rundreise: 10 (20 % länger)", Art::information, nullptr},
      // From 3 no road to 4, but the round trip 1-3-2-4-1 exists.
      {"steckt fest", 1, 4, 3, 1, 2, 0, {"von 1", "nach 2", "nach 3"}, "", "", Art::information,
       "Die Nächste-Nachbar-Regel findet hier keine Rundreise"},
      // No road reaches 4: there is no round trip at all.
      {"keine Rundreise", 1, 1, 0, 1, 0, 0, {"von 1", "nach 2", "nach 3"}, "", "", Art::fehler,
       "Es gibt keine derartige Reise"},
  };
  // Worked trace for "20 % länger": from 1 the nearest is 2 (1), from 2 it is 3 (2, against 3 to
  // place 4), then 4 (7) and back to 1 (2), which makes 12, and (12 − 10) / 10 is 20 %.
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    vier(f.d12, f.d13, f.d14, f.d23, f.d24, f.d34);
    start->setValue(1);
    ziel->setValue(4);
    // "alt" checks that this run empties the best-length field.
    kurz->setText("alt");
    dialoge->leeren();
    klick("BitBtnNaechsterNachbar");
    EXPECT_EQ(seitenbau::zeilen(memo), f.weg);
    EXPECT_EQ(laenge->text(), f.laenge);
    EXPECT_EQ(kurz->text(), "");
    EXPECT_EQ(form->PanelMeldung->text(), f.panel);
    EXPECT_EQ(dialoge->texte(f.art), f.meldung ? QStringList{f.meldung} : QStringList{});
    EXPECT_EQ(dialoge->gezeigt.size(), f.meldung ? 1u : 0u);
    // The destination is set to the start even when the rule gets stuck or no round trip exists.
    EXPECT_EQ(ziel->value(), 1);  // a round trip ends where it starts
    EXPECT_EQ(pausen, 0);
    erwarteLeerlauf(blatt("TabSheetMatrixReise"), {"BitBtnNaechsterNachbar", "BitBtnDemoNaechsterNachbar", "SpinEditOrte"},
                    false);
  }
}

TEST_F(MatrixReiseSeite, DemonstrationNaechsterNachbar) {
  vier(1, 3, 2, 2, 3, 7);
  QList<QStringList> memos;
  QStringList laengen;
  beiPause = [&](int) {
    memos << seitenbau::zeilen(memo);
    laengen << laenge->text();
    EXPECT_EQ(form->PanelMeldung->text(), "Aktive Registerkarte: Reise (Matrix)");
    klick("BitBtnWeiter");
  };
  klick("BitBtnDemoNaechsterNachbar");
  // One pause per step of the rule, with the running lengths 1, 1 + 2 = 3, 3 + 7 = 10 and 10 + 2 =
  // 12.
  EXPECT_EQ(memos, (QList<QStringList>{{"von 1", "nach 2"},
                                       {"von 1", "nach 2", "nach 3"},
                                       {"von 1", "nach 2", "nach 3", "nach 4"},
                                       {"von 1", "nach 2", "nach 3", "nach 4", "nach 1"}}));
  EXPECT_EQ(laengen, (QStringList{"1", "3", "10", "12"}));
  EXPECT_EQ(laenge->text(), "12");
  EXPECT_EQ(form->PanelMeldung->text(), "Nächster Nachbar: Länge 12, kürzeste Rundreise: 10 (20 % länger)");
  EXPECT_TRUE(dialoge->gezeigt.empty());
  erwarteLeerlauf(blatt("TabSheetMatrixReise"), {"BitBtnNaechsterNachbar", "SpinEditOrte"}, false);

  // The pause counter is reset so the second run is counted from zero.
  pausen = 0;
  // A cancel at the second pause clears the memo and the length, with no message.
  beiPause = [&](int n) { klick(n < 2 ? "BitBtnWeiter" : "BitBtnAbbrechen"); };
  klick("BitBtnDemoNaechsterNachbar");
  EXPECT_EQ(pausen, 2);
  EXPECT_EQ(seitenbau::zeilen(memo), QStringList());
  EXPECT_EQ(laenge->text(), "");
  EXPECT_TRUE(dialoge->gezeigt.empty());
  erwarteRuhezustand();
}

}  // namespace

// Undo and redo of the matrix's entries: a distance typed (with its mirror, in one step) or
// cleared with Delete. Undone one by one the matrix is as at the start, redone as edited; a
// search in between is no step.
TEST_F(MatrixReiseSeite, RueckgaengigUndWiederholen) {
  auto* zurueck = finde<QAction>("ActionRueckgaengig");
  auto* vor = finde<QAction>("ActionWiederholen");
  // Collects the cells of every place, hidden or not, row by row, as one list to compare states of
  // the matrix.
  const auto alle = [&] {
    QStringList t;
    for (int r = 1; r < grid->rowCount(); ++r)
      for (int c = 1; c < grid->columnCount(); ++c) t << zelle(c, r);
    return t;
  };
  // The first digit goes to the grid and opens the editor, the rest go to the open editor; Return
  // then commits the entry, which with its mirror counts as one undo step.
  const auto tippen = [&](int c, int r, const QString& text) {
    grid->setCurrentCell(r, c);
    for (const QChar z : text) tasteDruecken(offenerEditor(grid) ? offenerEditor(grid) : static_cast<QWidget*>(grid),
                                             Qt::Key_0 + z.digitValue(), QString(z));
    ASSERT_NE(editor(), nullptr);
    tasteDruecken(editor(), Qt::Key_Return);
  };
  EXPECT_FALSE(zurueck->isEnabled());
  const std::vector<TBearbeitungsSchritt> schritte = {
      {[&] { tippen(2, 5, "17"); }, "Entfernung ändern"},
      {[&] {
         grid->setCurrentCell(4, 3);
         tasteDruecken(grid, Qt::Key_Delete, "\x7f");
       },
       "Entfernung löschen"},
      {[&] { tippen(1, 3, "9"); }, "Entfernung ändern"},
  };
  const auto staende = schritteHinUndZurueck<QStringList>(zurueck, vor, schritte, alle);
  EXPECT_EQ(zelle(5, 2), "17");
  EXPECT_EQ(zelle(2, 5), "17");
  // Typing after an undo still mirrors: the page's own writing is over.
  zurueck->trigger();
  // Column 3, row 1: the mirror at column 1, row 3 is written as well, as the next check shows.
  tippen(3, 1, "8");
  EXPECT_EQ(zelle(1, 3), "8");
  EXPECT_FALSE(vor->isEnabled());
  // A search leaves the stack as it was: undo still takes back the last entry.
  const QStringList vorLauf = alle();
  klick("BitBtnReiseBest");
  EXPECT_EQ(alle(), vorLauf);
  EXPECT_EQ(zurueck->toolTip(), "Rückgängig: Entfernung ändern");
  // Taking back the 8 restores the matrix as it was after the first two steps.
  zurueck->trigger();
  EXPECT_EQ(alle(), staende[2]);
}
