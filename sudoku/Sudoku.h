#pragma once
// The Sudoku grid with the candidates of every cell, the duplicate test of an entered grid and
// the backtracking solver: it fills the empty cells one by one in a chosen order, checks after
// each tentative digit that no later empty cell is left without candidates, and stops at the
// second solution, so that it tells a unique Sudoku from an ambiguous one.
//
// A move (zaehler, versuchNr) puts digit zaehler + 1 into the cell at position versuchNr of
// indizesListe (the empty cells in fill order).
//
// With "fewest candidates first" the fill order starts as the chosen order gives it; when the
// search enters depth v, the empty cell with the fewest candidates among positions v to the
// end is swapped into position v (ties: the earliest position). Positions before v stay as
// they are while the search is deeper, so a solution is replayed onto the fill order as it
// stood when the solution was found.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backtracking/backclss.h"
#include "sudoku/SudokuTypen.h"

class TSudokuBackAll : public TBackAll {
 public:
  using TIndex = sudoku::TIndex;

  TSudokuBackAll(const TSudokuFeld& sudoFeld, TSudokuReihenfolge pReihenfolge);
  ~TSudokuBackAll() override;

  // The engine's six operations.
  void ziehen(int32_t zaehler, int32_t versuchNr) override;
  void zugZurueck(int32_t zaehler, int32_t versuchNr) override;
  bool zugMoeglich(int32_t zaehler, int32_t versuchNr) override;
  bool zielErreicht(int32_t zaehler) override;
  bool allesVersucht(int32_t zaehler) override;
  int32_t bewerteLoesung(TListe& l) override;
  // "5 in Feld (3/7)", the cell as (row/column) like the page's messages, labelled by the digit.
  TZugWorte zugWorte(int32_t zaehler, int32_t versuchNr) const override;
  TZugWorte wegWorte(int32_t zaehler, int32_t versuchNr) const override;

  // The candidates of every empty cell from the digits of its column, row and block; cells
  // holding a digit keep their set.
  void anfangsKandidatenBestimmen();
  // True when a column, row or block holds a digit twice; s then names the first such unit
  // ("im Block 5", German: the words of the workloads' output).
  bool unloesbar(std::string& s) const;
  // Why a solve must not start with this grid ("Die Eingabe enthält im Block 5 unzulässige
  // Doppelungen", in the chosen language), or nothing: the page and the workloads refuse with the
  // same words.
  std::optional<std::string> eingabeFehler() const;
  bool geloest() const;
  static constexpr TIndizes nummerToIndizes(int32_t n, int32_t m, TSudokuReihenfolge reihe);
  // Removes the digit from the candidates of the column, row and block of (c, r).
  void kandidatEntfernen(int32_t c, int32_t r, int32_t kandidat);
  void perBacktrackingLoesen(bool& erfolgreich);
  // "Backtracking" alone, as the page calls it: the candidates, then the search. A complete grid
  // (one that obeys the rules) is its own one solution. The number of solutions found (at most 2).
  int32_t nurPerBacktrackingLoesen();
  static constexpr TIndizes blockZelleToIndizes(int32_t blockNummer, int32_t n);
  static constexpr TIndizes zelleToBlockAnfIndizes(int32_t c, int32_t r);
  static constexpr int32_t zelleToBlocknummer(int32_t c, int32_t r);
  void kandidatenFeldInit();

  // A copy of sudokuFeld with solution `nummer` (0-based) of loesungen replayed onto it; the
  // plain copy when there is no such solution.
  TSudokuFeld loesungsFeld(int32_t nummer);

  // Display hooks of the moves; the display class draws and pauses in a demonstration, the
  // solver alone shows nothing.
  virtual void farbigUnterlegen(int32_t c, int32_t r, TZiffernMenge menge1, TZiffernMenge menge2);
  virtual void anzeigen(const std::string& st);

  int32_t anzVersuche = 0;
  bool eindeutig = true;
  bool geaendert = false;
  TStufe stufe = TStufe::keine;
  TSudokuFeld sudokuFeld;
  T9Mal9Feld sudokuKandidatenFeld;
  std::unique_ptr<TListe> indizesListe;
  // "Wenigste Kandidaten zuerst": the fill order changes as the search goes (see above).
  bool wenigsteZuerst = false;

