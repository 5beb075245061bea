#pragma once
// The backtracking engine: three recursive searches over the six operations a puzzle supplies.
//
//   TBackOne.sucheEineLoesung     first solution, the puzzle stays solved
//   TBackAll.sucheAlleLoesungen   every solution, the best one by rating
//   TBackBest.sucheBesteLoesung   branch and bound on the rating
//
// A move is (zaehler, versuchNr): candidate number and depth. The engine records the moves of
// the current path in aktuelleLoesung (through zugWeg, see zugWeg.h); the puzzle changes its
// own state in ziehen/zugZurueck.

#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "backtracking/laufSteuerung.h"
#include "backtracking/suchBeobachter.h"
#include "backtracking/zugWeg.h"
#include "lib/listClss.h"

// The words for one candidate move, in the puzzle's own terms (the Suchbaum window).
struct TZugWorte {
  std::string zug;        // the move: "Dame in Zeile 2, Spalte 3"
  std::string kurz;       // its label inside a node, a few characters: "6", "C3", "→", "A–B"
  std::string grund;      // why zugMoeglich refuses it ("bedroht von der Dame in Zeile 1, Spalte 3"),
                          // empty when the move is possible
  std::string grundKurz;  // the refusal in a word or two for the node: "bedroht", "Wand"
};

class TBackOne {
 public:
  TBackOne();
  virtual ~TBackOne();
  TBackOne(const TBackOne&) = delete;
  TBackOne& operator=(const TBackOne&) = delete;

  // The puzzle's six operations (bewerteLoesung comes with TBackAll).
  virtual void ziehen(int32_t zaehler, int32_t versuchNr) = 0;
  virtual void zugZurueck(int32_t zaehler, int32_t versuchNr) = 0;
  virtual bool zugMoeglich(int32_t zaehler, int32_t versuchNr) = 0;
  virtual bool zielErreicht(int32_t zaehler) = 0;
  virtual bool allesVersucht(int32_t zaehler) = 0;

  void sucheEineLoesung(bool& erfolgreich);

  // The words for candidate `zaehler` at depth `versuchNr` in the present state (before the move
  // is made, or right after zugMoeglich refused it). Every puzzle says its own.
  virtual TZugWorte zugWorte(int32_t zaehler, int32_t versuchNr) const;
  // The words (zug, kurz) of a move that lies on the current path and is made: the solver stands
  // at it or below it, at a pause, at an event pump or after the search. A long search keeps no
  // words for most of its moves; the Suchbaum window asks for them only when it shows the path.
  virtual TZugWorte wegWorte(int32_t zaehler, int32_t versuchNr) const;
  // The state the search starts from, as the first line of the path ("Springer auf A8"); empty
  // for a plain "Start".
  virtual std::string startText() const { return {}; }
  // The number the page gives the move of depth versuchNr (the knight's board numbers its start
  // cell 1, so its first move is 2).
  virtual int32_t wegNummer(int32_t versuchNr) const { return versuchNr + 1; }
  // Why the bound cut the branch after the move just made (a search with a bound says it).
  virtual std::string schrankeText() const { return {}; }
  // The move as one sentence: "Dame in Zeile 2, Spalte 3 (bedroht von …)".
  std::string zugText(int32_t zaehler, int32_t versuchNr) const;

  // The moves of the current path of the running search, from the first (for whoever watches
  // it between events).
  const TZugWeg& laufenderWeg() const { return zugWeg; }

  // A search whose moves nobody is to watch (a generator's trial solves) switches this off.
  bool beobachtbar = true;

  // The window the search runs in; without one the search is silent.
  void laufSteuerungSetzen(TLaufSteuerung& steuerung) { lauf = &steuerung; }
  TLaufSteuerung& laufSteuerung() const { return *lauf; }

  std::unique_ptr<TListe> aktuelleLoesung;
  bool abbruch = false;

