/*
 * Implements the logical solving steps of TSudoku (naked and hidden singles, pointing pairs and
 * triples, naked and hidden subsets of two to four digits, single cycles and Y-wings), the texts
 * that describe them, and the driver that runs them before falling back to backtracking. Each
 * search that finds something fills infoListe: a TString text at the front (textVoranstellen),
 * then one TMarkierElement per cell with a green set to highlight and a red set to remove.
 * schrittAusgeben hands that list to infoListeAusgeben, which colours the cells, subtracts the red
 * sets from the candidates, sets geaendert and shows the text. indizesListe holds the cells of the
 * pattern under test, and cycleListe holds the path of a cycle. anwenden repeats one pass while it
 * changes something, and kombinatorischLoesen repeats all passes until a whole round changes
 * nothing.
 */
#include "sudoku/sudokuMethoden.h"

#include <algorithm>
#include <vector>

#include "lib/uebersetzung.h"

namespace {
using R = TSudokuReihenfolge;
using TIndex = sudoku::TIndex;

// Order column, row, block; it matches the table index that einheitIndex gives each kind.
constexpr R einheitArten[] = {R::spaltenweise, R::zeilenweise, R::blockweise};

using text::zahl;

// The texts are written in UTF-8; the step keeps its text as a TString, whose value is UTF-16.
std::u16string utf16(const std::string& s) {
  std::u16string u;
  u.reserve(s.size());
  // Decodes one code point per turn: the lead byte gives the count of continuation bytes, and any
  // byte below 0xC0 is taken as a code point of its own.
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    uint32_t z = b;
    size_t folge = 0;
    // Lead bytes 0xF0.. start four-byte sequences, 0xE0.. three-byte ones and 0xC0.. two-byte
    // ones; for example "ö" is C3 B6, which gives 0x03 and then (0x03 << 6) | 0x36 = 0xF6.
    if (b >= 0xF0) {
      z = b & 0x07u;
      folge = 3;
    } else if (b >= 0xE0) {
      z = b & 0x0Fu;
      folge = 2;
    } else if (b >= 0xC0) {
      z = b & 0x1Fu;
      folge = 1;
    }
    ++i;
    // Each continuation byte adds its low six bits; a sequence cut off at the end of the string
    // stops early and keeps the bits read so far.
    for (size_t k = 0; k < folge && i < s.size(); ++k, ++i) z = (z << 6) | (static_cast<unsigned char>(s[i]) & 0x3Fu);
    // Code points above the 16-bit range become a surrogate pair: the value minus 0x10000 is split
    // into its high and low ten bits.
    if (z >= 0x10000) {
      z -= 0x10000;
      u.push_back(static_cast<char16_t>(0xD800 + (z >> 10)));
      u.push_back(static_cast<char16_t>(0xDC00 + (z & 0x3FF)));
    } else {
      u.push_back(static_cast<char16_t>(z));
    }
  }
  return u;
}

// Inverse of utf16: turns the UTF-16 text of a TString back into UTF-8 bytes for schrittText.
std::string utf8(const std::u16string& u) {
  std::string s;
  s.reserve(u.size() + 8);
  for (size_t i = 0; i < u.size(); ++i) {
    uint32_t z = u[i];
    // A high surrogate followed by another unit is joined with it into one code point, and the
    // loop skips that second unit.
    if (z >= 0xD800 && z < 0xDC00 && i + 1 < u.size()) {
      z = 0x10000 + ((z - 0xD800) << 10) + (u[++i] - 0xDC00);
    }
    // Uses one to four bytes by range: below 0x80, below 0x800, below 0x10000, and above that.
    if (z < 0x80) {
      s.push_back(static_cast<char>(z));
    } else if (z < 0x800) {
      s.push_back(static_cast<char>(0xC0 | (z >> 6)));
      s.push_back(static_cast<char>(0x80 | (z & 0x3F)));
    } else if (z < 0x10000) {
      s.push_back(static_cast<char>(0xE0 | (z >> 12)));
      s.push_back(static_cast<char>(0x80 | ((z >> 6) & 0x3F)));
      s.push_back(static_cast<char>(0x80 | (z & 0x3F)));
    } else {
      s.push_back(static_cast<char>(0xF0 | (z >> 18)));
      s.push_back(static_cast<char>(0x80 | ((z >> 12) & 0x3F)));
      s.push_back(static_cast<char>(0x80 | ((z >> 6) & 0x3F)));
      s.push_back(static_cast<char>(0x80 | (z & 0x3F)));
    }
  }
  return s;
}

// Cell of position m (1..9) in unit n of kind reihe; every unit loop in this file goes through
// this helper.
TIndizes zelle(int32_t n, int32_t m, R reihe) { return TSudokuBackAll::nummerToIndizes(n, m, reihe); }
}  // namespace

// Two markers count as equal when they name the same cell, whatever their green and red sets; any
// other class compares as unequal (2).
int32_t TMarkierElement::compare(TBase& tb) {
  if (!gleicheKlasse(*this, tb)) return 2;
  return static_cast<TMarkierElement&>(tb).i == i ? 0 : 2;
}

TSudoku::TSudoku(const TSudokuFeld& sudoFeld, TSudokuReihenfolge pReihenfolge)
    : TSudokuBackAll(sudoFeld, pReihenfolge),
      infoListe(std::make_unique<TListe>()),
      cycleListe(std::make_unique<TListe>()) {
  // The difficulty starts at keine; anwenden raises it for each kind of step that changes
  // something.
  stufe = TStufe::keine;
}

TSudoku::~TSudoku() {
  infoListe.reset();
  cycleListe.reset();
}

// ---------------------------------------------------------------- auxiliary operations

int32_t TSudoku::kandidatenAnzahl(TZiffernMenge menge, int32_t& letzter) {
  // Counts the digits 1..9 in menge and leaves letzter at the highest one; if the set is empty,
  // letzter keeps the value the caller passed in.
  int32_t anzahl = 0;
  for (int32_t d = 1; d <= 9; ++d) {
    if (!menge.enthaelt(d)) continue;
    ++anzahl;
    letzter = d;
  }
  return anzahl;
}

// Lists the digits in ascending order, separated by commas: {2,5,7} gives "2,5,7", or "(2,5,7)"
// with klammern. An empty set stays "" even with klammern.
std::string TSudoku::mengeToString(TZiffernMenge menge, bool klammern) {
  std::string s;
  for (int32_t d = 1; d <= 9; ++d) {
    if (!menge.enthaelt(d)) continue;
    if (!s.empty()) s += ',';
    s += static_cast<char>('0' + d);
  }
  if (klammern && !s.empty()) s = "(" + s + ")";
  return s;
}

// Returns the digit when menge holds exactly one; it returns 0 for an empty set and for two or
// more digits, so callers can test against 0.
int32_t TSudoku::einzigeZiffer(TZiffernMenge menge) {
  int32_t letzter = 0;
  return kandidatenAnzahl(menge, letzter) == 1 ? letzter : 0;
}

bool TSudoku::gleicherBlock(TIndizes z1, TIndizes z2) {
  return zelleToBlocknummer(z1.c, z1.r) == zelleToBlocknummer(z2.c, z2.r);
}

bool TSudoku::gleicheZelle(TIndizes z1, TIndizes z2) { return z1.c == z2.c && z1.r == z2.r; }

