/*
 * Builds the Messreihe window and runs a series inside it. The constructor lays out the controls
 * for task, sizes, Sudoku source and variants above a chart and a table, and wires them up. Start
 * checks the inputs and then runs the whole series inside its own click handler, through a
 * TMessung that lives on the stack. messung points at that object only for the length of the run,
 * and laeuft(), Stopp and the close handling all test it. Each measured point goes through
 * punktAufnehmen into zeilen and a new table row. The gemessen* fields fix the task and variants
 * that table and chart describe until the next Start.
 */
#include "app/FormMessreihe.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <fstream>
#include <optional>

#include "app/Ausgabe.h"
#include "app/DateiSpeichern.h"
#include "app/Dialoge.h"
#include "app/MessreiheSteuerung.h"
#include "lib/leseDatei.h"
#include "puzzles/Messreihe.h"
#include "sudoku/SudokuBlatt.h"

namespace {
// QT_TRANSLATE_NOOP only marks the filter text for translation in the dateiDialoge context. The
// constexpr object itself keeps the untranslated text.
constexpr TDateiDialogArt OpenDialogMessreiheListe{
    "OpenDialogMessreiheListe", QT_TRANSLATE_NOOP("dateiDialoge", "Sudoku-Listen (*.txt)|*.txt|Alle Dateien (*.*)|*.*"), "*.txt"};
constexpr TDateiDialogArt SaveDialogMessreiheCsv{"SaveDialogMessreiheCsv",
                                                 QT_TRANSLATE_NOOP("dateiDialoge", "CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*"),
                                                 "*.csv"};

// The task combo box is filled in this order, so its index picks straight from this array in
// aufgabe(). Reordering one without the other mislabels the tasks.
constexpr TMessAufgabe aufgaben[] = {TMessAufgabe::damen, TMessAufgabe::springer, TMessAufgabe::reise,
                                     TMessAufgabe::sudoku};
// This many variant check boxes are made once. aufgabeGewechselt hides those beyond the current
// task's variant count.
constexpr std::size_t hoechstensVarianten = 4;
// The chart is drawn anew at most this often while a series runs (a Sudoku list has thousands
// of points), and once at its end.
constexpr qint64 diagrammAbstandMs = 250;

// Column indexes of the table. They must follow the order of the header labels set in
// diagrammZeichnen, and the table is created with exactly these 7 columns.
enum TSpalte { spalteVariante, spalteGroesse, spalteZuege, spalteZurueck, spalteLoesungen, spalteZeit, spalteFaktor };

}  // namespace

