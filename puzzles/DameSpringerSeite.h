#pragma once
// The "Damen/Springer" page: n queens or the knight's tour on an n×n board, one solution, a
// demonstration, or all solutions shown one after another.

#include "app/Seite.h"
#include <QObject>
#include <cstdint>
#include <memory>
#include <vector>

#include "puzzles/Dame.h"
#include "puzzles/DameSpringerGraphik.h"
#include "puzzles/Springer.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class TBitBtn;
class TLeinwandWidget;
class TUpDown;

class TDameSpringerSeite : public TSeite {
  Q_OBJECT
 public:
  explicit TDameSpringerSeite(TSeitenHost& host);
  ~TDameSpringerSeite() override;
  bool* abbruchZiel() override;
  void gezeigt() override { TabSheetDameSpringerShow(); }
  std::vector<TBildTeil> bildTeile() const override;

  void TabSheetDameSpringerShow();
  void UpDownDSBrettGroesseClick(bool hoch);
  void BitBtnDSOneClick();
  void BitBtnDSDemoClick();
  void BitBtnDSAllClick();

 private:
  void dameSpringerEineLoesungSuchen(bool demo);
  void dameSpringerAlleLoesungenSuchen();
  bool dameGewaehlt() const;
  // Replaces the selected puzzle's solver by a new one for this run.
  TBackAll& loeserErneuern(bool dame);
  void keineLoesungMelden(bool dame);
  // The knight's searches take long: say so and paint it before they start.
  void warteText(const QString& text);
  // The knight's board names its columns and rows on its edges, as the knight's moves are named
  // ("Springer nach C3"); the queens count their rows from the top and get none.
  void randBeschriften();

  QFrame* PanelDS;
  QRadioButton* RadioButtonDame;
  QRadioButton* RadioButtonSpringer;
  QLabel* LabelDS;
  QLineEdit* EditDameBrettGroesse;
  TUpDown* UpDownDSBrettGroesse;
  QLineEdit* EditDS;
  TLeinwandWidget* DrawGridDS;
  TBitBtn* BitBtnDSDemo;
  TBitBtn* BitBtnDSOne;
  TBitBtn* BitBtnDSAll;
  QCheckBox* CheckBoxWarnsdorff;
  QPlainTextEdit* MemoDS;
  // The column letters below the board and the row numbers to its left, for the largest board.
  std::vector<QLabel*> randSpalten;
  std::vector<QLabel*> randZeilen;

  int32_t brettGroesse = 8;
  std::unique_ptr<TGraphikDameSpringer> graphikDameSpringer;
  // The most recent solver of each puzzle: kept until the next run, so the page can redraw it.
  std::unique_ptr<TDameAll> dameAll;
  std::unique_ptr<TSpringerAll> springerAll;
};
