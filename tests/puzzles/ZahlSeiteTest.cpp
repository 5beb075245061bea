/*
 * Drives the Zahl page of the main window through its buttons and keys: a plain run, a
 * demonstration stepped with "Weiter", "Ende" that finishes without pauses, "Abbrechen", closing
 * the window during a run, and Enter and Escape. Each test sets beiPause, which is called at every
 * pause of a demonstration, so it can record the edit field, check which controls are enabled and
 * press the next button. A run started by klick has returned by the next line, so the expectations
 * after it see the final state, and every test ends by checking that the page is idle again.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/Seitenbau.h"
#include "support/GuiFixture.h"

namespace {

class ZahlSeite : public GuiTest {
 protected:
  // Shows the Zahl page before each test, so that the buttons clicked and the edit field found
  // belong to it; edit is then used by every test.
  void SetUp() override {
    GuiTest::SetUp();
    seiteZeigen(blatt("TabSheetZahl"));
    edit = finde<QLineEdit>("EditZahl");
  }
  // Every control the run switch locks is enabled again, and the run buttons are not.
  void erwarteRuhezustand() { erwarteLeerlauf(blatt("TabSheetZahl"), {"BitBtnZahlOne", "BitBtnZahlDemo"}); }
  // The read-only field where the digits built so far appear; it stays empty until a run writes to
  // it.
  QLineEdit* edit = nullptr;
};

TEST_F(ZahlSeite, Steuerelemente) {
  EXPECT_TRUE(edit->isReadOnly());
  EXPECT_EQ(edit->text(), "");
  EXPECT_EQ(finde<QPushButton>("BitBtnZahlOne")->text(), "Eine Lösung");
  EXPECT_EQ(finde<QPushButton>("BitBtnZahlDemo")->text(), "Demonstration");
  EXPECT_EQ(seitenbau::zeilen(finde<QPlainTextEdit>("MemoZahl")),
            seitenbau::absaetze(QStringList{"Gesucht ist eine Zahl - bestehend aus ", "den Ziffern 1 bis 9 - , bei der die Zahl, ",
                         "die aus den ersten i Ziffern gebildet ", "werden kann, durch i teilbar ist (i = 1 ",
                         "bis 9)."}));
}

TEST_F(ZahlSeite, EineLoesung) {
  klick("BitBtnZahlOne");
  // Each prefix of the number divides evenly by its length: 381 / 3 = 127, 3816 / 4 = 954, 38165 /
  // 5 = 7633, and so on up to 381654729 / 9 = 42406081.
  EXPECT_EQ(edit->text(), "381654729");
  EXPECT_EQ(pausen, 0);
  EXPECT_TRUE(dialoge->gezeigt.empty());
  erwarteRuhezustand();
}

TEST_F(ZahlSeite, DemonstrationMitWeiter) {
  QStringList gesehen;
  beiPause = [&](int) {
    gesehen << edit->text();
    // During the run: all three run buttons armed, the page locked, the panel names the page,
    // even while the user looks at another page.
    EXPECT_TRUE(aktiv("BitBtnWeiter"));
    EXPECT_TRUE(aktiv("BitBtnEnde"));
    EXPECT_TRUE(aktiv("BitBtnAbbrechen"));
    EXPECT_FALSE(aktiv("BitBtnZahlOne"));
    EXPECT_FALSE(aktiv("SpeedButtonBeenden"));
    // On the second pause the user switches to another page; the panel check below still has to
    // name the Zahl page.
    if (gesehen.size() == 2) seiteZeigen(blatt("TabSheetRucksack"));
    EXPECT_EQ(form->PanelMeldung->text(), "Aktive Registerkarte: Zahl");
    // Each pause continues only when this button is pressed, so every one of the 207 pauses passes
    // through this callback.
    klick("BitBtnWeiter");
  };
  klick("BitBtnZahlDemo");
  EXPECT_EQ(pausen, 207);
  // After 123654 no remaining digit makes a seven-digit prefix divisible by 7 (for example 1236547
  // leaves 4), so the search takes the 4 back and the field shows 12365 again.
  EXPECT_EQ(gesehen.mid(0, 7), (QStringList{"1", "12", "123", "1236", "12365", "123654", "12365"}));
  EXPECT_EQ(edit->text(), "381654729");
  erwarteRuhezustand();
}

TEST_F(ZahlSeite, EndeRechnetStillZuEnde) {
  beiPause = [&](int n) {
    if (n < 3) {
      klick("BitBtnWeiter");
      return;
    }
    // After "Ende" only the cancel stays armed; the search runs on without pausing and still fills
    // in the full number.
    klick("BitBtnEnde");
    EXPECT_FALSE(aktiv("BitBtnWeiter"));
    EXPECT_FALSE(aktiv("BitBtnEnde"));
    EXPECT_TRUE(aktiv("BitBtnAbbrechen"));
  };
  klick("BitBtnZahlDemo");
  EXPECT_EQ(pausen, 3);
  EXPECT_EQ(edit->text(), "381654729");
  EXPECT_TRUE(dialoge->gezeigt.empty());
  erwarteRuhezustand();
}

TEST_F(ZahlSeite, AbbrechenLeertDasFeldOhneMeldung) {
  int nachAbbruch = 0;
  beiPause = [&](int n) {
    if (n < 10) {
      klick("BitBtnWeiter");
    } else if (n == 10) {
      // Pauses that come after the cancel only count here, because the unwinding search passes
      // them without waiting.
      klick("BitBtnAbbrechen");
    } else {
      ++nachAbbruch;  // unwinding pauses return at once
    }
  };
  klick("BitBtnZahlDemo");
  EXPECT_EQ(edit->text(), "");
  EXPECT_TRUE(dialoge->gezeigt.empty());
  EXPECT_GT(nachAbbruch, 0);
  erwarteRuhezustand();
}

TEST_F(ZahlSeite, SchliessenWaehrendDerDemonstrationWartetAufDasEnde) {
  beiPause = [&](int n) {
    // A close request during a run stops the search like a cancel; the window itself closes only
    // once events are processed again.
    if (n == 5) form->close();
    else klick("BitBtnWeiter");
  };
  klick("BitBtnZahlDemo");
  EXPECT_EQ(edit->text(), "");  // the run was stopped like a cancel
  erwarteRuhezustand();
  QCoreApplication::processEvents();  // the deferred close
  EXPECT_FALSE(form->isVisible());
}

}  // namespace

namespace {

TEST_F(ZahlSeite, EnterIstWeiterUndEscapeBrichtAb) {
  // The key is sent to the form itself, so Return and Escape act as the shortcuts for "Weiter" and
  // "Abbrechen".
  auto taste = [&](int key) {
    QKeyEvent druck(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &druck);
  };
  QStringList gesehen;
  beiPause = [&](int n) {
    gesehen << edit->text();
    if (n < 3) {
      taste(Qt::Key_Return);
    } else if (n == 3) {
      taste(Qt::Key_Escape);
    }
  };
  klick("BitBtnZahlDemo");
  // Pauses met while unwinding after Escape may add more entries, so only the first three are
  // compared.
  EXPECT_EQ(gesehen.mid(0, 3), (QStringList{"1", "12", "123"}));
  EXPECT_EQ(edit->text(), "");
  EXPECT_TRUE(dialoge->gezeigt.empty());
  erwarteRuhezustand();
}

}  // namespace