// Enters the digit and empties the cell's own candidate set, so later searches no longer treat the
// cell as open, then calls kandidatEntfernen for that cell and digit.
void TSudoku::zifferSetzen(int32_t c, int32_t r, int32_t ziffer) {
  sudokuFeld(c, r) = static_cast<TZiffern>(ziffer);
  sudokuKandidatenFeld(c, r) = TZiffernMenge{};
  kandidatEntfernen(c, r, ziffer);
}

// Keeps at most one marker per cell: when findElem already finds an equal element, m is dropped
// and the first marker for that cell wins. The return value tells singleCycleMarkieren whether a
// red mark was really added.
bool TSudoku::markierElementEinfuegen(std::unique_ptr<TMarkierElement> m) {
  if (infoListe->findElem(*m)) return false;
  infoListe->insertLast(std::move(m));
  return true;
}

void TSudoku::markieren(TIndizes i, TZiffernMenge gruen, TZiffernMenge rot) {
  markierElementEinfuegen(std::make_unique<TMarkierElement>(i, gruen, rot));
}

// The step text always goes to the front of infoListe, ahead of the markers; schrittText and
// infoListeAusgeben rely on finding it there.
void TSudoku::textVoranstellen(const std::string& text) { infoListe->insertFirst(std::make_unique<TString>(utf16(text))); }

bool TSudoku::inIndizesListe(TIndizes i) {
  TIndex gesucht(i);
  return indizesListe->findElem(gesucht) != nullptr;
}

// Replaces the whole list, keeping the given order; the markieren loops later walk the cells in
// this order.
void TSudoku::indizesListeFuellen(std::initializer_list<TIndizes> zellen) {
  indizesListe->clear();
  for (TIndizes i : zellen) indizesListe->insertLast(std::make_unique<TIndex>(i));
}

// Empty when infoListe is empty or its first element is not a TString.
std::string TSudoku::schrittText() {
  if (infoListe->empty()) return std::string();
  auto* text = dynamic_cast<TString*>(infoListe->getElemFirst());
  return text ? utf8(text->getValue()) : std::string();
}

// ---------------------------------------------------------------- the texts of the steps

namespace {
// Index of a unit kind in the text tables: column, row, block.
int32_t einheitIndex(R reihe) { return reihe == R::spaltenweise ? 0 : reihe == R::zeilenweise ? 1 : 2; }

// By the size of the set (pair, triple, quad) and the kind of unit.
constexpr const char* nakedSubsetMuster[3][3] = {
    {TEXT_MERKEN("TSudoku", "Paar %1 in der %2. Spalte. In den restlichen Feldern dieser Spalte werden alle Paarzahlen "
                            "(rot markiert) entfernt (Naked Pair)/(Line Reduction)."),
     TEXT_MERKEN("TSudoku", "Paar %1 in der %2. Zeile. In den restlichen Feldern dieser Zeile werden alle Paarzahlen "
                            "(rot markiert) entfernt (Naked Pair)/(Line Reduction)."),
     TEXT_MERKEN("TSudoku", "Paar %1 im %2. Block. In den restlichen Feldern dieses Blocks werden alle Paarzahlen "
                            "(rot markiert) entfernt (Naked Pair)/(Box Reduction).")},
    {TEXT_MERKEN("TSudoku", "Tripel %1 in der %2. Spalte. In den restlichen Feldern dieser Spalte werden alle "
                            "Tripelzahlen (rot markiert) entfernt (Naked Triple)/(Line Reduction)."),
     TEXT_MERKEN("TSudoku", "Tripel %1 in der %2. Zeile. In den restlichen Feldern dieser Zeile werden alle "
                            "Tripelzahlen (rot markiert) entfernt (Naked Triple)/(Line Reduction)."),
     TEXT_MERKEN("TSudoku", "Tripel %1 im %2. Block. In den restlichen Feldern dieses Blocks werden alle "
                            "Tripelzahlen (rot markiert) entfernt (Naked Triple)/(Box Reduction).")},
    {TEXT_MERKEN("TSudoku", "Quadrupel %1 in der %2. Spalte. In den restlichen Feldern dieser Spalte werden alle "
                            "Quadrupelzahlen (rot markiert) entfernt (Naked Quad)/(Line Reduction)."),
     TEXT_MERKEN("TSudoku", "Quadrupel %1 in der %2. Zeile. In den restlichen Feldern dieser Zeile werden alle "
                            "Quadrupelzahlen (rot markiert) entfernt (Naked Quad)/(Line Reduction)."),
     TEXT_MERKEN("TSudoku", "Quadrupel %1 im %2. Block. In den restlichen Feldern dieses Blocks werden alle "
                            "Quadrupelzahlen (rot markiert) entfernt (Naked Quad)/(Box Reduction).")}};

constexpr const char* hiddenSubsetMuster[3][3] = {
    {TEXT_MERKEN("TSudoku", "Verstecktes Paar %1 in der %2.Spalte. Nicht zu diesem Paar gehörende Zahlen (rot markiert) "
                            "werden entfernt (Hidden Pair )."),
     TEXT_MERKEN("TSudoku", "Verstecktes Paar %1 in der %2.Zeile. Nicht zu diesem Paar gehörende Zahlen (rot markiert) "
                            "werden entfernt (Hidden Pair )."),
     TEXT_MERKEN("TSudoku", "Verstecktes Paar %1 im %2.Block. Nicht zu diesem Paar gehörende Zahlen (rot markiert) "
                            "werden entfernt (Hidden Pair ).")},
    {TEXT_MERKEN("TSudoku", "Verstecktes Tripel %1 in der %2.Spalte. Nicht zu diesem Tripel gehörende Zahlen "
                            "(rot markiert) werden entfernt (Hidden Triple )."),
     TEXT_MERKEN("TSudoku", "Verstecktes Tripel %1 in der %2.Zeile. Nicht zu diesem Tripel gehörende Zahlen "
                            "(rot markiert) werden entfernt (Hidden Triple )."),
     TEXT_MERKEN("TSudoku", "Verstecktes Tripel %1 im %2.Block. Nicht zu diesem Tripel gehörende Zahlen "
                            "(rot markiert) werden entfernt (Hidden Triple ).")},
    {TEXT_MERKEN("TSudoku", "Verstecktes Quadrupel %1 in der %2.Spalte. Nicht zu diesem Quadrupel gehörende Zahlen "
                            "(rot markiert) werden entfernt (Hidden Quad )."),
     TEXT_MERKEN("TSudoku", "Verstecktes Quadrupel %1 in der %2.Zeile. Nicht zu diesem Quadrupel gehörende Zahlen "
                            "(rot markiert) werden entfernt (Hidden Quad )."),
     TEXT_MERKEN("TSudoku", "Verstecktes Quadrupel %1 im %2.Block. Nicht zu diesem Quadrupel gehörende Zahlen "
                            "(rot markiert) werden entfernt (Hidden Quad ).")}};

constexpr const char* hiddenSingleMuster[3] = {
    TEXT_MERKEN("TSudoku", "Spaltenuntersuchung: Einziger Kandidat %1 in der Spalte %2 wird im Feld (%3/%4) gesetzt "
                           "(Hidden Single)."),
    TEXT_MERKEN("TSudoku", "Zeilenuntersuchung: Einziger Kandidat %1 in der Zeile %2 wird im Feld (%3/%4) gesetzt "
                           "(Hidden Single)."),
    TEXT_MERKEN("TSudoku", "Blockuntersuchung: Einziger Kandidat %1 im Block %2 wird im Feld (%3/%4) gesetzt "
                           "(Hidden Single).")};

// By pair or triple, and column or row.
constexpr const char* pointingMuster[2][2] = {
    {TEXT_MERKEN("TSudoku", "Zwilling %1 in der %2. Spalte im Block %3 vorhanden. %1 wird außerhalb des Blocks in dieser "
                            "Spalte (rot markiert) entfernt (Pointing Pair)."),
     TEXT_MERKEN("TSudoku", "Zwilling %1 in der %2. Zeile im Block %3 vorhanden. %1 wird außerhalb des Blocks in dieser "
                            "Zeile (rot markiert) entfernt (Pointing Pair).")},
    {TEXT_MERKEN("TSudoku", "Drilling %1 in der %2. Spalte im Block %3 vorhanden. %1 wird außerhalb des Blocks in dieser "
                            "Spalte (rot markiert) entfernt (Pointing Triple)."),
     TEXT_MERKEN("TSudoku", "Drilling %1 in der %2. Zeile im Block %3 vorhanden. %1 wird außerhalb des Blocks in dieser "
                            "Zeile (rot markiert) entfernt (Pointing Triple).")}};

// Maps a set of size 2, 3 or 4 to row 0, 1 or 2 of the subset tables; sizes outside that range are
// clamped, so 5 digits would use the quad texts.
int32_t groessenIndex(int32_t groesse) { return std::clamp(groesse, 2, 4) - 2; }
}  // namespace

