#include "app/Arbeitsblatt.h"

#include <QProgressDialog>

#include "app/DateiSpeichern.h"
#include "app/Dialoge.h"
#include "app/Steuerelemente.h"
#include "app/Seite.h"
#include "backtracking/laufSteuerung.h"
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

  std::vector<TBlattSudoku> sudokus;
  {
    // The generator's trial solves are no search of the user's: their moves are not counted.
    const auto lauf = host.laufBeginnen(seite, {.knoepfe = TButtonSorte::abbrechen, .zaehlerZeigen = false});
    host.laufSteuerung().meldung("Bitte warten");
    QProgressDialog fortschritt(QStringLiteral("Die Sudokus für das Arbeitsblatt werden erzeugt …"),
                                QStringLiteral("Abbrechen"), 0, wunsch->anzahl, host.hauptfenster());
    fortschritt.setObjectName(QStringLiteral("ProgressArbeitsblatt"));
    fortschritt.setWindowTitle(QStringLiteral("Sudoku-Arbeitsblatt"));
    fortschritt.setWindowModality(Qt::WindowModal);
    fortschritt.setMinimumDuration(500);
    fortschritt.setAutoClose(false);
    fortschritt.setAutoReset(false);
    abbruch = false;
    laeuft = true;
    QObject::connect(&fortschritt, &QProgressDialog::canceled, &fortschritt, [this] { abbruch = true; });
    sudokus = sudokuBlatt::erzeugen(wunsch->anzahl, wunsch->stufe, abbruch, host.laufSteuerung(),
                                    [&fortschritt](int32_t n) { fortschritt.setValue(n); });
    laeuft = false;
  }
  if (abbruch || static_cast<int32_t>(sudokus.size()) < wunsch->anzahl) return;

  if (wunsch->drucker) {
    host.dialoge().drucken(QStringLiteral("Sudoku-Arbeitsblatt"), QPageLayout::Portrait,
                           [&](QPagedPaintDevice& geraet) { sudokuBlatt::malen(geraet, sudokus, wunsch->loesungen); });
  } else if (auto grund = dateiSpeichern::schreiben(datei, sudokuBlatt::pdf(sudokus, wunsch->loesungen))) {
    host.dialoge().fehler(*grund);
  }
}
