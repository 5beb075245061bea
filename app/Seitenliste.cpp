/*
 * Builds the main window's pages from a fixed table of factory functions, one per page type, each
 * given the same host. seitenErzeugen calls them in table order, so the returned vector is in tab
 * order and seitenStart is an index into that same order.
 */
#include "app/Seitenliste.h"

#include "graphs/graphReiseSeite.h"
#include "puzzles/ChinaSeite.h"
#include "puzzles/DameSpringerSeite.h"
#include "puzzles/LabySeite.h"
#include "puzzles/PythagorasSeite.h"
#include "puzzles/RoemischSeite.h"
#include "puzzles/RucksackSeite.h"
#include "puzzles/SchiebepuzzleSeite.h"
#include "puzzles/SchlechteSeite.h"
#include "puzzles/ZahlSeite.h"
#include "puzzles/matrixReiseSeite.h"
#include "sudoku/SudokuSeite.h"

namespace {
// Instantiated once per page type, so the table below holds plain function pointers of one
// signature.
template <class Seite>
std::unique_ptr<TSeite> seite(TSeitenHost& host) {
  return std::make_unique<Seite>(host);
}

// In tab order.
using TSeitenBau = std::unique_ptr<TSeite> (*)(TSeitenHost&);
// Twelve entries, and seitenStart 10 names the eleventh (TSudokuSeite); inserting or moving an
// entry shifts that index.
constexpr TSeitenBau seitenBau[] = {
    seite<TDameSpringerSeite>,
    seite<TRucksackSeite>,
    seite<TZahlSeite>,
    seite<TLabySeite>,
    seite<TPythagorasSeite>,
    seite<TSchlechteSeite>,
    seite<TMatrixReiseSeite>,
    seite<TGraphReiseSeite>,
    seite<TChinaSeite>,
    seite<TRoemischSeite>,
    seite<TSudokuSeite>,
    seite<TSchiebepuzzleSeite>,
};
}  // namespace

// The Sudoku page.
const std::size_t seitenStart = 10;

std::vector<std::unique_ptr<TSeite>> seitenErzeugen(TSeitenHost& host) {
  std::vector<std::unique_ptr<TSeite>> seiten;
  for (const TSeitenBau bau : seitenBau) seiten.push_back(bau(host));
  return seiten;
}
