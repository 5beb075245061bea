#include "lib/leseDatei.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace leseDatei {

std::optional<std::string> oeffnen(const std::string& dateiname, std::ifstream& datei) {
  // Looked at before opening, since opening a pipe already waits for a writer. A name that
  // cannot be looked at (missing, no right) is left to the opening, which says why.
  std::error_code fehler;
  const std::filesystem::file_type art = std::filesystem::status(dateiname, fehler).type();
  if (art == std::filesystem::file_type::directory) return std::strerror(EISDIR);
  if (!fehler && art != std::filesystem::file_type::regular && art != std::filesystem::file_type::not_found)
    return "Keine reguläre Datei";
  errno = 0;
  datei.open(dateiname, std::ios::binary);
  if (datei) return std::nullopt;
  const int grund = errno;
  return grund != 0 ? std::strerror(grund) : std::make_error_code(std::errc::io_error).message();
}

}  // namespace leseDatei
