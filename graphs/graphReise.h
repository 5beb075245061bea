#pragma once
// The searches on the drawn graph: the shortest journey from a start node to a goal node
// (TReise2Backtrack), the shortest closed line through every node (THamiltonBack), both by
// branch and bound, and a line that uses every edge once (TEulerBack, first solution).
//
// A node is its position in the node list of the graph (0-based, list order); a move's zaehler
// is the position of the node the move goes to, and the candidates at every level are all
// positions 0 … N − 1. Whether two nodes are joined is what the graph's findEdge says; the
// solvers ask it once per pair of neighbours when they are made and keep the answers in a
// table, since a search asks the same question millions of times.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "backtracking/backclss.h"
#include "graphs/myGraph.h"
#include "lib/uebersetzung.h"

// Which ordered pairs of node positions are joined by an edge, with their Euclidean lengths: a
// table for the graphs a pupil draws, a hash set for the very large ones a file may bring.
class TKantenTafel {
 public:
  // The nodes of g by position and its edges as findEdge finds them.
  explicit TKantenTafel(TEuklidGraph& g);

  bool vorhanden(int32_t a, int32_t b) const {
    if (dicht) return kante[index(a, b)] != 0;
    return duenn.count(schluessel(a, b)) != 0;
  }
  // Asks findEdge again for the pair, in both directions (after the graph was changed).
  void abgleichen(int32_t a, int32_t b);
  double laenge(int32_t a, int32_t b) const {
    if (dicht) return laengen[index(a, b)];
    return TEuklidGraph::entfernungBerechnen(positionen[static_cast<std::size_t>(a)],
                                             positionen[static_cast<std::size_t>(b)]);
  }
  // The positions a has edges to, in the order of a's neighbour list, each once and never a
  // itself; as the graph was when the table was made.
  const std::vector<int32_t>& nachbarn(int32_t a) const { return nachbarListen[static_cast<std::size_t>(a)]; }
  const TKnotenDaten& knoten(int32_t a) const { return positionen[static_cast<std::size_t>(a)]; }
  // The edge flags of a, one per position, when the table holds every pair; else none.
  const uint8_t* zeile(int32_t a) const { return dicht ? kante.data() + index(a, 0) : nullptr; }
  // The node value at position a of the graph (lent).
  TBase& knotenWert(int32_t a) const { return *knotenWerte[static_cast<std::size_t>(a)]; }
  int32_t anzahl() const { return n; }

 private:
  // Up to this many nodes the table holds every pair (a few megabytes at most).
  static constexpr int32_t dichtGrenze = 1024;
  std::size_t index(int32_t a, int32_t b) const { return static_cast<std::size_t>(a) * static_cast<std::size_t>(n) + static_cast<std::size_t>(b); }
  static uint64_t schluessel(int32_t a, int32_t b) { return (static_cast<uint64_t>(a) << 32) | static_cast<uint32_t>(b); }
  void setzen(int32_t a, int32_t b, bool v);

  TEuklidGraph& graph;
  std::vector<TBase*> knotenWerte;
  std::vector<TKnotenDaten> positionen;
  int32_t n;
  bool dicht;
  std::vector<uint8_t> kante;
  std::vector<double> laengen;
  std::unordered_set<uint64_t> duenn;
  std::vector<std::vector<int32_t>> nachbarListen;
};

// Where a demonstration shows its lengths: the current way's (EditLaenge2) and the shortest
// that reached the goal so far (EditKurzLaenge2), both rounded to whole pixels.
struct TReise2Anzeige {
  std::function<void(int32_t)> laenge;
  std::function<void(int32_t)> kurzLaenge;
};

// A length rounded to a whole number, halves to the even neighbour.
int32_t laengeGerundet(double laenge);

// Draws a way as the journey shows its result: the graph anew, the start red, then edge by
// edge in fuchsia with the nodes on the way silver and the last one yellow; outside a
// demonstration with a pause after each edge. Cancel (abbruch) ends the drawing at once.
void wegZeichnen(TMyGraph& g, const TKantenTafel& kanten, const std::vector<int32_t>& weg, TLaufSteuerung& lauf,
                 std::chrono::milliseconds pause, const bool& abbruch);

// The position of the node equal to nd in the node list of g, or −1.
int32_t knotenPosition(TEuklidGraph& g, TBase& nd);

