#include "app/DateiSpeichern.h"

#include <QSaveFile>

namespace dateiSpeichern {

std::optional<QString> schreiben(const QString& dateiname, const QByteArray& inhalt) {
  QSaveFile datei(dateiname);
  // The explicit flush matters: when the system takes only part of the bytes (a full disk, a
  // size limit), QSaveFile's commit alone would still put the cut file in place of the old one.
  const bool ok =
      datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size() && datei.flush() && datei.commit();
  if (ok) return std::nullopt;
  const QString grund = datei.errorString();
  datei.cancelWriting();
  return QStringLiteral("Die Datei kann nicht gespeichert werden: ") + grund;
}

}  // namespace dateiSpeichern
