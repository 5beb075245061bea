#pragma once
// "Rückgängig" and "Wiederholen" in the main window's tool bar. They act on the undo stack of
// the page on show, are disabled when it has nothing to undo or redo and during every run, and
// their tips name what they would undo or redo ("Rückgängig: Wand setzen"). The window title
// carries the change mark while a page holds a drawing that differs from the saved one.

#include <QObject>
#include <QString>
#include <QUndoGroup>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QWidget;
class TSeite;
class TSpeedButton;

class TRueckgaengig : public QObject {
  Q_OBJECT
 public:
  // The two buttons go into the tool bar side by side from x; the keys act anywhere in the
  // window. laufAktiv tells whether a run is active.
  TRueckgaengig(QWidget* fenster, QWidget* werkzeugleiste, int x, std::function<bool()> laufAktiv);

  // The pages' stacks join once the pages are built (in tab order).
  void seitenAnmelden(const std::vector<std::unique_ptr<TSeite>>& seiten);
  // The actions follow the page brought on show.
  void seiteGezeigt(TSeite* seite);
  // After a run has begun or ended (or anything else the actions depend on).
  void aktualisieren();

  QAction* ActionRueckgaengig;
  QAction* ActionWiederholen;
  TSpeedButton* SpeedButtonRueckgaengig;
  TSpeedButton* SpeedButtonWiederholen;

 private:
  QWidget* fenster;
  QString titel;
  std::function<bool()> laufAktiv;
  QUndoGroup gruppe;
  std::vector<TSeite*> seiten;
};
