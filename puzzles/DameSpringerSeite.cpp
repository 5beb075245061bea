/*
 * Builds the queens/knight page and runs its searches. Each run asks the host for a run, replaces
 * the chosen puzzle's solver through loeserErneuern, searches, and shows the result through the
 * shared TGraphikDameSpringer, which draws into DrawGridDS and writes into EditDS. brettGroesse is
 * the one size used by the grid, the edge labels and new solvers. The solvers kept from the last
 * run may have another size, and the drawing object then shows an empty board for them. The edge
 * labels appear only while the knight is chosen.
 */
#include "puzzles/DameSpringerSeite.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "app/LeinwandWidget.h"
#include "app/Seitenbau.h"
#include "app/Dialoge.h"
#include "app/Steuerelemente.h"

namespace {
// gitterPixel: for the default 8 cells, 41 × 8 + 3 = 331 pixels on each side.
constexpr int zellGroesse = 40;
// n cells of 40 pixels and their lines, plus the frame.
int gitterPixel(int n) { return (zellGroesse + 1) * n + 3; }
}  // namespace

TDameSpringerSeite::TDameSpringerSeite(TSeitenHost& h)
    : TSeite(h, "TabSheetDameSpringer", tr("Damen/Springer"), tr("Dame/Springer")) {
  QWidget* seite = blatt();

  // Sized for the starting brettGroesse of 8; a size change resizes it again through gitterSetzen
  // and setFixedSize.
  DrawGridDS = new TLeinwandWidget(gitterPixel(brettGroesse), gitterPixel(brettGroesse), seite);
  DrawGridDS->setObjectName(QStringLiteral("DrawGridDS"));
  DrawGridDS->move(272, 16);
  DrawGridDS->setEnabled(false);  // shows only, takes no input
  EditDS = seitenbau::edit(seite, "EditDS", 24, 148, 153);
  EditDS->setReadOnly(true);
  // First of all pages: a missing queen picture is the first thing said at start-up.
  graphikDameSpringer = std::make_unique<TGraphikDameSpringer>(
      DrawGridDS->leinwand(), [this](const std::string& t) { EditDS->setText(QString::fromStdString(t)); }, host.laufSteuerung());

  PanelDS = new QFrame(seite);
  PanelDS->setObjectName(QStringLiteral("PanelDS"));
  PanelDS->setFrameStyle(QFrame::Panel | QFrame::Raised);
  PanelDS->setGeometry(24, 16, 185, 57);
  RadioButtonDame = seitenbau::radioButton(PanelDS, "RadioButtonDame", tr("Damen-Problem"), 12, 10, 160);
  RadioButtonSpringer =
      seitenbau::radioButton(PanelDS, "RadioButtonSpringer", tr("Springer-Reise"), 12, 31, 160);
  RadioButtonDame->setChecked(true);
  LabelDS = seitenbau::label(seite, "LabelDS", tr("Startfeld bei der Springer-Reise: oben links"), 24, 84);
  EditDameBrettGroesse = seitenbau::edit(seite, "EditDameBrettGroesse", 24, 112, 33);
  EditDameBrettGroesse->setReadOnly(true);
  // Constructed with 3, 8 and brettGroesse, the range of sizes the page offers; each step arrives
  // as UpDownDSBrettGroesseClick.
  UpDownDSBrettGroesse = new TUpDown(3, 8, brettGroesse, seite, EditDameBrettGroesse);
  UpDownDSBrettGroesse->setObjectName(QStringLiteral("UpDownDSBrettGroesse"));
  UpDownDSBrettGroesse->setGeometry(57, 112, 16, 21);

  BitBtnDSOne = seitenbau::bitBtn(seite, "BitBtnDSOne", tr("Eine Lösung"), 24, 188);
  BitBtnDSAll = seitenbau::bitBtn(seite, "BitBtnDSAll", tr("Alle Lösungen"), 24, 220);
  BitBtnDSDemo = seitenbau::bitBtn(seite, "BitBtnDSDemo", tr("Demonstration"), 24, 252);
  BitBtnDSDemo->setToolTip(tr("Demonstration einer Lösung"));
  CheckBoxWarnsdorff = seitenbau::checkBox(seite, "CheckBoxWarnsdorff", tr("Warnsdorff-Regel"), 24, 292, 160);
  CheckBoxWarnsdorff->setToolTip(tr("Zuerst das Feld, von dem aus die wenigsten Sprünge weiterführen"));
  seitenbau::gemerkt(CheckBoxWarnsdorff, QStringLiteral("DameSpringer/warnsdorff"));
  MemoDS = seitenbau::memo(seite, "MemoDS", 640, 16, 265, 121,
                           {tr("n Damen sollen auf einem n*n-Schachbrett so positioniert werden, dass sie sich "
                               "gegenseitig nicht bedrohen."),
                            tr("Ein Springer soll alle Felder auf einem Schachbrett genau einmal besuchen.")});

  // One column label and one row label for each column of the largest board. They are created
  // empty and tiny, and randBeschriften sets their text, place and visibility.
  for (int i = 0; i < 8; ++i) {
    const QByteArray nummer = QByteArray::number(i + 1);
    randSpalten.push_back(seitenbau::label(seite, QByteArray("LabelDSSpalte" + nummer).constData(), QString(), 0, 0, 1, 1));
    randZeilen.push_back(seitenbau::label(seite, QByteArray("LabelDSZeile" + nummer).constData(), QString(), 0, 0, 1, 1));
  }
  // Read from the back of a classroom as the board's numbers are.
  for (const auto* rand : {&randSpalten, &randZeilen}) {
    for (QLabel* l : *rand) {
      QFont f = l->font();
      f.setBold(true);
      l->setFont(f);
    }
  }

  DrawGridDS->leinwand().gitterSetzen(brettGroesse, brettGroesse, zellGroesse, zellGroesse, 1);
  DrawGridDS->setFixedSize(gitterPixel(brettGroesse), gitterPixel(brettGroesse));
  randBeschriften();
  // These solvers have no drawing object, so showing the page before any run draws an empty board
  // of the right size.
  dameAll = std::make_unique<TDameAll>(brettGroesse);
  springerAll = std::make_unique<TSpringerAll>(brettGroesse);
  graphikDameSpringer->brettLoeschen();

  connect(UpDownDSBrettGroesse, &TUpDown::klick, this, &TDameSpringerSeite::UpDownDSBrettGroesseClick);
  connect(BitBtnDSOne, &QPushButton::clicked, this, &TDameSpringerSeite::BitBtnDSOneClick);
  connect(BitBtnDSDemo, &QPushButton::clicked, this, &TDameSpringerSeite::BitBtnDSDemoClick);
  connect(BitBtnDSAll, &QPushButton::clicked, this, &TDameSpringerSeite::BitBtnDSAllClick);
  connect(RadioButtonSpringer, &QRadioButton::toggled, this, &TDameSpringerSeite::randBeschriften);
}

