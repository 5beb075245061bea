/*
 * Builds the page's two output memos, two buttons and a fixed description, and runs one search per
 * click. Each run makes a fresh solver, wires its anzeige to both memos, searches for one
 * solution, then shows it, clears the memos after a cancel or reports that none exists. The solver
 * lives only for the run, the only time abbruchZiel can point at its flag.
 */
#include "puzzles/SchlechteSeite.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPlainTextEdit>

#include "app/Seitenbau.h"
#include "app/Dialoge.h"
#include "app/Steuerelemente.h"

TSchlechteSeite::TSchlechteSeite(TSeitenHost& h)
    : TSeite(h, "TabSheetSchlechtGut", tr("Schlechte und Gute"), tr("Schlechte und Gute")) {
  QWidget* seite = blatt();
  // Both memos start at the same height with the same font, so each crossing stands on the
  // line of the bank state it leads to.
  MemoSchlechtGut = seitenbau::memo(seite, "MemoSchlechtGut", 24, 24, 377, 289, {}, true);
  MemoSchlechtGutUfer = seitenbau::memo(seite, "MemoSchlechtGutUfer", 408, 24, 201, 289, {}, true);
  for (QPlainTextEdit* m : {MemoSchlechtGut, MemoSchlechtGutUfer}) {
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  }
  // A bank line has two tabs after a left bank shorter than 8 characters and one after a longer
  // one: the first tab stop lies just inside the narrowest long left bank, "GGG SS B", so that
  // the right banks form one column.
  MemoSchlechtGutUfer->setTabStopDistance(QFontMetrics(MemoSchlechtGutUfer->font()).horizontalAdvance(
                                              QStringLiteral("GGG SS B")) -
                                          1);

  BitBtnSchlechtGut = seitenbau::bitBtn(seite, "BitBtnSchlechtGut", tr("Eine Lösung"), 640, 24, 137);
  BitBtnDemoSchlechtGut =
      seitenbau::bitBtn(seite, "BitBtnDemoSchlechtGut", tr("Demonstration"), 640, 56, 137);
  MemoSchlechtGut2 = seitenbau::memo(seite, "MemoSchlechtGut2", 640, 104, 233, 113,
                                     {tr("Drei Schlechte (S) und drei Gute (G) wollen in einem Boot (B), welches nur "
                                         "zwei Personen Platz bietet, einen Fluss überqueren."),
                                      tr("An keinem Ufer darf die Anzahl der Schlechten die Anzahl der Guten "
                                         "übertreffen.")});
  MemoSchlechtGut2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MemoSchlechtGut2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  connect(BitBtnSchlechtGut, &QPushButton::clicked, this, &TSchlechteSeite::BitBtnSchlechtGutClick);
  connect(BitBtnDemoSchlechtGut, &QPushButton::clicked, this, &TSchlechteSeite::BitBtnDemoSchlechtGutClick);
  // The sheet's resize events reach eventFilter below.
  seite->installEventFilter(this);
}

TSchlechteSeite::~TSchlechteSeite() = default;

// Null outside a search, since schlechtGutSuchen resets the solver when it ends.
bool* TSchlechteSeite::abbruchZiel() { return schlechtGutOne ? &schlechtGutOne->abbruch : nullptr; }

bool TSchlechteSeite::eventFilter(QObject* objekt, QEvent* ereignis) {
  // The base class's shared show handler is called explicitly, because this page's own gezeigt
  // does nothing.
  if (objekt == blatt() && ereignis->type() == QEvent::Resize) TSeite::gezeigt();
  // The event is not consumed, so the sheet still handles its resize.
  return QObject::eventFilter(objekt, ereignis);
}

void TSchlechteSeite::BitBtnSchlechtGutClick() { schlechtGutSuchen(false); }

void TSchlechteSeite::schlechtGutSuchen(bool demo) {
  // lauf is held until the function returns, covering the search and its output.
  const auto lauf = host.laufBeginnen(*this, {.demonstration = demo});
  // A new solver per run starts from "331" with an empty way, so nothing carries over from an
  // earlier or cancelled search.
  schlechtGutOne = std::make_unique<TSchlechtGutOne>();
  schlechtGutOne->laufSteuerungSetzen(host.laufSteuerung());
  schlechtGutOne->anzeige = [this](const std::vector<std::string>& ueberfahrten, const std::vector<std::string>& ufer) {
    seitenbau::zeilenSetzen(MemoSchlechtGut, ueberfahrten);
    seitenbau::zeilenSetzen(MemoSchlechtGutUfer, ufer);
  };
  bool erfolgreich = false;
  schlechtGutOne->sucheEineLoesung(erfolgreich);
  // The cancel is checked first, so the partial output a demonstration left in the memos is
  // cleared.
  if (schlechtGutOne->abbruch) {
    MemoSchlechtGut->clear();
    MemoSchlechtGutUfer->clear();
  } else if (erfolgreich) {
    schlechtGutOne->schlechtGutAusgeben();
  } else {
    host.dialoge().information(tr("Es gibt keine Lösung"));
  }
  schlechtGutOne.reset();
}

void TSchlechteSeite::BitBtnDemoSchlechtGutClick() {
  // The same search as for one solution, with demo true, so the solver shows and waits after every
  // move.
  host.demonstrieren([this] { schlechtGutSuchen(true); });
}

std::vector<TBildTeil> TSchlechteSeite::bildTeile() const {
  return {{MemoSchlechtGut}, {MemoSchlechtGutUfer, TBildWann::wennGefuellt}};
}
