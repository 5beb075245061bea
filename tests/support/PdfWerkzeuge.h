#pragma once
// What a PDF file holds, read by poppler's tools as a reader would: its text (pdftotext) and
// the list of its raster pictures (pdfimages -list).

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace pdfWerkzeuge {

inline QString ausfuehren(const QString& programm, QStringList argumente, const QByteArray& pdf) {
  QTemporaryDir ordner;
  const QString datei = ordner.filePath(QStringLiteral("datei.pdf"));
  QFile f(datei);
  if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size()) return QStringLiteral("(nicht geschrieben)");
  f.close();
  argumente.replaceInStrings(QStringLiteral("DATEI"), datei);
  QProcess p;
  p.start(programm, argumente);
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return QStringLiteral("(%1 gescheitert)").arg(programm);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of every page; pages are separated by a form feed.
inline QString text(const QByteArray& pdf) {
  return ausfuehren(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("DATEI"), QStringLiteral("-")},
                    pdf);
}

// One line per raster picture: page num type width height color comp bpc enc interp object ID
// x-ppi y-ppi size ratio (the two head lines removed).
inline QStringList bilder(const QByteArray& pdf) {
  QStringList zeilen = ausfuehren(QStringLiteral("pdfimages"), {QStringLiteral("-list"), QStringLiteral("DATEI")}, pdf)
                           .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  return zeilen.mid(2);
}

}  // namespace pdfWerkzeuge
