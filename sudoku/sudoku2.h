#pragma once
// The Sudoku text grid of the page and of the second-solution window, and that window.
//
// TSudokuGitter: 10 × 10 cells of 25 × 20 pixels plus their grid lines; the first row and
// column are fixed and numbered 1..9, Sudoku cell (c, r) is grid cell (column c, row r). Red
// lines frame the 9 × 9 area and its blocks.
//
// TFormSudoku: "Weitere Sudoku-Lösung", shown beside the main window without blocking it.

#include <QTableWidget>
#include <QWidget>
#include <cstdint>
#include <string>

class TBitBtn;

class TSudokuGitter : public QTableWidget {
  Q_OBJECT
 public:
  static constexpr int spaltenBreite = 25;
  static constexpr int zeilenHoehe = 20;

  TSudokuGitter(QWidget* eltern, const QFont& schrift);

  // The text of Sudoku cell (c, r).
  QString zelle(int32_t c, int32_t r) const;
  void zelleSetzen(int32_t c, int32_t r, const QString& text);
  // Writes "1".."9" into the fixed row and column.
  void sudokuGitterBeschriften();

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
};

class TFormSudoku : public QWidget {
  Q_OBJECT
 public:
  explicit TFormSudoku(QWidget* eltern);

  TSudokuGitter* StringGridSudoku;
  TBitBtn* BitBtnSudokuSchliessen;
};
