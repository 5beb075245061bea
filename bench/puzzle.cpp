// puzzle ZUSTAND: a shortest solution of the sliding puzzle from the position ZUSTAND (the six
// cells in reading order, 0 for the empty one, e.g. 123405). Prints "<moves> <tiles slid, joined
// by ,>", or "fertig" (the goal already), "unloesbar" (an odd number of inversions), "-" (no
// solution found) or "ungueltig" (not an arrangement of 012345). With --vergleich a plain
// recursion with the same order, bound and rule for positions reached before is timed beside it.

#include <algorithm>
#include <map>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/Arbeit.h"
#include "bench/Vergleich.h"
#include "puzzles/Schiebepuzzle.h"

namespace {
std::vector<std::string> mitEngine(const std::string& zustand) {
  const TPuzzleFeld feld = puzzleAusZustand(zustand);
  TPuzzleBest p(feld);
  bool erfolgreich = false;
  p.sucheBesteLoesung(erfolgreich);
  if (!erfolgreich) return {};
  return puzzleSchiebeSteine(feld, puzzleLeerFeld(feld), *p.besteLoesung);
}

// The plain twin on the state string itself: index = reading position 0..5.
class TSchlicht {
 public:
  std::vector<std::string> suchen(const std::string& start) {
    erreicht.clear();
    zustand = start;
    beste = 2147483647;
    besteSteine.clear();
    erreicht[zustand] = 0;
    suche(static_cast<int>(zustand.find('0')), 1);
    return besteSteine;
  }

 private:
  void suche(int leer, int tiefe) {
    static constexpr int dx[4] = {-1, 0, 1, 0};
    static constexpr int dy[4] = {0, -1, 0, 1};
    for (int z = 0; z < 4; ++z) {
      const int x = leer % 3 + dx[z];
      const int y = leer / 3 + dy[z];
      if (x < 0 || x > 2 || y < 0 || y > 1) continue;
      const int neu = y * 3 + x;
      std::swap(zustand[static_cast<std::size_t>(leer)], zustand[static_cast<std::size_t>(neu)]);
      const auto it = erreicht.find(zustand);
      if (it == erreicht.end() || it->second > tiefe) {
        erreicht[zustand] = tiefe;
        steine.push_back(std::string(1, zustand[static_cast<std::size_t>(leer)]));
        if (tiefe < beste) {
          if (zustand == "123450") {
            beste = tiefe;
            besteSteine = steine;
          } else {
            suche(neu, tiefe + 1);
          }
        }
        steine.pop_back();
      }
      std::swap(zustand[static_cast<std::size_t>(leer)], zustand[static_cast<std::size_t>(neu)]);
    }
  }

  std::map<std::string, int> erreicht;
  std::string zustand;
  std::vector<std::string> steine;
  int beste = 2147483647;
  std::vector<std::string> besteSteine;
};

int puzzle(const TArgumente& argumente) {
  if (argumente.size() != 1) return arbeiten::aufrufFehlerMelden();
  const std::string& zustand = argumente[0];
  std::string sortiert = zustand;
  std::sort(sortiert.begin(), sortiert.end());
  if (sortiert != "012345") {
    std::printf("ungueltig\n");
    return 0;
  }
  if (zustand == "123450") {
    std::printf("fertig\n");
    return 0;
  }
  if (TPuzzleBest(puzzleAusZustand(zustand)).anzTausch % 2 != 0) {
    std::printf("unloesbar\n");
    return 0;
  }
  const std::vector<std::string> steine = mitEngine(zustand);
  if (steine.empty()) {
    std::printf("-\n");
  } else {
    std::string liste;
    for (const std::string& s : steine) liste += (liste.empty() ? "" : ",") + s;
    std::printf("%zu %s\n", steine.size(), liste.c_str());
  }
  if (arbeiten::vergleich()) {
    TSchlicht schlicht;
    if (schlicht.suchen(zustand) != steine) {
      std::fprintf(stderr, "Abweichung: die schlichte Rekursion findet eine andere Lösung\n");
      return 1;
    }
    arbeiten::zeitVergleich("puzzle", [&] { mitEngine(zustand); }, [&] { schlicht.suchen(zustand); });
  }
  return 0;
}
}  // namespace

KNOBELWERK_ARBEIT("puzzle", "puzzle ZUSTAND", puzzle);
