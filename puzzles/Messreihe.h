#pragma once
// A series of measurements: how a search's work grows with the problem. One point runs the
// program's own search of a page for one size, headless (no drawing, no pauses), and returns the
// engine's counts. The "Messreihe" window and the messreihe workload both measure through this,
// so that they show the same numbers.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backtracking/laufSteuerung.h"
#include "sudoku/SudokuTypen.h"

class TBackOne;

enum class TMessAufgabe { damen, springer, reise, sudoku };

// Each variant is one series; a task offers some of them.
enum class TMessVariante {
  eine,          // queens: the first solution
  alle,          // queens: every solution
  ohneRegel,     // knight: the first tour, jumps in the table's order
  warnsdorff,    // knight: the first tour by Warnsdorff's rule
  beste,         // journey: the shortest round trip, branch and bound
  rund,          // journey: every round trip
  spaltenweise,  // Sudoku: the four orders of filling
  zeilenweise,
  blockweise,
  wenigste
};

struct TMessVarianteName {
  TMessVariante variante;
  const char* wort;  // in the workload's arguments
  const char* name;  // in the window, in German (messVariantenText in the chosen language)
};

// The variants of a task in the order the window offers them.
const std::vector<TMessVarianteName>& messVarianten(TMessAufgabe aufgabe);
const TMessVarianteName& messVariantenName(TMessVariante variante);
// The variant's name as the window shows it, in the chosen language.
const std::string& messVariantenText(TMessVariante variante);
const char* messAufgabenWort(TMessAufgabe aufgabe);
std::optional<TMessAufgabe> messAufgabeLesen(const std::string& wort);
std::optional<TMessVariante> messVarianteLesen(TMessAufgabe aufgabe, const std::string& wort);

// The sizes a task is measured on (for the Sudokus the number of Sudokus).
struct TMessBereich {
  int32_t von;
  int32_t bis;
};
TMessBereich messBereich(TMessAufgabe aufgabe);
// The message when von…bis is no range of the task; nothing when it is.
std::optional<std::string> messBereichPruefen(TMessAufgabe aufgabe, int32_t von, int32_t bis);

// The most Sudokus a list may hold for a series.
constexpr std::size_t messMaxSudokus = 1000;

struct TMessPunkt {
  int32_t groesse = 0;  // the size (for a Sudoku its number: the line of the file)
  int64_t zuege = 0;
  int64_t zuruecknahmen = 0;
  int64_t loesungen = 0;
  double millisekunden = 0;
};

// Measures points one after another in the given run control, whose event pump the searches
// call (a window lets its buttons work there). abbrechen(), called from that pump, stops the
// running search at once; that point and every later one report nothing.
class TMessung {
 public:
  explicit TMessung(TLaufSteuerung& lauf = TLaufSteuerung::still());

  // Queens, knight or journey of the given size; the journey on the random matrix drawn from
  // startwert (the same start value, the same places: n + 1 places add one to those of n).
  // Nothing when cancelled.
  std::optional<TMessPunkt> messen(TMessAufgabe aufgabe, TMessVariante variante, int32_t groesse,
                                   uint64_t startwert = 1);
  // A Sudoku by backtracking alone in the variant's order: the trial moves, no take-backs
  // (the solver counts its trials only), the solutions (at most two: the search stops there).
  std::optional<TMessPunkt> sudokuMessen(TMessVariante variante, const TSudokuFeld& feld, int32_t nummer);
  // Sudokus from the program's generator, of the given level (any level without one); those
  // made before a cancel.
  std::vector<TSudokuFeld> sudokusErzeugen(int32_t anzahl, std::optional<TStufe> stufe);

  void abbrechen();
  bool abgebrochen() const { return gestoppt; }

 private:
  // Runs suche() on solver s with the counts of the run control; nothing when cancelled.
  template <class F>
  std::optional<TMessPunkt> lauf(TBackOne& s, int32_t groesse, F&& suche);

  TLaufSteuerung& steuerung;
  TBackOne* laufend = nullptr;
  bool gestoppt = false;
};
