#include "lib/leseDatei.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "lib/uebersetzung.h"

namespace leseDatei {

namespace {
// The system's reason in the program's language.
std::string grundAusFehler(int fehler) {
  switch (fehler) {
    case ENOENT:
    case ENOTDIR: return uebersetzen("leseDatei", "gibt es nicht");
    case EISDIR: return uebersetzen("leseDatei", "ist ein Ordner");
    case EACCES:
    case EPERM: return uebersetzen("leseDatei", "darf nicht gelesen werden");
    default: return uebersetzen("leseDatei", "kann nicht geöffnet werden");
  }
}
}  // namespace

std::optional<std::string> oeffnen(const std::string& dateiname, std::ifstream& datei) {
  // Looked at before opening, since opening a pipe already waits for a writer. A name that
  // cannot be looked at (missing, no right) is left to the opening, which says why.
  std::error_code fehler;
  const std::filesystem::file_type art = std::filesystem::status(dateiname, fehler).type();
  if (art == std::filesystem::file_type::directory) return grundAusFehler(EISDIR);
  if (!fehler && art != std::filesystem::file_type::regular && art != std::filesystem::file_type::not_found)
    return uebersetzen("leseDatei", "ist keine reguläre Datei");
  errno = 0;
  datei.open(dateiname, std::ios::binary);
  if (datei) return std::nullopt;
  return grundAusFehler(errno);
}

std::string meldung(const std::string& dateiname, const std::string& was) {
  return text::arg(uebersetzen("leseDatei", "Die Datei „%1“ %2"), {dateiname, was});
}

}  // namespace leseDatei
