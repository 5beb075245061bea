#pragma once
// The "Labyrinth" page: draw a maze, place a man and a woman, save and load it, and search the
// man's way to the woman (first, shortest, all), the first two also as a demonstration.

#include "app/Bearbeitung.h"
#include "app/Seite.h"
#include <QObject>
#include <chrono>
#include <memory>

#include "puzzles/Laby.h"

class QLineEdit;
class QPlainTextEdit;
class TBitBtn;
class TLeinwandWidget;
class TSpeedButton;

class TLabySeite : public TSeite {
  Q_OBJECT
 public:
  explicit TLabySeite(TSeitenHost& host);
  ~TLabySeite() override;
  std::vector<TBildTeil> bildTeile() const override;
  bool* abbruchZiel() override;
  void gezeigt() override { TabSheetLabyrinthShow(); }
  std::optional<TDateiArt> dateiArt() const override { return TDateiArt::labyrinth; }
  void dateiOeffnen(const QString& name) override;
  bool geaendert() const override { return labyrinthGeaendert(); }
  bool speichern() override { return labyrinthSpeichern(); }
  QUndoStack* undoStapel() override { return &bearbeitung.stapel(); }

  void TabSheetLabyrinthShow();
  void SpeedBtnLabyNeuClick();
  void SpeedButtonLabyWandClick();
  void SpeedButtonLabyMannClick();
  void SpeedButtonLabyFrauClick();
  void SpeedButtonLabyLadenClick();
  void SpeedButtonSpeichernLabyClick();
  void DrawGridLabySelectCell(int c, int r);
  void BitBtnLabyOneClick();
  void BitBtnLabyDemoOneClick();
  void BitBtnLabyBestClick();
  void BitBtnLabyDemoBestClick();
  void BitBtnLabyAlleClick();

  // The maze as edited, with its man and woman; and what a click on a cell sets.
  TLabyEntwurf entwurf;
  TLabyzustand labyZustand = TLabyzustand::wand;
  // Pause between the cells of a replayed way, handed to every new drawing object.
  std::chrono::milliseconds wegPause{100};

 private:
  void labyrinthInitialisieren();
  bool labyPersonenPruefen();
  void labyEineLoesungSuchen(bool demo);
  void labyBesteLoesungSuchen(bool demo);
  void labyAlleLoesungenSuchen();
  // "Eine Lösung" and "Beste Lösung" differ only in the search and the way shown.
  void labyWegSuchen(bool beste, bool demo);
  // Replaces the drawing object by a fresh one for a run, built from the edited maze.
  void graphikLabyErneuern(bool pers);
  void modusSetzen(TLabyzustand zustand);
  // Writes the maze to a file the user chooses; false when the dialog was cancelled or the
  // writing failed.
  bool labyrinthSpeichern();
  // Replaces the maze by the file's, or shows why the file is refused.
  void labyrinthLaden(const QString& name);
  // The maze differs from the one last saved or loaded (an empty maze holds nothing).
  bool labyrinthGeaendert() const;
  // An undone or redone maze: shown, in the mode the page is in.
  void entwurfSetzen(const TLabyEntwurf& e);
  // Before the maze is replaced: asks whether to save a changed maze first; false when it is
  // to be kept.
  bool labyrinthAufgeben();
  void meldung(const QString& text);
  // Texts said in several places, in the language shown.
  static QString wandHinweis();
  static QString keineLoesung();

  TSpeedButton* SpeedBtnLabyNeu;
  TSpeedButton* SpeedButtonLabyLaden;
  TSpeedButton* SpeedButtonSpeichernLaby;
  TSpeedButton* SpeedButtonLabyWand;
  TSpeedButton* SpeedButtonLabyMann;
  TSpeedButton* SpeedButtonLabyFrau;
  TLeinwandWidget* DrawGridLaby;
  QLineEdit* EditLaby;
  TBitBtn* BitBtnLabyOne;
  TBitBtn* BitBtnLabyDemoOne;
  TBitBtn* BitBtnLabyBest;
  TBitBtn* BitBtnLabyDemoBest;
  TBitBtn* BitBtnLabyAlle;
  QPlainTextEdit* MemoLaby;
  std::unique_ptr<TGraphikLabyBacktrack> graphikLaby;  // drawing object and solver of the last run
  // Every click that changes the maze, and "Neues Labyrinth", can be undone.
  TBearbeitung<TLabyEntwurf> bearbeitung{[this] { return entwurf; },
                                         [this](const TLabyEntwurf& e) { entwurfSetzen(e); }};
};
