#pragma once
// Sudoku worksheets for the classroom: Sudokus of our generator with their solutions, laid out
// on A4 pages, four Sudokus to a page with the number and level under each and a line for the
// pupil's name, class and date above them, the solutions after them on pages of their own,
// smaller. Every page carries the sheet's number (start value and level), from which the same
// sheet can be made again. The layout is in millimetres on the A4 sheet and needs no window;
// the same painting serves the PDF file and the printer.

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "backtracking/laufSteuerung.h"
#include "sudoku/SudokuTypen.h"

class QPagedPaintDevice;
class QPainter;

// One Sudoku of a worksheet.
struct TBlattSudoku {
  TSudokuFeld aufgabe;
  TSudokuFeld loesung;
  TStufe stufe = TStufe::keine;
};

// What a sheet was made from: the same start value, level and choice make the same Sudokus.
struct TBlattAngaben {
  uint64_t startwert = 0;
  std::optional<TStufe> stufe;  // nothing: any level
  bool ohneRaten = true;        // "ohne Raten lösbar"
};

namespace sudokuBlatt {

inline constexpr int32_t hoechstens = 24;
inline constexpr int32_t aufgabenJeSeite = 4;
inline constexpr int32_t loesungenJeSeite = 12;
// The sheet in millimetres.
inline constexpr double blattBreite = 210.0;
inline constexpr double blattHoehe = 297.0;

// Where one grid goes: its page (from 0), the grid's square and the line under it, in
// millimetres from the sheet's top left corner.
struct TPlatz {
  int32_t seite = 0;
  int32_t nummer = 0;  // from 1, as printed
  bool loesung = false;
  QRectF gitter;
  QRectF beschriftung;
};

// The places of `anzahl` Sudokus (in order), then of their solutions when asked for.
std::vector<TPlatz> plaetze(int32_t anzahl, bool mitLoesungen);
int32_t seitenAnzahl(int32_t anzahl, bool mitLoesungen);

// The sheet number printed on every page, e.g. "Blatt 1234 – schwer".
QString blattNummer(const TBlattAngaben& angaben);

// Paints one page; the sheet fills `blatt` (device coordinates of the painter).
void seiteMalen(QPainter& p, const QRectF& blatt, const std::vector<TBlattSudoku>& sudokus, bool mitLoesungen,
                int32_t seite, const TBlattAngaben& angaben = {});
// Paints every page on the device (a PDF writer or a printer), a new page for each.
void malen(QPagedPaintDevice& geraet, const std::vector<TBlattSudoku>& sudokus, bool mitLoesungen,
           const TBlattAngaben& angaben = {});
// The worksheet as the bytes of a PDF file on A4.
QByteArray pdf(const std::vector<TBlattSudoku>& sudokus, bool mitLoesungen, const TBlattAngaben& angaben = {});

// Generates Sudokus with the program's generator until `anzahl` of the wanted level (any level
// without one) are found, each with its solution. After every kept Sudoku `fortschritt` is told
// how many there are. A set `abbruch` stops between two Sudokus; the Sudokus found so far are
// returned. Without a level the Sudokus are exactly those the generator makes one after another.
// With `ohneRaten` only Sudokus are kept that the logical methods solve completely, without a
// single trial move, and whose level the solve confirms: a "leicht" one with singles alone, a
// "mittel" one with pointing and naked subsets at most.
std::vector<TBlattSudoku> erzeugen(int32_t anzahl, std::optional<TStufe> stufe, const bool& abbruch,
                                   TLaufSteuerung& lauf = TLaufSteuerung::still(),
                                   const std::function<void(int32_t)>& fortschritt = {}, bool ohneRaten = false);

// "leicht", "mittel" or "schwer" as a level; nothing for any other text.
std::optional<TStufe> stufeLesen(const std::string& text);

}  // namespace sudokuBlatt
