/*
 * Builds the page of the matrix journey. It has a distance grid with place numbers in row 0 and
 * column 0, and spin boxes for the number of places, the start and the destination. Its buttons
 * run the best journey, the best round trip and the nearest-neighbour rule, each also as a
 * demonstration, and a memo and two fields show the way and its lengths. Every search goes through
 * laufen, which checks the grid, copies its first n × n cells into a TMatrix and hands that to the
 * search. Typed distances are mirrored to keep the grid symmetric, and seitenEingabe marks the
 * page's own writes so that zelleGeaendert skips them.
 */
#include "puzzles/matrixReiseSeite.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>

#include "app/Seitenbau.h"
#include "app/StringGrid.h"
#include "app/Dialoge.h"
#include "app/Steuerelemente.h"

namespace {
constexpr int spaltenBreite = 30;
constexpr int zeilenHoehe = 24;
}  // namespace

TMatrixReiseSeite::TMatrixReiseSeite(TSeitenHost& h)
    : TSeite(h, "TabSheetMatrixReise", tr("Reise (Matrix)"), tr("Reise (Matrix)")) {
  QWidget* seite = blatt();
  LabelReise = seitenbau::label(seite, "LabelReise", tr("Bestimmung der kürzesten Reise von Start nach Ziel"),
                                24, 12);
  QFont titel = LabelReise->font();
  titel.setBold(true);
  LabelReise->setFont(titel);
  LabelReise->adjustSize();
  LabelMatrix = seitenbau::label(seite, "LabelMatrix", tr("Entfernungsmatrix"), 24, 42);
  // One row and one column more than places: row 0 and column 0 hold the place numbers set in
  // reiseMatrixInitialisieren.
  StringGridReise = stringGrid::erzeugen(seite, "StringGridReise", 24, 60, reiseMaxOrte + 1, reiseMaxOrte + 1,
                                         spaltenBreite, zeilenHoehe, 1, 1);
  StringGridReise->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
  // The handler's result tells whether the key was consumed; StringGridReiseKeyDown decides.
  stringGrid::tastenHandlerSetzen(StringGridReise,
                                  [this](QObject* q, QKeyEvent* t) { return StringGridReiseKeyDown(q, t); });

  seitenbau::label(seite, "LabelSpinEditOrte", tr("Orte"), 392, 42);
  SpinEditOrte = seitenbau::spinEdit(seite, "SpinEditOrte", 392, 60, 57, 4, reiseMaxOrte, reiseMaxOrte);
  seitenbau::label(seite, "LabelSpinEditStart", tr("Start"), 464, 42);
  SpinEditStart = seitenbau::spinEdit(seite, "SpinEditStart", 464, 60, 57, 1, reiseMaxOrte, 1);
  seitenbau::label(seite, "LabelSpinEditZiel", tr("Ziel"), 536, 42);
  SpinEditZiel = seitenbau::spinEdit(seite, "SpinEditZiel", 536, 60, 57, 1, reiseMaxOrte, 8);

  BitBtnReiseBest = seitenbau::bitBtn(seite, "BitBtnReiseBest", tr("Beste Reise"), 392, 100, 129);
  BitBtnDemoReiseBest = seitenbau::bitBtn(seite, "BitBtnDemoReiseBest", tr("Demonstration"), 529, 100, 129);
  BitBtnDemoReiseBest->setToolTip(tr("Demonstration Beste Reise"));
  BitBtnRundreiseBest = seitenbau::bitBtn(seite, "BitBtnRundreiseBest", tr("Beste Rundreise"), 392, 132, 129);
  BitBtnDemoRundreiseBest =
      seitenbau::bitBtn(seite, "BitBtnDemoRundreiseBest", tr("Demonstration"), 529, 132, 129);
  BitBtnDemoRundreiseBest->setToolTip(tr("Demonstration beste Rundreise"));

  // The greedy round trip beside the exact one: a third row, the way and the lengths below it.
  BitBtnNaechsterNachbar =
      seitenbau::bitBtn(seite, "BitBtnNaechsterNachbar", tr("Nächster Nachbar"), 392, 164, 129);
  BitBtnDemoNaechsterNachbar =
      seitenbau::bitBtn(seite, "BitBtnDemoNaechsterNachbar", tr("Demonstration"), 529, 164, 129);
  BitBtnDemoNaechsterNachbar->setToolTip(tr("Demonstration Nächster Nachbar"));

  MemoReise = seitenbau::memo(seite, "MemoReise", 392, 204, 266, 192, {}, true);
  MemoReise->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MemoReise->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  seitenbau::label(seite, "LabelLaenge", tr("Länge des aktuellen Weges"), 392, 415);
  EditLaenge = seitenbau::edit(seite, "EditLaenge", 593, 412, 65);
  seitenbau::label(seite, "LabelKurzLaenge", tr("Bisherige kürzeste Weglänge zum Ziel"), 392, 443);
  EditKurzLaenge = seitenbau::edit(seite, "EditKurzLaenge", 593, 440, 65);
  for (QLineEdit* e : {EditLaenge, EditKurzLaenge}) {
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
  }

  connect(SpinEditOrte, &QSpinBox::valueChanged, this, &TMatrixReiseSeite::SpinEditOrteChange);
  connect(StringGridReise, &QTableWidget::itemChanged, this, &TMatrixReiseSeite::zelleGeaendert);
  connect(BitBtnReiseBest, &QPushButton::clicked, this, &TMatrixReiseSeite::BitBtnReiseBestClick);
  connect(BitBtnDemoReiseBest, &QPushButton::clicked, this, &TMatrixReiseSeite::BitBtnDemoReiseBestClick);
  connect(BitBtnRundreiseBest, &QPushButton::clicked, this, &TMatrixReiseSeite::BitBtnRundreiseBestClick);
  connect(BitBtnDemoRundreiseBest, &QPushButton::clicked, this, &TMatrixReiseSeite::BitBtnDemoRundreiseBestClick);
  connect(BitBtnNaechsterNachbar, &QPushButton::clicked, this, &TMatrixReiseSeite::BitBtnNaechsterNachbarClick);
  connect(BitBtnDemoNaechsterNachbar, &QPushButton::clicked, this, &TMatrixReiseSeite::BitBtnDemoNaechsterNachbarClick);

  // Each finished cell edit is recorded in bearbeitung under a label for its kind; a text that is
  // empty after trimming counts as deleting the distance.
  stringGrid::bearbeitetSetzen(StringGridReise, this, [this](const QString& neu) {
    bearbeitung.festhalten(neu.trimmed().isEmpty() ? tr("Entfernung löschen") : tr("Entfernung ändern"));
  });

  reiseMatrixInitialisieren();
  bearbeitung.neuBeginnen();
}

