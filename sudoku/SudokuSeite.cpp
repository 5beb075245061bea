/*
 * Builds the Sudoku page: a 9 × 9 text grid for entry, buttons for files and for the generator,
 * solve and demonstration buttons with their order choices, the candidate grid and a separate
 * explanation window. Besides the text, the page keeps two grids. sudoFeld is the working Sudoku.
 * sudoAnffeld is the start Sudoku: the delegate paints its nonzero cells red, and reset brings it
 * back. A solve reads the text grid into both, builds a TSudokuMitGraphik for the run and drops it
 * afterwards. While that object exists, abbruchZiel points at its abort flag. User changes are
 * recorded in bearbeitung under a name.
 */
#include "sudoku/SudokuSeite.h"

#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <array>

#include "app/Arbeitsblatt.h"
#include "app/DateiSpeichern.h"
#include "app/LeinwandWidget.h"
#include "app/Seitenbau.h"
#include "app/Symbole.h"
#include "app/StringGrid.h"
#include "app/Dialoge.h"
#include "app/Steuerelemente.h"
#include "sudoku/SudokuDatei.h"
#include "sudoku/Sudgenerator.h"
#include "sudoku/sudoku2.h"

namespace {
using R = TSudokuReihenfolge;

// Cells with a digit are yellow, a given digit red and a found one black; empty cells and the
// headings keep the grid's own drawing.
class TSudokuDelegate : public stringGrid::TZellDelegate {
 public:
  // vorgegeben tells, for a column and row of the grid, whether that digit belongs to the start
  // Sudoku and is to be drawn in red.
  TSudokuDelegate(QObject* eltern, std::function<bool(int32_t c, int32_t r)> vorgegeben)
      : TZellDelegate(eltern), vorgegeben(std::move(vorgegeben)) {}

  void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QString text = index.data().toString();
    // Cells that are not selectable and empty cells use the standard drawing, without the yellow.
    if (!(index.flags() & Qt::ItemIsSelectable) || text.isEmpty()) {
      QStyledItemDelegate::paint(maler, option, index);
      return;
    }
    maler->save();
    maler->fillRect(option.rect, Qt::yellow);
    if (option.state & QStyle::State_Selected) {
      // The current cell keeps a visible frame on its yellow.
      maler->setPen(QPen(option.palette.color(QPalette::Highlight), 2));
      maler->drawRect(option.rect.adjusted(1, 1, -1, -1));
    }
    maler->setFont(option.font);
    // The model's column and row are passed as they are. Row 0 and column 0 are headings, so cells
    // 1..9 match the Sudoku's own coordinates.
    maler->setPen(vorgegeben(index.column(), index.row()) ? Qt::red : Qt::black);
    maler->drawText(option.rect, Qt::AlignCenter, text);
    maler->restore();
  }

 private:
  std::function<bool(int32_t c, int32_t r)> vorgegeben;
};

