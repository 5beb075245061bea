#pragma once
// The shortest journey from a start place to a destination, and the shortest round trip that
// visits every place once and returns to the start, on a distance matrix of up to 10 places.
// One move goes on to the next place; branch and bound keeps a way only while it is shorter
// than the best one found.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backtracking/backclss.h"

constexpr int32_t reiseMaxOrte = 10;

// The distance from place i to place j (1-based) is element (i − 1)·10 + (j − 1); 0 between two
// different places means there is no direct road.
using TMatrix = std::array<int32_t, reiseMaxOrte * reiseMaxOrte>;

constexpr int32_t matrixIndex(int32_t von, int32_t nach) { return (von - 1) * reiseMaxOrte + (nach - 1); }

// Where a demonstration shows the way being built: the lines of the way, the current length
// and the shortest length that reached the destination so far.
struct TReiseAnzeige {
  std::function<void(const std::string&)> zeileAnhaengen;
  std::function<void()> letzteZeileLoeschen;
  std::function<void(int32_t)> laenge;
  std::function<void(int32_t)> kurzLaenge;
};

// A round trip on ten places makes a million moves: the engine's loop runs on this (final)
// class itself, and the operations are defined here, so that they are inlined into the loop
// (always: into every copy of the unrolled loop).
class TReiseBacktrack final : public TBacktrack {
 public:
  // A round trip has z = s.
  TReiseBacktrack(const TMatrix& m, int32_t sAnz, int32_t s, int32_t z);

  // zaehler 0..n−1 goes on to place zaehler + 1.
  void ziehen(int32_t zaehler, int32_t versuchNr) override;
  void zugZurueck(int32_t zaehler, int32_t versuchNr) override;
  bool zugMoeglich(int32_t zaehler, int32_t versuchNr) override;
  bool zielErreicht(int32_t zaehler) override {
    if (start == ziel) return alleBesucht() && zaehler + 1 == ziel;
    return (besucht & (1u << ziel)) != 0;
  }
  bool allesVersucht(int32_t zaehler) override { return zaehler + 1 == staedteAnz; }
  // At most ten places: the engine unrolls the loop over them (allesVersucht ends it earlier
  // on fewer places), and each copy knows its place and its column of the matrix.
  static constexpr int32_t kandidatenAnzahl = reiseMaxOrte;
  int32_t bewerteLoesung(TListe&) override { return aktWegLaenge; }
  // "von Ort 2 nach Ort 5, Entfernung 7" by the numbers of the matrix, labelled by the place
  // it goes to.
  TZugWorte zugWorte(int32_t zaehler, int32_t versuchNr) const override;
  TZugWorte wegWorte(int32_t zaehler, int32_t versuchNr) const override;

  TReiseAnzeige anzeige;

  int32_t aktWegLaenge = 0;
  int32_t staedteAnz;
  int32_t start;
  int32_t ziel;
  int32_t aktPos;
  TMatrix matrix;
  uint16_t besucht;  // bit c: place c is on the way
  int32_t bestLaenge = 2147483647;  // shown by a demonstration only

 protected:
  void vorDerSuche() override { zugTakt.beginnen(laufSteuerung()); }
  void starteSucheBest() override;

 private:
  bool alleBesucht() const { return besucht == alleOrte; }
  // The words of the move from place von to place zaehler + 1.
  TZugWorte worte(int32_t von, int32_t zaehler) const;
  int32_t entfernung(int32_t von, int32_t nach) const { return matrix[static_cast<std::size_t>(matrixIndex(von, nach))]; }
  // The demonstration's drawing and pauses, out of the hot path.
  void gezogenZeigen();
  void zurueckZeigen();

  uint16_t alleOrte;
  TZugTakt<> zugTakt;
  // orte[v]: the place the way stood on before its move at depth v (orte[0] is the start); the
  // place a take-back returns to, without looking the move before it up in the move list.
  std::array<int32_t, reiseMaxOrte + 2> orte{};
};

__attribute__((always_inline)) inline bool TReiseBacktrack::zugMoeglich(int32_t zaehler, int32_t) {
  const int32_t c = zaehler + 1;
  if (entfernung(aktPos, c) == 0) return false;
  if (!(besucht & (1u << c))) return true;
  // A place on the way again: only the closing step of a round trip back to the start.
  return c == ziel && alleBesucht();
}

__attribute__((always_inline)) inline void TReiseBacktrack::ziehen(int32_t zaehler, int32_t versuchNr) {
  const int32_t c = zaehler + 1;
  besucht = static_cast<uint16_t>(besucht | (1u << c));
  aktWegLaenge += entfernung(aktPos, c);
  aktPos = c;
  orte[static_cast<std::size_t>(versuchNr + 1)] = c;
  // A long plain search lets the window repaint and the cancel button act.
  if (zugTakt.faellig()) [[unlikely]]
    zugTakt.erledigen(laufSteuerung(), [this] { gezogenZeigen(); });
}

__attribute__((always_inline)) inline void TReiseBacktrack::zugZurueck(int32_t zaehler, int32_t versuchNr) {
  const int32_t c = zaehler + 1;
  if (c != start) besucht = static_cast<uint16_t>(besucht & ~(1u << c));
  aktPos = orte[static_cast<std::size_t>(versuchNr)];
  aktWegLaenge -= entfernung(aktPos, c);
  if (zugTakt.zuruecknahmeZeigen(laufSteuerung()) && !abbruch) [[unlikely]]
    zurueckZeigen();
}

// The places of a way: the start, then the destination of each move.
std::vector<int32_t> reiseOrte(int32_t start, TListe& l);
// The lines of a way as the page lists them: "von 3" for the start, "nach 5" for each further place.
std::string reiseVonZeile(int32_t ort);
std::string reiseNachZeile(int32_t ort);
// The way as the page lists it: the start, then each further place.
std::vector<std::string> reiseZeilen(int32_t start, TListe& l);
// The same for the places of a way, the start first.
std::vector<std::string> reiseZeilen(const std::vector<int32_t>& orte);

// A random matrix of all ten places as the page makes it: symmetric, 0 on the diagonal, each
// other distance drawn from 0 to 7 (0: no road) by the program's random generator, row by row
// above the diagonal. Fewer places use its top-left part.
TMatrix reiseZufallsMatrix();

// Checks the cells of an n × n matrix column by column (column i, rows 1..n, then column i + 1)
// and returns the message for the first bad cell: a diagonal cell must hold the integer 0, any
// other cell an integer from 0 to 9999. `zelle(i, j)` is the text of column i, row j.
std::optional<std::string> reiseMatrixPruefen(int32_t n, const std::function<std::string(int32_t, int32_t)>& zelle);
