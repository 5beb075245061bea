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

#include "app/main.h"
#include "support/SkriptDialoge.h"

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
