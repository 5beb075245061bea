#pragma once
// The program's picture files (the queens, the man and the woman) are uncompressed BMP files.
// They are looked for beside the program first (the build folder), then in the installed data
// folder, and only then in the working directory: a stray file of that name in the folder the
// program is started from must not replace the program's own pictures. A file that is cut short
// still loads in Qt, with the missing rows left black, which makes a queen invisible on a dark
// cell: such a file counts as missing.

#include <QImage>
#include <QSize>
#include <QString>

namespace bilddatei {

// The folder of the running program's binary, set once at start. Without it (a test of a model)
// only the working directory is searched.
void programmOrdnerSetzen(const QString& ordner);
// Where the picture of this name is: beside the program (the build folder); else in the data
// folder of an installation, found from the program's folder (so a moved installation still
// works); else the name unchanged, which is the working directory's file.
QString finden(const QString& name);

// Loads the BMP file into bild when it is complete (every pixel row is in the file) and, when
// erwartet is valid, of exactly that size. Otherwise bild is left empty and false returned.
bool bmpLaden(const QString& datei, QImage& bild, QSize erwartet = QSize());
// Every pixel has one colour: such a picture shows no figure, and on a cell of its colour it
// vanishes altogether.
bool einfarbig(const QImage& bild);

}  // namespace bilddatei
