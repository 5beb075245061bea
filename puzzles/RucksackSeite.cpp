/*
 * Builds the knapsack page and runs its search. The grid holds a value and a weight per gift, and
 * the edit holds the maximum weight. A click reads and checks both, builds a TRucksackAll for that
 * one run, lets it write the current and the best selection into the two memos, and finally shows
 * the best selection. The solver lives only while rucksackSuchen runs, so abbruchZiel gives a
 * cancel target only during a search. Each change to a grid cell is recorded as an undo step.
 */
#include "puzzles/RucksackSeite.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "app/Seitenbau.h"
#include "app/StringGrid.h"
#include "app/Dialoge.h"
#include "app/Steuerelemente.h"

namespace {
// Column 0 holds the row headings; columns 1..10 hold gifts 1..10.
constexpr int spalten = anzahlGeschenke + 1;
// Row 0 holds the gift numbers, row 1 the values and row 2 the weights.
constexpr int zeilen = 3;
constexpr int spaltenBreite = 43;
constexpr int zeilenHoehe = 24;
}  // namespace

TRucksackSeite::TRucksackSeite(TSeitenHost& h)
    : TSeite(h, "TabSheetRucksack", tr("Rucksack"), tr("Rucksack")) {
  QWidget* seite = blatt();

  StringGridRucksack =
      stringGrid::erzeugen(seite, "StringGridRucksack", 24, 24, spalten, zeilen, spaltenBreite, zeilenHoehe, 1, 1);
  StringGridRucksack->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
  stringGrid::tastenHandlerSetzen(StringGridRucksack,
                                  [this](QObject* q, QKeyEvent* t) { return StringGridRucksackKeyDown(q, t); });

  LabelRucksack = seitenbau::label(seite, "LabelRucksack", tr("Höchstgewicht"), 24, 126);
  EditRucksack = seitenbau::edit(seite, "EditRucksack", 104, 123, 57);
  // The maximum weight starts at 80 before any input.
  EditRucksack->setText(QStringLiteral("80"));
  BitBtnRucksackBest = seitenbau::bitBtn(seite, "BitBtnRucksackBest", tr("Beste Lösung"), 24, 160);
  BitBtnDemoRucksackBest =
      seitenbau::bitBtn(seite, "BitBtnDemoRucksackBest", tr("Demonstration"), 24, 192);

  MemoRucksack = seitenbau::memo(seite, "MemoRucksack", 24, 240, 321, 281);
  MemoRucksack2 = seitenbau::memo(seite, "MemoRucksack2", 360, 240, 321, 281, {}, true);
  for (QPlainTextEdit* m : {MemoRucksack, MemoRucksack2}) {
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  }
  MemoRucksack3 = seitenbau::memo(seite, "MemoRucksack3", 536, 24, 265, 97,
                                  {tr("Es soll ein möglichst wertvoller Rucksack gepackt werden, ohne das "
                                      "Höchstgewicht zu überschreiten. Kein Geschenk darf mehr als einmal benutzt "
                                      "werden.")});
  MemoRucksack3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MemoRucksack3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  connect(BitBtnRucksackBest, &QPushButton::clicked, this, &TRucksackSeite::BitBtnRucksackBestClick);
  connect(BitBtnDemoRucksackBest, &QPushButton::clicked, this, &TRucksackSeite::BitBtnDemoRucksackBestClick);
  // The undo label depends on the content: a cell that is blank after trimming counts as cleared.
  stringGrid::bearbeitetSetzen(StringGridRucksack, this, [this](const QString& neu) {
    bearbeitung.festhalten(neu.trimmed().isEmpty() ? tr("Eintrag löschen") : tr("Eintrag ändern"));
  });
  rucksackInitialisieren();
  // The undo history begins only after the start table has been written.
  bearbeitung.neuBeginnen();
}

TRucksackSeite::~TRucksackSeite() = default;

// This is null between searches, because rucksackSuchen resets rucksackAll when its search ends.
bool* TRucksackSeite::abbruchZiel() { return rucksackAll ? &rucksackAll->abbruch : nullptr; }

QWidget* TRucksackSeite::fokusWidget() const { return StringGridRucksack; }

