#pragma once
// The "Zahl" page: one solution or a demonstration of the digit-number search.

#include <QObject>
#include <memory>

#include "puzzles/Zahl.h"

class QLineEdit;
class QPlainTextEdit;
class TBitBtn;
class TForm1;

class TZahlSeite : public QObject {
  Q_OBJECT
 public:
  explicit TZahlSeite(TForm1& form);
  ~TZahlSeite() override;

  void BitBtnZahlOneClick();
  void BitBtnZahlDemoClick();

 private:
  TForm1& form;
  QLineEdit* EditZahl;
  TBitBtn* BitBtnZahlOne;
  TBitBtn* BitBtnZahlDemo;
  QPlainTextEdit* MemoZahl;
  std::unique_ptr<TZahlOne> zahlOne;  // the solver of the running search, for the cancel button
};
