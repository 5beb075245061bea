#pragma once
// The Roman bond: a rectangular terrace is tiled with rectangular tiles of chosen sizes so that
// no straight joint is longer than 140 and no four tiles meet in one point (a cross joint).
// Lengths are pixels of the drawing; the terrace is divided into cells of 20 × 20, columns
// (spalte) and rows (zeile) counted from 1. TRoemVerbundOne finds the first tiling; its drawing
// subclass TGraphikRoemVerbundOne shows the tiles in colour.
//
// A move puts a tile of kind zaehler (0…6) at the first uncovered cell in row-major order. Every
// candidate is tried by placing it tentatively and testing the bond.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "backtracking/backclss.h"

class TLeinwand;

namespace puzzles {
// A cell address: column and row, both from 1. (The Sudoku's TIndex, in its folder's namespace,
// is a list element; this one is a plain record.)
struct TIndex {
  int32_t spalte;
  int32_t zeile;
  bool operator==(const TIndex&) const = default;
};
}  // namespace puzzles

// The cell where a placed tile begins, as a list element.
class TPosition : public TBase {
 public:
  explicit TPosition(puzzles::TIndex ind) : ind(ind) {}
  std::string className() const override { return "TPosition"; }
  puzzles::TIndex getValue() const { return ind; }
  std::unique_ptr<TBase> copy() override { return std::make_unique<TPosition>(ind); }

  // Every placement, tentative ones included, makes and drops one: a free list keeps that cheap.
  static void* operator new(std::size_t groesse) { return TFreiListe<TPosition>::holen(groesse); }
  static void operator delete(void* p, std::size_t groesse) noexcept { TFreiListe<TPosition>::zurueck(p, groesse); }

 private:
  puzzles::TIndex ind;
};

// A tile kind: width, height and fill colour (0xRRGGBB).
struct TSorte {
  int32_t breite;
  int32_t hoehe;
  uint32_t farbe;
};

constexpr int32_t zellMass = 20;  // side of a cell
constexpr int32_t sortenAnzahl = 7;
using TSortenFeld = std::array<TSorte, sortenAnzahl>;

// The seven kinds; a size and its turned twin share a colour and a check box.
constexpr TSortenFeld sortenTabelle = {{{60, 60, 0xFF00FF},
                                        {60, 40, 0xFF0000},
                                        {40, 60, 0xFF0000},
                                        {40, 40, 0x00FF00},
                                        {40, 20, 0xFFFF00},
                                        {20, 40, 0xFFFF00},
                                        {20, 20, 0x008080}}};

// A set of tile kinds 0…6, one bit each.
class TSortenMenge {
 public:
  constexpr TSortenMenge() = default;
  constexpr TSortenMenge(std::initializer_list<int32_t> sorten) {
    for (int32_t s : sorten) hinzufuegen(s);
  }
  constexpr bool enthaelt(int32_t sorte) const { return (bits >> sorte) & 1u; }
  constexpr void hinzufuegen(int32_t sorte) { bits = static_cast<uint8_t>(bits | (1u << sorte)); }
  constexpr bool leer() const { return bits == 0; }
  bool operator==(const TSortenMenge&) const = default;

 private:
  uint8_t bits = 0;
};

// The tile kind covering a cell, −1 for none.
using TFliesenSorte = int8_t;
constexpr TFliesenSorte keineFliese = -1;

// Which edges of a cell are joints. The values are bits: 1 the right edge, 2 the bottom edge.
enum class TFuge : uint8_t { keine = 0, rechts = 1, unten = 2, rechtsUndUnten = 3 };
inline bool fugeRechts(TFuge f) { return (static_cast<uint8_t>(f) & 1u) != 0; }
inline bool fugeUnten(TFuge f) { return (static_cast<uint8_t>(f) & 2u) != 0; }

// 20 columns × 10 rows, addressed from 1. A border of empty cells all round lets the bond
// checks look one cell beyond the terrace without a bounds test.
constexpr int32_t maxSpalten = 20;
constexpr int32_t maxZeilen = 10;
template <typename T>
class TZellFeld {
 public:
  static constexpr int32_t breite = maxSpalten + 2;
  // The place of a cell in the array; a cell to the right is one further, one below is `breite`.
  static constexpr int32_t nummer(int32_t spalte, int32_t zeile) { return zeile * breite + spalte; }

