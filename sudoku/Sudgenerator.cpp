/*
 * Makes a puzzle from one fixed solved grid held in f. loeschen empties random cells and keeps an
 * emptied cell only while a trial solve finds exactly one solution; st receives each trial's
 * level. verkleiden then swaps lines within a block, swaps digit pairs and mirrors, all of which
 * turn a sudoku into a sudoku. erzeuge runs these two steps in that order.
 */
#include "sudoku/Sudgenerator.h"

#include <utility>

#include "lib/uebersetzung.h"
#include "lib/zufall.h"
#include "sudoku/sudokuMethoden.h"

namespace {
// The fixed solved grid, row by row.
constexpr const char* grundGitter[9] = {"754381962", "921674385", "368592174", "436128597", "219765438",
                                        "875943216", "587219643", "143856729", "692437851"};
}  // namespace

TSudokuGenerator::TSudokuGenerator(TLaufSteuerung& l) : lauf(l) {}

std::vector<std::string> TSudokuGenerator::erlaeuterung() {
  // One text, so that a translation words its sentences across the lines as its language needs.
  const std::string& text = uebersetzen(
      "TSudokuGenerator",
      "In einem gelösten Sudoku werden zunächst zufällig 3 Zahlen gelöscht, da dieses Sudoku\n"
      "in jedem Fall eindeutig lösbar ist. Danach werden schrittweise weitere Zahlen zufällig gelöscht.\n"
      "Nach jedem Löschen wird mit dem implementierten Lösungsalgorithmus geprüft, \n"
      "ob das entstandene Sudoku eindeutig lösbar ist. Ist dies nicht der Fall, wird das Löschen der Zahl \n"
      "rückgängig gemacht. Dies wird solange fortgesetzt, bis insgesamt 50 - 58 Zahlen gelöscht wurden.\n"
      "Danach wird eine zufällige Auswahl aus folgenden Operationen gewählt:\n"
      " - Vertauschen von Zeilen und Spalten innerhalb eines Blocks,\n"
      " - Spiegeln an der mittleren Waagerechten , an der mittleren Senkrechten und den\n"
      "   beiden Diagonalen,\n"
      " - Vertauschen von Zahlenpaaren.\n"
      "\n"
      "Während der Anwendung des Lösungsalgorithmus wird festgehalten, welche Teillösungsschritte\n"
      "benutzt werden. Danach bestimmt sich der Schwierigkeitsgrad des Sudokus.");
  // Splits the translated text at each newline. An empty line between two newlines becomes an
  // empty entry.
  std::vector<std::string> zeilen;
  std::size_t anfang = 0;
  for (std::size_t ende; (ende = text.find('\n', anfang)) != std::string::npos; anfang = ende + 1)
    zeilen.push_back(text.substr(anfang, ende - anfang));
  // The piece after the last newline, or the whole text if it has none.
  zeilen.push_back(text.substr(anfang));
  return zeilen;
}

const std::string& TSudokuGenerator::stufenText(TStufe s) {
  // Slot 0 holds no name, so a level's number indexes its name directly.
  static constexpr const char* namen[] = {"", TEXT_MERKEN("TSudokuGenerator", "leicht"),
                                          TEXT_MERKEN("TSudokuGenerator", "mittel"),
                                          TEXT_MERKEN("TSudokuGenerator", "schwer")};
  // Static, so the returned reference stays valid after the call.
  static const std::string keine;
  const auto i = static_cast<std::size_t>(s);
  return i == 0 || i >= std::size(namen) ? keine : uebersetzen("TSudokuGenerator", namen[i]);
}

void TSudokuGenerator::grundSudokuSetzen() {
  for (int32_t r = 1; r <= 9; ++r)
    for (int32_t c = 1; c <= 9; ++c) f(c, r) = static_cast<TZiffern>(grundGitter[r - 1][c - 1] - '0');
}

bool TSudokuGenerator::eindeutigLoesbar(TStufe& st) {
  // The run control handles pending events before each of the many trial solves.
  lauf.ereignisseVerarbeiten();
  TSudoku s(f, TSudokuReihenfolge::spaltenweise);
  s.laufSteuerungSetzen(lauf);
  // A trial solve of the generator is no search the user started: the search tree stays out.
  s.beobachtbar = false;
  bool erfolgreich = false;
  s.loesen(true, erfolgreich);
  st = s.stufe;
  // Exactly one solution: the logic completed the grid, or the backtracking recorded one and
  // no second. A solve without any solution also leaves eindeutig true.
  return s.eindeutig && (s.geloest() || s.loesungen->count() == 1);
}

void TSudokuGenerator::erzeuge(TStufe& st) {
  loeschen(st);
  verkleiden();
}

