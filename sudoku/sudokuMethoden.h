#pragma once
// The logical methods a person uses by hand, each producing an explained step (a German
// sentence and coloured marks on the candidate grid), the loops that repeat them, the fixed
// order of the sweep, the difficulty level, and loesen, which falls back to the backtracking.
//
// A step lives in infoListe until it is applied: the explanation as a TString first, then one
// TMarkierElement per marked cell. Applying it (schrittAusgeben -> infoListeAusgeben) removes
// the red digits; the display class TSudokuMitGraphik draws and pauses in between through the
// hooks farbigUnterlegen, cycleListeMarkieren and anzeigen, which draw nothing here.
//
// Cells in texts are written "(row/column)", except in the rectangular Y-wing.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "lib/uebersetzung.h"
#include "sudoku/Sudoku.h"

// One marked cell of a step: green digits justify the step, red ones are removed by it.
class TMarkierElement : public TBase {
 public:
  TMarkierElement(TIndizes pi, TZiffernMenge pm, TZiffernMenge pl) : i(pi), markiermenge(pm), loeschmenge(pl) {}
  std::string className() const override { return "TMarkierElement"; }
  using TBase::compare;
  // 0 when tb marks the same cell, 2 otherwise.
  int32_t compare(TBase& tb) override;

  TIndizes i;
  TZiffernMenge markiermenge;
  TZiffernMenge loeschmenge;
};

class TSudoku : public TSudokuBackAll {
 public:
  TSudoku(const TSudokuFeld& sudoFeld, TSudokuReihenfolge pReihenfolge);
  ~TSudoku() override;

  // Solves the Sudoku of sudokuFeld: with kombinatorisch by the logical methods first (grading
  // stufe), then, unless they completed it or the run was cancelled, by the backtracking.
  // Afterwards sudokuFeld holds the grid as the logical steps left it. A cancelled run counts
  // as successful.
  void loesen(bool kombinatorisch, bool& erfolgreich);

  // The level after the backtracking had to finish what the logical methods left: easy
  // becomes hard above 100 trial moves and medium otherwise, medium becomes hard above 200.
  static TStufe stufeNachBacktracking(TStufe stufe, int32_t anzVersuche);

  // What the user is told after a solve that neither succeeded nor was cancelled: that there is
  // no solution once the search has tried everything or a cell has no candidate left; that the
  // program cannot solve it yet only where it gave up without deciding.
  std::string ohneErfolgText() const;
  // The German sources; ohneErfolgText gives them in the chosen language.
  static constexpr const char* keineLoesung = TEXT_MERKEN("TSudoku", "Dieses Sudoku hat keine Lösung.");
  static constexpr const char* nochNichtLoesbar = TEXT_MERKEN("TSudoku", "Dieses Sudoku kann ich noch nicht lösen");

  // Shows and applies the current step: the cycle is drawn (demonstration only) and emptied;
  // every mark is coloured and its red digits leave its cell; geaendert is set; the text is
  // shown (with the pause of a demonstration); infoListe and indizesListe end up empty.
  virtual void infoListeAusgeben();

  // Display hooks; the plain solver shows nothing.
  virtual void sudokuKandidatenFeldAnzeigen();
  virtual void cycleListeMarkieren();

  // The step in infoListe: its text, or empty when there is none.
  std::string schrittText();

  // The explanations of the steps in the chosen language, one whole sentence for each case (the
  // size of the set, the kind of unit), so that a translation words each case as its language
  // needs. Cells are (row/column); `einheit`, `linie` and n are the numbers of the unit.
  static std::string nakedSingleText(int32_t d, TIndizes zelle);
  static std::string hiddenSingleText(TSudokuReihenfolge reihe, int32_t d, int32_t einheit, TIndizes zelle);
  static std::string pointingText(int32_t anzahl, bool zeilen, int32_t d, int32_t linie, int32_t block);
  static std::string nakedSubsetText(TZiffernMenge d, TSudokuReihenfolge reihe, int32_t n);
  static std::string hiddenSubsetText(TZiffernMenge d, TSudokuReihenfolge reihe, int32_t n);

  // Auxiliary operations.
  static int32_t kandidatenAnzahl(TZiffernMenge menge, int32_t& letzter);
  static std::string mengeToString(TZiffernMenge menge, bool klammern);
  static int32_t einzigeZiffer(TZiffernMenge menge);
  static bool gleicherBlock(TIndizes z1, TIndizes z2);
  static bool gleicheZelle(TIndizes z1, TIndizes z2);

