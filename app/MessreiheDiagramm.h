#pragma once
// The chart of a series of measurements: one line per variant over the size, of the moves, the
// take-backs, the solutions or the time, on a logarithmic axis or a plain one.

#include <vector>

#include "app/MessreiheText.h"

class QChart;

// What the chart shows over the size.
enum class TMessWert { zuege, zuruecknahmen, loesungen, zeit };

namespace messreiheDiagramm {

// The value of a point.
double wert(const TMessPunkt& p, TMessWert was);
// "Züge", "Zurücknahmen", "Lösungen", "Zeit (ms)".
QString wertName(TMessWert was);

// Draws the series anew into the chart: every variant of `varianten` gets its line (also one
// without points yet, so that the legend names it), x from von to bis. A logarithmic axis
// leaves out the points of value 0, which it cannot show.
void zeichnen(QChart& chart, TMessAufgabe aufgabe, const std::vector<TMessVariante>& varianten, int32_t von, int32_t bis,
              const std::vector<TMessreiheZeile>& zeilen, TMessWert was, bool logarithmisch);

}  // namespace messreiheDiagramm