// A small grid with an arrow turning back: the start Sudoku again.
QIcon zuruecksetzenSymbol() {
  return symbole::gemalt([](QPainter& p) {
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
    p.setBrush(QColor(0xFF, 0xF4, 0xA0));
    p.drawRect(QRectF(7.5, 7.5, 13, 13));
    p.drawLine(QPointF(11.8, 7.5), QPointF(11.8, 20.5));
    p.drawLine(QPointF(16.2, 7.5), QPointF(16.2, 20.5));
    p.drawLine(QPointF(7.5, 11.8), QPointF(20.5, 11.8));
    p.drawLine(QPointF(7.5, 16.2), QPointF(20.5, 16.2));
    QPainterPath bogen;
    // The arc runs from 20° through 200° around the top left. currentPosition then gives its end,
    // and the arrowhead triangle is drawn there.
    bogen.arcMoveTo(QRectF(2, 2, 14, 14), 20);
    bogen.arcTo(QRectF(2, 2, 14, 14), 20, 200);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x20, 0x60, 0xC0), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(bogen);
    const QPointF ende = bogen.currentPosition();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x60, 0xC0));
    p.drawPolygon(QPolygonF({ende + QPointF(-3.5, -2.5), ende + QPointF(3.5, -1.5), ende + QPointF(0.5, 4)}));
  });
}
// A small Sudoku with a spark: a new one.
QIcon erzeugenSymbol() {
  return symbole::gemalt([](QPainter& p) {
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 8.5, 13, 13));
    p.drawLine(QPointF(6.8, 8.5), QPointF(6.8, 21.5));
    p.drawLine(QPointF(11.2, 8.5), QPointF(11.2, 21.5));
    p.drawLine(QPointF(2.5, 12.8), QPointF(15.5, 12.8));
    p.drawLine(QPointF(2.5, 17.2), QPointF(15.5, 17.2));
    // One red cell in the middle of the small grid stands for a digit.
    p.fillRect(QRectF(7.3, 13.3, 3.4, 3.4), QColor(0xD0, 0x20, 0x20));
    // A four-pointed spark at the top right.
    QPainterPath stern;
    const QPointF m(17.5, 6.5);
    stern.moveTo(m + QPointF(0, -6));
    stern.lineTo(m + QPointF(1.5, -1.5));
    stern.lineTo(m + QPointF(6, 0));
    stern.lineTo(m + QPointF(1.5, 1.5));
    stern.lineTo(m + QPointF(0, 6));
    stern.lineTo(m + QPointF(-1.5, 1.5));
    stern.lineTo(m + QPointF(-6, 0));
    stern.lineTo(m + QPointF(-1.5, -1.5));
    stern.closeSubpath();
    p.setPen(QPen(QColor(0xB0, 0x80, 0x00), 0.8));
    p.setBrush(QColor(0xFF, 0xD0, 0x20));
    p.drawPath(stern);
  });
}
}  // namespace

