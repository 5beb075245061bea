#include "app/Sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

#include "lib/uebersetzung.h"

namespace sprache {

namespace {
const QString schluessel = QStringLiteral("Ansicht/sprache");
QString inGebrauch = deutsch;
// The translators installed last; a new set-up replaces them (the tests switch languages).
QPointer<QTranslator> qtUebersetzer;
QPointer<QTranslator> programmUebersetzer;

QSettings einstellungen() { return QSettings(QStringLiteral("Knobelwerk"), QStringLiteral("Knobelwerk")); }

void entfernen(QPointer<QTranslator>& t) {
  if (!t) return;
  QCoreApplication::removeTranslator(t);
  delete t;
}

// The kern's texts go through the same translation as the window's.
std::string kernText(const char* kontext, const char* quelle) {
  return QCoreApplication::translate(kontext, quelle).toStdString();
}
}  // namespace

bool deutschEinrichten(QCoreApplication& app) {
  inGebrauch = deutsch;
  text::uebersetzerSetzen(nullptr);
  entfernen(programmUebersetzer);
  entfernen(qtUebersetzer);
  const QLocale de(QLocale::German, QLocale::Germany);
  QLocale::setDefault(de);
  // The translator lives as long as the application that owns it.
  auto* qtTexte = new QTranslator(&app);
  if (!qtTexte->load(de, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete qtTexte;
    return false;
  }
  qtUebersetzer = qtTexte;
  return QCoreApplication::installTranslator(qtTexte);
}

QString systemSprache() { return QLocale::system().language() == QLocale::German ? deutsch : englisch; }

QString gespeichert() {
  const QString wert = einstellungen().value(schluessel).toString();
  return wert == deutsch || wert == englisch ? wert : QString();
}

void speichern(const QString& sprache) { einstellungen().setValue(schluessel, sprache); }

QString aktuell() { return inGebrauch; }

QString einrichten(QCoreApplication& app, const QString& wahl) {
  QString sprache = wahl;
  if (sprache != deutsch && sprache != englisch) sprache = gespeichert();
  if (sprache.isEmpty()) sprache = systemSprache();
  if (sprache == deutsch) {
    deutschEinrichten(app);
    return deutsch;
  }
  // Qt's own texts are English without a translation of their own.
  entfernen(programmUebersetzer);
  entfernen(qtUebersetzer);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
  auto* texte = new QTranslator(&app);
  if (!texte->load(QStringLiteral(":/i18n/knobelwerk_en.qm")) || !QCoreApplication::installTranslator(texte)) {
    // Without the translation the program stays German rather than speaking half English.
    delete texte;
    deutschEinrichten(app);
    return deutsch;
  }
  programmUebersetzer = texte;
  inGebrauch = englisch;
  text::uebersetzerSetzen(&kernText);
  return englisch;
}

}  // namespace sprache
