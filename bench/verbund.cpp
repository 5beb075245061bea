// verbund BREITE HOEHE SORTEN: the first tiling of a BREITE × HOEHE terrace in the Roman bond.
// SORTEN is a comma-joined subset of 60x60,60x40,40x40,40x20,20x20 (each in both orientations,
// as the page's check boxes) or "-" for none. Prints "<number of tiles> <tiles>" with the tiles
// as kind@x,y in placement order, or "-" when there is no tiling.
// With --vergleich a plain recursion of the same search runs too; its tiling must agree, and
// standard error gets both times and their ratio.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/Arbeit.h"
#include "bench/Vergleich.h"
#include "puzzles/Roemisch.h"

namespace {

// Reads the terrace size and the allowed tile kinds, finds the first Roman-bond tiling with
// TRoemVerbundOne and prints it. With --vergleich, TSchlichterVerbund repeats the search by plain
// recursion and must yield the same tile list. sortenLesen turns each SORTEN name into one or two
// kind indices (both orientations), and both results are compared as vectors of TFliese in
// placement order.
bool sortenLesen(const std::string& text, TSortenMenge& menge) {
  menge = TSortenMenge();
  // The dash gives the empty set; an empty text, an unknown name or an empty part between commas
  // (as in "60x60,") matches no name and fails.
  if (text == "-") return true;
  struct TName {
    const char* name;
    std::initializer_list<int32_t> sorten;
  };
  static const TName namen[] = {{"60x60", {0}}, {"60x40", {1, 2}}, {"40x40", {3}}, {"40x20", {4, 5}}, {"20x20", {6}}};
  std::size_t anfang = 0;
  while (true) {
    const std::size_t ende = text.find(',', anfang);
    const std::string teil = text.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
    const auto* n = std::find_if(std::begin(namen), std::end(namen), [&](const TName& x) { return teil == x.name; });
    if (n == std::end(namen)) return false;
    for (int32_t s : n->sorten) menge.hinzufuegen(s);
    if (ende == std::string::npos) return true;
    anfang = ende + 1;
  }
}

// The plain search: one recursion per tile, the same candidates in the same order, the same
// bond tested only along the new tile's edges, no move lists and no event pump.
class TSchlichterVerbund {
 public:
  // teilbar records whether both sides are whole multiples of zellMass; if not, suchen searches
  // nothing and returns no tiles.
  TSchlichterVerbund(int32_t b, int32_t h, TSortenMenge m)
      : spalten(b / zellMass), zeilen(h / zellMass), menge(m), teilbar(b % zellMass == 0 && h % zellMass == 0) {}

  std::vector<TFliese> suchen() {
    weg.clear();
    sorte.fill(-1);
    fuge.fill(0);
    rest = spalten * zeilen;
    if (teilbar && rest > 0) setzen(1, 1);
    return weg;
  }

 private:
  // A one-cell border surrounds the grid, whose cells run from 1 to spalten and 1 to zeilen at
  // index r * w0 + c. sorte is -1 for a free cell; fuge has bit 1 for a cell on its tile's right
  // edge and bit 2 for one on its bottom edge.
  static constexpr int32_t w0 = maxSpalten + 2;
  int32_t& s(int32_t c, int32_t r) { return sorte[static_cast<std::size_t>(r * w0 + c)]; }
  uint8_t& f(int32_t c, int32_t r) { return fuge[static_cast<std::size_t>(r * w0 + c)]; }

  // sp, ze is always the first free cell in row order, so the new tile's top-left corner goes
  // there.
  bool setzen(int32_t sp, int32_t ze) {
    for (int32_t k = 0; k < sortenAnzahl; ++k) {
      if (!menge.enthaelt(k)) continue;
      const int32_t w = sortenTabelle[static_cast<std::size_t>(k)].breite / zellMass;
      const int32_t h = sortenTabelle[static_cast<std::size_t>(k)].hoehe / zellMass;
      if (sp + w - 1 > spalten || ze + h - 1 > zeilen) continue;
      bool frei = true;
      // Only the top row needs checking: any earlier tile that reaches a lower row of the new one
      // started above it and so also covers the top row.
      for (int32_t c = 1; c < w && frei; ++c) frei = s(sp + c, ze) < 0;
      if (!frei) continue;
      for (int32_t r = 0; r < h; ++r)
        for (int32_t c = 0; c < w; ++c) {
          s(sp + c, ze + r) = k;
          // A tile of 2 × 1 cells, for instance, marks its left cell 2 and its right cell 3, a
          // bottom-right corner.
          f(sp + c, ze + r) = static_cast<uint8_t>((c == w - 1 ? 1 : 0) | (r == h - 1 ? 2 : 0));
        }
      if (verbundGut(sp, ze, w, h)) {
        weg.push_back({k, (sp - 1) * zellMass, (ze - 1) * zellMass});
        rest -= w * h;
        if (rest == 0) return true;
        // Scans on from the cell right of the tile, wrapping to the next row; cells left of sp in
        // row ze are filled, and rest > 0 ensures a free cell remains.
        int32_t c = sp + w;
        int32_t r = ze;
        while (true) {
          if (c > spalten) {
            c = 1;
            ++r;
          } else if (s(c, r) >= 0) {
            ++c;
          } else {
            break;
          }
        }
        if (setzen(c, r)) return true;
        rest += w * h;
        weg.pop_back();
      }
      // Undone whether the bond was refused or the deeper search failed; the next kind is then
      // tried at the same cell.
      for (int32_t r = 0; r < h; ++r)
        for (int32_t c = 0; c < w; ++c) {
          s(sp + c, ze + r) = -1;
          f(sp + c, ze + r) = 0;
        }
    }
    return false;
  }