void TMatrixReiseSeite::matrixTexteSetzen(const QStringList& t) {
  // The mirror cells are in the texts already.
  seitenEingabe = true;
  stringGrid::texteSetzen(StringGridReise, t);
  seitenEingabe = false;
}

TMatrixReiseSeite::~TMatrixReiseSeite() = default;

bool* TMatrixReiseSeite::abbruchZiel() {
  // In a nearest-neighbour run both solvers exist while the exact comparison runs. The
  // backtracking one is asked first, so the cancel button stops the search that is actually
  // running.
  if (reiseBacktrack) return &reiseBacktrack->abbruch;
  return naechsterNachbarLauf ? &naechsterNachbarLauf->abbruch : nullptr;
}

QWidget* TMatrixReiseSeite::fokusWidget() const { return StringGridReise; }

int TMatrixReiseSeite::orte() const { return SpinEditOrte->value(); }

void TMatrixReiseSeite::reiseMatrixInitialisieren() {
  // Guarded like matrixTexteSetzen; the random matrix is symmetric already, so no cell needs its
  // mirror written.
  seitenEingabe = true;
  StringGridReise->setItem(0, 0, stringGrid::festeZelle(tr("Ort"), StringGridReise));
  for (int i = 1; i <= reiseMaxOrte; ++i) {
    StringGridReise->setItem(0, i, stringGrid::festeZelle(QString::number(i), StringGridReise));
    StringGridReise->setItem(i, 0, stringGrid::festeZelle(QString::number(i), StringGridReise));
    // Each diagonal cell gets the 0 that reiseMatrixPruefen demands there.
    stringGrid::textSetzen(StringGridReise, i, i, QStringLiteral("0"));
  }
  // All ten places are filled, so raising the number of places later brings up distances at once.
  const TMatrix m = reiseZufallsMatrix();
  for (int zeile = 1; zeile <= reiseMaxOrte; ++zeile)
    for (int spalte = 1; spalte <= reiseMaxOrte; ++spalte)
      if (spalte != zeile)
        stringGrid::textSetzen(StringGridReise, zeile, spalte, QString::number(m[static_cast<std::size_t>(matrixIndex(zeile, spalte))]));
  seitenEingabe = false;
  StringGridReise->setCurrentCell(1, 1);
}

