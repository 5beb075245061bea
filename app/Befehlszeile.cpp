#include "app/Befehlszeile.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace befehlszeile {

namespace {
const QCommandLineOption hilfeOption({QStringLiteral("h"), QStringLiteral("help")}, QString());
const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")}, QString());
}  // namespace

TAufruf lesen(const QStringList& argumente) {
  QCommandLineParser parser;
  parser.addOption(hilfeOption);
  parser.addOption(versionOption);
  TAufruf aufruf;
  const bool gelesen = parser.parse(argumente);
  // Help and version win over anything else on the line, as users expect.
  if (parser.isSet(hilfeOption)) {
    aufruf.was = TAufruf::TWas::hilfe;
  } else if (parser.isSet(versionOption)) {
    aufruf.was = TAufruf::TWas::version;
  } else if (!gelesen) {
    aufruf.was = TAufruf::TWas::fehler;
    const QStringList unbekannt = parser.unknownOptionNames();
    aufruf.fehlerText = unbekannt.isEmpty() ? parser.errorText()
                                            : QStringLiteral("Unbekannte Option \"%1\"").arg(unbekannt.first());
  } else {
    aufruf.dateien = parser.positionalArguments();
  }
  return aufruf;
}

QString hilfeText() {
  return QStringLiteral(
      "Aufruf: knobelwerk [OPTION] [DATEI...]\n"
      "Knobelwerk zeigt Backtracking an Knobelaufgaben.\n"
      "\n"
      "Jede angegebene Datei wird auf ihrer Seite geöffnet: Labyrinthe (.lab), Sudokus (.sud)\n"
      "und Graphen (.gph); eine Datei ohne Endung wird an ihrem Inhalt erkannt.\n"
      "\n"
      "  -h, --help     diese Hilfe zeigen und beenden\n"
      "  -v, --version  die Version zeigen und beenden\n");
}

QString versionText() {
  return QStringLiteral("Knobelwerk %1\n").arg(QCoreApplication::applicationVersion());
}

}  // namespace befehlszeile
