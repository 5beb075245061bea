#include "lib/uebersetzung.h"

#include <atomic>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace {
// The translator and how often one was set: every set starts the caches anew, also when the
// same translator comes back with other texts (the tests' translators do).
std::atomic<text::TUebersetzer> aktuellerUebersetzer{nullptr};
std::atomic<uint64_t> gesetzt{0};
}  // namespace

void text::uebersetzerSetzen(TUebersetzer uebersetzer) {
  aktuellerUebersetzer.store(uebersetzer);
  gesetzt.fetch_add(1);
}

const std::string& uebersetzen(const char* kontext, const char* quelle) {
  // Per thread, so that a search on another thread needs no lock; a translator set later
  // starts the cache anew.
  struct TSchluesselHash {
    size_t operator()(const std::pair<const char*, const char*>& k) const {
      return std::hash<const char*>()(k.first) * 31 + std::hash<const char*>()(k.second);
    }
  };
  struct TCache {
    uint64_t stand = 0;
    std::unordered_map<std::pair<const char*, const char*>, std::string, TSchluesselHash> texte;
  };
  thread_local TCache cache;
  const uint64_t stand = gesetzt.load();
  if (cache.stand != stand) {
    cache.texte.clear();
    cache.stand = stand;
  }
  const text::TUebersetzer u = aktuellerUebersetzer.load();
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