void TMatrixReiseSeite::SpinEditOrteChange() {
  const int n = orte();
  // Rows and columns beyond n are only hidden: growing again brings their distances back.
  for (int i = 1; i <= reiseMaxOrte; ++i) {
    StringGridReise->setRowHidden(i, i > n);
    StringGridReise->setColumnHidden(i, i > n);
  }
  stringGrid::groesseAnpassen(StringGridReise);
  // A current cell beyond n is pulled back onto the last visible row or column: with n 5, row 7
  // column 3 becomes row 5 column 3.
  if (StringGridReise->currentRow() > n || StringGridReise->currentColumn() > n)
    StringGridReise->setCurrentCell(std::min(StringGridReise->currentRow(), n),
                                    std::min(StringGridReise->currentColumn(), n));
  // Start and destination are limited to the visible places; the destination moves to the last
  // place on every change of the count.
  SpinEditStart->setMaximum(n);
  SpinEditZiel->setMaximum(n);
  SpinEditZiel->setValue(n);
  QCoreApplication::processEvents();
}

void TMatrixReiseSeite::zelleGeaendert(QTableWidgetItem* item) {
  // The page's own writes and cells that are not editable are passed over; only a typed distance
  // is mirrored.
  if (seitenEingabe || !(item->flags() & Qt::ItemIsEditable)) return;
  StringGridReiseSetEditText(item->column(), item->row(), item->text());
}

void TMatrixReiseSeite::StringGridReiseSetEditText(int aCol, int aRow, const QString& value) {
  // Writes the value into the cell and its mirror: typing 7 into row 2, column 5 also puts 7 into
  // row 5, column 2. The flag keeps the two writes from reaching zelleGeaendert again; on the
  // diagonal both hit the same cell.
  seitenEingabe = true;
  stringGrid::textSetzen(StringGridReise, aRow, aCol, value);
  stringGrid::textSetzen(StringGridReise, aCol, aRow, value);
  seitenEingabe = false;
}

bool TMatrixReiseSeite::StringGridReiseKeyDown(QObject* quelle, QKeyEvent* taste) {
  // Moving wraps around within the data cells 1..n. Delete empties only this cell: its mirror
  // keeps its distance.
  const bool loeschen = taste->key() == Qt::Key_Delete;
  if (loeschen) seitenEingabe = true;
  const bool genommen = stringGrid::tasteUmlaufend(StringGridReise, quelle, taste, orte(), orte());
  if (loeschen) seitenEingabe = false;
  return genommen;
}

bool TMatrixReiseSeite::reiseMatrixPruefen() {
  // The check asks for column i, row j, and the lambda passes them on in stringGrid's row-first
  // order. Only the first n places are checked, and the first bad cell's message is shown as an
  // error.
  const auto fehler = ::reiseMatrixPruefen(orte(), [this](int32_t spalte, int32_t zeile) {
    return stringGrid::text(StringGridReise, zeile, spalte).toStdString();
  });
  if (!fehler) return true;
  host.dialoge().fehler(QString::fromStdString(*fehler));
  return false;
}

void TMatrixReiseSeite::reiseAusgeben(TListe& l) {
  // The lines start at the start spin box's place, then add one per move of the list.
  seitenbau::zeilenSetzen(MemoReise, reiseZeilen(SpinEditStart->value(), l));
}

void TMatrixReiseSeite::ausgabeLeeren() {
  // The lengths belong to the way in the memo: a run that is refused must not leave them.
  MemoReise->clear();
  EditLaenge->clear();
  EditKurzLaenge->clear();
}

void TMatrixReiseSeite::BitBtnReiseBestClick() {
  ausgabeLeeren();
  reiseSuchen(false, false);
}

void TMatrixReiseSeite::BitBtnDemoReiseBestClick() { demonstrieren(false); }

void TMatrixReiseSeite::BitBtnRundreiseBestClick() {
  ausgabeLeeren();
  reiseSuchen(true, false);
}

void TMatrixReiseSeite::BitBtnDemoRundreiseBestClick() { demonstrieren(true); }

