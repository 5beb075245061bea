/*
 * Draws the solver's state onto a TLeinwand pixel surface and writes grids through a text-grid
 * callback. The sudokuBild functions build the empty candidate grid, with row 0 and column 0 as
 * headings, and redraw its heading numbers and red block lines. sudokuKandidatenFeldAnzeigen and
 * farbigUnterlegen end by calling gridSudokuLinienZeichnen, so the frame stays on top of the cells
 * they have just painted over. TSudokuMitGraphik overrides the solver's display hooks. anzeigen
 * and farbigUnterlegen do nothing unless zeigt() holds, that is, a demonstration is active and the
 * run has not been aborted.
 */
#include "sudoku/SudokuGraphik.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QPainter>
#include <vector>

namespace sudokuBild {

namespace {
QFont schrift(int pixel) {
  QFont f;
  f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                 QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
  f.setPixelSize(pixel);
  f.setBold(true);
  return f;
}

// The grid line between cells: lines sit at k·(W + L) − 1.
constexpr int linie = 1;
// One step is a cell plus its line, 101 by 25 pixels. Block line k = 4 therefore lies at x = 4·101
// − 1 = 403.
constexpr int schrittX = spaltenBreite + linie;
constexpr int schrittY = zeilenHoehe + linie;
}  // namespace

QFont kandidatenSchrift() { return schrift(11); }

QColor festeFarbe() { return QGuiApplication::palette().color(QPalette::Button); }

void gitterEinrichten(TLeinwand& dg) {
  // Ten by ten cells. Row 0 and column 0 take the fixed colour and serve as headings for the 9 × 9
  // area.
  dg.gitterSetzen(10, 10, spaltenBreite, zeilenHoehe, linie);
  for (int n = 0; n <= 9; ++n) {
    dg.zelleFuellen(n, 0, festeFarbe());
    dg.zelleFuellen(0, n, festeFarbe());
  }
  gridSudokuLinienZeichnen(dg);
}

void kandidatenGitterBeschriften(TLeinwand& dg) {
  // Built once, on the first call, and reused by every later redraw.
  static const QFont f = schrift(16);
  // On the colour of the fixed cells: a white box behind each number would look like a flaw.
  for (int n = 1; n <= 9; ++n) {
    // Each n labels both its heading cell in row 0 and the one in column 0, 10 pixels in from the
    // left edge.
    for (const QRect zelle : {dg.zellRechteck(n, 0), dg.zellRechteck(0, n)})
      dg.text(zelle.x() + 10, zelle.y(), QString::number(n), f, Qt::black, festeFarbe());
  }
}

void gridSudokuLinienZeichnen(TLeinwand& dg) {
  kandidatenGitterBeschriften(dg);
  QPainter p(&dg.bild());
  p.setPen(QPen(Qt::red, 1));
  // k = 1, 4, 7, 10 gives the borders before columns 1, 4 and 7 and after column 9. The same
  // values give the borders for the rows. Each line starts past the heading cells.
  for (int k : {1, 4, 7, 10}) {
    p.drawLine(k * schrittX - 1, zeilenHoehe, k * schrittX - 1, 10 * schrittY);
    p.drawLine(spaltenBreite, k * schrittY - 1, 10 * schrittX, k * schrittY - 1);
  }
  p.end();
  // The painter worked on the surface's image directly, so the surface is told here that its
  // pixels have changed.
  dg.geaendert();
}

void zelleLeeren(TLeinwand& dg, int32_t c, int32_t r) { dg.zelleFuellen(c, r, Qt::white); }

}  // namespace sudokuBild

TSudokuMitGraphik::TSudokuMitGraphik(const TSudokuFeld& sudoFeld, TSudokuReihenfolge pReihenfolge, TLeinwand& leinwand,
                                     TGitterAusgabe ausgabe)
    : TSudoku(sudoFeld, pReihenfolge), dg(leinwand), gitter(std::move(ausgabe)) {}

void TSudokuMitGraphik::sudokuFeldAnzeigen(int32_t nummer, const TGitterAusgabe& sg) {
  if (!sg) return;
  // Empty cells are sent as empty text, so digits left in sg from an earlier grid are cleared as
  // well.
  const TSudokuFeld feld = loesungsFeld(nummer);
  for (int32_t c = 1; c <= 9; ++c) {
    for (int32_t r = 1; r <= 9; ++r) sg(c, r, feld(c, r) == 0 ? std::string() : std::to_string(feld(c, r)));
  }
}

