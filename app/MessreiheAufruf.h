#pragma once
// "Messreihe" in the main tool bar: an action with a chart picture that opens the series window,
// made when it is first wanted and owned by the main window.

#include <QObject>

class QAction;
class QWidget;
class TForm1;
class TFormMessreihe;
class TSpeedButton;

class TMessreiheAufruf : public QObject {
  Q_OBJECT
 public:
  // The button goes into the tool bar at x.
  TMessreiheAufruf(TForm1& form, QWidget* werkzeugleiste, int x);

  void ActionMessreiheExecute();

  QAction* ActionMessreihe;
  TSpeedButton* SpeedButtonMessreihe;

 private:
  TForm1& form;
  TFormMessreihe* fenster = nullptr;  // a child of the main window
};
