/*
 * Builds the puzzle page. A 3×2 grid is both the input and the display of the position, with
 * buttons to shuffle, reset to the goal, search for the best solution with or without a
 * demonstration, and replay a found solution. The grid is read in reading order, checked and
 * handed to a new TPuzzleBest, whose feldAnzeige writes each shown position back into the grid. A
 * found way is listed in MemoPuzzle, one tile per line, and can then be played while the current
 * line is marked. seitenEingabe separates the page's own grid writes from the user's typing, and
 * posLeerFeld follows the empty cell through both.
 */
#include "puzzles/SchiebepuzzleSeite.h"

#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextBlock>

#include "app/Seitenbau.h"
#include "app/StringGrid.h"
#include "app/Dialoge.h"
#include "app/Steuerelemente.h"
#include "lib/zufall.h"

namespace {
// Width and height of each grid cell, as passed to stringGrid::erzeugen.
constexpr int zelle = 40;
// Appended to the line of the move being played; when the mark moves on, its length is chopped off
// that line again.
const QString marke = QStringLiteral(" <---");
}  // namespace

TSchiebepuzzleSeite::TSchiebepuzzleSeite(TSeitenHost& h)
    : TSeite(h, "TabSheetPuzzle", tr("Puzzle"), tr("Puzzle")) {
  QWidget* seite = blatt();
  StringGridPuzzle = stringGrid::erzeugen(seite, "StringGridPuzzle", 24, 24, puzzleSpalten, puzzleZeilen, zelle, zelle);
  StringGridPuzzle->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                    QAbstractItemView::AnyKeyPressed);
  QFont gross = StringGridPuzzle->font();
  gross.setPixelSize(20);
  gross.setBold(true);
  StringGridPuzzle->setFont(gross);

  BitBtnPuzzleMischen = seitenbau::bitBtn(seite, "BitBtnPuzzleMischen", tr("Mischen"), 176, 24);
  BitBtnPuzzleMischen->setToolTip(tr("Mischen der zahlen im Gitter"));
  BitBtnPuzzleReset = seitenbau::bitBtn(seite, "BitBtnPuzzleReset", tr("Reset"), 176, 56);
  BitBtnPuzzleReset->setToolTip(tr("Setzen der Zielstellung"));
  BitBtnPuzzleBest = seitenbau::bitBtn(seite, "BitBtnPuzzleBest", tr("Beste Lösung"), 176, 104);
  BitBtnPuzzleDemoBest = seitenbau::bitBtn(seite, "BitBtnPuzzleDemoBest", tr("Demonstration"), 176, 136);
  BitBtnPuzzleDemoBest->setToolTip(tr("Demonstration der besten Lösung"));
  MemoPuzzle = seitenbau::memo(seite, "MemoPuzzle", 24, 184, 273, 265, {}, true);
  MemoPuzzle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tag 1: the run switch leaves it alone; it is on only while a found solution can be played.
  BitBtnPuzzleAusfuehren = new TBitBtn(tr("Ausführen"), seite, 1);
  BitBtnPuzzleAusfuehren->setObjectName(QStringLiteral("BitBtnPuzzleAusfuehren"));
  BitBtnPuzzleAusfuehren->setGeometry(24, 460, 121, 25);
  BitBtnPuzzleAusfuehren->setEnabled(false);
  MemoPuzzleHinweis = seitenbau::memo(
      seite, "MemoPuzzleHinweis", 336, 24, 353, 161,
      // One text for the translation, its lines as they always were.
      tr("Durch Schieben eines Feldes auf das jeweils leere Feld muss\n"
         "folgende Stellung erreicht werden:\n"
         "1  2  3\n"
         "4  5\n"
         "Die Nachbarfelder werden in der Reihenfolge links, oben, \n"
         "rechts, unten verwendet.\n"
         "Ein Zug wird zurückgenommen, wenn\n"
         "- alle Nachbarfelder berücksichtugt wurden,\n"
         "- eine Spielstellung bereits erreicht wurde,\n"
         "- die Anzahl der Züge größer ist als die Anzahl der Züge \n"
         "  einer bereits gefundenen Lösung.")
          .split(QLatin1Char('\n')),
      true);
  MemoPuzzleHinweis->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MemoPuzzleHinweis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  // Every item change reaches zelleGeaendert, including the page's own writes; seitenEingabe tells
  // the two apart.
  connect(StringGridPuzzle, &QTableWidget::itemChanged, this, &TSchiebepuzzleSeite::zelleGeaendert);
  connect(BitBtnPuzzleMischen, &QPushButton::clicked, this, &TSchiebepuzzleSeite::BitBtnPuzzleMischenClick);
  connect(BitBtnPuzzleReset, &QPushButton::clicked, this, &TSchiebepuzzleSeite::BitBtnPuzzleResetClick);
  connect(BitBtnPuzzleBest, &QPushButton::clicked, this, &TSchiebepuzzleSeite::BitBtnPuzzleBestClick);
  connect(BitBtnPuzzleDemoBest, &QPushButton::clicked, this, &TSchiebepuzzleSeite::BitBtnPuzzleDemoBestClick);
  connect(BitBtnPuzzleAusfuehren, &QPushButton::clicked, this, &TSchiebepuzzleSeite::BitBtnPuzzleAusfuehrenClick);

  // The undo label depends on the content: a blank cell counts as cleared.
  stringGrid::bearbeitetSetzen(StringGridPuzzle, this, [this](const QString& neu) {
    bearbeitung.festhalten(neu.trimmed().isEmpty() ? tr("Feld leeren") : tr("Zahl eingeben"));
  });

  // The grid and pFeld both start at the goal position, with the empty cell at (2, 1).
  zielstellungSetzen();
  pFeld = puzzleZielstellung();
  bearbeitung.neuBeginnen();
}