TSudokuSeite::TSudokuSeite(TSeitenHost& h)
    : TSeite(h, "TabSheetSudoku", tr("Sudoku"), tr("Sudoku")) {
  QWidget* seite = blatt();

  LabelSudokufeld = seitenbau::label(seite, "LabelSudokufeld", tr("Sudoku-Feld"), 16, 6);
  QFont ziffern = seite->font();
  ziffern.setPixelSize(14);
  ziffern.setBold(true);
  StringGridSudoku = new TSudokuGitter(seite, ziffern);
  StringGridSudoku->move(16, 24);
  StringGridSudoku->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
  // The range check keeps heading cells, with c or r equal to 0, from being looked up in
  // sudoAnffeld.
  StringGridSudoku->setItemDelegate(new TSudokuDelegate(StringGridSudoku, [this](int32_t c, int32_t r) {
    return c >= 1 && c <= 9 && r >= 1 && r <= 9 && sudoAnffeld(c, r) != 0;
  }));
  stringGrid::tastenHandlerSetzen(StringGridSudoku,
                                  [this](QObject* q, QKeyEvent* t) { return StringGridSudokuKeyDown(q, t); });
  stringGrid::kopfzellenSperren(StringGridSudoku, 1, 1);
  // Each finished edit is recorded. It is named as a deletion when the cell is left blank and as
  // an entry otherwise.
  stringGrid::bearbeitetSetzen(StringGridSudoku, this, [this](const QString& neu) {
    bearbeitung.festhalten(neu.trimmed().isEmpty() ? tr("Ziffer löschen") : tr("Ziffer eingeben"));
  });
  StringGridSudoku->setCurrentCell(1, 1);

  auto werkzeug = [&](const char* name, const QString& hinweis, const QIcon& bild, int x) {
    TSpeedButton* b = seitenbau::speedButton(seite, name, hinweis, x, 24, 28, 28);
    b->setIcon(bild);
    b->setIconSize(QSize(22, 22));
    return b;
  };
  SpeedButtonSudokuNeu = werkzeug("SpeedButtonSudokuNeu", tr("Sudoku löschen"), symbole::dateiNeu(), 296);
  SpeedButtonSudokuOeffnen =
      werkzeug("SpeedButtonSudokuOeffnen", tr("Sudoku laden"), symbole::dateiOeffnen(), 326);
  SpeedButtonSudokuSpeichern =
      werkzeug("SpeedButtonSudokuSpeichern", tr("Sudoku speichern"), symbole::dateiSpeichern(), 356);
  SpeedButtonSudokuReset =
      werkzeug("SpeedButtonSudokuReset", tr("Sudoku zurücksetzen"), zuruecksetzenSymbol(), 386);
  SpeedButtonSudokuErzeugen =
      werkzeug("SpeedButtonSudokuErzeugen", tr("Sudoku erzeugen"), erzeugenSymbol(), 416);
  EditStufe = seitenbau::edit(seite, "EditStufe", 452, 27, 60, 22);
  EditStufe->setReadOnly(true);
  EditStufe->setToolTip(tr("Schwierigkeitsgrad des erzeugten Sudokus"));
  BitBtnErlaeuterung = seitenbau::bitBtn(seite, "BitBtnErlaeuterung", tr("Erläuterung"), 520, 26, 100);
  BitBtnErlaeuterung->setToolTip(tr("Erläuterung des Generator-Algorithmus"));
  BitBtnArbeitsblatt = seitenbau::bitBtn(seite, "BitBtnArbeitsblatt", tr("Arbeitsblatt"), 628, 26, 100);
  BitBtnArbeitsblatt->setToolTip(tr("Sudokus für ein Arbeitsblatt erzeugen und drucken"));
  // Created here, so abbruchZiel can hand over the worksheet's abort flag whenever no solve is
  // running.
  arbeitsblatt = std::make_unique<TSudokuArbeitsblatt>(host, *this);

  BitBtnSudokuOne = seitenbau::bitBtn(seite, "BitBtnSudokuOne", tr("Eine Lösung"), 296, 68);
  BitBtnDemoSudoku = seitenbau::bitBtn(seite, "BitBtnDemoSudoku", tr("Demonstration"), 296, 100);
  // The two radio pairs are two groups: the first has the page as its parent.
  RadioButtonSudokuKombinatorik = seitenbau::radioButton(seite, "RadioButtonSudokuKombinatorik",
                                                         tr("Kombinatorik und ggf. Backtracking"), 296, 140, 240);
  RadioButtonSudokuBacktracking =
      seitenbau::radioButton(seite, "RadioButtonSudokuBacktracking", tr("Nur Backtracking"), 296, 162, 240);
  RadioButtonSudokuKombinatorik->setChecked(true);

  LabelSudokuVersuche = seitenbau::label(seite, "LabelSudokuVersuche",
                                         tr("Anzahl der Versuchszüge beim Backtracking"), 296, 194);
  EditSudokuVersuche = seitenbau::edit(seite, "EditSudokuVersuche", 296, 212, 121);
  EditSudokuVersuche->setReadOnly(true);

  GroupBoxSudokuBacktracking = new QGroupBox(tr("Vorgehensweise beim Backtracking"), seite);
  GroupBoxSudokuBacktracking->setObjectName(QStringLiteral("GroupBoxSudokuBacktracking"));
  GroupBoxSudokuBacktracking->setGeometry(560, 62, 281, 144);
  RadioButtonSudokuSpaltenweise = seitenbau::radioButton(GroupBoxSudokuBacktracking, "RadioButtonSudokuSpaltenweise",
                                                         tr("Spaltenweise"), 14, 22, 120);
  RadioButtonSudokuZeilenweise = seitenbau::radioButton(GroupBoxSudokuBacktracking, "RadioButtonSudokuZeilenweise",
                                                        tr("Zeilenweise"), 14, 42, 120);
  RadioButtonSudokuBlockweise = seitenbau::radioButton(GroupBoxSudokuBacktracking, "RadioButtonSudokuBlockweise",
                                                       tr("Blockweise"), 14, 62, 120);
  RadioButtonSudokuWenigste = seitenbau::radioButton(GroupBoxSudokuBacktracking, "RadioButtonSudokuWenigste",
                                                     tr("Wenigste Kandidaten zuerst"), 14, 82, 250);
  // Row-wise is the default order, and also the base order for "Wenigste Kandidaten zuerst".
  RadioButtonSudokuZeilenweise->setChecked(true);
  QLabel* hinweis = seitenbau::label(
      GroupBoxSudokuBacktracking, "LabelSudokuVorgehensweise",
      tr("Die Vorgehensweise kann u.U. erhebliche Auswirkungen auf die Laufzeit haben."), 14, 104, 256, 32);
  hinweis->setWordWrap(true);

  MemoBlocknummerierung = seitenbau::memo(seite, "MemoBlocknummerierung", 864, 24, 185, 76,
                                          {tr("Blocknummerierung:"), QStringLiteral("1      2      3"),
                                           QStringLiteral("4      5      6  "), QStringLiteral("7      8      9")});
  MemoRegeln = seitenbau::memo(seite, "MemoRegeln", 864, 108, 185, 108,
                               {tr("Implementierte Methoden:"), tr("Naked Single/Pair/Triple/Quad,"),
                                tr("Hidden Single/Pair/Triple/Quad,"), tr("Pointing Pair/Triple,"),
                                tr("Single-Cycle,"), QStringLiteral("Y-Wing")});
  for (QPlainTextEdit* m : {MemoBlocknummerierung, MemoRegeln}) {
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }

  LabelSudokuKandidaten = seitenbau::label(seite, "LabelSudokuKandidaten", tr("Kandidatenfeld"), 16, 248);
  DrawGridSudokuKandidaten = new TLeinwandWidget(10, 10, seite);
  DrawGridSudokuKandidaten->setObjectName(QStringLiteral("DrawGridSudokuKandidaten"));
  // The grid is set up before anBildAnpassen, so the widget takes the size of the finished image.
  sudokuBild::gitterEinrichten(DrawGridSudokuKandidaten->leinwand());
  DrawGridSudokuKandidaten->anBildAnpassen();
  DrawGridSudokuKandidaten->move(16, 266);

  // The explanation is a window of its own: the page has no room for it that the user would not
  // need meanwhile, and a window can be moved aside or kept open while Sudokus are generated.
  PanelErlaeuterung = new QFrame(host.hauptfenster(), Qt::Dialog);
  PanelErlaeuterung->setObjectName(QStringLiteral("PanelErlaeuterung"));
  PanelErlaeuterung->setWindowTitle(tr("Erläuterung des Generator-Algorithmus"));
  PanelErlaeuterung->setFixedSize(600, 250);
  QStringList erlaeuterung;
  for (const std::string& zeile : TSudokuGenerator::erlaeuterung()) erlaeuterung << QString::fromStdString(zeile);
  MemoErlaeuterung = seitenbau::memo(PanelErlaeuterung, "MemoErlaeuterung", 8, 8, 584, 200, erlaeuterung, true);
  MemoErlaeuterung->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  BitBtnSchliessenErlaeuterung = seitenbau::bitBtn(PanelErlaeuterung, "BitBtnSchliessenErlaeuterung",
                                                   tr("Schließen"), 503, 216, 89);
  PanelErlaeuterung->hide();

  formSudoku = new TFormSudoku(host.hauptfenster());

  connect(SpeedButtonSudokuNeu, &QToolButton::clicked, this, &TSudokuSeite::SpeedButtonSudokuNeuClick);
  connect(SpeedButtonSudokuOeffnen, &QToolButton::clicked, this, &TSudokuSeite::SpeedButtonSudokuOeffnenClick);
  connect(SpeedButtonSudokuSpeichern, &QToolButton::clicked, this, &TSudokuSeite::SpeedButtonSudokuSpeichernClick);
  connect(SpeedButtonSudokuReset, &QToolButton::clicked, this, &TSudokuSeite::SpeedButtonSudokuResetClick);
  connect(SpeedButtonSudokuErzeugen, &QToolButton::clicked, this, &TSudokuSeite::SpeedButtonSudokuErzeugenClick);
  connect(BitBtnErlaeuterung, &QPushButton::clicked, this, &TSudokuSeite::BitBtnErlaeuterungClick);
  connect(BitBtnSchliessenErlaeuterung, &QPushButton::clicked, this,
          &TSudokuSeite::BitBtnSchliessenErlaeuterungClick);
  connect(BitBtnSudokuOne, &QPushButton::clicked, this, &TSudokuSeite::BitBtnSudokuOneClick);
  connect(BitBtnDemoSudoku, &QPushButton::clicked, this, &TSudokuSeite::BitBtnDemoSudokuClick);
  connect(BitBtnArbeitsblatt, &QPushButton::clicked, this, &TSudokuSeite::BitBtnArbeitsblattClick);
  // The edit record starts from the empty page built above.
  bearbeitung.neuBeginnen();
}