void TMatrixReiseSeite::demonstrieren(bool rundreise) {
  host.demonstrieren([this, rundreise] {
    ausgabeLeeren();
    // The way grows below its start.
    MemoReise->setPlainText(QString::fromStdString(reiseVonZeile(SpinEditStart->value())));
    reiseSuchen(rundreise, true);
  });
}

void TMatrixReiseSeite::laufen(bool demo, const std::function<void(const TMatrix& matrix, int32_t n)>& suche) {
  // A round trip on ten places runs for a while: it can be cancelled.
  const auto lauf = host.laufBeginnen(*this, {.demonstration = demo, .knoepfe = TButtonSorte::abbrechen});
  // A matrix that fails the check ends the run after its error dialog, without calling the search.
  if (reiseMatrixPruefen()) {
    const int n = orte();
    TMatrix matrix{};
    // Only the top-left n × n part is copied: the distance from place i to j comes from column i,
    // row j, and toInt reads text the check has accepted. Elements of places beyond n stay 0.
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        matrix[static_cast<std::size_t>(matrixIndex(i, j))] = stringGrid::text(StringGridReise, j, i).toInt();
    suche(matrix, n);
  }
}

void TMatrixReiseSeite::reiseSuchen(bool rundreise, bool demo) {
  // The lambda runs inside laufen, before reiseSuchen returns, so it can capture by reference.
  laufen(demo, [&](const TMatrix& matrix, int32_t n) {
    // A round trip copies the start into the destination spin box, so the constructor gets z = s,
    // which TReiseBacktrack takes as a round trip.
    if (rundreise) SpinEditZiel->setValue(SpinEditStart->value());
    if (!rundreise && SpinEditStart->value() == SpinEditZiel->value()) {
      host.dialoge().information(tr("Da Start = Ziel, findet keine Reise statt"));
      return;
    }
    reiseBacktrack = std::make_unique<TReiseBacktrack>(matrix, n, SpinEditStart->value(), SpinEditZiel->value());
    reiseBacktrack->laufSteuerungSetzen(host.laufSteuerung());
    reiseBacktrack->anzeige.zeileAnhaengen = [this](const std::string& z) {
      MemoReise->appendPlainText(QString::fromStdString(z));
    };
    reiseBacktrack->anzeige.letzteZeileLoeschen = [this] {
      // Selecting the block under the cursor takes the line break before it too, so the memo loses
      // its whole last line.
      QTextCursor cursor(MemoReise->document()->lastBlock());
      cursor.select(QTextCursor::BlockUnderCursor);
      cursor.removeSelectedText();
    };
    reiseBacktrack->anzeige.laenge = [this](int32_t l) { EditLaenge->setText(QString::number(l)); };
    reiseBacktrack->anzeige.kurzLaenge = [this](int32_t l) { EditKurzLaenge->setText(QString::number(l)); };
    bool erfolgreich = false;
    reiseBacktrack->sucheBesteLoesung(erfolgreich);
    // A cancelled run shows nothing, whatever erfolgreich holds.
    if (reiseBacktrack->abbruch) {
      ausgabeLeeren();
    } else if (erfolgreich) {
      reiseAusgeben(*reiseBacktrack->besteLoesung);
      // aktuellBesterWert is the best value bewerteLoesung returned, which is the way's
      // aktWegLaenge.
      EditLaenge->setText(QString::number(reiseBacktrack->aktuellBesterWert));
    } else {
      host.dialoge().fehler(tr("Es gibt keine derartige Reise"));
    }
    reiseBacktrack.reset();
  });
}

void TMatrixReiseSeite::BitBtnNaechsterNachbarClick() { naechsterNachbar(false); }

void TMatrixReiseSeite::BitBtnDemoNaechsterNachbarClick() { naechsterNachbar(true); }

namespace {
// A search that runs beside the user's run without being shown: never a demonstration, its
// moves not counted in the window's line, but through the window's event pump, so that the
// cancel button reaches it.
class TNebenLauf final : public TLaufSteuerung {
 public:
  explicit TNebenLauf(TLaufSteuerung& fenster) : fenster(fenster) {}
  // Waits and messages are dropped, so a comparison inside a demonstration runs through without
  // pauses or text.
  void aufWeiterWarten(const bool&) override {}
  void ereignisseVerarbeiten() override { fenster.ereignisseVerarbeiten(); }
  void ereignisseSofortVerarbeiten() override { fenster.ereignisseSofortVerarbeiten(); }
  void meldung(const std::string&) override {}

