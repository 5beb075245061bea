/*
 * Shows the Chinese boxes puzzle as a Qt page. It has a start row whose cells cycle A, B, empty on
 * each click, and a grid below it that shows the way one state per row. chinaSuchen reads and
 * checks the start row, then creates a TChinaKiste for that one run and routes its demonstration
 * output to zuegeZeigen. After the run it shows the best way, clears the grid on a cancel, or
 * reports that there is no solution. The search object then goes away again, so abbruchZiel points
 * at a cancel flag only while a search runs.
 */
#include "puzzles/ChinaSeite.h"

#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableWidget>

#include "app/Seitenbau.h"
#include "app/StringGrid.h"
#include "app/Dialoge.h"
#include "app/Steuerelemente.h"

namespace {
// Width and height in pixels of every box cell.
constexpr int zelle = 20;
// Room left below the solution grid at the bottom of the page.
constexpr int seitenRand = 8;

QString kistenInhalt(TInhalt i) {
  // An empty box shows no text, which is also how StringGridChinaStartMouseDown and startfeldLesen
  // recognise it.
  return i == TInhalt::A ? QStringLiteral("A") : i == TInhalt::B ? QStringLiteral("B") : QString();
}

// A grid of boxes: nothing to edit or select, the letters in the middle of their boxes.
QTableWidget* kistenGitter(QWidget* seite, const char* name, int x, int y, int zeilen) {
  // Both grids have one column per box; only the number of rows differs.
  QTableWidget* g = stringGrid::erzeugen(seite, name, x, y, kistenAnzahl, zeilen, zelle, zelle);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionMode(QAbstractItemView::NoSelection);
  g->setFocusPolicy(Qt::NoFocus);
  QFont f = g->font();
  f.setBold(true);
  g->setFont(f);
  return g;
}

void kistenZeileAusgeben(QTableWidget* g, int zeile, const TKistenFeld& k) {
  for (int c = 0; c < kistenAnzahl; ++c) {
    stringGrid::textSetzen(g, zeile, c, kistenInhalt(k[static_cast<std::size_t>(c)]));
    g->item(zeile, c)->setTextAlignment(Qt::AlignCenter);
  }
}
}  // namespace

TChinaSeite::TChinaSeite(TSeitenHost& h)
    : TSeite(h, "TabSheetChina", tr("Chinakisten"), tr("Chinakisten")) {
  QWidget* seite = blatt();
  LabelChinaStart = seitenbau::label(
      seite, "LabelChinaStart", tr("Durch Anklicken Inhalte zyklisch verändern: A - B - \"leer\""), 24, 16,
      205, 30);
  LabelChinaStart->setWordWrap(true);
  StringGridChinaStart = kistenGitter(seite, "StringGridChinaStart", 24, 52, 1);
  // The filter sits on the viewport, which receives the mouse presses on the cells.
  StringGridChinaStart->viewport()->installEventFilter(this);
  StringGridChina = kistenGitter(seite, "StringGridChina", 24, 96, 1);
  // Sizes the empty solution grid before any search has filled it.
  gitterGroesseSetzen();

  // Clear of the solution grid's scroll bar.
  BitBtnChinaBest = seitenbau::bitBtn(seite, "BitBtnChinaBest", tr("Beste Lösung"), 280, 52);
  BitBtnDemoChinaBest = seitenbau::bitBtn(seite, "BitBtnDemoChinaBest", tr("Demonstration"), 280, 84);
  // The text is split at its line breaks, one entry per memo line.
  MemoChina = seitenbau::memo(
      seite, "MemoChina", 416, 16, 321, 161,
      // One text for the translation, its lines as they always were.
      tr("Von 10 Kisten sind zwei benachbarte Kisten leer.\n"
         "In vier Kisten liegen Gegenstände der Sorte A,\n"
         "in vier weiteren Gegenstände der Sorte B.\n"
         "Zwei benachbarte Gegenstände können bei \n"
         "Beibehaltung der Reihenfolge in die beiden leeren Kisten \n"
         "verschoben werden.\n"
         "Ziel ist es, mit möglichst wenig Verschiebungen\n"
         "die Inhalte zu ordnen, d.h. Gegenstände gleicher \n"
         "Sorte befinden sich in nebeneinander stehenden Kisten\n"
         "und die beiden leeren Kisten befinden\n"
         "sich am Anfang oder am Ende.")
          .split(QLatin1Char('\n')));
  MemoChina->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MemoChina->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  connect(BitBtnChinaBest, &QPushButton::clicked, this, &TChinaSeite::BitBtnChinaBestClick);
  connect(BitBtnDemoChinaBest, &QPushButton::clicked, this, &TChinaSeite::BitBtnDemoChinaBestClick);
  // The start row is filled in before editing is begun anew.
  chinaStartfeldInitialisieren();
  bearbeitung.neuBeginnen();
}

TChinaSeite::~TChinaSeite() = default;

// Returns null between searches, because chinaSuchen resets chinaKiste when it ends.
bool* TChinaSeite::abbruchZiel() { return chinaKiste ? &chinaKiste->abbruch : nullptr; }

void TChinaSeite::chinaStartfeldInitialisieren() { kistenZeileAusgeben(StringGridChinaStart, 0, chinaStartfeld()); }

bool TChinaSeite::eventFilter(QObject* objekt, QEvent* ereignis) {
  // The second press of a double-click comes as a double-click event: it cycles the cell as well.
  if (objekt == StringGridChinaStart->viewport() &&
      (ereignis->type() == QEvent::MouseButtonPress || ereignis->type() == QEvent::MouseButtonDblClick)) {
    const QModelIndex index = StringGridChinaStart->indexAt(static_cast<QMouseEvent*>(ereignis)->position().toPoint());
    if (index.isValid()) StringGridChinaStartMouseDown(index.column());
    // Every press on the viewport is consumed, even outside a cell, so the grid itself never
    // handles it.
    return true;
  }
  return QObject::eventFilter(objekt, ereignis);
}

