#include "app/DateiSpeichern.h"

#include <QSaveFile>

namespace dateiSpeichern {

std::optional<QString> schreiben(const QString& dateiname, const QByteArray& inhalt) {
  QSaveFile datei(dateiname);
  const bool ok = datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size() && datei.commit();
  if (ok) return std::nullopt;
  const QString grund = datei.errorString();
  datei.cancelWriting();
  return QStringLiteral("Die Datei kann nicht gespeichert werden: ") + grund;
}

}  // namespace dateiSpeichern
