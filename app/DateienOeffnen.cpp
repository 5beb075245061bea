// The main window's part in opening files: given on the command line or dropped onto it.

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <fstream>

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

void TForm1::dateiOeffnerSetzen(TDateiArt art, QWidget* seite, std::function<void(const QString&)> oeffnen) {
  dateiOeffner[art] = {seite, std::move(oeffnen)};
}

void TForm1::dateienOeffnen(const QStringList& dateien) {
  if (laufAktiv()) return;
  for (const QString& datei : dateien) {
    const auto it = dateiOeffner.find(dateiArt::erkennen(datei));
    if (it == dateiOeffner.end()) {
      std::ifstream f;
      const std::string name = QFile::encodeName(datei).toStdString();
      const auto grund = leseDatei::oeffnen(name, f);
      dialoge().fehler(QString::fromStdString(
          leseDatei::meldung(name, grund.value_or("ist weder ein Labyrinth noch ein Sudoku noch ein Graph"))));
      continue;
    }
    // The page is shown first, so that its question about a changed drawing or its refusal
    // appears over it.
    PageControl->setCurrentWidget(it->second.seite);
    it->second.oeffnen(datei);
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
