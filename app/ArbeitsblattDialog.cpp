/*
 * Builds the Sudoku worksheet dialog's form from widgets and reads it back as one
 * TArbeitsblattWunsch. The constructor takes the count and "ohne Raten" defaults from a
 * default-made TArbeitsblattWunsch, draws a fresh start value, and lays the rows out above the
 * Erzeugen/Abbrechen buttons. wunsch() reads every control at the time it is called. The level
 * list is filled from the file's stufen array in its own order, so a list index maps straight back
 * to an entry of that array.
 */
#include "app/ArbeitsblattDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "lib/zufall.h"
#include "sudoku/SudokuBlatt.h"
#include "sudoku/Sudgenerator.h"

namespace {
// The levels in the order of the list; the first means any level.
constexpr std::optional<TStufe> stufen[] = {std::nullopt, TStufe::leicht, TStufe::mittel, TStufe::schwer};
}  // namespace

TArbeitsblattDialog::TArbeitsblattDialog(QWidget* eltern) : QDialog(eltern) {
  setObjectName(QStringLiteral("DialogArbeitsblatt"));
  setWindowTitle(tr("Sudoku-Arbeitsblatt"));

  SpinEditArbeitsblattAnzahl = new QSpinBox(this);
  SpinEditArbeitsblattAnzahl->setObjectName(QStringLiteral("SpinEditArbeitsblattAnzahl"));
  // The count is at least 1 and at most sudokuBlatt::hoechstens; the spin box keeps typed values
  // inside that range.
  SpinEditArbeitsblattAnzahl->setRange(1, sudokuBlatt::hoechstens);
  SpinEditArbeitsblattAnzahl->setValue(TArbeitsblattWunsch{}.anzahl);

  ComboBoxArbeitsblattStufe = new QComboBox(this);
  ComboBoxArbeitsblattStufe->setObjectName(QStringLiteral("ComboBoxArbeitsblattStufe"));
  // Entry i of the list shows stufen[i]: the nullopt first entry is labelled "beliebig", the
  // others take the generator's own level text. Reordering the array therefore reorders the list
  // and wunsch() together.
  for (const auto& s : stufen)
    ComboBoxArbeitsblattStufe->addItem(s ? QString::fromStdString(TSudokuGenerator::stufenText(*s)) : tr("beliebig"));

  CheckBoxArbeitsblattOhneRaten = new QCheckBox(tr("ohne Raten lösbar"), this);
  CheckBoxArbeitsblattOhneRaten->setObjectName(QStringLiteral("CheckBoxArbeitsblattOhneRaten"));
  CheckBoxArbeitsblattOhneRaten->setChecked(TArbeitsblattWunsch{}.ohneRaten);

  // Four digits are easy to copy from a sheet's number; any value up to the maximum works.
  SpinEditArbeitsblattStartwert = new QSpinBox(this);
  SpinEditArbeitsblattStartwert->setObjectName(QStringLiteral("SpinEditArbeitsblattStartwert"));
  SpinEditArbeitsblattStartwert->setRange(1, 999999);
  // The default is 1000 plus zufall::zahl(9000), drawn anew for each dialog, so the same sheet is
  // not offered twice by default.
  SpinEditArbeitsblattStartwert->setValue(1000 + zufall::zahl(9000));

  CheckBoxArbeitsblattLoesungen = new QCheckBox(tr("Lösungen anhängen"), this);
  CheckBoxArbeitsblattLoesungen->setObjectName(QStringLiteral("CheckBoxArbeitsblattLoesungen"));
  CheckBoxArbeitsblattLoesungen->setChecked(true);

  RadioButtonArbeitsblattPdf = new QRadioButton(tr("PDF-Datei"), this);
  RadioButtonArbeitsblattPdf->setObjectName(QStringLiteral("RadioButtonArbeitsblattPdf"));
  RadioButtonArbeitsblattDrucker = new QRadioButton(tr("Drucker"), this);
  RadioButtonArbeitsblattDrucker->setObjectName(QStringLiteral("RadioButtonArbeitsblattDrucker"));
  // Both radio buttons are children of this dialog, so checking one unchecks the other; PDF is the
  // default, and wunsch() reads only the printer button.
  RadioButtonArbeitsblattPdf->setChecked(true);
  auto* ziel = new QHBoxLayout;
  ziel->addWidget(RadioButtonArbeitsblattPdf);
  ziel->addWidget(RadioButtonArbeitsblattDrucker);
  ziel->addStretch();

  auto* formular = new QFormLayout;
  formular->addRow(tr("Anzahl der Sudokus:"), SpinEditArbeitsblattAnzahl);
  formular->addRow(tr("Schwierigkeitsgrad:"), ComboBoxArbeitsblattStufe);
  formular->addRow(QString(), CheckBoxArbeitsblattOhneRaten);
  formular->addRow(tr("Startwert:"), SpinEditArbeitsblattStartwert);
  formular->addRow(QString(), CheckBoxArbeitsblattLoesungen);
  formular->addRow(tr("Ausgabe:"), ziel);

  auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  knoepfe->button(QDialogButtonBox::Ok)->setText(tr("Erzeugen"));
  knoepfe->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
  connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* spalte = new QVBoxLayout(this);
  spalte->addLayout(formular);
  spalte->addWidget(knoepfe);
  // Comes after all rows and buttons are in the layout, because sizeHint depends on them; the
  // dialog then cannot be resized.
  setFixedSize(sizeHint());
}

TArbeitsblattWunsch TArbeitsblattDialog::wunsch() const {
  TArbeitsblattWunsch w;
  w.anzahl = SpinEditArbeitsblattAnzahl->value();
  // currentIndex is -1 when no item is current; std::max maps that to stufen[0], any level. Index
  // 2 gives TStufe::mittel.
  w.stufe = stufen[std::max(0, ComboBoxArbeitsblattStufe->currentIndex())];
  w.loesungen = CheckBoxArbeitsblattLoesungen->isChecked();
  w.ohneRaten = CheckBoxArbeitsblattOhneRaten->isChecked();
  // The spin box keeps the value between 1 and 999999, so the cast to uint32_t never sees a
  // negative number.
  w.startwert = static_cast<uint32_t>(SpinEditArbeitsblattStartwert->value());
  w.drucker = RadioButtonArbeitsblattDrucker->isChecked();
  return w;
}
