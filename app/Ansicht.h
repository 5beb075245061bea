#pragma once
// "Ansicht": the size of the whole window for the projector, 100 %, 125 %, 150 % or 200 %, or
// "An den Bildschirm anpassen", the largest size at which the whole window fits the screen,
// computed anew at every start; chosen from a small menu on a tool button and remembered. A
// remembered size that would not fit the screen the program starts on gives way to the fitting
// one, and the menu marks the sizes too large for this screen and offers them no more (100 %
// stays: it is the smallest). Qt scales
// every window by the factor in QT_SCALE_FACTOR, painting at the screen's full resolution (text,
// lines and the canvases stay sharp), but reads it only when the application starts: a new size
// takes effect on the next start, and the program offers to restart itself at once.

#include <QObject>
#include <QProcessEnvironment>
#include <QSize>
#include <array>

class QAction;
class QScreen;
class QWidget;
class TForm1;
class TSpeedButton;

namespace ansicht {

inline constexpr std::array<int, 4> stufen{100, 125, 150, 200};
// The remembered choice "An den Bildschirm anpassen" (no size of its own).
inline constexpr int anpassen = -1;
// The window at 100 %: the fixed layout, and what a desktop adds around it (title bar, borders).
inline constexpr QSize layout{1111, 735};
inline constexpr QSize rahmenZugabe{16, 48};
// The fitting size is never smaller than this: Qt's widgets do not draw correctly at a scale
// below 1 (they are cut off). On a screen too small even for 100 % the window is made as
// large as the screen and the page scrolls.
inline constexpr int kleinste = 100;

// The remembered choice: a size in percent or `anpassen` (100 when none or an unknown one is
// stored).
int gespeichert();
void speichern(int wahl);
// The size this process was started with.
int laufend();
// Whether the window at `prozent` fits an area of `verfuegbar` pixels at 100 %.
bool passt(int prozent, QSize verfuegbar);
// The largest size in whole percent at which the window fits (at least `kleinste`).
int passend(QSize verfuegbar);
// The size a start takes for a choice: the fitting one for `anpassen` and for a size too large.
int fuerStart(int wahl, QSize verfuegbar);
// The screen's available area (without panels) in pixels at 100 %.
QSize verfuegbar(const QScreen* bildschirm);
// Before the application object is made: the size for Qt's scaling, from the remembered choice
// and the screen the program starts on. A QT_SCALE_FACTOR the user or the system set is kept and
// multiplied by it. argc and argv are the program's, for Qt's own options (-platform); they are
// not changed.
void vorDemStart(int argc, char** argv);
// Its two steps: QT_SCALE_FACTOR as the process found it is remembered; then the factor for a
// start on a screen with `platz` room (invalid: unknown, the remembered size as it is).
void umgebungMerken();
void faktorSetzen(QSize platz);
// The environment for a restart: QT_SCALE_FACTOR as it was before vorDemStart, so that the new
// start multiplies the system's factor afresh.
QProcessEnvironment neustartUmgebung();

}  // namespace ansicht

class TAnsicht : public QObject {
  Q_OBJECT
 public:
  // The button with its menu goes into the tool bar at x.
  TAnsicht(TForm1& form, QWidget* werkzeugleiste, int x);
  // A size (or `ansicht::anpassen`) was chosen: remembered; if the size it gives differs from
  // the running one, the offer to restart.
  void groesseGewaehlt(int wahl);
  // A language ("de", "en") was chosen under "Sprache": remembered for the next start, with the
  // offer to restart now.
  void spracheGewaehlt(const QString& sprache);

  TSpeedButton* SpeedButtonAnsicht;

 private:
  void neuStarten();
  TForm1& form;
};
