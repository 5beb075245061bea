#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include "app/DateiSpeichern.h"

namespace {

QByteArray inhalt(const QString& datei) {
  QFile f(datei);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("fehlt");
}

const QString anfang = QStringLiteral("Die Datei kann nicht gespeichert werden: ");

// Root may write everywhere: a refusal is met as an ordinary user meets it.
class TAlsNutzer {
 public:
  TAlsNutzer() {
    if (geteuid() == 0) gewechselt = seteuid(65534) == 0;
  }
  ~TAlsNutzer() {
    if (gewechselt) {
      EXPECT_EQ(seteuid(0), 0);
    }
  }
  TAlsNutzer(const TAlsNutzer&) = delete;
  TAlsNutzer& operator=(const TAlsNutzer&) = delete;

 private:
  bool gewechselt = false;
};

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

TEST_F(DateiSpeichern, GruendeAufDeutsch) {
  ASSERT_TRUE(QDir(ordner.path()).mkdir("gesperrt"));
  ASSERT_TRUE(QDir(ordner.path()).mkdir("ordner.lab"));
  QFile datei(pfad("datei"));
  ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
  datei.close();
  // The folder may be entered by everyone, the inner one written by nobody.
  const QFile::Permissions lesen = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                  QFile::ReadOther | QFile::ExeOther;
  ASSERT_TRUE(QFile::setPermissions(ordner.path(), lesen | QFile::WriteOwner));
  ASSERT_TRUE(QFile::setPermissions(pfad("gesperrt"), lesen));
  const struct {
    const char* ziel;
    const char* grund;
  } faelle[] = {
      {"fehlt/a.lab", "Der Ordner existiert nicht"},
      {"datei/a.lab", "Der Ordner existiert nicht"},
      {"gesperrt/a.lab", "Keine Berechtigung, hier zu schreiben"},
      {"ordner.lab", "Unter diesem Namen gibt es schon einen Ordner"},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.ziel);
    std::optional<QString> fehler, vorab;
    {
      TAlsNutzer nutzer;
      fehler = dateiSpeichern::schreiben(pfad(fall.ziel), "x");
      // Asked before a long piece of work, the same answer.
      vorab = dateiSpeichern::vorabPruefen(pfad(fall.ziel));
    }
    EXPECT_EQ(fehler.value_or("gespeichert").toStdString(), (anfang + QString::fromUtf8(fall.grund)).toStdString());
    EXPECT_EQ(vorab, fehler);
  }
  EXPECT_EQ(QDir(pfad("gesperrt")).entryList(QDir::Files | QDir::Hidden), QStringList());
  // A place that can be written to passes, and the check leaves nothing behind.
  EXPECT_EQ(dateiSpeichern::vorabPruefen(pfad("neu.pdf")), std::nullopt);
  EXPECT_EQ(dateiSpeichern::vorabPruefen(pfad("datei")), std::nullopt);
  EXPECT_FALSE(QFile::exists(pfad("neu.pdf")));
}

// A write that fails half-way (here: the process may write no file larger than 8 bytes, which
// holds for root too) names the size as the reason and leaves the old file exactly as it was.
// The program lives on: the signal that would end it is ignored, as at program start.
TEST_F(DateiSpeichern, ZuGrosseDateiLaesstDieAlteDateiStehen) {
  const QString datei = pfad("alt.lab");
  ASSERT_EQ(dateiSpeichern::schreiben(datei, "alter Inhalt"), std::nullopt);

  rlimit vorher{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vorher), 0);
  const auto signalVorher = std::signal(SIGXFSZ, SIG_DFL);
  dateiSpeichern::groessenGrenzeAbfangen();
  rlimit knapp = vorher;
  knapp.rlim_cur = 8;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &knapp), 0);
  const auto fehler = dateiSpeichern::schreiben(datei, QByteArray(1000, 'n'));
  setrlimit(RLIMIT_FSIZE, &vorher);
  std::signal(SIGXFSZ, signalVorher);

  EXPECT_EQ(fehler.value_or("gespeichert").toStdString(),
            (anfang + QStringLiteral("Die Datei wird größer, als das System erlaubt")).toStdString());
  EXPECT_EQ(inhalt(datei), "alter Inhalt");
  EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{"alt.lab"});
}

}  // namespace
