#include "puzzles/Springer.h"

#include "lib/uebersetzung.h"
#include "puzzles/DameSpringerGraphik.h"

namespace {
constexpr TSprungFolge tabellenFolge = {0, 1, 2, 3, 4, 5, 6, 7};

bool frei(const TSbrett& b, int32_t n, TBrettKoordinaten p) {
  return p.x >= 0 && p.x < n && p.y >= 0 && p.y < n && b[static_cast<std::size_t>(p.x * 8 + p.y)] == 0;
}

// Warnsdorff's rule on any board, told by frei(p) whether a jump may land on p.
template <class F>
TSprungFolge warnsdorffRegel(F&& frei, TBrettKoordinaten pos) {
  // A jump to a cell that is not free counts as having more onward jumps than any free one.
  constexpr int32_t gesperrt = 9;
  std::array<int32_t, 8> weiter{};
  for (int32_t z = 0; z < 8; ++z) {
    const TBrettKoordinaten ziel = TSpringerAll::neuePosition(z, pos);
    if (!frei(ziel)) {
      weiter[static_cast<std::size_t>(z)] = gesperrt;
      continue;
    }
    for (int32_t k = 0; k < 8; ++k) weiter[static_cast<std::size_t>(z)] += frei(TSpringerAll::neuePosition(k, ziel)) ? 1 : 0;
  }
  // Insertion sort: stable, and for eight jumps cheaper than anything else.
  TSprungFolge f = tabellenFolge;
  for (std::size_t i = 1; i < f.size(); ++i) {
    const int8_t sprung = f[i];
    std::size_t j = i;
    for (; j > 0 && weiter[static_cast<std::size_t>(f[j - 1])] > weiter[static_cast<std::size_t>(sprung)]; --j) f[j] = f[j - 1];
    f[j] = sprung;
  }
  return f;
}
}  // namespace

TSpringerAll::TSpringerAll(int32_t g, TGraphikDameSpringer* graphik, bool warnsdorff)
    : TBackAll(true), brettGroesse(g), warnsdorff(warnsdorff), felderAnzahl(g * g), graphik(graphik) {
  folge.fill(tabellenFolge);
  for (int32_t v = 0; v < 64; ++v) versatzSetzen(v);
  // Everything is closed but the n × n board; the knight stands on its start cell, step 1.
  feld.fill(ausserhalb);
  for (int32_t c = 0; c < brettGroesse; ++c)
    for (int32_t r = 0; r < brettGroesse; ++r) feld[static_cast<std::size_t>(springerRand::index({c, r}))] = 0;
  aktIndex = springerRand::index({0, 0});
  feld[static_cast<std::size_t>(aktIndex)] = 1;
  if (graphik) graphik->springerZeichnen(0, 0, 1);
}

void TSpringerAll::vorDerSuche() {
  tiefeBetreten(0);
  zugTakt.beginnen(laufSteuerung(), warnsdorff);
}

void TSpringerAll::nachDemZug(int32_t versuchNr) {
  // The search goes on at the next depth from this board (unless the tour is complete).
  tiefeBetreten(versuchNr + 1);
  // A long plain search lets the window repaint and the cancel button act.
  zugTakt.erledigen(laufSteuerung(), [this] { gesetztZeigen(); });
}

TSprungFolge TSpringerAll::warnsdorffFolge(const TSbrett& b, int32_t n, TBrettKoordinaten pos) {
  return warnsdorffRegel([&](TBrettKoordinaten p) { return frei(b, n, p); }, pos);
}

TSprungFolge TSpringerAll::aktuelleWarnsdorffFolge() const {
  // The border is two cells wide: every cell the rule looks at lies on the bordered board.
  return warnsdorffRegel([this](TBrettKoordinaten p) { return feld[static_cast<std::size_t>(springerRand::index(p))] == 0; },
                         aktPos());
}

std::vector<TBrettKoordinaten> TSpringerAll::besuchteFelder(TListe& l) const {
  TSbrett b{};
  TBrettKoordinaten pos{0, 0};
  b[0] = 1;
  std::vector<TBrettKoordinaten> felder;
  for (l.reset(); !l.endpos(); l.advance()) {
    const TZiehen zug = static_cast<TZug*>(l.getElem())->getValue();
    if (zug.zaehler < 0 || zug.zaehler > 7) break;
    const TSprungFolge f = warnsdorff ? warnsdorffFolge(b, brettGroesse, pos) : tabellenFolge;
    pos = neuePosition(f[static_cast<std::size_t>(zug.zaehler)], pos);
    if (!frei(b, brettGroesse, pos)) break;  // not a move list of a search on this board
    b[static_cast<std::size_t>(pos.x * 8 + pos.y)] = zug.versuchNr + 2;
    felder.push_back(pos);
  }
  return felder;
}

