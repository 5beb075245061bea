#pragma once
// A free list for the small blocks that every move of a search makes and drops (a move and
// its list node): millions of times per search, so the general allocator is left out of it.
// One list per class T; blocks of another size (a subclass) go to the general allocator.
// The list keeps at most `grenze` blocks: a search needs about as many as its deepest path,
// while the millions of blocks of stored solutions go back to the general allocator when they
// are freed, so that the memory of a large run is given back after it.
// Single-threaded, as the whole program is. Under the address sanitizer blocks go straight
// back to the heap, so that it still sees every use after free.

#include <cstddef>
#include <new>

template <class T>
class TFreiListe {
 public:
  // Blocks the list holds now (for the memory tests).
  static std::size_t gehalten() { return anzahl; }

  static void* holen(std::size_t groesse) {
#ifndef __SANITIZE_ADDRESS__
    if (groesse == sizeof(T) && kopf) {
      TBlock* b = kopf;
      kopf = b->next;
      --anzahl;
      return b;
    }
#endif
    return ::operator new(groesse);
  }

  static void zurueck(void* p, std::size_t groesse) noexcept {
    if (!p) return;
#ifndef __SANITIZE_ADDRESS__
    if (groesse == sizeof(T) && anzahl < grenze) {
      auto* b = static_cast<TBlock*>(p);
      b->next = kopf;
      kopf = b;
      ++anzahl;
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
  static constexpr std::size_t grenze = 1 << 16;
  static inline TBlock* kopf = nullptr;
  static inline std::size_t anzahl = 0;
};

// The same for the blocks of one class T whose objects differ in size (an object with its data
// behind it): one free list per size in steps of 16 bytes, up to 1 KiB; larger blocks, and those
// beyond `grenze` bytes held in all, go to the general allocator.
template <class T>
class TGroessenFreiListe {
 public:
  static void* holen(std::size_t groesse) {
#ifndef __SANITIZE_ADDRESS__
    const std::size_t k = klasse(groesse);
    if (k < klassen && koepfe[k]) {
      TBlock* b = koepfe[k];
      koepfe[k] = b->next;
      gehalten -= k * schritt;
      return b;
    }
    if (k < klassen) return ::operator new(k * schritt);
#endif
    return ::operator new(groesse);
  }

  static void zurueck(void* p, std::size_t groesse) noexcept {
    if (!p) return;
#ifndef __SANITIZE_ADDRESS__
    const std::size_t k = klasse(groesse);
    if (k < klassen) {
      if (gehalten + k * schritt <= grenze) {
        auto* b = static_cast<TBlock*>(p);
        b->next = koepfe[k];
        koepfe[k] = b;
        gehalten += k * schritt;
        return;
      }
      ::operator delete(p, k * schritt);
      return;
    }
#endif
    ::operator delete(p, groesse);
  }

 private:
  struct TBlock {
    TBlock* next;
  };
  static constexpr std::size_t schritt = 16;
  static constexpr std::size_t klassen = 1024 / schritt + 1;
  static constexpr std::size_t grenze = std::size_t{4} << 20;
  // The size class: the block size in steps, rounded up.
  static std::size_t klasse(std::size_t groesse) { return (groesse + schritt - 1) / schritt; }
  static inline TBlock* koepfe[klassen] = {};
  static inline std::size_t gehalten = 0;
};
