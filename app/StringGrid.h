#pragma once
// Text grids in the manner of the classic string grid: cells of a fixed size, heading cells
// (the fixed rows and columns) drawn on the button face that never become the current cell,
// and a page handler that sees every key of the grid and of its open cell editor first.

#include <QString>
#include <functional>

class QKeyEvent;
class QObject;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

namespace stringGrid {

// Returns whether the key is consumed; `quelle` is the grid or its cell editor.
using TTastenHandler = std::function<bool(QObject* quelle, QKeyEvent* taste)>;

// spalten × zeilen cells of breite × hoehe pixels (grid line included) at (x, y), without
// scroll bars; the first festeSpalten columns and festeZeilen rows are headings. The widget is
// just large enough for its visible cells.
QTableWidget* erzeugen(QWidget* seite, const char* name, int x, int y, int spalten, int zeilen, int breite,
                       int hoehe, int festeSpalten = 0, int festeZeilen = 0);
// Fits the widget to its visible cells again (after rows or columns were added, hidden or removed).
void groesseAnpassen(QTableWidget* grid);
// A heading cell: neither editable nor selectable, on the button face.
QTableWidgetItem* festeZelle(const QString& text, const QWidget* grid);
// The page's key handler for the grid and its cell editor.
void tastenHandlerSetzen(QTableWidget* grid, TTastenHandler handler);
// A key that types into a cell (digits, letters, Backspace, Ctrl+V …), as opposed to one that
// would move, commit or cancel.
bool getippt(const QKeyEvent* taste);
// The text of a cell; empty when the cell has no item.
QString text(const QTableWidget* grid, int zeile, int spalte);
// Sets the text of a cell, creating its item when needed.
void textSetzen(QTableWidget* grid, int zeile, int spalte, const QString& text);

}  // namespace stringGrid