 protected:
  // The search loops are written once, for any solver class S. The engine runs them on its
  // own classes, so the six operations go through the vtable. A final solver whose search is
  // long may run them on itself (override the starter, call the loop with *this): the same
  // operations in the same order, called directly and inlined.
  virtual void starteSucheOne() { versucheZugOne(*this, 0); }
  // Starts the first-solution search at depth versuchNr on solver class S.
  template <class S>
  static void versucheZugOne(S& s, int32_t versuchNr);
  // The loop itself, once for a watched search (B) and once for an unwatched one (then exactly
  // the plain loop); never inlined, into itself neither: that only copies an unrolled loop again.
  // Each loop starts on a cache line of its own: how fast a loop of a few dozen instructions
  // runs depends on where its branches lie, and so it no longer changes when other code moves.
  template <TBeobachtung B, class S>
  static void zugSchrittOne(S& s, int32_t versuchNr);

  // Called as each of the three searches starts, right before its loop: a solver that keeps
  // something for the run of one search (a count, an order) sets it here.
  virtual void vorDerSuche() {}

  // Runs one of the three starters with the run control's observer attached for its duration.
  template <class F>
  void beobachtet(TSuchArt art, F&& start);

  template <TBeobachtung B, class S>
  friend void suchEreignis(S& s, TZaehlStelle<B> stelle, TSuchEreignis art, int32_t z, int32_t versuchNr);
  template <TBeobachtung B, class S>
  friend TZaehlStelle<B> zaehlStelle(S& s, int32_t versuchNr);
  template <TBeobachtung B, class S>
  friend TBeobachtung tieferBeobachten(const S& s);
  bool wirdBeobachtet() const { return beob != nullptr; }

  // A move of the three searches: reported, recorded in the current path and counted for the
  // window, then made; taking it back undoes the same things.
  template <TBeobachtung B, class S>
  static void zugAusfuehren(S& s, TZaehlStelle<B> stelle, int32_t z, int32_t versuchNr);
  template <TBeobachtung B, class S>
  static void zugZuruecknehmen(S& s, TZaehlStelle<B> stelle, int32_t z, int32_t versuchNr);

  // The number of elements aktuelleLoesung holds during a search, known without bringing the
  // list up to date (for a puzzle that asks it after every move).
  int32_t zugAnzahl() const { return zugWeg.aktiv() ? zugWeg.anzahl() : aktuelleLoesung->count(); }
  // The number of elements of l, for the current path as zugAnzahl() (the usual rating of a
  // puzzle whose best way is the shortest or longest).
  int32_t zugAnzahl(TListe& l) const { return &l == aktuelleLoesung.get() ? zugAnzahl() : l.count(); }
  // A copy of aktuelleLoesung, as its copy() would make it.
  std::unique_ptr<TListe> loesungKopie();

  // The current path of the running search.
  TZugWeg zugWeg;

 private:
  TLaufSteuerung* lauf;
  // The observer of the running search, taken from the run control when it started.
  TSuchBeobachter* beob = nullptr;
};

template <class F>
void TBackOne::beobachtet(TSuchArt art, F&& start) {
  beob = beobachtbar ? lauf->beobachter : nullptr;
  zugWeg.beginnen(*aktuelleLoesung);
  if (beob) {
    beob->angehaengt = true;
    beob->sucheBeginnt(*this, art);
  }
  vorDerSuche();
  start();
  zugWeg.beenden();
  if (beob) beob->sucheEndet();
  beob = nullptr;
}

// The counters of a depth that is only counted, found once as the depth is entered.
template <TBeobachtung B, class S>
__attribute__((always_inline)) inline TZaehlStelle<B> zaehlStelle(S& s, int32_t versuchNr) {
  if constexpr (B == TBeobachtung::zaehlen) {
    return s.beob->zaehlung.stelle(versuchNr);
  } else {
    return {};
  }
}

