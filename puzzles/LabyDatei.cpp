/*
 * Converts between a maze and its file bytes through markenDatei, which checks and adds the mark
 * and the length; the cell bytes pass unchanged, in array order.
 */
#include "puzzles/LabyDatei.h"

#include "lib/markenDatei.h"
#include "lib/uebersetzung.h"

namespace labyDatei {

std::optional<std::string> labyrinthLesen(const std::string& dateiname, TLabyfeld& labyrinth) {
  std::vector<unsigned char> zellen;
  // The file's kind is named in the messages ("ist keine Labyrinth-Datei").
  if (auto fehler = markenDatei::lesen(dateiname, labyZellen, uebersetzen("labyDatei", "Labyrinth"), zellen))
    return fehler;
  // Bytes outside the enum are kept as they are; the search and the drawing treat them as walls.
  for (int i = 0; i < labyZellen; ++i) labyrinth[i] = static_cast<TLabyzustand>(zellen[i]);
  return std::nullopt;
}

std::string labyrinthBytes(const TLabyfeld& labyrinth) {
  std::vector<unsigned char> zellen(labyZellen);
  for (int i = 0; i < labyZellen; ++i) zellen[i] = static_cast<unsigned char>(labyrinth[i]);
  return markenDatei::mitMarke(zellen);
}

}  // namespace labyDatei
