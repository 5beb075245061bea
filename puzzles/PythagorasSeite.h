#pragma once
// The "Pythagoras" page: two given pieces and one sought piece of a right triangle; the
// shortest chain of relations at once or as a demonstration.

#include "app/Seite.h"
#include <QObject>
#include <QStringList>
#include <array>
#include <memory>

#include "puzzles/Pythagoras.h"

class QCheckBox;
class QGroupBox;
class QPlainTextEdit;
class QRadioButton;
class TBitBtn;

class TPythagorasSeite : public TSeite {
  Q_OBJECT
 public:
  explicit TPythagorasSeite(TSeitenHost& host);
  ~TPythagorasSeite() override;
  std::vector<TBildTeil> bildTeile() const override;
  bool* abbruchZiel() override;

  void BitBtnPythBestClick();
  void BitBtnDemoPythBestClick();

 private:
  // The task memo: how a piece is found, then the seven relations.
  static QStringList erklaerung();
  bool pythGegebeneStueckeLesen(Tset& geg);
  char16_t pythGesuchtesStueckLesen() const;
  void pythSuchen(bool demo);

  QGroupBox* GroupBoxPyth;
  QCheckBox* CheckBoxA;
  QCheckBox* CheckBoxB;
  QCheckBox* CheckBoxC;
  QCheckBox* CheckBoxH;
  QCheckBox* CheckBoxP;
  QCheckBox* CheckBoxQ;
  QGroupBox* RadioGroupPyth;
  QRadioButton* RadioButtonA;
  QRadioButton* RadioButtonB;
  QRadioButton* RadioButtonC;
  QRadioButton* RadioButtonH;
  QRadioButton* RadioButtonP;
  QRadioButton* RadioButtonQ;
  TBitBtn* BitBtnPythBest;
  TBitBtn* BitBtnDemoPythBest;
  QPlainTextEdit* MemoPyth;
  QPlainTextEdit* MemoPyth2;
  std::unique_ptr<TPythBacktrack> pythBacktrack;  // the solver of the running search, for the cancel button
};
