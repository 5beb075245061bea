/*
 * Helpers that set up a QTableWidget as a fixed-size text grid and handle its keys, plus a
 * delegate that routes the cell editor's key presses through a supplied handler. einrichten sets
 * sizes and behaviour once, and festeZelle makes heading cells. tasteUmlaufend suits grids whose
 * row 0 and column 0 are headings, and it uses getippt to let typing keys through.
 */
#include "app/TextGitter.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

namespace textGitter {

void einrichten(QTableWidget* gitter, int zeilen, int spalten, int spaltenBreite, int zeilenHoehe) {
  gitter->setRowCount(zeilen);
  gitter->setColumnCount(spalten);
  gitter->horizontalHeader()->hide();
  gitter->verticalHeader()->hide();
  // Lowered to 1 so that small spaltenBreite or zeilenHoehe are not held at the header's larger
  // minimum.
  gitter->horizontalHeader()->setMinimumSectionSize(1);
  gitter->verticalHeader()->setMinimumSectionSize(1);
  gitter->horizontalHeader()->setDefaultSectionSize(spaltenBreite);
  gitter->verticalHeader()->setDefaultSectionSize(zeilenHoehe);
  gitter->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  gitter->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  gitter->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  gitter->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  gitter->setSelectionMode(QAbstractItemView::SingleSelection);
  gitter->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
  gitter->setTabKeyNavigation(false);
  gitter->setWordWrap(false);
  // The frame is on both sides. Five columns of 64 px with a 1 px frame give 5 × 64 + 2 = 322 px.
  const int rand = 2 * gitter->frameWidth();
  gitter->resize(spalten * spaltenBreite + rand, zeilen * zeilenHoehe + rand);
}

QTableWidgetItem* festeZelle(const QString& text, const QBrush& hintergrund) {
  auto* item = new QTableWidgetItem(text);
  // With only ItemIsEnabled the cell is neither editable nor selectable.
  item->setFlags(Qt::ItemIsEnabled);
  item->setBackground(hintergrund);
  return item;
}

bool getippt(const QKeyEvent* taste) {
  const QString text = taste->text();
  // Keys without text (arrows, function keys, bare modifiers) never count as typed.
  if (text.isEmpty()) return false;
  const QChar c = text.front();
  // Tab, Return, line feed, Escape and DEL are rejected; every other text, Backspace's included,
  // counts as typed.
  return c != u'\t' && c != u'\r' && c != u'\n' && c != u'\x1b' && c != u'\x7f';
}

bool tasteUmlaufend(QTableWidget* gitter, QObject* quelle, QKeyEvent* taste) {
  const int c = gitter->currentColumn();
  const int r = gitter->currentRow();
  const int letzteSpalte = gitter->columnCount() - 1;
  const int letzteZeile = gitter->rowCount() - 1;
  const auto gehe = [gitter](int zeile, int spalte) { gitter->setCurrentCell(zeile, spalte); };
  switch (taste->key()) {
    // Wrap-around skips heading column 0. With columns 0–4, Right at 4 goes to 1, and Left at 1
    // goes to 4; rows work the same.
    case Qt::Key_Left: gehe(r, c <= 1 ? letzteSpalte : c - 1); return true;
    case Qt::Key_Right: gehe(r, c >= letzteSpalte ? 1 : c + 1); return true;
    case Qt::Key_Up: gehe(r <= 1 ? letzteZeile : r - 1, c); return true;
    case Qt::Key_Down: gehe(r >= letzteZeile ? 1 : r + 1, c); return true;
    case Qt::Key_Delete:
      // A cell without an item has nothing to empty.
      if (QTableWidgetItem* item = gitter->currentItem()) item->setText(QString());
      // An open editor would write its text back: it is emptied as well.
      if (auto* editor = qobject_cast<QLineEdit*>(quelle)) editor->clear();
      return true;
    // Unhandled keys that do not type (Tab, Enter, Escape, Home…) are swallowed; typed ones return
    // false and reach the cell.
    default: return !getippt(taste);
  }
}

}  // namespace textGitter

bool TZellDelegate::eventFilter(QObject* objekt, QEvent* ereignis) {
  // When the handler consumes a key, the delegate's own editor keys (Tab, Enter, Escape) never see
  // it.
  if (ereignis->type() == QEvent::KeyPress && tasten(objekt, static_cast<QKeyEvent*>(ereignis))) return true;
  return QStyledItemDelegate::eventFilter(objekt, ereignis);
}
