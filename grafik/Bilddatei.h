#pragma once
// The program's picture files (the queens, the man and the woman) are uncompressed BMP files
// in the working directory. A file that is cut short still loads in Qt, with the missing rows
// left black, which makes a queen invisible on a dark cell: such a file counts as missing.

#include <QImage>
#include <QSize>
#include <QString>

namespace bilddatei {

// Loads the BMP file into bild when it is complete (every pixel row is in the file) and, when
// erwartet is valid, of exactly that size. Otherwise bild is left empty and false returned.
bool bmpLaden(const QString& datei, QImage& bild, QSize erwartet = QSize());
// Every pixel has one colour: such a picture shows no figure, and on a cell of its colour it
// vanishes altogether.
bool einfarbig(const QImage& bild);

}  // namespace bilddatei
