#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

#include "app/DateiSpeichern.h"

namespace {

QByteArray inhalt(const QString& datei) {
  QFile f(datei);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("fehlt");
}

class DateiSpeichern : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ordner.isValid()); }
  QString pfad(const char* name) const { return ordner.filePath(QString::fromLatin1(name)); }
  QTemporaryDir ordner;
};

TEST_F(DateiSpeichern, LegtAnUndErsetzt) {
  const QString datei = pfad("a.lab");
  EXPECT_EQ(dateiSpeichern::schreiben(datei, "erste Fassung"), std::nullopt);
  EXPECT_EQ(inhalt(datei), "erste Fassung");
  EXPECT_EQ(dateiSpeichern::schreiben(datei, "zweite"), std::nullopt);
  EXPECT_EQ(inhalt(datei), "zweite");
  // No temporary file stays behind.
  EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{"a.lab"});
}

TEST_F(DateiSpeichern, FehlenderOrdnerNenntDenGrund) {
  const auto fehler = dateiSpeichern::schreiben(pfad("fehlt/a.lab"), "x");
  ASSERT_TRUE(fehler);
  const QString anfang = QStringLiteral("Die Datei kann nicht gespeichert werden: ");
  EXPECT_TRUE(fehler->startsWith(anfang)) << fehler->toStdString();
  EXPECT_GT(fehler->size(), anfang.size());
}

// A write that fails half-way (here: the process may write no file larger than 8 bytes, which
// holds for root too) leaves the old file exactly as it was.
TEST_F(DateiSpeichern, AbgebrochenesSchreibenLaesstDieAlteDateiStehen) {
  const QString datei = pfad("alt.lab");
  ASSERT_EQ(dateiSpeichern::schreiben(datei, "alter Inhalt"), std::nullopt);

  rlimit vorher{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vorher), 0);
  const auto signalVorher = std::signal(SIGXFSZ, SIG_IGN);
  rlimit knapp = vorher;
  knapp.rlim_cur = 8;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &knapp), 0);
  const auto fehler = dateiSpeichern::schreiben(datei, QByteArray(1000, 'n'));
  setrlimit(RLIMIT_FSIZE, &vorher);
  std::signal(SIGXFSZ, signalVorher);

  ASSERT_TRUE(fehler);
  EXPECT_TRUE(fehler->startsWith(QStringLiteral("Die Datei kann nicht gespeichert werden: "))) << fehler->toStdString();
  EXPECT_EQ(inhalt(datei), "alter Inhalt");
  EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{"alt.lab"});
}

}  // namespace
