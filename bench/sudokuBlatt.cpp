// sudoku-blatt [--mit-raten] N STARTWERT DATEI.pdf [leicht|mittel|schwer]: seeds the program's
// random generator with STARTWERT, generates N Sudokus for a worksheet as the Sudoku page's
// "Arbeitsblatt" does (only those of the given level, when one is given; only those the logical
// methods solve without a trial move, unless --mit-raten), writes the worksheet with its
// solutions as a PDF file, every page numbered "Blatt STARTWERT – LEVEL", and prints one line
// per Sudoku:
//   81-digits-row-by-row(0 for empty) stufe
// With --mit-raten and without a level these are the lines of `sudoku-erzeugen N STARTWERT`.
// Standard error gets the time of the generation and of the PDF. N is 1 to 24, as the page's
// dialog allows. A file that cannot be written (checked before the Sudokus are made) or an N out
// of range: one line in German, exit 1.

#include <QGuiApplication>
#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/DateiSpeichern.h"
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

int blattSchreiben(const TArgumente& alleArgumente) {
  TBlattAngaben angaben;
  TArgumente argumente;
  for (const std::string& a : alleArgumente) {
    if (a == "--mit-raten") {
      angaben.ohneRaten = false;
    } else {
      argumente.push_back(a);
    }
  }
  int32_t anzahl = 0;
  uint64_t startwert = 0;
  const auto zahl = [](const std::string& text, auto& wert) {
    const char* ende = text.data() + text.size();
    const auto [p, fehler] = std::from_chars(text.data(), ende, wert);
    return fehler == std::errc() && p == ende;
  };
  if (argumente.size() < 3 || argumente.size() > 4 || !zahl(argumente[0], anzahl) || !zahl(argumente[1], startwert)) {
    return arbeiten::aufrufFehlerMelden();
  }
  if (argumente.size() == 4) {
    angaben.stufe = sudokuBlatt::stufeLesen(argumente[3]);
    if (!angaben.stufe) return arbeiten::aufrufFehlerMelden();
  }
  if (anzahl < 1 || anzahl > sudokuBlatt::hoechstens) {
    std::printf("Die Anzahl der Sudokus muss zwischen 1 und %d liegen\n", sudokuBlatt::hoechstens);
    return 1;
  }
  const QString dateiname = QString::fromStdString(argumente[2]);
  // Known before the Sudokus are made, which may take a while.
  if (auto grund = dateiSpeichern::vorabPruefen(dateiname)) {
    std::printf("%s\n", qUtf8Printable(*grund));
    return 1;
  }
  angaben.startwert = startwert;
  const auto anwendung = guiAnwendung();
  zufall::startwertSetzen(startwert);
  const bool abbruch = false;
  std::vector<TBlattSudoku> sudokus;
  const double erzeugt = arbeiten::sekunden([&] { 
    sudokus = sudokuBlatt::erzeugen(anzahl, angaben.stufe, abbruch, TLaufSteuerung::still(), {}, angaben.ohneRaten);
  });
  for (const TBlattSudoku& s : sudokus) std::printf("%s\n", sudokuZeilen::mitStufe(s.aufgabe, s.stufe).c_str());
  std::fflush(stdout);
  QByteArray pdf;
  const double gemalt = arbeiten::sekunden([&] { pdf = sudokuBlatt::pdf(sudokus, true, angaben); });
  if (auto grund = dateiSpeichern::schreiben(dateiname, pdf)) {
    std::printf("%s\n", qUtf8Printable(*grund));
    return 1;
  }
  std::fprintf(stderr, "sudoku-blatt: %zu Sudokus in %.3f s erzeugt, PDF mit %d Seiten in %.3f s\n", sudokus.size(),
               erzeugt, sudokuBlatt::seitenAnzahl(static_cast<int32_t>(sudokus.size()), true), gemalt);
  return 0;
}

}  // namespace

KNOBELWERK_ARBEIT("sudoku-blatt", "sudoku-blatt [--mit-raten] ANZAHL STARTWERT DATEI.pdf [leicht|mittel|schwer]",
                  blattSchreiben);
