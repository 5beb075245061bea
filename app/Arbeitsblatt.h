#pragma once
// "Arbeitsblatt" of the Sudoku page: asks what the sheet is to hold, generates the Sudokus as
// a run of the page (a progress window with cancel appears when it takes longer than a
// moment; the window's cancel button stops it too), then writes the PDF file or prints.

class TSeite;
class TSeitenHost;

class TSudokuArbeitsblatt {
 public:
  TSudokuArbeitsblatt(TSeitenHost& host, TSeite& seite);
  void ausgeben();
  // The stop flag while Sudokus are generated, else none.
  bool* abbruchZiel() { return laeuft ? &abbruch : nullptr; }

 private:
  TSeitenHost& host;
  TSeite& seite;
  bool abbruch = false;
  bool laeuft = false;
};
