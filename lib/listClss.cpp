/*
 * Implements the cursor list's out-of-line operations: positioning, whole-list comparison,
 * splicing, copying, searching and the value-stream format. Most of them move the one shared
 * cursor; copyNodes, lookUp and saveNodes put it back where it was. Each entry first calls bereit,
 * so changes held by a TListenNachtrag are made before the list is read or changed.
 */
#include "lib/listClss.h"

#include <fstream>
#include <ostream>

#include "lib/leseDatei.h"
#include "lib/meldung.h"
#include "lib/uebersetzung.h"
#include "lib/wertStrom.h"

TListe::TListe() = default;

TListe::~TListe() {
  nachtrag = nullptr;  // changes to a list that goes need not be made
  clear();
}

void TListe::nachtragHolen() const {
  // The keeper is unhooked before it runs, so the list operations it calls find no keeper in
  // bereit and do not call it again; a keeper that is to stay must register itself anew.
  TListenNachtrag* n = nachtrag;
  nachtrag = nullptr;
  // The held changes are the list's content: making them changes what it shows, not its value.
  n->nachtragen(const_cast<TListe&>(*this));
}

TBase* TListe::getElemN(int32_t n) {
  gotoN(n);
  return getElem();
}

TBase* TListe::getElemFirst() {
  reset();
  return getElem();
}

// On an empty list count() - 1 is -1, which gotoN clamps to 0 == number, so the cursor goes to the
// end and the result is null.
TBase* TListe::getElemLast() { return getElemN(static_cast<int32_t>(count()) - 1); }

bool TListe::vollMelden() {
  meldung::info(uebersetzen("TListe", "Die Liste ist voll - maximal 65535 Elemente"));
  return false;
}

bool TListe::insertFirst(std::unique_ptr<TBase>&& tb) {
  reset();
  return insert(std::move(tb));
}

bool TListe::update(std::unique_ptr<TBase>&& tb) {
  bereit();
  // At the end there is no element to replace; tb is only moved from on success, so on false the
  // caller still holds it.
  if (!current->next) return false;
  current->next->value = std::move(tb);
  ++aenderungen;
  return true;
}

void TListe::gotoN(int32_t n) {
  bereit();
  if (n < 0) n = 0;
  if (n > number) n = number;
  // Same place as "reset, then n times advance", reached from the nearest known node.
  if (n == number) {
    gotoEnd();
  } else if (n == number - 1) {
    current = tail->prev;
    position = static_cast<uint16_t>(n);
  } else {
    // The walk only goes forward: a target before the cursor restarts from the head, e.g. from
    // position 7 to 3 it resets and advances three times.
    if (n < position) reset();
    while (position < n) advance();
  }
}

void TListe::clear() {
  reset();
  while (!endpos()) deleteElem();
}

int32_t TListe::compare(TBase& tb) {
  if (!gleicheKlasse(*this, tb)) return 2;
  auto& andere = static_cast<TListe&>(tb);
  reset();
  andere.reset();
  while (!endpos() && !andere.endpos()) {
    if (getElem()->compare(*andere.getElem()) != 0) return 2;
    advance();
    andere.advance();
  }
  // Equal only when both walks run out together, so a list that is a proper prefix of the other
  // compares as 2.
  return (endpos() && andere.endpos()) ? 0 : 2;
}

void TListe::concat(std::unique_ptr<TListe>& l) {
  if (!l) return;
  gotoEnd();
  l->bereit();
  if (l->number > 0) {
    TListNode* erster = l->dummy.next;
    tail->next = erster;
    erster->prev = tail;
    tail = l->tail;
    number = static_cast<uint16_t>(number + l->number);
    ++aenderungen;
    l->dummy.next = nullptr;
    l->tail = &l->dummy;
    l->number = 0;
    l->reset();
  }
  l.reset();
}

void TListe::copyNodes(TListe& l) {
  const uint16_t alt = currentPos();
  reset();
  while (!endpos()) {
    // Each copy goes in at l's cursor, which then steps past it, so the copies keep self's order;
    // both cursors then return to self's old position, clamped by gotoN.
    l.insert(getElem()->copy());
    l.advance();
    advance();
  }
  gotoN(alt);
  l.gotoN(alt);
}

std::unique_ptr<TBase> TListe::copy() { return copyListe(); }

std::unique_ptr<TListe> TListe::copyListe() {
  auto kopie = std::make_unique<TListe>();
  copyNodes(*kopie);
  return kopie;
}

TBase* TListe::findElemFromCurrentPos(TBase& tb) {
  while (!endpos()) {
    if (getElem()->compare(tb) == 0) return getElem();
    advance();
  }
  return nullptr;
}

TBase* TListe::findElem(TBase& tb) {
  reset();
  return findElemFromCurrentPos(tb);
}

TBase* TListe::lookUp(TBase& tb) {
  const uint16_t alt = currentPos();
  TBase* gefunden = findElem(tb);
  gotoN(alt);
  return gefunden;
}

uint16_t TListe::elemPos(TBase& tb) {
  findElem(tb);
  // When tb is not found the search stops at the end, so the result is count(), e.g. 5 for a list
  // of five.
  return position;
}

int32_t TListe::numberOfEqualElements(TListe& l) {
  int32_t anzahl = 0;
  reset();
  while (!endpos()) {
    if (l.findElem(*getElem())) ++anzahl;
    advance();
  }
  return anzahl;
}

bool TListe::onlyEqualElements(TListe& l) {
  if (count() != l.count()) return false;
  return numberOfEqualElements(l) == count();
}

void TListe::saveNodes(TWriter& w) {
  const uint16_t alt = currentPos();
  try {
    w.WriteInteger(number);
    for (reset(); !endpos(); advance()) elementSchreiben(w, *getElem());
  } catch (...) {
    gotoN(alt);
    throw;
  }
  gotoN(alt);
}

void TListe::save(std::ostream& ziel) {
  TWriter w(ziel);
  saveNodes(w);
  w.close();
}

void TListe::loadNodes(TReader& r) {
  const int32_t anzahl = r.ReadInteger();
  // The count is checked before clear, so a refused stream leaves the list as it was.
  if (anzahl < 0 || anzahl > maxAnzahl) throw TStromFehler(stromFehler::ungueltigerWert);
  clear();
  try {
    for (int32_t i = 0; i < anzahl; ++i) insertLast(elementLesen(r));
  } catch (...) {
    reset();
    throw;
  }
  reset();
}

void TListe::load(std::istream& quelle) {
  TReader r(quelle);
  loadNodes(r);
}

void TListe::load(const std::string& dateiname) {
  std::ifstream datei;
  stromDateiOeffnen(dateiname, datei);
  bool weitereDaten = false;
  try {
    TReader r(datei);
    loadNodes(r);
    weitereDaten = !r.amEnde();
  } catch (const TStromFehler& f) {
    throw TStromFehler(leseDatei::meldung(
        dateiname, stromFehler::istLesefehler(f)
                       ? uebersetzen("TListe", "ist zu kurz und enthält keine vollständige Liste")
                       : text::arg(uebersetzen("TListe", "enthält keine gültige Liste (%1)"), {f.what()})));
  }
  // This error is thrown outside the try, so it is not caught and reworded as an invalid list.
  if (weitereDaten)
    throw TStromFehler(leseDatei::meldung(
        dateiname, uebersetzen("TListe", "ist keine Listen-Datei: Nach der Liste folgen weitere Daten")));
}
