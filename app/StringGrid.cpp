/*
 * Makes QTableWidget grids with fixed cell sizes and supplies their cell painting, editing hooks
 * and key handling. erzeugen creates a grid, gives it TZellDelegate and optionally locks heading
 * cells; einrichten fixes the section sizes and sizes the widget to its cells. A page's key
 * handler is installed twice, on the delegate for keys in an open cell editor and on the grid
 * through TGitterFilter; bearbeitetSetzen attaches a callback the delegate calls after each
 * commit. tasteUmlaufend is a ready key handler that moves with wraparound over rows and columns
 * from 1 up, leaving row and column 0 as headings.
 */
#include "app/StringGrid.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTableWidget>
#include <algorithm>

namespace stringGrid {

// Selectable cells are painted by the base delegate; non-selectable ones, as festeZelle makes
// them, are headings painted here on their background brush and squeezed sideways when too wide.
void TZellDelegate::paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (index.flags() & Qt::ItemIsSelectable) {
    QStyledItemDelegate::paint(maler, option, index);
    return;
  }
  const QRect feld = option.rect.adjusted(2, 0, -1, 0);
  const QString text = index.data().toString();
  const int breite = QFontMetrics(option.font).horizontalAdvance(text);
  maler->save();
  maler->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QBrush>());
  maler->setFont(option.font);
  // A run disables the page; the headings stay as legible as the cells they head.
  maler->setPen(option.palette.color(QPalette::Active, QPalette::ButtonText));
  QRectF ziel = feld;
  // Example: a 60-pixel text in a 40-pixel field gives faktor 40/60 ≈ 0.67; the painter moves to
  // the field's left edge and shrinks horizontally, and the text drawn 60 wide from x 0 ends up
  // exactly 40 wide inside the field.
  if (breite > feld.width()) {
    // Squeezed by the painter, which works with every font (not all come in a narrow cut).
    const qreal faktor = static_cast<qreal>(feld.width()) / breite;
    maler->translate(feld.left(), 0);
    maler->scale(faktor, 1);
    ziel = QRectF(0, feld.top(), breite, feld.height());
  }
  maler->drawText(ziel, Qt::AlignLeft | Qt::AlignVCenter, text);
  maler->restore();
}

// When the page's handler returns true, the open editor never sees the key.
bool TZellDelegate::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() == QEvent::KeyPress && tasten && tasten(objekt, static_cast<QKeyEvent*>(ereignis)))
    return true;
  return QStyledItemDelegate::eventFilter(objekt, ereignis);
}

// Runs after the text is in the model, so the callback reads the committed value through
// index.data().
void TZellDelegate::setModelData(QWidget* editor, QAbstractItemModel* modell, const QModelIndex& index) const {
  QStyledItemDelegate::setModelData(editor, modell, index);
  if (bearbeitet) bearbeitet(index.data().toString());
}

namespace {
// The grid's own key events go to the page's handler before the grid sees them.
class TGitterFilter : public QObject {
 public:
  // Parented to the grid, so it is deleted with it.
  TGitterFilter(QObject* eltern, TTastenHandler t) : QObject(eltern), tasten(std::move(t)) {}
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    if (ereignis->type() == QEvent::KeyPress && tasten(objekt, static_cast<QKeyEvent*>(ereignis))) return true;
    return QObject::eventFilter(objekt, ereignis);
  }

 private:
  TTastenHandler tasten;
};
}  // namespace

QTableWidget* erzeugen(QWidget* seite, const char* name, int x, int y, int spalten, int zeilen, int breite,
                       int hoehe, int festeSpalten, int festeZeilen) {
  auto* grid = new QTableWidget(seite);
  grid->setObjectName(QString::fromLatin1(name));
  einrichten(grid, spalten, zeilen, breite, hoehe);
  grid->setItemDelegate(new TZellDelegate(grid));
  grid->move(x, y);
  if (festeSpalten > 0 || festeZeilen > 0) kopfzellenSperren(grid, festeSpalten, festeZeilen);
  return grid;
}

void einrichten(QTableWidget* grid, int spalten, int zeilen, int breite, int hoehe) {
  grid->setRowCount(zeilen);
  grid->setColumnCount(spalten);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->horizontalHeader()->setMinimumSectionSize(1);
  grid->verticalHeader()->setMinimumSectionSize(1);
  grid->horizontalHeader()->setDefaultSectionSize(breite);
  grid->verticalHeader()->setDefaultSectionSize(hoehe);
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setTabKeyNavigation(false);
  grid->setWordWrap(false);
  groesseAnpassen(grid);
}

