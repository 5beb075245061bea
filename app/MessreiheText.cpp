#include "app/MessreiheText.h"

#include <QLocale>
#include <algorithm>
#include <QStringList>

namespace messreiheText {

QString aufgabenName(TMessAufgabe aufgabe) {
  switch (aufgabe) {
    case TMessAufgabe::damen: return QStringLiteral("Damen");
    case TMessAufgabe::springer: return QStringLiteral("Springer");
    case TMessAufgabe::reise: return QStringLiteral("Reise (Matrix)");
    case TMessAufgabe::sudoku: break;
  }
  return QStringLiteral("Sudoku");
}

QString groessenName(TMessAufgabe aufgabe) {
  switch (aufgabe) {
    case TMessAufgabe::damen: return QStringLiteral("Anzahl der Damen");
    case TMessAufgabe::springer: return QStringLiteral("Kantenlänge des Bretts");
    case TMessAufgabe::reise: return QStringLiteral("Anzahl der Orte");
    case TMessAufgabe::sudoku: break;
  }
  return QStringLiteral("Zeile der Sudoku-Liste");
}

QString variantenName(TMessVariante variante) { return QString::fromUtf8(messVariantenName(variante).name); }

QString zahl(int64_t wert) { return QLocale(QLocale::German, QLocale::Germany).toString(static_cast<qlonglong>(wert)); }

QString dezimal(double wert, int stellen) {
  QLocale deutsch(QLocale::German, QLocale::Germany);
  deutsch.setNumberOptions(QLocale::OmitGroupSeparator);
  return deutsch.toString(wert, 'f', stellen);
}

std::optional<double> faktor(int64_t vorher, int64_t jetzt) {
  if (vorher <= 0) return std::nullopt;
  return static_cast<double>(jetzt) / static_cast<double>(vorher);
}

QString wachstumsSatz(TMessAufgabe aufgabe, int32_t von, int32_t bis, double faktor,
                      std::optional<TMessVariante> variante) {
  QString groessen;
  switch (aufgabe) {
    case TMessAufgabe::damen:
      groessen = QStringLiteral("Von %1 auf %2 Damen").arg(von).arg(bis);
      break;
    case TMessAufgabe::springer:
      groessen = QStringLiteral("Von %1 × %1 auf %2 × %2 Felder").arg(von).arg(bis);
      break;
    case TMessAufgabe::reise:
      groessen = QStringLiteral("Von %1 auf %2 Orte").arg(von).arg(bis);
      break;
    case TMessAufgabe::sudoku:
      groessen = QStringLiteral("Von Sudoku %1 auf Sudoku %2").arg(von).arg(bis);
      break;
  }
  if (variante) groessen += QStringLiteral(" (%1)").arg(variantenName(*variante));
  return QStringLiteral("%1: %2-mal so viele Züge").arg(groessen, dezimal(faktor, 1));
}

QString wachstum(TMessAufgabe aufgabe, const std::vector<TMessreiheZeile>& zeilen) {
  if (aufgabe == TMessAufgabe::sudoku) return {};
  std::vector<TMessVariante> varianten;
  for (const TMessreiheZeile& z : zeilen)
    if (std::find(varianten.begin(), varianten.end(), z.variante) == varianten.end()) varianten.push_back(z.variante);
  QStringList saetze;
  for (const TMessVariante v : varianten) {
    // The last step of the series: the largest size and the one before it.
    const TMessreiheZeile* letzte = nullptr;
    for (const TMessreiheZeile& z : zeilen)
      if (z.variante == v && z.faktor) letzte = &z;
    if (!letzte) continue;
    const int32_t bis = letzte->punkt.groesse;
    saetze << wachstumsSatz(aufgabe, bis - 1, bis, *letzte->faktor,
                            varianten.size() > 1 ? std::optional<TMessVariante>(v) : std::nullopt);
  }
  return saetze.join(QLatin1Char('\n'));
}

QByteArray csv(TMessAufgabe aufgabe, const std::vector<TMessreiheZeile>& zeilen) {
  QString text = QStringLiteral("Aufgabe;Variante;%1;Züge;Zurücknahmen;Lösungen;Zeit (ms);Faktor\r\n")
                     .arg(groessenName(aufgabe));
  for (const TMessreiheZeile& z : zeilen) {
    const TMessPunkt& p = z.punkt;
    text += QStringList{aufgabenName(aufgabe),
                        variantenName(z.variante),
                        QString::number(p.groesse),
                        QString::number(p.zuege),
                        QString::number(p.zuruecknahmen),
                        QString::number(p.loesungen),
                        dezimal(p.millisekunden, 3),
                        z.faktor ? dezimal(*z.faktor, 2) : QString()}
                .join(QLatin1Char(';'));
    text += QStringLiteral("\r\n");
  }
  return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

}  // namespace messreiheText
