#include "puzzles/LabyDatei.h"

#include <array>
#include <cstdio>
#include <memory>

namespace labyDatei {

namespace {
struct TDateiSchliessen {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using TDatei = std::unique_ptr<std::FILE, TDateiSchliessen>;

const std::string nichtGeoeffnet = "Datei kann nicht geöffnet werden";
}  // namespace

std::optional<std::string> labyrinthLesen(const std::string& dateiname, TLabyfeld& labyrinth) {
  TDatei datei(std::fopen(dateiname.c_str(), "rb"));
  if (!datei) return nichtGeoeffnet;
  std::array<unsigned char, groesse> bytes{};
  const std::size_t gelesen = std::fread(bytes.data(), 1, bytes.size(), datei.get());
  // A folder opens, but cannot be read.
  if (std::ferror(datei.get())) return nichtGeoeffnet;
  if (gelesen >= 4) {
    const uint32_t wert = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    if (static_cast<int32_t>(wert) != marke) return "Die Datei wurde nicht mit diesem Programm erstellt";
  }
  if (gelesen < bytes.size()) {
    return "Die Datei ist zu kurz (" + std::to_string(gelesen) + " statt " + std::to_string(groesse) +
           " Bytes) und enthält kein vollständiges Labyrinth";
  }
  for (int i = 0; i < labyZellen; ++i) labyrinth[i] = static_cast<TLabyzustand>(bytes[4 + i]);
  return std::nullopt;
}

std::string labyrinthBytes(const TLabyfeld& labyrinth) {
  std::string bytes(groesse, '\0');
  const auto m = static_cast<uint32_t>(marke);
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(m >> (8 * i));
  for (int i = 0; i < labyZellen; ++i) bytes[4 + i] = static_cast<char>(labyrinth[i]);
  return bytes;
}

}  // namespace labyDatei
