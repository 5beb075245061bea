/*
 * Provides the sliding puzzle's position helpers and the branch-and-bound solver TPuzzleBest. A
 * position is a 3×2 field of cell texts. The solver also keeps it as a number whose six base-6
 * digits are the cells in reading order, updates that number on each slide, and indexes
 * erreichtMit with it to skip positions already reached in no more moves. Each move appends the
 * new state string to zustandsListe and each take-back removes it, so the list mirrors the current
 * way. The input check, its messages and the inversion count decide before a search whether one is
 * started.
 */
#include "puzzles/Schiebepuzzle.h"

#include <set>

#include "lib/ganzeZahl.h"
#include "lib/uebersetzung.h"

namespace {
// Six cells with a digit 0..5 each put every number in 0..46655, so erreichtMit holds one entry
// per possible number.
constexpr uint32_t zustaende = 46656;  // 6^6
// The index is the reading position 1..6; index 0 is unused. Position 1 is the most significant
// digit, so the goal 1 2 3 / 4 5 _ is 1·7776 + 2·1296 + 3·216 + 4·36 + 5·6 + 0 = 11190.
constexpr std::array<uint32_t, 7> gewichtNachLesestelle = {0, 7776, 1296, 216, 36, 6, 1};  // 6^(6 − i)

// The tile of a cell as a digit; the empty cell (and anything else) is 0.
uint32_t ziffer(const std::string& text) {
  // Only a single character 1..5 counts; texts such as "03" or "6" give 0 like the empty cell,
  // which keeps every digit below 6.
  return text.size() == 1 && text[0] >= '1' && text[0] <= '5' ? static_cast<uint32_t>(text[0] - '0') : 0;
}

// The reading position of cell (x, y) is y·3 + x + 1, the inverse of puzzleZelle. For example, (2,
// 1) is position 6 with weight 1, and (1, 1) is position 5 with weight 6.
uint32_t gewicht(TPuzzleKoordinaten p) { return gewichtNachLesestelle[static_cast<std::size_t>(p.y * 3 + p.x + 1)]; }

std::string& zelle(TPuzzleFeld& feld, TPuzzleKoordinaten p) {
  return feld[static_cast<std::size_t>(p.x)][static_cast<std::size_t>(p.y)];
}
}  // namespace

std::string zustandBestimmen(const TPuzzleFeld& feld) {
  std::string s;
  for (int32_t i = 1; i <= 6; ++i) {
    const TPuzzleKoordinaten p = puzzleZelle(i);
    const std::string& t = feld[static_cast<std::size_t>(p.x)][static_cast<std::size_t>(p.y)];
    // A non-empty text is copied as it is, so the string has six characters only when every cell
    // holds one character.
    s += t.empty() ? "0" : t;
  }
  return s;
}

TPuzzleFeld puzzleZielstellung() { return puzzleAusZustand("123450"); }

TPuzzleFeld puzzleAusZustand(const std::string& zustand) {
  TPuzzleFeld feld;
  // A shorter string leaves the remaining cells empty; characters after the sixth are ignored.
  for (int32_t i = 1; i <= 6 && i <= static_cast<int32_t>(zustand.size()); ++i) {
    const char c = zustand[static_cast<std::size_t>(i - 1)];
    zelle(feld, puzzleZelle(i)) = c >= '1' && c <= '5' ? std::string(1, c) : std::string();
  }
  return feld;
}

TPuzzleKoordinaten puzzleLeerFeld(const TPuzzleFeld& feld) {
  TPuzzleKoordinaten leer{0, 0};
  for (int32_t i = 1; i <= 6; ++i) {
    const TPuzzleKoordinaten p = puzzleZelle(i);
    // Later cells overwrite earlier ones, so with several empty cells the last one in reading
    // order wins.
    if (feld[static_cast<std::size_t>(p.x)][static_cast<std::size_t>(p.y)].empty()) leer = p;
  }
  return leer;
}

bool puzzleZiehen(TPuzzleFeld& feld, TPuzzleKoordinaten& leer, int32_t zaehler) {
  const TPuzzleKoordinaten neu = puzzleZiel(leer, zaehler);
  // Both ends are checked, so an empty position outside the frame never indexes the field.
  if (!imRahmen(neu) || !imRahmen(leer)) return false;
  // Exchanged, not overwritten: even a cell that is not empty keeps its text somewhere.
  std::swap(zelle(feld, leer), zelle(feld, neu));
  leer = neu;
  return true;
}

