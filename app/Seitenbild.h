#pragma once
// The picture of a page for the classroom: the widgets that show the page's problem and its
// result (the board, the maze, the grids with their colours, the drawn graph, the tiling, the
// candidate grid, the text boxes of the text pages), painted in their places on white, as the
// user sees them. Which widgets those are is kept here, in one table, so that the pages need
// no code for pictures or printing.

#include <QImage>
#include <QRect>
#include <vector>

class QWidget;

namespace seitenbild {

// The picture's widgets of a page, found by their names; none for a page the table lacks.
std::vector<QWidget*> teile(const QWidget* seite);
// Where the picture lies on the page: the rectangle around its widgets.
QRect rahmen(const QWidget* seite);
// The picture at `faktor` image pixels per screen pixel: sharp text and lines at any size.
QImage bild(const QWidget* seite, qreal faktor);

}  // namespace seitenbild
