#include "app/Arbeitsblatt.h"

#include <QProgressDialog>

#include "app/DateiSpeichern.h"
#include "app/main.h"
#include "sudoku/SudokuBlatt.h"

TSudokuArbeitsblatt::TSudokuArbeitsblatt(TForm1& f) : form(f) {}

void TSudokuArbeitsblatt::ausgeben() {
  if (form.laufAktiv()) return;
  const std::optional<TArbeitsblattWunsch> wunsch = form.dialoge().arbeitsblatt();
  if (!wunsch) return;
  // The file name first: nobody should wait for Sudokus only to cancel the file dialog.
  QString datei;
  if (!wunsch->drucker) {
    datei = form.dialoge().dateiSpeichern(dateiDialoge::SaveDialogArbeitsblatt);
    if (datei.isEmpty()) return;
  }

  form.tabSheetAktiv = TTabSheetAktiv::sudo;
  form.buttonSorte = TButtonSorte::abbrechen;
  // The generator's trial solves are no search of the user's: their moves are not counted.
  form.ohneZugZaehler();
  form.steuerungUmschalten(false);
  form.meldung("Bitte warten");
  std::vector<TBlattSudoku> sudokus;
  {
    QProgressDialog fortschritt(QStringLiteral("Die Sudokus für das Arbeitsblatt werden erzeugt …"),
                                QStringLiteral("Abbrechen"), 0, wunsch->anzahl, &form);
    fortschritt.setObjectName(QStringLiteral("ProgressArbeitsblatt"));
    fortschritt.setWindowTitle(QStringLiteral("Sudoku-Arbeitsblatt"));
    fortschritt.setWindowModality(Qt::WindowModal);
    fortschritt.setMinimumDuration(500);
    fortschritt.setAutoClose(false);
    fortschritt.setAutoReset(false);
    abbruch = false;
    laeuft = true;
    QObject::connect(&fortschritt, &QProgressDialog::canceled, &fortschritt, [this] { abbruch = true; });
    sudokus = sudokuBlatt::erzeugen(wunsch->anzahl, wunsch->stufe, abbruch, form,
                                    [&fortschritt](int32_t n) { fortschritt.setValue(n); });
    laeuft = false;
  }
  form.steuerungUmschalten(true);
  if (abbruch || static_cast<int32_t>(sudokus.size()) < wunsch->anzahl) return;

  if (wunsch->drucker) {
    form.dialoge().drucken(QStringLiteral("Sudoku-Arbeitsblatt"), QPageLayout::Portrait,
                           [&](QPagedPaintDevice& geraet) { sudokuBlatt::malen(geraet, sudokus, wunsch->loesungen); });
  } else if (auto grund = dateiSpeichern::schreiben(datei, sudokuBlatt::pdf(sudokus, wunsch->loesungen))) {
    form.dialoge().fehler(*grund);
  }
}
