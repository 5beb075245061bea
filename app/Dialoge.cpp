#include "app/Dialoge.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace dateiDialoge {

QString qtFilter(const TDateiDialogArt& art) {
  const QStringList teile = QString::fromUtf8(art.filter).split(QLatin1Char('|'));
  QStringList filter;
  for (int i = 0; i + 1 < teile.size(); i += 2) {
    const QString beschreibung = teile[i].trimmed();
    const QString muster = teile[i + 1];
    // Qt reads the patterns from the last bracket of an entry; descriptions that already end
    // in their pattern keep their text, the others get it appended.
    if (beschreibung.endsWith(QLatin1Char(')')) && beschreibung.contains(QLatin1Char('('))) {
      filter << beschreibung;
    } else {
      filter << beschreibung + QStringLiteral(" (") + muster + QLatin1Char(')');
    }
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

namespace {
QString dateiWaehlen(QWidget* fenster, const TDateiDialogArt& art, QFileDialog::AcceptMode modus) {
  QFileDialog d(fenster, QString(), QString(), dateiDialoge::qtFilter(art));
  d.setObjectName(QString::fromUtf8(art.name));
  d.setAcceptMode(modus);
  // Opening takes only existing files; saving asks before it overwrites (Qt's default).
  d.setFileMode(modus == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  d.setDefaultSuffix(dateiDialoge::endung(art));
  d.setSizeGripEnabled(true);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  return d.selectedFiles().first();
}
}  // namespace

QString TQtDialoge::dateiOeffnen(const TDateiDialogArt& art) {
  return dateiWaehlen(fenster, art, QFileDialog::AcceptOpen);
}

QString TQtDialoge::dateiSpeichern(const TDateiDialogArt& art) {
  return dateiWaehlen(fenster, art, QFileDialog::AcceptSave);
}
