#include "support/GuiFixture.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTimer>

void GuiTest::SetUp() {
  auto d = std::make_unique<TSkriptDialoge>();
  dialoge = d.get();
  form = std::make_unique<TForm1>(std::move(d));
  form->show();
  QObject::connect(form.get(), &TForm1::pauseBegonnen, form.get(), [this] {
    ++pausen;
    if (pausen > 100000) {
      ADD_FAILURE() << "zu viele Pausen";
      form->BitBtnAbbrechenClick();
      return;
    }
    if (beiPause) {
      beiPause(pausen);
    } else {
      ADD_FAILURE() << "unerwartete Pause " << pausen;
      form->BitBtnAbbrechenClick();
    }
  });
}

void GuiTest::TearDown() {
  form.reset();
  dialoge = nullptr;
}

void GuiTest::klick(const char* name) {
  auto* b = finde<QAbstractButton>(name);
  if (b) b->click();
}

void GuiTest::seiteZeigen(QWidget* seite) { form->PageControl->setCurrentWidget(seite); }

bool GuiTest::aktiv(const char* name) const {
  auto* w = finde<QWidget>(name);
  return w && w->isEnabled();
}
