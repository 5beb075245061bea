#include "lib/speicher.h"

#include <fstream>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace speicher {

void zurueckgeben() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

uint64_t resident() {
  // Linux: the second number of /proc/self/statm is the resident size in pages.
  std::ifstream statm("/proc/self/statm");
  uint64_t gesamt = 0;
  uint64_t seiten = 0;
  if (!(statm >> gesamt >> seiten)) return 0;
  return seiten * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace speicher