// Reports an event of a watched search; in an unwatched one it is nothing at all. Below what
// the observer stores it is counted in place (a goal, which is rare, is still reported).
template <TBeobachtung B, class S>
__attribute__((always_inline)) inline void suchEreignis(S& s, TZaehlStelle<B> stelle, TSuchEreignis art, int32_t z,
                                                        int32_t versuchNr) {
  if constexpr (B == TBeobachtung::ereignisse) {
    if (s.beob->angehaengt) s.beob->ereignis(art, z, versuchNr, s);
  } else if constexpr (B == TBeobachtung::zaehlen) {
    switch (art) {
      case TSuchEreignis::nein: ++*stelle.abgelehnte; break;
      case TSuchEreignis::zug: ++*stelle.zuege; break;
      case TSuchEreignis::schranke: ++s.beob->zaehlung.geschnitten; break;
      case TSuchEreignis::ziel:
        if (s.beob->angehaengt) s.beob->ereignis(art, z, versuchNr, s);
        break;
      case TSuchEreignis::zurueck: break;
    }
  }
}

// How the next depth of a search is watched: as the depth above, until the observer has stored
// all it can (then it only counts) or is detached (then not at all).
template <TBeobachtung B, class S>
__attribute__((always_inline)) inline TBeobachtung tieferBeobachten(const S& s) {
  if constexpr (B == TBeobachtung::keine) {
    return B;
  } else {
    if (!s.beob->angehaengt) return TBeobachtung::keine;
    return s.beob->nurZaehlen ? TBeobachtung::zaehlen : B;
  }
}

// Runs the loop of the next depth (`schritt`, given the mode as a std::integral_constant),
// watched as tieferBeobachten says; an unwatched search stays exactly the plain loop.
template <TBeobachtung B, class S, class F>
__attribute__((always_inline)) inline void tieferSuchen(const S& s, F&& schritt) {
  if constexpr (B == TBeobachtung::keine) {
    schritt(std::integral_constant<TBeobachtung, B>{});
  } else {
    switch (tieferBeobachten<B>(s)) {
      case TBeobachtung::keine: schritt(std::integral_constant<TBeobachtung, TBeobachtung::keine>{}); break;
      case TBeobachtung::zaehlen: schritt(std::integral_constant<TBeobachtung, TBeobachtung::zaehlen>{}); break;
      case TBeobachtung::ereignisse: schritt(std::integral_constant<TBeobachtung, TBeobachtung::ereignisse>{}); break;
    }
  }
}

// Runs schritt(z) for the candidates z = 0, 1, … of one depth while it returns true. A solver
// with few candidates per depth may declare how many at most (static constexpr int32_t
// kandidatenAnzahl; allesVersucht holds at the last of them at the latest): its unwatched
// searches then get the loop unrolled, each candidate with code and branches of its own, which
// the processor predicts far better than one branch that all of them share. The calls stay
// exactly the same.
template <TBeobachtung B, class S, class F>
__attribute__((always_inline)) inline void kandidatenDurchlaufen(F&& schritt) {
  if constexpr (B != TBeobachtung::ereignisse && requires { S::kandidatenAnzahl; }) {
    [[maybe_unused]] const bool weiter = [&]<int32_t... Z>(std::integer_sequence<int32_t, Z...>) __attribute__((always_inline)) {
      return (schritt(Z) && ...);
    }(std::make_integer_sequence<int32_t, S::kandidatenAnzahl>{});
    assert(!weiter && "allesVersucht must hold at the last of kandidatenAnzahl candidates at the latest");
  } else {
    for (int32_t z = 0; schritt(z); ++z) {
    }
  }
}

class TBackAll : public TBackOne {
 public:
  explicit TBackAll(bool m);
  ~TBackAll() override;

  virtual int32_t bewerteLoesung(TListe& l) = 0;

  void sucheAlleLoesungen(bool& erfolgreich);
  // Right after a move the bound cut: the rating of the path against the best one so far.
  std::string schrankeText() const override;
  bool besser() { return besserFuer(*this); }

