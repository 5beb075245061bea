#pragma once
// The info box: program name, version, disclaimer, the licence, and the project's web page and
// mail address where the build names them (a button each; none for an empty one).

#include <QDialog>

#include "app/Adressen.h"

class TAboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutBox(QWidget* parent, const char* webseite = adressen::webseite, const char* mail = adressen::mail);
};
