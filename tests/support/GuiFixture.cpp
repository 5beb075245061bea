/*
 * Implements the GUI test fixture. SetUp builds the main window around scripted dialogs and counts
 * every pause the window signals, handing it to `beiPause` or cancelling the run. The helpers find
 * controls by object name, click them, send Space, switch pages and check the idle state. The
 * English variant installs its translation before the base setup and restores German after the
 * base teardown.
 */
#include "support/GuiFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>

#include "app/Seite.h"
#include "app/Sprache.h"

void GuiTest::SetUp() {
  auto d = std::make_unique<TSkriptDialoge>();
  // The raw pointer is taken before the move, since afterwards `d` is empty and the window owns
  // the dialogs.
  dialoge = d.get();
  form = std::make_unique<TForm1>(std::move(d));
  form->show();
  QObject::connect(form.get(), &TForm1::pauseBegonnen, form.get(), [this] {
    ++pausen;
    // After 100000 pauses the run is cancelled, so a test that keeps stepping cannot loop forever.
    if (pausen > 100000) {
      ADD_FAILURE() << "zu viele Pausen";
      form->BitBtnAbbrechenClick();
      return;
    }
    // Without a handler, any pause is a failure and the run is cancelled, so the test cannot hang
    // waiting for a step.
    if (beiPause) {
      beiPause(pausen);
    } else {
      ADD_FAILURE() << "unerwartete Pause " << pausen;
      form->BitBtnAbbrechenClick();
    }
  });
}

void GuiTest::TearDown() {
  // Destroying the window also destroys the dialogs it owns, so the pointer is cleared right
  // after.
  form.reset();
  dialoge = nullptr;
}

void EnglischerGuiTest::SetUp() {
  // The translation must be in place before the base SetUp builds the window, or the window's
  // texts would not be English.
  ASSERT_EQ(sprache::einrichten(*QCoreApplication::instance(), sprache::englisch), sprache::englisch);
  GuiTest::SetUp();
}

void EnglischerGuiTest::TearDown() {
  GuiTest::TearDown();
  sprache::deutschEinrichten(*QCoreApplication::instance());
}

void GuiTest::leerlaufAbwarten() {
  // At most 200 event passes; it stops early once no run is active and no step back is pending, so
  // a run that never ends still returns.
  for (int i = 0; i < 200; ++i) {
    QCoreApplication::processEvents();
    if (!form->laufAktiv() && !form->schrittZurueckAnstehend()) break;
  }
}

void GuiTest::klick(const char* name) {
  auto* b = finde<QAbstractButton>(name);
  if (b) b->click();
}

void GuiTest::seiteZeigen(QWidget* seite) { form->PageControl->setCurrentWidget(seite); }

void GuiTest::leertaste(QWidget* w) {
  for (const auto art : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent e(art, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(w, &e);
  }
}

bool GuiTest::aktiv(const char* name) const {
  auto* w = finde<QWidget>(name);
  return w && w->isEnabled();
}

void GuiTest::erwarteLeerlauf(QWidget* seite, std::initializer_list<const char*> steuerelemente, bool panelLeer) {
  EXPECT_TRUE(seite->isEnabled()) << seite->objectName().toStdString();
  for (const char* name : steuerelemente) EXPECT_TRUE(aktiv(name)) << name;
  for (const char* name : {"SpeedButtonInfo", "SpeedButtonBeenden"}) EXPECT_TRUE(aktiv(name)) << name;
  for (const char* name : {"BitBtnWeiter", "BitBtnEnde", "BitBtnAbbrechen"}) EXPECT_FALSE(aktiv(name)) << name;
  if (panelLeer) {
    EXPECT_EQ(form->PanelMeldung->text(), "");
  }
  EXPECT_FALSE(form->laufAktiv());
  EXPECT_EQ(form->protokoll().buttonSorte(), TButtonSorte::keinButton);
  EXPECT_FALSE(form->steuerung().demo);
}

QWidget* GuiTest::blatt(const char* name) const { return seite(name).blatt(); }

QWidget* blattVon(const TForm1& form, const char* name) {
  for (const auto& s : form.seiten())
    if (s->blatt()->objectName() == QLatin1String(name)) return s->blatt();
  ADD_FAILURE() << "keine Seite " << name;
  return nullptr;
}

TSeite& GuiTest::seite(const char* blattName) const {
  for (const auto& s : form->seiten())
    if (s->blatt()->objectName() == QLatin1String(blattName)) return *s;
  ADD_FAILURE() << "keine Seite " << blattName;
  // On a missing sheet the failure is recorded and the first page is returned, so the caller still
  // gets a reference; this needs at least one page.
  return *form->seiten().front();
}

std::unique_ptr<TLauf> GuiTest::laufBeginnen(const char* blattName, const TLaufWunsch& wunsch) {
  return form->laufBeginnen(seite(blattName), wunsch);
}
