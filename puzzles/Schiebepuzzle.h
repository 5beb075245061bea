#pragma once
// The sliding puzzle of five tiles in a frame of 3 columns and 2 rows. A move slides the tile
// left of, above, right of or below the empty cell into it (in this order). Branch and bound
// finds a shortest solution; a position already reached in this search with no more moves is
// not entered again, so that the search stays small and still finds the shortest way.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backtracking/backclss.h"

// Cell [x][y]: x = column 0..2, y = row 0..1; a tile's text "1".."5" or empty.
using TPuzzleFeld = std::array<std::array<std::string, 2>, 3>;
using TZahlFeld = std::array<int32_t, 5>;

struct TPuzzleKoordinaten {
  int32_t x;
  int32_t y;
  bool operator==(const TPuzzleKoordinaten&) const = default;
};

constexpr int32_t puzzleSpalten = 3;
constexpr int32_t puzzleZeilen = 2;

// Reading order i = 1..6: cell x = (i + 2) mod 3, y = (i − 1) div 3.
constexpr TPuzzleKoordinaten puzzleZelle(int32_t i) { return {(i + 2) % 3, (i - 1) / 3}; }

// Where the empty cell goes with move zaehler (0 left, 1 up, 2 right, 3 down); it may lie
// outside the frame.
constexpr TPuzzleKoordinaten puzzleZiel(TPuzzleKoordinaten leer, int32_t zaehler) {
  constexpr TPuzzleKoordinaten schritte[4] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
  return {leer.x + schritte[zaehler].x, leer.y + schritte[zaehler].y};
}
constexpr bool imRahmen(TPuzzleKoordinaten p) {
  return p.x >= 0 && p.x < puzzleSpalten && p.y >= 0 && p.y < puzzleZeilen;
}

// The six cell texts in reading order, "0" for the empty cell; the goal is "123450".
std::string zustandBestimmen(const TPuzzleFeld& feld);
// The goal position 1 2 3 / 4 5 _.
TPuzzleFeld puzzleZielstellung();
// The field of a state string such as "123405" (any other character than 1..5 is an empty cell).
TPuzzleFeld puzzleAusZustand(const std::string& zustand);
// The empty cell: the last one in reading order (none: (0, 0)).
TPuzzleKoordinaten puzzleLeerFeld(const TPuzzleFeld& feld);
// Slides the tile at the new position of the empty cell into it; false (and nothing changed)
// when the move would leave the frame.
bool puzzleZiehen(TPuzzleFeld& feld, TPuzzleKoordinaten& leer, int32_t zaehler);
// The tiles a move list slides, played on a copy of feld from the empty cell leer.
std::vector<std::string> puzzleSchiebeSteine(TPuzzleFeld feld, TPuzzleKoordinaten leer, TListe& l);

// The check of the six cells (texts in reading order) before a search: 0 when they hold the
// tiles 1..5 and one empty cell, otherwise the code of puzzleEingabeFehler.
int32_t puzzleEingabePruefen(const std::array<std::string, 6>& zellen);
// The message of a code 1..5.
std::string puzzleEingabeFehler(int32_t code);
// The field of six checked cells: each tile as its plain number ("03" and "+3" become "3").
TPuzzleFeld puzzleFeldLesen(const std::array<std::string, 6>& zellen);

class TPuzzleBest final : public TBackBest {
 public:
  explicit TPuzzleBest(const TPuzzleFeld& pRahmen);
  ~TPuzzleBest() override;

  void ziehen(int32_t zaehler, int32_t versuchNr) override;
  void zugZurueck(int32_t zaehler, int32_t versuchNr) override;
  bool zugMoeglich(int32_t zaehler, int32_t versuchNr) override;
  bool zielErreicht(int32_t zaehler) override;
  bool allesVersucht(int32_t zaehler) override { return zaehler == kandidatenAnzahl - 1; }
  // Four directions: the engine unrolls the loop over them.
  static constexpr int32_t kandidatenAnzahl = 4;
  // The number of moves; for the current path known without bringing the list up to date.
  int32_t bewerteLoesung(TListe& l) override { return zugAnzahl(l); }
  // "5 nach links schieben" in the words of the move list, labelled by the arrow of the slide,
  // or which neighbour is missing.
  TZugWorte zugWorte(int32_t zaehler, int32_t versuchNr) const override;
  TZugWorte wegWorte(int32_t zaehler, int32_t versuchNr) const override;

  // Hands puzzleFeld to `feldAnzeige`.
  void puzzleFeldAusgeben();
  // After every move: lets the window work; in a demonstration shows the position, writes
  // "Nächster Zug" or "Zug zurück" into the message panel and pauses.
  void anzeigen(bool zurueck);

  std::function<void(const TPuzzleFeld&)> feldAnzeige;

  int32_t anzTausch = 0;  // inversions of the tiles in reading order: odd ones cannot be solved
  TPuzzleFeld puzzleFeld;
  TZahlFeld zahlFeld{};
  TPuzzleKoordinaten leerPos{0, 0};
  std::unique_ptr<TListe> zustandsListe;  // TString states of the way, the start first

 protected:
  void starteSucheBest() override;
  void vorDerSuche() override {
    anfangsFeld = puzzleFeld;
    anfangsLeer = leerPos;
  }

 private:
  void zahlenLesen();
  void vertauschungenZaehlen();
  // A state's number: its six digits in base 6.
  static uint32_t nummer(const TPuzzleFeld& feld);
  // The number of the position after the tile at neu slid into the empty cell.
  uint32_t nummerNach(TPuzzleKoordinaten neu) const;
  // Reached before with no more moves than a move at depth versuchNr would need.
  bool schonErreicht(uint32_t n, int32_t versuchNr) const {
    const int16_t vorher = erreichtMit[n];
    return vorher >= 0 && vorher <= versuchNr + 1;
  }

  // Per position (by number): the fewest moves this search reached it with, -1 when not yet.
  // The positions of the current way are among them, each with fewer moves than the way has now.
  std::vector<int16_t> erreichtMit;
  uint32_t aktNummer;
  // The position the search started from: the tiles of the way's moves are found by replaying
  // them from here.
  TPuzzleFeld anfangsFeld;
  TPuzzleKoordinaten anfangsLeer{0, 0};
};
