/*
 * Rebuilds the chart from scratch on each call. Old series and axes go first. Then come an x axis
 * over the size range and one line series per requested variant, filled from its rows. Last comes
 * a y axis whose range is taken from the smallest and largest values actually plotted. Any value
 * kind not listed before the time falls through to the time, in wert and in wertName alike.
 */
#include "app/MessreiheDiagramm.h"

#include <QChart>
#include <QCoreApplication>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace messreiheDiagramm {

double wert(const TMessPunkt& p, TMessWert was) {
  switch (was) {
    case TMessWert::zuege: return static_cast<double>(p.zuege);
    case TMessWert::zuruecknahmen: return static_cast<double>(p.zuruecknahmen);
    case TMessWert::loesungen: return static_cast<double>(p.loesungen);
    case TMessWert::zeit: break;
  }
  return p.millisekunden;
}

QString wertName(TMessWert was) {
  switch (was) {
    case TMessWert::zuege: return QCoreApplication::translate("messreiheDiagramm", "Züge");
    case TMessWert::zuruecknahmen: return QCoreApplication::translate("messreiheDiagramm", "Zurücknahmen");
    case TMessWert::loesungen: return QCoreApplication::translate("messreiheDiagramm", "Lösungen");
    case TMessWert::zeit: break;
  }
  return QCoreApplication::translate("messreiheDiagramm", "Zeit (ms)");
}

void zeichnen(QChart& chart, TMessAufgabe aufgabe, const std::vector<TMessVariante>& varianten, int32_t von, int32_t bis,
              const std::vector<TMessreiheZeile>& zeilen, TMessWert was, bool logarithmisch) {
  // removeAxis only takes an axis out of the chart, so each one is deleted here; otherwise every
  // redraw would leave another pair of axes behind.
  chart.removeAllSeries();
  for (QAbstractAxis* achse : chart.axes()) {
    chart.removeAxis(achse);
    delete achse;
  }
  auto* x = new QValueAxis;
  x->setTitleText(messreiheText::groessenName(aufgabe));
  x->setLabelFormat(QStringLiteral("%d"));
  x->setRange(von, std::max(bis, von + 1));
  // One tick per size while they fit, else whole steps chosen by the axis.
  if (bis - von <= 12) {
    // Example: von 8, bis 12 gives 5 ticks, one at each size from 8 to 12; von = bis = 5 widens
    // the range to 5–6 with 2 ticks.
    x->setTickCount(std::max(bis, von + 1) - von + 1);
  } else {
    x->applyNiceNumbers();
  }
  chart.addAxis(x, Qt::AlignBottom);

  int werte = 0;
  double kleinster = 0;
  double groesster = 0;
  std::vector<QLineSeries*> linien;
  for (const TMessVariante v : varianten) {
    auto* linie = new QLineSeries;
    linie->setName(messreiheText::variantenName(v));
    linie->setPointsVisible(true);
    for (const TMessreiheZeile& z : zeilen) {
      if (z.variante != v) continue;
      const double y = wert(z.punkt, was);
      if (logarithmisch && y <= 0) continue;
      linie->append(z.punkt.groesse, y);
      // kleinster starts from the first plotted value rather than 0, so the logarithmic range
      // below is not pinned to zero by its start value.
      kleinster = werte == 0 ? y : std::min(kleinster, y);
      groesster = std::max(groesster, y);
      ++werte;
    }
    chart.addSeries(linie);
    linie->attachAxis(x);
    linien.push_back(linie);
  }

  QAbstractAxis* y = nullptr;
  if (logarithmisch) {
    auto* log = new QLogValueAxis;
    log->setBase(10);
    // Whole numbers in full ("1000000", not "1e+06"); the times also below one millisecond.
    log->setLabelFormat(was == TMessWert::zeit ? QStringLiteral("%g") : QStringLiteral("%.0f"));
    log->setMinorTickCount(-1);
    // Whole powers of ten around the values.
    const double unten = kleinster > 0 ? std::pow(10.0, std::floor(std::log10(kleinster))) : 1;
    const double oben = groesster > 0 ? std::pow(10.0, std::ceil(std::log10(groesster))) : 10;
    // All values equal to 100 give unten = oben = 100, so the upper end is pushed one decade up to
    // 1000 to keep the range non-empty.
    log->setRange(unten, std::max(oben, unten * 10));
    y = log;
  } else {
    auto* linear = new QValueAxis;
    linear->setLabelFormat(was == TMessWert::zeit ? QStringLiteral("%.1f") : QStringLiteral("%.0f"));
    linear->setRange(0, groesster > 0 ? groesster : 1);
    linear->applyNiceNumbers();
    y = linear;
  }
  y->setTitleText(wertName(was));
  chart.addAxis(y, Qt::AlignLeft);
  for (QLineSeries* linie : linien) linie->attachAxis(y);
}

}  // namespace messreiheDiagramm
