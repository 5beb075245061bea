#pragma once
// The one way the program writes a file: into a temporary file beside the target, which
// replaces the target only when every byte was written. A failed save (full disk, no right to
// write, a vanished folder) leaves the old file as it was.

#include <QByteArray>
#include <QString>
#include <optional>

namespace dateiSpeichern {

// Nothing on success, else the text for the user's error box with the reason: in the program's
// language for the common causes (no right to write, a full or read-only medium, a file over the size limit,
// a missing folder), else as the system words it.
std::optional<QString> schreiben(const QString& dateiname, const QByteArray& inhalt);

// Before a long piece of work whose result is to be saved under this name: nothing when the
// place can be written to, else the text a failed save would give (a missing folder, no right
// to write, a folder of that name).
std::optional<QString> vorabPruefen(const QString& dateiname);

// A write over the process's file-size limit would end the program with the signal SIGXFSZ;
// ignored, the write fails and the save reports it. Called once at program start.
void groessenGrenzeAbfangen();

}  // namespace dateiSpeichern
