#pragma once
// The program speaks German everywhere: Qt's own texts (file dialogs, the overwrite question,
// the Yes/No buttons, the system's error reasons) come from Qt's German translations, whatever
// the user's locale.

class QCoreApplication;

namespace sprache {

// Loads Qt's German translations into the application and makes German the default locale.
// False when the translations are not installed (Qt's texts then stay English).
bool deutschEinrichten(QCoreApplication& app);

}  // namespace sprache
