#pragma once
// A free list of equally sized blocks for the small objects the searches make and drop for
// every move (list nodes, moves). Single-threaded, as the whole program is. Under the address
// sanitizer blocks go straight back to the heap, so that it still sees every use after free.

#include <cstddef>
#include <new>

template <typename T>
class TBlockVorrat {
 public:
  static void* holen(std::size_t groesse) {
#ifndef __SANITIZE_ADDRESS__
    if (groesse == sizeof(T) && frei) {
      TFrei* b = frei;
      frei = b->next;
      return b;
    }
#endif
    return ::operator new(groesse);
  }

  static void zurueck(void* p, std::size_t groesse) noexcept {
    if (!p) return;
#ifndef __SANITIZE_ADDRESS__
    if (groesse == sizeof(T)) {
      auto* b = static_cast<TFrei*>(p);
      b->next = frei;
      frei = b;
      return;
    }
#endif
    ::operator delete(p, groesse);
  }

 private:
  struct TFrei {
    TFrei* next;
  };
  static_assert(sizeof(T) >= sizeof(TFrei));
  static inline TFrei* frei = nullptr;
};
