#include "app/Ansicht.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "app/Sprache.h"
#include "app/Steuerelemente.h"
#include "app/Symbole.h"
#include "app/main.h"

namespace ansicht {

namespace {
const QString schluessel = QStringLiteral("Ansicht/prozent");
const QString anpassenText = QStringLiteral("anpassen");

const char* const faktorName = "QT_SCALE_FACTOR";
// QT_SCALE_FACTOR as the process found it (null when none was set).
QByteArray& vorgefunden() {
  static QByteArray wert;
  return wert;
}

// The factor the user or the system asked for, 1 without one.
double systemFaktor() {
  bool zahl = false;
  const double faktor = vorgefunden().toDouble(&zahl);
  return zahl && faktor > 0 ? faktor : 1.0;
}

bool bekannt(int prozent) { return std::find(stufen.begin(), stufen.end(), prozent) != stufen.end(); }

// A magnifying glass: the size of the view.
QIcon lupe() {
  return symbole::gemalt([](QPainter& p) {
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2.2));
    p.setBrush(QColor(0xDD, 0xEE, 0xFF));
    p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
    p.setPen(QPen(QColor(0x60, 0x40, 0x20), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 15), QPointF(21, 21));
    p.setPen(QPen(QColor(0x20, 0x60, 0xC0), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7, 10), QPointF(13, 10));
    p.drawLine(QPointF(10, 7), QPointF(10, 13));
  });
}
}  // namespace

int gespeichert() {
  const QVariant wert =
      QSettings(QStringLiteral("Knobelwerk"), QStringLiteral("Knobelwerk")).value(schluessel, 100);
  if (wert.toString() == anpassenText) return anpassen;
  const int prozent = wert.toInt();
  return bekannt(prozent) ? prozent : 100;
}

void speichern(int wahl) {
  QSettings(QStringLiteral("Knobelwerk"), QStringLiteral("Knobelwerk"))
      .setValue(schluessel, wahl == anpassen ? QVariant(anpassenText) : QVariant(wahl));
}

int laufend() {
  bool zahl = false;
  const double faktor = qEnvironmentVariable(faktorName).toDouble(&zahl);
  return zahl && faktor > 0 ? static_cast<int>(std::lround(faktor / systemFaktor() * 100)) : 100;
}

bool passt(int prozent, QSize platz) {
  // Qt rounds the scaled window up to whole pixels at worst.
  const auto skaliert = [prozent](int laenge) { return static_cast<int>(std::ceil(laenge * prozent / 100.0)); };
  return skaliert(layout.width()) + rahmenZugabe.width() <= platz.width() &&
         skaliert(layout.height()) + rahmenZugabe.height() <= platz.height();
}

int passend(QSize platz) {
  const double breit = 100.0 * (platz.width() - rahmenZugabe.width()) / layout.width();
  const double hoch = 100.0 * (platz.height() - rahmenZugabe.height()) / layout.height();
  int prozent = std::max(kleinste, static_cast<int>(std::floor(std::min(breit, hoch))));
  // The rounding of the quotient may be one too generous.
  while (prozent > kleinste && !passt(prozent, platz)) --prozent;
  return prozent;
}

int fuerStart(int wahl, QSize platz) { return wahl != anpassen && passt(wahl, platz) ? wahl : passend(platz); }

QSize verfuegbar(const QScreen* bildschirm) {
  if (!bildschirm) return QSize();
  // The screen reports its area in the running size's pixels.
  const QSize frei = bildschirm->availableGeometry().size();
  const double faktor = laufend() / 100.0;
  return QSize(static_cast<int>(std::floor(frei.width() * faktor)), static_cast<int>(std::floor(frei.height() * faktor)));
}

void umgebungMerken() {
  vorgefunden() = qEnvironmentVariableIsSet(faktorName) ? qgetenv(faktorName) : QByteArray();
}

void faktorSetzen(QSize platz) {
  const int wahl = gespeichert();
  const int prozent = platz.isValid() ? fuerStart(wahl, platz) : wahl == anpassen ? 100 : wahl;
  qputenv(faktorName, QByteArray::number(systemFaktor() * prozent / 100.0));
}

void vorDemStart(int argc, char** argv) {
  umgebungMerken();
  QSize platz;
  {
    // Which screen the program starts on is known only to a running application: a short-lived
    // one asks, with the program's own options (Qt may take some out of its copy of them).
    std::vector<QByteArray> kopien(argv, argv + argc);
    std::vector<char*> zeiger;
    for (QByteArray& k : kopien) zeiger.push_back(k.data());
    zeiger.push_back(nullptr);
    int anzahl = argc;
    QGuiApplication messung(anzahl, zeiger.data());
    platz = verfuegbar(QGuiApplication::primaryScreen());
  }
  faktorSetzen(platz);
}

QProcessEnvironment neustartUmgebung() {
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  if (vorgefunden().isNull()) {
    umgebung.remove(QString::fromLatin1(faktorName));
  } else {
    umgebung.insert(QString::fromLatin1(faktorName), QString::fromLocal8Bit(vorgefunden()));
  }
  return umgebung;
}

}  // namespace ansicht

