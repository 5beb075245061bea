#pragma once
// The "Puzzle" page: a sliding-puzzle position set up by typing, "Reset" or "Mischen", a
// shortest solution at once or as a demonstration, and the found moves played step by step.

#include "app/Bearbeitung.h"
#include "app/Seite.h"
#include "app/StringGrid.h"
#include <QObject>
#include <QStringList>
#include <array>
#include <memory>

#include "puzzles/Schiebepuzzle.h"

class QPlainTextEdit;
class QTableWidget;
class QTableWidgetItem;
class TBitBtn;

class TSchiebepuzzleSeite : public TSeite {
  Q_OBJECT
 public:
  explicit TSchiebepuzzleSeite(TSeitenHost& host);
  ~TSchiebepuzzleSeite() override;
  std::vector<TBildTeil> bildTeile() const override;
  bool* abbruchZiel() override;
  QUndoStack* undoStapel() override { return &bearbeitung.stapel(); }
  // The page has no show event of its own and leaves the panel as it is.
  void gezeigt() override {}

  void BitBtnPuzzleResetClick();
  void BitBtnPuzzleMischenClick();
  void BitBtnPuzzleBestClick();
  void BitBtnPuzzleDemoBestClick();
  void BitBtnPuzzleAusfuehrenClick();
  // Shows the start position again and lists the moves of the best solution.
  void zeigePuzzleLoesung();

  // The position read at the last search, played on by "Ausführen", and the empty cell as the
  // page knows it.
  TPuzzleFeld pFeld;
  TPuzzleKoordinaten posLeerFeld{2, 1};

 private:
  void zielstellungSetzen();
  void puzzleMischen();
  bool puzzleEingabePruefen();
  void puzzleLesen();
  void puzzleSuchen(bool demo);
  void puzzleLoesen(bool demo);
  void loesungAusfuehren();
  std::array<std::string, 6> zellen() const;
  void zellenSetzen(const std::array<std::string, 6>& z);
  // Writes a field into the grid (cell [x, y] into column x, row y).
  void feldZeigen(const TPuzzleFeld& feld);
  void zelleSetzen(int spalte, int zeile, const QString& text);
  void zelleGeaendert(QTableWidgetItem* item);
  // After the user's typing or an undo: the empty cell is where the texts say, and a stored
  // solution is not for this position.
  void eingabeUebernehmen();
  void stellungSetzen(const QStringList& texte);

  QTableWidget* StringGridPuzzle;
  TBitBtn* BitBtnPuzzleMischen;
  TBitBtn* BitBtnPuzzleReset;
  TBitBtn* BitBtnPuzzleBest;
  TBitBtn* BitBtnPuzzleDemoBest;
  QPlainTextEdit* MemoPuzzle;
  TBitBtn* BitBtnPuzzleAusfuehren;
  QPlainTextEdit* MemoPuzzleHinweis;
  std::unique_ptr<TPuzzleBest> puzzleBest;  // the last search, kept for "Ausführen"
  bool seitenEingabe = false;  // the page itself writes the grid: not the user's typing
  // Every tile typed or cleared, "Mischen" and "Reset" can be undone.
  TBearbeitung<QStringList> bearbeitung{[this] { return stringGrid::texte(StringGridPuzzle); },
                                        [this](const QStringList& t) { stellungSetzen(t); }};
};
