#pragma once
// The "Chinakisten" page: a start row of ten boxes set by clicking, and the fewest moves that
// sort it, at once or as a demonstration, one state per row of the solution grid.

#include "app/Bearbeitung.h"
#include "app/Seite.h"
#include "app/StringGrid.h"
#include <QObject>
#include <QStringList>
#include <memory>

#include "puzzles/China.h"

class QLabel;
class QPlainTextEdit;
class QTableWidget;
class TBitBtn;

class TChinaSeite : public TSeite {
  Q_OBJECT
 public:
  explicit TChinaSeite(TSeitenHost& host);
  ~TChinaSeite() override;
  std::vector<TBildTeil> bildTeile() const override;
  bool* abbruchZiel() override;
  QUndoStack* undoStapel() override { return &bearbeitung.stapel(); }

  // A press of any mouse button on a cell of the start row: empty → "A" → "B" → empty.
  void StringGridChinaStartMouseDown(int spalte);
  void BitBtnChinaBestClick();
  void BitBtnDemoChinaBestClick();

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void chinaSuchen(bool demo);
  void chinaStartfeldInitialisieren();
  bool startfeldLesen(TKistenFeld& k) const;
  // Empties the solution grid down to one row.
  void chinaGitterLoeschen();
  // The rows of the solution grid, one state each; the grid grows with them down to the bottom
  // of the page and scrolls beyond.
  void zuegeZeigen(const std::vector<TKistenFeld>& zeilen);
  void gitterGroesseSetzen();

  QLabel* LabelChinaStart;
  QTableWidget* StringGridChinaStart;
  QTableWidget* StringGridChina;
  TBitBtn* BitBtnChinaBest;
  TBitBtn* BitBtnDemoChinaBest;
  QPlainTextEdit* MemoChina;
  std::unique_ptr<TChinaKiste> chinaKiste;  // the solver of the running search, for the cancel button
  // Every click that changes the start row can be undone.
  TBearbeitung<QStringList> bearbeitung{[this] { return stringGrid::texte(StringGridChinaStart); },
                                        [this](const QStringList& t) { stringGrid::texteSetzen(StringGridChinaStart, t); }};
};