  explicit TZellFeld(T leer) { zellen.fill(leer); }
  T& operator()(int32_t spalte, int32_t zeile) { return zellen[static_cast<std::size_t>(nummer(spalte, zeile))]; }
  T operator()(int32_t spalte, int32_t zeile) const {
    return zellen[static_cast<std::size_t>(nummer(spalte, zeile))];
  }
  T& operator()(puzzles::TIndex i) { return (*this)(i.spalte, i.zeile); }
  T operator()(puzzles::TIndex i) const { return (*this)(i.spalte, i.zeile); }
  T& zelle(int32_t n) { return zellen[static_cast<std::size_t>(n)]; }

 private:
  std::array<T, static_cast<std::size_t>((maxSpalten + 2) * (maxZeilen + 2))> zellen;
};
using TFliesenFeld = TZellFeld<TFliesenSorte>;
using TFugenFeld = TZellFeld<TFuge>;

// A kind's cells, worked out once: placing or lifting a tile then writes its cells by their
// distance in the array from the top left one, with the joints each cell gets.
struct TSortenGestalt {
  int32_t w;  // in cells
  int32_t h;
  int32_t flaeche;  // in square units
  int32_t anzahl;   // cells
  std::array<int32_t, 9> versatz;
  std::array<TFuge, 9> fuge;
};

constexpr std::array<TSortenGestalt, sortenAnzahl> gestaltenBerechnen() {
  std::array<TSortenGestalt, sortenAnzahl> g{};
  for (std::size_t k = 0; k < g.size(); ++k) {
    TSortenGestalt& t = g[k];
    t.w = sortenTabelle[k].breite / zellMass;
    t.h = sortenTabelle[k].hoehe / zellMass;
    t.flaeche = sortenTabelle[k].breite * sortenTabelle[k].hoehe;
    for (int32_t r = 0; r < t.h; ++r)
      for (int32_t c = 0; c < t.w; ++c) {
        const auto i = static_cast<std::size_t>(t.anzahl++);
        t.versatz[i] = TFugenFeld::nummer(c, r);
        t.fuge[i] = static_cast<TFuge>((c == t.w - 1 ? 1u : 0u) | (r == t.h - 1 ? 2u : 0u));
      }
  }
  return g;
}
constexpr std::array<TSortenGestalt, sortenAnzahl> sortenGestalt = gestaltenBerechnen();

// A placed tile as drawn: its kind and the pixel position of its top left corner.
struct TFliese {
  int32_t sorte;
  int32_t x;
  int32_t y;
  bool operator==(const TFliese&) const = default;
};

class TRoemVerbundOne : public TBackOne {
 public:
  TRoemVerbundOne(int32_t breite, int32_t hoehe, TSortenMenge sortenMenge);
  ~TRoemVerbundOne() override;

  // The operations are final: the search loop runs on this class and calls them inlined.
  void ziehen(int32_t zaehler, int32_t versuchNr) final;
  void zugZurueck(int32_t zaehler, int32_t versuchNr) final;
  bool zugMoeglich(int32_t zaehler, int32_t versuchNr) final;
  bool zielErreicht(int32_t) final { return restFlaeche == 0; }
  bool allesVersucht(int32_t zaehler) final { return zaehler == sortenAnzahl - 1; }
  // "Fliese 60 × 40 bei (120, 40)": the tile's size and the pixel position of its top left
  // corner, labelled by its size, with the rule it would break.
  TZugWorte zugWorte(int32_t zaehler, int32_t versuchNr) const override;
  TZugWorte wegWorte(int32_t zaehler, int32_t versuchNr) const override;

  // Only a terrace whose sides are multiples of 20 and fit the grid can be covered; for any
  // other the search answers at once that there is no tiling.
  bool belegbar() const;
  // The tiles of a move list in placement order, found as ausgeben finds them: the tiles are
  // lifted one by one from a copy of fliesenFeld, and the next begins at the first cell, in
  // row-major order, that is still covered.
  std::vector<TFliese> fliesenLage(TListe& l) const;

