#pragma once
// What a large run leaves behind: a search that stored hundreds of thousands of ways frees them
// when it ends, but the allocator keeps the pages for itself unless asked to give them back.

#include <cstdint>

namespace speicher {

// Gives the allocator's free pages back to the system (where the C library can do so).
void zurueckgeben();
// The process's resident memory in bytes, or 0 where it cannot be read.
uint64_t resident();

}  // namespace speicher
