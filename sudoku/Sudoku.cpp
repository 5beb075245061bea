#include "sudoku/Sudoku.h"

#include <bit>
#include <climits>
#include <cstring>
#include <utility>

#include "lib/uebersetzung.h"

namespace {
using TIndex = sudoku::TIndex;

constexpr uint16_t alleZiffern = TZiffernMenge::alle().bits();

// Cells are numbered 0..80 in storage order (column after column); a unit is a column (0..8),
// a row (9..17) or a block (18..26).
struct TZellTabellen {
  std::array<std::array<uint8_t, 3>, 81> einheiten{};
  std::array<std::array<uint8_t, 20>, 81> nachbarn{};  // the other cells of its three units
};

constexpr TZellTabellen zellTabellenBauen() {
  TZellTabellen t;
  for (int32_t z = 0; z < 81; ++z) {
    const int32_t c = z / 9 + 1;
    const int32_t r = z % 9 + 1;
    t.einheiten[z] = {static_cast<uint8_t>(c - 1), static_cast<uint8_t>(9 + r - 1),
                      static_cast<uint8_t>(18 + TSudokuBackAll::zelleToBlocknummer(c, r) - 1)};
    int32_t n = 0;
    for (int32_t y = 0; y < 81; ++y) {
      const int32_t yc = y / 9 + 1;
      const int32_t yr = y % 9 + 1;
      const bool nachbar = yc == c || yr == r ||
                           TSudokuBackAll::zelleToBlocknummer(yc, yr) ==
                               TSudokuBackAll::zelleToBlocknummer(c, r);
      if (y != z && nachbar) t.nachbarn[z][n++] = static_cast<uint8_t>(y);
    }
  }
  return t;
}

constexpr TZellTabellen tabellen = zellTabellenBauen();

int32_t zellNummer(TIndizes i) { return T9Mal9Feld::index(i.c, i.r); }

std::string setzText(int32_t d, int32_t c, int32_t r) {
  return text::arg(uebersetzen("TSudokuBackAll", "Backtracking: %1 wird im Feld (%2/%3) gesetzt"),
                   {text::zahl(d), text::zahl(r), text::zahl(c)});
}

std::string rueckText(int32_t c, int32_t r) {
  return text::arg(uebersetzen("TSudokuBackAll", "Backtracking: Zug im Feld (%1/%2) wird rückgängig gemacht"),
                   {text::zahl(r), text::zahl(c)});
}
}  // namespace

// The move texts, made once per language and thread: a search may hand out hundreds of millions
// of them, so a move only picks its text from the table.
struct TSudokuBackAll::TZugTexte {
  std::string setzMuster;
  std::string rueckMuster;
  std::array<std::string, 9 * 81> setzen;
  std::array<std::string, 81> zurueck;
};

const TSudokuBackAll::TZugTexte& TSudokuBackAll::zugTexteDerSprache() {
  // Kept for the thread's life and renewed in place, so a solver that holds it never dangles.
  thread_local TZugTexte t;
  const std::string& setz = uebersetzen("TSudokuBackAll", "Backtracking: %1 wird im Feld (%2/%3) gesetzt");
  const std::string& rueck =
      uebersetzen("TSudokuBackAll", "Backtracking: Zug im Feld (%1/%2) wird rückgängig gemacht");
  if (t.setzMuster != setz || t.rueckMuster != rueck || t.zurueck[0].empty()) {
    t.setzMuster = setz;
    t.rueckMuster = rueck;
    for (int32_t k = 0; k < 9 * 81; ++k) t.setzen[k] = setzText(k / 81 + 1, k % 81 / 9 + 1, k % 9 + 1);
    for (int32_t k = 0; k < 81; ++k) t.zurueck[k] = rueckText(k / 9 + 1, k % 9 + 1);
  }
  return t;
}

const TSudokuBackAll::TZugTexte& TSudokuBackAll::zugTexte() {
  if (!zugTexteJetzt) zugTexteJetzt = &zugTexteDerSprache();
  return *zugTexteJetzt;
}

TSudokuBackAll::TSudokuBackAll(const TSudokuFeld& sudoFeld, TSudokuReihenfolge pReihenfolge)
    : TBackAll(true), sudokuFeld(sudoFeld), indizesListe(std::make_unique<TListe>()),
      reihenFolge(pReihenfolge) {
  kandidatenFeldInit();
}

TSudokuBackAll::~TSudokuBackAll() { indizesListe.reset(); }

void TSudokuBackAll::kandidatenFeldInit() { sudokuKandidatenFeld = T9Mal9Feld{}; }