  std::unique_ptr<TListe> posListe;  // TPosition: where each tile of the current way begins
  int32_t breite;
  int32_t hoehe;
  int32_t anzSpalten;
  int32_t anzZeilen;
  int32_t restFlaeche;
  puzzles::TIndex aktPos{1, 1};  // where the next tile begins
  TSortenMenge sortenMenge;
  TFliesenFeld fliesenFeld{keineFliese};
  TFugenFeld fugenFeld{TFuge::keine};
  TSortenFeld sortenFeld;
  bool versuchsZug = false;  // a tentative placement inside zugMoeglich is in progress

 protected:
  void starteSucheOne() override;
  // The demonstration's drawing and pause after a real placement or take-back.
  virtual void demoSchritt() {}
  void naechsteStelle(bool belegt, const TFliesenFeld& feld, puzzles::TIndex& ind) const;

 private:
  void sortenInitialisieren();
  // The bond of the joints f after the tile of shape g was placed at stelle. The grid obeyed it
  // before (every tile was tested so, and taking one away only shortens joints), so only the
  // joints along the new tile's bottom and right edges can have grown too long, and only at
  // three of its corners can a cross have arisen. (In fill order nothing lies below the new tile
  // yet, so only the corner above its right edge can really close a cross; all three are looked
  // at, so that the test stays the whole-grid rule whatever was placed before.)
  bool fugenLaengeErlaubt(const TFugenFeld& f, puzzles::TIndex stelle, const TSortenGestalt& g) const;
  bool keineKreuzfuge(const TFugenFeld& f, puzzles::TIndex stelle, const TSortenGestalt& g) const;
  bool kreuzBei(const TFugenFeld& f, int32_t spalte, int32_t zeile) const;
  // The tile fits at aktPos: enabled, inside the terrace, on uncovered cells.
  bool passtHin(int32_t zaehler) const;
  // The words of tile kind zaehler laid at stelle.
  TZugWorte worte(int32_t zaehler, puzzles::TIndex stelle) const;

  TZugPumpe<16> zugPumpe;
  puzzles::TIndex versuchsStelle{1, 1};  // where the tentative tile begins
};

// The longest joint allowed, in cells (7 × 20 = 140).
constexpr int32_t maxFugenZellen = 7;

inline bool TRoemVerbundOne::passtHin(int32_t zaehler) const {
  const TSortenGestalt& g = sortenGestalt[static_cast<std::size_t>(zaehler)];
  if (fliesenFeld(aktPos) != keineFliese || restFlaeche < g.flaeche) return false;
  if (aktPos.spalte + g.w - 1 > anzSpalten || aktPos.zeile + g.h - 1 > anzZeilen) return false;
  // Only the top row can be covered already: the cells below fill after it.
  for (int32_t c = 1; c < g.w; ++c)
    if (fliesenFeld(aktPos.spalte + c, aktPos.zeile) != keineFliese) return false;
  return true;
}

inline bool TRoemVerbundOne::zugMoeglich(int32_t zaehler, int32_t) {
  if (!sortenMenge.enthaelt(zaehler) || !passtHin(zaehler)) return false;
  const TSortenGestalt& g = sortenGestalt[static_cast<std::size_t>(zaehler)];
  const puzzles::TIndex stelle = aktPos;
  versuchsZug = true;
  ziehen(zaehler, 0);
  const bool erlaubt = fugenLaengeErlaubt(fugenFeld, stelle, g) && keineKreuzfuge(fugenFeld, stelle, g);
  zugZurueck(zaehler, 0);
  versuchsZug = false;
  return erlaubt;
}

inline void TRoemVerbundOne::ziehen(int32_t zaehler, int32_t) {
  // A long plain search: let the window repaint and the cancel button act.
  zugPumpe.nachZug(laufSteuerung());
  // A tentative placement is taken back before anything else happens: the place it began is
  // kept aside instead of in posListe, which then only ever holds the tiles of the way.
  if (versuchsZug) {
    versuchsStelle = aktPos;
  } else {
    posListe->insertLast(std::make_unique<TPosition>(aktPos));
  }
  const TSortenGestalt& g = sortenGestalt[static_cast<std::size_t>(zaehler)];
  const int32_t basis = TFliesenFeld::nummer(aktPos.spalte, aktPos.zeile);
  const auto sorte = static_cast<TFliesenSorte>(zaehler);
  for (int32_t i = 0; i < g.anzahl; ++i) {
    const int32_t n = basis + g.versatz[static_cast<std::size_t>(i)];
    fliesenFeld.zelle(n) = sorte;
    fugenFeld.zelle(n) = g.fuge[static_cast<std::size_t>(i)];
  }
  aktPos.spalte += g.w;
  restFlaeche -= g.flaeche;
  if (versuchsZug) return;
  if (restFlaeche > 0) naechsteStelle(true, fliesenFeld, aktPos);
  if (laufSteuerung().demoAktiv()) demoSchritt();
}