// hauptfenster is the parent, but Qt::Window makes this a top-level window of its own rather than
// a child widget.
TFormMessreihe::TFormMessreihe(QWidget* hauptfenster, TDialoge& dialoge, std::function<bool()> hauptLaufAktiv)
    : QWidget(hauptfenster, Qt::Window), dialoge(dialoge), hauptLaufAktiv(std::move(hauptLaufAktiv)) {
  setObjectName(QStringLiteral("FormMessreihe"));
  setWindowTitle(tr("Messreihe"));
  resize(1040, 660);
  auto* spalte = new QVBoxLayout(this);

  // The task and its sizes.
  auto* zeile1 = new QHBoxLayout;
  zeile1->addWidget(new QLabel(tr("Aufgabe:")));
  ComboBoxMessreiheAufgabe = new QComboBox;
  ComboBoxMessreiheAufgabe->setObjectName(QStringLiteral("ComboBoxMessreiheAufgabe"));
  for (const TMessAufgabe a : aufgaben) ComboBoxMessreiheAufgabe->addItem(messreiheText::aufgabenName(a));
  zeile1->addWidget(ComboBoxMessreiheAufgabe);
  // Only the seed and count boxes get fixed ranges here. The range of the von/bis boxes is set per
  // task in aufgabeGewechselt.
  auto spinEdit = [](const char* name) {
    auto* s = new QSpinBox;
    s->setObjectName(QString::fromLatin1(name));
    return s;
  };
  // The von/bis group, the seed group and the Sudoku group each sit in their own widget, so
  // teileZeigen can show or hide each group as a whole.
  auto* bereich = new QWidget;
  auto* bereichZeile = new QHBoxLayout(bereich);
  bereichZeile->setContentsMargins(12, 0, 0, 0);
  bereichZeile->addWidget(new QLabel(tr("von")));
  SpinEditMessreiheVon = spinEdit("SpinEditMessreiheVon");
  bereichZeile->addWidget(SpinEditMessreiheVon);
  bereichZeile->addWidget(new QLabel(tr("bis")));
  SpinEditMessreiheBis = spinEdit("SpinEditMessreiheBis");
  bereichZeile->addWidget(SpinEditMessreiheBis);
  zeile1->addWidget(bereich);
  auto* startwertTeil = new QWidget;
  auto* startwertZeile = new QHBoxLayout(startwertTeil);
  startwertZeile->setContentsMargins(12, 0, 0, 0);
  startwertZeile->addWidget(new QLabel(tr("Startwert der Zufallsmatrizen:")));
  SpinEditMessreiheStartwert = spinEdit("SpinEditMessreiheStartwert");
  // The seed runs from 0 to 999999 and starts at 1. The same value is passed to every point of a
  // series.
  SpinEditMessreiheStartwert->setRange(0, 999999);
  SpinEditMessreiheStartwert->setValue(1);
  startwertZeile->addWidget(SpinEditMessreiheStartwert);
  zeile1->addWidget(startwertTeil);
  // The Sudokus: a list from a file, or generated ones of a level.
  auto* sudokuTeil = new QWidget;
  auto* sudokuZeile = new QHBoxLayout(sudokuTeil);
  sudokuZeile->setContentsMargins(12, 0, 0, 0);
  ComboBoxMessreiheQuelle = new QComboBox;
  ComboBoxMessreiheQuelle->setObjectName(QStringLiteral("ComboBoxMessreiheQuelle"));
  // Index 0 means a list file and index 1 means generated Sudokus. Start, teileZeigen and
  // messreiheAusfuehren all test currentIndex() == 0.
  ComboBoxMessreiheQuelle->addItems({tr("Sudoku-Liste (.txt)"), tr("erzeugte Sudokus")});
  sudokuZeile->addWidget(ComboBoxMessreiheQuelle);
  BitBtnMessreiheDatei = new QPushButton(tr("Liste öffnen …"));
  BitBtnMessreiheDatei->setObjectName(QStringLiteral("BitBtnMessreiheDatei"));
  sudokuZeile->addWidget(BitBtnMessreiheDatei);
  LabelMessreiheDatei = new QLabel(tr("keine Liste geöffnet"));
  LabelMessreiheDatei->setObjectName(QStringLiteral("LabelMessreiheDatei"));
  sudokuZeile->addWidget(LabelMessreiheDatei);
  auto* erzeugtTeil = new QWidget;
  auto* erzeugtZeile = new QHBoxLayout(erzeugtTeil);
  erzeugtZeile->setContentsMargins(0, 0, 0, 0);
  SpinEditMessreiheAnzahl = spinEdit("SpinEditMessreiheAnzahl");
  SpinEditMessreiheAnzahl->setRange(1, 100);
  SpinEditMessreiheAnzahl->setValue(10);
  erzeugtZeile->addWidget(SpinEditMessreiheAnzahl);
  erzeugtZeile->addWidget(new QLabel(tr("Sudokus der Stufe")));
  ComboBoxMessreiheStufe = new QComboBox;
  ComboBoxMessreiheStufe->setObjectName(QStringLiteral("ComboBoxMessreiheStufe"));
  // The order must match the stufen array in messreiheAusfuehren, which maps the index to a level
  // by position. The last entry, beliebig, stands for no level.
  ComboBoxMessreiheStufe->addItems(
      {tr("leicht"), tr("mittel"), tr("schwer"), tr("beliebig")});
  erzeugtZeile->addWidget(ComboBoxMessreiheStufe);
  sudokuZeile->addWidget(erzeugtTeil);
  zeile1->addWidget(sudokuTeil);
  zeile1->addStretch(1);
  spalte->addLayout(zeile1);

  // The variants: each one series.
  auto* zeile2 = new QHBoxLayout;
  zeile2->addWidget(new QLabel(tr("Vergleichen:")));
  // The check boxes get their texts only in aufgabeGewechselt, from the variants of the chosen
  // task.
  for (std::size_t i = 0; i < hoechstensVarianten; ++i) {
    auto* c = new QCheckBox;
    c->setObjectName(QStringLiteral("CheckBoxMessreiheVariante%1").arg(i + 1));
    CheckBoxMessreiheVariante.push_back(c);
    zeile2->addWidget(c);
  }
  zeile2->addStretch(1);
  spalte->addLayout(zeile2);

  // Running, showing and saving.
  auto* zeile3 = new QHBoxLayout;
  auto knopf = [](const char* name, const QString& text) {
    auto* b = new QPushButton(text);
    b->setObjectName(QString::fromLatin1(name));
    return b;
  };
  BitBtnMessreiheStart = knopf("BitBtnMessreiheStart", tr("Start"));
  BitBtnMessreiheStopp = knopf("BitBtnMessreiheStopp", tr("Stopp"));
  // Stopp stays disabled until bedienungSperren(true) turns the controls round for a run.
  BitBtnMessreiheStopp->setEnabled(false);
  zeile3->addWidget(BitBtnMessreiheStart);
  zeile3->addWidget(BitBtnMessreiheStopp);
  ProgressBarMessreihe = new QProgressBar;
  ProgressBarMessreihe->setObjectName(QStringLiteral("ProgressBarMessreihe"));
  // A range of 0 to 1 at value 0 shows an empty bar before the first series. messreiheAusfuehren
  // sets the real range.
  ProgressBarMessreihe->setRange(0, 1);
  ProgressBarMessreihe->setValue(0);
  zeile3->addWidget(ProgressBarMessreihe, 1);
  zeile3->addWidget(new QLabel(tr("Anzeige:")));
  ComboBoxMessreiheWert = new QComboBox;
  ComboBoxMessreiheWert->setObjectName(QStringLiteral("ComboBoxMessreiheWert"));
  // diagrammZeichnen casts the selected index straight to TMessWert, so these items must follow
  // the enum's order.
  for (const TMessWert w : {TMessWert::zuege, TMessWert::zuruecknahmen, TMessWert::loesungen, TMessWert::zeit})
    ComboBoxMessreiheWert->addItem(messreiheDiagramm::wertName(w));
  zeile3->addWidget(ComboBoxMessreiheWert);
  CheckBoxMessreiheLogarithmisch = new QCheckBox(tr("logarithmische Achse"));
  CheckBoxMessreiheLogarithmisch->setObjectName(QStringLiteral("CheckBoxMessreiheLogarithmisch"));
  CheckBoxMessreiheLogarithmisch->setChecked(true);
  zeile3->addWidget(CheckBoxMessreiheLogarithmisch);
  BitBtnMessreiheCsv = knopf("BitBtnMessreiheCsv", tr("Als CSV speichern"));
  BitBtnMessreiheBild = knopf("BitBtnMessreiheBild", tr("Bild speichern"));
  zeile3->addWidget(BitBtnMessreiheCsv);
  zeile3->addWidget(BitBtnMessreiheBild);
  spalte->addLayout(zeile3);

  // The chart beside the table.
  auto* teiler = new QSplitter(Qt::Horizontal);
  ChartMessreihe = new QChartView;
  ChartMessreihe->setObjectName(QStringLiteral("ChartMessreihe"));
  ChartMessreihe->setRenderHint(QPainter::Antialiasing);
  ChartMessreihe->setMinimumWidth(420);
  ChartMessreihe->chart()->legend()->setAlignment(Qt::AlignBottom);
  teiler->addWidget(ChartMessreihe);
  // Seven columns, one for each TSpalte value.
  StringGridMessreihe = new QTableWidget(0, 7);
  StringGridMessreihe->setObjectName(QStringLiteral("StringGridMessreihe"));
  StringGridMessreihe->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGridMessreihe->verticalHeader()->hide();
  StringGridMessreihe->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Close rows: a series of queens shows its 18 at a glance.
  StringGridMessreihe->verticalHeader()->setDefaultSectionSize(StringGridMessreihe->fontMetrics().height() + 6);
  teiler->addWidget(StringGridMessreihe);
  // The chart takes what the table, its columns at full width, leaves.
  StringGridMessreihe->setMinimumWidth(410);
  // When the window is resized, the chart takes all of the extra width and the table keeps its
  // own.
  teiler->setStretchFactor(0, 1);
  teiler->setStretchFactor(1, 0);
  spalte->addWidget(teiler, 1);
  LabelMessreiheWachstum = new QLabel;
  LabelMessreiheWachstum->setObjectName(QStringLiteral("LabelMessreiheWachstum"));
  LabelMessreiheWachstum->setWordWrap(true);
  QFont fett = LabelMessreiheWachstum->font();
  fett.setBold(true);
  LabelMessreiheWachstum->setFont(fett);
  spalte->addWidget(LabelMessreiheWachstum);

  // The size range is hidden for Sudoku, and the seed is shown only for reise. The Sudoku group is
  // shown only for Sudoku, and inside it either the file controls or the generator controls,
  // depending on the source.
  const auto teileZeigen = [this, bereich, startwertTeil, sudokuTeil, erzeugtTeil] {
    const TMessAufgabe a = aufgabe();
    bereich->setVisible(a != TMessAufgabe::sudoku);
    startwertTeil->setVisible(a == TMessAufgabe::reise);
    sudokuTeil->setVisible(a == TMessAufgabe::sudoku);
    const bool liste = ComboBoxMessreiheQuelle->currentIndex() == 0;
    BitBtnMessreiheDatei->setVisible(liste);
    LabelMessreiheDatei->setVisible(liste);
    erzeugtTeil->setVisible(!liste);
  };
  // The variants and ranges are reset first, then the visibility follows the new task.
  connect(ComboBoxMessreiheAufgabe, &QComboBox::currentIndexChanged, this, [this, teileZeigen] {
    aufgabeGewechselt();
    teileZeigen();
  });
  connect(ComboBoxMessreiheQuelle, &QComboBox::currentIndexChanged, this, teileZeigen);
  connect(BitBtnMessreiheStart, &QPushButton::clicked, this, &TFormMessreihe::BitBtnMessreiheStartClick);
  connect(BitBtnMessreiheStopp, &QPushButton::clicked, this, &TFormMessreihe::BitBtnMessreiheStoppClick);
  connect(BitBtnMessreiheCsv, &QPushButton::clicked, this, &TFormMessreihe::BitBtnMessreiheCsvClick);
  connect(BitBtnMessreiheBild, &QPushButton::clicked, this, &TFormMessreihe::BitBtnMessreiheBildClick);
  connect(BitBtnMessreiheDatei, &QPushButton::clicked, this, &TFormMessreihe::BitBtnMessreiheDateiClick);
  // The chart is redrawn when the shown value or the axis kind changes. The results in zeilen stay
  // as they are.
  connect(ComboBoxMessreiheWert, &QComboBox::currentIndexChanged, this, &TFormMessreihe::diagrammZeichnen);
  connect(CheckBoxMessreiheLogarithmisch, &QCheckBox::toggled, this, &TFormMessreihe::diagrammZeichnen);

  // The combo boxes got their items before these connections existed, so the starting state is set
  // up by hand here.
  aufgabeGewechselt();
  teileZeigen();
  // The first, empty chart already carries the variants of the shown task.
  gemesseneVarianten = gewaehlteVarianten();
  diagrammZeichnen();
  // The filter lets eventFilter see the main window's close and hide events.
  if (hauptfenster) hauptfenster->installEventFilter(this);
}