void TSudokuBackAll::anfangsKandidatenBestimmen() {
  std::array<uint16_t, 27> einheitMaske{};
  for (int32_t z = 0; z < 81; ++z) {
    const int32_t d = sudokuFeld[z];
    if (d < 1 || d > 9) continue;
    for (uint8_t e : tabellen.einheiten[z]) einheitMaske[e] = static_cast<uint16_t>(einheitMaske[e] | (1u << d));
  }
  anzTote = 0;
  for (int32_t z = 0; z < 81; ++z) {
    if (sudokuFeld[z] != 0) continue;
    const auto& e = tabellen.einheiten[z];
    sudokuKandidatenFeld[z] = TZiffernMenge::ausWort(
        static_cast<uint16_t>(alleZiffern & ~(einheitMaske[e[0]] | einheitMaske[e[1]] | einheitMaske[e[2]])));
    if (sudokuKandidatenFeld[z].leer()) ++anzTote;
  }
}

bool TSudokuBackAll::doppelteEinheit(int32_t& art, int32_t& nummer) const {
  static constexpr TSudokuReihenfolge reihen[] = {TSudokuReihenfolge::spaltenweise,
                                                  TSudokuReihenfolge::zeilenweise,
                                                  TSudokuReihenfolge::blockweise};
  for (int32_t k = 0; k < 3; ++k) {
    for (int32_t n = 1; n <= 9; ++n) {
      TZiffernMenge gesehen;
      for (int32_t m = 1; m <= 9; ++m) {
        const int32_t d = sudokuFeld(nummerToIndizes(n, m, reihen[k]));
        if (d == 0) continue;
        if (gesehen.enthaelt(d)) {
          art = k;
          nummer = n;
          return true;
        }
        gesehen.einfuegen(d);
      }
    }
  }
  return false;
}

bool TSudokuBackAll::unloesbar(std::string& s) const {
  static constexpr const char* namen[] = {"in der Spalte ", "in der Zeile ", "im Block "};
  int32_t art = 0;
  int32_t n = 0;
  if (!doppelteEinheit(art, n)) return false;
  s = namen[art] + std::to_string(n);
  return true;
}

std::optional<std::string> TSudokuBackAll::eingabeFehler() const {
  static constexpr const char* muster[] = {
      TEXT_MERKEN("TSudokuBackAll", "Die Eingabe enthält in der Spalte %1 unzulässige Doppelungen"),
      TEXT_MERKEN("TSudokuBackAll", "Die Eingabe enthält in der Zeile %1 unzulässige Doppelungen"),
      TEXT_MERKEN("TSudokuBackAll", "Die Eingabe enthält im Block %1 unzulässige Doppelungen")};
  int32_t art = 0;
  int32_t n = 0;
  if (!doppelteEinheit(art, n)) return std::nullopt;
  return text::arg(uebersetzen("TSudokuBackAll", muster[art]), {text::zahl(n)});
}

bool TSudokuBackAll::geloest() const {
  return std::memchr(sudokuFeld.zellen.data(), 0, sudokuFeld.zellen.size()) == nullptr;
}

void TSudokuBackAll::kandidatEntfernen(int32_t c, int32_t r, int32_t kandidat) {
  geaendert = true;
  for (int32_t k = 1; k <= 9; ++k) {
    sudokuKandidatenFeld(c, k).entfernen(kandidat);
    sudokuKandidatenFeld(k, r).entfernen(kandidat);
  }
  const int32_t b = zelleToBlocknummer(c, r);
  for (int32_t n = 1; n <= 9; ++n) sudokuKandidatenFeld(blockZelleToIndizes(b, n)).entfernen(kandidat);
}

void TSudokuBackAll::indizesListeAufbauen() {
  indizesListe->clear();
  std::array<int32_t, 81> position;
  position.fill(-1);
  anzPositionen = 0;
  for (int32_t i = 1; i <= 9; ++i) {
    for (int32_t j = 1; j <= 9; ++j) {
      const TIndizes zelle = nummerToIndizes(i, j, reihenFolge);
      if (sudokuFeld(zelle) != 0) continue;
      indizesListe->insertLast(std::make_unique<TIndex>(zelle));
      zelleAnPosition[anzPositionen] = zelle;
      position[zellNummer(zelle)] = anzPositionen;
      ++anzPositionen;
    }
  }
  for (int32_t k = 0; k < anzPositionen; ++k) {
    int32_t n = 0;
    for (uint8_t y : tabellen.nachbarn[zellNummer(zelleAnPosition[k])]) {
      if (position[y] > k) spaetereNachbarn[k][n++] = y;
    }
    anzSpaetereNachbarn[k] = static_cast<uint8_t>(n);
  }
}

