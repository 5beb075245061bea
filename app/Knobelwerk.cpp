// Program start: the class registry, the random generator, the main window and its event loop.

#include <QApplication>

#include "app/main.h"
#include "lib/baseClss.h"
#include "lib/zufall.h"

int main(int argc, char* argv[]) {
  klassenRegister::grundklassenRegistrieren();
  zufall::startwertAusUhr();
  QApplication app(argc, argv);
  TForm1 form;
  form.show();
  return app.exec();
}
