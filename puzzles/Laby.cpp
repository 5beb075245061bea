/*
 * Holds the maze's model and its drawing. TLabyBacktrack copies a maze, finds the man's cell and
 * names each of the four directions, with the reason when a step is refused; its display hooks do
 * nothing. TGraphikLabyBacktrack overrides them to draw cells into a TLeinwand, showing pictures
 * of the man and woman or their initials, and writes texts through an optional callback. It
 * redraws the maze from the TLabyEntwurf it was built from, updating the entwurf's presence flags
 * and mannPos, and replays recorded ways step by step from mannPos.
 */
#include "puzzles/Laby.h"

#include "grafik/Bilddatei.h"
#include "lib/meldung.h"
#include "lib/uebersetzung.h"

// A maze in which every cell is a corridor, with no walls and no persons.
TLabyfeld leeresLabyrinth() {
  TLabyfeld f;
  f.fill(TLabyzustand::gang);
  return f;
}

// Null when both persons are there, otherwise the text for the one that is missing; when neither
// is there, the man is named as missing.
std::optional<std::string> labyVerweigerung(bool mannVorhanden, bool frauVorhanden) {
  if (mannVorhanden && frauVorhanden) return std::nullopt;
  return mannVorhanden ? uebersetzen("laby", "Es fehlt die Frau") : uebersetzen("laby", "Es fehlt der Mann");
}

// One digit per move, its direction index: a way left, up, up gives "011".
std::string labyRichtungen(TListe& l) {
  std::string s;
  for (l.reset(); l.getElem(); l.advance())
    s += static_cast<char>('0' + static_cast<TZug*>(l.getElem())->getValue().zaehler);
  return s;
}

namespace {
bool imLabyrinth(int32_t x, int32_t y) { return x >= 0 && x < labySeite && y >= 0 && y < labySeite; }
}  // namespace

// If several cells hold the man, the last one in column-major order is taken.
TLabyBacktrack::TLabyBacktrack(const TLabyfeld& f) : TBacktrack(true), feld(f) {
  for (int32_t c = 0; c < labySeite; ++c)
    for (int32_t r = 0; r < labySeite; ++r)
      if (feld[labyIndex(c, r)] == TLabyzustand::mann) mannPos = {c, r};
  aktIndex = labyIndex(mannPos.x, mannPos.y);
}

TZugWorte TLabyBacktrack::wegWorte(int32_t zaehler, int32_t versuchNr) const {
  static constexpr const char* richtungen[4] = {
      TEXT_MERKEN("TLabyBacktrack", "nach links"), TEXT_MERKEN("TLabyBacktrack", "nach oben"),
      TEXT_MERKEN("TLabyBacktrack", "nach rechts"), TEXT_MERKEN("TLabyBacktrack", "nach unten")};
  static constexpr const char* pfeile[4] = {"←", "↑", "→", "↓"};
  // Direction numbers outside 0 to 3 fall back to the base texts.
  if (zaehler < 0 || zaehler > 3) return TBackOne::wegWorte(zaehler, versuchNr);
  return {uebersetzen("TLabyBacktrack", richtungen[zaehler]), pfeile[zaehler], {}, {}};
}

TZugWorte TLabyBacktrack::zugWorte(int32_t zaehler, int32_t versuchNr) const {
  if (zaehler < 0 || zaehler > 3) return TBackOne::zugWorte(zaehler, versuchNr);
  TZugWorte w = wegWorte(zaehler, versuchNr);
  // The target cell is aktPos plus the direction's offset; a target off the maze is refused before
  // the array is read.
  const TLabyKoordinaten d = labyRichtung(zaehler);
  const int32_t x = aktPos().x + d.x;
  const int32_t y = aktPos().y + d.y;
  const auto abgelehnt = [&w](const std::string& grund, const std::string& kurz) {
    w.grund = grund;
    w.grundKurz = kurz;
    return w;
  };
  if (!imLabyrinth(x, y))
    return abgelehnt(uebersetzen("TLabyBacktrack", "Rand des Labyrinths"), uebersetzen("TLabyBacktrack", "Rand"));
  // The woman's cell is a valid step; the man's cell and visited cells are already on the way and
  // are refused.
  switch (feld[labyIndex(x, y)]) {
    case TLabyzustand::frau:
    case TLabyzustand::gang: return w;
    case TLabyzustand::mann:
    case TLabyzustand::besucht:
      return abgelehnt(uebersetzen("TLabyBacktrack", "schon auf dem Weg"), uebersetzen("TLabyBacktrack", "auf dem Weg"));
    case TLabyzustand::wand: break;
  }
  // Walls and any other byte fall through to the wall reason.
  return abgelehnt(uebersetzen("TLabyBacktrack", "Wand"), uebersetzen("TLabyBacktrack", "Wand"));
}