// The start of an Euler line: when not every degree is even, the second of exactly two nodes
// of odd degree; when every degree is even, the first node with an edge; else, and when the
// edges do not all hang together, none (−1).
int32_t eulerStartKnotenSuchen(TEuklidGraph& g);
// What the page says when there is no such start (translated in context "graphReise").
inline constexpr const char* keineEulerlinie = TEXT_MERKEN("graphReise", "Es gibt keine Eulerlinie");

// The shortest way from startPos to zielPos. The rating is the length in thousandths of a
// pixel, so that ways whose lengths round to the same whole number are still told apart.
class TReise2Backtrack : public TBacktrack {
 public:
  TReise2Backtrack(TMyGraph& g, int32_t s, int32_t z);

  void ziehen(int32_t zaehler, int32_t versuchNr) override;
  void zugZurueck(int32_t zaehler, int32_t versuchNr) override;
  bool zugMoeglich(int32_t zaehler, int32_t) override {
    return aufWeg[static_cast<std::size_t>(zaehler)] == 0 && kanteVonHier(zaehler);
  }
  bool zielErreicht(int32_t) override { return aufWeg[static_cast<std::size_t>(zielPos)] != 0; }
  bool allesVersucht(int32_t zaehler) override { return zaehler == knotenAnz - 1; }
  int32_t bewerteLoesung(TListe&) override { return bewertung(aktWegLaenge); }
  // "Kante A–C" by the node names of the drawing, labelled "A–C"; also for the Hamilton line.
  TZugWorte zugWorte(int32_t zaehler, int32_t versuchNr) const override;
  // The way's move of depth versuchNr leaves the node besucht[versuchNr].
  TZugWorte wegWorte(int32_t zaehler, int32_t versuchNr) const override;

  // Draws the best way edge by edge: the start red, the edges fuchsia, the nodes on the way
  // silver and the last one yellow; outside a demonstration with a pause after each edge.
  // Cancel (abbruch) ends the drawing at once.
  void reiseAusgeben();

  // The nodes of a way given as a move list: the start, then the node of each move.
  std::vector<int32_t> wegPositionen(TListe& l) const;
  // The exact length of such a way: its edges' lengths added up in the order of the way.
  double wegLaenge(TListe& l) const;
  const TKnotenDaten& knoten(int32_t pos) const { return kanten.knoten(pos); }

  // The rating of a way of length laenge: thousandths of a pixel, halves to even.
  static int32_t bewertung(double laenge);

  TMyGraph& graph;  // the page's graph: not owned, not changed
  int32_t startPos;
  int32_t zielPos;
  int32_t aktPos;
  // The positions on the current way in order, the start first.
  std::vector<int32_t> besucht;
  double aktWegLaenge = 0.0;
  int32_t bestLaenge = 2147483647;  // shown by a demonstration only

  TReise2Anzeige anzeige;
  // The pause after each edge when the found way is drawn.
  std::chrono::milliseconds wegPause{500};

 protected:
  int32_t knotenAnz;
  TKantenTafel kanten;
  // How often each position is on the way (the start twice once a closed line is complete).
  std::vector<uint8_t> aufWeg;
  // An edge from aktPos to b. Every candidate asks it: the row of aktPos is kept at hand, so
  // that one load answers.
  bool kanteVonHier(int32_t b) const { return aktZeile[static_cast<std::size_t>(b)] != 0; }
  // aktZeile for the new aktPos.
  void zeileHolen() {
    if (const uint8_t* z = kanten.zeile(aktPos)) {
      aktZeile = z;
    } else {
      eigeneZeileFuellen();
    }
  }
  const uint8_t* aktZeile = nullptr;  // the edge flags of aktPos, one per position
  // The demonstration's steps and the pump of a long plain search; set at every start.
  TZugTakt<> zugTakt;
  void vorDerSuche() override { zugTakt.beginnen(laufSteuerung()); }

 private:
  // A table of a large drawing holds no rows: the row of aktPos is written here from its
  // neighbours, and the previous one's flags cleared (a few per move, not one per node).
  void eigeneZeileFuellen();
  std::vector<uint8_t> eigeneZeile;
  int32_t eigeneZeileVon = -1;  // whose flags eigeneZeile holds

