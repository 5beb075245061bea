#pragma once
// The knight's tour written plainly, as the yardstick for the engine's cost and as the cross-check
// of its results: one recursion per move, the board as a flat array. Header only, so that the
// bench and the tests can both use it.

#include <algorithm>

namespace springerSchlicht {

// The same eight jumps in the same order as the engine's solver; with Warnsdorff's rule sorted
// by the onward jumps from their cells, ties and blocked jumps in the table's order.
class TSchlichteReise {
 public:
  TSchlichteReise(int n, bool nurEine, bool warnsdorff) : n(n), nurEine(nurEine), warnsdorff(warnsdorff) {
    brett[0] = 1;
  }

  // Counts the tours from (x, y) at step `schritt`; when only one is wanted it stops at the
  // first and leaves it on the board.
  long suchen(int x, int y, int schritt) {
    if (schritt == n * n) return 1;
    int folge[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    if (warnsdorff) {
      int weiter[8];
      for (int k = 0; k < 8; ++k) {
        weiter[k] = 9;
        if (frei(x + spruenge[k][0], y + spruenge[k][1])) {
          weiter[k] = 0;
          for (const auto& s : spruenge) weiter[k] += frei(x + spruenge[k][0] + s[0], y + spruenge[k][1] + s[1]);
        }
      }
      std::stable_sort(folge, folge + 8, [&](int a, int b) { return weiter[a] < weiter[b]; });
    }
    long anzahl = 0;
    for (const int k : folge) {
      const int nx = x + spruenge[k][0];
      const int ny = y + spruenge[k][1];
      if (!frei(nx, ny)) continue;
      ++zuege;
      brett[nx * 8 + ny] = schritt + 1;
      anzahl += suchen(nx, ny, schritt + 1);
      if (nurEine && anzahl > 0) return anzahl;
      brett[nx * 8 + ny] = 0;
    }
    return anzahl;
  }

  int n;
  bool nurEine;
  bool warnsdorff;
  int brett[64] = {};
  long zuege = 0;

 private:
  bool frei(int x, int y) const { return x >= 0 && x < n && y >= 0 && y < n && brett[x * 8 + y] == 0; }
  static constexpr int spruenge[8][2] = {{-2, -1}, {-2, 1}, {-1, -2}, {-1, 2}, {1, -2}, {1, 2}, {2, -1}, {2, 1}};
};

}  // namespace springerSchlicht
