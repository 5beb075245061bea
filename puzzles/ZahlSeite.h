#pragma once
// The "Zahl" page: one solution or a demonstration of the digit-number search.

#include "app/Seite.h"
#include <QObject>
#include <memory>

#include "puzzles/Zahl.h"

class QLineEdit;
class QPlainTextEdit;
class TBitBtn;

class TZahlSeite : public TSeite {
  Q_OBJECT
 public:
  explicit TZahlSeite(TSeitenHost& host);
  ~TZahlSeite() override;
  std::vector<TBildTeil> bildTeile() const override;
  bool* abbruchZiel() override;

  void BitBtnZahlOneClick();
  void BitBtnZahlDemoClick();

 private:
  void zahlSuchen(bool demo);

  QLineEdit* EditZahl;
  TBitBtn* BitBtnZahlOne;
  TBitBtn* BitBtnZahlDemo;
  QPlainTextEdit* MemoZahl;
  std::unique_ptr<TZahlOne> zahlOne;  // the solver of the running search, for the cancel button
};