TSchiebepuzzleSeite::~TSchiebepuzzleSeite() = default;

// This is null until the first search. Afterwards puzzleBest is kept, because the replay reads its
// best solution.
bool* TSchiebepuzzleSeite::abbruchZiel() { return puzzleBest ? &puzzleBest->abbruch : nullptr; }

void TSchiebepuzzleSeite::zelleSetzen(int spalte, int zeile, const QString& text) {
  // The previous flag is restored rather than cleared. A call inside stellungSetzen, which sets
  // the flag for a whole batch, therefore does not end the batch early.
  const bool vorher = seitenEingabe;
  seitenEingabe = true;
  // The grid row is the field's y and the column its x, the reverse of TPuzzleFeld's [x][y].
  stringGrid::textSetzen(StringGridPuzzle, zeile, spalte, text);
  StringGridPuzzle->item(zeile, spalte)->setTextAlignment(Qt::AlignCenter);
  seitenEingabe = vorher;
}

void TSchiebepuzzleSeite::feldZeigen(const TPuzzleFeld& feld) {
  for (int x = 0; x < puzzleSpalten; ++x)
    for (int y = 0; y < puzzleZeilen; ++y)
      zelleSetzen(x, y, QString::fromStdString(feld[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]));
}

// z is in reading order, as zellen() returns it.
void TSchiebepuzzleSeite::zellenSetzen(const std::array<std::string, 6>& z) {
  for (int32_t i = 1; i <= 6; ++i) {
    const TPuzzleKoordinaten p = puzzleZelle(i);
    zelleSetzen(p.x, p.y, QString::fromStdString(z[static_cast<std::size_t>(i - 1)]));
  }
}

std::array<std::string, 6> TSchiebepuzzleSeite::zellen() const {
  std::array<std::string, 6> z;
  for (int32_t i = 1; i <= 6; ++i) {
    const TPuzzleKoordinaten p = puzzleZelle(i);
    z[static_cast<std::size_t>(i - 1)] = stringGrid::text(StringGridPuzzle, p.y, p.x).toStdString();
  }
  return z;
}

void TSchiebepuzzleSeite::zelleGeaendert(QTableWidgetItem* item) {
  // The page's own writes stop here; only typing re-centres the cell and updates the empty cell.
  if (seitenEingabe) return;
  item->setTextAlignment(Qt::AlignCenter);
  eingabeUebernehmen();
}

void TSchiebepuzzleSeite::eingabeUebernehmen() {
  // The empty cell follows the typing; a stored solution belongs to the position it was found
  // for and is not played on another one.
  for (int32_t i = 1; i <= 6; ++i) {
    const TPuzzleKoordinaten p = puzzleZelle(i);
    // The last empty cell in reading order wins. If there is none, posLeerFeld keeps its old
    // value.
    if (stringGrid::text(StringGridPuzzle, p.y, p.x).isEmpty()) posLeerFeld = p;
  }
  BitBtnPuzzleAusfuehren->setEnabled(false);
}

void TSchiebepuzzleSeite::stellungSetzen(const QStringList& texte) {
  seitenEingabe = true;
  // First all texts are written with the flag set, then each cell is rewritten through zelleSetzen
  // for centring, and finally the empty cell is updated once for the whole position.
  stringGrid::texteSetzen(StringGridPuzzle, texte);
  for (int32_t i = 1; i <= 6; ++i) {
    const TPuzzleKoordinaten p = puzzleZelle(i);
    zelleSetzen(p.x, p.y, stringGrid::text(StringGridPuzzle, p.y, p.x));
  }
  seitenEingabe = false;
  eingabeUebernehmen();
}

