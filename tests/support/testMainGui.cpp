// Test entry for the window tests: the real widgets on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "app/Sprache.h"
#include "lib/baseClss.h"

int main(int argc, char** argv) {
  // A screen on which every view size fits (200 % with the window's frame): the view menu then
  // offers all of them. Qt's offscreen screen is 800 x 600 unless a configuration file says so.
  QTemporaryDir bildschirm;
  const QString konfiguration = bildschirm.filePath(QStringLiteral("bildschirm.json"));
  {
    QFile datei(konfiguration);
    if (datei.open(QIODevice::WriteOnly))
      datei.write(R"({"screens": [{"name": "Beamer", "x": 0, "y": 0, "width": 2560, "height": 1600}]})");
  }
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(konfiguration));
  QApplication app(argc, argv);
  sprache::deutschEinrichten(app);
  // Remembered settings (autoplay, speed) go to a folder of the run's own, never the user's.
  QTemporaryDir einstellungen;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen.path());
  klassenRegister::grundklassenRegistrieren();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