TSudokuSeite::~TSudokuSeite() = default;

// During a solve, abort goes to its solver. At any other time it goes to the worksheet's
// generation.
bool* TSudokuSeite::abbruchZiel() { return sudokuMitGraphik ? &sudokuMitGraphik->abbruch : arbeitsblatt->abbruchZiel(); }

QWidget* TSudokuSeite::fokusWidget() const { return StringGridSudoku; }

// The callback keeps the raw grid pointer, so the grid has to outlive every solver that writes
// through it.
TSudokuMitGraphik::TGitterAusgabe TSudokuSeite::ausgabe(TSudokuGitter* gitter) {
  return [gitter](int32_t c, int32_t r, const std::string& text) {
    gitter->zelleSetzen(c, r, QString::fromStdString(text));
  };
}

bool TSudokuSeite::StringGridSudokuKeyDown(QObject* quelle, QKeyEvent* taste) {
  return stringGrid::tasteUmlaufend(StringGridSudoku, quelle, taste);
}

// Clears the text, the candidate cells, both grids and the level together, and records all of it
// as one edit.
void TSudokuSeite::SpeedButtonSudokuNeuClick() {
  for (int32_t c = 1; c <= 9; ++c) {
    for (int32_t r = 1; r <= 9; ++r) {
      StringGridSudoku->zelleSetzen(c, r, QString());
      sudokuBild::zelleLeeren(DrawGridSudokuKandidaten->leinwand(), c, r);
    }
  }
  sudoFeld = TSudokuFeld{};
  sudoAnffeld = TSudokuFeld{};
  EditStufe->clear();
  bearbeitung.festhalten(tr("Sudoku löschen"));
}

