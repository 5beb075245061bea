#pragma once
// The picture of a page for the classroom: the widgets that show the page's problem and its
// result (each page names them), painted in their places on white, as the user sees them, so
// that the pages need no code for pictures or printing.

#include <QImage>
#include <QRect>

class TSeite;

namespace seitenbild {

// Where the picture lies on the page's sheet: the rectangle around its widgets.
QRect rahmen(const TSeite& seite);
// The picture at `faktor` image pixels per screen pixel: sharp text and lines at any size.
QImage bild(const TSeite& seite, qreal faktor);

}  // namespace seitenbild
