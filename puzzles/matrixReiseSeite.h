#pragma once
// The "Reise (Matrix)" page: a symmetric distance matrix of 4 to 10 places, the shortest
// journey from start to destination and the shortest round trip, each also as a demonstration.

#include <QObject>
#include <memory>

#include "puzzles/matrixReise.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;
class TBitBtn;
class TForm1;

class TMatrixReiseSeite : public QObject {
  Q_OBJECT
 public:
  explicit TMatrixReiseSeite(TForm1& form);
  ~TMatrixReiseSeite() override;

  void SpinEditOrteChange();
  // Typing keeps the matrix symmetric: the text goes into the mirror cell as well.
  void StringGridReiseSetEditText(int aCol, int aRow, const QString& value);
  // Every key of the grid and its cell editor; only typed characters reach the cell.
  bool StringGridReiseKeyDown(QObject* quelle, QKeyEvent* taste);
  void BitBtnReiseBestClick();
  void BitBtnDemoReiseBestClick();
  void BitBtnRundreiseBestClick();
  void BitBtnDemoRundreiseBestClick();

 private:
  void reiseMatrixInitialisieren();
  bool reiseMatrixPruefen();
  void reiseAusgeben(TListe& l);
  void reiseSuchen(bool rundreise);
  void demonstrieren(bool rundreise);
  // Empties the memo and both length fields.
  void ausgabeLeeren();
  int orte() const;
  void zelleGeaendert(QTableWidgetItem* item);

  TForm1& form;
  QLabel* LabelReise;
  QLabel* LabelMatrix;
  QTableWidget* StringGridReise;
  QSpinBox* SpinEditOrte;
  QSpinBox* SpinEditStart;
  QSpinBox* SpinEditZiel;
  TBitBtn* BitBtnReiseBest;
  TBitBtn* BitBtnDemoReiseBest;
  TBitBtn* BitBtnRundreiseBest;
  TBitBtn* BitBtnDemoRundreiseBest;
  QPlainTextEdit* MemoReise;
  QLineEdit* EditLaenge;
  QLineEdit* EditKurzLaenge;
  std::unique_ptr<TReiseBacktrack> reiseBacktrack;  // the solver of the running search, for the cancel button
  bool seitenEingabe = false;  // the page itself writes cells: no mirroring
};