// A snapshot of the page: the typed text of each cell, stored at TSudokuFeld::index(c, r), plus
// both grids and the level text. eingabeSetzen restores it.
TSudokuEingabe TSudokuSeite::eingabe() const {
  TSudokuEingabe e{{}, sudoFeld, sudoAnffeld, EditStufe->text()};
  for (int32_t c = 1; c <= 9; ++c)
    for (int32_t r = 1; r <= 9; ++r) e.zellen[static_cast<std::size_t>(TSudokuFeld::index(c, r))] = StringGridSudoku->zelle(c, r);
  return e;
}

void TSudokuSeite::eingabeSetzen(const TSudokuEingabe& e) {
  sudoFeld = e.feld;
  sudoAnffeld = e.anfang;
  // The grids are drawn first and the typed text is written over them afterwards. In the other
  // order, text that was typed but never read would be lost.
  sudokuFeldZeigen();
  // The grid as it was typed, which may differ from the Sudoku last read from it.
  for (int32_t c = 1; c <= 9; ++c)
    for (int32_t r = 1; r <= 9; ++r) StringGridSudoku->zelleSetzen(c, r, e.zellen[static_cast<std::size_t>(TSudokuFeld::index(c, r))]);
  EditStufe->setText(e.stufe);
}

void TSudokuSeite::SpeedButtonSudokuOeffnenClick() {
  const QString name = host.dialoge().dateiOeffnen(dateiDialoge::OpenDialogSudoku);
  if (!name.isEmpty()) sudokuLaden(name);
}