// The cell is given as (row/column): %2 is i.r and %3 is i.c.
std::string TSudoku::nakedSingleText(int32_t d, TIndizes i) {
  return text::arg(uebersetzen("TSudoku", "Isolierter Kandidat %1 wird im Feld (%2/%3) gesetzt (Naked Single)."),
                   {zahl(d), zahl(i.r), zahl(i.c)});
}

std::string TSudoku::hiddenSingleText(TSudokuReihenfolge reihe, int32_t d, int32_t einheit, TIndizes i) {
  return text::arg(uebersetzen("TSudoku", hiddenSingleMuster[einheitIndex(reihe)]),
                   {zahl(d), zahl(einheit), zahl(i.r), zahl(i.c)});
}

// Any count other than 2 uses the triple text; zeilen picks the row variant, and linie is the
// number of that row or column.
std::string TSudoku::pointingText(int32_t anzahl, bool zeilen, int32_t d, int32_t linie, int32_t block) {
  return text::arg(uebersetzen("TSudoku", pointingMuster[anzahl == 2 ? 0 : 1][zeilen ? 1 : 0]),
                   {zahl(d), zahl(linie), zahl(block)});
}

// The row of the table comes from the size of d and the column from the unit kind; n fills %2 as
// the number of the unit.
std::string TSudoku::nakedSubsetText(TZiffernMenge d, TSudokuReihenfolge reihe, int32_t n) {
  return text::arg(uebersetzen("TSudoku", nakedSubsetMuster[groessenIndex(d.anzahl())][einheitIndex(reihe)]),
                   {mengeToString(d, true), zahl(n)});
}

std::string TSudoku::hiddenSubsetText(TZiffernMenge d, TSudokuReihenfolge reihe, int32_t n) {
  return text::arg(uebersetzen("TSudoku", hiddenSubsetMuster[groessenIndex(d.anzahl())][einheitIndex(reihe)]),
                   {mengeToString(d, true), zahl(n)});
}

// ---------------------------------------------------------------- the step

void TSudoku::schrittAusgeben() { infoListeAusgeben(); }

// Finishes one step: it colours the marked cells, applies the red sets and shows the text.
// cycleListe is shown only in demo mode and is emptied in every case.
void TSudoku::infoListeAusgeben() {
  // Runs while cycleListe still holds a found cycle, because the line after it empties the list.
  if (laufSteuerung().demoAktiv() && !abbruch) cycleListeMarkieren();
  cycleListe->clear();
  // The text is read now, since infoListe is cleared below.
  const std::string text = schrittText();
  if (!infoListe->empty()) {
    infoListe->reset();
    // reset stands on the first element, which every search here makes the text; the extra advance
    // skips it, so only TMarkierElement entries are cast.
    for (infoListe->advance(); !infoListe->endpos(); infoListe->advance()) {
      auto* m = static_cast<TMarkierElement*>(infoListe->getElem());
      farbigUnterlegen(m->i.c, m->i.r, m->markiermenge, m->loeschmenge);
      // Only the red set is removed; green marks just highlight. Cells set by zifferSetzen already
      // have empty candidates, so their empty red set changes nothing.
      sudokuKandidatenFeld(m->i) -= m->loeschmenge;
    }
    // geaendert becomes true only when a step was really collected; the pass loop in anwenden
    // stops when it stays false.
    geaendert = true;
    infoListe->clear();
  }
  anzeigen(text);
  indizesListe->clear();
}

void TSudoku::sudokuKandidatenFeldAnzeigen() {}

void TSudoku::cycleListeMarkieren() {}

// ---------------------------------------------------------------- singles

void TSudoku::nakedSinglesSuchen() {
  // Scans columns 1..9, then rows 1..9, and outputs each single as a step of its own right away,
  // so later cells already see the digits set before them.
  geaendert = false;
  for (int32_t c = 1; c <= 9; ++c) {
    for (int32_t r = 1; r <= 9; ++r) {
      const int32_t d = einzigeZiffer(sudokuKandidatenFeld(c, r));
      if (d == 0) continue;
      markieren({c, r}, TZiffernMenge{d}, TZiffernMenge{});
      textVoranstellen(nakedSingleText(d, {c, r}));
      // The digit is set before the output, and the marker carries no red set.
      zifferSetzen(c, r, d);
      schrittAusgeben();
    }
  }
}

void TSudoku::hiddenSinglesSuchen() {
  geaendert = false;
  for (R reihe : einheitArten) {
    for (int32_t n = 1; n <= 9; ++n) {
      // Taken once per unit: a digit set in the unit meanwhile is simply found nowhere.
      TZiffernMenge vereinigung;
      // Union of all candidates of the unit; digits missing from it are skipped without counting.
      for (int32_t m = 1; m <= 9; ++m) vereinigung |= sudokuKandidatenFeld(zelle(n, m, reihe));
      for (int32_t d = 1; d <= 9; ++d) {
        if (!vereinigung.enthaelt(d)) continue;
        int32_t anzahl = 0;
        TIndizes einzige{0, 0};
        for (int32_t m = 1; m <= 9; ++m) {
          const TIndizes i = zelle(n, m, reihe);
          if (sudokuKandidatenFeld(i).enthaelt(d)) {
            ++anzahl;
            einzige = i;
          }
        }
        // Only a digit that fits exactly one cell of the unit is set; zero or several matches
        // leave the unit unchanged.
        if (anzahl != 1) continue;
        const auto [c, r] = einzige;
        // The number shown in the text: the column c, the row r, or the block number n.
        const int32_t einheit = reihe == R::spaltenweise ? c : reihe == R::zeilenweise ? r : n;
        // Chosen before zifferSetzen empties the set: a cell whose only candidate is d is reported
        // as a naked single instead.
        const std::string text = sudokuKandidatenFeld(einzige) == TZiffernMenge{d}
                                     ? nakedSingleText(d, einzige)
                                     : hiddenSingleText(reihe, d, einheit, einzige);
        markieren(einzige, TZiffernMenge{d}, TZiffernMenge{});
        textVoranstellen(text);
        zifferSetzen(c, r, d);
        schrittAusgeben();
      }
    }
  }
}

