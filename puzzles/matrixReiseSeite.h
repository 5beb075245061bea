#pragma once
// The "Reise (Matrix)" page: a symmetric distance matrix of 4 to 10 places, the shortest
// journey from start to destination and the shortest round trip, and beside it the round trip
// of the nearest-neighbour rule compared with the shortest one; each also as a demonstration.

#include "app/Bearbeitung.h"
#include "app/Seite.h"
#include "app/StringGrid.h"
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

#include "puzzles/matrixReise.h"
#include "puzzles/naechsterNachbar.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;
class TBitBtn;

class TMatrixReiseSeite : public TSeite {
  Q_OBJECT
 public:
  explicit TMatrixReiseSeite(TSeitenHost& host);
  ~TMatrixReiseSeite() override;
  std::vector<TBildTeil> bildTeile() const override;
  bool* abbruchZiel() override;
  QWidget* fokusWidget() const override;
  QUndoStack* undoStapel() override { return &bearbeitung.stapel(); }

  void SpinEditOrteChange();
  // Typing keeps the matrix symmetric: the text goes into the mirror cell as well.
  void StringGridReiseSetEditText(int aCol, int aRow, const QString& value);
  // Every key of the grid and its cell editor; only typed characters reach the cell.
  bool StringGridReiseKeyDown(QObject* quelle, QKeyEvent* taste);
  void BitBtnReiseBestClick();
  void BitBtnDemoReiseBestClick();
  void BitBtnRundreiseBestClick();
  void BitBtnDemoRundreiseBestClick();
  void BitBtnNaechsterNachbarClick();
  void BitBtnDemoNaechsterNachbarClick();

 private:
  void reiseMatrixInitialisieren();
  bool reiseMatrixPruefen();
  void reiseAusgeben(TListe& l);
  // A run of this page: locks the window with cancel armed, checks the matrix (an error box
  // for the first bad cell) and hands it with the number of places to suche; unlocks after.
  void laufen(bool demo, const std::function<void(const TMatrix& matrix, int32_t n)>& suche);
  void reiseSuchen(bool rundreise, bool demo);
  void demonstrieren(bool rundreise);
  // The nearest-neighbour round trip, then the shortest one silently for the comparison.
  void naechsterNachbar(bool demo);
  void naechsterNachbarSuchen(bool demo);
  // Empties the memo and both length fields.
  void ausgabeLeeren();
  int orte() const;
  void zelleGeaendert(QTableWidgetItem* item);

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
  TBitBtn* BitBtnNaechsterNachbar;
  TBitBtn* BitBtnDemoNaechsterNachbar;
  QPlainTextEdit* MemoReise;
  QLineEdit* EditLaenge;
  QLineEdit* EditKurzLaenge;
  // The solvers of the running search, for the cancel button.
  std::unique_ptr<TReiseBacktrack> reiseBacktrack;
  std::unique_ptr<TNaechsterNachbar> naechsterNachbarLauf;
  bool seitenEingabe = false;  // the page itself writes cells: no mirroring
  // Every entry typed or cleared can be undone: the grid's texts (hidden places included).
  TBearbeitung<QStringList> bearbeitung{[this] { return stringGrid::texte(StringGridReise); },
                                        [this](const QStringList& t) { matrixTexteSetzen(t); }};
  void matrixTexteSetzen(const QStringList& texte);
};
