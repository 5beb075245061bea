#pragma once
// Editable text grids laid out like the classic string grid: no headers, fixed cell sizes, no
// scroll bars, one current cell, editing on a double click or by typing. The page's key handler
// sees the keys of the grid and of its open cell editor alike.

#include <QStyledItemDelegate>
#include <functional>

class QKeyEvent;
class QTableWidget;
class QTableWidgetItem;

namespace textGitter {

// Lays the grid out: `zeilen` × `spalten` cells of spaltenBreite × zeilenHoehe pixels (each with
// its grid line), the widget just large enough to show them all.
void einrichten(QTableWidget* gitter, int zeilen, int spalten, int spaltenBreite, int zeilenHoehe);

// A fixed cell (a heading): neither editable nor selectable, on the given background.
QTableWidgetItem* festeZelle(const QString& text, const QBrush& hintergrund);

// A key that types into the cell (digits, letters, Backspace, Ctrl+V …), as opposed to one
// that would move, commit or cancel.
bool getippt(const QKeyEvent* taste);

// The key handling of a grid whose first row and column are headings: the arrow keys move the
// current cell with wrap-around (Left from the first column to the last, and so on), Delete
// empties the current cell (and the open editor, `quelle`, if any). Every key is consumed
// except typed characters, which still reach the cell.
bool tasteUmlaufend(QTableWidget* gitter, QObject* quelle, QKeyEvent* taste);

}  // namespace textGitter

// The cell editor's key events pass the delegate's filter first; the page's key handler runs
// there, before the delegate's own Tab/Enter/Escape handling. It returns whether it consumed
// the key.
class TZellDelegate : public QStyledItemDelegate {
 public:
  using TTasten = std::function<bool(QObject* quelle, QKeyEvent* taste)>;
  TZellDelegate(QObject* eltern, TTasten tasten) : QStyledItemDelegate(eltern), tasten(std::move(tasten)) {}

  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  TTasten tasten;
};
