#pragma once
// The "Rucksack" page: the gift table, the maximum weight, the best selection at once or as a
// demonstration that shows the current and the best selection after every step.

#include <QObject>
#include <memory>

#include "puzzles/Rucksack.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class TBitBtn;
class TForm1;

class TRucksackSeite : public QObject {
  Q_OBJECT
 public:
  explicit TRucksackSeite(TForm1& form);
  ~TRucksackSeite() override;

  void BitBtnRucksackBestClick();
  void BitBtnDemoRucksackBestClick();
  // The keys of the grid and of its cell editor (`quelle`). Returns whether the key is
  // consumed: every key is, except typed characters, which still reach the cell.
  bool StringGridRucksackKeyDown(QObject* quelle, QKeyEvent* taste);

 private:
  void rucksackInitialisieren();
  void rucksackSuchen();
  bool rucksackDatenLesen(int32_t& maxGewicht, TGeschenke& geschenke);

  TForm1& form;
  QTableWidget* StringGridRucksack;
  QLabel* LabelRucksack;
  QLineEdit* EditRucksack;
  TBitBtn* BitBtnRucksackBest;
  TBitBtn* BitBtnDemoRucksackBest;
  QPlainTextEdit* MemoRucksack;
  QPlainTextEdit* MemoRucksack2;
  QPlainTextEdit* MemoRucksack3;
  std::unique_ptr<TRucksackAll> rucksackAll;  // the solver of the running search, for the cancel button
};