TAnsicht::TAnsicht(TForm1& f, QWidget* werkzeugleiste, int x) : QObject(&f), form(f) {
  SpeedButtonAnsicht =
      werkzeugKnopf(werkzeugleiste, "SpeedButtonAnsicht", tr("Ansicht"), ansicht::lupe(), x, 37);
  SpeedButtonAnsicht->setPopupMode(QToolButton::InstantPopup);
  auto* menue = new QMenu(SpeedButtonAnsicht);
  menue->setObjectName(QStringLiteral("MenuAnsicht"));
  menue->setTitle(tr("Ansicht"));
  auto* gruppe = new QActionGroup(menue);
  // The sizes are judged on the screen the window starts on.
  const QSize platz = ansicht::verfuegbar(form.screen());
  const int gewaehlt = ansicht::gespeichert();
  // A remembered size that does not fit has given way to the fitting one at this start.
  const bool wirkt = gewaehlt == ansicht::anpassen || !platz.isValid() || ansicht::passt(gewaehlt, platz);
  const auto eintrag = [&](int wahl, const QString& text, const QString& name, bool moeglich) {
    QAction* a = menue->addAction(text);
    a->setObjectName(name);
    a->setCheckable(true);
    a->setChecked(wahl == (wirkt ? gewaehlt : ansicht::anpassen));
    a->setEnabled(moeglich);
    gruppe->addAction(a);
    connect(a, &QAction::triggered, this, [this, wahl] { groesseGewaehlt(wahl); });
  };
  eintrag(ansicht::anpassen, tr("An den Bildschirm anpassen"), QStringLiteral("ActionAnsichtAnpassen"),
          true);
  for (const int prozent : ansicht::stufen) {
    // A window larger than the screen would hide part of the page: such a size says so and is
    // not offered.
    const bool passt = !platz.isValid() || ansicht::passt(prozent, platz);
    eintrag(prozent,
            passt ? QStringLiteral("%1 %").arg(prozent) : tr("%1 % – zu groß für diesen Bildschirm").arg(prozent),
            QStringLiteral("ActionAnsicht%1").arg(prozent), passt || prozent == ansicht::kleinste);
  }
  // The languages are named in their own language, so that everybody finds theirs.
  menue->addSeparator();
  QMenu* sprachen = menue->addMenu(tr("Sprache"));
  sprachen->setObjectName(QStringLiteral("MenuSprache"));
  auto* sprachGruppe = new QActionGroup(sprachen);
  const QString spricht = sprache::gespeichert().isEmpty() ? sprache::aktuell() : sprache::gespeichert();
  const std::tuple<QString, QString, const char*> angebot[] = {
      {sprache::deutsch, QStringLiteral("Deutsch"), "ActionSpracheDeutsch"},
      {sprache::englisch, QStringLiteral("English"), "ActionSpracheEnglisch"}};
  for (const auto& [kuerzel, name, objekt] : angebot) {
    QAction* a = sprachen->addAction(name);
    a->setObjectName(QString::fromLatin1(objekt));
    a->setCheckable(true);
    a->setChecked(kuerzel == spricht);
    sprachGruppe->addAction(a);
    connect(a, &QAction::triggered, this, [this, k = kuerzel] { spracheGewaehlt(k); });
  }
  SpeedButtonAnsicht->setMenu(menue);
  // A screen too small even for the smallest size: the window takes the screen's room, and its
  // page scrolls, rather than reaching beyond the screen.
  if (platz.isValid() && !ansicht::passt(ansicht::laufend(), platz)) {
    const double faktor = ansicht::laufend() / 100.0;
    form.resize(static_cast<int>((platz.width() - ansicht::rahmenZugabe.width()) / faktor),
                static_cast<int>((platz.height() - ansicht::rahmenZugabe.height()) / faktor));
  }
}

void TAnsicht::groesseGewaehlt(int wahl) {
  ansicht::speichern(wahl);
  const QSize platz = ansicht::verfuegbar(form.screen());
  const int prozent = platz.isValid() ? ansicht::fuerStart(wahl, platz) : wahl;
  if (prozent == ansicht::laufend()) return;
  const QString frage =
      wahl == ansicht::anpassen
          ? tr("Die Ansicht wird nach einem Neustart von Knobelwerk an den Bildschirm angepasst (%1 %). "
               "Jetzt neu starten?")
          : tr("Die Ansicht wird nach einem Neustart von Knobelwerk in der Größe %1 % gezeigt. "
               "Jetzt neu starten?");
  if (form.dialoge().frage(frage.arg(prozent)))
    // From the event loop, once the menu that chose the size has closed.
    QTimer::singleShot(0, this, &TAnsicht::neuStarten);
}

void TAnsicht::spracheGewaehlt(const QString& gewaehlt) {
  sprache::speichern(gewaehlt);
  if (gewaehlt == sprache::aktuell()) return;
  const QString frage = gewaehlt == sprache::deutsch
                            ? tr("Knobelwerk spricht nach einem Neustart Deutsch. Jetzt neu starten?")
                            : tr("Knobelwerk spricht nach einem Neustart Englisch. Jetzt neu starten?");
  if (form.dialoge().frage(frage)) QTimer::singleShot(0, this, &TAnsicht::neuStarten);
}

void TAnsicht::neuStarten() {
  // Closing asks about unsaved drawings first; a window that stays open is not restarted.
  if (!form.close()) return;
  QProcess neu;
  neu.setProgram(QCoreApplication::applicationFilePath());
  // The language given for the last start would override the one just chosen.
  QStringList argumente = QCoreApplication::arguments().mid(1);
  for (qsizetype i = 0; i < argumente.size();) {
    if (argumente[i] == QLatin1String("--sprache"))
      argumente.remove(i, std::min<qsizetype>(2, argumente.size() - i));
    else if (argumente[i].startsWith(QLatin1String("--sprache=")))
      argumente.remove(i);
    else
      ++i;
  }
  neu.setArguments(argumente);
  neu.setProcessEnvironment(ansicht::neustartUmgebung());
  neu.startDetached();
}
