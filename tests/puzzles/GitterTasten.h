#pragma once
// Keys on a text grid as a user presses them, and the grid's open cell editor.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

// A key pressed on the given widget; returns whether anybody took it.
inline bool tasteDruecken(QWidget* ziel, int key, const QString& text = QString()) {
  QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(ziel, &e);
  return e.isAccepted();
}

// The open cell editor of the grid, if any.
inline QLineEdit* offenerEditor(const QTableWidget* grid) {
  for (auto* e : grid->viewport()->findChildren<QLineEdit*>())
    if (e->isVisible()) return e;
  return nullptr;
}