 protected:
  // The five passes of singles, intersections and subsets. Each first clears geaendert and
  // applies every step it finds at once, so geaendert tells whether it changed anything.
  void nakedSinglesSuchen();
  void hiddenSinglesSuchen();
  void pointingSuchen();
  void nakedSubsetsSuchen(int32_t anzahl);
  void hiddenSubsetsSuchen(int32_t anzahl);
  void singleCyclesSuchen();
  void yWingsSuchen();

  // The loops: each repeats its pass until it changes nothing, and grades the level.
  void singlesAnwenden();
  void pointingAnwenden();
  void nakedSubsetsAnwenden(int32_t anzahl);
  void hiddenSubsetsAnwenden(int32_t anzahl);
  void singleCycleAnwenden();
  void yWingAnwenden();
  // The sweep over all loops in their fixed order, until none of them changes anything.
  void kombinatorischLoesen();

  void zifferSetzen(int32_t c, int32_t r, int32_t ziffer);
  bool markierElementEinfuegen(std::unique_ptr<TMarkierElement> m);
  void schrittAusgeben();

  bool methodeErfolgreich = false;
  // The backtracking has run to its end, uncancelled: what it did not find does not exist.
  bool sucheVollstaendig = false;
  std::unique_ptr<TListe> infoListe;
  std::unique_ptr<TListe> cycleListe;

 private:
  // The kind of the link by which the cycle search reached a cell.
  enum class TLink { start, spalte, zeile, block };

  // A pass that changes something raises the level to at least `stufe` (to exactly it for
  // schwer): the loop of every method is the same apart from its pass and level.
  template <typename Pass>
  void anwenden(Pass&& pass, TStufe stufe);
  // A pass over the units of the given kinds: a step found in a unit is applied at once; no
  // further unit is taken once the run is cancelled.
  void einheitenDurchgehen(std::initializer_list<TSudokuReihenfolge> arten,
                           bool (TSudoku::*suche)(int32_t, TSudokuReihenfolge));

  void textVoranstellen(const std::string& text);
  void markieren(TIndizes i, TZiffernMenge gruen, TZiffernMenge rot);
  bool inIndizesListe(TIndizes i);
  void indizesListeFuellen(std::initializer_list<TIndizes> zellen);

  bool pointingImBlock(int32_t b, bool zeilen);
  bool pointingMarkieren(int32_t b, int32_t d, bool zeilen);

  bool nakedPairSuchen(int32_t n, TSudokuReihenfolge reihe);
  bool nakedTripleSuchen(int32_t n, TSudokuReihenfolge reihe);
  bool nakedQuadSuchen(int32_t n, TSudokuReihenfolge reihe);
  bool nakedSubsetMarkieren(int32_t n, TZiffernMenge d, TSudokuReihenfolge reihe);
  bool hiddenPairSuchen(int32_t n, TSudokuReihenfolge reihe);
  bool hiddenTripleSuchen(int32_t n, TSudokuReihenfolge reihe);
  bool hiddenQuadSuchen(int32_t n, TSudokuReihenfolge reihe);
  // True when no cell of the unit outside the positions of `maske` (bit p: position p) holds
  // a digit of d.
  bool nurDort(int32_t n, TSudokuReihenfolge reihe, TZiffernMenge d, uint32_t maske);
  void hiddenSubsetMarkieren(int32_t n, TZiffernMenge d, TSudokuReihenfolge reihe);

  bool singleCycleSuchen(int32_t d, TSudokuReihenfolge reihe);
  bool konjugiertesPaar(int32_t d, int32_t n, TSudokuReihenfolge reihe, int32_t& p1, int32_t& p2);
  bool cycleSuchen(int32_t start, TSudokuReihenfolge reihe);
  bool cycleVerlaengern(int32_t x, TLink k);
  bool cycleNachbarSuchen(int32_t x, TLink k, int32_t y, TLink& k2) const;
  bool singleCycleMarkieren(int32_t d);

  bool yWingSuchen(int32_t n, TSudokuReihenfolge reihe);
  bool rechtwinkligesYWing(TIndizes a, TIndizes b);
  bool schiefesYWing(TIndizes a, TIndizes b, TSudokuReihenfolge reihe);
  bool yWingStreichen(TIndizes z1, TIndizes z2, TSudokuReihenfolge reihe, int32_t z);
  bool paarZelleSuchen(int32_t n, TSudokuReihenfolge reihe, TIndizes& zelle, TZiffernMenge menge);

  // The cycle search's view of L (indizesListe) and of the path (cycleListe): the same cells
  // as arrays, so that the depth-first search tests membership without walking lists.
  TSudokuReihenfolge cycleReihe = TSudokuReihenfolge::spaltenweise;
  int32_t cycleStart = 0;
  int32_t anzL = 0;
  std::array<TIndizes, 18> zellenL{};
  std::array<bool, 18> imPfad{};
  int32_t pfadLaenge = 0;
};