void kopfzellenSperren(QTableWidget* grid, int festeSpalten, int festeZeilen) {
  // A current cell in a locked heading row or column is pushed to the first free one: with one
  // fixed row and column, (0, 3) becomes (1, 3). The corrected cell passes the check, so the
  // nested signal returns at once.
  QObject::connect(grid, &QTableWidget::currentCellChanged, grid, [grid, festeSpalten, festeZeilen](int r, int c) {
    if (r >= festeZeilen && c >= festeSpalten) return;
    grid->setCurrentCell(std::max(r, festeZeilen), std::max(c, festeSpalten));
  });
}

// Exactly the sum of the section lengths plus the frame on both sides; this fits because the
// headers are hidden and the scroll bars off.
void groesseAnpassen(QTableWidget* grid) {
  const int rand = 2 * grid->frameWidth();
  grid->resize(grid->horizontalHeader()->length() + rand, grid->verticalHeader()->length() + rand);
}

// Enabled only, neither selectable nor editable, which is what makes TZellDelegate paint it as a
// heading.
QTableWidgetItem* festeZelle(const QString& text, const QWidget* grid) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled);
  item->setBackground(grid->palette().button());
  return item;
}

// The delegate needs the handler for keys typed into an editor, the filter for keys on the grid
// itself.
void tastenHandlerSetzen(QTableWidget* grid, TTastenHandler handler) {
  if (auto* delegate = dynamic_cast<TZellDelegate*>(grid->itemDelegate())) delegate->tasten = handler;
  grid->installEventFilter(new TGitterFilter(grid, std::move(handler)));
}

void bearbeitetSetzen(QTableWidget* grid, QObject* seite, std::function<void(const QString& neu)> handler) {
  auto* delegate = dynamic_cast<TZellDelegate*>(grid->itemDelegate());
  if (!delegate) return;
  // The QPointer ends the link once the page object is destroyed: later edits no longer reach its
  // handler.
  delegate->bearbeitet = [lebt = QPointer<QObject>(seite), handler = std::move(handler)](const QString& neu) {
    if (lebt) handler(neu);
  };
}

// Tab, return, newline, escape and delete count as not typed, and so do keys without text, such as
// the arrows.
bool getippt(const QKeyEvent* taste) {
  const QString text = taste->text();
  if (text.isEmpty()) return false;
  const QChar c = text.front();
  return c != u'\t' && c != u'\r' && c != u'\n' && c != u'\x1b' && c != u'\x7f';
}

namespace {
// Ends the cell editor as its delegate would: with its text written to the cell (which a page
// may take up, as the matrix does for the mirror cell) or dropped.
void editorSchliessen(QTableWidget* grid, QWidget* editor, bool uebernehmen) {
  // Looked up for the current index, so a per-row or per-column delegate ends its own editor.
  QAbstractItemDelegate* delegate = grid->itemDelegateForIndex(grid->currentIndex());
  if (uebernehmen) emit delegate->commitData(editor);
  emit delegate->closeEditor(editor, uebernehmen ? QAbstractItemDelegate::SubmitModelCache
                                                 : QAbstractItemDelegate::RevertModelCache);
}

// Tab and Shift+Tab: the next or previous cell row by row, or out of the grid at its ends.
bool tabulator(QTableWidget* grid, QLineEdit* editor, const QKeyEvent* taste, int letzteZeile, int letzteSpalte) {
  // Shift+Tab may arrive as Key_Tab with the Shift modifier instead of Key_Backtab.
  const bool zurueck = taste->key() == Qt::Key_Backtab || (taste->modifiers() & Qt::ShiftModifier);
  if (editor) editorSchliessen(grid, editor, true);
  int zeile = grid->currentRow();
  int spalte = grid->currentColumn() + (zurueck ? -1 : 1);
  // Column 0 is skipped: with letzteSpalte 3, Tab at (2, 3) goes to (3, 1), and Shift+Tab at (2,
  // 1) goes to (1, 3).
  if (spalte > letzteSpalte) {
    spalte = 1;
    ++zeile;
  } else if (spalte < 1) {
    spalte = letzteSpalte;
    --zeile;
  }
  // Past the first or last row no cell is chosen and the key is left to move the focus out.
  if (zeile >= 1 && zeile <= letzteZeile) {
    grid->setCurrentCell(zeile, spalte);
    return true;
  }
  if (!editor) return false;  // the grid's own event handling moves the focus on
  // The editor is closed: the key goes on as if pressed on the grid.
  QKeyEvent weiter(QEvent::KeyPress, taste->key(), taste->modifiers(), taste->text());
  // Sent to the grid so its own key handling, and any filter on it, sees the key without the
  // editor in between.
  QCoreApplication::sendEvent(grid, &weiter);
  return true;
}
}  // namespace

