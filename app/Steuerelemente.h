#pragma once
// The control kinds the run switch tells apart. A bit button is a push button that carries a
// Tag (run buttons have Tag 1 and keep their own state); a speed button is a flat tool button;
// an up-down is a pair of arrows that steps a number shown in a buddy edit.

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

class TBitBtn : public QPushButton {
  Q_OBJECT
 public:
  TBitBtn(const QString& caption, QWidget* parent, int tag = 0);
  int tag() const { return tagWert; }

 private:
  int tagWert;
};

class TSpeedButton : public QToolButton {
  Q_OBJECT
 public:
  explicit TSpeedButton(QWidget* parent);
};

// A button of the main tool bar at x: a 20-pixel picture, its name in the tool tip.
TSpeedButton* werkzeugKnopf(QWidget* leiste, const char* name, const QString& hinweis, const QIcon& bild, int x,
                            int breite = 25);

class TUpDown : public QWidget {
  Q_OBJECT
 public:
  TUpDown(int minimum, int maximum, int position, QWidget* parent, QLineEdit* buddy = nullptr);
  int position() const { return pos; }
  int minimum() const { return min; }
  int maximum() const { return max; }
  // As a click on an arrow: steps the position and reports it, but only when it changed.
  void schritt(bool hoch);

 signals:
  void klick(bool hoch);

 private:
  QToolButton* hoch;
  QToolButton* runter;
  QLineEdit* partner;
  int min;
  int max;
  int pos;
};
