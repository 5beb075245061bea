/*
 * GUI tests for the Roman-bond tiling page: the fixture shows the page and gets its drawing
 * widget. Helpers set the size and click tile boxes the way a user would. Tilings are checked in
 * the canvas pixels with verbundPixel, against expected tiles given as kind plus top-left corner.
 * The tests cover the initial controls, single solutions, refusals, resizing, and demonstrations
 * that are continued, ended or cancelled, including cancelling a long plain search.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimer>
#include <string>
#include <vector>

#include "VerbundPixel.h"
#include "app/LeinwandWidget.h"
#include "app/Seitenbau.h"
#include "support/GuiFixture.h"

namespace {

const char* const keineLoesung = "Es gibt keine Lösung";
const char* const sortenBoxen[] = {"CheckBox6060", "CheckBox6040", "CheckBox4040", "CheckBox4020", "CheckBox2020"};

class RoemischSeite : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    seiteZeigen(blatt("TabSheetVerbund"));
    bild = finde<TLeinwandWidget>("ImageVerbund");
  }
  void groesseSetzen(int breite, int hoehe) {
    finde<QSpinBox>("SpinEditVerbundBreite")->setValue(breite);
    finde<QSpinBox>("SpinEditVerbundHoehe")->setValue(hoehe);
  }
  // Checks exactly the named boxes, as the user clicks them.
  void sortenWaehlen(const std::vector<const char*>& namen) {
    // Only boxes whose state differs are clicked, so the page reacts to real clicks; boxes not
    // named end unchecked.
    for (const char* box : sortenBoxen) {
      bool soll = false;
      for (const char* n : namen) soll = soll || std::string(n) == box;
      if (finde<QCheckBox>(box)->isChecked() != soll) klick(box);
    }
  }
  const QImage& pixel() { return bild->leinwand().bild(); }
  void erwarteRuhezustand() {
    // Passes the page's buttons, spin edits and the two initially unchecked sort boxes to the
    // shared idle check.
    erwarteLeerlauf(blatt("TabSheetVerbund"), {"BitBtnVerbundOne", "BitBtnDemoVerbundOne", "SpinEditVerbundBreite",
                                            "SpinEditVerbundHoehe", "CheckBox6060", "CheckBox2020"});
  }
  QStringList infos() const { return dialoge->texte(TSkriptDialoge::Art::information); }

  TLeinwandWidget* bild = nullptr;
};

// Expected tiling of 120 × 80: two tiles along the top at x 0 and 60, and three along y 40.
const std::vector<TFliese> fuenfFliesen = {{1, 0, 0}, {1, 60, 0}, {3, 0, 40}, {1, 40, 40}, {5, 100, 40}};

TEST_F(RoemischSeite, Steuerelemente) {
  EXPECT_EQ(finde<QLabel>("LabelVerbundBreite")->text(), "Breite");
  EXPECT_EQ(finde<QLabel>("LabelVerbundHoehe")->text(), "Höhe");
  struct Spin {
    const char* name;
    int maximum;
    int wert;
  };
  for (const Spin& s : {Spin{"SpinEditVerbundBreite", 400, 400}, Spin{"SpinEditVerbundHoehe", 180, 180}}) {
    auto* spin = finde<QSpinBox>(s.name);
    EXPECT_EQ(spin->minimum(), 20) << s.name;
    EXPECT_EQ(spin->maximum(), s.maximum) << s.name;
    EXPECT_EQ(spin->singleStep(), 20) << s.name;
    EXPECT_EQ(spin->value(), s.wert) << s.name;
  }
  const char* captions[] = {"60*60", "60*40", "40*40", "40*20", "20*20"};
  for (int i = 0; i < 5; ++i) {
    auto* box = finde<QCheckBox>(sortenBoxen[i]);
    EXPECT_EQ(box->text(), captions[i]);
    EXPECT_EQ(box->parent(), finde<QWidget>("PanelFliesenSorte"));
    // Only 60*40, 40*40 and 40*20 start checked.
    EXPECT_EQ(box->isChecked(), i >= 1 && i <= 3) << captions[i];
  }
  EXPECT_EQ(finde<QPushButton>("BitBtnVerbundOne")->text(), "Eine Lösung");
  EXPECT_EQ(finde<QPushButton>("BitBtnDemoVerbundOne")->text(), "Demonstration");
  EXPECT_EQ(seitenbau::zeilen(finde<QPlainTextEdit>("MemoVerbund")),
            seitenbau::absaetze(QStringList{"Die Terrasse soll mit Fliesen aus der ", "nebenstehenden Auswahl",
                         "im römischen Verbund gefliest werden, d. h. ", "keine Fuge darf länger als 140 sein ",
                         "und es dürfen keine Kreuzfugen entstehen."}));
  // The canvas and the widget start at the spin edits' values, 400 × 180, and empty.
  EXPECT_EQ(pixel().size(), QSize(400, 180));
  EXPECT_EQ(bild->size(), QSize(400, 180));
  EXPECT_TRUE(verbundPixel::leer(pixel()));
  EXPECT_TRUE(dialoge->gezeigt.empty());
}

TEST_F(RoemischSeite, EineLoesung) {
  groesseSetzen(120, 80);
  klick("BitBtnVerbundOne");
  EXPECT_EQ(pausen, 0);
  EXPECT_TRUE(dialoge->gezeigt.empty());
  EXPECT_EQ(verbundPixel::verlegungPruefen(pixel(), fuenfFliesen), "");
  erwarteRuhezustand();
  // Looking at another page and back leaves the tiling drawn.
  seiteZeigen(blatt("TabSheetZahl"));
  seiteZeigen(blatt("TabSheetVerbund"));
  EXPECT_EQ(verbundPixel::verlegungPruefen(pixel(), fuenfFliesen), "");
}

TEST_F(RoemischSeite, StartEinstellung) {
  klick("BitBtnVerbundOne");
  EXPECT_TRUE(dialoge->gezeigt.empty());
  // The first eight tiles along the top; the whole image is tiles.
  const std::vector<TFliese> ersteAcht = {{1, 0, 0},   {1, 60, 0},  {2, 120, 0}, {1, 160, 0},
                                          {1, 220, 0}, {2, 280, 0}, {1, 320, 0}, {5, 380, 0}};
  for (const TFliese& f : ersteAcht) EXPECT_EQ(verbundPixel::fliesePruefen(pixel(), f), "");
  erwarteRuhezustand();
}

TEST_F(RoemischSeite, KeineLoesung) {
  struct Fall {
    int breite;
    int hoehe;
    std::vector<const char*> sorten;
  };
  const Fall faelle[] = {
      {20, 20, {"CheckBox6040"}},
      {40, 40, {}},
      // Between the steps of the spin edits: never covered, answered at once.
      {130, 180, {"CheckBox6040", "CheckBox4040", "CheckBox4020"}},
      {400, 170, {"CheckBox6060", "CheckBox4040", "CheckBox2020"}},
  };
  for (const Fall& f : faelle) {
    dialoge->leeren();
    groesseSetzen(f.breite, f.hoehe);
    sortenWaehlen(f.sorten);
    klick("BitBtnVerbundOne");
    EXPECT_EQ(infos(), QStringList{keineLoesung}) << f.breite << "x" << f.hoehe;
    // On failure the image still takes the requested size but stays empty.
    EXPECT_EQ(pixel().size(), QSize(f.breite, f.hoehe));
    EXPECT_TRUE(verbundPixel::leer(pixel()));
    erwarteRuhezustand();
  }
}

TEST_F(RoemischSeite, GroesseUndSorten) {
  groesseSetzen(120, 80);
  klick("BitBtnVerbundOne");
  // A new size resizes the image and clears it.
  finde<QSpinBox>("SpinEditVerbundBreite")->setValue(40);
  EXPECT_EQ(pixel().size(), QSize(40, 80));
  EXPECT_EQ(bild->size(), QSize(40, 80));
  EXPECT_TRUE(verbundPixel::leer(pixel()));
  // The spin edit steps by 20 and keeps to its range.
  auto* hoehe = finde<QSpinBox>("SpinEditVerbundHoehe");
  // Up from 80 by one step of 20 gives 100, and 500 is clamped to the maximum 180.
  hoehe->stepUp();
  EXPECT_EQ(hoehe->value(), 100);
  hoehe->setValue(500);
  EXPECT_EQ(hoehe->value(), 180);
  EXPECT_EQ(pixel().size(), QSize(40, 180));
  // Only 20*20 on a single cell: one teal tile.
  groesseSetzen(20, 20);
  sortenWaehlen({"CheckBox2020"});
  klick("BitBtnVerbundOne");
  EXPECT_TRUE(dialoge->gezeigt.empty());
  EXPECT_EQ(verbundPixel::verlegungPruefen(pixel(), {{6, 0, 0}}), "");
  // 60*60 alone on 60 × 60.
  groesseSetzen(60, 60);
  sortenWaehlen({"CheckBox6060"});
  klick("BitBtnVerbundOne");
  EXPECT_EQ(verbundPixel::verlegungPruefen(pixel(), {{0, 0, 0}}), "");
  EXPECT_TRUE(dialoge->gezeigt.empty());
}

TEST_F(RoemischSeite, Demonstration) {
  groesseSetzen(120, 80);
  int gezeichnet = 0;
  beiPause = [&](int) {
    for (const char* name : {"BitBtnWeiter", "BitBtnEnde", "BitBtnAbbrechen"}) EXPECT_TRUE(aktiv(name)) << name;
    for (const char* name : {"SpinEditVerbundBreite", "CheckBox4040", "BitBtnVerbundOne"}) EXPECT_FALSE(aktiv(name));
    // During a pause, only the run buttons are enabled and the panel shows the waiting text.
    EXPECT_EQ(form->PanelMeldung->text(), "Bitte warten");
    // The tiles of the way so far, from the top left.
    gezeichnet = 0;
    for (const TFliese& f : fuenfFliesen)
      if (verbundPixel::fliesePruefen(pixel(), f).empty()) ++gezeichnet;
    // Each pause shows one more tile of the expected tiling, so the count of drawn tiles equals
    // the pause number.
    EXPECT_EQ(gezeichnet, pausen);
    klick("BitBtnWeiter");
  };
  klick("BitBtnDemoVerbundOne");
  EXPECT_EQ(pausen, 5);  // one tile after another, none taken back
  EXPECT_EQ(verbundPixel::verlegungPruefen(pixel(), fuenfFliesen), "");
  EXPECT_TRUE(dialoge->gezeigt.empty());
  erwarteRuhezustand();
}

TEST_F(RoemischSeite, DemonstrationEnde) {
  beiPause = [&](int n) {
    if (n == 2) {
      // Ending the demo disables continuing but keeps cancel. The run then finishes without
      // further pauses, and the tile at 380, 0 proves the full start tiling was drawn.
      klick("BitBtnEnde");
      EXPECT_FALSE(aktiv("BitBtnWeiter"));
      EXPECT_TRUE(aktiv("BitBtnAbbrechen"));
    } else {
      klick("BitBtnWeiter");
    }
  };
  klick("BitBtnDemoVerbundOne");  // the start setting
  EXPECT_EQ(pausen, 2);
  EXPECT_TRUE(dialoge->gezeigt.empty());
  EXPECT_EQ(verbundPixel::fliesePruefen(pixel(), {5, 380, 0}), "");
  erwarteRuhezustand();
}

TEST_F(RoemischSeite, DemonstrationAbbrechen) {
  // Cancelling at the third pause leaves the image empty and shows no dialog.
  beiPause = [&](int n) { klick(n == 3 ? "BitBtnAbbrechen" : "BitBtnWeiter"); };
  klick("BitBtnDemoVerbundOne");
  EXPECT_EQ(pausen, 3);
  EXPECT_TRUE(dialoge->gezeigt.empty());
  EXPECT_TRUE(verbundPixel::leer(pixel()));
  erwarteRuhezustand();
}

// 380 × 180 with the start selection searches for minutes: the cancel button stops the plain
// search.
TEST_F(RoemischSeite, LangeSucheAbbrechen) {
  groesseSetzen(380, 180);
  QString panel;
  bool abbrechenAktiv = false;
  // The timer fires 100 ms into the click, while the search is still running. The expectations
  // after the click therefore also prove that the search lets events through and that cancel is
  // enabled meanwhile.
  QTimer::singleShot(100, form.get(), [&] {
    panel = form->PanelMeldung->text();
    abbrechenAktiv = aktiv("BitBtnAbbrechen");
    klick("BitBtnAbbrechen");
  });
  klick("BitBtnVerbundOne");
  EXPECT_EQ(panel, "Bitte warten");
  EXPECT_TRUE(abbrechenAktiv);
  EXPECT_TRUE(dialoge->gezeigt.empty());
  EXPECT_TRUE(verbundPixel::leer(pixel()));
  erwarteRuhezustand();
}

}  // namespace