bool tasteUmlaufend(QTableWidget* grid, QObject* quelle, QKeyEvent* taste, int letzteZeile, int letzteSpalte) {
  // Arrows wrap within 1..last: with letzteSpalte 9, Right from column 9 goes to column 1 and Left
  // from column 1 to column 9.
  const int c = grid->currentColumn();
  const int r = grid->currentRow();
  const auto gehe = [grid](int zeile, int spalte) { grid->setCurrentCell(zeile, spalte); };
  auto* editor = quelle == grid ? nullptr : qobject_cast<QLineEdit*>(quelle);
  switch (taste->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Return and Enter only commit; the current cell stays.
      if (editor) editorSchliessen(grid, editor, true);
      return true;
    case Qt::Key_Escape:
      if (editor) editorSchliessen(grid, editor, false);
      return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return tabulator(grid, editor, taste, letzteZeile, letzteSpalte);
    case Qt::Key_Left: gehe(r, c <= 1 ? letzteSpalte : c - 1); return true;
    case Qt::Key_Right: gehe(r, c >= letzteSpalte ? 1 : c + 1); return true;
    case Qt::Key_Up: gehe(r <= 1 ? letzteZeile : r - 1, c); return true;
    case Qt::Key_Down: gehe(r >= letzteZeile ? 1 : r + 1, c); return true;
    case Qt::Key_Delete:
      // Delete clears the cell without opening an editor and reports the empty text to the edit
      // callback as a commit would.
      if (QTableWidgetItem* item = grid->currentItem()) {
        item->setText(QString());
        if (auto* delegate = dynamic_cast<TZellDelegate*>(grid->itemDelegate()); delegate && delegate->bearbeitet)
          delegate->bearbeitet(QString());
      }
      // An open editor would write its text back: it is emptied as well.
      if (editor) editor->clear();
      return true;
    // Printable characters return false so they reach the editor or start an edit; any other key
    // is swallowed.
    default: return !getippt(taste);
  }
}

bool tasteUmlaufend(QTableWidget* grid, QObject* quelle, QKeyEvent* taste) {
  // Bounds are the grid's last row and column.
  return tasteUmlaufend(grid, quelle, taste, grid->rowCount() - 1, grid->columnCount() - 1);
}

QString text(const QTableWidget* grid, int zeile, int spalte) {
  const QTableWidgetItem* item = grid->item(zeile, spalte);
  // Cells never set have no item and read as empty.
  return item ? item->text() : QString();
}

void textSetzen(QTableWidget* grid, int zeile, int spalte, const QString& text) {
  if (QTableWidgetItem* item = grid->item(zeile, spalte)) {
    item->setText(text);
  } else {
    // The grid takes ownership of the new item.
    grid->setItem(zeile, spalte, new QTableWidgetItem(text));
  }
}

// Row by row, so entry i belongs to row i / columnCount, column i % columnCount, the layout
// texteSetzen reads.
QStringList texte(const QTableWidget* grid) {
  QStringList t;
  for (int zeile = 0; zeile < grid->rowCount(); ++zeile)
    for (int spalte = 0; spalte < grid->columnCount(); ++spalte) t << text(grid, zeile, spalte);
  return t;
}

void texteSetzen(QTableWidget* grid, const QStringList& t) {
  for (int zeile = 0; zeile < grid->rowCount(); ++zeile) {
    for (int spalte = 0; spalte < grid->columnCount(); ++spalte) {
      const qsizetype i = static_cast<qsizetype>(zeile) * grid->columnCount() + spalte;
      // Only differing cells are written, and a short list leaves the rest alone: with 3 columns,
      // 4 entries fill row 0 and the first cell of row 1.
      if (i < t.size() && text(grid, zeile, spalte) != t[i]) textSetzen(grid, zeile, spalte, t[i]);
    }
  }
}

}  // namespace stringGrid
