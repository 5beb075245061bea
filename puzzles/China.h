#pragma once
// Ten Chinese boxes: four hold items A, four items B, two neighbouring boxes are empty. A move
// puts two neighbouring items, in their order, into the two empty boxes; the boxes they came
// from become the empty pair. Branch and bound finds the fewest moves that sort the row: four
// equal items beside four equal items, the empty pair at one end.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backtracking/backclss.h"
#include "lib/listenStapel.h"

enum class TInhalt : uint8_t { frei, A, B };

constexpr int32_t kistenAnzahl = 10;

// Box 0 at the left.
using TKistenFeld = std::array<TInhalt, kistenAnzahl>;

// The index of the first empty box (kistenAnzahl when there is none).
inline int32_t ersteFreieKiste(const TKistenFeld& k) {
  for (int32_t i = 0; i < kistenAnzahl; ++i)
    if (k[static_cast<std::size_t>(i)] == TInhalt::frei) return i;
  return kistenAnzahl;
}

// A row's number in base 3 (box 0 the highest digit, an empty box 0, A 1, B 2): every row has
// its own.
constexpr uint32_t kistenNummer(const TKistenFeld& k) {
  uint32_t n = 0;
  for (const TInhalt i : k) n = n * 3 + static_cast<uint32_t>(i);
  return n;
}

// A state of the row on the way of a search, with what the search knows of it: its number in
// base 3 and its first empty box.
struct TKistenStand {
  TKistenFeld feld;
  uint32_t nummer;
  int32_t freiStelle;
};

// One state of the row, as kept in the list of the states on the way.
class TKisten : public TBase {
 public:
  explicit TKisten(const TKistenFeld& k) : kistenFeld(k) {}
  explicit TKisten(const TKistenStand& s) : kistenFeld(s.feld) {}
  std::string className() const override { return "TKisten"; }
  TKistenFeld getValue() const { return kistenFeld; }
  using TBase::compare;
  // 0 when all ten boxes are equal, otherwise 2: states are not ordered.
  int32_t compare(TBase& tb) override;

  // Every move keeps one; a free list keeps that cheap.
  static void* operator new(std::size_t groesse) { return TFreiListe<TKisten>::holen(groesse); }
  static void operator delete(void* p, std::size_t groesse) noexcept { TFreiListe<TKisten>::zurueck(p, groesse); }

  TKistenFeld kistenFeld;
};

class TChinaKiste final : public TBacktrack {
 public:
  explicit TChinaKiste(const TKistenFeld& k);
  ~TChinaKiste() override;

  // zaehler 0..8: the left box of the pair of items that moves. The operations are defined
  // below, so that the engine's loop (run on this final class) calls them inlined, into every
  // copy of the unrolled loop.
  void ziehen(int32_t zaehler, int32_t versuchNr) override;
  void zugZurueck(int32_t zaehler, int32_t versuchNr) override;
  bool zugMoeglich(int32_t zaehler, int32_t versuchNr) override;
  bool zielErreicht(int32_t zaehler) override;
  bool allesVersucht(int32_t zaehler) override { return zaehler == kandidatenAnzahl - 1; }
  // Nine pairs: the engine unrolls the loop over them.
  static constexpr int32_t kandidatenAnzahl = 9;
  // The number of moves; for the current path known without bringing the list up to date.
  int32_t bewerteLoesung(TListe& l) override { return zugAnzahl(l); }
  // "Kisten 3 und 4 nach 9 und 10", boxes counted from 1 at the left, labelled "3–4".
  TZugWorte zugWorte(int32_t zaehler, int32_t versuchNr) const override;
  TZugWorte wegWorte(int32_t zaehler, int32_t versuchNr) const override;

  // The start state and the state after each move of l: the rows of the solution grid. Like
  // the replay on the grid it leaves kistenFeld, freiStelle and the row's number at the last state of l.
  std::vector<TKistenFeld> zuegeAusgeben(TListe& l);

  // Where a demonstration shows the way so far, one state per row.
  std::function<void(const std::vector<TKistenFeld>&)> anzeige;

  std::unique_ptr<TListe> kistenListe;  // the states before each move of the way, the start first
  TKistenFeld kistenFeld;
  TKistenFeld anfKistenFeld;
  int32_t anfFreiStelle;
  int32_t freiStelle;

 protected:
  void starteSucheBest() override;

 private:
  // Moves the items of boxes pos and pos + 1, in their order, into the empty pair at frei.
  static void kistenVerschieben(TKistenFeld& k, int32_t frei, int32_t pos) {
    const auto f = static_cast<std::size_t>(frei);
    const auto p = static_cast<std::size_t>(pos);
    k[f] = k[p];
    k[f + 1] = k[p + 1];
    k[p] = TInhalt::frei;
    k[p + 1] = TInhalt::frei;
  }
  void demoSchritt();

