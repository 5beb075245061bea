#pragma once
// The "Reise (Graph) - Färbung " page: the user draws an undirected graph with the mouse in one
// of several editing modes chosen on a small tool bar, saves it to a graph file and loads it
// again; the run buttons start the searches on the drawn graph.

#include <QObject>
#include <QString>
#include <memory>

#include "graphs/euklidgraphBild.h"
#include "graphs/myGraph.h"

class QFrame;
class QLineEdit;
class TBitBtn;
class TForm1;
class TLeinwandWidget;
class TSpeedButton;

class TGraphReiseSeite : public QObject {
  Q_OBJECT
 public:
  explicit TGraphReiseSeite(TForm1& form);
  ~TGraphReiseSeite() override;

  void TabSheetGraphReiseShow();
  void SpeedButtonReise2NeuClick();
  void SpeedButtonReise2OeffnenClick();
  void SpeedButtonReise2SpeichernClick();
  void SpeedButtonIsoliertenKnotenEingebenClick();
  void SpeedButtonKnotenAufKanteEingebenClick();
  void SpeedButtonKnotenLoeschenClick();
  void SpeedButtonKanteEingebenClick();
  void SpeedButtonKantenSchnittClick();
  void SpeedButtonKanteLoeschenClick();
  void SpeedButtonKnotenZiehenClick();
  void ImageReiseMouseDown(int x, int y);
  void ImageReiseMouseMove(int x, int y);
  void ImageReiseMouseUp(int x, int y);

  // The searches on the drawn graph come with their solvers; until then the run buttons are
  // in their places and take part in the locking of a run, and a click on them does nothing.
  void BitBtnGraphReiseBestClick() {}
  void BitBtnDemoGraphReiseBestClick() {}
  void BitBtnEulerClick() {}
  void BitBtnDemoEulerClick() {}
  void BitBtnHamiltonClick() {}
  void BitBtnDemoHamiltonClick() {}
  void BitBtnFaerbungClick() {}
  void BitBtnDemoFaerbungClick() {}

  TMyGraph& graph() { return *myGraph; }

 private:
  // The page's part of ending a selection: the graph's, then an empty panel and the crosshair.
  void auswahlInit();
  // The tool buttons show the current mode, and the cursor over the drawing area its kind.
  void modusAnzeigen();
  void meldung(const QString& text);
  // An error box with the failure's text, ending in a full stop.
  void fehlerZeigen(const QString& text);
  // Checks of the editing buttons: a message and false when the graph is empty (2) or, with
  // zweiKnoten, has a single node (3).
  bool knotenPruefen(bool zweiKnoten);

  TForm1& form;
  QFrame* PanelSpeedButtonReise2;
  TSpeedButton* SpeedButtonReise2Neu;
  TSpeedButton* SpeedButtonReise2Oeffnen;
  TSpeedButton* SpeedButtonReise2Speichern;
  TSpeedButton* SpeedButtonIsoliertenKnotenEingeben;
  TSpeedButton* SpeedButtonKnotenAufKanteEingeben;
  TSpeedButton* SpeedButtonKnotenLoeschen;
  TSpeedButton* SpeedButtonKanteEingeben;
  TSpeedButton* SpeedButtonKantenSchnitt;
  TSpeedButton* SpeedButtonKanteLoeschen;
  TSpeedButton* SpeedButtonKnotenZiehen;
  TLeinwandWidget* ImageReise;
  TBitBtn* BitBtnGraphReiseBest;
  TBitBtn* BitBtnDemoGraphReiseBest;
  TBitBtn* BitBtnEuler;
  TBitBtn* BitBtnDemoEuler;
  TBitBtn* BitBtnHamilton;
  TBitBtn* BitBtnDemoHamilton;
  TBitBtn* BitBtnFaerbung;
  TBitBtn* BitBtnDemoFaerbung;
  QLineEdit* EditKurzLaenge2;
  QLineEdit* EditLaenge2;

  std::unique_ptr<TGraphLeinwand> bild;  // before myGraph, which draws on it
  std::unique_ptr<TMyGraph> myGraph;
  // The stop flag of the running search on this page, for the cancel button; set by the
  // handler that starts a run.
  bool* laufAbbruch = nullptr;
};