inline void TRoemVerbundOne::zugZurueck(int32_t zaehler, int32_t) {
  if (versuchsZug) {
    aktPos = versuchsStelle;
  } else {
    aktPos = static_cast<TPosition*>(posListe->getElemLast())->getValue();
    posListe->deleteLast();
  }
  const TSortenGestalt& g = sortenGestalt[static_cast<std::size_t>(zaehler)];
  const int32_t basis = TFliesenFeld::nummer(aktPos.spalte, aktPos.zeile);
  for (int32_t i = 0; i < g.anzahl; ++i) {
    const int32_t n = basis + g.versatz[static_cast<std::size_t>(i)];
    fliesenFeld.zelle(n) = keineFliese;
    fugenFeld.zelle(n) = TFuge::keine;
  }
  restFlaeche += g.flaeche;
  if (!versuchsZug && laufSteuerung().demoAktiv()) demoSchritt();
}

inline bool TRoemVerbundOne::fugenLaengeErlaubt(const TFugenFeld& f, puzzles::TIndex stelle, const TSortenGestalt& g) const {
  const int32_t w = g.w;
  const int32_t h = g.h;
  // The joint along the bottom edge; the terrace border below the last row is none.
  const int32_t unten = stelle.zeile + h - 1;
  if (unten < anzZeilen) {
    int32_t laenge = w;
    for (int32_t c = stelle.spalte - 1; c >= 1 && fugeUnten(f(c, unten)); --c) ++laenge;
    for (int32_t c = stelle.spalte + w; c <= anzSpalten && fugeUnten(f(c, unten)); ++c) ++laenge;
    if (laenge > maxFugenZellen) return false;
  }
  // The joint along the right edge.
  const int32_t rechts = stelle.spalte + w - 1;
  if (rechts < anzSpalten) {
    int32_t laenge = h;
    for (int32_t r = stelle.zeile - 1; r >= 1 && fugeRechts(f(rechts, r)); --r) ++laenge;
    for (int32_t r = stelle.zeile + h; r <= anzZeilen && fugeRechts(f(rechts, r)); ++r) ++laenge;
    if (laenge > maxFugenZellen) return false;
  }
  return true;
}

inline bool TRoemVerbundOne::kreuzBei(const TFugenFeld& f, int32_t spalte, int32_t zeile) const {
  // A tile's bottom right corner inside the terrace, where both joints go on.
  return spalte >= 1 && zeile >= 1 && spalte < anzSpalten && zeile < anzZeilen &&
         f(spalte, zeile) == TFuge::rechtsUndUnten && fugeUnten(f(spalte + 1, zeile)) &&
         fugeRechts(f(spalte, zeile + 1));
}

inline bool TRoemVerbundOne::keineKreuzfuge(const TFugenFeld& f, puzzles::TIndex stelle, const TSortenGestalt& g) const {
  const int32_t rechts = stelle.spalte + g.w - 1;
  const int32_t unten = stelle.zeile + g.h - 1;
  // The new tile's own bottom right corner; the corner left of its bottom edge, which its
  // bottom joint may continue; the corner above its right edge, which its right joint may.
  return !kreuzBei(f, rechts, unten) && !kreuzBei(f, stelle.spalte - 1, unten) &&
         !kreuzBei(f, rechts, stelle.zeile - 1);
}

// Draws the terrace on an image whose size is the terrace's.
class TGraphikRoemVerbundOne final : public TRoemVerbundOne {
 public:
  TGraphikRoemVerbundOne(TLeinwand& im, TSortenMenge sortenMenge);

  // White with a black border.
  void verbundZeichenflaecheClear();
  // The terrace cleared, then the tiles of the move list l.
  void ausgeben(TListe& l);

  TLeinwand& im;

 protected:
  void demoSchritt() override;

 private:
  void fliesenZeichnen(int32_t x, int32_t y, int32_t sorte);
};
