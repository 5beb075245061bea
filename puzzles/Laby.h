#pragma once
// The way of a man to a woman through a 10 × 10 maze: one move is one step left, up, right or
// down into a free cell that is not yet on the way. TLabyBacktrack is the search; its drawing
// subclass TGraphikLabyBacktrack shows the maze, the steps of a demonstration and found ways.

#include <QFont>
#include <QImage>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "backtracking/backclss.h"
#include "grafik/Leinwand.h"

// The state of a cell; the numbers are the bytes of the maze file. A file may hold other bytes:
// the search never enters such a cell and the drawing shows it as a wall.
enum class TLabyzustand : uint8_t { wand = 0, mann = 1, frau = 2, besucht = 3, gang = 4 };

constexpr int32_t labySeite = 10;
constexpr int32_t labyZellen = labySeite * labySeite;

// Column by column, each column from top to bottom: cell (c, r) is element c·10 + r.
using TLabyfeld = std::array<TLabyzustand, labyZellen>;

struct TLabyKoordinaten {
  int32_t x;  // column
  int32_t y;  // row
};

constexpr int32_t labyIndex(int32_t c, int32_t r) { return c * labySeite + r; }

// A maze of corridors only.
TLabyfeld leeresLabyrinth();

// The maze as the page edits it: the one that is saved, loaded and handed to each new solver.
struct TLabyEntwurf {
  TLabyfeld labyrinth = leeresLabyrinth();
  bool mannVorhanden = false;
  bool frauVorhanden = false;
  bool operator==(const TLabyEntwurf&) const = default;
};

// Why no way can be searched (what the page says: a person is missing), or nothing.
std::optional<std::string> labyVerweigerung(bool mannVorhanden, bool frauVorhanden);

// The directions of a way as the digits 0-3 of its move counters, e.g. "230".
std::string labyRichtungen(TListe& l);

class TLabyBacktrack : public TBacktrack {
 public:
  // Copies the maze; the man found last in array order is the start.
  explicit TLabyBacktrack(const TLabyfeld& f);

  // zaehler 0..3: left, up, right, down. An open maze makes millions of moves: the operations
  // are final and defined below, and the engine's loops run on this class, so that they are
  // called directly and inlined.
  void ziehen(int32_t zaehler, int32_t versuchNr) final;
  void zugZurueck(int32_t zaehler, int32_t versuchNr) final;
  bool zugMoeglich(int32_t zaehler, int32_t versuchNr) final;
  bool zielErreicht(int32_t) final { return gefunden; }
  bool allesVersucht(int32_t zaehler) final { return zaehler == kandidatenAnzahl - 1; }
  // Four directions: the engine unrolls the loop over them.
  static constexpr int32_t kandidatenAnzahl = 4;
  // The number of moves; for the current path known without bringing the list up to date.
  int32_t bewerteLoesung(TListe& l) final { return zugAnzahl(l); }
  // "nach rechts", labelled "→", with what blocks the step: the border, a wall, the way itself.
  TZugWorte zugWorte(int32_t zaehler, int32_t versuchNr) const override;
  TZugWorte wegWorte(int32_t zaehler, int32_t versuchNr) const override;

  // Draws one cell; the plain solver has nothing to draw on.
  virtual void labyZelleZeichnen(int32_t c, int32_t r, TLabyzustand zustand);

  TLabyfeld feld;  // the solver's own copy: the search marks the way here
  TLabyKoordinaten mannPos{0, 0};
  bool gefunden = false;
  // The man's cell on the way.
  TLabyKoordinaten aktPos() const { return {aktIndex / labySeite, aktIndex % labySeite}; }

 protected:
  // labyIndex of the man's cell: every candidate looks at a neighbour of this cell.
  int32_t aktIndex = 0;
  // The man has just reached the woman on a way of `laenge` moves; the page shows the length,
  // the plain solver nothing.
  virtual void wegErreicht(int32_t laenge);
  // The demonstration pause after a drawn step.
  void schrittZeigen(TLabyzustand zustand);
  TZugTakt<> zugTakt;
  void vorDerSuche() override { zugTakt.beginnen(laufSteuerung()); }
  void starteSucheOne() override { versucheZugOne(*this, 0); }
  void starteSucheAll() override { versucheZugAll(*this, 0); }
  void starteSucheBest() override { versucheZugBest(*this, 0); }
};

