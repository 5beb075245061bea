/*
 * Keeps the start folders of the file dialogs in the application's settings, under separate keys
 * for opening and saving. An open dialog without a remembered folder falls back to the example
 * folder, which is looked for relative to the program's folder.
 */
#include "app/Ordner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace ordner {

namespace {
QSettings einstellungen() { return QSettings(QStringLiteral("Knobelwerk"), QStringLiteral("Knobelwerk")); }

QString schluessel(bool speichern) {
  return speichern ? QStringLiteral("Ordner/speichern") : QStringLiteral("Ordner/oeffnen");
}
}  // namespace

QString beispiele(const QString& programmOrdner) {
  const QDir programm(programmOrdner);
  // The folder beside the program is tried first, then the installed share path; canonicalFilePath
  // resolves the "..".
  for (const QString& pfad : {QStringLiteral("beispiele"), QStringLiteral("../share/knobelwerk/beispiele")}) {
    const QFileInfo ort(programm.filePath(pfad));
    if (ort.isDir()) return ort.canonicalFilePath();
  }
  return {};
}

QString beispiele() { return beispiele(QCoreApplication::applicationDirPath()); }

QString start(bool speichern) {
  const QString zuletzt = einstellungen().value(schluessel(speichern)).toString();
  // A folder removed since is no place to start in.
  if (!zuletzt.isEmpty() && QFileInfo(zuletzt).isDir()) return zuletzt;
  return speichern ? QString() : beispiele();
}

void merken(bool speichern, const QString& datei) {
  einstellungen().setValue(schluessel(speichern), QFileInfo(datei).absolutePath());
}

}  // namespace ordner