  // The demonstration's drawing and pauses, out of the hot path.
  void gezogenZeigen(int32_t von);
  void zurueckZeigen(int32_t von);
};

// The moves are defined here, so that the Hamilton line's loop (run on its final class) calls
// them inlined.
inline void TReise2Backtrack::ziehen(int32_t zaehler, int32_t) {
  const int32_t von = aktPos;
  besucht.push_back(zaehler);
  ++aufWeg[static_cast<std::size_t>(zaehler)];
  aktWegLaenge += kanten.laenge(von, zaehler);
  aktPos = zaehler;
  zeileHolen();
  // An exhaustive search on a larger drawing: the window must stay usable, cancel must act.
  if (zugTakt.faellig()) [[unlikely]]
    zugTakt.erledigen(laufSteuerung(), [this, von] {
      if (!abbruch) gezogenZeigen(von);
    });
}

inline void TReise2Backtrack::zugZurueck(int32_t, int32_t) {
  const int32_t von = aktPos;
  --aufWeg[static_cast<std::size_t>(besucht.back())];
  besucht.pop_back();
  const int32_t p = besucht.back();
  aktWegLaenge -= kanten.laenge(von, p);
  aktPos = p;
  zeileHolen();
  if (zugTakt.zuruecknahmeZeigen(laufSteuerung()) && !abbruch) [[unlikely]]
    zurueckZeigen(von);
}

// The shortest closed line that visits every node once and returns to the start.
class THamiltonBack final : public TReise2Backtrack {
 public:
  THamiltonBack(TMyGraph& g, int32_t s) : TReise2Backtrack(g, s, s) {}

  // A node not on the way yet, or the start again as the closing move once all are on it.
  bool zugMoeglich(int32_t zaehler, int32_t) override {
    if (!kanteVonHier(zaehler)) return false;
    if (aufWeg[static_cast<std::size_t>(zaehler)] == 0) return true;
    return zaehler == startPos && besucht.size() == static_cast<std::size_t>(knotenAnz);
  }
  bool zielErreicht(int32_t) override { return besucht.size() == static_cast<std::size_t>(knotenAnz) + 1; }

 protected:
  // Even a dozen nodes make millions of moves: the engine's loop runs on this (final) class,
  // so that the operations are called directly and inlined.
  void starteSucheBest() override;
};

// A line that uses every edge exactly once, searched on a private copy of the graph whose
// edges are removed as they are used.
class TEulerBack : public TBackOne {
 public:
  TEulerBack(TMyGraph& g, int32_t s);

  void ziehen(int32_t zaehler, int32_t versuchNr) override;
  void zugZurueck(int32_t zaehler, int32_t versuchNr) override;
  bool zugMoeglich(int32_t zaehler, int32_t) override { return kanten.vorhanden(aktPos, zaehler); }
  bool zielErreicht(int32_t) override { return aktuelleLoesung->count() == eckenAnz; }
  bool allesVersucht(int32_t zaehler) override { return zaehler == knotenAnz - 1; }
  // "Kante A–C", labelled "A–C"; an edge used already is no longer there.
  TZugWorte zugWorte(int32_t zaehler, int32_t versuchNr) const override;
  // The line's move of depth versuchNr leaves the start or the end of the move before.
  TZugWorte wegWorte(int32_t zaehler, int32_t versuchNr) const override;

  // Marks the line found: the start red, the nodes on the line green, the last one yellow.
  // Outside a demonstration the edges are drawn in fuchsia one after another, with a pause
  // after each; after a demonstration only the nodes are marked. Cancel ends the drawing.
  void reiseAusgeben();

  // The nodes of the line: the start, then the node of each move.
  std::vector<int32_t> linienPositionen() const;
  const TKnotenDaten& knoten(int32_t pos) const { return kanten.knoten(pos); }

  std::unique_ptr<TMyGraph> graph;  // the private copy; owned
  int32_t startPos;
  int32_t aktPos;
  int32_t eckenAnz;  // the number of edges = the moves of a complete line

  std::chrono::milliseconds wegPause{500};

 private:
  static std::unique_ptr<TMyGraph> kopie(TMyGraph& g);

  int32_t knotenAnz;
  TKantenTafel kanten;
  // The node each move went to, in order: the previous end for a take-back.
  std::vector<int32_t> enden;

  TZugPumpe<> zugPumpe;
};
