// The main window's own frame, the "Suchbaum" and "Messreihe" windows, the info box and the
// worksheet dialog in English: a few key texts of each, the kern's sentences and file messages
// included (they go through the same translation).

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>

#include "app/ArbeitsblattDialog.h"
#include "app/FormMessreihe.h"
#include "app/FormSuchbaum.h"
#include "app/MessreiheText.h"
#include "app/Seite.h"
#include "app/Steuerelemente.h"
#include "app/UnitAbout.h"
#include "app/Vorfuehrung.h"
#include "support/GuiFixture.h"

namespace {

class FensterEnglisch : public EnglischerGuiTest {
 protected:
  // The open "Suchbaum" window is remembered: every test leaves it closed.
  void TearDown() override {
    if (form) form->BitBtnSuchbaum->setChecked(false);
    EnglischerGuiTest::TearDown();
  }
  QString knopfText(const char* name) const {
    auto* b = finde<QAbstractButton>(name);
    return b ? b->text() : QString();
  }
  QString tipp(const char* name) const {
    auto* w = finde<QWidget>(name);
    return w ? w->toolTip() : QString();
  }
};

// The run buttons, the tool bar's tips and the page's run text.
TEST_F(FensterEnglisch, HauptfensterRahmen) {
  struct TFall {
    const char* name;
    bool tippStattText;
    const char* englisch;
  };
  const TFall faelle[] = {
      {"BitBtnZurueck", false, "Back"},
      {"BitBtnWeiter", false, "Continue"},
      {"BitBtnEnde", false, "End"},
      {"BitBtnAbbrechen", false, "Cancel"},
      {"BitBtnSuchbaum", false, "Search tree"},
      {"BitBtnAutomatisch", false, "Automatic"},
      {"SpeedButtonInfo", true, "Information"},
      {"SpeedButtonBeenden", true, "Quit"},
      {"SpeedButtonRueckgaengig", true, "Undo"},
      {"SpeedButtonWiederholen", true, "Redo"},
      {"SpeedButtonBildSpeichern", true, "Save the picture of the page"},
      {"SpeedButtonDrucken", true, "Print the page"},
      {"TrackBarTempo", true, "Steps per second"},
  };
  for (const TFall& f : faelle) EXPECT_EQ(f.tippStattText ? tipp(f.name) : knopfText(f.name), f.englisch) << f.name;
  EXPECT_TRUE(tipp("BitBtnZurueck").startsWith(QStringLiteral("One step of the demonstration back")));
  EXPECT_TRUE(seite("TabSheetDameSpringer").laufText().startsWith(QStringLiteral("Active tab: ")));
}

// A demonstration with the "Suchbaum" window open: the sentence, the pseudo-code, the figures
// and the move counts speak English (the queens' own words are the page's).
TEST_F(FensterEnglisch, SuchbaumWaehrendDerDemonstration) {
  seiteZeigen(blatt("TabSheetDameSpringer"));
  klick("BitBtnSuchbaum");
  ASSERT_TRUE(form->FormSuchbaum->isVisible());
  EXPECT_EQ(form->FormSuchbaum->windowTitle(), "Search tree");
  EXPECT_EQ(knopfText("SpeedButtonSuchbaumEinpassen"), "Fit");
  EXPECT_EQ(knopfText("CheckBoxAbgelehnte"), "Show refused moves");
  QString satz, ablauf, zahlen, zuege, weg;
  beiPause = [&](int n) {
    if (n == 3) {
      satz = finde<QLabel>("LabelSuchEreignis")->text();
      ablauf = finde<QListWidget>("ListBoxAblauf")->item(0)->text();
      zahlen = finde<QLabel>("LabelSuchZahlen")->text();
      zuege = finde<QLabel>("LabelZuege")->text();
      weg = finde<QLabel>("LabelSuchWeg")->text();
    }
    klick(n < 3 ? "BitBtnWeiter" : "BitBtnEnde");
  };
  klick("BitBtnDSDemo");
  leerlaufAbwarten();
  EXPECT_TRUE(satz.startsWith(QStringLiteral("Moved: ")) || satz.startsWith(QStringLiteral("Taken back: "))) << satz.toStdString();
  EXPECT_EQ(ablauf, "search(depth), one solution:");
  EXPECT_TRUE(zahlen.startsWith(QStringLiteral("Moves: "))) << zahlen.toStdString();
  EXPECT_TRUE(zahlen.contains(QStringLiteral("\ngreatest depth: "))) << zahlen.toStdString();
  EXPECT_TRUE(zuege.startsWith(QStringLiteral("Moves: "))) << zuege.toStdString();
  EXPECT_TRUE(zuege.contains(QStringLiteral(", taken back: "))) << zuege.toStdString();
  EXPECT_EQ(weg, "Current path:");
  // After the run the counts end with the time, with the English decimal point.
  EXPECT_TRUE(finde<QLabel>("LabelZuege")->text().contains(QRegularExpression(QStringLiteral(", \\d+\\.\\d s$"))))
      << finde<QLabel>("LabelZuege")->text().toStdString();
}

// The series window: its controls, its refusal and the growth sentence with an English number.
TEST_F(FensterEnglisch, Messreihe) {
  auto* aktion = finde<QAction>("ActionMessreihe");
  ASSERT_NE(aktion, nullptr);
  EXPECT_EQ(aktion->toolTip(), "Measurement series: how the search grows with the task");
  aktion->trigger();
  auto* f = finde<TFormMessreihe>("FormMessreihe");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), "Measurement series");
  EXPECT_EQ(f->BitBtnMessreiheCsv->text(), "Save as CSV");
  EXPECT_EQ(f->BitBtnMessreiheStopp->text(), "Stop");
  EXPECT_EQ(f->ComboBoxMessreiheAufgabe->itemText(0), "Queens");
  f->BitBtnMessreiheCsv->click();
  EXPECT_EQ(dialoge->texte(TSkriptDialoge::Art::information), QStringList{"There are no measurements yet."});
  EXPECT_EQ(messreiheText::wachstumsSatz(TMessAufgabe::damen, 8, 9, 4.125), "From 8 to 9 queens: 4.1 times as many moves");
  f->close();
}

