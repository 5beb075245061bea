#pragma once
// The backtracking engine: three recursive searches over the six operations a puzzle supplies.
//
//   TBackOne.sucheEineLoesung     first solution, the puzzle stays solved
//   TBackAll.sucheAlleLoesungen   every solution, the best one by rating
//   TBackBest.sucheBesteLoesung   branch and bound on the rating
//
// A move is (zaehler, versuchNr): candidate number and depth. The engine records the moves of
// the current path in aktuelleLoesung; the puzzle changes its own state in ziehen/zugZurueck.

#include <cstdint>
#include <memory>

#include "backtracking/laufSteuerung.h"
#include "lib/listClss.h"

struct TZiehen {
  int32_t zaehler;
  int32_t versuchNr;
};

class TZug : public TBase {
 public:
  TZug(int32_t z, int32_t v) : ziehen{z, v} {}
  std::string className() const override { return "TZug"; }
  TZiehen getValue() const { return ziehen; }
  std::unique_ptr<TBase> copy() override { return std::make_unique<TZug>(ziehen.zaehler, ziehen.versuchNr); }

  // Every move of every search allocates one; a free list keeps that cheap.
  static void* operator new(std::size_t groesse);
  static void operator delete(void* p, std::size_t groesse) noexcept;

  TZiehen ziehen;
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

  // The window the search runs in; without one the search is silent.
  void laufSteuerungSetzen(TLaufSteuerung& steuerung) { lauf = &steuerung; }
  TLaufSteuerung& laufSteuerung() const { return *lauf; }

  std::unique_ptr<TListe> aktuelleLoesung;
  bool abbruch = false;

 private:
  void versucheZugOne(int32_t versuchNr);
  TLaufSteuerung* lauf;
};

class TBackAll : public TBackOne {
 public:
  explicit TBackAll(bool m);
  ~TBackAll() override;

  virtual int32_t bewerteLoesung(TListe& l) = 0;

  void sucheAlleLoesungen(bool& erfolgreich);
  bool besser();

  std::unique_ptr<TListe> loesungen;
  std::unique_ptr<TListe> besteLoesung;
  bool minimieren;
  int32_t aktuellBesterWert;

 protected:
  // Records a copy of the current path and takes it as best when besser holds.
  void merkeLoesung();
  // Takes the current path as the best one.
  void besteUebernehmen();

 private:
  void versucheZugAll(int32_t versuchNr);
  bool listeVollGemeldet = false;
};

class TBackBest : public TBackAll {
 public:
  explicit TBackBest(bool m) : TBackAll(m) {}
  void sucheBesteLoesung(bool& erfolgreich);

 protected:
  // Branch and bound keeps no solution list: only the best path.
  void merkeLoesung() { besteUebernehmen(); }

 private:
  void versucheZugBest(int32_t versuchNr);
};

// A puzzle deriving from TBacktrack can run all three searches.
class TBacktrack : public TBackBest {
 public:
  explicit TBacktrack(bool m) : TBackBest(m) {}
};