  std::unique_ptr<TListe> loesungen;
  std::unique_ptr<TListe> besteLoesung;
  bool minimieren;
  int32_t aktuellBesterWert;
  // The goals the last search reached: every solution of sucheAlleLoesungen, every better way
  // of sucheBesteLoesung; counted beyond what the list can hold.
  int64_t loesungsAnzahl = 0;
  // A search that only counts (a series of measurements) keeps no copy of each solution; the
  // best one it keeps all the same.
  bool loesungenBehalten = true;

 protected:
  // Records a copy of the current path and takes it as best when besser holds.
  void merkeLoesung();
  // Takes the current path as the best one.
  void besteUebernehmen();
  virtual void starteSucheAll() { versucheZugAll(*this, 0); }
  template <class S>
  static void versucheZugAll(S& s, int32_t versuchNr);
  template <TBeobachtung B, class S>
  static void zugSchrittAll(S& s, int32_t versuchNr);
  // besser with the rating of the solver class S (called directly when S is final, and inlined
  // into every copy of an unrolled loop).
  template <class S>
  __attribute__((always_inline)) static bool besserFuer(S& s) {
    const int32_t v = s.bewerteLoesung(*s.aktuelleLoesung);
    return s.minimieren ? v < s.aktuellBesterWert : v > s.aktuellBesterWert;
  }

 private:
  bool listeVollGemeldet = false;
};

class TBackBest : public TBackAll {
 public:
  explicit TBackBest(bool m) : TBackAll(m) {}
  void sucheBesteLoesung(bool& erfolgreich);

 protected:
  // Branch and bound keeps no solution list: only the best path.
  void merkeLoesung() {
    ++loesungsAnzahl;
    besteUebernehmen();
  }
  virtual void starteSucheBest() { versucheZugBest(*this, 0); }
  template <class S>
  static void versucheZugBest(S& s, int32_t versuchNr);
  template <TBeobachtung B, class S>
  static void zugSchrittBest(S& s, int32_t versuchNr);
};

// A puzzle deriving from TBacktrack can run all three searches.
class TBacktrack : public TBackBest {
 public:
  explicit TBacktrack(bool m) : TBackBest(m) {}
};

template <TBeobachtung B, class S>
__attribute__((always_inline)) inline void TBackOne::zugAusfuehren(S& s, TZaehlStelle<B> stelle, int32_t z, int32_t versuchNr) {
  suchEreignis<B>(s, stelle, TSuchEreignis::zug, z, versuchNr);
  s.zugWeg.ziehen({z, versuchNr});
  ++s.laufSteuerung().zugZaehler.gemacht;
  s.ziehen(z, versuchNr);
}

template <TBeobachtung B, class S>
__attribute__((always_inline)) inline void TBackOne::zugZuruecknehmen(S& s, TZaehlStelle<B> stelle, int32_t z, int32_t versuchNr) {
  suchEreignis<B>(s, stelle, TSuchEreignis::zurueck, z, versuchNr);
  s.zugWeg.zurueck();
  ++s.laufSteuerung().zugZaehler.zurueckgenommen;
  s.zugZurueck(z, versuchNr);
}

template <class S>
void TBackOne::versucheZugOne(S& s, int32_t versuchNr) {
  if (s.wirdBeobachtet()) {
    zugSchrittOne<TBeobachtung::ereignisse>(s, versuchNr);
  } else {
    zugSchrittOne<TBeobachtung::keine>(s, versuchNr);
  }
}

