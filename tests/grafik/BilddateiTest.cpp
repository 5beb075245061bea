/*
 * Checks two picture-file helpers. The first test covers `bilddatei::bmpLaden`. It loads a BMP
 * only when the file is complete and, if a size is asked for, has that size; on any failure the
 * target image is left null. `SetUp` writes one whole 40×40 BMP into a temporary folder, and each
 * failing case is cut or padded from those bytes. The second test covers `bilddatei::finden`. It
 * must look in the program folder first, then in the data folder of an installation beside it, and
 * only then in the working directory.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "grafik/Bilddatei.h"

namespace {

class Bilddatei : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every path the fixture builds lies in this temporary folder, so nothing may run without it.
    ASSERT_TRUE(ordner.isValid());
    QImage bild(40, 40, QImage::Format_RGB888);
    // This single near-white colour is read back at the last pixel (39, 39) after a successful
    // load.
    bild.fill(QColor(250, 248, 240));
    ASSERT_TRUE(bild.save(pfad("ganz.bmp"), "BMP"));
    QFile f(pfad("ganz.bmp"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ganz = f.readAll();
  }
  // Turns a bare file name into a path inside the temporary folder.
  QString pfad(const char* name) const { return ordner.filePath(QString::fromLatin1(name)); }
  // Writes the bytes under the name and returns the path. It uses `EXPECT` because gtest allows
  // `ASSERT` only in functions returning void.
  QString schreiben(const char* name, const QByteArray& bytes) const {
    QFile f(pfad(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return pfad(name);
  }
  QTemporaryDir ordner;
  QByteArray ganz;
};

// An empty expected size means no size check, and bytes after a whole picture are accepted.
// "nurKopf" keeps 54 bytes, the 14-byte file header plus the 40-byte info header, so no pixel data
// remains.
TEST_F(Bilddatei, NurVollstaendigeBilderDerErwartetenGroesse) {
  const struct {
    const char* name;
    QByteArray bytes;
    QSize erwartet;
    bool geladen;
  } faelle[] = {
      {"ganz", ganz, QSize(40, 40), true},
      {"ohneGroesse", ganz, QSize(), true},
      {"mitRest", ganz + "Rest", QSize(40, 40), true},
      {"andereGroesse", ganz, QSize(30, 30), false},
      {"hundertBytes", ganz.left(100), QSize(40, 40), false},
      {"letzteZeileHalb", ganz.left(ganz.size() - 60), QSize(40, 40), false},
      {"einByteZuWenig", ganz.left(ganz.size() - 1), QSize(), false},
      {"nurKopf", ganz.left(54), QSize(), false},
      {"leer", QByteArray(), QSize(), false},
      {"keinBmp", QByteArray("Dies ist kein Bild, sondern ein Text von einiger Laenge, mehr als 54 Bytes."), QSize(),
       false},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // The target starts as a non-null 5×5 image. A failed load must therefore actively clear it,
    // not just leave the old picture.
    QImage bild(5, 5, QImage::Format_RGB32);
    EXPECT_EQ(bilddatei::bmpLaden(schreiben(fall.name, fall.bytes), bild, fall.erwartet), fall.geladen);
    EXPECT_EQ(bild.isNull(), !fall.geladen);
    if (fall.geladen) {
      EXPECT_EQ(bild.pixelColor(39, 39), QColor(250, 248, 240));
    }
  }
  QImage bild;
  // A missing file and a folder given as a file both fail, here with the size check left out.
  EXPECT_FALSE(bilddatei::bmpLaden(pfad("fehlt.bmp"), bild));
  EXPECT_FALSE(bilddatei::bmpLaden(ordner.path(), bild));
}

// The program's own folder, then the data folder of an installation beside it, and only then the
// working directory, where a stray file of the same name must not hide the program's pictures;
// without a program folder only the working directory.
TEST(BildFinden, ProgrammordnerDannInstallationDannArbeitsordner) {
  QTemporaryDir wurzel;
  ASSERT_TRUE(wurzel.isValid());
  // The canonical path lets the expected paths match `absoluteFilePath` even when the temporary
  // folder lies behind a link.
  const QDir w(QDir(wurzel.path()).canonicalPath());
  for (const char* o : {"arbeit", "bin", "share/knobelwerk"}) ASSERT_TRUE(w.mkpath(QString::fromLatin1(o)));
  // The working directory is restored after each case, so later tests are not affected by the
  // switch to "arbeit".
  const QString vorher = QDir::currentPath();
  const struct {
    QStringList liegtIn;  // folders below the root that hold mann.bmp
    bool mitProgrammordner;
    QString gefunden;  // the folder it is found in below the root; empty: the bare name comes back,
                       // which is the working directory's file
  } faelle[] = {
      {{"arbeit", "share/knobelwerk", "bin"}, true, "bin"},
      {{"arbeit", "share/knobelwerk"}, true, "share/knobelwerk"},
      {{"share/knobelwerk"}, true, "share/knobelwerk"},
      {{"arbeit"}, true, ""},
      {{}, true, ""},
      {{"share/knobelwerk", "bin"}, false, ""},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.liegtIn.join(QLatin1Char(' ')).toStdString());
    // All three copies are removed and only the listed ones are created again, empty. Finding
    // depends only on whether a file exists.
    for (const char* o : {"arbeit", "bin", "share/knobelwerk"}) {
      const QString datei = w.filePath(QString::fromLatin1(o) + QStringLiteral("/mann.bmp"));
      QFile::remove(datei);
      if (fall.liegtIn.contains(QString::fromLatin1(o))) {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      }
    }
    // An empty string means there is no program folder, which leaves only the working directory.
    bilddatei::programmOrdnerSetzen(fall.mitProgrammordner ? w.filePath(QStringLiteral("bin")) : QString());
    ASSERT_TRUE(QDir::setCurrent(w.filePath(QStringLiteral("arbeit"))));
    const QString pfad = bilddatei::finden(QStringLiteral("mann.bmp"));
    // This is resolved before the working directory is restored, because a bare name is relative
    // to it.
    const QString absolut = QFileInfo(pfad).absoluteFilePath();
    QDir::setCurrent(vorher);
    bilddatei::programmOrdnerSetzen(QString());
    if (fall.gefunden.isEmpty()) {
      EXPECT_EQ(pfad, "mann.bmp");
    } else {
      EXPECT_EQ(absolut, w.filePath(fall.gefunden + QStringLiteral("/mann.bmp")));
    }
  }
}

}  // namespace