// ---------------------------------------------------------------- pointing pair and triple

void TSudoku::pointingSuchen() {
  geaendert = false;
  // Columns of all blocks first, then rows; each block yields at most one step per direction.
  for (bool zeilen : {false, true}) {
    for (int32_t b = 1; b <= 9 && !abbruch; ++b) {
      if (pointingImBlock(b, zeilen)) schrittAusgeben();
    }
  }
}

namespace {
// Cell t (1..3) of line k (1..3) of block b: the k-th column of the block, or its k-th row.
TIndizes linienZelle(int32_t b, int32_t k, int32_t t, bool zeilen) {
  // Block cells are numbered 1..9 row by row. With rows, line k = 2 and t = 3 give cell 3·1+3 = 6;
  // with columns they give 2+3·2 = 8, the third cell of the block's second column.
  return TSudokuBackAll::blockZelleToIndizes(b, zeilen ? 3 * (k - 1) + t : k + 3 * (t - 1));
}
}  // namespace

bool TSudoku::pointingImBlock(int32_t b, bool zeilen) {
  // linie[k] collects the candidates of the block's k-th line; index 0 stays unused.
  std::array<TZiffernMenge, 4> linie{};
  for (int32_t k = 1; k <= 3; ++k) {
    for (int32_t t = 1; t <= 3; ++t) linie[k] |= sudokuKandidatenFeld(linienZelle(b, k, t, zeilen));
  }
  for (int32_t k = 3; k >= 1; --k) {
    for (int32_t d = 9; d >= 1; --d) {
      // Cleared at the top of each turn, before the continue, so a skipped digit leaves no cells
      // behind.
      indizesListe->clear();
      if (!linie[k].enthaelt(d)) continue;
      for (int32_t t = 1; t <= 3; ++t) {
        const TIndizes i = linienZelle(b, k, t, zeilen);
        if (sudokuKandidatenFeld(i).enthaelt(d)) indizesListe->insertLast(std::make_unique<TIndex>(i));
      }
      bool anderswo = false;
      // d must not appear in the other two lines of the block; this confines it to line k within
      // the block.
      for (int32_t k2 = 1; k2 <= 3; ++k2) anderswo = anderswo || (k2 != k && linie[k2].enthaelt(d));
      // At least two cells of the line must hold d; if pointingMarkieren finds nothing to remove,
      // the search goes on with the next digit or line.
      if (indizesListe->count() >= 2 && !anderswo && pointingMarkieren(b, d, zeilen)) return true;
    }
  }
  indizesListe->clear();
  return false;
}

// Marks the found cells green and every other cell of the same full row or column that holds d
// red. Since all d-cells of that line inside the block are in indizesListe, the red marks lie
// outside the block.
bool TSudoku::pointingMarkieren(int32_t b, int32_t d, bool zeilen) {
  infoListe->clear();
  const int32_t n = indizesListe->count();
  TIndizes erste{0, 0};
  for (indizesListe->reset(); !indizesListe->endpos(); indizesListe->advance()) {
    const TIndizes i = static_cast<TIndex*>(indizesListe->getElem())->getValue();
    // erste is the first listed cell; its row (or column) identifies the whole line.
    if (erste.c == 0) erste = i;
    markieren(i, TZiffernMenge{d}, TZiffernMenge{});
  }
  bool rot = false;
  for (int32_t p = 1; p <= 9; ++p) {
    const TIndizes i = zeilen ? TIndizes{p, erste.r} : TIndizes{erste.c, p};
    // Skips cells without d and the green cells themselves.
    if (!sudokuKandidatenFeld(i).enthaelt(d) || inIndizesListe(i)) continue;
    markieren(i, TZiffernMenge{}, TZiffernMenge{d});
    rot = true;
  }
  // Without a red mark the step is dropped, and infoListe is left empty, so infoListeAusgeben
  // would not count it.
  if (rot) {
    textVoranstellen(pointingText(n, zeilen, d, zeilen ? erste.r : erste.c, b));
  } else {
    infoListe->clear();
  }
  indizesListe->clear();
  return rot;
}

// ---------------------------------------------------------------- naked subsets

void TSudoku::einheitenDurchgehen(std::initializer_list<R> arten, bool (TSudoku::*suche)(int32_t, R)) {
  // Runs one search per unit of each listed kind, so each unit gives at most one step per pass.
  // geaendert is reset once here and is set again only by schrittAusgeben.
  geaendert = false;
  for (R reihe : arten) {
    for (int32_t n = 1; n <= 9 && !abbruch; ++n) {
      // The member pointer picks the pattern (naked or hidden subset, Y-wing) without a separate
      // loop for each one.
      if ((this->*suche)(n, reihe)) schrittAusgeben();
    }
  }
}

void TSudoku::nakedSubsetsSuchen(int32_t anzahl) {
  static constexpr bool (TSudoku::*suche[])(int32_t, R) = {&TSudoku::nakedPairSuchen, &TSudoku::nakedTripleSuchen,
                                                            &TSudoku::nakedQuadSuchen};
  // Only sizes 2..4 have a search; for any other value the call does nothing.
  if (anzahl < 2 || anzahl > 4) return;
  einheitenDurchgehen({R::spaltenweise, R::zeilenweise, R::blockweise}, suche[anzahl - 2]);
}

namespace {
// The candidate sets of a unit by position 1..9 (index 0 unused).
using TEinheit = std::array<TZiffernMenge, 10>;

// Copies the candidate sets into a local array, so the searches compare values without going
// through the cell mapping again.
TEinheit einheitLesen(const T9Mal9Feld& k, int32_t n, R reihe) {
  TEinheit s{};
  for (int32_t m = 1; m <= 9; ++m) s[m] = k(zelle(n, m, reihe));
  return s;
}

bool zwischen(TZiffernMenge m, int32_t von, int32_t bis) { return m.anzahl() >= von && m.anzahl() <= bis; }
}  // namespace

bool TSudoku::nakedPairSuchen(int32_t n, R reihe) {
  const TEinheit s = einheitLesen(sudokuKandidatenFeld, n, reihe);
  for (int32_t i = 1; i <= 8; ++i) {
    if (s[i].anzahl() != 2) continue;
    for (int32_t j = i + 1; j <= 9; ++j) {
      // Only a later cell with exactly the same two digits forms the pair; if removing them
      // elsewhere changes nothing, the next pair is tried.
      if (s[j] != s[i]) continue;
      indizesListeFuellen({zelle(n, i, reihe), zelle(n, j, reihe)});
      if (nakedSubsetMarkieren(n, s[i], reihe)) return true;
    }
  }
  return false;
}

