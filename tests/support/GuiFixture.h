#pragma once
// The real main window on the offscreen platform, with scripted dialogs. Tests press the real
// buttons; a demonstration pause calls `beiPause` with its number, where the test presses
// "Weiter", "Ende" or cancel. A watchdog cancels a run that nobody steps, so no test hangs.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <initializer_list>
#include <memory>

#include "app/FensterSteuerung.h"
#include "app/LaufProtokoll.h"
#include "app/main.h"
#include "support/SkriptDialoge.h"

// A page of the window by its class, and a sheet by its object name.
template <class T>
T* seiteVon(const TForm1& form) {
  for (const auto& s : form.seiten())
    if (auto* t = dynamic_cast<T*>(s.get())) return t;
  return nullptr;
}
QWidget* blattVon(const TForm1& form, const char* name);

class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  template <typename T = QWidget>
  T* finde(const char* name) const {
    T* w = form->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << "kein Steuerelement " << name;
    return w;
  }
  // Clicks a push or tool button as a user would (nothing happens when it is disabled).
  void klick(const char* name);
  void seiteZeigen(QWidget* seite);
  // A page by the object name of its sheet, and its sheet.
  TSeite& seite(const char* blattName) const;
  QWidget* blatt(const char* name) const;
  // A run of the page, as its handler starts one: the window is set up until it is dropped.
  std::unique_ptr<TLauf> laufBeginnen(const char* blattName, const TLaufWunsch& wunsch = {});
  // A step back restarts the run from the event loop: wait until the window is idle.
  void leerlaufAbwarten();
  // Presses and releases Space on the widget, as on a button that has the keyboard focus.
  static void leertaste(QWidget* w);
  bool aktiv(const char* name) const;
  // The window is idle again after a run: the page and the named controls are enabled, so are
  // the toolbar buttons, the run buttons are disabled and no run or demonstration is active.
  void erwarteLeerlauf(QWidget* seite, std::initializer_list<const char*> steuerelemente, bool panelLeer = true);

  TSkriptDialoge* dialoge = nullptr;  // owned by the window
  std::unique_ptr<TForm1> form;
  std::function<void(int)> beiPause;
  int pausen = 0;
};

// The window in English: the translation is installed before the window is built, and German is
// set up again afterwards for the next test.
class EnglischerGuiTest : public GuiTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

