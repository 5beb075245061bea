#pragma once
// "Ansicht": the size of the whole window for the projector, 100 %, 125 %, 150 % or 200 %,
// chosen from a small menu on a tool button and remembered. Qt scales every window by the
// factor in QT_SCALE_FACTOR, painting at the screen's full resolution (text, lines and the
// canvases stay sharp), but reads it only when the application starts: a new size takes
// effect on the next start, and the program offers to restart itself at once.

#include <QObject>
#include <QProcessEnvironment>
#include <array>

class QAction;
class QWidget;
class TForm1;
class TSpeedButton;

namespace ansicht {

inline constexpr std::array<int, 4> stufen{100, 125, 150, 200};

// The remembered size in percent (100 when none or an unknown one is stored).
int gespeichert();
void speichern(int prozent);
// The size this process was started with.
int laufend();
// Before the application object is made: the remembered size for Qt's scaling. A
// QT_SCALE_FACTOR the user or the system set is kept and multiplied by it.
void vorDemStart();
// The environment for a restart: QT_SCALE_FACTOR as it was before vorDemStart, so that the new
// start multiplies the system's factor afresh.
QProcessEnvironment neustartUmgebung();

}  // namespace ansicht

class TAnsicht : public QObject {
  Q_OBJECT
 public:
  // The button with its menu goes into the tool bar at x.
  TAnsicht(TForm1& form, QWidget* werkzeugleiste, int x);
  // A size was chosen: remembered; if it differs from the running one, the offer to restart.
  void groesseGewaehlt(int prozent);

  TSpeedButton* SpeedButtonAnsicht;

 private:
  void neuStarten();
  TForm1& form;
};
