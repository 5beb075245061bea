#include "app/Arbeitsblatt.h"

#include <QProgressDialog>
#include <limits>

#include "app/DateiSpeichern.h"
#include "app/main.h"
#include "lib/zufall.h"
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

  const TBlattAngaben angaben{wunsch->startwert, wunsch->stufe, wunsch->ohneRaten};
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
    // The start value makes the sheet: the same value, level and choice give the same Sudokus.
    // Afterwards the session's own sequence goes on from a value drawn from it, so that the
    // page's "Sudoku erzeugen" does not repeat the sheet and a seeded session stays repeatable.
    const int32_t weiter = zufall::zahl(std::numeric_limits<int32_t>::max());
    zufall::startwertSetzen(angaben.startwert);
    sudokus = sudokuBlatt::erzeugen(
        wunsch->anzahl, wunsch->stufe, abbruch, form, [&fortschritt](int32_t n) { fortschritt.setValue(n); },
        angaben.ohneRaten);
    zufall::startwertSetzen(static_cast<uint64_t>(weiter));
    laeuft = false;
  }
  form.steuerungUmschalten(true);
  if (abbruch || static_cast<int32_t>(sudokus.size()) < wunsch->anzahl) return;

  if (wunsch->drucker) {
    form.dialoge().drucken(QStringLiteral("Sudoku-Arbeitsblatt"), QPageLayout::Portrait,
                           [&](QPagedPaintDevice& geraet) { sudokuBlatt::malen(geraet, sudokus, wunsch->loesungen, angaben); });
  } else if (auto grund = dateiSpeichern::schreiben(datei, sudokuBlatt::pdf(sudokus, wunsch->loesungen, angaben))) {
    form.dialoge().fehler(*grund);
  }
}
