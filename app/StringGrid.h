#pragma once
// Text grids in the manner of the classic string grid: cells of a fixed size, heading cells
// (the fixed rows and columns) drawn on the button face that never become the current cell,
// and a page handler that sees every key of the grid and of its open cell editor first.

#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>
#include <functional>

class QKeyEvent;
class QObject;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

namespace stringGrid {

// Returns whether the key is consumed; `quelle` is the grid or its cell editor.
using TTastenHandler = std::function<bool(QObject* quelle, QKeyEvent* taste)>;

// The cell delegate of the grids. The cell editor's key events pass its filter first: the
// page's key handler runs there, before the delegate's own Tab/Enter/Escape handling. A page
// that draws its cells itself derives from it.
class TZellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  TTastenHandler tasten;
  // A user's edit of a cell has ended (typed text taken, or the cell emptied with Delete), with
  // the cell's new text; the page's own handlers of the change have run. Not called when the
  // page writes cells itself.
  std::function<void(const QString& neu)> bearbeitet;

  void setModelData(QWidget* editor, QAbstractItemModel* modell, const QModelIndex& index) const override;

  // Headings are drawn like a grid's fixed cells: button face, text close to the left edge,
  // narrowed rather than cut when a word is wider than its column.
  void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};

// spalten × zeilen cells of breite × hoehe pixels (grid line included) at (x, y), without
// scroll bars; the first festeSpalten columns and festeZeilen rows are headings. The widget is
// just large enough for its visible cells.
QTableWidget* erzeugen(QWidget* seite, const char* name, int x, int y, int spalten, int zeilen, int breite,
                       int hoehe, int festeSpalten = 0, int festeZeilen = 0);
// The same layout for a grid made elsewhere (a grid class of a page), with neither the
// delegate nor the headings' guard.
void einrichten(QTableWidget* grid, int spalten, int zeilen, int breite, int hoehe);
// The headings cannot become the current cell: a click there keeps to the data cells.
void kopfzellenSperren(QTableWidget* grid, int festeSpalten, int festeZeilen);
// Fits the widget to its visible cells again (after rows or columns were added, hidden or removed).
void groesseAnpassen(QTableWidget* grid);
// A heading cell: neither editable nor selectable, on the button face.
QTableWidgetItem* festeZelle(const QString& text, const QWidget* grid);
// The page's key handler for the grid and its cell editor (the grid's delegate a TZellDelegate).
void tastenHandlerSetzen(QTableWidget* grid, TTastenHandler handler);
// What the page does when the user has edited a cell (see TZellDelegate::bearbeitet), for as
// long as the page lives: the grid outlives its page when the window closes, and an open cell
// editor then commits its text.
void bearbeitetSetzen(QTableWidget* grid, QObject* seite, std::function<void(const QString& neu)> handler);
// A key that types into a cell (digits, letters, Backspace, Ctrl+V …), as opposed to one that
// would move, commit or cancel.
bool getippt(const QKeyEvent* taste);
// The key handling of a grid whose first row and column are headings: the arrow keys move the
// current cell with wrap-around within rows 1..letzteZeile and columns 1..letzteSpalte (Left
// from the first column to the last, and so on), Delete empties the current cell (and the open
// editor, `quelle`, if any). In the open editor Return keeps the typed text and Escape drops it.
// Tab and Shift+Tab take the typed text and go on to the next or previous cell, row by row;
// past the last cell (before the first) the keyboard leaves the grid as Tab does elsewhere.
// Every other key is consumed except typed characters, which still reach the cell.
bool tasteUmlaufend(QTableWidget* grid, QObject* quelle, QKeyEvent* taste, int letzteZeile, int letzteSpalte);
// The same up to the grid's last row and column.
bool tasteUmlaufend(QTableWidget* grid, QObject* quelle, QKeyEvent* taste);
// The text of a cell; empty when the cell has no item.
QString text(const QTableWidget* grid, int zeile, int spalte);
// Sets the text of a cell, creating its item when needed.
void textSetzen(QTableWidget* grid, int zeile, int spalte, const QString& text);
// The texts of all cells, row by row: what undo keeps of a grid.
QStringList texte(const QTableWidget* grid);
// Writes them back; a cell that holds its text already is left alone (its item, its alignment).
void texteSetzen(QTableWidget* grid, const QStringList& texte);

}  // namespace stringGrid
