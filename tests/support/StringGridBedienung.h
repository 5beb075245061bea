#pragma once
// A text grid (app/StringGrid) as a user works it: keys pressed on the grid or its open cell
// editor, the current cell, the cell texts.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPoint>
#include <QTableWidget>

// A key pressed on the given widget; returns whether anybody took it.
inline bool tasteDruecken(QWidget* ziel, int key, const QString& text = QString(),
                          Qt::KeyboardModifiers umschalter = Qt::NoModifier) {
  QKeyEvent e(QEvent::KeyPress, key, umschalter, text);
  QApplication::sendEvent(ziel, &e);
  return e.isAccepted();
}

// The open cell editor of the grid, if any.
inline QLineEdit* offenerEditor(const QTableWidget* grid) {
  for (auto* e : grid->viewport()->findChildren<QLineEdit*>())
    if (e->isVisible()) return e;
  return nullptr;
}

// The current cell as (column, row).
inline QPoint aktuelleZelle(const QTableWidget* grid) { return {grid->currentColumn(), grid->currentRow()}; }

// The text of a cell; empty when the cell has no item.
inline QString zellText(const QTableWidget* grid, int zeile, int spalte) {
  const QTableWidgetItem* item = grid->item(zeile, spalte);
  return item ? item->text() : QString();
}