bool TSudoku::nakedTripleSuchen(int32_t n, R reihe) {
  const TEinheit s = einheitLesen(sudokuKandidatenFeld, n, reihe);
  for (int32_t i = 1; i <= 7; ++i) {
    // Solved cells have empty sets and drop out here, like cells with more than three candidates.
    if (!zwischen(s[i], 2, 3)) continue;
    for (int32_t j = i + 1; j <= 8; ++j) {
      if (!zwischen(s[j], 2, 3)) continue;
      for (int32_t k = j + 1; k <= 9; ++k) {
        if (!zwischen(s[k], 2, 3)) continue;
        // The three sets together must cover exactly three digits; for example {1,2}, {2,3} and
        // {1,3} give {1,2,3}.
        const TZiffernMenge d = s[i] | s[j] | s[k];
        if (d.anzahl() != 3) continue;
        indizesListeFuellen({zelle(n, i, reihe), zelle(n, j, reihe), zelle(n, k, reihe)});
        if (nakedSubsetMarkieren(n, d, reihe)) return true;
      }
    }
  }
  return false;
}

bool TSudoku::nakedQuadSuchen(int32_t n, R reihe) {
  const TEinheit s = einheitLesen(sudokuKandidatenFeld, n, reihe);
  for (int32_t i = 1; i <= 6; ++i) {
    // The same scheme as the triple, with cells of two to four candidates whose union has exactly
    // four digits.
    if (!zwischen(s[i], 2, 4)) continue;
    for (int32_t j = i + 1; j <= 7; ++j) {
      if (!zwischen(s[j], 2, 4)) continue;
      for (int32_t k = j + 1; k <= 8; ++k) {
        if (!zwischen(s[k], 2, 4)) continue;
        for (int32_t l = k + 1; l <= 9; ++l) {
          if (!zwischen(s[l], 2, 4)) continue;
          const TZiffernMenge d = s[i] | s[j] | s[k] | s[l];
          if (d.anzahl() != 4) continue;
          indizesListeFuellen({zelle(n, i, reihe), zelle(n, j, reihe), zelle(n, k, reihe), zelle(n, l, reihe)});
          if (nakedSubsetMarkieren(n, d, reihe)) return true;
        }
      }
    }
  }
  return false;
}

// Green marks show all of d on each cell of the subset; red marks go to the other cells of the
// unit that share digits with d. It returns false and leaves infoListe empty when there is nothing
// to remove.
bool TSudoku::nakedSubsetMarkieren(int32_t n, TZiffernMenge d, R reihe) {
  infoListe->clear();
  for (indizesListe->reset(); !indizesListe->endpos(); indizesListe->advance()) {
    markieren(static_cast<TIndex*>(indizesListe->getElem())->getValue(), d, TZiffernMenge{});
  }
  bool rot = false;
  for (int32_t m = 1; m <= 9; ++m) {
    const TIndizes i = zelle(n, m, reihe);
    // weg is only the part of the cell's candidates that lies in d, so other digits of that cell
    // stay.
    const TZiffernMenge weg = sudokuKandidatenFeld(i) & d;
    if (weg.leer() || inIndizesListe(i)) continue;
    markieren(i, TZiffernMenge{}, weg);
    rot = true;
  }
  if (rot) {
    textVoranstellen(nakedSubsetText(d, reihe, n));
  } else {
    infoListe->clear();
  }
  indizesListe->clear();
  return rot;
}

// ---------------------------------------------------------------- hidden subsets

void TSudoku::hiddenSubsetsSuchen(int32_t anzahl) {
  // Same dispatch as nakedSubsetsSuchen, with the hidden searches; sizes other than 2..4 do
  // nothing.
  static constexpr bool (TSudoku::*suche[])(int32_t, R) = {&TSudoku::hiddenPairSuchen, &TSudoku::hiddenTripleSuchen,
                                                            &TSudoku::hiddenQuadSuchen};
  if (anzahl < 2 || anzahl > 4) return;
  einheitenDurchgehen({R::spaltenweise, R::zeilenweise, R::blockweise}, suche[anzahl - 2]);
}

// Bit m of maske marks position m as part of the subset; for positions 2 and 5 it is 1<<2 | 1<<5 =
// 0x24. The result is true when no other position of the unit holds any digit of d.
bool TSudoku::nurDort(int32_t n, R reihe, TZiffernMenge d, uint32_t maske) {
  for (int32_t m = 1; m <= 9; ++m) {
    if ((maske >> m) & 1u) continue;
    if (!(sudokuKandidatenFeld(zelle(n, m, reihe)) & d).leer()) return false;
  }
  return true;
}

bool TSudoku::hiddenPairSuchen(int32_t n, R reihe) {
  const TEinheit s = einheitLesen(sudokuKandidatenFeld, n, reihe);
  for (int32_t i = 1; i <= 8; ++i) {
    for (int32_t j = i + 1; j <= 9; ++j) {
      const TZiffernMenge d = s[i] & s[j];
      // Needs exactly two shared digits, and at least one cell with more than two candidates. That
      // cell then has extra digits outside d, so the step always removes something, which is why
      // the search returns true without checking.
      if (d.anzahl() != 2 || (s[i].anzahl() <= 2 && s[j].anzahl() <= 2)) continue;
      // The pair is hidden only if its two digits occur nowhere else in the unit.
      if (!nurDort(n, reihe, d, 1u << i | 1u << j)) continue;
      indizesListeFuellen({zelle(n, i, reihe), zelle(n, j, reihe)});
      hiddenSubsetMarkieren(n, d, reihe);
      return true;
    }
  }
  return false;
}

bool TSudoku::hiddenTripleSuchen(int32_t n, R reihe) {
  const TEinheit s = einheitLesen(sudokuKandidatenFeld, n, reihe);
  for (int32_t i = 1; i <= 7; ++i) {
    for (int32_t j = i + 1; j <= 8; ++j) {
      // Each two of the three cells must share a digit; ij is computed outside the innermost loop,
      // so k is only tried when i and j overlap.
      const TZiffernMenge ij = s[i] & s[j];
      if (ij.leer()) continue;
      for (int32_t k = j + 1; k <= 9; ++k) {
        const TZiffernMenge ik = s[k] & s[i];
        const TZiffernMenge jk = s[k] & s[j];
        if (ik.leer() || jk.leer()) continue;
        // d is the union of the pairwise overlaps: s[i]={1,2,5}, s[j]={2,3}, s[k]={1,3,7} give
        // {2}, {1}, {3}, so d={1,2,3}.
        const TZiffernMenge d = ij | ik | jk;
        // Skipped when the cells hold nothing but d, because then there is nothing to remove; in
        // the example {5,7} would turn red.
        if (d.anzahl() != 3 || ((s[i] | s[j] | s[k]) - d).leer()) continue;
        if (!nurDort(n, reihe, d, 1u << i | 1u << j | 1u << k)) continue;
        indizesListeFuellen({zelle(n, i, reihe), zelle(n, j, reihe), zelle(n, k, reihe)});
        hiddenSubsetMarkieren(n, d, reihe);
        return true;
      }
    }
  }
  return false;
}