TFormMessreihe::~TFormMessreihe() = default;

TMessAufgabe TFormMessreihe::aufgabe() const {
  // currentIndex() is -1 when no item is selected. The clamp maps that, and anything past the end,
  // into the array.
  return aufgaben[std::clamp(ComboBoxMessreiheAufgabe->currentIndex(), 0, 3)];
}

// Check box i stands for variant i of the task, so the result keeps the task's variant order.
std::vector<TMessVariante> TFormMessreihe::gewaehlteVarianten() const {
  std::vector<TMessVariante> v;
  const auto& varianten = messVarianten(aufgabe());
  for (std::size_t i = 0; i < varianten.size(); ++i)
    if (CheckBoxMessreiheVariante[i]->isChecked()) v.push_back(varianten[i].variante);
  return v;
}

void TFormMessreihe::aufgabeGewechselt() {
  const TMessAufgabe a = aufgabe();
  const auto& varianten = messVarianten(a);
  for (std::size_t i = 0; i < CheckBoxMessreiheVariante.size(); ++i) {
    QCheckBox* c = CheckBoxMessreiheVariante[i];
    c->setVisible(i < varianten.size());
    if (i < varianten.size()) c->setText(QCoreApplication::translate("Messreihe", varianten[i].name));
    // Every box is checked on a task change, so a new task starts by comparing all of its
    // variants.
    c->setChecked(true);
  }
  // Sudoku has no size range, so the von/bis boxes keep their last settings.
  if (a == TMessAufgabe::sudoku) return;
  const TMessBereich b = messBereich(a);
  // The range is set before the values, so a value of the new task is not clamped to the old
  // range.
  for (QSpinBox* s : {SpinEditMessreiheVon, SpinEditMessreiheBis}) s->setRange(b.von, b.bis);
  SpinEditMessreiheVon->setValue(b.von);
  SpinEditMessreiheBis->setValue(b.bis);
}