int32_t TSudokuBackAll::nurPerBacktrackingLoesen() {
  anfangsKandidatenBestimmen();
  if (geloest()) return 1;
  bool erfolgreich = false;
  perBacktrackingLoesen(erfolgreich);
  return loesungen->count();
}

void TSudokuBackAll::perBacktrackingLoesen(bool& erfolgreich) {
  indizesListeAufbauen();
  loesungsReihenfolgen.clear();
  // The search may only take its short cuts while nothing but the search itself changes the
  // grid; outside it the six operations work on the list and recompute everything.
  struct TSuchlauf {
    TSudokuBackAll& s;
    explicit TSuchlauf(TSudokuBackAll& solver) : s(solver) {
      s.imSuchlauf = true;
      s.anzGesetzt = 0;
      s.kandidatenStimmen = false;
    }
    ~TSuchlauf() {
      s.imSuchlauf = false;
      s.kandidatenStimmen = false;
    }
  } suchlauf(*this);
  tiefeBetreten(0);
  sucheAlleLoesungen(erfolgreich);
}

void TSudokuBackAll::tiefeBetreten(int32_t versuchNr) {
  if (!wenigsteZuerst || versuchNr >= anzPositionen) return;
  int32_t gewaehlt = versuchNr;
  int32_t wenigste = INT32_MAX;
  for (int32_t p = versuchNr; p < anzPositionen && wenigste > 0; ++p) {
    const int32_t anzahl = sudokuKandidatenFeld(zelleAnPosition[p]).anzahl();
    if (anzahl < wenigste) {
      wenigste = anzahl;
      gewaehlt = p;
    }
  }
  if (gewaehlt != versuchNr) {
    std::swap(zelleAnPosition[versuchNr], zelleAnPosition[gewaehlt]);
    for (const int32_t p : {versuchNr, gewaehlt}) {
      indizesListe->gotoN(p);
      indizesListe->update(std::make_unique<TIndex>(zelleAnPosition[p]));
    }
  }
  // The later positions are no longer those the fill order had at the start: the later cells
  // sharing a unit with this one are its empty neighbours.
  int32_t n = 0;
  for (uint8_t y : tabellen.nachbarn[zellNummer(zelleAnPosition[versuchNr])]) {
    if (sudokuFeld[y] == 0) spaetereNachbarn[versuchNr][n++] = y;
  }
  anzSpaetereNachbarn[versuchNr] = static_cast<uint8_t>(n);
}

TIndizes TSudokuBackAll::zelleAn(int32_t position) { return zelleGelesen(position); }

int32_t TSudokuBackAll::anzahlPositionen() const {
  return imSuchlauf ? anzPositionen : indizesListe->count();
}

bool TSudokuBackAll::zugMoeglich(int32_t zaehler, int32_t versuchNr) {
  const int32_t d = zaehler + 1;
  if (kandidatenStimmen) {
    const TEbene& e = ebene[versuchNr];
    if (!((e.kandidaten >> d) & 1u)) return false;
    geaendert = true;  // the forward check has removed d from the neighbours and put it back
    return (e.erlaubt >> d) & 1u;
  }
  if (versuchNr < 0 || versuchNr >= anzahlPositionen()) return false;  // no empty cell left
  const TIndizes i = zelleAn(versuchNr);
  if (!sudokuKandidatenFeld(i).enthaelt(d)) return false;
  return vorwaertsPruefungWoertlich(versuchNr, i, d);
}

// The forward check of every digit of the level at once. Removing d touches only the later
// cells sharing a unit with the level's cell; such a cell is left without a candidate exactly
// when d was its only one. A later cell that has no candidate already fails every digit.
void TSudokuBackAll::ebeneBetreten(int32_t versuchNr) {
  TEbene& e = ebene[versuchNr];
  if (versuchNr >= anzPositionen) {
    e.kandidaten = e.erlaubt = 0;
    return;
  }
  e.kandidaten = sudokuKandidatenFeld(zelleAnPosition[versuchNr]).bits();
  uint16_t einzige = 0;
  const auto& nachbarn = spaetereNachbarn[versuchNr];
  for (int32_t j = 0, n = anzSpaetereNachbarn[versuchNr]; j < n; ++j) {
    const uint16_t k = sudokuKandidatenFeld[nachbarn[j]].bits();
    einzige = static_cast<uint16_t>(einzige | ((k & (k - 1)) == 0 ? k : 0));
  }
  e.erlaubt = anzTote > 0 ? 0 : static_cast<uint16_t>(e.kandidaten & ~einzige);
}

