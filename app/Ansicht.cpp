#include "app/Ansicht.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "app/Steuerelemente.h"
#include "app/Symbole.h"
#include "app/main.h"

namespace ansicht {

namespace {
const QString schluessel = QStringLiteral("Ansicht/prozent");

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
  const int prozent =
      QSettings(QStringLiteral("Knobelwerk"), QStringLiteral("Knobelwerk")).value(schluessel, 100).toInt();
  return bekannt(prozent) ? prozent : 100;
}

void speichern(int prozent) {
  QSettings(QStringLiteral("Knobelwerk"), QStringLiteral("Knobelwerk")).setValue(schluessel, prozent);
}

int laufend() {
  bool zahl = false;
  const double faktor = qEnvironmentVariable(faktorName).toDouble(&zahl);
  return zahl && faktor > 0 ? static_cast<int>(std::lround(faktor / systemFaktor() * 100)) : 100;
}

void vorDemStart() {
  vorgefunden() = qEnvironmentVariableIsSet(faktorName) ? qgetenv(faktorName) : QByteArray();
  qputenv(faktorName, QByteArray::number(systemFaktor() * gespeichert() / 100.0));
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
  SpeedButtonAnsicht = new TSpeedButton(werkzeugleiste);
  SpeedButtonAnsicht->setObjectName(QStringLiteral("SpeedButtonAnsicht"));
  SpeedButtonAnsicht->setToolTip(QStringLiteral("Ansicht"));
  SpeedButtonAnsicht->setIcon(ansicht::lupe());
  SpeedButtonAnsicht->setIconSize(QSize(20, 20));
  SpeedButtonAnsicht->setGeometry(x, 2, 37, 25);
  SpeedButtonAnsicht->setPopupMode(QToolButton::InstantPopup);
  auto* menue = new QMenu(SpeedButtonAnsicht);
  menue->setObjectName(QStringLiteral("MenuAnsicht"));
  menue->setTitle(QStringLiteral("Ansicht"));
  auto* gruppe = new QActionGroup(menue);
  const int gewaehlt = ansicht::gespeichert();
  for (const int prozent : ansicht::stufen) {
    QAction* a = menue->addAction(QStringLiteral("%1 %").arg(prozent));
    a->setObjectName(QStringLiteral("ActionAnsicht%1").arg(prozent));
    a->setCheckable(true);
    a->setChecked(prozent == gewaehlt);
    gruppe->addAction(a);
    connect(a, &QAction::triggered, this, [this, prozent] { groesseGewaehlt(prozent); });
  }
  SpeedButtonAnsicht->setMenu(menue);
}

void TAnsicht::groesseGewaehlt(int prozent) {
  ansicht::speichern(prozent);
  if (prozent == ansicht::laufend()) return;
  if (form.dialoge().frage(QStringLiteral("Die Ansicht wird nach einem Neustart von Knobelwerk in der Größe %1 % "
                                          "gezeigt. Jetzt neu starten?")
                               .arg(prozent)))
    // From the event loop, once the menu that chose the size has closed.
    QTimer::singleShot(0, this, &TAnsicht::neuStarten);
}

void TAnsicht::neuStarten() {
  // Closing asks about unsaved drawings first; a window that stays open is not restarted.
  if (!form.close()) return;
  QProcess neu;
  neu.setProgram(QCoreApplication::applicationFilePath());
  neu.setArguments(QCoreApplication::arguments().mid(1));
  neu.setProcessEnvironment(ansicht::neustartUmgebung());
  neu.startDetached();
}