void TFormMessreihe::bedienungSperren(bool laufend) {
  for (QWidget* w : std::initializer_list<QWidget*>{
           ComboBoxMessreiheAufgabe, SpinEditMessreiheVon, SpinEditMessreiheBis, SpinEditMessreiheStartwert,
           ComboBoxMessreiheQuelle, BitBtnMessreiheDatei, ComboBoxMessreiheStufe, SpinEditMessreiheAnzahl,
           BitBtnMessreiheStart, BitBtnMessreiheCsv, BitBtnMessreiheBild})
    w->setEnabled(!laufend);
  // Stopp is the one control left enabled while a series runs.
  for (QCheckBox* c : CheckBoxMessreiheVariante) c->setEnabled(!laufend);
  BitBtnMessreiheStopp->setEnabled(laufend);
}

void TFormMessreihe::BitBtnMessreiheStartClick() {
  // processEvents during a run can deliver further clicks, and this guard stops a second series
  // from starting inside the first.
  if (laeuft()) return;
  // One search at a time: the engine's free lists serve one search of the one thread.
  if (hauptLaufAktiv && hauptLaufAktiv()) {
    dialoge.information(tr("Im Hauptfenster läuft eine Suche. Die Messreihe kann erst danach beginnen."));
    return;
  }
  const TMessAufgabe a = aufgabe();
  const std::vector<TMessVariante> varianten = gewaehlteVarianten();
  if (varianten.empty()) {
    dialoge.information(tr("Bitte mindestens eine Variante zum Vergleichen wählen."));
    return;
  }
  // A list source with no list loaded cannot start. Generated Sudokus need no file.
  if (a == TMessAufgabe::sudoku && ComboBoxMessreiheQuelle->currentIndex() == 0 && sudokuListe.empty()) {
    dialoge.information(tr("Bitte zuerst eine Sudoku-Liste öffnen."));
    return;
  }
  if (a != TMessAufgabe::sudoku) {
    // messBereichPruefen returns an error text for a bad von/bis pair, and any text stops the
    // start.
    if (const auto fehler = messBereichPruefen(a, SpinEditMessreiheVon->value(), SpinEditMessreiheBis->value())) {
      dialoge.information(QString::fromStdString(*fehler));
      return;
    }
  }
  // Only now, after every check has passed, are the old results replaced.
  gemesseneAufgabe = a;
  gemesseneVarianten = varianten;
  zeilen.clear();
  StringGridMessreihe->setRowCount(0);
  LabelMessreiheWachstum->clear();

  // steuerung and m live only for this call. messung points at m for exactly that time and is
  // reset before the controls are unlocked, so Stopp never reaches a dead object.
  TMessreiheSteuerung steuerung;
  TMessung m(steuerung);
  messung = &m;
  bedienungSperren(true);
  // Returns when the series has finished or was stopped. Meanwhile events, including Stopp and
  // close, are handled inside it.
  messreiheAusfuehren(m);
  messung = nullptr;
  bedienungSperren(false);
  // A final redraw, because the timed redraws inside the run may have missed the last points.
  diagrammZeichnen();
  LabelMessreiheWachstum->setText(messreiheText::wachstum(gemesseneAufgabe, zeilen));
  // A close of the main window that eventFilter held back during the run is carried out now that
  // the search has unwound.
  if (schliessenNachLauf) {
    schliessenNachLauf = false;
    if (parentWidget()) parentWidget()->close();
  }
}

