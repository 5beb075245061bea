#pragma once
// The one way the program writes a file: into a temporary file beside the target, which
// replaces the target only when every byte was written. A failed save (full disk, no right to
// write, a vanished folder) leaves the old file as it was.

#include <QByteArray>
#include <QString>
#include <optional>

namespace dateiSpeichern {

// Nothing on success, else the text for the user's error box, with the system's reason.
std::optional<QString> schreiben(const QString& dateiname, const QByteArray& inhalt);

}  // namespace dateiSpeichern