void TRucksackSeite::rucksackInitialisieren() {
  const TGeschenke start = rucksackStarttabelle();
  // Headings and gift numbers are fixed cells. Only rows 1 and 2 of columns 1..10 get editable
  // items, filled from the start table, with gift c taken from index c − 1.
  StringGridRucksack->setItem(0, 0, stringGrid::festeZelle(tr("Nummer"), StringGridRucksack));
  StringGridRucksack->setItem(1, 0, stringGrid::festeZelle(tr("Wert"), StringGridRucksack));
  StringGridRucksack->setItem(2, 0, stringGrid::festeZelle(tr("Gewicht"), StringGridRucksack));
  for (int c = 1; c < spalten; ++c) {
    StringGridRucksack->setItem(0, c, stringGrid::festeZelle(QString::number(c), StringGridRucksack));
    StringGridRucksack->setItem(1, c, new QTableWidgetItem(QString::number(start[c - 1].wert)));
    StringGridRucksack->setItem(2, c, new QTableWidgetItem(QString::number(start[c - 1].gewicht)));
  }
  // The cursor starts on the value of gift 1.
  StringGridRucksack->setCurrentCell(1, 1);
}

void TRucksackSeite::BitBtnRucksackBestClick() { rucksackSuchen(false); }

void TRucksackSeite::BitBtnDemoRucksackBestClick() {
  host.demonstrieren([this] { rucksackSuchen(true); });
}

void TRucksackSeite::rucksackSuchen(bool demo) {
  // lauf is held until the function returns, so it spans reading, searching and showing the
  // result.
  const auto lauf = host.laufBeginnen(*this, {.demonstration = demo});
  int32_t maxGewicht = 0;
  TGeschenke geschenke;
  // On a bad entry the message has already been shown; no solver is built and the memos stay as
  // they were.
  if (rucksackDatenLesen(maxGewicht, geschenke)) {
    rucksackAll = std::make_unique<TRucksackAll>(maxGewicht, geschenke);
    rucksackAll->laufSteuerungSetzen(host.laufSteuerung());
    // The callbacks capture this and write straight into the memos. They are destroyed with the
    // solver at the reset below.
    rucksackAll->anzeige = [this](const std::vector<std::string>& z) { seitenbau::zeilenSetzen(MemoRucksack, z); };
    rucksackAll->anzeigeBeste = [this](const std::vector<std::string>& z) { seitenbau::zeilenSetzen(MemoRucksack2, z); };
    bool erfolgreich = false;
    rucksackAll->sucheAlleLoesungen(erfolgreich);
    // The demonstration's lines are cleared; the final best selection then goes to MemoRucksack
    // alone, with memo2 false.
    MemoRucksack->clear();
    MemoRucksack2->clear();
    // After a cancel nothing is shown, neither a selection nor a message.
    if (!rucksackAll->abbruch) {
      if (erfolgreich) {
        seitenbau::zeilenSetzen(MemoRucksack, rucksackAll->zeigeRucksackLoesung(*rucksackAll->besteLoesung, false));
      } else {
        host.dialoge().information(tr("Es gibt keine Lösung"));
      }
    }
    // After this reset, abbruchZiel returns null again.
    rucksackAll.reset();
  }
}

// Collects the raw cell texts, values from row 1 and weights from row 2, with gift c at index c −
// 1. It hands them, with the edit's text, to the free function of the same name (hence ::), which
// parses and checks them. On an error the message is shown, false is returned and the out
// parameters are left untouched.
bool TRucksackSeite::rucksackDatenLesen(int32_t& maxGewicht, TGeschenke& geschenke) {
  std::array<std::string, anzahlGeschenke> werte;
  std::array<std::string, anzahlGeschenke> gewichte;
  const auto zelle = [this](int r, int c) { return stringGrid::text(StringGridRucksack, r, c).toStdString(); };
  for (int c = 1; c < spalten; ++c) {
    werte[c - 1] = zelle(1, c);
    gewichte[c - 1] = zelle(2, c);
  }
  const TRucksackEingabe e = ::rucksackDatenLesen(EditRucksack->text().toStdString(), werte, gewichte);
  if (!e.fehler.empty()) {
    host.dialoge().information(QString::fromStdString(e.fehler));
    return false;
  }
  maxGewicht = e.maxGewicht;
  geschenke = e.geschenke;
  return true;
}

bool TRucksackSeite::StringGridRucksackKeyDown(QObject* quelle, QKeyEvent* taste) {
  // Moving wraps around within the gift table (columns 1..10, rows 1..2).
  return stringGrid::tasteUmlaufend(StringGridRucksack, quelle, taste);
}

// The grid, label and edit are always part of the picture; the two memos only when they hold text.
std::vector<TBildTeil> TRucksackSeite::bildTeile() const {
  return {{StringGridRucksack},
          {LabelRucksack},
          {EditRucksack},
          {MemoRucksack, TBildWann::wennGefuellt},
          {MemoRucksack2, TBildWann::wennGefuellt}};
}
