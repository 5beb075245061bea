#include "app/Ordner.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Beside the program (a build folder) or in the installation's share folder.
TEST(Ordner, BeispieleNebenDemProgrammOderInShare) {
  QTemporaryDir wurzel;
  const QDir w(wurzel.path());
  ASSERT_TRUE(w.mkpath("bau/beispiele") && w.mkpath("prefix/bin") && w.mkpath("prefix/share/knobelwerk/beispiele") &&
              w.mkpath("leer/bin"));
  EXPECT_EQ(ordner::beispiele(w.filePath("bau")), QDir(w.filePath("bau/beispiele")).canonicalPath());
  EXPECT_EQ(ordner::beispiele(w.filePath("prefix/bin")),
            QDir(w.filePath("prefix/share/knobelwerk/beispiele")).canonicalPath());
  EXPECT_EQ(ordner::beispiele(w.filePath("leer/bin")), QString());
  // The test build has its own copy.
  EXPECT_FALSE(ordner::beispiele().isEmpty());
}

// An open dialog starts in the examples until a file was opened elsewhere; saving keeps its own
// folder. A folder that has gone is forgotten.
TEST(Ordner, ZuletztBenutzterOrdnerWirdGemerkt) {
  QTemporaryDir a;
  QTemporaryDir b;
  QSettings(QStringLiteral("Knobelwerk"), QStringLiteral("Knobelwerk")).remove(QStringLiteral("Ordner"));
  EXPECT_EQ(ordner::start(false), ordner::beispiele());
  EXPECT_EQ(ordner::start(true), QString());
  ordner::merken(false, QDir(a.path()).filePath("x.sud"));
  ordner::merken(true, QDir(b.path()).filePath("y.gph"));
  EXPECT_EQ(ordner::start(false), a.path());
  EXPECT_EQ(ordner::start(true), b.path());
  ASSERT_TRUE(a.remove());
  EXPECT_EQ(ordner::start(false), ordner::beispiele());
}

}  // namespace
