#pragma once
// The window's font: a common sans font close to the classic 8-point dialog font (11 pixels in
// Liberation Sans or a font with its metrics). Where none of those is installed, the fallback
// font is made smaller until the page captions take no more room than in Liberation Sans, so
// that every caption and label stays whole.

#include <QFont>
#include <QStringList>

namespace schrift {

// The font for the whole window and its boxes.
QFont fenster();
// The families to choose from, in order of preference (tests try the fallback this way).
QStringList familien();
void familienSetzen(const QStringList& familien);

}  // namespace schrift
