/*
 * Turns the raw argument list into a TAufruf that says whether to start, show help, show the
 * version or refuse the line. vorDemStart first drops the options Qt's application object
 * consumes, with their values, and hands the rest to lesen. lesen parses it with
 * QCommandLineParser. Help and version take precedence, then a parse error or an unsupported
 * language; otherwise the positional arguments become the files. fehlerMelden and hilfeText supply
 * the texts the caller prints.
 */
#include "app/Befehlszeile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace befehlszeile {

namespace {
// The options Qt's application object and its platform plugins take out of the command line
// themselves: those with a value, and those without.
const QStringList qtOptionenMitWert = {
    QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
    QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"), QStringLiteral("geometry"),
    QStringLiteral("qwindowtitle"), QStringLiteral("title"), QStringLiteral("qwindowicon"),
    QStringLiteral("icon"), QStringLiteral("session"), QStringLiteral("style"), QStringLiteral("stylesheet"),
    QStringLiteral("display"), QStringLiteral("name"), QStringLiteral("visual"), QStringLiteral("ncols"),
    QStringLiteral("cmap"), QStringLiteral("qmljsdebugger")};
const QStringList qtOptionenOhneWert = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                        QStringLiteral("nograb"), QStringLiteral("dograb"), QStringLiteral("sync"),
                                        QStringLiteral("testability")};

const QCommandLineOption hilfeOption({QStringLiteral("h"), QStringLiteral("help")}, QString());
const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")}, QString());
const QCommandLineOption spracheOption(QStringLiteral("sprache"), QString(), QStringLiteral("sprache"));
}  // namespace

TAufruf lesen(const QStringList& argumente) {
  QCommandLineParser parser;
  parser.addOption(hilfeOption);
  parser.addOption(versionOption);
  parser.addOption(spracheOption);
  TAufruf aufruf;
  const bool gelesen = parser.parse(argumente);
  // Read before the cases are decided, so help and version keep a given language too; only an
  // unsupported language is cleared below.
  aufruf.sprache = parser.value(spracheOption);
  // Help and version win over anything else on the line, as users expect.
  if (parser.isSet(hilfeOption)) {
    aufruf.was = TAufruf::TWas::hilfe;
  } else if (parser.isSet(versionOption)) {
    aufruf.was = TAufruf::TWas::version;
  } else if (!gelesen) {
    aufruf.was = TAufruf::TWas::fehler;
    // Unknown options get this program's own text. Other parse errors keep Qt's text, such as
    // --sprache given without a value.
    const QStringList unbekannt = parser.unknownOptionNames();
    aufruf.fehlerText = unbekannt.isEmpty() ? parser.errorText()
                                            : QCoreApplication::translate("befehlszeile", "Unbekannte Option \"%1\"")
                                                  .arg(unbekannt.first());
  } else if (!aufruf.sprache.isEmpty() && aufruf.sprache != QLatin1String("de") &&
             aufruf.sprache != QLatin1String("en")) {
    aufruf.was = TAufruf::TWas::fehler;
    aufruf.fehlerText = QCoreApplication::translate("befehlszeile", "Unbekannte Sprache \"%1\" (de oder en)")
                            .arg(aufruf.sprache);
    // Cleared so that the rejected value is never applied as the start language.
    aufruf.sprache.clear();
  } else {
    // Files are taken only for a start. Everything after "--" is positional, so "-x" there counts
    // as a file name.
    aufruf.dateien = parser.positionalArguments();
  }
  return aufruf;
}

TAufruf vorDemStart(const QStringList& argumente) {
  QStringList ohneQt;
  for (qsizetype i = 0; i < argumente.size(); ++i) {
    const QString& a = argumente[i];
    // Index 0 is the program name. Non-option words are kept, including the program's own option
    // values: in "--sprache en", the "en" stays beside its option.
    if (i == 0 || !a.startsWith(QLatin1Char('-'))) {
      ohneQt << a;
      continue;
    }
    if (a == QLatin1String("--")) {  // files follow, whatever they are called
      ohneQt << argumente.mid(i);
      break;
    }
    // Both -style and --style are matched. For "-style=Fusion" the name becomes "style" and
    // mitGleich is true.
    QString name = a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1);
    const bool mitGleich = name.contains(QLatin1Char('='));
    name = name.section(QLatin1Char('='), 0, 0);
    if (qtOptionenOhneWert.contains(name)) continue;
    if (qtOptionenMitWert.contains(name)) {
      // "-style Fusion" skips "Fusion" too. If the option comes last, i passes the end and the
      // loop stops.
      if (!mitGleich) ++i;  // its value
      continue;
    }
    // Unknown options stay in the list so that lesen reports them as errors.
    ohneQt << a;
  }
  return lesen(ohneQt);
}

int fehlerMelden(const TAufruf& aufruf) {
  std::fprintf(stderr, "knobelwerk: %s\n%s\n", qUtf8Printable(aufruf.fehlerText),
               qUtf8Printable(QCoreApplication::translate("befehlszeile", "Mehr dazu: knobelwerk --help")));
  return 2;
}

QString hilfeText() {
  return QCoreApplication::translate(
      "befehlszeile",
      "Aufruf: knobelwerk [OPTION] [DATEI...]\n"
      "Knobelwerk zeigt Backtracking an Knobelaufgaben.\n"
      "\n"
      "Jede angegebene Datei wird auf ihrer Seite geöffnet: Labyrinthe (.lab), Sudokus (.sud)\n"
      "und Graphen (.gph); eine Datei ohne Endung wird an ihrem Inhalt erkannt.\n"
      "\n"
      "  -h, --help          diese Hilfe zeigen und beenden\n"
      "  -v, --version       die Version zeigen und beenden\n"
      "  --sprache de|en     in dieser Sprache starten (Deutsch oder Englisch)\n");
}

QString versionText() {
  return QStringLiteral("Knobelwerk %1\n").arg(QCoreApplication::applicationVersion());
}

}  // namespace befehlszeile