bool TSudoku::hiddenQuadSuchen(int32_t n, R reihe) {
  const TEinheit s = einheitLesen(sudokuKandidatenFeld, n, reihe);
  for (int32_t i = 1; i <= 6; ++i) {
    for (int32_t j = i + 1; j <= 7; ++j) {
      const TZiffernMenge ij = s[i] & s[j];
      if (ij.leer()) continue;
      for (int32_t k = j + 1; k <= 8; ++k) {
        const TZiffernMenge ik = s[k] & s[i];
        const TZiffernMenge jk = s[k] & s[j];
        if (ik.leer() || jk.leer()) continue;
        for (int32_t l = k + 1; l <= 9; ++l) {
          const TZiffernMenge il = s[l] & s[i];
          const TZiffernMenge jl = s[l] & s[j];
          const TZiffernMenge kl = s[l] & s[k];
          if (il.leer() || jl.leer() || kl.leer()) continue;
          // Union of all six pairwise overlaps; as with the triple, it must be exactly four digits
          // and the cells must hold at least one more.
          const TZiffernMenge d = ij | ik | jk | il | jl | kl;
          if (d.anzahl() != 4 || ((s[i] | s[j] | s[k] | s[l]) - d).leer()) continue;
          if (!nurDort(n, reihe, d, 1u << i | 1u << j | 1u << k | 1u << l)) continue;
          indizesListeFuellen({zelle(n, i, reihe), zelle(n, j, reihe), zelle(n, k, reihe), zelle(n, l, reihe)});
          hiddenSubsetMarkieren(n, d, reihe);
          return true;
        }
      }
    }
  }
  return false;
}

// The callers have already checked that something is left to remove, so the text is added without
// a test of its own.
void TSudoku::hiddenSubsetMarkieren(int32_t n, TZiffernMenge d, R reihe) {
  infoListe->clear();
  for (indizesListe->reset(); !indizesListe->endpos(); indizesListe->advance()) {
    const TIndizes i = static_cast<TIndex*>(indizesListe->getElem())->getValue();
    // Each subset cell keeps d (green) and loses all its other candidates (red).
    markieren(i, d, sudokuKandidatenFeld(i) - d);
  }
  textVoranstellen(hiddenSubsetText(d, reihe, n));
  indizesListe->clear();
}

// ---------------------------------------------------------------- single-cycle

void TSudoku::singleCyclesSuchen() {
  geaendert = false;
  // Only column and row pairs are gathered; blocks take part only as weak links inside
  // cycleNachbarSuchen.
  for (R reihe : {R::spaltenweise, R::zeilenweise}) {
    for (int32_t d = 1; d <= 9 && !abbruch; ++d) {
      if (singleCycleSuchen(d, reihe)) schrittAusgeben();
    }
  }
}

// True only when exactly two positions of the unit hold d; p1 is the first and p2 the last. With
// more positions p2 is still overwritten, but the result is false.
bool TSudoku::konjugiertesPaar(int32_t d, int32_t n, R reihe, int32_t& p1, int32_t& p2) {
  int32_t anzahl = 0;
  for (int32_t m = 1; m <= 9; ++m) {
    if (!sudokuKandidatenFeld(zelle(n, m, reihe)).enthaelt(d)) continue;
    if (++anzahl == 1) {
      p1 = m;
    } else {
      p2 = m;
    }
  }
  return anzahl == 2;
}

bool TSudoku::singleCycleSuchen(int32_t d, R reihe) {
  // L: the cells of the conjugate pairs of d, each put in front, so the last one comes first.
  indizesListe->clear();
  for (int32_t n = 1; n <= 9; ++n) {
    int32_t p1 = 0;
    int32_t p2 = 0;
    if (!konjugiertesPaar(d, n, reihe, p1, p2)) continue;
    indizesListe->insertFirst(std::make_unique<TIndex>(zelle(n, p1, reihe)));
    indizesListe->insertFirst(std::make_unique<TIndex>(zelle(n, p2, reihe)));
  }
  bool gefunden = false;
  // At least two conjugate pairs (four cells) are needed; at most 18 cells come in, two from each
  // of the nine units.
  if (indizesListe->count() >= 4) {
    anzL = 0;
    for (indizesListe->reset(); !indizesListe->endpos(); indizesListe->advance())
      zellenL[anzL++] = static_cast<TIndex*>(indizesListe->getElem())->getValue();
    for (int32_t s = 0; s < anzL && !abbruch && !gefunden; ++s) {
      if (!cycleSuchen(s, reihe)) continue;
      // Appends the start cell once more, so the path in cycleListe ends where it began and
      // singleCycleMarkieren can walk each link, including the closing one.
      cycleListe->insertLast(std::make_unique<TIndex>(zellenL[s]));
      // A cycle that removes nothing makes gefunden false, and the next start cell is tried.
      gefunden = singleCycleMarkieren(d);
    }
  }
  indizesListe->clear();
  // A found cycle stays in cycleListe for the demo display in infoListeAusgeben.
  if (!gefunden) cycleListe->clear();
  return gefunden;
}

// Resets the state shared with the depth-first search, so each start cell begins with an empty
// path.
bool TSudoku::cycleSuchen(int32_t start, R reihe) {
  cycleListe->clear();
  imPfad.fill(false);
  pfadLaenge = 0;
  cycleStart = start;
  cycleReihe = reihe;
  return cycleVerlaengern(start, TLink::start);
}

// Depth-first search: it appends x to the path and tries every cell y reachable by the allowed
// next link. On success the path stays in cycleListe; on failure x is removed again, and the state
// is as it was before the call.
bool TSudoku::cycleVerlaengern(int32_t x, TLink k) {
  cycleListe->insertLast(std::make_unique<TIndex>(zellenL[x]));
  imPfad[x] = true;
  ++pfadLaenge;
  for (int32_t y = 0; y < anzL; ++y) {
    TLink k2 = TLink::start;
    // k2 receives the kind of the link from x to y, which decides what may follow y.
    if (y == x || !cycleNachbarSuchen(x, k, y, k2)) continue;
    if (!imPfad[y]) {
      if (cycleVerlaengern(y, k2)) return true;
    } else if (y == cycleStart && pfadLaenge % 2 == 0 && pfadLaenge >= 4) {
      return true;
    }
  }
  // Backtracks: undoes the three changes made on entry.
  cycleListe->deleteLast();
  imPfad[x] = false;
  --pfadLaenge;
  return false;
}

// The links alternate between the strong one of the line kind searched (the two cells of d in
// a column, respectively a row) and a weak one (the same row, respectively column, or the same
// block). After a weak line link only the strong link may follow: two weak links in a row make
// a "cycle" whose eliminations can remove the digit of the solution.
bool TSudoku::cycleNachbarSuchen(int32_t x, TLink k, int32_t y, TLink& k2) const {
  const TIndizes a = zellenL[x];
  const TIndizes b = zellenL[y];
  // In column mode the strong links are the column pairs, so a.c == b.c after a weak link means
  // the two cells of d in that column.
  const bool spaltenModus = cycleReihe == R::spaltenweise;
  switch (k) {
    case TLink::start:
    case TLink::block:
      // The first link and the one after a block link must be strong.
      if (spaltenModus && a.c == b.c) {
        k2 = TLink::spalte;
        return true;
      }
      if (!spaltenModus && a.r == b.r) {
        k2 = TLink::zeile;
        return true;
      }
      return false;
    case TLink::spalte:
      // After a strong column link: a weak row link, or in column mode a weak block link to
      // another column.
      if (a.r == b.r) {
        k2 = TLink::zeile;
        return true;
      }
      if (spaltenModus && gleicherBlock(a, b) && a.c != b.c) {
        k2 = TLink::block;
        return true;
      }
      return false;
    case TLink::zeile:
      // After a row link: a column link, or in row mode a weak block link to another row.
      if (a.c == b.c) {
        k2 = TLink::spalte;
        return true;
      }
      if (!spaltenModus && gleicherBlock(a, b) && a.r != b.r) {
        k2 = TLink::block;
        return true;
      }
      return false;
  }
  // Reached only for a link value outside the cases above.
  return false;
}

