#pragma once
// The small dialog of the Sudoku page's "Arbeitsblatt": how many Sudokus, which level, whether
// they must be solvable without guessing, the start value the sheet is made from (a new one
// each time; typed in from a sheet's number it makes that sheet again), whether the solutions
// are appended, and whether the sheet becomes a PDF file or goes to the printer.

#include <QDialog>

#include "app/Dialoge.h"

class QCheckBox;
class QComboBox;
class QRadioButton;
class QSpinBox;

class TArbeitsblattDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TArbeitsblattDialog(QWidget* eltern);
  TArbeitsblattWunsch wunsch() const;

 private:
  QSpinBox* SpinEditArbeitsblattAnzahl;
  QComboBox* ComboBoxArbeitsblattStufe;
  QCheckBox* CheckBoxArbeitsblattOhneRaten;
  QSpinBox* SpinEditArbeitsblattStartwert;
  QCheckBox* CheckBoxArbeitsblattLoesungen;
  QRadioButton* RadioButtonArbeitsblattPdf;
  QRadioButton* RadioButtonArbeitsblattDrucker;
};
