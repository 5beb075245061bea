#pragma once
// The "Sudoku" page: type or load a Sudoku, solve it by the logical methods (with the
// backtracking as fallback) or by backtracking alone, watch every explained step in a
// demonstration, save it, and see a second solution when there is one.

#include "app/Bearbeitung.h"
#include "app/Seite.h"
#include <QObject>
#include <QString>
#include <array>
#include <memory>

#include "sudoku/SudokuGraphik.h"

class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class TBitBtn;
class TFormSudoku;
class TLeinwandWidget;
class TSpeedButton;
class TSudokuArbeitsblatt;
class TSudokuGitter;

// What the user edits on the page and undo restores: the grid's texts as typed, the Sudoku read
// from it and its start Sudoku (the red digits), and the level of a generated one.
struct TSudokuEingabe {
  std::array<QString, 81> zellen;
  TSudokuFeld feld;
  TSudokuFeld anfang;
  QString stufe;
  bool operator==(const TSudokuEingabe&) const = default;
};

class TSudokuSeite : public TSeite {
  Q_OBJECT
 public:
  explicit TSudokuSeite(TSeitenHost& host);
  ~TSudokuSeite() override;
  std::vector<TBildTeil> bildTeile() const override;
  bool* abbruchZiel() override;
  QWidget* fokusWidget() const override;
  std::optional<TDateiArt> dateiArt() const override { return TDateiArt::sudoku; }
  void dateiOeffnen(const QString& name) override { sudokuLaden(name); }
  QUndoStack* undoStapel() override { return &bearbeitung.stapel(); }

  void SpeedButtonSudokuNeuClick();
  void SpeedButtonSudokuOeffnenClick();
  void SpeedButtonSudokuSpeichernClick();
  void SpeedButtonSudokuResetClick();
  void SpeedButtonSudokuErzeugenClick();
  void BitBtnErlaeuterungClick();
  void BitBtnSchliessenErlaeuterungClick();
  void BitBtnSudokuOneClick();
  void BitBtnDemoSudokuClick();
  void BitBtnArbeitsblattClick();
  // The keys of the grid and of its cell editor (`quelle`); returns whether the key is consumed.
  bool StringGridSudokuKeyDown(QObject* quelle, QKeyEvent* taste);

  // Reads and checks the grid into sudoFeld; on success it is also the start Sudoku.
  void sudokuEinlesen(bool& fehler);
  // Reads and checks the grid into feld, with the error box on a fault (the cells read before
  // it are already stored); returns whether it was read without error.
  bool gitterLesen(TSudokuFeld& feld);
  void sudokuLoesen();
  // Shows sudoFeld in the grid and blanks the candidate grid.
  void sudokuFeldZeigen();
  // Generates a new Sudoku, shows it as the start Sudoku and its level in EditStufe.
  void sudokuErzeugen();

  // The page's current Sudoku (what was last read, loaded or generated) and the start Sudoku
  // that "Sudoku zurücksetzen" restores and whose digits are drawn red.
  TSudokuFeld sudoFeld;
  TSudokuFeld sudoAnffeld;

 private:
  TSudokuMitGraphik::TGitterAusgabe ausgabe(TSudokuGitter* gitter);
  // The run behind both run buttons: lock the window, solve, unlock.
  void sudokuLauf(bool demo);
  // The explanation window where it covers none of the page.
  void erlaeuterungPlatzieren();
  // Shows the file's Sudoku as the new start Sudoku, or why the file is refused.
  void sudokuLaden(const QString& name);
  TSudokuEingabe eingabe() const;
  void eingabeSetzen(const TSudokuEingabe& e);

  TSudokuGitter* StringGridSudoku;
  TLeinwandWidget* DrawGridSudokuKandidaten;
  QLabel* LabelSudokufeld;
  QLabel* LabelSudokuKandidaten;
  QLabel* LabelSudokuVersuche;
  TSpeedButton* SpeedButtonSudokuNeu;
  TSpeedButton* SpeedButtonSudokuOeffnen;
  TSpeedButton* SpeedButtonSudokuSpeichern;
  TSpeedButton* SpeedButtonSudokuReset;
  TSpeedButton* SpeedButtonSudokuErzeugen;
  QLineEdit* EditStufe;
  TBitBtn* BitBtnErlaeuterung;
  TBitBtn* BitBtnArbeitsblatt;
  QFrame* PanelErlaeuterung;
  QPlainTextEdit* MemoErlaeuterung;
  TBitBtn* BitBtnSchliessenErlaeuterung;
  TBitBtn* BitBtnSudokuOne;
  TBitBtn* BitBtnDemoSudoku;
  QRadioButton* RadioButtonSudokuKombinatorik;
  QRadioButton* RadioButtonSudokuBacktracking;
  QGroupBox* GroupBoxSudokuBacktracking;
  QRadioButton* RadioButtonSudokuSpaltenweise;
  QRadioButton* RadioButtonSudokuZeilenweise;
  QRadioButton* RadioButtonSudokuBlockweise;
  QRadioButton* RadioButtonSudokuWenigste;
  QLineEdit* EditSudokuVersuche;
  QPlainTextEdit* MemoBlocknummerierung;
  QPlainTextEdit* MemoRegeln;
  TFormSudoku* formSudoku;  // the second-solution window, owned by the main window
  std::unique_ptr<TSudokuMitGraphik> sudokuMitGraphik;  // the solver, only while a solve runs
  std::unique_ptr<TSudokuArbeitsblatt> arbeitsblatt;
  // Every digit typed or cleared, "Sudoku löschen", "Sudoku zurücksetzen" and a generated Sudoku
  // can be undone.
  TBearbeitung<TSudokuEingabe> bearbeitung{[this] { return eingabe(); },
                                           [this](const TSudokuEingabe& e) { eingabeSetzen(e); }};
};
