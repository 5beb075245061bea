/*
 * Checks the main window as the fixture builds it: its starting state, captions that fit under two
 * font choices, the info box, how a run locks and frees controls, which run buttons each run kind
 * enables, focus after a run, radio groups and quitting. A second group checks the file dialogs'
 * filters and German texts without the fixture. Most tests start a run with laufBeginnen and end
 * it by resetting the returned handle, then check what the end of the run restored. Pages are
 * reached through blatt and seiteZeigen, and clicks through klick, so a test never has to know a
 * page's layout.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTabBar>
#include <QTabWidget>

#include "app/Schrift.h"
#include "app/UnitAbout.h"
#include "support/GuiFixture.h"

namespace {

using Fenster = GuiTest;

TEST_F(Fenster, StartZustand) {
  EXPECT_EQ(form->windowTitle(), "Knobelwerk");
  EXPECT_EQ(form->size(), QSize(1111, 735));
  // The captions are compared as exact strings and in tab order, spaces included, so renaming or
  // reordering a page breaks this list.
  const QStringList erwartet = {"Damen/Springer",      "Rucksack",         "Zahl",           "Labyrinth",
                                "Pythagoras",          "Schlechte und Gute", "Reise (Matrix)", "Reise (Graph) - Färbung ",
                                "Chinakisten",         "Verbund",          "Sudoku",         "Puzzle"};
  QStringList captions;
  // Tab texts are collected by index, so comparing the list also checks the order of the pages.
  for (int i = 0; i < form->PageControl->count(); ++i) captions << form->PageControl->tabText(i);
  EXPECT_EQ(captions, erwartet);
  EXPECT_EQ(form->PageControl->currentWidget(), blatt("TabSheetSudoku"));
  EXPECT_EQ(form->PanelMeldung->text(), "");
  // With no run active, none of the four run buttons may be enabled.
  for (const char* name : {"BitBtnZurueck", "BitBtnWeiter", "BitBtnEnde", "BitBtnAbbrechen"}) EXPECT_FALSE(aktiv(name)) << name;
  // "Zurück" stands left of the three run buttons.
  EXPECT_EQ(form->BitBtnZurueck->geometry(), QRect(8, 32, 81, 25));
  // Each button starts 4 pixels after the one before: Zurück covers 8 to 89, Weiter starts at 93
  // and ends at 182, Ende starts at 186, and Abbrechen starts at 279, which leaves Ende at most 89
  // pixels wide.
  EXPECT_EQ(form->BitBtnWeiter->geometry(), QRect(93, 32, 89, 25));
  EXPECT_EQ(form->BitBtnEnde->geometry().topLeft(), QPoint(186, 32));
  EXPECT_EQ(form->BitBtnAbbrechen->geometry(), QRect(279, 32, 81, 25));
  EXPECT_EQ(form->BitBtnAbbrechen->text(), "Abbrechen");
  EXPECT_EQ(form->SpeedButtonInfo->toolTip(), "Information");
  EXPECT_EQ(form->SpeedButtonBeenden->toolTip(), "Beenden");
  // Idle state: no run, no button kind in the protocol, and neither the demo flag nor the Weiter
  // flag is set.
  EXPECT_FALSE(form->laufAktiv());
  EXPECT_EQ(form->protokoll().buttonSorte(), TButtonSorte::keinButton);
  EXPECT_FALSE(form->steuerung().demo);
  EXPECT_FALSE(form->steuerung().weiter);
}

// Every caption is shown whole: the tabs without arrows, the texts of buttons, boxes and labels
// on every page; with the usual font and with the fallback where Liberation Sans is missing.
TEST(Beschriftungen, PassenAuchMitDerErsatzschrift) {
  // The first pass uses the usual families and the second allows only DejaVu Sans, so the captions
  // also have to fit with the fallback font.
  const QStringList ueblich = schrift::familien();
  for (const QStringList& familien : {ueblich, QStringList{QStringLiteral("DejaVu Sans")}}) {
    SCOPED_TRACE(familien.join(',').toStdString());
    // The font families are set before the window is built, so every widget of the new window
    // picks them up.
    schrift::familienSetzen(familien);
    // A window of its own, with fresh scripted dialogs, is built for each font and shown, so the
    // widths checked below come from a laid-out window.
    auto form = std::make_unique<TForm1>(std::make_unique<TSkriptDialoge>());
    form->show();
    QTabBar* leiste = form->PageControl->tabBar();
    int breite = 0;
    // Each tab must be at least as wide as its text, and all tabs together must fit the page
    // control, so the tab bar needs no scroll arrows.
    for (int i = 0; i < leiste->count(); ++i) {
      const QRect r = leiste->tabRect(i);
      breite += r.width();
      EXPECT_GE(r.width(), leiste->fontMetrics().horizontalAdvance(leiste->tabText(i))) << i;
    }
    EXPECT_LE(breite, form->PageControl->width());

    for (QWidget* w : form->findChildren<QWidget*>()) {
      // Dialogs and other top-level children are skipped, because only the main window's own fixed
      // geometry is checked here.
      if (w->window() != form.get()) continue;  // windows of their own are laid out by their layouts
      const std::string name = w->objectName().toStdString() + " " + w->metaObject()->className();
      if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
        // An icon adds its width plus 4 pixels: a 16-pixel icon adds 20.
        const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        // The ampersand only marks the mnemonic and is not drawn, so it does not count toward the
        // width.
        const int noetig = b->fontMetrics().horizontalAdvance(b->text().remove('&')) + icon;
        // For check and radio boxes the size hint is used, since it already includes the indicator
        // that the style draws.
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
          EXPECT_LE(b->sizeHint().width(), b->width()) << name;
        } else {
          // Example: text 70 pixels wide with a 16-pixel icon needs 70 + 20 + 6 = 96 pixels of
          // button width.
          EXPECT_LE(noetig + 6, b->width()) << name;  // the frame takes a few pixels
        }
      } else if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty() && !l->wordWrap() &&
                                                      l->objectName() != "PanelMeldung") {
        // A label must fit its full size hint across and one line of its font in height; wrapping
        // labels are excluded by the condition above.
        EXPECT_LE(l->sizeHint().width(), l->width()) << name;
        EXPECT_LE(l->fontMetrics().height(), l->height()) << name;
      }
    }
  }
  // The usual families are set again, so tests after this one do not run with the fallback font.
  schrift::familienSetzen(ueblich);
}

// Two clicks on Info must leave a single box; closing it hides it, and a third click shows the
// same object again.
TEST_F(Fenster, InfoBoxEinmalUndWiederOeffenbar) {
  klick("SpeedButtonInfo");
  klick("SpeedButtonInfo");
  const auto boxen = form->findChildren<TAboutBox*>();
  ASSERT_EQ(boxen.size(), 1);
  TAboutBox* box = boxen.first();
  EXPECT_TRUE(box->isVisible());
  // The box is not modal, which is why the main window stays enabled while it is open.
  EXPECT_FALSE(box->isModal());
  EXPECT_EQ(box->windowTitle(), "Info");
  EXPECT_EQ(box->findChild<QLabel*>("ProductName")->text(), "Knobelwerk");
  EXPECT_EQ(box->findChild<QLabel*>("Version")->text(), "Version 8");
  EXPECT_EQ(box->findChild<QLabel*>("Label1")->text(), "Keine Garantie auf Fehlerfreiheit Benutzung auf eigenes Risiko");
  EXPECT_TRUE(form->isEnabled());  // the main window stays usable
  // Closing only hides the box, so the count is still 1 after reopening it.
  box->findChild<QPushButton*>("BitBtnSchliessen")->click();
  EXPECT_FALSE(box->isVisible());
  klick("SpeedButtonInfo");
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(form->findChildren<TAboutBox*>().size(), 1);
}

TEST_F(Fenster, PanelNenntDieLaufendeSeite) {
  // The panel text is not the tab caption: it reads "Dame/Springer" where the tab reads
  // "Damen/Springer", and both strings are compared exactly.
  const std::pair<const char*, QString> faelle[] = {
      {"TabSheetGraphReise", "Aktive Registerkarte: Reise (Graphik) - Färbung"},
      {"TabSheetDameSpringer", "Aktive Registerkarte: Dame/Springer"},
  };
  for (const auto& [seite, text] : faelle) {
    auto lauf = laufBeginnen(seite);
    EXPECT_EQ(form->PanelMeldung->text(), text);
    // Ending the run has to clear the panel again.
    lauf.reset();
    EXPECT_EQ(form->PanelMeldung->text(), "");
  }
}

TEST_F(Fenster, LaufschalterSperrtUndGibtFrei) {
  // A control of every locked kind, and some that stay alone, on a page.
  QWidget* seite = blatt("TabSheetPuzzle");
  // The added controls are children of the page, so they are destroyed together with the fixture's
  // window.
  auto* radio = new QRadioButton("r", seite);
  auto* check = new QCheckBox("c", seite);
  auto* tag0 = new TBitBtn("b0", seite, 0);
  auto* tag1 = new TBitBtn("b1", seite, 1);
  auto* speed = new TSpeedButton(seite);
  auto* edit = new QLineEdit(seite);
  // The disabled check box must come back enabled after the run, whatever its state was before.
  check->setEnabled(false);  // whatever its state before, it is enabled after the run
  tag1->setEnabled(false);

  // The Weiter flag is set first so the test can show that starting a run clears it.
  form->steuerung().weiter = true;
  // With the button kind abbrechen, only Abbrechen may be enabled during the run.
  auto lauf = laufBeginnen("TabSheetPuzzle", {.knoepfe = TButtonSorte::abbrechen});
  EXPECT_FALSE(form->steuerung().weiter);
  for (QWidget* w : std::initializer_list<QWidget*>{radio, check, tag0, speed, form->SpeedButtonInfo,
                                                    form->SpeedButtonBeenden})
    EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
  EXPECT_FALSE(seite->isEnabled());
  EXPECT_TRUE(form->PageControl->isEnabled());
  // The edit itself is not disabled, but it reports disabled because its page is.
  EXPECT_TRUE(edit->isEnabled() == false);  // edits are not touched, but their page is disabled
  EXPECT_FALSE(tag1->isEnabled());
  EXPECT_TRUE(form->BitBtnAbbrechen->isEnabled());
  EXPECT_FALSE(form->BitBtnWeiter->isEnabled());
  EXPECT_EQ(form->PanelMeldung->text(), "Aktive Registerkarte: Puzzle");

  // The tag-1 button is enabled during the run, and this state has to survive the end of the run
  // instead of being reset.
  tag1->setEnabled(true);
  lauf.reset();
  // After the run every locked kind, the page and the edit are enabled again.
  for (QWidget* w : std::initializer_list<QWidget*>{radio, check, tag0, speed, seite, edit, form->SpeedButtonInfo,
                                                    form->SpeedButtonBeenden})
    EXPECT_TRUE(w->isEnabled()) << w->metaObject()->className();
  EXPECT_TRUE(tag1->isEnabled());  // Tag-1 buttons keep their own state
  for (const char* name : {"BitBtnWeiter", "BitBtnEnde", "BitBtnAbbrechen"}) EXPECT_FALSE(aktiv(name)) << name;
  EXPECT_FALSE(form->laufAktiv());
  EXPECT_EQ(form->protokoll().buttonSorte(), TButtonSorte::keinButton);
  EXPECT_EQ(form->PanelMeldung->text(), "");
}

TEST_F(Fenster, KnopfsaetzeDerLaeufe) {
  struct Fall {
    TButtonSorte sorte;
    bool demo;
    bool weiter, ende, abbrechen;
  };
  // Without a demonstration the button kind alone decides; a demonstration enables all three
  // buttons, except with weiterEnde, which still keeps Abbrechen disabled.
  const Fall faelle[] = {
      {TButtonSorte::weiterAbbrechen, false, true, false, true},
      {TButtonSorte::weiterEndeAbbrechen, false, true, true, true},
      {TButtonSorte::weiterEnde, false, true, true, false},
      {TButtonSorte::abbrechen, false, false, false, true},
      {TButtonSorte::keinButton, false, false, false, false},
      {TButtonSorte::abbrechen, true, true, true, true},    // a demonstration arms all three
      {TButtonSorte::keinButton, true, true, true, true},
      {TButtonSorte::weiterEnde, true, true, true, false},  // a replay that plays to its end
  };
  for (const Fall& f : faelle) {
    auto lauf = laufBeginnen("TabSheetZahl", {.demonstration = f.demo, .knoepfe = f.sorte});
    EXPECT_EQ(aktiv("BitBtnWeiter"), f.weiter);
    EXPECT_EQ(aktiv("BitBtnEnde"), f.ende);
    EXPECT_EQ(aktiv("BitBtnAbbrechen"), f.abbrechen);
    EXPECT_EQ(lauf->demonstration(), f.demo);
    lauf.reset();
    // The demo flag must be cleared by the end of each run, so one case cannot carry over into the
    // next.
    EXPECT_FALSE(form->steuerung().demo);
  }
}

TEST_F(Fenster, WeiterKlickVorDerPauseBeendetDieNaechsteSofort) {
  auto lauf = laufBeginnen("TabSheetZahl", {.demonstration = true});
  // Weiter is clicked before any pause, which sets the flag in advance.
  klick("BitBtnWeiter");
  bool abbruch = false;
  // The pause hook does nothing here, so only the pre-set flag can end the wait.
  beiPause = [](int) {};
  form->steuerung().aufWeiterWarten(abbruch);  // returns after its first pass
  // The early click is consumed by the wait, and the wait passes through exactly one pause.
  EXPECT_FALSE(form->steuerung().weiter);       // the click is consumed
  EXPECT_EQ(pausen, 1);
}

TEST_F(Fenster, ReiterZeigenSchreibtDasPanel) {
  // During a run the panel keeps what the run says on every page, whether the page has the
  // shared show event or one of its own.
  auto lauf = laufBeginnen("TabSheetSudoku");
  // A message written during the run must stay on the panel on every page shown, including the
  // page the run started on.
  form->steuerung().meldung("Schritt des Laufs");
  for (QWidget* seite : {blatt("TabSheetPythagoras"), blatt("TabSheetDameSpringer"), blatt("TabSheetLabyrinth"),
                         blatt("TabSheetGraphReise"), blatt("TabSheetSchlechtGut"), blatt("TabSheetRucksack"),
                         blatt("TabSheetPuzzle"), blatt("TabSheetSudoku")}) {
    seiteZeigen(seite);
    EXPECT_EQ(form->PanelMeldung->text(), "Schritt des Laufs") << seite->objectName().toStdString();
  }
  lauf.reset();
  // After the run, the Zahl page's show event clears text left over from earlier.
  seiteZeigen(blatt("TabSheetPythagoras"));
  form->PanelMeldung->setText("alt");
  seiteZeigen(blatt("TabSheetZahl"));
  EXPECT_EQ(form->PanelMeldung->text(), "");
  // The "Puzzle" page has no show event: the panel stays as it was.
  form->PanelMeldung->setText("bleibt");
  seiteZeigen(blatt("TabSheetPuzzle"));
  EXPECT_EQ(form->PanelMeldung->text(), "bleibt");
}

// After every run the page's main input has the keyboard again (a run locks the page and so
// takes it away).
TEST_F(Fenster, NachDemLaufHatDieHaupteingabeDenFokus) {
  struct Fall {
    const char* seite;
    const char* grid;
    const char* knopf;
    std::function<void(QTableWidget*)> vorbereiten;
  };
  // Each case prepares its grid so that the button can run without an error box: one digit for the
  // Sudoku, and for the travel matrix four places with 0 on the diagonal and 1 everywhere else.
  const Fall faelle[] = {
      {"TabSheetSudoku", "StringGridSudoku", "BitBtnSudokuOne",
       [](QTableWidget* g) { g->item(1, 1)->setText("5"); }},
      {"TabSheetRucksack", "StringGridRucksack", "BitBtnRucksackBest", [](QTableWidget*) {}},
      {"TabSheetMatrixReise", "StringGridReise", "BitBtnReiseBest",
       [this](QTableWidget* g) {
         finde<QSpinBox>("SpinEditOrte")->setValue(4);
         for (int c = 1; c <= 4; ++c)
           for (int r = 1; r <= 4; ++r) g->item(r, c)->setText(c == r ? "0" : "1");
       }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.grid);
    seiteZeigen(blatt(f.seite));
    auto* grid = finde<QTableWidget>(f.grid);
    ASSERT_NE(grid, nullptr);
    f.vorbereiten(grid);
    // The focus is put on the grid before the click, and the dialog record is cleared so the error
    // check sees only this run.
    grid->setFocus();
    dialoge->leeren();
    klick(f.knopf);
    EXPECT_TRUE(dialoge->texte(TSkriptDialoge::Art::fehler).isEmpty());
    // The run locked the page and so took the focus away; afterwards the focus must be back on the
    // grid.
    EXPECT_EQ(form->focusWidget(), grid);
  }
}

// On every page: a radio button clicked, clicked again or pressed with Space is the one choice
// of the buttons beside it, and radio buttons elsewhere (in a group box on the same page too)
// keep theirs.
TEST_F(Fenster, RadioknoepfeWaehlenJeGruppeGenauEinen) {
  // All radio buttons of the window are tested, and radio buttons with the same parent widget
  // count as one group.
  const QList<QRadioButton*> knoepfe = form->findChildren<QRadioButton*>();
  ASSERT_GT(knoepfe.size(), 2);
  const auto zustand = [&] {
    std::vector<bool> z;
    for (const QRadioButton* k : knoepfe) z.push_back(k->isChecked());
    return z;
  };
  for (qsizetype i = 0; i < knoepfe.size(); ++i) {
    QRadioButton* k = knoepfe[i];
    SCOPED_TRACE(k->objectName().toStdString());
    std::vector<bool> erwartet = zustand();
    for (qsizetype j = 0; j < knoepfe.size(); ++j)
      if (knoepfe[j]->parentWidget() == k->parentWidget()) erwartet[static_cast<std::size_t>(j)] = j == i;
    k->click();
    EXPECT_EQ(zustand(), erwartet);
    // A second click on a checked radio button must not uncheck it, and pressing Space must not
    // either.
    k->click();
    EXPECT_EQ(zustand(), erwartet);
    leertaste(k);
    EXPECT_EQ(zustand(), erwartet);
  }
}

TEST_F(Fenster, BeendenSchliesstDasFenster) {
  // Quit hides the window.
  klick("SpeedButtonBeenden");
  EXPECT_FALSE(form->isVisible());
}

}  // namespace

namespace {

TEST(DateiDialoge, FilterUndEndungen) {
  // Every description keeps its text; the pattern follows in brackets, "*.*" as "*".
  EXPECT_EQ(dateiDialoge::qtFilter(dateiDialoge::OpenDialogLaby),
            "Labyrinth-Dateien (*.lab) (*.lab);;Alle Dateien (*.*) (*)");
  // The expected filter strings are compared exactly for each dialog, because they differ in form
  // from dialog to dialog.
  EXPECT_EQ(dateiDialoge::qtFilter(dateiDialoge::SaveDialogGraphReise), "Graph-Dateien (*.gph);;Alle Dateien (*)");
  EXPECT_EQ(dateiDialoge::qtFilter(dateiDialoge::OpenDialogSudoku),
            "Sudoku-Dateien(*.sud) (*.sud);;Alle Dateien(*.*) (*)");
  // The ending is returned without a dot.
  EXPECT_EQ(dateiDialoge::endung(dateiDialoge::SaveDialogLaby), "lab");
  EXPECT_EQ(dateiDialoge::endung(dateiDialoge::OpenDialogGraphReise), "gph");
  EXPECT_EQ(dateiDialoge::endung(dateiDialoge::SaveDialogSudoku), "sud");
}

TEST(DateiDialoge, BeschreibungenWieGeschriebenUndAlleDateienOhnePunkt) {
  // The combo shows the descriptions as written, without the pattern that the Qt filter appends.
  const auto d = dateiDialoge::bauen(nullptr, dateiDialoge::OpenDialogLaby, false);
  auto* typen = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  ASSERT_NE(typen, nullptr);
  ASSERT_EQ(typen->count(), 2);
  EXPECT_EQ(typen->itemText(0), "Labyrinth-Dateien (*.lab)");
  EXPECT_EQ(typen->itemText(1), "Alle Dateien (*.*)");
  // What the dialog's file list filters by, as Qt read it from the filter.
  auto* modell = d->findChild<QFileSystemModel*>();
  ASSERT_NE(modell, nullptr);
  // Selecting the first filter lets only "*.lab" through, while the all-files filter "*" also
  // matches names without a dot.
  d->selectNameFilter(d->nameFilters().at(0));
  EXPECT_EQ(modell->nameFilters(), QStringList({"*.lab"}));
  d->selectNameFilter(d->nameFilters().at(1));
  EXPECT_TRUE(QDir::match(modell->nameFilters(), QStringLiteral("ohnePunkt")));
  EXPECT_TRUE(QDir::match(modell->nameFilters(), QStringLiteral("mit.lab")));
}

TEST(DateiDialoge, SprechenDeutsch) {
  // The buttons and labels of the file dialog must be German, with no English text left among
  // them.
  const auto oeffnen = dateiDialoge::bauen(nullptr, dateiDialoge::OpenDialogSudoku, false);
  QStringList texte;
  for (auto* b : oeffnen->findChildren<QAbstractButton*>()) texte << b->text();
  for (auto* l : oeffnen->findChildren<QLabel*>()) texte << l->text();
  EXPECT_TRUE(texte.contains(QStringLiteral("&Öffnen"))) << texte.join('|').toStdString();
  EXPECT_TRUE(texte.contains(QStringLiteral("Abbrechen"))) << texte.join('|').toStdString();
  EXPECT_FALSE(texte.contains(QStringLiteral("&Open")));
  EXPECT_FALSE(texte.contains(QStringLiteral("Cancel")));

  // Qt's own standard buttons are checked as well: a question box must offer Ja and Nein.
  QMessageBox frage(QMessageBox::Question, QStringLiteral("Knobelwerk"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(frage.button(QMessageBox::Yes)->text(), "&Ja");
  EXPECT_EQ(frage.button(QMessageBox::No)->text(), "&Nein");
}

}  // namespace