std::vector<std::string> puzzleSchiebeSteine(TPuzzleFeld feld, TPuzzleKoordinaten leer, TListe& l) {
  std::vector<std::string> steine;
  // Each tile is taken before its slide, from the cell the empty one moves to. A move that leaves
  // the frame ends the list there.
  for (l.reset(); !l.endpos(); l.advance()) {
    const int32_t z = static_cast<TZug*>(l.getElem())->ziehen.zaehler;
    const TPuzzleKoordinaten neu = puzzleZiel(leer, z);
    if (!imRahmen(neu)) break;
    steine.push_back(zelle(feld, neu));
    puzzleZiehen(feld, leer, z);
  }
  return steine;
}

// Scans all six cells and keeps the code of the last bad cell seen: a lone blank gives 5, a number
// outside 1..5 gives 1, and unreadable text gives 2; empty cells only set leer. Afterwards, a
// field with no empty cell gives 3 unless a blank was found. A field that is otherwise clean gives
// 4 when its numbers are not exactly 1..5, which also catches duplicates such as 1 1 3 4 5.
int32_t puzzleEingabePruefen(const std::array<std::string, 6>& zellen) {
  int32_t code = 0;
  bool leer = false;
  std::set<int32_t> gesehen;
  for (const std::string& t : zellen) {
    if (t.empty()) {
      leer = true;
    } else if (t == " ") {
      code = 5;
    } else if (const std::optional<int32_t> n = ganzeZahl::lesen(t)) {
      if (*n >= 1 && *n <= 5) {
        gesehen.insert(*n);
      } else {
        code = 1;
      }
    } else {
      code = 2;
    }
  }
  if (!leer && code != 5) {
    code = 3;
  } else if (code == 0 && gesehen != std::set<int32_t>{1, 2, 3, 4, 5}) {
    code = 4;
  }
  return code;
}

std::string puzzleEingabeFehler(int32_t code) {
  switch (code) {
    case 1: return uebersetzen("Schiebepuzzle", "Zulässig sind nur Zahlen von 1 bis 5");
    case 2: return uebersetzen("Schiebepuzzle", "Unzulässige Eingabe");
    case 3: return uebersetzen("Schiebepuzzle", "Kein leeres Feld vorhanden");
    case 4: return uebersetzen("Schiebepuzzle", "Es kommen nicht alle Zahlen von 1 bis 5 vor");
    case 5: return uebersetzen("Schiebepuzzle", "Das Leerzeichen muss gelöscht werden");
    default: return {};
  }
}

TPuzzleFeld puzzleFeldLesen(const std::array<std::string, 6>& zellen) {
  TPuzzleFeld feld;
  for (int32_t i = 1; i <= 6; ++i) {
    const std::optional<int32_t> n = ganzeZahl::lesen(zellen[static_cast<std::size_t>(i - 1)]);
    zelle(feld, puzzleZelle(i)) = n ? std::to_string(*n) : std::string();
  }
  return feld;
}

TPuzzleBest::TPuzzleBest(const TPuzzleFeld& pRahmen)
    : TBackBest(true),
      puzzleFeld(pRahmen),
      zustandsListe(std::make_unique<TListe>()),
      erreichtMit(zustaende, -1),
      aktNummer(nummer(pRahmen)) {
  // leerPos becomes the empty cell found last when scanning column by column.
  for (int32_t x = 0; x < puzzleSpalten; ++x)
    for (int32_t y = 0; y < puzzleZeilen; ++y)
      if (puzzleFeld[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)].empty()) leerPos = {x, y};
  std::string start = zustandBestimmen(puzzleFeld);
  // The start state opens zustandsListe, widened character by character to UTF-16.
  zustandsListe->insertLast(std::make_unique<TString>(std::u16string(start.begin(), start.end())));
  // The start counts as reached in 0 moves, so schonErreicht refuses any way that leads back to
  // it.
  erreichtMit[aktNummer] = 0;
  // The inversion count is taken once, from the start position.
  vertauschungenZaehlen();
}

TPuzzleBest::~TPuzzleBest() { zustandsListe.reset(); }

uint32_t TPuzzleBest::nummer(const TPuzzleFeld& feld) {
  uint32_t n = 0;
  for (int32_t i = 1; i <= 6; ++i) {
    const TPuzzleKoordinaten p = puzzleZelle(i);
    n = n * 6 + ziffer(feld[static_cast<std::size_t>(p.x)][static_cast<std::size_t>(p.y)]);
  }
  return n;
}

// The search begins at depth 0.
void TPuzzleBest::starteSucheBest() { versucheZugBest(*this, 0); }

