#pragma once
// Where the file dialogs start: an open dialog first in the example folder, later in the
// folder a file was last opened from; a save dialog in the folder last saved to. Both are
// remembered between starts.

#include <QString>

namespace ordner {

// The example folder for a program in programmOrdner: beside it (the build folder), or where
// an installation puts it (<prefix>/share/knobelwerk/beispiele for <prefix>/bin); empty when
// there is none.
QString beispiele(const QString& programmOrdner);
// The example folder of this program.
QString beispiele();

// The folder an open or save dialog starts in; empty for the dialog's own choice.
QString start(bool speichern);
// Remembers the folder of a file just opened or saved.
void merken(bool speichern, const QString& datei);

}  // namespace ordner
