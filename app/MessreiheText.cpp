/*
 * Turns measurement rows into text for the window and for a file. Every name passes through one
 * helper that either translates the German source text or keeps it as it is, so the window follows
 * the program's language while the CSV header and fields stay German. Numbers go through QLocale:
 * the program's locale for the window, a fixed German one for the file. wachstum walks the rows
 * once per variant and builds its sentences from the stored factors.
 */
#include "app/MessreiheText.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <QStringList>

namespace messreiheText {

namespace {
// The window speaks the program's language; the CSV file stays German (its columns and its
// numbers are for a German spreadsheet).
QString wort(const char* quelle, bool uebersetzt) {
  // QT_TRANSLATE_NOOP in the callers only marks the text for extraction and returns it unchanged;
  // the lookup happens here, in the context "messreiheText".
  return uebersetzt ? QCoreApplication::translate("messreiheText", quelle) : QString::fromUtf8(quelle);
}

QString aufgabenWort(TMessAufgabe aufgabe, bool uebersetzt) {
  switch (aufgabe) {
    case TMessAufgabe::damen: return wort(QT_TRANSLATE_NOOP("messreiheText", "Damen"), uebersetzt);
    case TMessAufgabe::springer: return wort(QT_TRANSLATE_NOOP("messreiheText", "Springer"), uebersetzt);
    case TMessAufgabe::reise: return wort(QT_TRANSLATE_NOOP("messreiheText", "Reise (Matrix)"), uebersetzt);
    case TMessAufgabe::sudoku: break;
  }
  return wort(QT_TRANSLATE_NOOP("messreiheText", "Sudoku"), uebersetzt);
}

QString groessenWort(TMessAufgabe aufgabe, bool uebersetzt) {
  switch (aufgabe) {
    case TMessAufgabe::damen: return wort(QT_TRANSLATE_NOOP("messreiheText", "Anzahl der Damen"), uebersetzt);
    case TMessAufgabe::springer: return wort(QT_TRANSLATE_NOOP("messreiheText", "Kantenlänge des Bretts"), uebersetzt);
    case TMessAufgabe::reise: return wort(QT_TRANSLATE_NOOP("messreiheText", "Anzahl der Orte"), uebersetzt);
    case TMessAufgabe::sudoku: break;
  }
  return wort(QT_TRANSLATE_NOOP("messreiheText", "Zeile der Sudoku-Liste"), uebersetzt);
}

QString variantenWort(TMessVariante variante, bool uebersetzt) {
  // The names come from the model's table of variants.
  const char* name = messVariantenName(variante).name;
  // Variant names are looked up in the context "Messreihe", not "messreiheText", so their
  // translations must be kept under that context.
  return uebersetzt ? QCoreApplication::translate("Messreihe", name) : QString::fromUtf8(name);
}

QString csvDezimal(double wert, int stellen) {
  QLocale deutsch(QLocale::German, QLocale::Germany);
  // Without the group separator, 35538.5 with 3 places becomes "35538,500" rather than
  // "35.538,500", which a spreadsheet would not read as one number.
  deutsch.setNumberOptions(QLocale::OmitGroupSeparator);
  return deutsch.toString(wert, 'f', stellen);
}
}  // namespace

QString aufgabenName(TMessAufgabe aufgabe) { return aufgabenWort(aufgabe, true); }

QString groessenName(TMessAufgabe aufgabe) { return groessenWort(aufgabe, true); }

QString variantenName(TMessVariante variante) { return variantenWort(variante, true); }

// In the program's locale, which the language sets: "35.538" in German, "35,538" in English.
QString zahl(int64_t wert) { return QLocale().toString(static_cast<qlonglong>(wert)); }

QString dezimal(double wert, int stellen) {
  QLocale hier;
  hier.setNumberOptions(QLocale::OmitGroupSeparator);
  return hier.toString(wert, 'f', stellen);
}

std::optional<double> faktor(int64_t vorher, int64_t jetzt) {
  // A previous count of 0 or less gives no factor instead of a division by zero; vorher 8, jetzt
  // 33 gives 4.125, which the sentence shows with one place.
  if (vorher <= 0) return std::nullopt;
  return static_cast<double>(jetzt) / static_cast<double>(vorher);
}

QString wachstumsSatz(TMessAufgabe aufgabe, int32_t von, int32_t bis, double faktor,
                      std::optional<TMessVariante> variante) {
  QString groessen;
  switch (aufgabe) {
    case TMessAufgabe::damen:
      groessen = QCoreApplication::translate("messreiheText", "Von %1 auf %2 Damen").arg(von).arg(bis);
      break;
    case TMessAufgabe::springer:
      // The knight's size is an edge length, so each number is written twice: von 5, bis 6 reads
      // "Von 5 × 5 auf 6 × 6 Felder".
      groessen = QCoreApplication::translate("messreiheText", "Von %1 × %1 auf %2 × %2 Felder").arg(von).arg(bis);
      break;
    case TMessAufgabe::reise:
      groessen = QCoreApplication::translate("messreiheText", "Von %1 auf %2 Orte").arg(von).arg(bis);
      break;
    case TMessAufgabe::sudoku:
      groessen = QCoreApplication::translate("messreiheText", "Von Sudoku %1 auf Sudoku %2").arg(von).arg(bis);
      break;
  }
  // The variant's name goes between the sizes and the colon, so the sentence reads "Von 8 auf 9
  // Damen (name): …".
  if (variante) groessen += QStringLiteral(" (%1)").arg(variantenName(*variante));
  return QCoreApplication::translate("messreiheText", "%1: %2-mal so viele Züge").arg(groessen, dezimal(faktor, 1));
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
    // The previous size is taken as bis - 1: a last row of size 9 reads "Von 8 auf 9".
    const int32_t bis = letzte->punkt.groesse;
    saetze << wachstumsSatz(aufgabe, bis - 1, bis, *letzte->faktor,
                            varianten.size() > 1 ? std::optional<TMessVariante>(v) : std::nullopt);
  }
  return saetze.join(QLatin1Char('\n'));
}

QByteArray csv(TMessAufgabe aufgabe, const std::vector<TMessreiheZeile>& zeilen) {
  QString text = QStringLiteral("Aufgabe;Variante;%1;Züge;Zurücknahmen;Lösungen;Zeit (ms);Faktor\r\n")
                     .arg(groessenWort(aufgabe, false));
  for (const TMessreiheZeile& z : zeilen) {
    const TMessPunkt& p = z.punkt;
    // Fields are joined with semicolons; a row without a factor leaves the last field empty, so
    // its line ends in ";".
    text += QStringList{aufgabenWort(aufgabe, false),
                        variantenWort(z.variante, false),
                        QString::number(p.groesse),
                        QString::number(p.zuege),
                        QString::number(p.zuruecknahmen),
                        QString::number(p.loesungen),
                        csvDezimal(p.millisekunden, 3),
                        z.faktor ? csvDezimal(*z.faktor, 2) : QString()}
                .join(QLatin1Char(';'));
    // CRLF line ends, as after the header line.
    text += QStringLiteral("\r\n");
  }
  return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

}  // namespace messreiheText