// Cycles the cell from empty to A, from A to B, and from B back to empty; for B, neu stays empty.
// Each change is recorded with its label.
void TChinaSeite::StringGridChinaStartMouseDown(int spalte) {
  const QString alt = stringGrid::text(StringGridChinaStart, 0, spalte);
  QString neu;
  if (alt.isEmpty()) {
    neu = QStringLiteral("A");
  } else if (alt == QStringLiteral("A")) {
    neu = QStringLiteral("B");
  } else if (alt != QStringLiteral("B")) {
    return;  // any other text is left alone
  }
  stringGrid::textSetzen(StringGridChinaStart, 0, spalte, neu);
  StringGridChinaStart->item(0, spalte)->setTextAlignment(Qt::AlignCenter);
  bearbeitung.festhalten(tr("Startzeile ändern"));
}

// Any text other than A or B reads as an empty box. k is filled even when the row turns out to be
// invalid.
bool TChinaSeite::startfeldLesen(TKistenFeld& k) const {
  for (int c = 0; c < kistenAnzahl; ++c) {
    const QString t = stringGrid::text(StringGridChinaStart, 0, c);
    k[static_cast<std::size_t>(c)] = t == QStringLiteral("A")   ? TInhalt::A
                                     : t == QStringLiteral("B") ? TInhalt::B
                                                                : TInhalt::frei;
  }
  return chinaStartfeldGueltig(k);
}

void TChinaSeite::chinaGitterLoeschen() {
  // Back to one empty row: the rows of a long way would stay behind as empty ones.
  StringGridChina->clearContents();
  StringGridChina->setRowCount(1);
  gitterGroesseSetzen();
}

void TChinaSeite::gitterGroesseSetzen() {
  // As tall as one row more than it holds, but never past the bottom of the page: a longer way
  // scrolls, and the newest state, the one the search stands on, stays in view.
  const int hoehe = StringGridChina->verticalHeader()->defaultSectionSize() * (StringGridChina->rowCount() + 1);
  // Before the page is laid out its height says nothing.
  const int platz = StringGridChina->parentWidget()->height() - StringGridChina->y() - seitenRand;
  // A platz of zero or less, before layout, never turns scrolling on.
  const bool rollen = platz > 0 && hoehe > platz;
  StringGridChina->setVerticalScrollBarPolicy(rollen ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  StringGridChina->setFixedSize(
      StringGridChina->horizontalHeader()->length() + 2 * StringGridChina->frameWidth() +
          (rollen ? StringGridChina->verticalScrollBar()->sizeHint().width() : 0),
      rollen ? platz : hoehe);
  if (rollen) StringGridChina->scrollToBottom();
}

void TChinaSeite::zuegeZeigen(const std::vector<TKistenFeld>& zeilen) {
  // One row per state, replacing whatever the grid showed before.
  StringGridChina->setRowCount(static_cast<int>(zeilen.size()));
  for (std::size_t i = 0; i < zeilen.size(); ++i) kistenZeileAusgeben(StringGridChina, static_cast<int>(i), zeilen[i]);
  gitterGroesseSetzen();
}

void TChinaSeite::BitBtnChinaBestClick() { chinaSuchen(false); }

void TChinaSeite::chinaSuchen(bool demo) {
  TKistenFeld k{};
  if (!startfeldLesen(k)) {
    host.dialoge().fehler(
        tr("Das Startfeld muss vier A, vier B und zwei nebeneinander liegende Leerfelder enthalten"));
    return;
  }
  // lauf is kept until the function returns, so it spans the whole search.
  const auto lauf = host.laufBeginnen(*this, {.demonstration = demo});
  chinaGitterLoeschen();
  // Lets the cleared grid show before the search holds the thread.
  host.ereignisseSofortVerarbeiten();
  chinaKiste = std::make_unique<TChinaKiste>(k);
  chinaKiste->laufSteuerungSetzen(host.laufSteuerung());
  // The lambda captures the page; it is used only while chinaKiste lives, which is within this
  // call.
  chinaKiste->anzeige = [this](const std::vector<TKistenFeld>& zeilen) { zuegeZeigen(zeilen); };
  // aktNummer is already the start row's number, so this tests whether the start row is sorted
  // before any move.
  if (chinaKiste->zielErreicht(0)) {
    host.dialoge().information(tr("Es gibt nichts zu verschieben"));
  } else {
    host.laufSteuerung().meldung(tr("Bitte warten").toStdString());
    bool erfolgreich = false;
    chinaKiste->sucheBesteLoesung(erfolgreich);
    if (chinaKiste->abbruch) {
      chinaGitterLoeschen();
    } else if (erfolgreich) {
      // Replaying the best list leaves the search object at the last state, and those rows are
      // shown.
      zuegeZeigen(chinaKiste->zuegeAusgeben(*chinaKiste->besteLoesung));
    } else {
      host.dialoge().information(tr("Es gibt keine Lösung"));
    }
  }
  // Resetting here makes abbruchZiel return null again.
  chinaKiste.reset();
}

void TChinaSeite::BitBtnDemoChinaBestClick() {
  // The same search runs with demonstration on, under the host's control of demonstrations.
  host.demonstrieren([this] { chinaSuchen(true); });
}

std::vector<TBildTeil> TChinaSeite::bildTeile() const {
  // Both grids are the page's image parts, the start row first.
  return {{StringGridChinaStart}, {StringGridChina}};
}
