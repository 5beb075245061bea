/*
 * Reads and writes files that begin with a four-byte little-endian mark followed by a payload of
 * fixed size, returning every failure as a user message that names the file.
 */
#include "lib/markenDatei.h"

#include <fstream>

#include "lib/leseDatei.h"
#include "lib/uebersetzung.h"

namespace markenDatei {

bool istMarke(const unsigned char (&kopf)[4]) {
  // The high byte is widened before its shift: promoted to int, a byte of 128 or more shifted by
  // 24 would not fit.
  const uint32_t wert = kopf[0] | kopf[1] << 8 | kopf[2] << 16 | static_cast<uint32_t>(kopf[3]) << 24;
  return static_cast<int32_t>(wert) == marke;
}

std::optional<std::string> lesen(const std::string& dateiname, int anzahl, const std::string& was,
                                 std::vector<unsigned char>& inhalt) {
  std::ifstream datei;
  if (auto grund = leseDatei::oeffnen(dateiname, datei)) return leseDatei::meldung(dateiname, *grund);
  const std::size_t groesse = 4 + static_cast<std::size_t>(anzahl);
  // One byte more than the format holds: a longer file is another kind (a maze is longer than a
  // Sudoku and carries the same mark), not a Sudoku with something after it.
  std::vector<unsigned char> bytes(groesse + 1);
  // A short file sets failbit and eofbit but not badbit; only badbit counts as a read error here,
  // and gcount then tells how much arrived.
  datei.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (datei.bad()) return leseDatei::meldung(dateiname, uebersetzen("markenDatei", "kann nicht gelesen werden"));
  const auto gelesen = static_cast<std::size_t>(datei.gcount());
  // A wrong mark is reported before any length problem, and only once four bytes are there to
  // check.
  if (gelesen >= 4 && !istMarke({bytes[0], bytes[1], bytes[2], bytes[3]}))
    return leseDatei::meldung(dateiname, uebersetzen("markenDatei", "wurde nicht mit diesem Programm erstellt"));
  if (gelesen < groesse) {
    return leseDatei::meldung(
        dateiname, text::arg(uebersetzen("markenDatei", "ist zu kurz (%1 statt %2 Bytes) und enthält kein vollständiges %3"),
                             {text::zahl(static_cast<long long>(gelesen)), text::zahl(static_cast<long long>(groesse)), was}));
  }
  if (gelesen > groesse) {
    // The extra byte only shows that the file is too long; its real length comes from seeking to
    // the end. E.g. anzahl 100 gives groesse 104 and a 105-byte read.
    datei.seekg(0, std::ios::end);
    const auto laenge = static_cast<long long>(datei.tellg());
    return leseDatei::meldung(dateiname, text::arg(uebersetzen("markenDatei", "ist keine %1-Datei (%2 statt %3 Bytes)"),
                                                   {was, text::zahl(laenge), text::zahl(static_cast<long long>(groesse))}));
  }
  inhalt.assign(bytes.begin() + 4, bytes.begin() + static_cast<std::ptrdiff_t>(groesse));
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
