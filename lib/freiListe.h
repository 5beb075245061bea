#pragma once
// A free list for the small blocks that lists make and drop all the time (an element and its
// list node), so that the general allocator is left out of it.
// One list per class T; blocks of another size (a subclass) go to the general allocator.
// The list keeps at most `grenze` blocks: enough for what a search or a drawing makes and drops
// again, while the blocks of stored solutions go back to the general allocator when they are
// freed. Those lie spread over the whole heap: kept back, they would hold every page they sit
// on, and the memory of a large run would not be given back after it.
// Single-threaded, as the whole program is. Under the address sanitizer blocks go straight
// back to the heap, so that it still sees every use after free.

#include <cstddef>
#include <new>

// Free blocks, each linked to the next through its first bytes.
class TBlockStapel {
 public:
  bool leer() const { return kopf == nullptr; }
  void* nehmen() {
    TBlock* b = kopf;
    kopf = b->next;
    return b;
  }
  void legen(void* p) {
    auto* b = static_cast<TBlock*>(p);
    b->next = kopf;
    kopf = b;
  }
  static constexpr std::size_t kleinsterBlock = sizeof(void*);

 private:
  struct TBlock {
    TBlock* next;
  };
  TBlock* kopf = nullptr;
};

template <class T>
class TFreiListe {
 public:
  // Blocks the list holds now (for the memory tests).
  static std::size_t gehalten() { return anzahl; }

  static void* holen(std::size_t groesse) {
#ifndef __SANITIZE_ADDRESS__
    if (groesse == sizeof(T) && !frei.leer()) {
      --anzahl;
      return frei.nehmen();
    }
#endif
    return ::operator new(groesse);
  }

  static void zurueck(void* p, std::size_t groesse) noexcept {
    if (!p) return;
#ifndef __SANITIZE_ADDRESS__
    if (groesse == sizeof(T) && anzahl < grenze) {
      frei.legen(p);
      ++anzahl;
      return;
    }
#endif
    ::operator delete(p, groesse);
  }

 private:
  static_assert(sizeof(T) >= TBlockStapel::kleinsterBlock);
  static constexpr std::size_t grenze = 1 << 12;
  static inline TBlockStapel frei;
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
    if (k < klassen && !frei[k].leer()) {
      gehalten -= k * schritt;
      return frei[k].nehmen();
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
        frei[k].legen(p);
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
  static constexpr std::size_t schritt = 16;
  static constexpr std::size_t klassen = 1024 / schritt + 1;
  static constexpr std::size_t grenze = std::size_t{4} << 20;
  // The size class: the block size in steps, rounded up.
  static std::size_t klasse(std::size_t groesse) { return (groesse + schritt - 1) / schritt; }
  static inline TBlockStapel frei[klassen] = {};
  static inline std::size_t gehalten = 0;
};