void TDameSpringerSeite::randBeschriften() {
  const bool springer = RadioButtonSpringer->isChecked();
  // Beside the cells as the grid draws them: the image lies inside the widget's frame.
  const QPoint bild = DrawGridDS->pos() + DrawGridDS->contentsRect().topLeft();
  constexpr int abstand = 3;  // from the board's edge
  constexpr int zeilenBreite = 16;
  constexpr int spaltenHoehe = 16;
  // Labels beyond the current size stay hidden: with brettGroesse 5, labels 5 to 7 are hidden, and
  // all of them are hidden for the queens.
  for (int i = 0; i < static_cast<int>(randSpalten.size()); ++i) {
    const bool da = springer && i < brettGroesse;
    QLabel* spalte = randSpalten[static_cast<std::size_t>(i)];
    QLabel* zeile = randZeilen[static_cast<std::size_t>(i)];
    spalte->setVisible(da);
    zeile->setVisible(da);
    if (!da) continue;
    // The diagonal cell (i, i) gives both column i's left edge and width and row i's top edge and
    // height.
    const QRect zelle = DrawGridDS->leinwand().zellRechteck(i, i).translated(bild);
    spalte->setText(QString::fromStdString(brettSpalte(i)));
    spalte->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Column labels sit just under the widget's bottom edge; row labels end abstand pixels left of
    // its left edge.
    spalte->setGeometry(zelle.left(), DrawGridDS->geometry().bottom() + 1 + abstand, zelle.width(), spaltenHoehe);
    zeile->setText(QString::fromStdString(brettZeile(i, brettGroesse)));
    zeile->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    zeile->setGeometry(DrawGridDS->x() - abstand - zeilenBreite, zelle.top(), zeilenBreite, zelle.height());
  }
}

