#pragma once
// The info box: program name, version, disclaimer, and the maker's web page and mail address.

#include <QDialog>

class TAboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutBox(QWidget* parent);
};
