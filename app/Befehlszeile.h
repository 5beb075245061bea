#pragma once
// The program's command line: files to open, a short German help text and the version. Read
// twice: once before the window system is started, so that --help and --version work without a
// display, and once after Qt has taken out its own options, for the files.

#include <QString>
#include <QStringList>

namespace befehlszeile {

struct TAufruf {
  enum class TWas { starten, hilfe, version, fehler };
  TWas was = TWas::starten;
  QStringList dateien;
  QString sprache;     // --sprache de|en for this start; empty: the chosen or the system's
  QString fehlerText;  // for fehler: what was wrong, in German
};

// argumente as QCoreApplication::arguments() gives them, the program's name first.
TAufruf lesen(const QStringList& argumente);
// The same before the application object exists, from the raw command line: Qt's own options
// (-platform xcb, -style Fusion, -reverse, …) are passed over, so that an unknown option is
// refused before anything needs the window system.
TAufruf vorDemStart(const QStringList& argumente);
QString hilfeText();
// Writes the refusal of a faulty command line on standard error; the exit status of a usage
// error (2).
int fehlerMelden(const TAufruf& aufruf);
// "Knobelwerk" and the version.
QString versionText();

}  // namespace befehlszeile