void TSudokuGenerator::loeschen(TStufe& st) {
  // The text promises 50 to 58 deletions, which needs zufall::zahl(9) to range from 0 to 8.
  const int32_t ziel = 50 + zufall::zahl(9);
  int32_t geloescht = 0;
  // When a pass runs out of cells before reaching ziel, the next pass starts again from the full
  // grid.
  while (geloescht < ziel) {
    grundSudokuSetzen();
    // All cells, from (9, 9) back to (1, 1): each new one was put in front.
    std::vector<TIndizes> zellen;
    for (int32_t c = 9; c >= 1; --c)
      for (int32_t r = 9; r >= 1; --r) zellen.push_back({c, r});
    // Each draw removes its cell, so no cell is tried twice in one pass.
    auto ziehen = [&zellen] {
      const auto pos = zellen.begin() + zufall::zahl(static_cast<int32_t>(zellen.size()));
      const TIndizes zelle = *pos;
      zellen.erase(pos);
      return zelle;
    };
    // Three digits can go from a solved grid without any test.
    for (int k = 0; k < 3; ++k) f(ziehen()) = 0;
    geloescht = 3;
    while (geloescht < ziel && !zellen.empty()) {
      const TIndizes zelle = ziehen();
      const TZiffern ziffer = f(zelle);
      f(zelle) = 0;
      if (eindeutigLoesbar(st)) {
        ++geloescht;
      } else {
        // The digit goes back when the puzzle would no longer have exactly one solution.
        f(zelle) = ziffer;
      }
    }
  }
}

void TSudokuGenerator::verkleiden() {
  linienTauschen();
  ziffernpaareTauschen();
  spiegeln();
}

void TSudokuGenerator::spaltenTauschen(int32_t a, int32_t b) {
  for (int32_t r = 1; r <= 9; ++r) std::swap(f(a, r), f(b, r));
}

void TSudokuGenerator::zeilenTauschen(int32_t a, int32_t b) {
  for (int32_t c = 1; c <= 9; ++c) std::swap(f(c, a), f(c, b));
}

void TSudokuGenerator::linienTauschen() {
  for (bool spalten : {true, false}) {
    for (int32_t j = 1; j <= 3; ++j) {
      // d is a random line of block j, and partner is the block's last line, or its middle one
      // when d is the last. For j = 2: d = 4 or 5 pairs with 6, and d = 6 pairs with 5.
      const int32_t d = 3 * j - 2 + zufall::zahl(3);
      const int32_t partner = d == 3 * j ? 3 * j - 1 : 3 * j;
      // Each block's swap is skipped on a draw other than 0.
      if (zufall::zahl(2) != 0) continue;
      if (spalten) {
        spaltenTauschen(d, partner);
      } else {
        zeilenTauschen(d, partner);
      }
    }
  }
}

void TSudokuGenerator::ziffernTauschen(int32_t a, int32_t b) {
  for (int32_t k = 0; k < 81; ++k) {
    // Else-if, so a cell just changed to b is not changed back in the same pass.
    if (f[k] == a) {
      f[k] = static_cast<TZiffern>(b);
    } else if (f[k] == b) {
      f[k] = static_cast<TZiffern>(a);
    }
  }
}

void TSudokuGenerator::ziffernpaareTauschen() {
  // Up to three pair swaps; a pair may repeat and undo an earlier one.
  const int32_t n = zufall::zahl(4);
  for (int32_t k = 0; k < n; ++k) {
    const int32_t a = zufall::zahl(9) + 1;
    int32_t b = zufall::zahl(9) + 1;
    while (b == a) b = zufall::zahl(9) + 1;
    ziffernTauschen(a, b);
  }
}

void TSudokuGenerator::senkrechtSpiegeln() {
  // Swaps columns 1↔9, 2↔8, 3↔7 and 4↔6; column 5 stays.
  for (int32_t i = 1; i <= 4; ++i) spaltenTauschen(i, 10 - i);
}

void TSudokuGenerator::waagerechtSpiegeln() {
  for (int32_t i = 1; i <= 4; ++i) zeilenTauschen(i, 10 - i);
}

void TSudokuGenerator::hauptdiagonaleSpiegeln() {
  for (int32_t c = 1; c <= 9; ++c)
    for (int32_t r = c + 1; r <= 9; ++r) std::swap(f(c, r), f(r, c));
}

void TSudokuGenerator::nebendiagonaleSpiegeln() {
  // Cell (c, r) trades with its mirror (10 − r, 10 − c), for example (1, 1) with (9, 9). c + r <
  // 10 takes only the cells on one side, each once.
  for (int32_t c = 1; c <= 9; ++c)
    for (int32_t r = 1; c + r < 10; ++r) std::swap(f(c, r), f(10 - r, 10 - c));
}

void TSudokuGenerator::spiegeln() {
  // Each mirror is drawn independently, so none, some or all four may apply.
  if (zufall::zahl(2) == 0) senkrechtSpiegeln();
  if (zufall::zahl(2) == 0) waagerechtSpiegeln();
  if (zufall::zahl(2) == 0) hauptdiagonaleSpiegeln();
  if (zufall::zahl(2) == 0) nebendiagonaleSpiegeln();
}