// The info box and the worksheet dialog.
TEST_F(FensterEnglisch, InfoUndArbeitsblatt) {
  klick("SpeedButtonInfo");
  auto* info = form->findChild<TAboutBox*>(QStringLiteral("AboutBox"));
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->windowTitle(), "About");
  EXPECT_EQ(info->findChild<QPushButton*>(QStringLiteral("BitBtnSchliessen"))->text(), "&Close");
  EXPECT_TRUE(info->findChild<QLabel*>(QStringLiteral("LabelLizenz"))->text().startsWith(QStringLiteral("Free software")));
  info->close();

  TArbeitsblattDialog blatt(form.get());
  EXPECT_EQ(blatt.windowTitle(), "Sudoku worksheet");
  const auto text = [&blatt](const char* name) {
    auto* b = blatt.findChild<QAbstractButton*>(QString::fromLatin1(name));
    return b ? b->text() : QString();
  };
  EXPECT_EQ(text("CheckBoxArbeitsblattLoesungen"), "append the solutions");
  EXPECT_EQ(text("CheckBoxArbeitsblattOhneRaten"), "solvable without guessing");
  EXPECT_EQ(text("RadioButtonArbeitsblattDrucker"), "Printer");
}

// A file of no known kind: the kern's file message, whole in English.
TEST_F(FensterEnglisch, DateiMeldungDesKerns) {
  form->dateienOeffnen({QStringLiteral("/gibt/es/nicht.xyz")});
  EXPECT_EQ(dialoge->texte(TSkriptDialoge::Art::fehler),
            QStringList{QString::fromUtf8("The file “/gibt/es/nicht.xyz” does not exist")});
}

}  // namespace
