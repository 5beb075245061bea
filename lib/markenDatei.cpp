#include "lib/markenDatei.h"

#include <cstdio>
#include <memory>

namespace markenDatei {

namespace {
struct TDateiSchliessen {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using TDatei = std::unique_ptr<std::FILE, TDateiSchliessen>;

const std::string nichtGeoeffnet = "Datei kann nicht geöffnet werden";
}  // namespace

std::optional<std::string> lesen(const std::string& dateiname, int anzahl, const std::string& was,
                                 std::vector<unsigned char>& inhalt) {
  TDatei datei(std::fopen(dateiname.c_str(), "rb"));
  if (!datei) return nichtGeoeffnet;
  const std::size_t groesse = 4 + static_cast<std::size_t>(anzahl);
  std::vector<unsigned char> bytes(groesse);
  const std::size_t gelesen = std::fread(bytes.data(), 1, bytes.size(), datei.get());
  // A folder opens, but cannot be read.
  if (std::ferror(datei.get())) return nichtGeoeffnet;
  if (gelesen >= 4) {
    const uint32_t wert = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    if (static_cast<int32_t>(wert) != marke) return "Die Datei wurde nicht mit diesem Programm erstellt";
  }
  if (gelesen < groesse) {
    return "Die Datei ist zu kurz (" + std::to_string(gelesen) + " statt " + std::to_string(groesse) +
           " Bytes) und enthält kein vollständiges " + was;
  }
  inhalt.assign(bytes.begin() + 4, bytes.end());
  return std::nullopt;
}

std::string mitMarke(const std::vector<unsigned char>& inhalt) {
  std::string bytes(4 + inhalt.size(), '\0');
  const auto m = static_cast<uint32_t>(marke);
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(m >> (8 * i));
  for (std::size_t k = 0; k < inhalt.size(); ++k) bytes[4 + k] = static_cast<char>(inhalt[k]);
  return bytes;
}

}  // namespace markenDatei
