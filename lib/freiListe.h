#pragma once
// A free list for the small blocks that every move of a search makes and drops (a move and
// its list node): millions of times per search, so the general allocator is left out of it.
// One list per class T; blocks of another size (a subclass) go to the general allocator.
// Single-threaded, as the whole program is. Under the address sanitizer blocks go straight
// back to the heap, so that it still sees every use after free.

#include <cstddef>
#include <new>

template <class T>
class TFreiListe {
 public:
  static void* holen(std::size_t groesse) {
#ifndef __SANITIZE_ADDRESS__
    if (groesse == sizeof(T) && kopf) {
      TBlock* b = kopf;
      kopf = b->next;
      return b;
    }
#endif
    return ::operator new(groesse);
  }

  static void zurueck(void* p, std::size_t groesse) noexcept {
    if (!p) return;
#ifndef __SANITIZE_ADDRESS__
    if (groesse == sizeof(T)) {
      auto* b = static_cast<TBlock*>(p);
      b->next = kopf;
      kopf = b;
      return;
    }
#endif
    ::operator delete(p, groesse);
  }

 private:
  struct TBlock {
    TBlock* next;
  };
  static_assert(sizeof(T) >= sizeof(TBlock));
  static inline TBlock* kopf = nullptr;
};
