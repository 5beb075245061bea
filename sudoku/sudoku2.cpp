/*
 * Builds the Sudoku grid widget: a 10×10 table whose top row and left column are fixed headers
 * numbered 1..9 around 81 centred cells, drawn with red lines around the 3×3 blocks. It also
 * builds the separate fixed-size window that shows such a grid read-only above a close button.
 * Callers address cells as (column, row), and the grid hands them on to the table as (row,
 * column).
 */
#include "sudoku/sudoku2.h"

#include <QPainter>

#include "app/Steuerelemente.h"
#include "app/StringGrid.h"

namespace {
constexpr int linie = 1;
// A column or row step is the cell's size plus the one-pixel line after it.
constexpr int schrittX = TSudokuGitter::spaltenBreite + linie;
constexpr int schrittY = TSudokuGitter::zeilenHoehe + linie;
}  // namespace

TSudokuGitter::TSudokuGitter(QWidget* eltern, const QFont& schrift) : QTableWidget(eltern) {
  setObjectName(QStringLiteral("StringGridSudoku"));
  setFont(schrift);
  stringGrid::einrichten(this, 10, 10, schrittX, schrittY);
  for (int n = 0; n <= 9; ++n) {
    setItem(0, n, stringGrid::festeZelle(QString(), this));
    // Skipping n = 0 keeps the corner cell from being set twice.
    if (n > 0) setItem(n, 0, stringGrid::festeZelle(QString(), this));
  }
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 9; ++r) {
      auto* item = new QTableWidgetItem;
      item->setTextAlignment(Qt::AlignCenter);
      setItem(r, c, item);
    }
  }
  sudokuGitterBeschriften();
}

void TSudokuGitter::sudokuGitterBeschriften() {
  for (int n = 1; n <= 9; ++n) {
    item(0, n)->setText(QString::number(n));
    item(n, 0)->setText(QString::number(n));
    item(0, n)->setTextAlignment(Qt::AlignCenter);
    item(n, 0)->setTextAlignment(Qt::AlignCenter);
  }
}

QString TSudokuGitter::zelle(int32_t c, int32_t r) const { return stringGrid::text(this, r, c); }

void TSudokuGitter::zelleSetzen(int32_t c, int32_t r, const QString& text) {
  // A position outside the table has no item, so the text is then dropped.
  if (QTableWidgetItem* i = item(r, c)) i->setText(text);
}

void TSudokuGitter::paintEvent(QPaintEvent* ereignis) {
  QTableWidget::paintEvent(ereignis);
  // The block lines lie on the grid lines: x = k·(W + L) − 1, y = k·(H + L) − 1.
  QPainter p(viewport());
  p.setPen(QPen(Qt::red, 1));
  // k = 1, 4, 7 and 10 give the lines before columns or rows 1, 4 and 7 and after 9. Each line
  // starts past the header, so the header stays unframed.
  for (int k : {1, 4, 7, 10}) {
    p.drawLine(k * schrittX - 1, zeilenHoehe, k * schrittX - 1, 10 * schrittY - 1);
    p.drawLine(spaltenBreite, k * schrittY - 1, 10 * schrittX - 1, k * schrittY - 1);
  }
}

TFormSudoku::TFormSudoku(QWidget* eltern) : QWidget(eltern, Qt::Window) {
  setObjectName(QStringLiteral("FormSudoku"));
  setWindowTitle(tr("Weitere Sudoku-Lösung"));
  setFixedSize(390, 301);
  QFont schrift = font();
  schrift.setPixelSize(16);
  schrift.setBold(true);
  StringGridSudoku = new TSudokuGitter(this, schrift);
  StringGridSudoku->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Centres the grid horizontally in the window.
  StringGridSudoku->move((width() - StringGridSudoku->width()) / 2, 16);
  BitBtnSudokuSchliessen = new TBitBtn(tr("Schließen"), this);
  BitBtnSudokuSchliessen->setObjectName(QStringLiteral("BitBtnSudokuSchliessen"));
  BitBtnSudokuSchliessen->setGeometry((width() - 89) / 2, 252, 89, 25);
  connect(BitBtnSudokuSchliessen, &QPushButton::clicked, this, &QWidget::close);
}
