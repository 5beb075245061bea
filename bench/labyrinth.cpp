// labyrinth eine|beste|alle FILE.lab: the man's way through a maze file.
//   eine, beste: the number of moves, a blank, the directions of the way as digits 0-3
//                (left, up, right, down), or "-" when there is no way;
//   alle:        the number of ways and the number of moves of the shortest, or "0 -".
// With --vergleich the same search also runs as a plain recursion over a flag array in the
// same order; its result must agree, and the ratio of the two times goes to standard error.
// Both keep a copy of every way in "alle", as the engine's solution list does.

#include <cstdio>
#include <string>
#include <vector>

#include "bench/Arbeit.h"
#include "bench/Vergleich.h"
#include "puzzles/Laby.h"
#include "puzzles/LabyDatei.h"

namespace {

enum class TArt { eine, beste, alle };

struct TErgebnis {
  long anzahl = 0;   // moves of the way, or number of ways
  std::string weg;   // directions, or the length of the shortest way
  bool operator==(const TErgebnis&) const = default;
};

std::string ausgabe(const TErgebnis& e, TArt art) {
  if (e.anzahl == 0) return art == TArt::alle ? "0 -" : "-";
  return std::to_string(e.anzahl) + " " + e.weg;
}

// Counts the ways as they are reached: the solution list stops at 65535, the ways do not.
class TZaehlendesLabyrinth : public TLabyBacktrack {
 public:
  using TLabyBacktrack::TLabyBacktrack;
  long wege = 0;

 protected:
  void wegErreicht(int32_t) override { ++wege; }
};

TErgebnis mitEngine(const TLabyfeld& f, TArt art) {
  TZaehlendesLabyrinth laby(f);
  bool erfolgreich = false;
  TErgebnis e;
  switch (art) {
    case TArt::eine:
      laby.sucheEineLoesung(erfolgreich);
      if (erfolgreich) e = {laby.aktuelleLoesung->count(), labyRichtungen(*laby.aktuelleLoesung)};
      break;
    case TArt::beste:
      laby.sucheBesteLoesung(erfolgreich);
      if (erfolgreich) e = {laby.besteLoesung->count(), labyRichtungen(*laby.besteLoesung)};
      break;
    case TArt::alle:
      laby.sucheAlleLoesungen(erfolgreich);
      if (erfolgreich) e = {laby.wege, std::to_string(laby.aktuellBesterWert)};
      break;
  }
  return e;
}

// The plain recursion: a flag per enterable cell, the directions on a fixed array.
class TSchlicht {
 public:
  TSchlicht(const TLabyfeld& f, TArt a) : art(a) {
    for (int i = 0; i < labyZellen; ++i) {
      frei[i] = f[i] == TLabyzustand::gang || f[i] == TLabyzustand::frau;
      frau[i] = f[i] == TLabyzustand::frau;
      if (f[i] == TLabyzustand::mann) start = i;
    }
  }

  TErgebnis suchen() {
    suche(start / labySeite, start % labySeite, 0);
    if (art == TArt::alle) return wege == 0 ? TErgebnis{} : TErgebnis{wege, std::to_string(besteLaenge)};
    return besteLaenge == unendlich ? TErgebnis{} : TErgebnis{besteLaenge, besterWeg};
  }

 private:
  // True when the first-way search is done.
  bool suche(int x, int y, int tiefe) {
    for (int z = 0; z < 4; ++z) {
      const TLabyKoordinaten d = labyRichtung(z);
      const int nx = x + d.x;
      const int ny = y + d.y;
      if (nx < 0 || nx >= labySeite || ny < 0 || ny >= labySeite) continue;
      const int i = labyIndex(nx, ny);
      if (!frei[i]) continue;
      weg[tiefe] = static_cast<char>('0' + z);
      const int laenge = tiefe + 1;
      if (art == TArt::beste && laenge >= besteLaenge) continue;
      if (frau[i]) {
        ++wege;
        // Like the engine, "alle" keeps a copy of every way a list can hold.
        if (art == TArt::alle && gespeichert.size() < TListe::maxAnzahl) gespeichert.emplace_back(weg, laenge);
        if (laenge < besteLaenge) {
          besteLaenge = laenge;
          besterWeg.assign(weg, static_cast<std::size_t>(laenge));
        }
        if (art == TArt::eine) return true;
        continue;
      }
      frei[i] = false;
      const bool fertig = suche(nx, ny, laenge);
      frei[i] = true;
      if (fertig) return true;
    }
    return false;
  }

  static constexpr long unendlich = 2147483647;
  TArt art;
  bool frei[labyZellen];
  bool frau[labyZellen];
  int start = 0;
  char weg[labyZellen];
  long wege = 0;
  long besteLaenge = unendlich;
  std::string besterWeg;
  std::vector<std::string> gespeichert;
};

int labyrinth(const TArgumente& argumente) {
  if (argumente.size() != 2) return arbeiten::aufrufFehlerMelden();
  TArt art;
  if (argumente[0] == "eine") {
    art = TArt::eine;
  } else if (argumente[0] == "beste") {
    art = TArt::beste;
  } else if (argumente[0] == "alle") {
    art = TArt::alle;
  } else {
    return arbeiten::aufrufFehlerMelden();
  }
  TLabyfeld f = leeresLabyrinth();
  if (auto fehler = labyDatei::labyrinthLesen(argumente[1], f)) {
    std::fprintf(stderr, "%s\n", fehler->c_str());
    return 1;
  }
  bool mann = false;
  bool frau = false;
  for (TLabyzustand z : f) {
    mann = mann || z == TLabyzustand::mann;
    frau = frau || z == TLabyzustand::frau;
  }
  if (const auto nein = labyVerweigerung(mann, frau)) {
    std::fprintf(stderr, "%s\n", nein->c_str());
    return 1;
  }

  const TErgebnis engine = mitEngine(f, art);
  std::printf("%s\n", ausgabe(engine, art).c_str());
  if (!arbeiten::vergleich()) return 0;

  const TErgebnis schlicht = TSchlicht(f, art).suchen();
  if (!(engine == schlicht)) {
    std::fprintf(stderr, "Abweichung: schlichte Rekursion ergibt %s\n", ausgabe(schlicht, art).c_str());
    return 1;
  }
  const std::string name = "labyrinth " + argumente[0];
  arbeiten::zeitVergleich(name.c_str(), [&] { mitEngine(f, art); }, [&] { TSchlicht(f, art).suchen(); });
  return 0;
}

}  // namespace

KNOBELWERK_ARBEIT("labyrinth", "labyrinth eine|beste|alle DATEI.lab", labyrinth);