uint32_t TPuzzleBest::nummerNach(TPuzzleKoordinaten neu) const {
  // The tile at neu goes to the empty cell: its digit moves from one place of the number to another.
  const uint32_t t = ziffer(puzzleFeld[static_cast<std::size_t>(neu.x)][static_cast<std::size_t>(neu.y)]);
  // Example: from the goal (11190, empty cell at (2, 1)), move 0 slides tile 5 from (1, 1), giving
  // 11190 + 5·1 − 5·6 = 11165, the number of "123405". The addition comes first, and aktNummer
  // contains t·gewicht(neu), so the unsigned subtraction does not wrap.
  return aktNummer + t * gewicht(leerPos) - t * gewicht(neu);
}

bool TPuzzleBest::zugMoeglich(int32_t zaehler, int32_t versuchNr) {
  // Moves outside 0..3 are rejected before puzzleZiel indexes its four steps.
  if (zaehler < 0 || zaehler > 3) return false;
  const TPuzzleKoordinaten neu = puzzleZiel(leerPos, zaehler);
  if (!imRahmen(neu)) return false;
  // Reached before with no more moves: nothing new can be found from there. This covers the
  // positions of the current way too, so no position repeats on it.
  return !schonErreicht(nummerNach(neu), versuchNr);
}

namespace {
// The slide of move zaehler: the neighbour of the empty cell in the order left, above, right,
// below moves the other way.
constexpr const char* steinSchieben[4] = {
    TEXT_MERKEN("TPuzzleBest", "%1 nach rechts schieben"), TEXT_MERKEN("TPuzzleBest", "%1 nach unten schieben"),
    TEXT_MERKEN("TPuzzleBest", "%1 nach links schieben"), TEXT_MERKEN("TPuzzleBest", "%1 nach oben schieben")};
// A move whose tile is not known (beside the frame).
constexpr const char* schieben[4] = {
    TEXT_MERKEN("TPuzzleBest", "nach rechts schieben"), TEXT_MERKEN("TPuzzleBest", "nach unten schieben"),
    TEXT_MERKEN("TPuzzleBest", "nach links schieben"), TEXT_MERKEN("TPuzzleBest", "nach oben schieben")};
constexpr const char* schiebePfeil[4] = {"→", "↓", "←", "↑"};

TZugWorte schiebeWorte(const std::string& stein, int32_t zaehler) {
  return {stein.empty() ? uebersetzen("TPuzzleBest", schieben[zaehler])
                        : text::arg(uebersetzen("TPuzzleBest", steinSchieben[zaehler]), {stein}),
          schiebePfeil[zaehler], {}, {}};
}
}  // namespace

TZugWorte TPuzzleBest::wegWorte(int32_t zaehler, int32_t versuchNr) const {
  // Directions outside 0..3 get the base class's words.
  if (zaehler < 0 || zaehler > 3) return TBackOne::wegWorte(zaehler, versuchNr);
  // If versuchNr lies beyond the way, or the way's move there differs, the words are given without
  // a tile.
  if (versuchNr < 0 || versuchNr >= zugWeg.laenge() || zugWeg.wert(versuchNr).zaehler != zaehler)
    return schiebeWorte({}, zaehler);
  // The way's moves up to this one, replayed from the start position.
  TPuzzleFeld feld = anfangsFeld;
  TPuzzleKoordinaten leer = anfangsLeer;
  for (int32_t i = 0; i < versuchNr; ++i) {
    const int32_t z = zugWeg.wert(i).zaehler;
    // A move of the way that cannot be replayed also falls back to the words without a tile.
    if (z < 0 || z > 3 || !puzzleZiehen(feld, leer, z)) return schiebeWorte({}, zaehler);
  }
  const TPuzzleKoordinaten neu = puzzleZiel(leer, zaehler);
  if (!imRahmen(neu)) return schiebeWorte({}, zaehler);
  return schiebeWorte(feld[static_cast<std::size_t>(neu.x)][static_cast<std::size_t>(neu.y)], zaehler);
}

TZugWorte TPuzzleBest::zugWorte(int32_t zaehler, int32_t versuchNr) const {
  if (zaehler < 0 || zaehler > 3) return TBackOne::zugWorte(zaehler, versuchNr);
  static constexpr const char* keinStein[4] = {
      TEXT_MERKEN("TPuzzleBest", "kein Stein links vom leeren Feld"), TEXT_MERKEN("TPuzzleBest", "kein Stein über dem leeren Feld"),
      TEXT_MERKEN("TPuzzleBest", "kein Stein rechts vom leeren Feld"), TEXT_MERKEN("TPuzzleBest", "kein Stein unter dem leeren Feld")};
  const TPuzzleKoordinaten neu = puzzleZiel(leerPos, zaehler);
  if (!imRahmen(neu)) {
    TZugWorte w = schiebeWorte({}, zaehler);
    w.grund = uebersetzen("TPuzzleBest", keinStein[zaehler]);
    w.grundKurz = uebersetzen("TPuzzleBest", "Rand");
    return w;
  }
  TZugWorte w = schiebeWorte(puzzleFeld[static_cast<std::size_t>(neu.x)][static_cast<std::size_t>(neu.y)], zaehler);
  // This is the same test as in zugMoeglich, so the reason appears exactly when that move is
  // refused as a repeat.
  if (schonErreicht(nummerNach(neu), versuchNr)) {
    w.grund = uebersetzen("TPuzzleBest", "Stellung schon erreicht");
    w.grundKurz = uebersetzen("TPuzzleBest", "schon erreicht");
  }
  return w;
}

