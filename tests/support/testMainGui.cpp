// Test entry for the window tests: the real widgets on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/Sprache.h"
#include "lib/baseClss.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  sprache::deutschEinrichten(app);
  klassenRegister::grundklassenRegistrieren();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
