#pragma once
// The singly linked list with a built-in cursor that every part of the program uses.
//
// The cursor designates "the element under the cursor"; `current` is the node *before* it, so
// inserting puts the new element under the cursor. Callers rely on these cursor rules exactly.
// Internally the nodes also know their predecessor and the list knows its last node, so the
// operations at the tail (used for every move of every search) cost constant time instead of
// a walk; what callers can observe is unchanged.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "lib/baseClss.h"
#include "lib/freiListe.h"

class TListNode final : public TBase {
 public:
  std::string className() const override { return "TListNode"; }
  std::unique_ptr<TBase> value;  // owned: destroying the node destroys its element
  TListNode* next = nullptr;
  TListNode* prev = nullptr;  // bookkeeping for the fast tail operations only

  // Every move of every search makes and drops one node: a free list keeps that cheap.
  static void* operator new(std::size_t groesse) { return TFreiListe<TListNode>::holen(groesse); }
  static void operator delete(void* p, std::size_t groesse) noexcept { TFreiListe<TListNode>::zurueck(p, groesse); }
};

class TListe;

// Holds changes to a list for a while in a form of its own and writes them into the list when
// the list is next used: the engine's current path changes millions of times and is read now
// and then. What the list shows is always as if every change had been made at once.
class TListenNachtrag {
 public:
  // Makes the held changes in l, through l's own operations (the cursor then stands where they
  // leave it).
  virtual void nachtragen(TListe& l) = 0;

 protected:
  ~TListenNachtrag() = default;
};

class TListe : public TBase {
 public:
  static constexpr uint16_t maxAnzahl = 65535;

  TListe();
  ~TListe() override;
  TListe(const TListe&) = delete;
  TListe& operator=(const TListe&) = delete;

  std::string className() const override { return "TListe"; }

  bool empty() const {
    bereit();
    return number == 0;
  }
  bool endpos() const {
    bereit();
    return current->next == nullptr;
  }
  void reset() {
    bereit();
    current = &dummy;
    position = 0;
  }
  // Lent elements: owned by the list, valid until removed.
  TBase* getElem() const {
    bereit();
    return current->next ? current->next->value.get() : nullptr;
  }
  TBase* getElemN(int32_t n);
  TBase* getElemFirst();
  TBase* getElemLast();
  uint16_t count() const {
    bereit();
    return number;
  }
  void advance() {
    bereit();
    if (current->next) {
      current = current->next;
      ++position;
    }
  }
  // The insert and delete operations below run for every move of every search; they are
  // defined here so that they inline into the engine's loops.
  //
  // Takes the element over and returns true; on a full list shows the "full" message and
  // returns false, and the element stays with the caller.
  bool insert(std::unique_ptr<TBase>&& tb) {
    bereit();
    if (number == maxAnzahl) return vollMelden();
    auto* knoten = new TListNode;
    knoten->value = std::move(tb);
    knoten->next = current->next;
    knoten->prev = current;
    if (knoten->next) {
      knoten->next->prev = knoten;
    } else {
      tail = knoten;
    }
    current->next = knoten;
    ++number;
    ++aenderungen;
    return true;
  }
  bool insertFirst(std::unique_ptr<TBase>&& tb);
  bool insertLast(std::unique_ptr<TBase>&& tb) {
    gotoEnd();
    return insert(std::move(tb));
  }
  // `delete` of the list: removes and frees the element under the cursor.
  void deleteElem() {
    bereit();
    TListNode* weg = current->next;
    if (!weg) return;
    current->next = weg->next;
    if (weg->next) {
      weg->next->prev = current;
    } else {
      tail = current;
    }
    --number;
    ++aenderungen;
    delete weg;
  }
  void deleteLast() {
    bereit();
    if (number == 0) return;
    current = tail->prev;  // gotoN(number - 1)
    position = static_cast<uint16_t>(number - 1);
    deleteElem();
  }
  // Replaces the element under the cursor; at the end nothing happens and tb stays with the caller.
  bool update(std::unique_ptr<TBase>&& tb);
  void gotoEnd() {
    bereit();
    current = tail;
    position = number;
  }
  void gotoN(int32_t n);
  uint16_t currentPos() const {
    bereit();
    return position;
  }
  void clear();

  using TBase::compare;
  // 0 when both lists hold pairwise equal elements, else 2: lists are never ordered.
  int32_t compare(TBase& tb) override;
  // Moves all of l's elements behind self's last one; l is destroyed.
  void concat(std::unique_ptr<TListe>& l);
  void copyNodes(TListe& l);
  std::unique_ptr<TBase> copy() override;
  std::unique_ptr<TListe> copyListe();

  TBase* findElemFromCurrentPos(TBase& tb);
  TBase* findElem(TBase& tb);
  TBase* lookUp(TBase& tb);
  uint16_t elemPos(TBase& tb);
  int32_t numberOfEqualElements(TListe& l);
  bool onlyEqualElements(TListe& l);

  // The list in a value stream: its count, then each element's class name and data. The
  // writing operations restore the cursor; reading replaces the whole content and leaves the
  // cursor on the first element. A reading failure (a TStromFehler) leaves the elements read
  // completely before it, in order; a count outside 0...65535 is refused before anything
  // changes.
  void saveNodes(TWriter& w);
  void save(std::ostream& ziel);
  void loadNodes(TReader& r);
  void load(std::istream& quelle);
  // From a file, which must hold the list and nothing after it; every error names the file.
  void load(const std::string& dateiname);

  // Grows with every insertion, removal or replacement of an element, so that an index kept
  // beside the list can tell that it is out of date.
  uint64_t aenderungsStand() const {
    bereit();
    return aenderungen;
  }

  // Until the list is next used, n holds changes to it (see TListenNachtrag); every operation
  // first lets n make them. A list holds at most one such keeper at a time.
  void nachtragVormerken(TListenNachtrag& n) { nachtrag = &n; }

 protected:
  // For subclasses that find their elements through an index of their own: the node of the
  // element under the cursor, and putting the cursor straight on a known element.
  TListNode* knotenUnterCursor() const {
    bereit();
    return current->next;
  }
  void cursorSetzen(TListNode* knoten, uint16_t pos) {
    bereit();
    current = knoten->prev;
    position = pos;
  }

 private:
  // Held changes are made before any operation; a list without a keeper pays one test.
  void bereit() const {
    if (nachtrag) [[unlikely]]
      nachtragHolen();
  }
  void nachtragHolen() const;
  static bool vollMelden();  // the message of a full list; returns false
  TListNode dummy;
  TListNode* current = &dummy;
  TListNode* tail = &dummy;  // last node, or the head node when empty
  uint16_t number = 0;
  uint16_t position = 0;
  uint64_t aenderungen = 0;
  mutable TListenNachtrag* nachtrag = nullptr;
};