template <TBeobachtung B, class S>
__attribute__((noinline, aligned(64))) void TBackOne::zugSchrittOne(S& s, int32_t versuchNr) {
  [[maybe_unused]] const TZaehlStelle<B> stelle = zaehlStelle<B>(s, versuchNr);
  kandidatenDurchlaufen<B, S>([&](int32_t z) __attribute__((always_inline)) {
    if (s.abbruch) {
      // a stopped search makes no further move
    } else if (!s.zugMoeglich(z, versuchNr)) {
      suchEreignis<B>(s, stelle, TSuchEreignis::nein, z, versuchNr);
    } else {
      zugAusfuehren<B>(s, stelle, z, versuchNr);
      if (!s.zielErreicht(z)) {
        tieferSuchen<B>(s, [&](auto b) __attribute__((always_inline)) { zugSchrittOne<decltype(b)::value>(s, versuchNr + 1); });
        if (!s.zielErreicht(z)) {
          zugZuruecknehmen<B>(s, stelle, z, versuchNr);
        }
      } else {
        suchEreignis<B>(s, stelle, TSuchEreignis::ziel, z, versuchNr);
      }
    }
    return !(s.abbruch || s.zielErreicht(z) || s.allesVersucht(z));
  });
}

template <class S>
void TBackAll::versucheZugAll(S& s, int32_t versuchNr) {
  if (s.wirdBeobachtet()) {
    zugSchrittAll<TBeobachtung::ereignisse>(s, versuchNr);
  } else {
    zugSchrittAll<TBeobachtung::keine>(s, versuchNr);
  }
}

template <TBeobachtung B, class S>
__attribute__((noinline, aligned(64))) void TBackAll::zugSchrittAll(S& s, int32_t versuchNr) {
  [[maybe_unused]] const TZaehlStelle<B> stelle = zaehlStelle<B>(s, versuchNr);
  kandidatenDurchlaufen<B, S>([&](int32_t z) __attribute__((always_inline)) {
    if (s.abbruch) {
      // a stopped search makes no further move
    } else if (!s.zugMoeglich(z, versuchNr)) {
      suchEreignis<B>(s, stelle, TSuchEreignis::nein, z, versuchNr);
    } else {
      zugAusfuehren<B>(s, stelle, z, versuchNr);
      if (s.zielErreicht(z)) {
        suchEreignis<B>(s, stelle, TSuchEreignis::ziel, z, versuchNr);
        s.TBackAll::merkeLoesung();
      } else {
        tieferSuchen<B>(s, [&](auto b) __attribute__((always_inline)) { zugSchrittAll<decltype(b)::value>(s, versuchNr + 1); });
      }
      zugZuruecknehmen<B>(s, stelle, z, versuchNr);
    }
    return !(s.abbruch || s.allesVersucht(z));
  });
}

template <class S>
void TBackBest::versucheZugBest(S& s, int32_t versuchNr) {
  if (s.wirdBeobachtet()) {
    zugSchrittBest<TBeobachtung::ereignisse>(s, versuchNr);
  } else {
    zugSchrittBest<TBeobachtung::keine>(s, versuchNr);
  }
}

template <TBeobachtung B, class S>
__attribute__((noinline, aligned(64))) void TBackBest::zugSchrittBest(S& s, int32_t versuchNr) {
  [[maybe_unused]] const TZaehlStelle<B> stelle = zaehlStelle<B>(s, versuchNr);
  kandidatenDurchlaufen<B, S>([&](int32_t z) __attribute__((always_inline)) {
    if (s.abbruch) {
      // a stopped search makes no further move
    } else if (!s.zugMoeglich(z, versuchNr)) {
      suchEreignis<B>(s, stelle, TSuchEreignis::nein, z, versuchNr);
    } else {
      zugAusfuehren<B>(s, stelle, z, versuchNr);
      if (!besserFuer(s)) {
        suchEreignis<B>(s, stelle, TSuchEreignis::schranke, z, versuchNr);
      } else if (s.zielErreicht(z)) {
        suchEreignis<B>(s, stelle, TSuchEreignis::ziel, z, versuchNr);
        s.TBackBest::merkeLoesung();
      } else {
        tieferSuchen<B>(s, [&](auto b) __attribute__((always_inline)) { zugSchrittBest<decltype(b)::value>(s, versuchNr + 1); });
      }
      zugZuruecknehmen<B>(s, stelle, z, versuchNr);
    }
    return !(s.abbruch || s.allesVersucht(z));
  });
}