TDameSpringerSeite::~TDameSpringerSeite() = default;

// The cancel target follows the radio buttons: the flag of the current solver of the chosen
// puzzle, or null when there is none.
bool* TDameSpringerSeite::abbruchZiel() {
  if (dameGewaehlt()) return dameAll ? &dameAll->abbruch : nullptr;
  return springerAll ? &springerAll->abbruch : nullptr;
}

// The picture is the board plus whichever edge labels are visible on the page; hidden labels are
// left out.
std::vector<TBildTeil> TDameSpringerSeite::bildTeile() const {
  std::vector<TBildTeil> teile = {{DrawGridDS}};
  for (const auto* rand : {&randSpalten, &randZeilen})
    for (QLabel* l : *rand)
      if (l->isVisibleTo(blatt())) teile.push_back({l});
  return teile;
}

bool TDameSpringerSeite::dameGewaehlt() const { return RadioButtonDame->isChecked(); }

void TDameSpringerSeite::TabSheetDameSpringerShow() {
  // During this page's own run the board shows the run's steps or the solution being stepped
  // through; the solver's board would not (after all solutions it is empty).
  if (!host.laufAuf(*this)) {
    if (dameGewaehlt()) {
      graphikDameSpringer->brettZeichnen(*dameAll);
    } else {
      graphikDameSpringer->brettZeichnen(*springerAll);
    }
  }
  host.meldungAnzeigen();
}

// Only the grid and its labels change. The kept solvers keep their old size, so brettZeichnen
// draws nothing of them until the next run.
void TDameSpringerSeite::UpDownDSBrettGroesseClick(bool hoch) {
  brettGroesse += hoch ? 1 : -1;
  DrawGridDS->leinwand().gitterSetzen(brettGroesse, brettGroesse, zellGroesse, zellGroesse, 1);
  DrawGridDS->setFixedSize(gitterPixel(brettGroesse), gitterPixel(brettGroesse));
  randBeschriften();
  EditDS->clear();
  graphikDameSpringer->brettLoeschen();
}

void TDameSpringerSeite::BitBtnDSOneClick() { dameSpringerEineLoesungSuchen(false); }

void TDameSpringerSeite::BitBtnDSDemoClick() {
  // The text is cleared inside the demonstration callback, before the search starts.
  host.demonstrieren([this] {
    EditDS->clear();
    dameSpringerEineLoesungSuchen(true);
  });
}

void TDameSpringerSeite::BitBtnDSAllClick() { dameSpringerAlleLoesungenSuchen(); }

void TDameSpringerSeite::warteText(const QString& text) {
  EditDS->setText(text);
  host.ereignisseSofortVerarbeiten();
}

void TDameSpringerSeite::keineLoesungMelden(bool dame) {
  host.dialoge().information(dame ? tr("Es gibt keine Lösung des Damenproblems")
                                  : tr("Es gibt keine Lösung des Springerproblems"));
}