void TSchiebepuzzleSeite::zielstellungSetzen() {
  feldZeigen(puzzleZielstellung());
  // (2, 1) is the empty cell of 1 2 3 / 4 5 _.
  posLeerFeld = {2, 1};
}

void TSchiebepuzzleSeite::BitBtnPuzzleResetClick() {
  zielstellungSetzen();
  BitBtnPuzzleAusfuehren->setEnabled(false);
  // Recorded as an undo step after the grid has changed.
  bearbeitung.festhalten(tr("Zielstellung setzen"));
}

void TSchiebepuzzleSeite::BitBtnPuzzleMischenClick() {
  puzzleMischen();
  BitBtnPuzzleAusfuehren->setEnabled(false);
  bearbeitung.festhalten(tr("Mischen"));
}

void TSchiebepuzzleSeite::puzzleMischen() {
  // Fifty random directions are drawn; one that leads out of the frame is skipped, so at most 50
  // slides are made. Each slide exchanges posLeerFeld's cell with a neighbour, so the result stays
  // reachable from the position before.
  for (int i = 0; i < 50; ++i) {
    const int32_t richtung = zufall::zahl(4);
    const TPuzzleKoordinaten neu = puzzleZiel(posLeerFeld, richtung);
    if (!imRahmen(neu)) continue;
    // The texts are exchanged, so that no tile is lost even when the grid was typed into.
    const QString stein = stringGrid::text(StringGridPuzzle, neu.y, neu.x);
    zelleSetzen(neu.x, neu.y, stringGrid::text(StringGridPuzzle, posLeerFeld.y, posLeerFeld.x));
    zelleSetzen(posLeerFeld.x, posLeerFeld.y, stein);
    posLeerFeld = neu;
  }
}

bool TSchiebepuzzleSeite::puzzleEingabePruefen() {
  const int32_t code = ::puzzleEingabePruefen(zellen());
  // Code 0 means the tiles 1..5 and exactly one empty cell, since five distinct numbers in six
  // cells leave one free.
  if (code == 0) return true;
  host.dialoge().fehler(QString::fromStdString(puzzleEingabeFehler(code)));
  return false;
}

void TSchiebepuzzleSeite::puzzleLesen() {
  // Reading normalises numbers such as "03" to "3", so the solver's single-character digit test
  // sees every tile. posLeerFeld is then taken from the normalised field.
  pFeld = puzzleFeldLesen(zellen());
  posLeerFeld = puzzleLeerFeld(pFeld);
}

void TSchiebepuzzleSeite::BitBtnPuzzleBestClick() { puzzleSuchen(false); }

void TSchiebepuzzleSeite::puzzleSuchen(bool demo) {
  if (!puzzleEingabePruefen()) return;
  MemoPuzzle->clear();
  BitBtnPuzzleAusfuehren->setEnabled(false);
  // The old solver and its solution are destroyed before the new one is built; the Ausführen
  // button was already disabled above.
  puzzleBest.reset();
  puzzleLesen();
  puzzleBest = std::make_unique<TPuzzleBest>(pFeld);
  puzzleBest->laufSteuerungSetzen(host.laufSteuerung());
  // In a demonstration, each position the solver shows is written into the grid.
  puzzleBest->feldAnzeige = [this](const TPuzzleFeld& feld) { feldZeigen(feld); };
  puzzleLoesen(demo);
}

void TSchiebepuzzleSeite::BitBtnPuzzleDemoBestClick() {
  // The demonstration moves the tiles in the grid, which is also its input: a step back starts
  // again from the position as it was.
  const std::array<std::string, 6> anfang = zellen();
  host.demonstrieren([this, anfang] {
    zellenSetzen(anfang);
    puzzleSuchen(true);
  });
}

void TSchiebepuzzleSeite::puzzleLoesen(bool demo) {
  // The run shows only a cancel button; lauf is held until the function returns.
  const auto lauf = host.laufBeginnen(*this, {.demonstration = demo, .knoepfe = TButtonSorte::abbrechen});
  // Compares the solver's number for the start position with the goal's; the argument is ignored.
  if (puzzleBest->zielErreicht(0)) {
    host.dialoge().information(tr("Das Puzzle ist bereits fertig"));
  } else if (puzzleBest->anzTausch % 2 != 0) {
    host.dialoge().information(tr("Dieses Puzzle ist nicht lösbar"));
  } else {
    // This note stays in MemoPuzzle during the whole search and is then replaced by the solution
    // or cleared.
    MemoPuzzle->appendPlainText(tr("Es kann dauern"));
    bool erfolgreich = false;
    puzzleBest->sucheBesteLoesung(erfolgreich);
    if (puzzleBest->abbruch) {
      // Every move was taken back: the grid shows the position the search started from.
      MemoPuzzle->clear();
      feldZeigen(puzzleBest->puzzleFeld);
    } else if (erfolgreich) {
      zeigePuzzleLoesung();
    } else {
      MemoPuzzle->clear();
      host.dialoge().information(tr("Dieses Puzzle kann ich nicht lösen"));
    }
  }
}