void TSudokuMitGraphik::sudokuKandidatenFeldAnzeigen() {
  static const QFont f = sudokuBild::kandidatenSchrift();
  const QFontMetrics fm(f);
  QPainter p(&dg.bild());
  p.setFont(f);
  for (int32_t c = 1; c <= 9; ++c) {
    for (int32_t r = 1; r <= 9; ++r) {
      // White with a silver border over the grid lines around it.
      const QRect zelle = dg.zellRechteck(c, r).adjusted(-1, -1, 1, 1);
      p.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1));
      p.setBrush(Qt::white);
      p.drawRect(zelle.adjusted(0, 0, -1, -1));
      const TZiffernMenge m = sudokuKandidatenFeld(c, r);
      // A cell without candidates stays blank white.
      if (m.leer()) continue;
      p.setPen(Qt::black);
      // The baseline sits one ascent below the top, so the text begins one pixel inside the cell.
      p.drawText(zelle.x() + 1, zelle.y() + 1 + fm.ascent(), QString::fromStdString(mengeToString(m, false)));
    }
  }
  p.end();
  sudokuBild::gridSudokuLinienZeichnen(dg);
}

void TSudokuMitGraphik::anzeigen(const std::string& st) {
  if (!zeigt()) return;
  laufSteuerung().meldung(st);
  laufSteuerung().aufWeiterWarten(abbruch);
  sudokuFeldAnzeigen(0, gitter);
  sudokuKandidatenFeldAnzeigen();
}

void TSudokuMitGraphik::farbigUnterlegen(int32_t c, int32_t r, TZiffernMenge menge1, TZiffernMenge menge2) {
  if (!zeigt()) return;
  static const QFont f = sudokuBild::kandidatenSchrift();
  const QFontMetrics fm(f);
  const QRect zelle = dg.zellRechteck(c, r);
  TZiffernMenge kandidaten = sudokuKandidatenFeld(c, r);
  if (kandidaten.leer() && sudokuFeld(c, r) != 0 && menge1.enthaelt(sudokuFeld(c, r))) {
    // A single has already set its digit: the cell shows that digit alone, on green.
    sudokuBild::zelleLeeren(dg, c, r);
    kandidaten = TZiffernMenge{sudokuFeld(c, r)};
  }
  // The candidate text is drawn in pieces, and x advances by each piece's width. The line reads as
  // before, but each marked digit gets its own background.
  std::string s = mengeToString(kandidaten, false);
  int x = zelle.x();
  auto stueck = [&](const std::string& text, const QColor& hinterlegt) {
    if (text.empty()) return;
    const QString t = QString::fromStdString(text);
    dg.text(x, zelle.y(), t, f, Qt::black, hinterlegt);
    x += fm.horizontalAdvance(t);
  };
  for (int32_t d = 1; d <= 9; ++d) {
    if (!menge1.enthaelt(d) && !menge2.enthaelt(d)) continue;
    // A digit in menge1 or menge2 that is not among the cell's candidates is not in the text and
    // gets no colour.
    const auto pos = s.find(static_cast<char>('0' + d));
    if (pos == std::string::npos) continue;
    stueck(s.substr(0, pos), Qt::white);
    stueck(std::string(1, static_cast<char>('0' + d)), menge1.enthaelt(d) ? Qt::green : Qt::red);
    s.erase(0, pos + 1);
    // A comma right after a marked digit is drawn white and removed, so the next search starts
    // past it.
    if (!s.empty() && s.front() == ',') {
      stueck(",", Qt::white);
      s.erase(0, 1);
    }
  }
  // Whatever follows the last marked digit, or the whole text if no digit was marked.
  stueck(s, Qt::white);
  sudokuBild::gridSudokuLinienZeichnen(dg);
}

void TSudokuMitGraphik::cycleListeMarkieren() {
  // An empty cycle draws nothing and does not touch the surface.
  if (cycleListe->empty()) return;
  std::vector<QPoint> punkte;
  for (cycleListe->reset(); !cycleListe->endpos(); cycleListe->advance()) {
    const TIndizes i = static_cast<sudoku::TIndex*>(cycleListe->getElem())->getValue();
    // Each point lies 5 pixels inside its cell's top left corner. The polyline joins the cells in
    // list order.
    punkte.push_back(dg.zellRechteck(i.c, i.r).topLeft() + QPoint(5, 5));
  }
  QPainter p(&dg.bild());
  p.setPen(QPen(Qt::green, 2));
  p.drawPolyline(punkte.data(), static_cast<int>(punkte.size()));
  p.end();
  dg.geaendert();
}