  // Counts, in cells, the straight joint under the new tile and the one right of it, each extended
  // by neighbouring tiles whose edge lies on the same line; a joint along the terrace's border is
  // not limited.
  bool verbundGut(int32_t sp, int32_t ze, int32_t w, int32_t h) {
    const int32_t re = sp + w - 1;
    const int32_t un = ze + h - 1;
    if (un < zeilen) {
      int32_t n = w;
      for (int32_t c = sp - 1; c >= 1 && (f(c, un) & 2); --c) ++n;
      for (int32_t c = re + 1; c <= spalten && (f(c, un) & 2); ++c) ++n;
      if (n > maxFugenZellen) return false;
    }
    if (re < spalten) {
      int32_t n = h;
      for (int32_t r = ze - 1; r >= 1 && (f(re, r) & 1); --r) ++n;
      for (int32_t r = un + 1; r <= zeilen && (f(re, r) & 1); ++r) ++n;
      if (n > maxFugenZellen) return false;
    }
    // kreuz finds four corners meeting in one point with straight joints through it; only the
    // three corners the new tile can complete are tested.
    return !kreuz(re, un) && !kreuz(sp - 1, un) && !kreuz(re, ze - 1);
  }

  bool kreuz(int32_t c, int32_t r) {
    return c >= 1 && r >= 1 && c < spalten && r < zeilen && f(c, r) == 3 && (f(c + 1, r) & 2) && (f(c, r + 1) & 1);
  }

  int32_t spalten;
  int32_t zeilen;
  TSortenMenge menge;
  bool teilbar;
  int32_t rest = 0;
  std::array<int32_t, static_cast<std::size_t>((maxSpalten + 2) * (maxZeilen + 2))> sorte{};
  std::array<uint8_t, static_cast<std::size_t>((maxSpalten + 2) * (maxZeilen + 2))> fuge{};
  std::vector<TFliese> weg;
};

std::vector<TFliese> mitEngine(int32_t breite, int32_t hoehe, TSortenMenge menge) {
  TRoemVerbundOne verbund(breite, hoehe, menge);
  bool erfolgreich = false;
  verbund.sucheEineLoesung(erfolgreich);
  if (!erfolgreich) return {};
  return verbund.fliesenLage(*verbund.aktuelleLoesung);
}

std::string ausgabe(const std::vector<TFliese>& fliesen) {
  if (fliesen.empty()) return "-";
  std::string s = std::to_string(fliesen.size());
  for (const TFliese& f : fliesen)
    s += " " + std::to_string(f.sorte) + "@" + std::to_string(f.x) + "," + std::to_string(f.y);
  return s;
}

int verbund(const TArgumente& argumente) {
  int32_t breite = 0;
  int32_t hoehe = 0;
  TSortenMenge menge;
  if (argumente.size() != 3 || !arbeiten::ganzzahl(argumente[0], breite) || !arbeiten::ganzzahl(argumente[1], hoehe) ||
      breite < 20 || breite > 400 || hoehe < 20 || hoehe > 180 || !sortenLesen(argumente[2], menge))
    return arbeiten::aufrufFehlerMelden();

  const std::vector<TFliese> fliesen = mitEngine(breite, hoehe, menge);
  std::printf("%s\n", ausgabe(fliesen).c_str());
  if (!arbeiten::vergleich()) return 0;

  TSchlichterVerbund schlicht(breite, hoehe, menge);
  const std::vector<TFliese> schlichtFliesen = schlicht.suchen();
  if (schlichtFliesen != fliesen) {
    std::fprintf(stderr, "Die schlichte Suche fand eine andere Verlegung: %s\n", ausgabe(schlichtFliesen).c_str());
    return 1;
  }
  const std::string name = "verbund " + argumente[0] + " " + argumente[1] + " " + argumente[2];
  arbeiten::zeitVergleich(name.c_str(), [&] { mitEngine(breite, hoehe, menge); }, [&] { schlicht.suchen(); });
  return 0;
}
}  // namespace

KNOBELWERK_ARBEIT("verbund", "verbund BREITE HOEHE SORTEN   (20…400, 20…180; z. B. 60x40,40x40,40x20 oder -)", verbund);