 private:
  TLaufSteuerung& fenster;
};
}  // namespace

void TMatrixReiseSeite::naechsterNachbar(bool demo) {
  if (demo) {
    host.demonstrieren([this] { naechsterNachbarSuchen(true); });
  } else {
    naechsterNachbarSuchen(false);
  }
}

void TMatrixReiseSeite::naechsterNachbarSuchen(bool demo) {
  ausgabeLeeren();
  // In a demonstration the rule's way grows below its start line.
  if (demo) MemoReise->setPlainText(QString::fromStdString(reiseVonZeile(SpinEditStart->value())));
  // Filled during the run and shown only after it, by host.meldung.
  QString vergleich;
  laufen(demo, [&](const TMatrix& matrix, int32_t n) {
    // A round trip ends where it starts.
    SpinEditZiel->setValue(SpinEditStart->value());
    const int32_t s = SpinEditStart->value();
    // Kept in a member while the run lasts, so abbruchZiel can point the cancel button at it.
    naechsterNachbarLauf = std::make_unique<TNaechsterNachbar>(matrix, n, s);
    TNaechsterNachbar& nn = *naechsterNachbarLauf;
    nn.laufSteuerungSetzen(host.laufSteuerung());
    nn.anzeige.zeileAnhaengen = [this](const std::string& z) { MemoReise->appendPlainText(QString::fromStdString(z)); };
    nn.anzeige.laenge = [this](int32_t l) { EditLaenge->setText(QString::number(l)); };
    // suchen tells whether the rule closed a round trip; nn.orte holds the places it reached, and
    // nn.laenge holds the length.
    const bool rundreise = nn.suchen();
    if (!nn.abbruch) {
      // The shortest round trip, for the comparison (and to tell a rule that got stuck from a
      // matrix without any round trip).
      TNebenLauf nebenLauf(host.laufSteuerung());
      reiseBacktrack = std::make_unique<TReiseBacktrack>(matrix, n, s, s);
      // The exact search reports to nebenLauf, not to the window, so it is never drawn, even after
      // a demonstrated rule.
      reiseBacktrack->laufSteuerungSetzen(nebenLauf);
      bool erfolgreich = false;
      reiseBacktrack->sucheBesteLoesung(erfolgreich);
      if (reiseBacktrack->abbruch) {
        ausgabeLeeren();
      } else {
        // The way as far as the rule went.
        seitenbau::zeilenSetzen(MemoReise, reiseZeilen(nn.orte));
        // A round trip by the rule shows its length and a comparison with the exact best length.
        // Without one, the exact search tells the two cases apart: either a round trip exists that
        // the rule missed, or the matrix has none.
        if (rundreise) {
          EditLaenge->setText(QString::number(nn.laenge));
          vergleich = QString::fromStdString(naechsterNachbarVergleich(nn.laenge, reiseBacktrack->aktuellBesterWert));
        } else {
          EditLaenge->clear();
          if (erfolgreich) {
            host.dialoge().information(tr("Die Nächste-Nachbar-Regel findet hier keine Rundreise"));
          } else {
            host.dialoge().fehler(tr("Es gibt keine derartige Reise"));
          }
        }
      }
      reiseBacktrack.reset();
    } else {
      // A cancel of the rule's own run shows nothing and skips the comparison.
      ausgabeLeeren();
    }
    naechsterNachbarLauf.reset();
  });
  // After the run, whose end empties the panel.
  if (!vergleich.isEmpty()) host.meldung(vergleich);
}

std::vector<TBildTeil> TMatrixReiseSeite::bildTeile() const {
  // The lengths are the answer of "Beste Reise": with their labels, when they hold one.
  auto* labelLaenge = blatt()->findChild<QWidget*>(QStringLiteral("LabelLaenge"));
  auto* labelKurzLaenge = blatt()->findChild<QWidget*>(QStringLiteral("LabelKurzLaenge"));
  return {{StringGridReise},
          {MemoReise, TBildWann::wennGefuellt},
          {labelLaenge, TBildWann::immer, EditLaenge},
          {EditLaenge, TBildWann::wennGefuellt},
          {labelKurzLaenge, TBildWann::immer, EditKurzLaenge},
          {EditKurzLaenge, TBildWann::wennGefuellt}};
}
