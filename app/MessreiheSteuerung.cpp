#include "app/MessreiheSteuerung.h"

#include <QCoreApplication>

// A series never demonstrates: nothing to wait for.
void TMessreiheSteuerung::aufWeiterWarten(const bool&) {}

void TMessreiheSteuerung::ereignisseVerarbeiten() {
  if (!pumpTakt.jetzt()) return;
  ereignisseSofortVerarbeiten();
}

void TMessreiheSteuerung::ereignisseSofortVerarbeiten() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  pumpTakt.verarbeitet();
}

// The table and the chart say what a series did; the pages' run texts have no place here.
void TMessreiheSteuerung::meldung(const std::string&) {}