bool TSudokuBackAll::vorwaertsPruefungWoertlich(int32_t versuchNr, TIndizes i, int32_t d) {
  const T9Mal9Feld gesichert = sudokuKandidatenFeld;
  kandidatEntfernen(i.c, i.r, d);
  bool moeglich = true;
  for (int32_t p = versuchNr + 1, n = anzahlPositionen(); p < n && moeglich; ++p) {
    moeglich = !sudokuKandidatenFeld(zelleAn(p)).leer();
  }
  sudokuKandidatenFeld = gesichert;
  return moeglich;
}

TIndizes TSudokuBackAll::zelleGelesen(int32_t position) const {
  if (imSuchlauf) return zelleAnPosition[static_cast<std::size_t>(position)];
  return static_cast<TIndex*>(indizesListe->getElemN(position))->getValue();
}

TZugWorte TSudokuBackAll::wegWorte(int32_t zaehler, int32_t versuchNr) const {
  const int32_t d = zaehler + 1;
  if (d < 1 || d > 9 || versuchNr < 0 || versuchNr >= anzahlPositionen()) return TBackOne::wegWorte(zaehler, versuchNr);
  // The positions of the moves made keep their cells: only deeper ones are reordered.
  const TIndizes i = zelleGelesen(versuchNr);
  return {text::arg(uebersetzen("TSudokuBackAll", "%1 in Feld (%2/%3)"),
                    {text::zahl(d), text::zahl(i.r), text::zahl(i.c)}),
          std::to_string(d),
          {},
          {}};
}

TZugWorte TSudokuBackAll::zugWorte(int32_t zaehler, int32_t versuchNr) const {
  const int32_t d = zaehler + 1;
  if (d < 1 || d > 9 || versuchNr < 0 || versuchNr >= anzahlPositionen()) return TBackOne::zugWorte(zaehler, versuchNr);
  TZugWorte w = wegWorte(zaehler, versuchNr);
  const TIndizes i = zelleGelesen(versuchNr);
  // What zugMoeglich consults: while the candidates are those of the digits, the level's own
  // record of them and of the digits that pass the forward check.
  const bool schnell = imSuchlauf && kandidatenStimmen;
  const uint16_t kandidaten = schnell ? ebene[versuchNr].kandidaten : sudokuKandidatenFeld(i).bits();
  if (!((kandidaten >> d) & 1u)) {
    w.grund = uebersetzen("TSudokuBackAll", "kein Kandidat dieses Feldes");
    w.grundKurz = uebersetzen("TSudokuBackAll", "kein Kandidat");
  } else if (schnell && !((ebene[versuchNr].erlaubt >> d) & 1u)) {
    w.grund = uebersetzen("TSudokuBackAll", "ließe ein Feld ohne Kandidaten");
    w.grundKurz = uebersetzen("TSudokuBackAll", "leert ein Feld");
  }
  return w;
}

void TSudokuBackAll::ziehen(int32_t zaehler, int32_t versuchNr) {
  laufSteuerung().ereignisseVerarbeiten();
  if (anzVersuche < INT32_MAX) ++anzVersuche;  // stays at the top instead of turning negative
  const int32_t d = zaehler + 1;
  const TIndizes i = zelleAn(versuchNr);
  const int32_t zelle = zellNummer(i);
  sudokuFeld[zelle] = static_cast<TZiffern>(d);
  if (kandidatenStimmen) {
    // Its empty neighbours are exactly the later cells of the fill order that share a unit.
    // The move passed the forward check, so none of them is left without a candidate and the
    // number of such cells (0) stays as it is, here and on the way back.
    TEbene& e = ebene[versuchNr];
    e.schnell = true;
    e.zelle = sudokuKandidatenFeld[zelle];
    const uint16_t bit = static_cast<uint16_t>(1u << d);
    uint32_t entfernt = 0;
    const auto& nachbarn = spaetereNachbarn[versuchNr];
    for (int32_t j = 0, n = anzSpaetereNachbarn[versuchNr]; j < n; ++j) {
      const uint16_t k = sudokuKandidatenFeld[nachbarn[j]].bits();
      sudokuKandidatenFeld[nachbarn[j]] = TZiffernMenge::ausWort(static_cast<uint16_t>(k & ~bit));
      entfernt |= ((k >> d) & 1u) << j;
    }
    e.nachbarn = entfernt;
  } else {
    anfangsKandidatenBestimmen();
    kandidatenStimmen = imSuchlauf;
    if (imSuchlauf) ebene[versuchNr].schnell = false;
  }
  if (imSuchlauf) {
    ++anzGesetzt;
    tiefeBetreten(versuchNr + 1);
    ebeneBetreten(versuchNr + 1);
  }
  farbigUnterlegen(i.c, i.r, TZiffernMenge{d}, TZiffernMenge{});
  sudokuKandidatenFeld[zelle] = TZiffernMenge{};
  if (d >= 1 && d <= 9) {
    anzeigen(zugTexte().setzen[(d - 1) * 81 + zelle]);
  } else {
    anzeigen(setzText(d, i.c, i.r));  // only for a counter the engine never passes
  }
}