void TSchiebepuzzleSeite::zeigePuzzleLoesung() {
  MemoPuzzle->clear();
  feldZeigen(puzzleBest->puzzleFeld);
  QStringList zeilen;
  // The tiles are named by replaying the best list on pFeld from posLeerFeld, the position read
  // before the search. Each line reads, for example, "5 schieben".
  for (const std::string& stein : puzzleSchiebeSteine(pFeld, posLeerFeld, *puzzleBest->besteLoesung))
    zeilen << tr("%1 schieben").arg(QString::fromStdString(stein));
  MemoPuzzle->setPlainText(zeilen.join(QLatin1Char('\n')));
  // Enabled only here; typing, shuffling, resetting or a new search disable it again.
  BitBtnPuzzleAusfuehren->setEnabled(true);
}

void TSchiebepuzzleSeite::BitBtnPuzzleAusfuehrenClick() {
  if (!puzzleBest) return;
  // Playing the moves changes the position and marks the list: a step back plays them again
  // from the position and the list as they were.
  const TPuzzleFeld feld = pFeld;
  const TPuzzleKoordinaten leer = posLeerFeld;
  const QString liste = MemoPuzzle->toPlainText();
  host.demonstrieren([this, feld, leer, liste] {
    // The captured copies restore the field, the empty cell and the list, so each run of the
    // lambda starts from the same state.
    pFeld = feld;
    posLeerFeld = leer;
    feldZeigen(pFeld);
    MemoPuzzle->setPlainText(liste);
    // A cancelled search or an earlier replay may have left abbruch set; clearing it keeps the
    // replay from stopping at once.
    puzzleBest->abbruch = false;
    // The replay is a run of this page: the window names it, and closing the window ends it.
    // Playing the moves is no search: the counts of the search that found them stay; it plays
    // to its end, so there is nothing to cancel.
    const auto lauf =
        host.laufBeginnen(*this, {.demonstration = true, .knoepfe = TButtonSorte::weiterEnde, .suche = false});
    BitBtnPuzzleAusfuehren->setEnabled(false);
    loesungAusfuehren();
  });
}

void TSchiebepuzzleSeite::loesungAusfuehren() {
  // Replaces the whole text of line i: the cursor starts at the block's start and selects to its
  // end before inserting.
  const auto zeileSetzen = [this](int i, const QString& text) {
    QTextCursor c(MemoPuzzle->document()->findBlockByNumber(i));
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    c.insertText(text);
  };
  const auto zeile = [this](int i) { return MemoPuzzle->document()->findBlockByNumber(i).text(); };
  TListe& l = *puzzleBest->besteLoesung;
  int i = 0;
  // The first line is marked before the first move. For example, "5 schieben" becomes "5 schieben
  // <---".
  zeileSetzen(0, zeile(0) + marke);
  for (l.reset(); !l.endpos(); l.advance(), ++i) {
    if (i > 0) {
      // From the second move on, the mark moves: it is chopped from the previous line and appended
      // to this one.
      zeileSetzen(i - 1, zeile(i - 1).chopped(marke.size()));
      zeileSetzen(i, zeile(i) + marke);
    }
    // In a demonstration each move waits for the next step, and a cancel during the wait stops the
    // replay before the move.
    if (host.laufSteuerung().demoAktiv() && !puzzleBest->abbruch) host.laufSteuerung().aufWeiterWarten(puzzleBest->abbruch);
    if (puzzleBest->abbruch) break;
    const int32_t z = static_cast<TZug*>(l.getElem())->ziehen.zaehler;
    const TPuzzleKoordinaten alt = posLeerFeld;
    // A move that would leave the frame ends the replay.
    if (!puzzleZiehen(pFeld, posLeerFeld, z)) break;
    // After the slide the old empty cell holds the tile and the new one is empty, so only these
    // two cells are rewritten.
    zelleSetzen(alt.x, alt.y, QString::fromStdString(pFeld[static_cast<std::size_t>(alt.x)][static_cast<std::size_t>(alt.y)]));
    zelleSetzen(posLeerFeld.x, posLeerFeld.y, QString());
  }
  // The list is cleared when the replay ends, whether it finished or was stopped.
  MemoPuzzle->clear();
}

std::vector<TBildTeil> TSchiebepuzzleSeite::bildTeile() const {
  // The memo is part of the picture only when it holds text.
  return {{StringGridPuzzle}, {MemoPuzzle, TBildWann::wennGefuellt}};
}