  // kistenListe changes with every move: through this stack, read when anyone reads the list.
  TListenStapel<TKistenStand, TKisten> kistenStapel;

  // The index beside kistenListe: which states are in it, by their kistenNummer. The number of
  // the current state is kept up to date move by move.
  uint32_t nummerNach(int32_t pos) const;
  std::vector<bool> inListe;
  uint32_t aktNummer;
};

// The weight of box i in a state's number: 3^(9 − i).
inline constexpr std::array<uint32_t, kistenAnzahl> kistenGewicht = {19683, 6561, 2187, 729, 243, 81, 27, 9, 3, 1};

inline uint32_t TChinaKiste::nummerNach(int32_t pos) const {
  // The two items leave boxes pos, pos + 1 for the empty boxes (digit 0) at freiStelle. As box
  // i weighs three times box i + 1, the pair is the two-digit number 3a + b that moves from the
  // weight of box pos + 1 to that of box freiStelle + 1 (unsigned: the difference may wrap, the
  // sum comes out right).
  const auto p = static_cast<std::size_t>(pos);
  const auto f = static_cast<std::size_t>(freiStelle);
  const uint32_t paar = 3 * static_cast<uint32_t>(kistenFeld[p]) + static_cast<uint32_t>(kistenFeld[p + 1]);
  return aktNummer + paar * (kistenGewicht[f + 1] - kistenGewicht[p + 1]);
}

__attribute__((always_inline)) inline bool TChinaKiste::zugMoeglich(int32_t zaehler, int32_t) {
  if (zaehler < 0 || zaehler > 8) return false;
  const auto pos = static_cast<std::size_t>(zaehler);
  if (kistenFeld[pos] == TInhalt::frei || kistenFeld[pos + 1] == TInhalt::frei) return false;
  // No state twice on the way.
  return !inListe[nummerNach(zaehler)];
}

__attribute__((always_inline)) inline void TChinaKiste::ziehen(int32_t zaehler, int32_t) {
  TKistenStand& vorher = kistenStapel.neuerPlatz();
  vorher.feld = kistenFeld;
  vorher.nummer = aktNummer;
  vorher.freiStelle = freiStelle;
  inListe[aktNummer] = true;
  aktNummer = nummerNach(zaehler);
  kistenVerschieben(kistenFeld, freiStelle, zaehler);
  freiStelle = zaehler;
  if (laufSteuerung().demoAktiv()) demoSchritt();
}

__attribute__((always_inline)) inline void TChinaKiste::zugZurueck(int32_t, int32_t) {
  const TKistenStand& vorher = kistenStapel.letzter();
  kistenFeld = vorher.feld;
  aktNummer = vorher.nummer;
  freiStelle = vorher.freiStelle;
  kistenStapel.nehmen();
  inListe[aktNummer] = false;
  if (laufSteuerung().demoAktiv()) demoSchritt();
}

// A row of four A, four B and one empty pair is sorted in one of four ways: AAAABBBB or BBBBAAAA,
// the empty pair before or after them. Their numbers: the search asks after its moves whether
// the row is sorted, and the row's number is at hand.
inline constexpr std::array<uint32_t, 4> sortierteNummern = [] {
  const auto sortiert = [](TInhalt erste, TInhalt zweite, std::size_t freiVorn) {
    TKistenFeld k{};  // all boxes empty
    for (std::size_t j = 0; j < 8; ++j) k[freiVorn + j] = j < 4 ? erste : zweite;
    return kistenNummer(k);
  };
  using enum TInhalt;
  return std::array<uint32_t, 4>{sortiert(A, B, 0), sortiert(B, A, 0), sortiert(A, B, 2), sortiert(B, A, 2)};
}();

__attribute__((always_inline)) inline bool TChinaKiste::zielErreicht(int32_t) {
  const uint32_t n = aktNummer;
  return n == sortierteNummern[0] || n == sortierteNummern[1] || n == sortierteNummern[2] || n == sortierteNummern[3];
}

// A row as the start row may hold it: exactly four A, four B, and the two empty boxes side by side.
bool chinaStartfeldGueltig(const TKistenFeld& k);

// A row written with "A", "B" and "_" for an empty box, e.g. "ABBA__ABAB", and back; none when the
// text is not ten such characters.
std::string kistenText(const TKistenFeld& k);
std::optional<TKistenFeld> kistenAusText(const std::string& text);

// The row the page starts with: A B B A _ _ A B A B.
TKistenFeld chinaStartfeld();