// gelesen reaches the page only when reading succeeds. A refused file shows its reason and changes
// nothing. A loaded Sudoku starts a new edit record.
void TSudokuSeite::sudokuLaden(const QString& name) {
  TSudokuFeld gelesen;
  if (auto fehler = sudokuDatei::sudokuLesen(QFile::encodeName(name).toStdString(), gelesen)) {
    host.dialoge().fehler(QString::fromStdString(*fehler));
    return;
  }
  sudoFeld = gelesen;
  sudoAnffeld = sudoFeld;
  sudokuFeldZeigen();
  EditStufe->clear();
  bearbeitung.neuBeginnen();
}

void TSudokuSeite::SpeedButtonSudokuSpeichernClick() {
  // Read aside: a save that is cancelled or fails must leave the start Sudoku alone, or
  // "Sudoku zurücksetzen" would no longer bring the puzzle back after a solve.
  TSudokuFeld feld = sudoFeld;
  // gitterLesen reports invalid or missing input itself. Nothing is saved then.
  if (!gitterLesen(feld)) return;
  const QString name = host.dialoge().dateiSpeichern(dateiDialoge::SaveDialogSudoku);
  if (name.isEmpty()) return;
  const std::string bytes = sudokuDatei::sudokuBytes(feld);
  if (auto grund = dateiSpeichern::schreiben(name, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())))) {
    host.dialoge().fehler(*grund);
    return;
  }
  // Only after a successful write do both grids take the typed Sudoku. The repaint then shows all
  // of its digits in red as given.
  sudoFeld = feld;
  sudoAnffeld = feld;
  StringGridSudoku->viewport()->update();
  bearbeitung.gespeichert();
}

void TSudokuSeite::SpeedButtonSudokuResetClick() {
  // The working grid goes back to the start Sudoku, and the move count of the last solve is
  // cleared.
  sudoFeld = sudoAnffeld;
  sudokuFeldZeigen();
  EditSudokuVersuche->clear();
  bearbeitung.festhalten(tr("Sudoku zurücksetzen"));
}

void TSudokuSeite::SpeedButtonSudokuErzeugenClick() {
  sudokuErzeugen();
  // The new Sudoku replaces what was typed, once the run that made it has ended.
  bearbeitung.festhalten(tr("Sudoku erzeugen"));
}

void TSudokuSeite::BitBtnErlaeuterungClick() {
  // Placed only when hidden, so a window the user has moved keeps its place when shown again.
  if (!PanelErlaeuterung->isVisible()) erlaeuterungPlatzieren();
  PanelErlaeuterung->show();
  PanelErlaeuterung->raise();
  PanelErlaeuterung->activateWindow();
}

void TSudokuSeite::erlaeuterungPlatzieren() {
  // Beside the main window where the screen has room; otherwise in the screen's lower right
  // corner, over the right of the candidate grid, which is blank between runs.
  const QScreen* bildschirm = host.hauptfenster()->screen();
  if (!bildschirm) return;
  const QRect frei = bildschirm->availableGeometry();
  const QRect fenster = host.hauptfenster()->frameGeometry();
  const QSize groesse = PanelErlaeuterung->frameGeometry().size();
  QPoint ort(fenster.right() + 1, fenster.top());
  // Example: if the main window ends near the screen's right edge, the panel goes to its left. If
  // that leaves the screen too, the panel goes to the lower right corner of the free area.
  if (ort.x() + groesse.width() > frei.right() + 1) ort.setX(fenster.left() - groesse.width());
  if (ort.x() < frei.left()) ort = frei.bottomRight() - QPoint(groesse.width(), groesse.height()) + QPoint(1, 1);
  // The max keeps the clamp's upper bound from falling below frei.top() when the panel is taller
  // than the free area.
  ort.setY(std::clamp(ort.y(), frei.top(), std::max(frei.top(), frei.bottom() + 1 - groesse.height())));
  PanelErlaeuterung->move(ort);
}

void TSudokuSeite::BitBtnSchliessenErlaeuterungClick() { PanelErlaeuterung->hide(); }

void TSudokuSeite::BitBtnArbeitsblattClick() { arbeitsblatt->ausgeben(); }

