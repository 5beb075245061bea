// Program start: the class registry, the random generator, the view size, the main window and its
// event loop.

#include <QApplication>

#include "app/Ansicht.h"
#include "app/DateiSpeichern.h"
#include "app/Sprache.h"
#include "app/main.h"
#include "lib/baseClss.h"
#include "lib/zufall.h"

int main(int argc, char* argv[]) {
  dateiSpeichern::groessenGrenzeAbfangen();
  klassenRegister::grundklassenRegistrieren();
  zufall::startwertAusUhr();
  ansicht::vorDemStart();
  QApplication app(argc, argv);
  sprache::deutschEinrichten(app);
  TForm1 form;
  form.show();
  return app.exec();
}
