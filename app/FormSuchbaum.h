#pragma once
// The "Suchbaum" window: follows whatever search runs through the engine, on any page. It shows
// the tree of tried moves, what just happened in one sentence, the line of the engine's loop it
// belongs to ("Ablauf"), the current path in the puzzle's words and the figures of the run, all
// read from the one recorder the main window attaches to the engine. It keeps the last tree
// until the next search starts.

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

// Where the view of the tree stands (zoom, fitting and scroll bars), so that a step back shows a
// pause as it was.
struct TSuchbaumAnsicht {
  double zoom = 1.0;
  bool eingepasst = false;
  int waagerecht = 0;
  int senkrecht = 0;
};

class TFormSuchbaum : public QWidget {
  Q_OBJECT
 public:
  TFormSuchbaum(TSuchAufzeichnung& aufzeichnung, QWidget* hauptfenster);

  // Brings everything up to date with the recorder (nothing happens when nothing changed).
  // `folgen`: keep the node the search stands at in view.
  void aktualisieren(bool folgen = true);
  // A run has started; `wirdAufgezeichnet`: the window was open when it started (a search it
  // makes is recorded).
  void laufBeginnt(bool wirdAufgezeichnet);
  // The run has ended: the view shows the solution's path, or the root when there is none.
  void laufEndet();

  TSuchbaumAnsicht ansicht() const;
  void ansichtSetzen(const TSuchbaumAnsicht& a);

  TSuchbaumBild* ImageSuchbaum;
  QScrollArea* ScrollBoxSuchbaum;
  QListWidget* ListBoxSuchWeg;
  QListWidget* ListBoxAblauf;
  QCheckBox* CheckBoxAbgelehnte;
  QToolButton* SpeedButtonGroesser;
  QToolButton* SpeedButtonKleiner;
  QToolButton* SpeedButtonEinpassen;
  QLabel* LabelSuchbaumHinweis;
  QLabel* LabelSuchEreignis;
  QLabel* LabelSuchWeg;
  QLabel* LabelSuchZahlen;
  TTiefenBalken* balken;

 signals:
  // The window was shown or closed by the user (its own close box included).
  void sichtbarkeitGeaendert(bool sichtbar);

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void hideEvent(QHideEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;

 private:
  void zahlenZeigen();
  void wegZeigen();
  void hinweisZeigen();
  void ablaufZeigen();
  void knotenWegZeigen(int32_t knoten);

  TSuchAufzeichnung& aufzeichnung;
  uint64_t gezeigterStand = UINT64_MAX;
  bool ohneAufzeichnung = false;
  bool schonGelaufen = false;
};

// A count as the window writes every number: groups of three digits parted by thin spaces.
QString zahlGruppiert(int64_t zahl);
