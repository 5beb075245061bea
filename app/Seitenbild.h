#pragma once
// The picture of a page for the classroom: what a teacher hands out, the task's inputs and the
// result (the board, the maze, the grids with their colours, the drawn graph, the tiling, the
// candidate grid, the text boxes of the text pages, the fields of a limit or a length), painted
// on white as the user sees them, but without focus frames, selection highlights and scroll
// bars, without empty text boxes and unused cells, cropped to its content. Which widgets those
// are, and which of them only when they hold something, each page says (TSeite::bildTeile), so
// that the pages need no code for pictures or printing.

#include <QImage>
#include <QRect>
#include <vector>

class QPainter;
class QWidget;
class TSeite;

namespace seitenbild {

// The picture's widgets of a page as they would be drawn now (empty ones left out).
std::vector<QWidget*> teile(const TSeite& seite);
// The size of the picture, and where it lies on the page: the rectangle around its parts.
QRect rahmen(const TSeite& seite);
// Paints the picture with its top left corner at the painter's origin, one unit per screen
// pixel: on a PDF writer or a printer text and lines stay vectors.
void malen(QPainter& p, const TSeite& seite);
// The picture at `faktor` image pixels per screen pixel: sharp text and lines at any size.
QImage bild(const TSeite& seite, qreal faktor);

}  // namespace seitenbild
