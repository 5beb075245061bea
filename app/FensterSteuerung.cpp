#include "app/FensterSteuerung.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QTimer>
#include <algorithm>

#include "app/FormSuchbaum.h"
#include "backtracking/suchBeobachter.h"
#include "app/Steuerelemente.h"
#include "app/Vorfuehrung.h"
#include "app/Zurueck.h"

TFensterSteuerung::TFensterSteuerung(TBitBtn* w, TBitBtn* e, QLabel* p, TVorfuehrung* v, TFormSuchbaum* s,
                                     TZurueck& z, QObject* eltern)
    : QObject(eltern), weiterKnopf(w), endeKnopf(e), panel(p), vorfuehrung(v), suchbaum(s), zurueck(z) {}

void TFensterSteuerung::BitBtnEndeClick() {
  demo = false;
  weiter = true;
  weiterKnopf->setEnabled(false);
  endeKnopf->setEnabled(false);
}

void TFensterSteuerung::laufBeginnt(bool zaehlen, bool zeigen) {
  weiter = false;
  if (!zeigen) {
    zuegeZeigen = false;
    vorfuehrung->zaehlerLeeren();
  }
  // The clock runs exactly while a counted run is on.
  if (!zaehlen) return;
  zugZaehler = {};
  laufUhr.start();
  if (zuegeZeigen) vorfuehrung->zaehlerZeigen(zugZaehler);
}

void TFensterSteuerung::laufEndet(bool fuerSchrittZurueck) {
  weiter = false;
  demo = false;
  if (fuerSchrittZurueck) {
    laufUhr.invalidate();
    return;
  }
  if (laufUhr.isValid()) {
    if (zuegeZeigen) vorfuehrung->zaehlerZeigen(zugZaehler, static_cast<double>(laufUhr.elapsed()) / 1000.0);
    laufUhr.invalidate();
  }
  zuegeZeigen = true;
}

void TFensterSteuerung::suchbaumAktualisieren() {
  if (!suchbaum->isVisible()) return;
  suchbaum->aktualisieren();
  suchbaumUhr.start();
}

void TFensterSteuerung::aufWeiterWarten(const bool& abbruch) {
  if (zurueck.anstehend()) return;  // the run ends for a step back: it unwinds without a stop
  if (!zurueck.pauseBeginnt(demo)) {
    weiter = false;
    if (beobachter) beobachter->pauseVorbei();
    return;  // a pause the step back passes: no waiting, no events, nothing painted
  }
  // Everything the pause shows is up to date before it announces itself.
  if (zuegeZeigen && laufUhr.isValid()) vorfuehrung->zaehlerZeigen(zugZaehler);
  suchbaumAktualisieren();
  zurueck.pauseWartet(demo);
  emit pauseBegonnen();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Waiting for events rather than polling: a paused demonstration costs no processor time.
  // With autoplay a timer is such an event and ends the pause by itself; turning autoplay off
  // stops the timer and freezes the demonstration at this step.
  bool abgelaufen = false;
  QTimer takt;
  takt.setSingleShot(true);
  takt.setTimerType(Qt::PreciseTimer);
  connect(&takt, &QTimer::timeout, this, [&abgelaufen] { abgelaufen = true; });
  while (!weiter && !abbruch && !abgelaufen) {
    const int verzoegerung = static_cast<int>(vorfuehrung->verzoegerung().count());
    if (!vorfuehrung->automatisch()) {
      takt.stop();
    } else if (!takt.isActive() || takt.interval() != verzoegerung) {
      takt.start(verzoegerung);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  weiter = false;
  zurueck.pauseEndet(demo);
  if (beobachter) beobachter->pauseVorbei();
}

void TFensterSteuerung::ereignisseVerarbeiten() {
  if (!pumpTakt.jetzt() || zurueck.wiederholtStill()) return;
  if (zuegeZeigen && laufUhr.isValid()) vorfuehrung->zaehlerZeigen(zugZaehler);
  // At most about twenty pictures of the tree a second during a plain run.
  if (!suchbaumUhr.isValid() || suchbaumUhr.elapsed() >= 50) suchbaumAktualisieren();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  pumpTakt.verarbeitet();
}

void TFensterSteuerung::ereignisseSofortVerarbeiten() {
  if (zurueck.wiederholtStill()) return;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TFensterSteuerung::meldung(const std::string& text) { panel->setText(QString::fromStdString(text)); }

void TFensterSteuerung::warten(std::chrono::milliseconds dauer, const bool& abbruch) {
  if (zurueck.wiederholtStill()) return;
  const QDeadlineTimer frist(dauer);
  // The timer only wakes the wait below; like the demonstration pause, waiting costs no
  // processor time, and a click on cancel ends it at once.
  QTimer wecker;
  wecker.setSingleShot(true);
  wecker.setTimerType(Qt::PreciseTimer);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  while (!abbruch && !frist.hasExpired()) {
    if (!wecker.isActive()) wecker.start(static_cast<int>(std::max<qint64>(1, frist.remainingTime())));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
}