void TSudokuBackAll::zugZurueck(int32_t, int32_t versuchNr) {
  const TIndizes i = zelleAn(versuchNr);
  const int32_t zelle = zellNummer(i);
  const int32_t d = sudokuFeld[zelle];
  sudokuFeld[zelle] = 0;
  if (kandidatenStimmen && ebene[versuchNr].schnell) {
    // Before the move the candidates were those of the digits, and the digits are again what
    // they were then: putting back what the move removed is the recomputation.
    const TEbene& e = ebene[versuchNr];
    sudokuKandidatenFeld[zelle] = e.zelle;
    const uint16_t bit = static_cast<uint16_t>(1u << d);
    const auto& nachbarn = spaetereNachbarn[versuchNr];
    for (uint32_t rest = e.nachbarn; rest != 0; rest &= rest - 1) {
      TZiffernMenge& k = sudokuKandidatenFeld[nachbarn[std::countr_zero(rest)]];
      k = TZiffernMenge::ausWort(static_cast<uint16_t>(k.bits() | bit));
    }
  } else {
    anfangsKandidatenBestimmen();
    kandidatenStimmen = imSuchlauf;
    if (imSuchlauf) ebeneBetreten(versuchNr);  // the level now sees the recomputed candidates
  }
  if (imSuchlauf) --anzGesetzt;
  anzeigen(zugTexte().zurueck[zelle]);
}

bool TSudokuBackAll::zielErreicht(int32_t) {
  // Within the search the empty cells are exactly the positions not yet filled.
  const bool voll = imSuchlauf ? anzGesetzt == anzPositionen : geloest();
  if (voll && imSuchlauf) {
    // The engine records this solution next; its moves belong to the fill order as it is now.
    const auto nummer = static_cast<std::size_t>(loesungen->count());
    if (loesungsReihenfolgen.size() <= nummer) loesungsReihenfolgen.resize(nummer + 1);
    loesungsReihenfolgen[nummer] = zelleAnPosition;
  }
  if (voll && loesungen->count() == 1) {
    // The second solution: the engine still records it, then everything unwinds.
    abbruch = true;
    eindeutig = false;
  }
  return voll;
}

bool TSudokuBackAll::allesVersucht(int32_t zaehler) { return zaehler == 8; }

int32_t TSudokuBackAll::bewerteLoesung(TListe& l) { return l.count(); }

void TSudokuBackAll::farbigUnterlegen(int32_t, int32_t, TZiffernMenge, TZiffernMenge) {}

void TSudokuBackAll::anzeigen(const std::string&) {}

TSudokuFeld TSudokuBackAll::loesungsFeld(int32_t nummer) {
  TSudokuFeld feld = sudokuFeld;
  if (nummer < 0 || nummer >= loesungen->count()) return feld;
  auto& loesung = *static_cast<TListe*>(loesungen->getElemN(nummer));
  const auto nr = static_cast<std::size_t>(nummer);
  const std::array<TIndizes, 81>* reihenfolge = nr < loesungsReihenfolgen.size() ? &loesungsReihenfolgen[nr] : nullptr;
  for (loesung.reset(); !loesung.endpos(); loesung.advance()) {
    const TZiehen zug = static_cast<TZug*>(loesung.getElem())->getValue();
    if (reihenfolge) {
      if (zug.versuchNr >= 0 && zug.versuchNr < 81)
        feld((*reihenfolge)[static_cast<std::size_t>(zug.versuchNr)]) = static_cast<TZiffern>(zug.zaehler + 1);
    } else if (auto* zelle = static_cast<TIndex*>(indizesListe->getElemN(zug.versuchNr))) {
      feld(zelle->getValue()) = static_cast<TZiffern>(zug.zaehler + 1);
    }
  }
  return feld;
}
