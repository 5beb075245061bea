#pragma once
// Sudoku worksheets for the classroom: Sudokus of our generator with their solutions, laid out
// on A4 pages, four Sudokus to a page with the number and level under each, the solutions
// after them on pages of their own, smaller. The layout is in millimetres on the A4 sheet and
// needs no window; the same painting serves the PDF file and the printer.

#include <QByteArray>
#include <QRectF>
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

// Paints one page; the sheet fills `blatt` (device coordinates of the painter).
void seiteMalen(QPainter& p, const QRectF& blatt, const std::vector<TBlattSudoku>& sudokus, bool mitLoesungen,
                int32_t seite);
// Paints every page on the device (a PDF writer or a printer), a new page for each.
void malen(QPagedPaintDevice& geraet, const std::vector<TBlattSudoku>& sudokus, bool mitLoesungen);
// The worksheet as the bytes of a PDF file on A4.
QByteArray pdf(const std::vector<TBlattSudoku>& sudokus, bool mitLoesungen);

// Generates Sudokus with the program's generator until `anzahl` of the wanted level (any level
// without one) are found, each with its solution. After every kept Sudoku `fortschritt` is told
// how many there are. A set `abbruch` stops between two Sudokus; the Sudokus found so far are
// returned. Without a level the Sudokus are exactly those the generator makes one after another.
std::vector<TBlattSudoku> erzeugen(int32_t anzahl, std::optional<TStufe> stufe, const bool& abbruch,
                                   TLaufSteuerung& lauf = TLaufSteuerung::still(),
                                   const std::function<void(int32_t)>& fortschritt = {});

// "leicht", "mittel" or "schwer" as a level; nothing for any other text.
std::optional<TStufe> stufeLesen(const std::string& text);

}  // namespace sudokuBlatt