 private:
  struct TZugTexte;
  static const TZugTexte& zugTexteDerSprache();
  // The texts of the moves, looked up once per solver: never in the search's loop.
  const TZugTexte& zugTexte();
  const TZugTexte* zugTexteJetzt = nullptr;
  // The first unit holding a digit twice: its kind (0 column, 1 row, 2 block) and number.
  bool doppelteEinheit(int32_t& art, int32_t& nummer) const;
  void indizesListeAufbauen();
  // The search enters depth versuchNr (it starts, or a move was made just above): with the
  // fewest candidates first, the cell of this depth is chosen now.
  void tiefeBetreten(int32_t versuchNr);
  // The fill order of each solution found, position by position.
  std::vector<std::array<TIndizes, 81>> loesungsReihenfolgen;

  // What the search keeps beside the grid so that a move costs a few word operations instead
  // of a recomputation of all candidates and a copy of the candidate field. Every result and
  // the candidate field after each operation are the same as without it.
  TIndizes zelleAn(int32_t position);
  // The same for the words of a move (position within anzahlPositionen()).
  TIndizes zelleGelesen(int32_t position) const;
  int32_t anzahlPositionen() const;
  bool vorwaertsPruefungWoertlich(int32_t versuchNr, TIndizes i, int32_t d);

  TSudokuReihenfolge reihenFolge;

  // Only during perBacktrackingLoesen: the fill order by position and, per position, the
  // later cells sharing a unit with it (while the search stands at that position: exactly
  // its empty neighbours; with the fewest candidates first they are found when the search
  // enters that position, as the later positions change).
  bool imSuchlauf = false;
  int32_t anzPositionen = 0;
  std::array<TIndizes, 81> zelleAnPosition{};
  std::array<std::array<uint8_t, 20>, 81> spaetereNachbarn{};
  std::array<uint8_t, 81> anzSpaetereNachbarn{};

  // True once, within the search, the candidates of all empty cells are those of the digits
  // (after the first move). From then on a move only removes its digit from its neighbours and
  // its take-back puts back what the move removed, which is what a recomputation would give.
  // And since every level finds its state unchanged after each move it tried, the forward
  // check of all nine digits of a level is worked out once, when the level is entered.
  bool kandidatenStimmen = false;
  struct TEbene {
    uint16_t kandidaten;  // the candidates of the level's cell
    uint16_t erlaubt;     // those of them that pass the forward check
    bool schnell;         // the move here was made while the candidates were those of the digits
    TZiffernMenge zelle;  // the cell's candidates before the move
    uint32_t nachbarn;    // bit j: the move removed its digit from spaetereNachbarn[..][j]
  };
  std::array<TEbene, 82> ebene{};
  void ebeneBetreten(int32_t versuchNr);
  int32_t anzGesetzt = 0;  // digits the search has placed
  // Empty cells without a candidate, as of the last recomputation: the moves made since then
  // passed the forward check and so left none.
  int32_t anzTote = 0;

};

constexpr TIndizes TSudokuBackAll::blockZelleToIndizes(int32_t blockNummer, int32_t n) {
  const int32_t c0 = ((blockNummer - 1) % 3) * 3 + 1;
  const int32_t r0 = ((blockNummer - 1) / 3) * 3 + 1;
  return {c0 + (n - 1) % 3, r0 + (n - 1) / 3};
}

constexpr TIndizes TSudokuBackAll::nummerToIndizes(int32_t n, int32_t m, TSudokuReihenfolge reihe) {
  switch (reihe) {
    case TSudokuReihenfolge::spaltenweise:
      return {n, m};
    case TSudokuReihenfolge::zeilenweise:
      return {m, n};
    case TSudokuReihenfolge::blockweise:
      break;
  }
  return blockZelleToIndizes(n, m);
}

constexpr TIndizes TSudokuBackAll::zelleToBlockAnfIndizes(int32_t c, int32_t r) {
  return {((c - 1) / 3) * 3 + 1, ((r - 1) / 3) * 3 + 1};
}

constexpr int32_t TSudokuBackAll::zelleToBlocknummer(int32_t c, int32_t r) {
  if (c < 1 || c > 9 || r < 1 || r > 9) return 0;
  return (c - 1) / 3 + 1 + 3 * ((r - 1) / 3);
}
