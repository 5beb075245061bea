// The main window's part in opening files: given on the command line or dropped onto it.

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <fstream>

#include "app/Seite.h"
#include "app/main.h"
#include "lib/leseDatei.h"

namespace {
// The local files among the dropped things, or nothing when anything else is among them.
QStringList lokaleDateien(const QMimeData* daten) {
  QStringList dateien;
  if (!daten || !daten->hasUrls()) return dateien;
  for (const QUrl& url : daten->urls()) {
    if (!url.isLocalFile()) return {};
    dateien << url.toLocalFile();
  }
  return dateien;
}
}  // namespace

TSeite* TForm1::seiteFuer(TDateiArt art) const {
  for (const auto& seite : seitenListe)
    if (seite->dateiArt() == art) return seite.get();
  return nullptr;
}

void TForm1::dateienOeffnen(const QStringList& dateien) {
  if (laufAktiv()) return;
  for (const QString& datei : dateien) {
    TSeite* seite = seiteFuer(dateiArt::erkennen(datei));
    if (!seite) {
      std::ifstream f;
      const std::string name = QFile::encodeName(datei).toStdString();
      const auto grund = leseDatei::oeffnen(name, f);
      dialoge().fehler(QString::fromStdString(
          leseDatei::meldung(name, grund.value_or(tr("ist weder ein Labyrinth noch ein Sudoku noch ein Graph").toStdString()))));
      continue;
    }
    // The page is shown first, so that its question about a changed drawing or its refusal
    // appears over it.
    PageControl->setCurrentWidget(seite->blatt());
    seite->dateiOeffnen(datei);
  }
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
  if (!laufAktiv() && !lokaleDateien(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
  const QStringList dateien = lokaleDateien(event->mimeData());
  if (laufAktiv() || dateien.isEmpty()) return;
  event->acceptProposedAction();
  // Opened once the drop has ended: the drag source must not wait for a message box.
  QTimer::singleShot(0, this, [this, dateien] { dateienOeffnen(dateien); });
}
