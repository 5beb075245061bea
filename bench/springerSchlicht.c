/* springerSchlicht [N]: the knight's tour on an N x N board (3...8, default 8) from the top-left
 * cell, written as a plain C program: the yardstick for the whole-process time of
 * "knobelwerk-bench springer N eine". The same eight jumps in the same order as the program's
 * solver, so it finds the same tour; it prints N lines of step numbers, as the workload does,
 * or "-" when there is no tour. */

#include <stdio.h>
#include <stdlib.h>

static int n;
static int brett[64]; /* step numbers, column * 8 + row; 0 = not visited */
static const int spruengeX[8] = {-2, -2, -1, -1, 1, 1, 2, 2};
static const int spruengeY[8] = {-1, 1, -2, 2, -2, 2, -1, 1};

/* 1 when the tour from (x, y), standing at step `schritt`, can be completed. */
static int suchen(int x, int y, int schritt) {
  if (schritt == n * n) return 1;
  for (int k = 0; k < 8; ++k) {
    const int nx = x + spruengeX[k];
    const int ny = y + spruengeY[k];
    if ((unsigned)nx >= (unsigned)n || (unsigned)ny >= (unsigned)n || brett[nx * 8 + ny] != 0) continue;
    brett[nx * 8 + ny] = schritt + 1;
    if (suchen(nx, ny, schritt + 1)) return 1;
    brett[nx * 8 + ny] = 0;
  }
  return 0;
}

int main(int argc, char** argv) {
  n = argc > 1 ? atoi(argv[1]) : 8;
  if (argc > 2 || n < 3 || n > 8) {
    fprintf(stderr, "Aufruf: springerSchlicht [N]   (N = 3...8)\n");
    return 2;
  }
  brett[0] = 1;
  if (!suchen(0, 0, 1)) {
    printf("-\n");
    return 0;
  }
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) printf(c ? " %d" : "%d", brett[c * 8 + r]);
    printf("\n");
  }
  return 0;
}
