#pragma once
// The "Rucksack" page: the gift table, the maximum weight, the best selection at once or as a
// demonstration that shows the current and the best selection after every step.

#include "app/Bearbeitung.h"
#include "app/Seite.h"
#include "app/StringGrid.h"
#include <QObject>
#include <QStringList>
#include <memory>

#include "puzzles/Rucksack.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class TBitBtn;

class TRucksackSeite : public TSeite {
  Q_OBJECT
 public:
  explicit TRucksackSeite(TSeitenHost& host);
  ~TRucksackSeite() override;
  std::vector<TBildTeil> bildTeile() const override;
  bool* abbruchZiel() override;
  QWidget* fokusWidget() const override;
  QUndoStack* undoStapel() override { return &bearbeitung.stapel(); }

  void BitBtnRucksackBestClick();
  void BitBtnDemoRucksackBestClick();
  // The keys of the grid and of its cell editor (`quelle`). Returns whether the key is
  // consumed: every key is, except typed characters, which still reach the cell.
  bool StringGridRucksackKeyDown(QObject* quelle, QKeyEvent* taste);

 private:
  void rucksackInitialisieren();
  void rucksackSuchen(bool demo);
  bool rucksackDatenLesen(int32_t& maxGewicht, TGeschenke& geschenke);

  QTableWidget* StringGridRucksack;
  QLabel* LabelRucksack;
  QLineEdit* EditRucksack;
  TBitBtn* BitBtnRucksackBest;
  TBitBtn* BitBtnDemoRucksackBest;
  QPlainTextEdit* MemoRucksack;
  QPlainTextEdit* MemoRucksack2;
  QPlainTextEdit* MemoRucksack3;
  std::unique_ptr<TRucksackAll> rucksackAll;  // the solver of the running search, for the cancel button
  // Every value or weight typed or cleared in the table can be undone.
  TBearbeitung<QStringList> bearbeitung{[this] { return stringGrid::texte(StringGridRucksack); },
                                        [this](const QStringList& t) { stringGrid::texteSetzen(StringGridRucksack, t); }};
};