void TFormMessreihe::messreiheAusfuehren(TMessung& m) {
  QElapsedTimer diagrammUhr;
  diagrammUhr.start();
  // Each point moves the progress bar one step. The chart is redrawn only when at least 250 ms
  // have passed since the last redraw.
  const auto aufgenommen = [&](TMessVariante v, const TMessPunkt& p) {
    punktAufnehmen(v, p);
    ProgressBarMessreihe->setValue(ProgressBarMessreihe->value() + 1);
    if (diagrammUhr.elapsed() >= diagrammAbstandMs) {
      diagrammZeichnen();
      diagrammUhr.restart();
    }
    // Stopp and the other window work between two short points too.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  };
  ProgressBarMessreihe->setValue(0);
  if (gemesseneAufgabe != TMessAufgabe::sudoku) {
    gemessenVon = SpinEditMessreiheVon->value();
    gemessenBis = SpinEditMessreiheBis->value();
    // One step per size and variant. For example, sizes 4 to 12 with 2 variants give (12 − 4 + 1)
    // × 2 = 18 steps.
    ProgressBarMessreihe->setRange(0, (gemessenBis - gemessenVon + 1) * static_cast<int>(gemesseneVarianten.size()));
    diagrammZeichnen();
    // Size by size, the variants side by side: a stopped series still compares them.
    for (int32_t n = gemessenVon; n <= gemessenBis; ++n) {
      for (const TMessVariante v : gemesseneVarianten) {
        const auto p = m.messen(gemesseneAufgabe, v, n, static_cast<uint64_t>(SpinEditMessreiheStartwert->value()));
        // An empty result ends the series. The rows measured so far stay in the table and chart.
        if (!p) return;
        aufgenommen(v, *p);
      }
    }
    return;
  }
  std::vector<sudokuZeilen::TNummeriertesSudoku> sudokus;
  if (ComboBoxMessreiheQuelle->currentIndex() == 0) {
    sudokus = sudokuListe;
  } else {
    // Minimum and maximum both at 0 make the bar show busy, since the generator's length is not
    // known in advance.
    ProgressBarMessreihe->setRange(0, 0);  // busy while the generator works
    // By position: the list's texts are in the user's language.
    static constexpr std::optional<TStufe> stufen[] = {TStufe::leicht, TStufe::mittel, TStufe::schwer,
                                                       std::nullopt};
    const std::optional<TStufe> stufe = stufen[std::clamp(ComboBoxMessreiheStufe->currentIndex(), 0, 3)];
    int32_t nr = 0;
    // Generated Sudokus are numbered from 1 in order, and that number serves as their line.
    for (const TSudokuFeld& f : m.sudokusErzeugen(SpinEditMessreiheAnzahl->value(), stufe)) sudokus.push_back({++nr, f});
    // A stop during generation ends the series before anything is measured.
    if (m.abgebrochen()) return;
  }
  if (sudokus.empty()) return;
  gemessenVon = sudokus.front().zeile;
  gemessenBis = sudokus.back().zeile;
  ProgressBarMessreihe->setRange(0, static_cast<int>(sudokus.size() * gemesseneVarianten.size()));
  diagrammZeichnen();
  for (const auto& s : sudokus) {
    for (const TMessVariante v : gemesseneVarianten) {
      const auto p = m.sudokuMessen(v, s.feld, s.zeile);
      if (!p) return;
      aufgenommen(v, *p);
    }
  }
}

// The factor comes from the latest earlier row of the same variant, so the first row of each
// variant has none. Because the loop is size by size, that earlier row is the previous size.
void TFormMessreihe::punktAufnehmen(TMessVariante variante, const TMessPunkt& punkt) {
  TMessreiheZeile z{variante, punkt, std::nullopt};
  // The growth from the size before; different Sudokus are no sizes.
  if (gemesseneAufgabe != TMessAufgabe::sudoku) {
    for (auto it = zeilen.rbegin(); it != zeilen.rend(); ++it) {
      if (it->variante != variante) continue;
      z.faktor = messreiheText::faktor(it->punkt.zuege, punkt.zuege);
      break;
    }
  }
  zeilen.push_back(z);
  zeileAnhaengen(z);
}

void TFormMessreihe::zeileAnhaengen(const TMessreiheZeile& z) {
  const int r = StringGridMessreihe->rowCount();
  StringGridMessreihe->setRowCount(r + 1);
  // Numbers are right-aligned and the variant name left-aligned. r is the row just added.
  const auto zelle = [&](int spalte, const QString& text, bool zahl = true) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment((zahl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    StringGridMessreihe->setItem(r, spalte, item);
  };
  const TMessPunkt& p = z.punkt;
  zelle(spalteVariante, messreiheText::variantenName(z.variante), false);
  zelle(spalteGroesse, QString::number(p.groesse));
  zelle(spalteZuege, messreiheText::zahl(p.zuege));
  zelle(spalteZurueck, messreiheText::zahl(p.zuruecknahmen));
  zelle(spalteLoesungen, messreiheText::zahl(p.loesungen));
  zelle(spalteZeit, messreiheText::dezimal(p.millisekunden, 1));
  // A row without a factor gets an empty cell.
  zelle(spalteFaktor, z.faktor ? messreiheText::dezimal(*z.faktor, 1) : QString());
  // Keeps the newest row in view while the series runs.
  StringGridMessreihe->scrollToItem(StringGridMessreihe->item(r, 0));
}

// The headers are set on every redraw because the second column is titled Zeile for Sudoku and
// Größe otherwise.
void TFormMessreihe::diagrammZeichnen() {
  StringGridMessreihe->setHorizontalHeaderLabels(
      {tr("Variante"), gemesseneAufgabe == TMessAufgabe::sudoku ? tr("Zeile") : tr("Größe"),
       tr("Züge"), tr("Zurücknahmen"), tr("Lösungen"), tr("Zeit (ms)"),
       tr("Faktor")});
  QChart& chart = *ChartMessreihe->chart();
  chart.setTitle(tr("Messreihe: %1").arg(messreiheText::aufgabenName(gemesseneAufgabe)));
  // The max with 0 turns an index of -1 (no selection) into the first value.
  messreiheDiagramm::zeichnen(chart, gemesseneAufgabe, gemesseneVarianten, gemessenVon, gemessenBis, zeilen,
                              static_cast<TMessWert>(std::max(ComboBoxMessreiheWert->currentIndex(), 0)),
                              CheckBoxMessreiheLogarithmisch->isChecked());
}

// Only asks the running measurement to stop. The actual unwinding happens in the Start handler
// further up the stack.
void TFormMessreihe::BitBtnMessreiheStoppClick() {
  if (messung) messung->abbrechen();
}

// The click handlers are public and can be called while a run is on, so each one guards with
// laeuft().
void TFormMessreihe::BitBtnMessreiheCsvClick() {
  if (laeuft()) return;
  if (zeilen.empty()) {
    dialoge.information(tr("Es gibt noch keine Messwerte."));
    return;
  }
  const QString name = dialoge.dateiSpeichern(SaveDialogMessreiheCsv);
  if (name.isEmpty()) return;
  // schreiben returns an error text only when writing fails.
  if (const auto fehler = dateiSpeichern::schreiben(name, messreiheText::csv(gemesseneAufgabe, zeilen)))
    dialoge.fehler(*fehler);
}

// The image has faktor times the chart's pixels but the chart's logical size. For example, an
// 800×500 chart at faktor 2 gives a 1600×1000 image. The white fill gives the otherwise
// transparent image a background.
QImage TFormMessreihe::diagrammBild(qreal faktor) {
  QImage bild(ChartMessreihe->size() * faktor, QImage::Format_ARGB32_Premultiplied);
  bild.setDevicePixelRatio(faktor);
  bild.fill(Qt::white);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  ChartMessreihe->render(&p);
  return bild;
}

void TFormMessreihe::BitBtnMessreiheBildClick() {
  if (laeuft()) return;
  const QString name = dialoge.dateiSpeichern(dateiDialoge::SaveDialogBild);
  if (name.isEmpty()) return;
  // The extension alone picks the format, ignoring case. Every other name gets PNG bytes.
  const bool alsPdf = name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
  const QString titel = ChartMessreihe->chart()->title();
  // On paper the chart is drawn straight onto the PDF: its lines and texts stay vectors.
  const QByteArray bytes =
      alsPdf ? papier::pdf(titel, ChartMessreihe->size(),
                           [this](QPainter& p) {
                             p.setRenderHint(QPainter::Antialiasing);
                             ChartMessreihe->render(&p);
                           })
             : pngBytes(diagrammBild(devicePixelRatioF()));
  if (const auto fehler = dateiSpeichern::schreiben(name, bytes)) dialoge.fehler(*fehler);
}

void TFormMessreihe::BitBtnMessreiheDateiClick() {
  if (laeuft()) return;
  const QString name = dialoge.dateiOeffnen(OpenDialogMessreiheListe);
  if (name.isEmpty()) return;
  std::ifstream f;
  std::vector<sudokuZeilen::TNummeriertesSudoku> liste;
  // The name is encoded in the platform's file-name encoding for std::ifstream.
  const std::string datei = QFile::encodeName(name).toStdString();
  if (const auto grund = leseDatei::oeffnen(datei, f)) {
    dialoge.fehler(QString::fromStdString(leseDatei::meldung(datei, *grund)));
    return;
  }
  // messMaxSudokus caps how many Sudokus are read from the file.
  std::optional<std::string> fehler = sudokuZeilen::listeLesen(f, liste, messMaxSudokus);
  // A file that reads without error but holds no Sudoku is still rejected.
  if (!fehler && liste.empty()) fehler = tr("Die Datei enthält kein Sudoku").toStdString();
  if (fehler) {
    dialoge.fehler(QStringLiteral("%1: %2").arg(QFileInfo(name).fileName(), QString::fromStdString(*fehler)));
    return;
  }
  // Replaced only after a complete, valid read.
  sudokuListe = std::move(liste);
  LabelMessreiheDatei->setText(tr("%1 (%2 Sudokus)").arg(QFileInfo(name).fileName()).arg(sudokuListe.size()));
}

// Closing this window stops a running series but does not wait for it. The Start handler finishes
// the unwinding afterwards.
void TFormMessreihe::closeEvent(QCloseEvent* event) {
  if (messung) messung->abbrechen();
  QWidget::closeEvent(event);
}

bool TFormMessreihe::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt == parentWidget()) {
    // The close is refused while a search runs. schliessenNachLauf makes BitBtnMessreiheStartClick
    // close the main window once the search has returned.
    if (ereignis->type() == QEvent::Close && messung) {
      // Never tear the windows down under a running search: stop it, close when it has unwound.
      schliessenNachLauf = true;
      messung->abbrechen();
      ereignis->ignore();
      return true;
    }
    // The series window goes with the main window.
    if (ereignis->type() == QEvent::Hide && !ereignis->spontaneous()) close();
  }
  // Every other event of the main window, and every event of other objects, passes on unchanged.
  return QWidget::eventFilter(objekt, ereignis);
}
