#pragma once
// The series of measurements in words and numbers: the table's numbers in the program's
// language, a CSV file that a German spreadsheet reads as numbers, and the sentence that sums up
// the growth.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "puzzles/Messreihe.h"

// One measured point of one series (variant).
struct TMessreiheZeile {
  TMessVariante variante;
  TMessPunkt punkt;
  std::optional<double> faktor;  // moves against the previous size of the same series
};

namespace messreiheText {

// "Damen", "Springer", "Reise (Matrix)", "Sudoku": the task as the window names it.
QString aufgabenName(TMessAufgabe aufgabe);
// The title of the size axis and the table's size column.
QString groessenName(TMessAufgabe aufgabe);
QString variantenName(TMessVariante variante);

// A count with the thousands separated, in the program's language: "35.538" ("35,538").
QString zahl(int64_t wert);
// A number with the given number of places, without thousands separators, in the program's
// language: "4,1" ("4.1"). The CSV file has its own German numbers.
QString dezimal(double wert, int stellen);
// How many times as many moves as the size before; nothing when there were none before.
std::optional<double> faktor(int64_t vorher, int64_t jetzt);

// "Von 8 auf 9 Damen: 4,1-mal so viele Züge"; with a variant named, it follows the sizes in
// brackets.
QString wachstumsSatz(TMessAufgabe aufgabe, int32_t von, int32_t bis, double faktor,
                      std::optional<TMessVariante> variante = std::nullopt);
// The sentences for the last step of each series with two sizes or more, one per line; the
// variant is named when there is more than one series. Empty for the Sudokus, whose "sizes" are
// different Sudokus.
QString wachstum(TMessAufgabe aufgabe, const std::vector<TMessreiheZeile>& zeilen);

// The table as a CSV file: UTF-8 with a byte order mark (so that spreadsheets take it as
// UTF-8), semicolons between the fields, decimal commas, one line per point.
QByteArray csv(TMessAufgabe aufgabe, const std::vector<TMessreiheZeile>& zeilen);

}  // namespace messreiheText