// Walks every link of the closed path (start to start) and marks red every other cell holding d in
// the same block, and in the same column or row, as the two cells of that link.
bool TSudoku::singleCycleMarkieren(int32_t d) {
  std::vector<TIndizes> kreis;
  for (cycleListe->reset(); !cycleListe->endpos(); cycleListe->advance())
    kreis.push_back(static_cast<TIndex*>(cycleListe->getElem())->getValue());
  bool rot = false;
  // Skips the two link cells and cells without d; a cell already marked is not counted again.
  auto streichen = [&](TIndizes i, TIndizes p, TIndizes q) {
    if (gleicheZelle(i, p) || gleicheZelle(i, q) || !sudokuKandidatenFeld(i).enthaelt(d)) return;
    if (markierElementEinfuegen(std::make_unique<TMarkierElement>(i, TZiffernMenge{}, TZiffernMenge{d}))) rot = true;
  };
  for (size_t t = 0; t + 1 < kreis.size(); ++t) {
    const TIndizes p = kreis[t];
    const TIndizes q = kreis[t + 1];
    // A link inside one block removes d from that block, and a link along a line also removes it
    // from that line; both can apply to one link.
    if (gleicherBlock(p, q)) {
      const int32_t b = zelleToBlocknummer(p.c, p.r);
      for (int32_t m = 1; m <= 9; ++m) streichen(blockZelleToIndizes(b, m), p, q);
    }
    if (p.c == q.c) {
      for (int32_t r = 1; r <= 9; ++r) streichen({p.c, r}, p, q);
    } else if (p.r == q.r) {
      for (int32_t c = 1; c <= 9; ++c) streichen({c, p.r}, p, q);
    }
  }
  // Without any elimination the cycle is dropped; infoListe then holds no text, and the caller
  // tries the next start.
  if (!rot) return false;
  // The last entry repeats the start cell, so it is left out of the green marks.
  for (size_t t = 0; t + 1 < kreis.size(); ++t)
    infoListe->insertLast(std::make_unique<TMarkierElement>(kreis[t], TZiffernMenge{d}, TZiffernMenge{}));
  textVoranstellen(text::arg(uebersetzen("TSudoku", "Single-Cycle mit der Zahl %1. Daher kann %1 an der/den rot "
                                                    "markierten Stelle/Stellen gelöscht werden."),
                             {zahl(d)}));
  return true;
}

// ---------------------------------------------------------------- Y-wing

void TSudoku::yWingsSuchen() { einheitenDurchgehen({R::spaltenweise, R::zeilenweise}, &TSudoku::yWingSuchen); }

// Finds the first cell of the unit whose candidate set equals menge exactly; gefunden is left
// untouched when none does.
bool TSudoku::paarZelleSuchen(int32_t n, R reihe, TIndizes& gefunden, TZiffernMenge menge) {
  for (int32_t m = 1; m <= 9; ++m) {
    const TIndizes i = zelle(n, m, reihe);
    if (sudokuKandidatenFeld(i) == menge) {
      gefunden = i;
      return true;
    }
  }
  return false;
}

// Looks for two cells A and B of one column or row, each with two candidates, that share exactly
// one digit and lie in different blocks.
bool TSudoku::yWingSuchen(int32_t n, R reihe) {
  for (int32_t i = 1; i <= 8; ++i) {
    const TIndizes a = zelle(n, i, reihe);
    const TZiffernMenge sa = sudokuKandidatenFeld(a);
    if (sa.anzahl() != 2) continue;
    for (int32_t j = i + 1; j <= 9; ++j) {
      const TIndizes b = zelle(n, j, reihe);
      const TZiffernMenge sb = sudokuKandidatenFeld(b);
      if (sb.anzahl() != 2 || (sa & sb).anzahl() != 1 || gleicherBlock(a, b)) continue;
      // The right-angled form is tried only for columns; A and B then share column n.
      if (reihe == R::spaltenweise && rechtwinkligesYWing(a, b)) return true;
      if (schiefesYWing(a, b, reihe)) return true;
    }
  }
  return false;
}

namespace {
// What A and B of a Y-wing give the third cell and the elimination.
struct TYWing {
  TZiffernMenge x;  // the two digits A and B do not share
  int32_t a;        // A's digit outside the shared one
  int32_t b;        // B's
};

// For example sa={1,2}, sb={2,3}: the shared digit is 2, so x={1,3}, a=1 and b=3.
TYWing yWingZiffern(TZiffernMenge sa, TZiffernMenge sb) {
  const TZiffernMenge gemeinsam = sa & sb;
  return {(sa | sb) - gemeinsam, TSudoku::einzigeZiffer(sa - gemeinsam), TSudoku::einzigeZiffer(sb - gemeinsam)};
}
}  // namespace

// a and b share a column. The third cell C holds exactly the two unshared digits and lies in A's
// row (or else in B's row). The digit removed is the one C shares with the cell on the other row,
// taken from the cell at C's column on that row.
bool TSudoku::rechtwinkligesYWing(TIndizes a, TIndizes b) {
  const TYWing w = yWingZiffern(sudokuKandidatenFeld(a), sudokuKandidatenFeld(b));
  TIndizes c{0, 0};
  TIndizes ziel{0, 0};
  int32_t z = 0;
  // Example: A=(4,2) {1,2}, B=(4,7) {2,3}, C=(8,2) {1,3}. Then z=3, and ziel=(8,7) sees both B
  // (its row) and C (its column).
  if (paarZelleSuchen(a.r, R::zeilenweise, c, w.x)) {
    z = w.b;
    ziel = {c.c, b.r};
  } else if (paarZelleSuchen(b.r, R::zeilenweise, c, w.x)) {
    z = w.a;
    ziel = {c.c, a.r};
  } else {
    return false;
  }
  // No step when the target cell does not hold z.
  if (!sudokuKandidatenFeld(ziel).enthaelt(z)) return false;
  for (TIndizes i : {a, b, c}) markieren(i, sudokuKandidatenFeld(i), TZiffernMenge{});
  markieren(ziel, TZiffernMenge{}, TZiffernMenge{z});
  // This one text names its cell as (column/row).
  textVoranstellen(text::arg(uebersetzen("TSudoku", "Rechtwinkliges Y-Wing mit den Paaren %1, %2 und %3. Deshalb kann "
                                                    "%4 im Feld (%5/%6) gelöscht werden."),
                             {mengeToString(sudokuKandidatenFeld(a), true), mengeToString(sudokuKandidatenFeld(b), true),
                              mengeToString(sudokuKandidatenFeld(c), true), zahl(z), zahl(ziel.c), zahl(ziel.r)}));
  return true;
}

