#pragma once
// The "Suchbaum" window: follows whatever search runs through the engine, on any page. It shows
// the tree of tried moves, the current path in the puzzle's words and the figures of the run,
// all read from the one recorder the main window attaches to the engine. It keeps the last
// run's tree until the next run starts.

#include <QWidget>
#include <cstdint>

#include "backtracking/suchAufzeichnung.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QScrollArea;
class QToolButton;
class TSuchbaumBild;
class TTiefenBalken;

// Where the view of the tree stands (zoom and scroll bars), so that a step back shows a pause as
// it was.
struct TSuchbaumAnsicht {
  double zoom = 1.0;
  int waagerecht = 0;
  int senkrecht = 0;
};

class TFormSuchbaum : public QWidget {
  Q_OBJECT
 public:
  TFormSuchbaum(const TSuchAufzeichnung& aufzeichnung, QWidget* hauptfenster);

  // Brings everything up to date with the recorder (nothing happens when nothing changed).
  // `folgen`: keep the node the search stands at in view.
  void aktualisieren(bool folgen = true);
  // A run has started: the recording (if the window was open when its search started) begins
  // anew.
  void laufBeginnt(bool wirdAufgezeichnet);

  TSuchbaumAnsicht ansicht() const;
  void ansichtSetzen(const TSuchbaumAnsicht& a);

  TSuchbaumBild* ImageSuchbaum;
  QScrollArea* ScrollBoxSuchbaum;
  QListWidget* ListBoxSuchWeg;
  QCheckBox* CheckBoxAbgelehnte;
  QToolButton* SpeedButtonGroesser;
  QToolButton* SpeedButtonKleiner;
  QToolButton* SpeedButtonEinpassen;
  QLabel* LabelSuchbaumHinweis;
  QLabel* LabelSuchZahlen;
  TTiefenBalken* balken;

 signals:
  // The window was shown or closed by the user (its own close box included).
  void sichtbarkeitGeaendert(bool sichtbar);

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void hideEvent(QHideEvent* ereignis) override;

 private:
  void zahlenZeigen();
  void wegZeigen();
  void hinweisZeigen();

  const TSuchAufzeichnung& aufzeichnung;
  uint64_t gezeigterStand = UINT64_MAX;
  bool ohneAufzeichnung = false;
  bool schonGelaufen = false;
};
