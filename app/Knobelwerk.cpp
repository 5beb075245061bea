// Program start: the class registry, the random generator, the view size, the main window and its
// event loop.

#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "app/Ansicht.h"
#include "app/Befehlszeile.h"
#include "app/DateiSpeichern.h"
#include "app/Sprache.h"
#include "app/main.h"
#include "grafik/Bilddatei.h"
#include "lib/baseClss.h"
#include "lib/zufall.h"

int main(int argc, char* argv[]) {
  // The name, version and desktop entry every part of the desktop knows the program by.
  QCoreApplication::setApplicationName(QStringLiteral("Knobelwerk"));
  QCoreApplication::setApplicationVersion(QStringLiteral(KNOBELWERK_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral(KNOBELWERK_ID));
  // --help, --version and an unknown option answer before the window system starts, so they
  // work without a display.
  QStringList argumente;
  for (int i = 0; i < argc; ++i) argumente << QString::fromLocal8Bit(argv[i]);
  const befehlszeile::TAufruf vorab = befehlszeile::vorDemStart(argumente);
  if (vorab.was != befehlszeile::TAufruf::TWas::starten) {
    // Help, version and refusal speak the program's language; an application object without a
    // window system carries the translation, and the line is read again in that language.
    QCoreApplication ohneFenster(argc, argv);
    sprache::einrichten(ohneFenster, vorab.sprache);
    const befehlszeile::TAufruf aufruf = befehlszeile::vorDemStart(argumente);
    if (aufruf.was == befehlszeile::TAufruf::TWas::fehler) return befehlszeile::fehlerMelden(aufruf);
    const QString text = aufruf.was == befehlszeile::TAufruf::TWas::hilfe ? befehlszeile::hilfeText()
                                                                           : befehlszeile::versionText();
    std::fputs(qUtf8Printable(text), stdout);
    return 0;
  }

  dateiSpeichern::groessenGrenzeAbfangen();
  klassenRegister::grundklassenRegistrieren();
  zufall::startwertAusUhr();
  ansicht::vorDemStart(argc, argv);
  QApplication app(argc, argv);
  sprache::einrichten(app, vorab.sprache);
  bilddatei::programmOrdnerSetzen(QCoreApplication::applicationDirPath());
  // Qt has taken out its own options (-platform, -style, …): what is left are ours and the files.
  const befehlszeile::TAufruf aufruf = befehlszeile::lesen(QCoreApplication::arguments());
  if (aufruf.was == befehlszeile::TAufruf::TWas::fehler) return befehlszeile::fehlerMelden(aufruf);
  TForm1 form;
  form.show();
  // Opened from the event loop, so that a message or a question appears over the shown window.
  if (!aufruf.dateien.isEmpty()) QTimer::singleShot(0, &form, [&form, &aufruf] { form.dateienOeffnen(aufruf.dateien); });
  return app.exec();
}
