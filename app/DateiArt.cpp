#include "app/DateiArt.h"

#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <fstream>

#include "lib/leseDatei.h"
#include "lib/markenDatei.h"
#include "lib/wertStrom.h"
#include "puzzles/LabyDatei.h"

namespace dateiArt {

namespace {
TDateiArt nachInhalt(const std::string& name) {
  std::ifstream f;
  if (leseDatei::oeffnen(name, f)) return TDateiArt::unbekannt;
  unsigned char kopf[4] = {};
  f.read(reinterpret_cast<char*>(kopf), 4);
  if (f.gcount() == 4 && markenDatei::istMarke(kopf)) {
    f.seekg(0, std::ios::end);
    return f.tellg() >= labyDatei::groesse ? TDateiArt::labyrinth : TDateiArt::sudoku;
  }
  // A graph file is one list section of the value stream: a count, then the first element's
  // class name (none in an empty graph).
  f.clear();
  f.seekg(0);
  try {
    TReader r(f);
    const int32_t anzahl = r.ReadInteger();
    if (anzahl < 0) return TDateiArt::unbekannt;
    if (anzahl > 0) r.ReadString();
    return TDateiArt::graph;
  } catch (const TStromFehler&) {
    return TDateiArt::unbekannt;
  }
}
}  // namespace

TDateiArt erkennen(const QString& datei) {
  const QString endung = QFileInfo(datei).suffix().toLower();
  if (endung == QLatin1String("lab")) return TDateiArt::labyrinth;
  if (endung == QLatin1String("sud")) return TDateiArt::sudoku;
  if (endung == QLatin1String("gph")) return TDateiArt::graph;
  return nachInhalt(QFile::encodeName(datei).toStdString());
}

}  // namespace dateiArt
