#pragma once
// The program's own small pictures (toolbar and info box), drawn here rather than shipped.

#include <QIcon>
#include <QPixmap>

namespace symbole {
QIcon information();
QIcon beenden();
// Two check marks: "let everything run".
QIcon alle();
QPixmap programm();
}  // namespace symbole
