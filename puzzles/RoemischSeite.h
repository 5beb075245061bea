#pragma once
// The "Verbund" page: a terrace of chosen width and height is tiled in the Roman bond with the
// tile sizes checked, at once or tile by tile as a demonstration.

#include "app/Seite.h"
#include <QObject>
#include <memory>

#include "puzzles/Roemisch.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QSpinBox;
class TBitBtn;
class TLeinwandWidget;

class TRoemischSeite : public TSeite {
  Q_OBJECT
 public:
  explicit TRoemischSeite(TSeitenHost& host);
  ~TRoemischSeite() override;
  std::vector<TBildTeil> bildTeile() const override;
  bool* abbruchZiel() override;

  void SpinEditVerbundBreiteChange();
  void SpinEditVerbundHoeheChange();
  void fliesenSortenMengeSetzen();
  void BitBtnVerbundOneClick();
  void BitBtnDemoVerbundOneClick();

  // The tile kinds checked.
  TSortenMenge fliesenSortenMenge;

 private:
  void verbundSuchen(bool demo);
  // The image takes the terrace size of the spin edits and is cleared.
  void bildGroesseSetzen();

  QLabel* LabelVerbundBreite;
  QSpinBox* SpinEditVerbundBreite;
  QLabel* LabelVerbundHoehe;
  QSpinBox* SpinEditVerbundHoehe;
  TLeinwandWidget* ImageVerbund;
  QFrame* PanelFliesenSorte;
  QCheckBox* CheckBox6060;
  QCheckBox* CheckBox6040;
  QCheckBox* CheckBox4040;
  QCheckBox* CheckBox4020;
  QCheckBox* CheckBox2020;
  TBitBtn* BitBtnVerbundOne;
  TBitBtn* BitBtnDemoVerbundOne;
  QPlainTextEdit* MemoVerbund;
  // Drawing object and solver of the last run (at first the one of start-up).
  std::unique_ptr<TGraphikRoemVerbundOne> graphikRoemVerbund;
};