void TPuzzleBest::ziehen(int32_t zaehler, int32_t versuchNr) {
  const TPuzzleKoordinaten neu = puzzleZiel(leerPos, zaehler);
  // The number is updated before the slide, because nummerNach reads the tile at neu and the empty
  // cell from the field as it still is.
  aktNummer = nummerNach(neu);
  puzzleZiehen(puzzleFeld, leerPos, zaehler);
  // The state string from the number: its six base-6 digits are the cells in reading order.
  std::u16string s(6, u'0');
  // Digits are filled from the last place backwards. For example, 11165 gives 5, 0, 4, 3, 2, 1,
  // which reads as "123405".
  for (uint32_t n = aktNummer, i = 6; i-- > 0; n /= 6) s[i] = static_cast<char16_t>(u'0' + n % 6);
  zustandsListe->insertLast(std::make_unique<TString>(std::move(s)));
  // The new position is recorded as reached in versuchNr + 1 moves. Take-backs do not clear the
  // entry, so only a later way that reaches the position in fewer moves can enter it again.
  erreichtMit[aktNummer] = static_cast<int16_t>(versuchNr + 1);
  anzeigen(false);
}

void TPuzzleBest::zugZurueck(int32_t zaehler, int32_t) {
  // The empty cell goes back the opposite way.
  const int32_t zurueck = (zaehler + 2) % 4;
  // As in ziehen, the number is derived before the field changes.
  aktNummer = nummerNach(puzzleZiel(leerPos, zurueck));
  puzzleZiehen(puzzleFeld, leerPos, zurueck);
  zustandsListe->deleteLast();
  anzeigen(true);
}

bool TPuzzleBest::zielErreicht(int32_t) {
  // Computed on the first call only. zaehler is ignored, so puzzleLoesen can ask with 0 before any
  // search.
  static const uint32_t ziel = nummer(puzzleZielstellung());
  return aktNummer == ziel;
}

void TPuzzleBest::puzzleFeldAusgeben() {
  if (feldAnzeige) feldAnzeige(puzzleFeld);
}

void TPuzzleBest::anzeigen(bool zurueck) {
  // A cancelled search only unwinds: nothing more to show, and no events to let in meanwhile.
  if (abbruch) return;
  laufSteuerung().ereignisseVerarbeiten();
  // Outside a demonstration only events are processed, and the search runs on without a pause.
  if (!laufSteuerung().demoAktiv()) return;
  puzzleFeldAusgeben();
  laufSteuerung().meldung(zurueck ? uebersetzen("TPuzzleBest", "Zug zurück") : uebersetzen("TPuzzleBest", "Nächster Zug"));
  laufSteuerung().aufWeiterWarten(abbruch);
}

void TPuzzleBest::zahlenLesen() {
  std::size_t k = 0;
  for (int32_t i = 1; i <= 6; ++i) {
    const TPuzzleKoordinaten p = puzzleZelle(i);
    const uint32_t z = ziffer(puzzleFeld[static_cast<std::size_t>(p.x)][static_cast<std::size_t>(p.y)]);
    // Empty cells are skipped, so zahlFeld holds the tiles in reading order; k stops the writing
    // after five of them.
    if (z != 0 && k < zahlFeld.size()) zahlFeld[k++] = static_cast<int32_t>(z);
  }
}

void TPuzzleBest::vertauschungenZaehlen() {
  zahlenLesen();
  anzTausch = 0;
  // Bubble sort; each exchange removes one inversion, so their number is the number of inversions.
  bool getauscht = true;
  // Five values need at most four passes, and a pass without an exchange ends the sort early. For
  // example, 2 1 3 4 5 needs one exchange, an odd count.
  for (int32_t i = 1; i < 5 && getauscht; ++i) {
    getauscht = false;
    for (int32_t j = 1; j <= 5 - i; ++j) {
      if (zahlFeld[static_cast<std::size_t>(j)] < zahlFeld[static_cast<std::size_t>(j - 1)]) {
        std::swap(zahlFeld[static_cast<std::size_t>(j)], zahlFeld[static_cast<std::size_t>(j - 1)]);
        ++anzTausch;
        getauscht = true;
      }
    }
  }
}
