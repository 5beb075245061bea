#pragma once
// "Sudoku erzeugen": from one fixed solved grid, digits are deleted at random while the solver
// confirms that the Sudoku stays uniquely solvable, until 50 to 58 are gone; the level comes
// from that solver; then the grid is disguised by random symmetry operations (lines exchanged
// within a band, digit pairs exchanged, mirrors). Every random draw comes from lib/zufall.

#include <string>
#include <vector>

#include "backtracking/laufSteuerung.h"
#include "sudoku/SudokuTypen.h"

class TSudokuGenerator {
 public:
  // Each trial solve lets the window (if any) process its events, so that it stays responsive.
  explicit TSudokuGenerator(TLaufSteuerung& lauf = TLaufSteuerung::still());

  // Builds a new Sudoku in f and returns its level (of the Sudoku before the symmetry
  // operations) in st.
  void erzeuge(TStufe& st);

  // The explanation of the procedure, line by line, as the page shows it, in the chosen language.
  static std::vector<std::string> erlaeuterung();

  // A level's name as the user reads it, in the chosen language ("leicht"; nothing for keine).
  // stufenName stays the German word of files and the workloads' output.
  static const std::string& stufenText(TStufe s);

  TSudokuFeld f;

 protected:
  // The two halves of erzeuge: the deletions (with the level of their result), then the
  // symmetry operations.
  void loeschen(TStufe& st);
  void verkleiden();

  void grundSudokuSetzen();
  // For columns, then rows, per band: one line at random and its partner (the third line for
  // the first or second, the second for the third), exchanged with probability one half.
  void linienTauschen();
  // Every a becomes b and every b becomes a.
  void ziffernTauschen(int32_t a, int32_t b);
  void ziffernpaareTauschen();
  // The four mirrors, each with probability one half, in this order.
  void spiegeln();

  void spaltenTauschen(int32_t a, int32_t b);
  void zeilenTauschen(int32_t a, int32_t b);
  void senkrechtSpiegeln();       // column i <-> column 10 - i
  void waagerechtSpiegeln();      // row i <-> row 10 - i
  void hauptdiagonaleSpiegeln();  // (c, r) <-> (r, c)
  void nebendiagonaleSpiegeln();  // (c, r) <-> (10 - r, 10 - c)

 private:
  // True when the Sudoku of f has exactly one solution, as the solver finds it.
  bool eindeutigLoesbar(TStufe& st);

  TLaufSteuerung& lauf;
};