bool TSudoku::schiefesYWing(TIndizes a, TIndizes b, R reihe) {
  const TYWing w = yWingZiffern(sudokuKandidatenFeld(a), sudokuKandidatenFeld(b));
  // The third cell lies in the block of A (or else of B), in neither its row nor its column.
  auto dritte = [&](TIndizes x, TIndizes& c) {
    return paarZelleSuchen(zelleToBlocknummer(x.c, x.r), R::blockweise, c, w.x) && c.c != x.c && c.r != x.r;
  };
  TIndizes c{0, 0};
  int32_t z = 0;
  bool markiert = false;
  // With C in A's block, the digit removed is B's own digit: first from B's block on C's line, and
  // only if that marks nothing, from A's block on A's line (the || stops after the first success).
  if (dritte(a, c)) {
    z = w.b;
    markiert = yWingStreichen(b, c, reihe, z) || yWingStreichen(a, a, reihe, z);
  } else if (dritte(b, c)) {
    z = w.a;
    markiert = yWingStreichen(a, c, reihe, z) || yWingStreichen(b, b, reihe, z);
  }
  if (!markiert) return false;
  for (TIndizes i : {a, b, c}) markieren(i, sudokuKandidatenFeld(i), TZiffernMenge{});
  textVoranstellen(text::arg(uebersetzen("TSudoku", "Schiefes Y-Wing mit den Paaren %1, %2 und %3. Deshalb kann %4 "
                                                    "(rot markiert) gelöscht werden."),
                             {mengeToString(sudokuKandidatenFeld(a), true), mengeToString(sudokuKandidatenFeld(b), true),
                              mengeToString(sudokuKandidatenFeld(c), true), zahl(z)}));
  return true;
}

// Marks z red in every cell of z1's block that lies on z2's column (in column mode) or on z2's row
// and still holds z; it returns whether it marked any.
bool TSudoku::yWingStreichen(TIndizes z1, TIndizes z2, R reihe, int32_t z) {
  const int32_t b = zelleToBlocknummer(z1.c, z1.r);
  bool markiert = false;
  for (int32_t m = 1; m <= 9; ++m) {
    const TIndizes i = blockZelleToIndizes(b, m);
    const bool aufLinie = reihe == R::spaltenweise ? i.c == z2.c : i.r == z2.r;
    if (!aufLinie || !sudokuKandidatenFeld(i).enthaelt(z)) continue;
    markieren(i, TZiffernMenge{}, TZiffernMenge{z});
    markiert = true;
  }
  return markiert;
}

// ---------------------------------------------------------------- loops, sweep, loesen

template <typename Pass>
void TSudoku::anwenden(Pass&& pass, TStufe mindestens) {
  // Does nothing once the Sudoku is solved; otherwise it repeats the pass until a pass changes
  // nothing or the run is aborted.
  if (geloest()) return;
  while (!abbruch) {
    pass();
    if (!geaendert) break;
    methodeErfolgreich = true;
    // The difficulty only rises: a successful pass lifts stufe to at least mindestens, and never
    // lowers it.
    stufe = std::max(stufe, mindestens);
  }
}

// Naked singles are exhausted first, then hidden singles.
void TSudoku::singlesAnwenden() {
  anwenden([this] { nakedSinglesSuchen(); }, TStufe::leicht);
  anwenden([this] { hiddenSinglesSuchen(); }, TStufe::leicht);
}

void TSudoku::pointingAnwenden() { anwenden([this] { pointingSuchen(); }, TStufe::mittel); }

void TSudoku::nakedSubsetsAnwenden(int32_t anzahl) {
  anwenden([this, anzahl] { nakedSubsetsSuchen(anzahl); }, TStufe::mittel);
}

void TSudoku::hiddenSubsetsAnwenden(int32_t anzahl) {
  anwenden([this, anzahl] { hiddenSubsetsSuchen(anzahl); }, TStufe::schwer);
}

void TSudoku::singleCycleAnwenden() { anwenden([this] { singleCyclesSuchen(); }, TStufe::schwer); }

void TSudoku::yWingAnwenden() { anwenden([this] { yWingsSuchen(); }, TStufe::schwer); }

// One round runs every method from easy to hard, with the singles repeated before each harder one.
// Any success sets methodeErfolgreich, which causes another round; the loop ends when the Sudoku
// is solved, the run is aborted, or a full round changes nothing.
void TSudoku::kombinatorischLoesen() {
  methodeErfolgreich = true;
  while (!geloest() && !abbruch && methodeErfolgreich) {
    methodeErfolgreich = false;
    singlesAnwenden();
    pointingAnwenden();
    for (int32_t anzahl = 2; anzahl <= 4; ++anzahl) {
      singlesAnwenden();
      nakedSubsetsAnwenden(anzahl);
    }
    for (int32_t anzahl = 2; anzahl <= 4; ++anzahl) {
      singlesAnwenden();
      hiddenSubsetsAnwenden(anzahl);
    }
    singlesAnwenden();
    singleCycleAnwenden();
    singlesAnwenden();
    yWingAnwenden();
  }
}

// Rates the difficulty after backtracking by the number of tries: leicht with 150 tries becomes
// schwer, and with 50 it becomes mittel; mittel becomes schwer only above 200. keine and schwer
// stay as they are.
TStufe TSudoku::stufeNachBacktracking(TStufe s, int32_t anzVersuche) {
  switch (s) {
    case TStufe::leicht: return anzVersuche > 100 ? TStufe::schwer : TStufe::mittel;
    case TStufe::mittel: return anzVersuche > 200 ? TStufe::schwer : TStufe::mittel;
    case TStufe::keine:
    case TStufe::schwer: break;
  }
  return s;
}

// Computes the initial candidates, optionally runs the logical steps, and uses backtracking only
// if they leave the Sudoku unsolved.
void TSudoku::loesen(bool kombinatorisch, bool& erfolgreich) {
  anfangsKandidatenBestimmen();
  if (laufSteuerung().demoAktiv()) {
    sudokuKandidatenFeldAnzeigen();
    laufSteuerung().meldung(uebersetzen("TSudoku", "Mögliche Kandidaten wurden ermittelt"));
    // Also consumes a "Weiter" pressed before: the steps start with a fresh pause.
    laufSteuerung().aufWeiterWarten(abbruch);
  }
  if (kombinatorisch) {
    // The logical steps try nothing: the Suchbaum window says so until the backtracking starts.
    if (beobachtbar) ohneSuchbaumMelden(laufSteuerung());
    kombinatorischLoesen();
  }
  // An aborted run also returns with erfolgreich set and skips the backtracking.
  if (geloest() || abbruch) {
    erfolgreich = true;
    return;
  }
  perBacktrackingLoesen(erfolgreich);
  // The search counts as complete only if backtracking was not aborted; ohneErfolgText uses this.
  sucheVollstaendig = !abbruch;
  // The difficulty is adjusted only when the logical steps ran before the backtracking.
  if (kombinatorisch) stufe = stufeNachBacktracking(stufe, anzVersuche);
}

// Reports keineLoesung when the search was complete or some empty cell has no candidates left;
// otherwise it reports nochNichtLoesbar.
std::string TSudoku::ohneErfolgText() const {
  bool zelleOhneKandidat = false;
  // Walks the 81 cells by linear index; 0 in sudokuFeld marks an empty cell.
  for (int32_t k = 0; k < 81; ++k) zelleOhneKandidat |= sudokuFeld[k] == 0 && sudokuKandidatenFeld[k].leer();
  return sucheVollstaendig || zelleOhneKandidat ? uebersetzen("TSudoku", keineLoesung)
                                                : uebersetzen("TSudoku", nochNichtLoesbar);
}