void TSudokuSeite::sudokuErzeugen() {
  // The generator's trial solves are no search of the user's: their moves are not counted.
  auto lauf = host.laufBeginnen(*this, {.zaehlerZeigen = false});
  // After the run switch, which names the running page: this is what the user is to read now.
  host.laufSteuerung().meldung(tr("Bitte warten").toStdString());
  // Lets the message appear before the generator blocks the event loop.
  host.ereignisseSofortVerarbeiten();
  TStufe stufe = TStufe::keine;
  {
    // The block ends the generator's life before the grid is drawn.
    TSudokuGenerator generator(host.laufSteuerung());
    generator.erzeuge(stufe);
    sudoFeld = generator.f;
    sudoAnffeld = generator.f;
  }
  sudokuFeldZeigen();
  EditSudokuVersuche->clear();
  // The level comes from the generator's own run and is shown as its text.
  EditStufe->setText(QString::fromStdString(TSudokuGenerator::stufenText(stufe)));
}

void TSudokuSeite::sudokuFeldZeigen() {
  for (int32_t c = 1; c <= 9; ++c) {
    for (int32_t r = 1; r <= 9; ++r) {
      // Digit 0 is shown as an empty cell.
      StringGridSudoku->zelleSetzen(c, r, sudoFeld(c, r) == 0 ? QString() : QString::number(sudoFeld(c, r)));
      sudokuBild::zelleLeeren(DrawGridSudokuKandidaten->leinwand(), c, r);
    }
  }
  sudokuBild::gridSudokuLinienZeichnen(DrawGridSudokuKandidaten->leinwand());
  // The colours of the digits follow sudoAnffeld.
  StringGridSudoku->viewport()->update();
}

void TSudokuSeite::sudokuEinlesen(bool& fehler) {
  // sudoAnffeld takes the read grid only when the whole text grid was valid.
  fehler = !gitterLesen(sudoFeld);
  if (fehler) return;
  sudoAnffeld = sudoFeld;
  StringGridSudoku->viewport()->update();
}

bool TSudokuSeite::gitterLesen(TSudokuFeld& feld) {
  bool fehler = false;
  bool eingabe = false;
  // The outer condition and the inner break together end both loops at the first bad cell. For
  // example, "5" gives 5, but "0", "10" or "x" stop the reading with the error message.
  for (int32_t c = 1; c <= 9 && !fehler; ++c) {
    for (int32_t r = 1; r <= 9; ++r) {
      const QString text = StringGridSudoku->zelle(c, r).trimmed();
      int32_t wert = 0;
      if (!text.isEmpty()) {
        eingabe = true;
        bool zahl = false;
        wert = text.toInt(&zahl);
        if (!zahl || wert < 1 || wert > 9) {
          host.dialoge().fehler(tr("Ganze Zahlen zwischen 1 und 9 eingeben"));
          fehler = true;
          break;
        }
      }
      feld(c, r) = static_cast<TZiffern>(wert);
    }
  }
  if (fehler) return false;
  // A grid with every cell blank is refused, even though each cell on its own is valid.
  if (!eingabe) {
    host.dialoge().fehler(tr("Es sind keine Eingaben vorhanden"));
    return false;
  }
  return true;
}

void TSudokuSeite::BitBtnSudokuOneClick() { sudokuLauf(false); }

void TSudokuSeite::BitBtnDemoSudokuClick() {
  // The demonstration fills the grid, which is also its input: a step back starts again from
  // the Sudoku as it was entered.
  std::array<QString, 81> eingabe;
  // A local row-major layout, (r − 1)·9 + c − 1. It is used only inside this method and its
  // lambda.
  for (int32_t c = 1; c <= 9; ++c)
    for (int32_t r = 1; r <= 9; ++r) eingabe[static_cast<std::size_t>((r - 1) * 9 + c - 1)] = StringGridSudoku->zelle(c, r);
  // Only cells whose text differs are rewritten, so a repeated start leaves matching cells
  // untouched.
  host.demonstrieren([this, eingabe] {
    for (int32_t c = 1; c <= 9; ++c) {
      for (int32_t r = 1; r <= 9; ++r) {
        const QString& text = eingabe[static_cast<std::size_t>((r - 1) * 9 + c - 1)];
        if (StringGridSudoku->zelle(c, r) != text) StringGridSudoku->zelleSetzen(c, r, text);
      }
    }
    sudokuLauf(true);
  });
}

