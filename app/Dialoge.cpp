#include "app/Dialoge.h"

#include <QFileDialog>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <memory>

#include "app/ArbeitsblattDialog.h"
#include "app/Ordner.h"

namespace dateiDialoge {

QString qtFilter(const TDateiDialogArt& art) {
  // The filters are marked for translation where they are declared.
  const QStringList teile = QCoreApplication::translate("dateiDialoge", art.filter).split(QLatin1Char('|'));
  QStringList filter;
  for (int i = 0; i + 1 < teile.size(); i += 2) {
    // In Qt "*.*" needs a dot in the name; "all files" must mean all files.
    QString muster = teile[i + 1].trimmed();
    if (muster == QStringLiteral("*.*")) muster = QStringLiteral("*");
    // Qt takes the patterns from the last bracket of an entry. The description is shown as it
    // is (the dialogs hide that last bracket), so the pattern always follows it in brackets.
    filter << teile[i].trimmed() + QStringLiteral(" (") + muster + QLatin1Char(')');
  }
  return filter.join(QStringLiteral(";;"));
}

QString endung(const TDateiDialogArt& art) {
  QString e = QString::fromUtf8(art.defaultExt);
  if (e.startsWith(QStringLiteral("*."))) e = e.mid(2);
  return e;
}

}  // namespace dateiDialoge

namespace {
const QString titel = QStringLiteral("Knobelwerk");
}

void TQtDialoge::information(const QString& text) { QMessageBox::information(fenster, titel, text, QMessageBox::Ok); }

void TQtDialoge::fehler(const QString& text) { QMessageBox::critical(fenster, titel, text, QMessageBox::Ok); }

bool TQtDialoge::frage(const QString& text) {
  return QMessageBox::question(fenster, titel, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

TDialoge::TAntwort TQtDialoge::frageMitAbbrechen(const QString& text) {
  QMessageBox box(QMessageBox::Question, titel, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, fenster);
  // In the program's language whatever translations of Qt are installed.
  box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("TQtDialoge", "Ja"));
  box.button(QMessageBox::No)->setText(QCoreApplication::translate("TQtDialoge", "Nein"));
  box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("TQtDialoge", "Abbrechen"));
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Yes: return TAntwort::ja;
    case QMessageBox::No: return TAntwort::nein;
    default: return TAntwort::abbrechen;
  }
}

bool aenderungenSichern(TDialoge& dialoge, const std::function<bool()>& speichern) {
  switch (dialoge.frageMitAbbrechen(QCoreApplication::translate("TQtDialoge", "Die Zeichnung wurde geändert. Vorher speichern?"))) {
    case TDialoge::TAntwort::ja: return speichern();
    case TDialoge::TAntwort::nein: return true;
    case TDialoge::TAntwort::abbrechen: break;
  }
  return false;
}

namespace dateiDialoge {
std::unique_ptr<QFileDialog> bauen(QWidget* fenster, const TDateiDialogArt& art, bool speichern) {
  auto d = std::make_unique<QFileDialog>(fenster, QString(), QString(), qtFilter(art));
  d->setObjectName(QString::fromUtf8(art.name));
  d->setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Opening takes only existing files; saving asks before it overwrites (Qt's default).
  d->setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  d->setDefaultSuffix(endung(art));
  // A typed name without an ending gets that of the chosen kind (PNG or PDF), not always the first.
  QFileDialog* dialog = d.get();
  QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog, art](const QString& filter) {
    const QRegularExpression muster(QStringLiteral("\\(\\*\\.(\\w+)\\)$"));
    const QRegularExpressionMatch treffer = muster.match(filter);
    dialog->setDefaultSuffix(treffer.hasMatch() ? treffer.captured(1) : endung(art));
  });
  d->setSizeGripEnabled(true);
  // Shows each description as written; the patterns appended by qtFilter stay hidden.
  d->setOption(QFileDialog::HideNameFilterDetails);
  return d;
}
}  // namespace dateiDialoge

namespace {
QString dateiWaehlen(QWidget* fenster, const TDateiDialogArt& art, bool speichern) {
  const auto d = dateiDialoge::bauen(fenster, art, speichern);
  const QString start = ordner::start(speichern);
  if (!start.isEmpty()) d->setDirectory(start);
  if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty()) return {};
  const QString datei = d->selectedFiles().first();
  ordner::merken(speichern, datei);
  return datei;
}
}  // namespace

QString TQtDialoge::dateiOeffnen(const TDateiDialogArt& art) {
  return dateiWaehlen(fenster, art, false);
}

QString TQtDialoge::dateiSpeichern(const TDateiDialogArt& art) {
  return dateiWaehlen(fenster, art, true);
}

bool TQtDialoge::drucken(const QString& titel, QPageLayout::Orientation lage,
                         const std::function<void(QPagedPaintDevice&)>& malen) {
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setDocName(titel);
  // The painting lays out the whole sheet with its own margins.
  drucker.setFullPage(true);
  drucker.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), lage, QMarginsF()));
  // The preview's print button opens the system's print dialog.
  QPrintPreviewDialog vorschau(&drucker, fenster);
  vorschau.setObjectName(QStringLiteral("DruckVorschau"));
  vorschau.setWindowTitle(titel);
  QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, &vorschau, [&malen](QPrinter* p) { malen(*p); });
  return vorschau.exec() == QDialog::Accepted;
}

std::optional<TArbeitsblattWunsch> TQtDialoge::arbeitsblatt() {
  TArbeitsblattDialog dialog(fenster);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.wunsch();
}
