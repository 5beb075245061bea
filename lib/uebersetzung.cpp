#include "lib/uebersetzung.h"

#include <atomic>
#include <unordered_map>
#include <utility>

namespace {
std::atomic<text::TUebersetzer> aktuellerUebersetzer{nullptr};
}  // namespace

void text::uebersetzerSetzen(TUebersetzer uebersetzer) { aktuellerUebersetzer.store(uebersetzer); }

const std::string& uebersetzen(const char* kontext, const char* quelle) {
  // Per thread, so that a search on another thread needs no lock; a translator set later
  // starts the cache anew.
  struct TSchluesselHash {
    size_t operator()(const std::pair<const char*, const char*>& k) const {
      return std::hash<const char*>()(k.first) * 31 + std::hash<const char*>()(k.second);
    }
  };
  struct TCache {
    text::TUebersetzer fuer = nullptr;
    std::unordered_map<std::pair<const char*, const char*>, std::string, TSchluesselHash> texte;
  };
  thread_local TCache cache;
  const text::TUebersetzer u = aktuellerUebersetzer.load();
  if (cache.fuer != u) {
    cache.texte.clear();
    cache.fuer = u;
  }
  auto [it, neu] = cache.texte.try_emplace(std::make_pair(kontext, quelle));
  if (neu) it->second = u ? u(kontext, quelle) : std::string(quelle);
  return it->second;
}

std::string text::arg(std::string_view muster, std::initializer_list<std::string_view> werte) {
  std::string ergebnis;
  ergebnis.reserve(muster.size() + 16 * werte.size());
  for (size_t i = 0; i < muster.size(); ++i) {
    const char c = muster[i];
    if (c == '%' && i + 1 < muster.size() && muster[i + 1] >= '1' && muster[i + 1] <= '9') {
      const auto n = static_cast<size_t>(muster[i + 1] - '1');
      if (n < werte.size()) {
        ergebnis.append(*(werte.begin() + n));
        ++i;
        continue;
      }
    }
    ergebnis.push_back(c);
  }
  return ergebnis;
}
