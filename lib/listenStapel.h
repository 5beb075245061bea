#pragma once
// A list used as a stack by a search: elements go on its end and leave it from there, millions
// of times, while the list itself is read only now and then. The values are kept in a plain
// array, and the list is brought up to date from it whenever anyone uses it: it then shows
// exactly the elements, count and cursor it would show had every push and pop gone into it at
// once (see TListenNachtrag).
//
// W is the value, E the list's element class, made as E(w).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "lib/listClss.h"

template <class W, class E>
class TListenStapel : public TListenNachtrag {
 public:
  TListenStapel() = default;
  // It points into its own array.
  TListenStapel(const TListenStapel&) = delete;
  TListenStapel& operator=(const TListenStapel&) = delete;

  // From now on pushes and pops of l go through this stack; they follow the elements l holds.
  // Until beenden, l asks the stack before every use (pushes and pops need not tell it).
  void beginnen(TListe& l) {
    liste = &l;
    basis = l.count();
    oben = werte.data();
    gleichBis = oben;
    letzte = TAenderung::keine;
    l.nachtragVormerken(*this);
  }
  // l shows the last state and is on its own again.
  void beenden() {
    if (!liste) return;
    TListe& l = *liste;
    liste = nullptr;  // so that nachtragen leaves l on its own
    l.count();        // makes the held changes
  }
  bool aktiv() const { return liste != nullptr; }

  // w goes on the end of the list; the list learns of it when it is next used.
  __attribute__((always_inline)) void legen(const W& w) { neuerPlatz() = w; }
  // The same for a value written in place, field by field (a value that is put together first
  // and then copied as a whole costs a stalled load on every push).
  __attribute__((always_inline)) W& neuerPlatz() {
    if (oben == ende) [[unlikely]]
      wachsen();
    letzte = TAenderung::gelegt;
    return *oben++;
  }
  // The last value pushed leaves the list (there must be one).
  __attribute__((always_inline)) void nehmen() {
    --oben;
    if (oben < gleichBis) gleichBis = oben;
    letzte = TAenderung::genommen;
  }

  // The number of elements the list holds (the values pushed and what it held before).
  int32_t anzahl() const { return basis + laenge(); }
  // The last value pushed (there must be one).
  const W& letzter() const { return oben[-1]; }
  // The number of values pushed, and the i-th of them (0 the first; i below that number). The
  // values stay readable after beenden, until the stack begins again.
  int32_t laenge() const { return static_cast<int32_t>(oben - werte.data()); }
  const W& wert(int32_t i) const { return werte[static_cast<std::size_t>(i)]; }

  void nachtragen(TListe& l) override {
    if (letzte != TAenderung::keine) {
      // Values popped since the list last saw the stack leave it from its end, those pushed
      // since follow: the same insertLast and deleteLast the pushes and pops would have made,
      // for the part that changed.
      const int32_t gleich = static_cast<int32_t>(gleichBis - werte.data());
      const int32_t behalten = basis + gleich;
      while (l.count() > behalten) l.deleteLast();
      for (const W* w = gleichBis; w < oben; ++w) l.insertLast(std::make_unique<E>(*w));
      // After a pop the cursor stands behind the last element, as deleteLast leaves it (after
      // a push the insertLast above has put it on the new last element).
      if (letzte == TAenderung::genommen) l.gotoEnd();
      gleichBis = oben;
      letzte = TAenderung::keine;
    }
    // The list let go of its keeper to call this: while the stack runs, it stays the keeper.
    if (liste) l.nachtragVormerken(*this);
  }

 protected:
  // The last change since the list last saw the stack.
  enum class TAenderung : uint8_t { keine, gelegt, genommen };

  // More room, seldom: out of the pushes' way.
  __attribute__((noinline)) void wachsen() {
    const auto l = oben - werte.data();
    const auto g = gleichBis - werte.data();
    werte.resize(std::max<std::size_t>(64, werte.size() * 2));
    oben = werte.data() + l;
    gleichBis = werte.data() + g;
    ende = werte.data() + werte.size();
  }
  TListe* liste = nullptr;
  // The values pushed are [werte.data(), oben); a push and a pop move only the pointer, a push
  // needs more room at ende.
  std::vector<W> werte;
  W* oben = nullptr;
  W* ende = nullptr;
  W* gleichBis = nullptr;  // the values before it are in the list as they are
  int32_t basis = 0;       // elements the list held when the stack began
  TAenderung letzte = TAenderung::keine;
};
