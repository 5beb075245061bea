#include "app/Sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace sprache {

bool deutschEinrichten(QCoreApplication& app) {
  const QLocale deutsch(QLocale::German, QLocale::Germany);
  QLocale::setDefault(deutsch);
  // The translator lives as long as the application that owns it.
  auto* qtTexte = new QTranslator(&app);
  if (!qtTexte->load(deutsch, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete qtTexte;
    return false;
  }
  return QCoreApplication::installTranslator(qtTexte);
}

}  // namespace sprache
