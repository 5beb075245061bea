#include "app/Seite.h"

#include <QWidget>

TSeite::TSeite(TSeitenHost& h, const char* blattName, const QString& titel, const QString& laufName)
    : host(h), blattWidget(new QWidget), titelText(titel), laufNameText(laufName) {
  blattWidget->setObjectName(QString::fromLatin1(blattName));
}

// The sheet belongs to the page control once it is a tab, and goes with it; before, to the page.
TSeite::~TSeite() {
  if (!blattWidget->parent()) delete blattWidget;
}

QString TSeite::laufText() const { return tr("Aktive Registerkarte: %1").arg(laufNameText); }

void TSeite::gezeigt() {
  host.meldungAnzeigen();
  eingabeFokussieren();
}

void TSeite::eingabeFokussieren() {
  QWidget* w = fokusWidget();
  if (w && blattWidget->isEnabled()) w->setFocus();
}

void TSeite::abbrechen() {
  if (bool* abbruch = abbruchZiel()) *abbruch = true;
}
