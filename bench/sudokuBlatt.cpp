// sudoku-blatt N STARTWERT DATEI.pdf [leicht|mittel|schwer]: seeds the program's random
// generator with STARTWERT, generates N Sudokus for a worksheet as the Sudoku page's
// "Arbeitsblatt" does (only those of the given level, when one is given), writes the worksheet
// with its solutions as a PDF file and prints one line per Sudoku:
//   81-digits-row-by-row(0 for empty) stufe
// Without a level these are the lines of `sudoku-erzeugen N STARTWERT`. Standard error gets
// the time of the generation and of the PDF. A file that cannot be written: one line, exit 1.

#include <QGuiApplication>
#include <QSaveFile>
#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/Arbeit.h"
#include "sudoku/SudokuZeilen.h"
#include "lib/zufall.h"
#include "sudoku/SudokuBlatt.h"

namespace {

// Painting text needs the fonts of a Gui application; without a display it runs offscreen.
std::unique_ptr<QGuiApplication> guiAnwendung() {
  if (QGuiApplication::instance()) return nullptr;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "knobelwerk-bench";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

int blattSchreiben(const TArgumente& argumente) {
  int32_t anzahl = 0;
  uint64_t startwert = 0;
  const auto zahl = [](const std::string& text, auto& wert) {
    const char* ende = text.data() + text.size();
    const auto [p, fehler] = std::from_chars(text.data(), ende, wert);
    return fehler == std::errc() && p == ende;
  };
  if (argumente.size() < 3 || argumente.size() > 4 || !zahl(argumente[0], anzahl) || anzahl < 0 ||
      !zahl(argumente[1], startwert)) {
    return arbeiten::aufrufFehlerMelden();
  }
  std::optional<TStufe> stufe;
  if (argumente.size() == 4) {
    stufe = sudokuBlatt::stufeLesen(argumente[3]);
    if (!stufe) return arbeiten::aufrufFehlerMelden();
  }
  const auto anwendung = guiAnwendung();
  zufall::startwertSetzen(startwert);
  const bool abbruch = false;
  std::vector<TBlattSudoku> sudokus;
  const double erzeugt = arbeiten::sekunden([&] { sudokus = sudokuBlatt::erzeugen(anzahl, stufe, abbruch); });
  for (const TBlattSudoku& s : sudokus) std::printf("%s\n", sudokuZeilen::mitStufe(s.aufgabe, s.stufe).c_str());
  std::fflush(stdout);
  QByteArray pdf;
  const double gemalt = arbeiten::sekunden([&] { pdf = sudokuBlatt::pdf(sudokus, true); });
  QSaveFile datei(QString::fromStdString(argumente[2]));
  if (!datei.open(QIODevice::WriteOnly) || datei.write(pdf) != pdf.size() || !datei.commit()) {
    std::printf("Die Datei kann nicht gespeichert werden: %s\n", qUtf8Printable(datei.errorString()));
    return 1;
  }
  std::fprintf(stderr, "sudoku-blatt: %zu Sudokus in %.3f s erzeugt, PDF mit %d Seiten in %.3f s\n", sudokus.size(),
               erzeugt, sudokuBlatt::seitenAnzahl(static_cast<int32_t>(sudokus.size()), true), gemalt);
  return 0;
}

}  // namespace

KNOBELWERK_ARBEIT("sudoku-blatt", "sudoku-blatt ANZAHL STARTWERT DATEI.pdf [leicht|mittel|schwer]", blattSchreiben);
