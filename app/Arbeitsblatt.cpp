#include "app/Arbeitsblatt.h"

#include <QProgressDialog>
#include <QCoreApplication>
#include <limits>

#include "app/DateiSpeichern.h"
#include "app/Dialoge.h"
#include "app/Steuerelemente.h"
#include "app/Seite.h"
#include "backtracking/laufSteuerung.h"
#include "lib/zufall.h"
#include "sudoku/SudokuBlatt.h"

TSudokuArbeitsblatt::TSudokuArbeitsblatt(TSeitenHost& h, TSeite& s) : host(h), seite(s) {}

void TSudokuArbeitsblatt::ausgeben() {
  if (host.laufAktiv()) return;
  const std::optional<TArbeitsblattWunsch> wunsch = host.dialoge().arbeitsblatt();
  if (!wunsch) return;
  // The file name first: nobody should wait for Sudokus only to cancel the file dialog.
  QString datei;
  if (!wunsch->drucker) {
    datei = host.dialoge().dateiSpeichern(dateiDialoge::SaveDialogArbeitsblatt);
    if (datei.isEmpty()) return;
  }

  const TBlattAngaben angaben{wunsch->startwert, wunsch->stufe, wunsch->ohneRaten};
  std::vector<TBlattSudoku> sudokus;
  {
    // The generator's trial solves are no search of the user's: their moves are not counted.
    const auto lauf = host.laufBeginnen(seite, {.knoepfe = TButtonSorte::abbrechen, .zaehlerZeigen = false});
    host.laufSteuerung().meldung(QCoreApplication::translate("TSudokuArbeitsblatt", "Bitte warten").toStdString());
    QProgressDialog fortschritt(QCoreApplication::translate("TSudokuArbeitsblatt", "Die Sudokus für das Arbeitsblatt werden erzeugt …"),
                                QCoreApplication::translate("TSudokuArbeitsblatt", "Abbrechen"), 0, wunsch->anzahl, host.hauptfenster());
    fortschritt.setObjectName(QStringLiteral("ProgressArbeitsblatt"));
    fortschritt.setWindowTitle(QCoreApplication::translate("TSudokuArbeitsblatt", "Sudoku-Arbeitsblatt"));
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
        wunsch->anzahl, wunsch->stufe, abbruch, host.laufSteuerung(), [&fortschritt](int32_t n) { fortschritt.setValue(n); },
        angaben.ohneRaten);
    zufall::startwertSetzen(static_cast<uint64_t>(weiter));
    laeuft = false;
  }
  if (abbruch || static_cast<int32_t>(sudokus.size()) < wunsch->anzahl) return;

  if (wunsch->drucker) {
    host.dialoge().drucken(QCoreApplication::translate("TSudokuArbeitsblatt", "Sudoku-Arbeitsblatt"), QPageLayout::Portrait,
                           [&](QPagedPaintDevice& geraet) { sudokuBlatt::malen(geraet, sudokus, wunsch->loesungen, angaben); });
  } else if (auto grund = dateiSpeichern::schreiben(datei, sudokuBlatt::pdf(sudokus, wunsch->loesungen, angaben))) {
    host.dialoge().fehler(*grund);
  }
}