// The direction of move counter zaehler as a step (dx, dy): left, up, right, down.
inline TLabyKoordinaten labyRichtung(int32_t zaehler) {
  static constexpr TLabyKoordinaten schritte[4] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
  return schritte[zaehler];
}

// The same step as a change of the cell index.
inline constexpr std::array<int32_t, 4> labyIndexSchritt = {-labySeite, -1, labySeite, 1};

// For every cell and direction: the step stays inside the maze.
inline constexpr std::array<std::array<bool, 4>, labyZellen> labySchrittImFeld = [] {
  std::array<std::array<bool, 4>, labyZellen> t{};
  for (int32_t c = 0; c < labySeite; ++c)
    for (int32_t r = 0; r < labySeite; ++r) {
      auto& z = t[static_cast<std::size_t>(labyIndex(c, r))];
      z = {c > 0, r > 0, c < labySeite - 1, r < labySeite - 1};
    }
  return t;
}();

inline bool TLabyBacktrack::zugMoeglich(int32_t zaehler, int32_t) {
  const auto r = static_cast<std::size_t>(zaehler);
  if (!labySchrittImFeld[static_cast<std::size_t>(aktIndex)][r]) return false;
  // Anything but the woman and a corridor blocks, unknown bytes from a foreign file included.
  const TLabyzustand z = feld[static_cast<std::size_t>(aktIndex + labyIndexSchritt[r])];
  return z == TLabyzustand::frau || z == TLabyzustand::gang;
}

inline void TLabyBacktrack::ziehen(int32_t zaehler, int32_t) {
  aktIndex += labyIndexSchritt[static_cast<std::size_t>(zaehler)];
  TLabyzustand& zelle = feld[static_cast<std::size_t>(aktIndex)];
  if (zelle == TLabyzustand::frau) {
    gefunden = true;
    wegErreicht(zugAnzahl());
  } else {
    zelle = TLabyzustand::besucht;
  }
  // An open maze keeps the plain searches busy for hours: the window must stay usable. A step
  // onto the woman pauses without drawing.
  if (zugTakt.faellig()) [[unlikely]]
    zugTakt.erledigen(laufSteuerung(), [this] { schrittZeigen(gefunden ? TLabyzustand::frau : TLabyzustand::besucht); });
}

inline void TLabyBacktrack::zugZurueck(int32_t zaehler, int32_t) {
  if (gefunden) {
    gefunden = false;
  } else {
    feld[static_cast<std::size_t>(aktIndex)] = TLabyzustand::gang;
    if (zugTakt.zuruecknahmeZeigen(laufSteuerung())) [[unlikely]]
      schrittZeigen(TLabyzustand::gang);
  }
  aktIndex -= labyIndexSchritt[static_cast<std::size_t>(zaehler)];
}

class TGraphikLabyBacktrack : public TLabyBacktrack {
 public:
  using TTextAusgabe = std::function<void(const std::string&)>;

  // Draws on dg, writes into ed, and reads the maze to draw from the page's entwurf. With pers
  // the pictures "mann.bmp" and "frau.bmp" are loaded (the working directory first, see
  // bilddatei::finden).
  TGraphikLabyBacktrack(TLabyEntwurf& entwurf, TLeinwand& dg, TTextAusgabe ed, bool pers);

  // Takes the person pictures of another drawing object (none when it has none), so that the
  // runs show the pictures that were looked for once.
  void personenUebernehmen(const TGraphikLabyBacktrack& von);

  void labyZelleZeichnen(int32_t c, int32_t r, TLabyzustand zustand) override;
  // Draws the page's maze (not feld), finds man and woman in it, and lets the window paint.
  void zeichneLabyrinth();
  void zeigeEineLabyLoesung();
  void zeigeBesteLabyLoesung();
  void zeigeAlleLabyLoesungen();

  // The font of the grid: bold, black, 10 points.
  static QFont labyFont();

  QImage mannPic;
  QImage frauPic;
  bool personenGeladen = false;
  // Pause between the cells of a replayed way.
  std::chrono::milliseconds wegPause{100};

 protected:
  void wegErreicht(int32_t laenge) override;

 private:
  // Writes the one-line text field of the page.
  void textZeigen(const std::string& text);
  void labyWegZeichnen(TListe& l);
  void labyLoesungenZeigen(TListe& liste, const bool& abbruch);

  TLabyEntwurf& entwurf;
  TLeinwand& dg;
  TTextAusgabe ed;
  QFont font;
};
