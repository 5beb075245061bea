// Program start: the class registry, the random generator, the main window and its event loop.

#include <QApplication>
#include <cstdlib>
#include <ctime>

#include "app/main.h"
#include "lib/baseClss.h"

int main(int argc, char* argv[]) {
  klassenRegister::grundklassenRegistrieren();
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  QApplication app(argc, argv);
  TForm1 form;
  form.show();
  return app.exec();
}
