#pragma once
// The "Messreihe" window: runs the search of a page for a range of sizes and variants, headless,
// and shows how the work grows, as a chart (one line per variant, logarithmic by default), a
// table and a sentence; saves the table as CSV and the chart as a picture. It belongs to the
// main window but is not modal: the series runs in the one thread through its own run control,
// whose event pump keeps both windows usable.

#include <QWidget>
#include <functional>
#include <vector>

#include "app/MessreiheDiagramm.h"
#include "app/MessreiheText.h"
#include "sudoku/SudokuZeilen.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QChartView;
class TDialoge;
class TMessung;

class TFormMessreihe : public QWidget {
  Q_OBJECT
 public:
  // hauptLaufAktiv answers whether a run of the main window is on: then no series may start.
  TFormMessreihe(QWidget* hauptfenster, TDialoge& dialoge, std::function<bool()> hauptLaufAktiv);
  ~TFormMessreihe() override;

  void BitBtnMessreiheStartClick();
  void BitBtnMessreiheStoppClick();
  void BitBtnMessreiheCsvClick();
  void BitBtnMessreiheBildClick();
  void BitBtnMessreiheDateiClick();

  bool laeuft() const { return messung != nullptr; }
  const std::vector<TMessreiheZeile>& ergebnisse() const { return zeilen; }

  QComboBox* ComboBoxMessreiheAufgabe;
  QSpinBox* SpinEditMessreiheVon;
  QSpinBox* SpinEditMessreiheBis;
  std::vector<QCheckBox*> CheckBoxMessreiheVariante;  // one per variant of the task
  QSpinBox* SpinEditMessreiheStartwert;
  QComboBox* ComboBoxMessreiheQuelle;
  QPushButton* BitBtnMessreiheDatei;
  QLabel* LabelMessreiheDatei;
  QComboBox* ComboBoxMessreiheStufe;
  QSpinBox* SpinEditMessreiheAnzahl;
  QPushButton* BitBtnMessreiheStart;
  QPushButton* BitBtnMessreiheStopp;
  QProgressBar* ProgressBarMessreihe;
  QComboBox* ComboBoxMessreiheWert;
  QCheckBox* CheckBoxMessreiheLogarithmisch;
  QPushButton* BitBtnMessreiheCsv;
  QPushButton* BitBtnMessreiheBild;
  QChartView* ChartMessreihe;
  QTableWidget* StringGridMessreihe;
  QLabel* LabelMessreiheWachstum;

 protected:
  // While a series runs, closing this window stops it; closing the main window stops it first
  // and closes once the search has unwound.
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  TMessAufgabe aufgabe() const;
  std::vector<TMessVariante> gewaehlteVarianten() const;
  void aufgabeGewechselt();
  void bedienungSperren(bool laufend);
  // Runs the series as the controls say (sizes, or the Sudokus) and fills table and chart.
  void messreiheAusfuehren(TMessung& m);
  void punktAufnehmen(TMessVariante variante, const TMessPunkt& punkt);
  void diagrammZeichnen();
  void zeileAnhaengen(const TMessreiheZeile& z);
  QImage diagrammBild(qreal faktor);

  TDialoge& dialoge;
  std::function<bool()> hauptLaufAktiv;
  TMessung* messung = nullptr;  // the running series
  bool schliessenNachLauf = false;

  // What the table and chart show: the task and variants of the last series, its size range.
  TMessAufgabe gemesseneAufgabe = TMessAufgabe::damen;
  std::vector<TMessVariante> gemesseneVarianten;
  int32_t gemessenVon = 4;
  int32_t gemessenBis = 12;
  std::vector<TMessreiheZeile> zeilen;

  std::vector<sudokuZeilen::TNummeriertesSudoku> sudokuListe;
};
