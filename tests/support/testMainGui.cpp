// Test entry for the window tests: the real widgets on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "app/Sprache.h"
#include "lib/baseClss.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  sprache::deutschEinrichten(app);
  // Remembered settings (autoplay, speed) go to a folder of the run's own, never the user's.
  QTemporaryDir einstellungen;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen.path());
  klassenRegister::grundklassenRegistrieren();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
