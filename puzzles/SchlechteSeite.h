#pragma once
// The "Schlechte und Gute" page: the first solution of the river crossing at once or as a
// demonstration, the crossings and the bank states side by side.

#include "app/Seite.h"
#include <QObject>
#include <memory>

#include "puzzles/Schlechte.h"

class QPlainTextEdit;
class TBitBtn;

class TSchlechteSeite : public TSeite {
  Q_OBJECT
 public:
  explicit TSchlechteSeite(TSeitenHost& host);
  ~TSchlechteSeite() override;
  std::vector<TBildTeil> bildTeile() const override;
  bool* abbruchZiel() override;
  void gezeigt() override {}

  void BitBtnSchlechtGutClick();
  void BitBtnDemoSchlechtGutClick();

 private:
  void schlechtGutSuchen(bool demo);

 protected:
  // The page takes part in the shared show handler on its resize, not on showing.
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  QPlainTextEdit* MemoSchlechtGut;
  QPlainTextEdit* MemoSchlechtGutUfer;
  TBitBtn* BitBtnSchlechtGut;
  TBitBtn* BitBtnDemoSchlechtGut;
  QPlainTextEdit* MemoSchlechtGut2;
  std::unique_ptr<TSchlechtGutOne> schlechtGutOne;  // the solver of the running search, for the cancel button
};
