#pragma once
// The moves of a search: one move (TZug, as the lists hold it), the record of the current path
// (TZugWeg) and a recorded solution (TZugFolge).
//
// A search makes and takes back millions of moves, and its current path (aktuelleLoesung) is
// read only now and then. So the engine writes each move into a plain array, and the list is
// brought up to date from it whenever anyone uses it: the list then shows exactly the
// elements, count and cursor it would show had every move gone into it at once. A recorded
// solution keeps its moves as an array too and becomes a list of moves when it is first read.

#include <cstdint>
#include <memory>
#include <new>

#include "lib/freiListe.h"
#include "lib/listClss.h"
#include "lib/listenStapel.h"

struct TZiehen {
  int32_t zaehler;
  int32_t versuchNr;
};

class TZug : public TBase {
 public:
  TZug(int32_t z, int32_t v) : ziehen{z, v} {}
  explicit TZug(TZiehen zug) : ziehen(zug) {}
  std::string className() const override { return "TZug"; }
  TZiehen getValue() const { return ziehen; }
  std::unique_ptr<TBase> copy() override { return std::make_unique<TZug>(ziehen); }

  // Lists of moves are built and dropped all the time; a free list keeps that cheap.
  static void* operator new(std::size_t groesse) { return TFreiListe<TZug>::holen(groesse); }
  static void operator delete(void* p, std::size_t groesse) noexcept { TFreiListe<TZug>::zurueck(p, groesse); }

  TZiehen ziehen;
};

// The current path of a running search, kept for its list: ziehen and zurueck are the
// stack's push and pop.
class TZugWeg final : public TListenStapel<TZiehen, TZug> {
 public:
  __attribute__((always_inline)) void ziehen(TZiehen zug) { legen(zug); }
  __attribute__((always_inline)) void zurueck() { nehmen(); }

  // A copy of the list as copy() would make it (cursor included), without writing the path
  // into the list first.
  std::unique_ptr<TListe> kopie();
};

// A recorded solution: a list of moves (TZug) that holds them as an array until it is first
// used. To everyone who reads it, it is a TListe with those elements and that cursor. A search
// records thousands of them: the array sits in the same block as the object.
class TZugFolge final : public TListe, private TListenNachtrag {
 public:
  // The moves [anfang, ende); the cursor at position `cursor` once they are in the list.
  static std::unique_ptr<TZugFolge> machen(const TZiehen* anfang, const TZiehen* ende, uint16_t cursor);

  // The size of the block is known from the object: it is read before the object goes.
  static void operator delete(TZugFolge* p, std::destroying_delete_t) {
    const std::size_t groesse = blockGroesse(p->anzahl);
    p->~TZugFolge();
    TGroessenFreiListe<TZugFolge>::zurueck(p, groesse);
  }

 private:
  TZugFolge(const TZiehen* anfang, int32_t anzahl, uint16_t cursor);
  // The object with room for `anzahl` moves behind it.
  static std::size_t blockGroesse(int32_t anzahl) {
    return sizeof(TZugFolge) + static_cast<std::size_t>(anzahl) * sizeof(TZiehen);
  }
  static void* operator new(std::size_t, int32_t anzahl) { return TGroessenFreiListe<TZugFolge>::holen(blockGroesse(anzahl)); }
  static void operator delete(void* p, int32_t anzahl) noexcept {
    TGroessenFreiListe<TZugFolge>::zurueck(p, blockGroesse(anzahl));
  }
  TZiehen* zuege() { return reinterpret_cast<TZiehen*>(this + 1); }

  void nachtragen(TListe& l) override;

  int32_t anzahl;
  uint16_t cursor;
};
