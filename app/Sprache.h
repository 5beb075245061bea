#pragma once
// The program's language. German is the language the program is written in; English comes from
// the translation file built into the program. Qt's own texts (file dialogs, the overwrite
// question, the Yes/No buttons) follow the chosen language.

#include <QString>

class QCoreApplication;

namespace sprache {

// The languages offered, as the command line and the settings name them.
inline const QString deutsch = QStringLiteral("de");
inline const QString englisch = QStringLiteral("en");

// Sets the program's language up: `wahl` ("de" or "en") for this start, an empty string: the
// one chosen under "Ansicht", else the system's (German for German locales, English for all
// others). Returns the language now in use.
QString einrichten(QCoreApplication& app, const QString& wahl);

// Loads Qt's German translations into the application and makes German the default locale.
// False when the translations are not installed (Qt's texts then stay English).
bool deutschEinrichten(QCoreApplication& app);

// The language in use since einrichten (German before).
QString aktuell();
// The language chosen under "Ansicht" for the next start; empty when none was chosen.
QString gespeichert();
void speichern(const QString& sprache);
// The language of the system's locale.
QString systemSprache();

}  // namespace sprache