// The old solver is destroyed before the new one is constructed; the knight's solver also gets the
// drawing object and the Warnsdorff choice.
TBackAll& TDameSpringerSeite::loeserErneuern(bool dame) {
  TBackAll* loeser = nullptr;
  if (dame) {
    dameAll.reset();
    dameAll = std::make_unique<TDameAll>(brettGroesse, graphikDameSpringer.get());
    loeser = dameAll.get();
  } else {
    springerAll.reset();
    springerAll = std::make_unique<TSpringerAll>(brettGroesse, graphikDameSpringer.get(),  // draws the 1
                                                 CheckBoxWarnsdorff->isChecked());
    loeser = springerAll.get();
  }
  // Binds the solver to the host's run control, so its pauses and demonstration checks follow this
  // run.
  loeser->laufSteuerungSetzen(host.laufSteuerung());
  return *loeser;
}

void TDameSpringerSeite::dameSpringerEineLoesungSuchen(bool demo) {
  const bool dame = dameGewaehlt();
  EditDS->clear();
  graphikDameSpringer->brettLoeschen();
  // Only the knight on 8×8, the one single-solution search the wait text calls long, gets a cancel
  // button; for example, queens on 8×8 or the knight on 7×7 run without one.
  const auto lauf = host.laufBeginnen(
      *this, {.demonstration = demo, .knoepfe = !dame && brettGroesse == 8 ? TButtonSorte::abbrechen : TButtonSorte::keinButton});
  // With Warnsdorff's rule the tour is there at once.
  if (!dame && brettGroesse == 8 && !CheckBoxWarnsdorff->isChecked()) warteText(tr("Bitte warten - es dauert lange"));
  TBackAll& loeser = loeserErneuern(dame);
  bool erfolgreich = false;
  loeser.sucheEineLoesung(erfolgreich);
  // The cancel is checked first: a cancelled search is neither reported as unsolvable nor shown.
  if (loeser.abbruch) {
    graphikDameSpringer->brettLoeschen();  // a cancelled search leaves nothing behind
  } else if (!erfolgreich) {
    keineLoesungMelden(dame);
  } else if (dame) {
    graphikDameSpringer->zeigeEineDamenLoesung(*dameAll);
  } else {
    graphikDameSpringer->zeigeEineSpringerLoesung(*springerAll);
  }
  EditDS->clear();
}

void TDameSpringerSeite::dameSpringerAlleLoesungenSuchen() {
  const bool dame = dameGewaehlt();
  // All knight's tours are searched only up to 5×5; larger boards are refused before any run
  // begins.
  if (!dame && brettGroesse > 5) {
    host.dialoge().information(tr("Brettgroesse auf 5*5 verringern"));
    return;
  }
  EditDS->clear();
  graphikDameSpringer->brettLoeschen();
  // The lauf object is kept so that weiterAnbieten can be called on it while the solutions are
  // shown.
  auto lauf = host.laufBeginnen(*this, {.knoepfe = TButtonSorte::abbrechen});
  if (!dame) warteText(tr("Bitte warten - es dauert"));
  TBackAll& loeser = loeserErneuern(dame);
  bool erfolgreich = false;
  loeser.sucheAlleLoesungen(erfolgreich);
  if (loeser.abbruch) {
    graphikDameSpringer->brettLoeschen();
  } else if (!erfolgreich) {
    keineLoesungMelden(dame);
  } else {
    // Offers "Weiter" before the solutions are stepped through, since loesungenZeigen waits for it
    // after each one.
    lauf->weiterAnbieten();
    if (dame) {
      graphikDameSpringer->zeigeAlleDamenLoesungen(*dameAll);
    } else {
      graphikDameSpringer->zeigeAlleSpringerLoesungen(*springerAll);
    }
  }
  // Releasing lauf ends the run here rather than at the end of the scope.
  lauf.reset();
  EditDS->clear();
}