// The base class draws nothing and reports nothing; the graphic subclass overrides both.
void TLabyBacktrack::labyZelleZeichnen(int32_t, int32_t, TLabyzustand) {}

void TLabyBacktrack::wegErreicht(int32_t) {}

void TLabyBacktrack::schrittZeigen(TLabyzustand zustand) {
  // The woman's cell is not redrawn, so her picture or initial stays when the way reaches her; the
  // pause follows in every case.
  if (zustand != TLabyzustand::frau) labyZelleZeichnen(aktPos().x, aktPos().y, zustand);
  laufSteuerung().aufWeiterWarten(abbruch);
}

TGraphikLabyBacktrack::TGraphikLabyBacktrack(TLabyEntwurf& e, TLeinwand& leinwand, TTextAusgabe text, bool pers)
    : TLabyBacktrack(e.labyrinth), entwurf(e), dg(leinwand), ed(std::move(text)), font(labyFont()) {
  // Without pers, no pictures are loaded and nothing is reported missing.
  if (!pers) return;
  const QString mannDatei = bilddatei::finden(QStringLiteral("mann.bmp"));
  const QString frauDatei = bilddatei::finden(QStringLiteral("frau.bmp"));
  // A picture that is there but cannot be read or is cut short counts as missing: the letters
  // stand in.
  if (bilddatei::bmpLaden(mannDatei, mannPic) && bilddatei::bmpLaden(frauDatei, frauPic)) {
    personenGeladen = true;
  } else {
    mannPic = QImage();
    frauPic = QImage();
    meldung::info(uebersetzen("TGraphikLabyBacktrack", "Es sind nicht beide Dateien \"mann.bmp\" und \"frau.bmp\" vorhanden"));
  }
}

// Copies the loaded pictures from another object, so that a new one need not load the files or
// repeat the message.
void TGraphikLabyBacktrack::personenUebernehmen(const TGraphikLabyBacktrack& von) {
  mannPic = von.mannPic;
  frauPic = von.frauPic;
  personenGeladen = von.personenGeladen;
}

QFont TGraphikLabyBacktrack::labyFont() {
  QFont f;
  f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                 QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
  f.setPixelSize(13);  // 10 points on a 96-dpi screen
  f.setBold(true);
  return f;
}

void TGraphikLabyBacktrack::labyZelleZeichnen(int32_t c, int32_t r, TLabyzustand zustand) {
  const QRect zelle = dg.zellRechteck(c, r);
  switch (zustand) {
    case TLabyzustand::mann:
    case TLabyzustand::frau: {
      const bool mann = zustand == TLabyzustand::mann;
      if (personenGeladen) {
        dg.bildStrecken(zelle, mann ? mannPic : frauPic);
      } else {
        // The cell may still show a picture from before the first run: the letter replaces it.
        dg.rechteckFuellen(zelle, Qt::white);
        // The person's initial in the language shown.
        const char* buchstabe = nullptr;
        if (mann) {
          //: The man's initial, drawn in the maze when the person pictures are missing
          buchstabe = uebersetzen("TGraphikLabyBacktrack", "M").c_str();
        } else {
          //: The woman's initial, drawn in the maze when the person pictures are missing
          buchstabe = uebersetzen("TGraphikLabyBacktrack", "F").c_str();
        }
        dg.text(zelle.x(), zelle.y(), QString::fromUtf8(buchstabe), font, Qt::black, Qt::white);
      }
      break;
    }
    case TLabyzustand::besucht:
      dg.rechteckFuellen(zelle, Qt::white);
      dg.text(zelle.x(), zelle.y(), QStringLiteral("*"), font, Qt::black, Qt::white);
      break;
    case TLabyzustand::gang: dg.rechteckFuellen(zelle, Qt::white); break;
    case TLabyzustand::wand:
    default:
      // A byte no state stands for blocks like a wall, so it looks like one.
      dg.rechteckFuellen(zelle, Qt::red);
      break;
  }
}