std::string brettSpalte(int32_t c) { return std::string(1, static_cast<char>('A' + c)); }

std::string brettZeile(int32_t r, int32_t n) { return std::to_string(n - r); }

namespace {
// A jump that leaves the board, by its steps: "2 nach links, 1 nach oben", and as arrows. One
// sentence for each pair of directions, so that a translation words each as a whole.
TZugWorte sprungWorte(TBrettKoordinaten s) {
  static constexpr const char* saetze[2][2] = {
      {TEXT_MERKEN("TSpringerAll", "Springer %1 nach links, %2 nach oben"),
       TEXT_MERKEN("TSpringerAll", "Springer %1 nach links, %2 nach unten")},
      {TEXT_MERKEN("TSpringerAll", "Springer %1 nach rechts, %2 nach oben"),
       TEXT_MERKEN("TSpringerAll", "Springer %1 nach rechts, %2 nach unten")}};
  const auto pfeile = [](int32_t k, const char* minus, const char* plus) {
    std::string p;
    for (int32_t i = 0; i < (k < 0 ? -k : k); ++i) p += k < 0 ? minus : plus;
    return p;
  };
  const char* satz = saetze[s.x < 0 ? 0 : 1][s.y < 0 ? 0 : 1];
  return {text::arg(uebersetzen("TSpringerAll", satz), {text::zahl(s.x < 0 ? -s.x : s.x), text::zahl(s.y < 0 ? -s.y : s.y)}),
          pfeile(s.x, "←", "→") + pfeile(s.y, "↑", "↓"), {}, {}};
}
}  // namespace

std::string TSpringerAll::startText() const {
  return text::arg(uebersetzen("TSpringerAll", "Springer auf %1"), {brettFeld({0, 0}, brettGroesse)});
}

TZugWorte TSpringerAll::wegWorte(int32_t zaehler, int32_t versuchNr) const {
  for (int32_t c = 0; c < brettGroesse; ++c)
    for (int32_t r = 0; r < brettGroesse; ++r)
      if (schritt(c, r) == versuchNr + 2) {
        const std::string feld = brettFeld({c, r}, brettGroesse);
        return {text::arg(uebersetzen("TSpringerAll", "Springer nach %1"), {feld}), feld, {}, {}};
      }
  // Not a move of the current path: its jump, without a cell.
  if (zaehler < 0 || zaehler > 7 || versuchNr < 0 || versuchNr >= 64) return TBackOne::wegWorte(zaehler, versuchNr);
  return sprungWorte(spruenge[sprung(zaehler, versuchNr)]);
}

TZugWorte TSpringerAll::zugWorte(int32_t zaehler, int32_t versuchNr) const {
  if (zaehler < 0 || zaehler > 7 || versuchNr < 0 || versuchNr >= 64) return TBackOne::zugWorte(zaehler, versuchNr);
  const int32_t sp = sprung(zaehler, versuchNr);
  // zugMoeglich moves the knight as soon as the jump is possible, and only ziehen numbers the
  // cell: a knight on a cell without a number has made this jump already.
  const TBrettKoordinaten pos = aktPos();
  const TBrettKoordinaten ziel = schritt(pos.x, pos.y) == 0 ? pos : neuePosition(sp, pos);
  if (ziel.x < 0 || ziel.x >= brettGroesse || ziel.y < 0 || ziel.y >= brettGroesse) {
    TZugWorte w = sprungWorte(spruenge[sp]);
    w.grund = uebersetzen("TSpringerAll", "außerhalb des Bretts");
    w.grundKurz = uebersetzen("TSpringerAll", "außerhalb");
    return w;
  }
  const std::string feld = brettFeld(ziel, brettGroesse);
  TZugWorte w{text::arg(uebersetzen("TSpringerAll", "Springer nach %1"), {feld}), feld, {}, {}};
  if (schritt(ziel.x, ziel.y) != 0) {
    w.grund = uebersetzen("TSpringerAll", "schon besucht");
    w.grundKurz = uebersetzen("TSpringerAll", "besucht");
  }
  return w;
}

void TSpringerAll::gesetztZeigen() {
  if (graphik) graphik->springerZeichnen(aktPos().x, aktPos().y, gesetzteSpringer);
  laufSteuerung().aufWeiterWarten(abbruch);
}

void TSpringerAll::entferntZeigen() {
  if (graphik) graphik->zelleLoeschen(aktPos().x, aktPos().y);
  laufSteuerung().aufWeiterWarten(abbruch);
}
