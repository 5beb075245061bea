// Test entry for the model tests: no window, but a Gui application for the drawing models.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "lib/baseClss.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  klassenRegister::grundklassenRegistrieren();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