void TGraphikLabyBacktrack::zeichneLabyrinth() {
  textZeigen(std::string());
  // The presence flags are reset and then set again from the cells, so they match the maze just
  // drawn.
  entwurf.mannVorhanden = false;
  entwurf.frauVorhanden = false;
  for (int32_t c = 0; c < labySeite; ++c) {
    for (int32_t r = 0; r < labySeite; ++r) {
      const TLabyzustand z = entwurf.labyrinth[labyIndex(c, r)];
      labyZelleZeichnen(c, r, z);
      if (z == TLabyzustand::mann) {
        entwurf.mannVorhanden = true;
        mannPos = {c, r};
      } else if (z == TLabyzustand::frau) {
        entwurf.frauVorhanden = true;
      }
    }
  }
  // Last statement on purpose: the events may start a run that replaces this object.
  laufSteuerung().ereignisseSofortVerarbeiten();
}

void TGraphikLabyBacktrack::zeigeEineLabyLoesung() {
  zeichneLabyrinth();
  labyWegZeichnen(*aktuelleLoesung);
}

void TGraphikLabyBacktrack::zeigeBesteLabyLoesung() {
  zeichneLabyrinth();
  labyWegZeichnen(*besteLoesung);
}

void TGraphikLabyBacktrack::zeigeAlleLabyLoesungen() { labyLoesungenZeigen(*loesungen, abbruch); }

void TGraphikLabyBacktrack::wegErreicht(int32_t laenge) {
  textZeigen(text::arg(uebersetzen("TGraphikLabyBacktrack", "Länge des (bisher) kürzesten Weges: %1"), {text::zahl(laenge)}));
}

void TGraphikLabyBacktrack::textZeigen(const std::string& text) {
  if (ed) ed(text);
}

void TGraphikLabyBacktrack::labyWegZeichnen(TListe& l) {
  // The replay starts at mannPos, as the last redraw found it, and follows each move's offset.
  TLabyKoordinaten p = mannPos;
  // A cancel (or closing the window) ends the replay: the run then shows nothing of its way.
  for (l.reset(); l.getElem() && !abbruch; l.advance()) {
    const TLabyKoordinaten d = labyRichtung(static_cast<TZug*>(l.getElem())->getValue().zaehler);
    p = {p.x + d.x, p.y + d.y};
    const TLabyzustand z = feld[labyIndex(p.x, p.y)];
    // The end cells keep their pictures; only the cells between them are marked as visited and
    // paused on.
    if (z == TLabyzustand::mann || z == TLabyzustand::frau) continue;
    labyZelleZeichnen(p.x, p.y, TLabyzustand::besucht);
    // The window paints only from its event loop, so the pause lets it paint the new cell.
    laufSteuerung().warten(wegPause, abbruch);
  }
}

// After each solution has waited for "Weiter", the maze is redrawn from the entwurf, which clears
// that way before the next one.
void TGraphikLabyBacktrack::labyLoesungenZeigen(TListe& liste, const bool& stop) {
  const std::string anzahl = std::to_string(liste.count());
  int32_t i = 0;
  // stop ends the loop between solutions, while labyWegZeichnen checks the solver's own abbruch
  // within one solution.
  for (liste.reset(); liste.getElem() && !stop; liste.advance()) {
    ++i;
    labyWegZeichnen(*static_cast<TListe*>(liste.getElem()));
    textZeigen(text::arg(uebersetzen("TGraphikLabyBacktrack", "Lösung %1 von %2"), {text::zahl(i), anzahl}));
    laufSteuerung().aufWeiterWarten(stop);
    textZeigen(std::string());
    zeichneLabyrinth();
  }
}
