#pragma once
// The program's small pictures: the toolbar and info box drawn here rather than shipped, and the
// file pictures every page with files shares (the desktop's own, so they look familiar).

#include <QIcon>
#include <QPixmap>
#include <functional>

class QPainter;

namespace symbole {
QIcon information();
QIcon beenden();
// Two check marks: "let everything run".
QIcon alle();
// An arrow bending back: one step back.
QIcon zurueck();
// A small tree of nodes, one branch highlighted: the search tree.
QIcon suchbaum();
QPixmap programm();

// New, open, save, undo and redo: from the desktop's icon theme, else Qt's standard pictures.
QIcon dateiNeu();
QIcon dateiOeffnen();
QIcon dateiSpeichern();
QIcon rueckgaengig();
QIcon wiederholen();

// A square picture of the given size, painted with smoothing on a transparent ground: for the
// tool buttons no theme has a picture for.
QIcon gemalt(int groesse, const std::function<void(QPainter&)>& malen);
// The same at the usual 24 × 24 pixels.
QIcon gemalt(const std::function<void(QPainter&)>& malen);
}  // namespace symbole
