#include "app/DateiSpeichern.h"

#include <QFile>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace dateiSpeichern {

namespace {
std::optional<QString> deutscherGrund(int fehler) {
  switch (fehler) {
    case EACCES:
    case EPERM: return QCoreApplication::translate("dateiSpeichern", "Keine Berechtigung, hier zu schreiben");
    case ENOSPC:
    case EDQUOT: return QCoreApplication::translate("dateiSpeichern", "Der Datenträger ist voll");
    case EFBIG: return QCoreApplication::translate("dateiSpeichern", "Die Datei wird größer, als das System erlaubt");
    case ENOENT:
    case ENOTDIR: return QCoreApplication::translate("dateiSpeichern", "Der Ordner existiert nicht");
    case EROFS: return QCoreApplication::translate("dateiSpeichern", "Der Datenträger ist schreibgeschützt");
    case EISDIR: return QCoreApplication::translate("dateiSpeichern", "Unter diesem Namen gibt es schon einen Ordner");
    default: return std::nullopt;
  }
}

// Why the target cannot be written, found by asking the system about its place: for the
// refusals QSaveFile makes itself, which leave no system error behind.
int grundDesOrts(const QString& dateiname) {
  const QFileInfo ziel(dateiname);
  if (ziel.isDir()) return EISDIR;
  // A file where the folder should be: writable itself, but no folder to write into.
  if (const QFileInfo ordner(ziel.absolutePath()); ordner.exists() && !ordner.isDir()) return ENOTDIR;
  // Asked with the rights the program writes with.
  const auto schreibbar = [](const QString& pfad) {
    return faccessat(AT_FDCWD, QFile::encodeName(pfad).constData(), W_OK, AT_EACCESS) == 0;
  };
  if (!schreibbar(ziel.absolutePath())) return errno;
  if (ziel.exists() && !schreibbar(ziel.absoluteFilePath())) return errno;
  return 0;
}


QString nichtGespeichert(const QString& grund) {
  return QCoreApplication::translate("dateiSpeichern", "Die Datei kann nicht gespeichert werden: %1").arg(grund);
}
}  // namespace

std::optional<QString> vorabPruefen(const QString& dateiname) {
  const int fehler = grundDesOrts(dateiname);
  if (fehler == 0) return std::nullopt;
  return nichtGespeichert(deutscherGrund(fehler).value_or(QString::fromLocal8Bit(std::strerror(fehler))));
}

std::optional<QString> schreiben(const QString& dateiname, const QByteArray& inhalt) {
  QSaveFile datei(dateiname);
  // The system's reason is taken where a step fails, before anything else can change it.
  int fehler = 0;
  const auto gelingt = [&fehler](auto schritt) {
    errno = 0;
    if (schritt()) return true;
    fehler = errno;
    return false;
  };
  // The explicit flush matters: when the system takes only part of the bytes (a full disk, a
  // size limit), QSaveFile's commit alone would still put the cut file in place of the old one.
  const bool ok = gelingt([&] { return datei.open(QIODevice::WriteOnly); }) &&
                  gelingt([&] { return datei.write(inhalt) == inhalt.size(); }) &&
                  gelingt([&] { return datei.flush(); }) && gelingt([&] { return datei.commit(); });
  if (ok) return std::nullopt;
  const QString systemText = datei.errorString();
  datei.cancelWriting();
  std::optional<QString> grund = deutscherGrund(fehler);
  if (!grund) grund = deutscherGrund(grundDesOrts(dateiname));
  return nichtGespeichert(grund.value_or(systemText));
}

void groessenGrenzeAbfangen() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace dateiSpeichern