void TSudokuSeite::sudokuLauf(bool demo) {
  // The run stays open for the whole solve and ends when lauf goes out of scope.
  const auto lauf = host.laufBeginnen(*this, {.demonstration = demo, .knoepfe = TButtonSorte::abbrechen});
  EditSudokuVersuche->clear();
  sudokuLoesen();
}

void TSudokuSeite::sudokuLoesen() {
  // "Ende" clears demo, but the run stays a demonstration: its candidates are shown at the end.
  const bool demonstration = host.laufSteuerung().demoAktiv();
  bool fehler = false;
  sudokuEinlesen(fehler);
  if (fehler) return;
  // "Wenigste Kandidaten zuerst" starts from the row-wise order.
  const R reihe = RadioButtonSudokuSpaltenweise->isChecked() ? R::spaltenweise
                  : RadioButtonSudokuBlockweise->isChecked() ? R::blockweise
                                                             : R::zeilenweise;
  // A new solver for each run, on the grid just read. Its reset at the end hands abbruchZiel back
  // to the worksheet.
  sudokuMitGraphik = std::make_unique<TSudokuMitGraphik>(sudoFeld, reihe, DrawGridSudokuKandidaten->leinwand(),
                                                         ausgabe(StringGridSudoku));
  TSudokuMitGraphik& s = *sudokuMitGraphik;
  s.wenigsteZuerst = RadioButtonSudokuWenigste->isChecked();
  s.laufSteuerungSetzen(host.laufSteuerung());
  // Input the solver refuses is reported, and no solve is started.
  if (const auto verweigert = s.eingabeFehler()) {
    host.dialoge().fehler(QString::fromStdString(*verweigert));
  } else {
    s.sudokuKandidatenFeldAnzeigen();
    bool erfolgreich = false;
    s.loesen(RadioButtonSudokuKombinatorik->isChecked(), erfolgreich);
    // Solved but not unique: on request, solution 1 appears in the separate form, while solution 0
    // still goes to the main grid below.
    if (erfolgreich && !s.eindeutig) {
      if (host.dialoge().frage(
              tr("Dieses Sudoku ist nicht eindeutig lösbar - wollen Sie eine 2.Lösung sehen?"))) {
        formSudoku->show();
        formSudoku->raise();
        s.sudokuFeldAnzeigen(1, ausgabe(formSudoku->StringGridSudoku));
      }
    } else if (!erfolgreich && !s.abbruch) {
      host.dialoge().information(QString::fromStdString(s.ohneErfolgText()));
    }
    // After every attempt the main grid shows solution 0, and the move count is filled in.
    s.sudokuFeldAnzeigen(0, ausgabe(StringGridSudoku));
    EditSudokuVersuche->setText(QString::number(s.anzVersuche));
    // After "Ende" the last steps were not drawn: the candidates of the end state, not those of
    // the last step shown.
    if (demonstration) s.sudokuKandidatenFeldAnzeigen();
  }
  // Dropped so abbruchZiel no longer points into a finished solver.
  sudokuMitGraphik.reset();
}

// The level field and the candidate grid are included only when filled. The candidate grid names
// gitterEinrichten as its second function.
std::vector<TBildTeil> TSudokuSeite::bildTeile() const {
  // The grid with its level beside it; the candidates only when they are shown.
  return {{StringGridSudoku},
          {EditStufe, TBildWann::wennGefuellt, nullptr, StringGridSudoku, tr("Schwierigkeitsgrad")},
          {DrawGridSudokuKandidaten, TBildWann::wennGefuellt, nullptr, nullptr, {}, sudokuBild::gitterEinrichten}};
}
