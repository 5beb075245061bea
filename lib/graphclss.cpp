/*
 * Builds the graph operations on the list library's cursor. Nearly every method walks with
 * reset/endpos/advance or is positioned by eintragSuchen, so a lookup also moves the cursor that a
 * later deleteElem acts on; a find must come before its delete. eintragSuchen rebuilds the key
 * index lazily whenever aenderungsStand differs from the value the index was built at, and
 * insertSingleNode patches the index in place instead. Edge changes go through findEdge and
 * kanteSuchen, then remove the element under the neighbour list's cursor. Traversals record
 * visited values in TKnotenMenge, which borrows pointers to copies owned by result lists.
 */
#include "lib/graphclss.h"

#include <typeinfo>
#include <unordered_set>

#include "lib/meldung.h"
#include "lib/uebersetzung.h"
#include "lib/wertStrom.h"

namespace {
// Duplicates through the element's own copy and keeps an absent value absent, as optional
// qualities need.
std::unique_ptr<TBase> kopie(const std::unique_ptr<TBase>& e) { return e ? e->copy() : nullptr; }

// Gives null for elements that are not neighbour entries, so callers skip such stray elements.
TConnectedNode* nachbarEintrag(TBase* e) { return dynamic_cast<TConnectedNode*>(e); }
}  // namespace

// ---------------------------------------------------------------------------------------------
// Entries

TGraphNode::TGraphNode() : connected(std::make_unique<TListe>()) {}

TGraphNode::TGraphNode(std::unique_ptr<TBase> nd) : node(std::move(nd)), connected(std::make_unique<TListe>()) {}

void TGraphNode::saveValue(TWriter& w) {
  // elementSchreiben needs a present value and saveNodes a list, so a blank entry is refused as a
  // write error.
  if (!node || !connected) throw TStromFehler(stromFehler::schreibfehler);
  elementSchreiben(w, *node);
  connected->saveNodes(w);
}

// Reads in the order saveValue writes: node value first, then the neighbour list section into a
// fresh list.
void TGraphNode::loadValue(TReader& r) {
  node = elementLesen(r);
  connected = std::make_unique<TListe>();
  connected->loadNodes(r);
}

// Compares the stored node value with tb itself, which lets list searches and eintragSuchen match
// an entry by a bare node value; any non-zero answer collapses to 2, so entries have no order.
int32_t TGraphNode::compare(TBase& tb) { return node && node->compare(tb) == 0 ? 0 : 2; }

int32_t TGraphNode::compare(TBase& tb, long double toleranz) {
  return node && node->compare(tb, toleranz) == 0 ? 0 : 2;
}

std::unique_ptr<TBase> TGraphNode::copy() {
  auto k = std::make_unique<TGraphNode>(kopie(node));
  if (connected) k->connected = connected->copyListe();
  return k;
}

TConnectedNode::TConnectedNode(std::unique_ptr<TBase> nd, std::unique_ptr<TBase> q)
    : node(std::move(nd)), quality(std::move(q)) {}

void TConnectedNode::saveValue(TWriter& w) {
  // The file has no way to say "no weight".
  if (!node || !quality) throw TStromFehler(stromFehler::schreibfehler);
  elementSchreiben(w, *node);
  elementSchreiben(w, *quality);
}

void TConnectedNode::loadValue(TReader& r) {
  node = elementLesen(r);
  quality = elementLesen(r);
}

// A missing quality on either side counts as a match: (B, 3) equals (B, none), while (B, 3)
// against (B, 4) gives 2.
int32_t TConnectedNode::compare(TBase& tb) {
  auto* andere = dynamic_cast<TConnectedNode*>(&tb);
  if (!andere || !node || !andere->node || node->compare(*andere->node) != 0) return 2;
  if (quality && andere->quality && quality->compare(*andere->quality) != 0) return 2;
  return 0;
}

std::unique_ptr<TBase> TConnectedNode::copy() { return std::make_unique<TConnectedNode>(kopie(node), kopie(quality)); }

TGraphEdge::TGraphEdge(std::unique_ptr<TBase> tb1, std::unique_ptr<TBase> tb2, std::unique_ptr<TBase> q, bool u)
    : node1(std::move(tb1)), node2(std::move(tb2)), quality(std::move(q)), ungerichtet(u) {}

// An absent end never matches; only an undirected edge also matches with its ends swapped, so A–B
// equals B–A.
int32_t TGraphEdge::compareNodes(TGraphEdge& tb) {
  auto gleich = [](const std::unique_ptr<TBase>& a, const std::unique_ptr<TBase>& b) {
    return a && b && a->compare(*b) == 0;
  };
  if (gleich(node1, tb.node1) && gleich(node2, tb.node2)) return 0;
  if (ungerichtet && gleich(node1, tb.node2) && gleich(node2, tb.node1)) return 0;
  return 2;
}

// The result is whatever the quality's compare returns, which graphToSortEdgeList reads as an
// order.
int32_t TGraphEdge::compareQuality(TGraphEdge& tb) {
  if (!quality || !tb.quality) return 2;
  return quality->compare(*tb.quality);
}

int32_t TGraphEdge::compare(TBase& tb) {
  auto* andere = dynamic_cast<TGraphEdge*>(&tb);
  if (!andere) return 2;
  const int32_t knoten = compareNodes(*andere);
  if (knoten != 0) return knoten;
  // Two undirected edges without weights are equal by their ends alone; in every other case
  // compareQuality must give 0, so directed edges that both lack a quality compare 2.
  if (ungerichtet && !quality && !andere->quality) return 0;
  return compareQuality(*andere);
}

std::unique_ptr<TBase> TGraphEdge::copy() {
  return std::make_unique<TGraphEdge>(kopie(node1), kopie(node2), kopie(quality), ungerichtet);
}

// ---------------------------------------------------------------------------------------------
// A set of node values for the traversals: by key where the graph gives exact keys, else by
// asking each member, as a search in a list of them would.

class TKnotenMenge {
 public:
  // The graph is used only to ask for keys through knotenSchluessel and must outlive the set.
  explicit TKnotenMenge(TGraph& g) : graph(g) {}

  bool enthaelt(TBase& nd) {
    uint64_t s;
    // The key lookup is used only while every member has a key; a single keyless member could
    // still equal a keyed value by compare, so from then on the set scans. With members 3 and one
    // keyless value, enthaelt(3) scans.
    if (ohneSchluessel == 0 && graph.knotenSchluessel(nd, s)) return schluessel.count(s) > 0;
    for (TBase* e : elemente)
      if (e->compare(nd) == 0) return true;
    return false;
  }

  // e must live as long as the set.
  void hinzu(TBase& e) {
    // Every member goes into elemente, keyed or not, so the fallback scan sees all of them.
    elemente.push_back(&e);
    uint64_t s;
    if (graph.knotenSchluessel(e, s)) {
      schluessel.insert(s);
    } else {
      ++ohneSchluessel;
    }
  }

  std::size_t anzahl() const { return elemente.size(); }

 private:
  TGraph& graph;
  std::vector<TBase*> elemente;
  std::unordered_set<uint64_t> schluessel;
  // Once this is non-zero it never drops back, so enthaelt keeps scanning.
  std::size_t ohneSchluessel = 0;
};

// ---------------------------------------------------------------------------------------------
// The graph: comparison, copies, the operations only a subclass can supply

int32_t TGraph::compare(TBase& tb) {
  auto* andere = dynamic_cast<TGraph*>(&tb);
  // Another graph class or another entry count makes the graphs unequal without looking at nodes.
  if (!andere || !gleicheKlasse(*this, tb) || count() != andere->count()) return 2;
  for (TGraphNode* e : eintraege()) {
    // Searching the other graph moves that graph's cursor as a side effect.
    TGraphNode* partner = e->node ? andere->eintragSuchen(*e->node) : nullptr;
    if (!partner || !e->connected->onlyEqualElements(*partner->connected)) return 2;
  }
  return 0;
}

std::unique_ptr<TBase> TGraph::copy() {
  auto g = std::make_unique<TGraph>(ungerichtet);
  // The copy's index starts invalid (indexGueltig is false) and is built on its first lookup.
  copyNodes(*g);
  return g;
}

std::unique_ptr<TBase> TGraph::computeQuality(TBase&, TBase&) {
  // Reaching this means a subclass has no override; %1 names the method.
  meldung::abbrechen(text::arg(uebersetzen("TGraph", "Es wird fälschlicherweise TGraph.%1 aufgerufen"), {"computeQuality"}));
}

void TGraph::drawNode(TBase&) { meldung::abbrechen(text::arg(uebersetzen("TGraph", "Es wird fälschlicherweise TGraph.%1 aufgerufen"), {"drawNode"})); }

void TGraph::drawEdge(TBase&, TBase&) { meldung::abbrechen(text::arg(uebersetzen("TGraph", "Es wird fälschlicherweise TGraph.%1 aufgerufen"), {"drawEdge"})); }

bool TGraph::knotenSchluessel(TBase& nd, uint64_t& schluessel) {
  // typeid requires exactly TInteger, so a subclass of TInteger gets no key.
  if (typeid(nd) != typeid(TInteger)) return false;
  // Widening through uint32_t keeps the keys distinct: -1 becomes 4294967295, which no other
  // int32_t value gives.
  schluessel = static_cast<uint32_t>(static_cast<TInteger&>(nd).getValue());
  return true;
}

// ---------------------------------------------------------------------------------------------
// Finding entries

std::vector<TGraphNode*> TGraph::eintraege() {
  // Elements that are not node entries (only a damaged file can bring them) are passed over by
  // every graph operation.
  std::vector<TGraphNode*> v;
  // Only a size hint; entries that fail the check below are left out.
  v.reserve(count());
  // Walks the graph's own cursor and leaves it at the end; callers that need the position save it,
  // as edgeCount does.
  for (reset(); !endpos(); advance())
    if (auto* e = dynamic_cast<TGraphNode*>(getElem()); e && e->node && e->connected) v.push_back(e);
  return v;
}

void TGraph::indexAktualisieren() {
  // The index is reused only while the list's change stand equals the one it was built at; any
  // change that moves aenderungsStand forces a rebuild on the next lookup.
  if (indexGueltig && indexStand == aenderungsStand()) return;
  knotenIndex.clear();
  ohneSchluessel = 0;
  for (reset(); !endpos(); advance()) {
    auto* e = dynamic_cast<TGraphNode*>(getElem());
    if (!e || !e->node || !e->connected) continue;  // never equal to anything
    uint64_t s;
    if (knotenSchluessel(*e->node, s)) {
      // Storing the list node and its position lets a hit place the cursor directly, without
      // walking.
      knotenIndex.try_emplace(s, TIndexEintrag{knotenUnterCursor(), currentPos()});  // the first one counts
    } else {
      ++ohneSchluessel;
    }
  }
  indexStand = aenderungsStand();
  indexGueltig = true;
}

TGraphNode* TGraph::eintragSuchen(TBase& nd) {
  indexAktualisieren();
  uint64_t s;
  // A keyless entry could be the first equal one and would be missed by the map, so the keyed path
  // needs none to exist.
  if (ohneSchluessel == 0 && knotenSchluessel(nd, s)) {
    const auto it = knotenIndex.find(s);
    if (it == knotenIndex.end()) {
      // Leaves the cursor at the end, just as an unsuccessful scan would.
      gotoEnd();
      return nullptr;
    }
    // Only entries that passed the TGraphNode check were stored, so the cast matches what was
    // indexed.
    auto* e = static_cast<TGraphNode*>(it->second.knoten->value.get());
    // The key is confirmed by compare; on a mismatch the scan below searches every entry anew.
    if (e->compare(nd) == 0) {
      cursorSetzen(it->second.knoten, it->second.position);
      return e;
    }
    // A key that does not match its comparison: fall back to the scan.
  }
  for (reset(); !endpos(); advance()) {
    auto* e = dynamic_cast<TGraphNode*>(getElem());
    if (e && e->connected && e->compare(nd) == 0) return e;
  }
  return nullptr;
}

TConnectedNode* TGraph::kanteSuchen(TListe& l, TBase& nd2, TBase* q) {
  for (l.reset(); !l.endpos(); l.advance()) {
    TConnectedNode* c = nachbarEintrag(l.getElem());
    if (!c || !c->node || c->node->compare(nd2) != 0) continue;
    // An entry without quality, or a search without q, matches on the node alone. findEdge uses
    // this twice: first with no q, then with the computed weight.
    if (!c->quality || !q || c->quality->compare(*q) == 0) return c;
  }
  return nullptr;
}

// Reads what lies under the cursor without moving it; null at the end or on a stray element.
TBase* TGraph::getNode() const {
  auto* e = dynamic_cast<TGraphNode*>(getElem());
  return e ? e->node.get() : nullptr;
}

TListe* TGraph::getConnectedList() const {
  auto* e = dynamic_cast<TGraphNode*>(getElem());
  return e ? e->connected.get() : nullptr;
}

TBase* TGraph::getNeighbour(TListe& l) const {
  TConnectedNode* c = nachbarEintrag(l.getElem());
  return c ? c->node.get() : nullptr;
}

TBase* TGraph::getQualityOfNeighbour(TListe& l) const {
  TConnectedNode* c = nachbarEintrag(l.getElem());
  return c ? c->quality.get() : nullptr;
}

TBase* TGraph::findNode(TBase& nd) {
  TGraphNode* e = eintragSuchen(nd);
  return e ? e->node.get() : nullptr;
}

TBase* TGraph::findNode(TBase& nd, long double toleranz) {
  // Tolerance matches are not exact, so keys cannot find them: always a full scan from the start.
  for (reset(); !endpos(); advance()) {
    auto* e = dynamic_cast<TGraphNode*>(getElem());
    if (e && e->connected && e->compare(nd, toleranz) == 0) return e->node.get();
  }
  return nullptr;
}

TListe* TGraph::findConnectedList(TBase& nd) {
  TGraphNode* e = eintragSuchen(nd);
  return e ? e->connected.get() : nullptr;
}

TConnectedNode* TGraph::findEdge(TBase& nd1, TBase& nd2) {
  TGraphNode* e = eintragSuchen(nd1);
  if (!e) return nullptr;
  TListe& l = *e->connected;
  // The quality matters only where an entry points to nd2; most calls find none and need not
  // compute it.
  if (!kanteSuchen(l, nd2, nullptr)) return nullptr;
  // The weight is owned here and freed after the second search, which only compares with it.
  const std::unique_ptr<TBase> q = computeQuality(nd1, nd2);
  // The second search starts again from the list's beginning and leaves l's cursor on the first
  // entry matching both node and weight.
  return kanteSuchen(l, nd2, q.get());
}

// ---------------------------------------------------------------------------------------------
// Changes

void TGraph::insertSingleNode(std::unique_ptr<TBase> nd) {
  // An absent value or one equal to an existing node adds nothing.
  if (!nd || eintragSuchen(*nd)) return;
  // eintragSuchen has just brought the index up to date: keep it so for the new last entry.
  const bool indexAktuell = indexGueltig && indexStand == aenderungsStand();
  uint64_t s;
  // The key is taken before nd is moved into the entry.
  const bool mitSchluessel = knotenSchluessel(*nd, s);
  // A failed append, such as into a full list, leaves the index untouched and still valid.
  if (!insertLast(std::make_unique<TGraphNode>(std::move(nd)))) return;
  if (!indexAktuell) return;
  if (mitSchluessel) {
    // Relies on the cursor standing on the appended entry, so that knotenUnterCursor and
    // currentPos describe it.
    knotenIndex.try_emplace(s, TIndexEintrag{knotenUnterCursor(), currentPos()});
  } else {
    ++ohneSchluessel;
  }
  // Marks the patched index as matching the list again, saving a full rebuild.
  indexStand = aenderungsStand();
}

void TGraph::deleteSingleNode(TBase& nd) {
  TGraphNode* e = eintragSuchen(nd);
  // deleteElem removes the element under the cursor, which eintragSuchen left on this entry.
  if (e && e->connected->empty()) deleteElem();
}

void TGraph::insertEdge(std::unique_ptr<TBase> nd1, std::unique_ptr<TBase> nd2) {
  // Both ends must already be entries; otherwise nothing is added and the passed values are
  // dropped.
  if (!nd1 || !nd2 || !eintragSuchen(*nd1) || !eintragSuchen(*nd2)) return;
  std::unique_ptr<TBase> q = computeQuality(*nd1, *nd2);
  if (findEdge(*nd1, *nd2)) return;
  // Each neighbour entry owns its quality, so the way back needs its own weight object.
  std::unique_ptr<TBase> qRueck = ungerichtet ? kopie(q) : nullptr;
  TBase& ende2 = *nd2;  // lives on in the new neighbour entry
  std::unique_ptr<TBase> hin = std::make_unique<TConnectedNode>(std::move(nd2), std::move(q));
  if (!eintragSuchen(*nd1)->connected->insertLast(std::move(hin))) return;
  if (!ungerichtet) return;
  std::unique_ptr<TBase> rueck = std::make_unique<TConnectedNode>(std::move(nd1), std::move(qRueck));
  // nd1 now lives in rueck, so its node is the value searched for. For a loop edge (nd1 equal to
  // nd2) this finds the entry just added and stops, so the loop stays a single entry.
  if (findEdge(ende2, *static_cast<TConnectedNode&>(*rueck).node)) return;
  eintragSuchen(ende2)->connected->insertLast(std::move(rueck));
}

std::pair<bool, bool> TGraph::kanteEntfernen(TBase& nd1, TBase& nd2) {
  std::pair<bool, bool> entfernt{false, false};
  TBase* ende2 = &nd2;
  std::unique_ptr<TBase> halter;
  // findEdge leaves nd1's neighbour cursor on the entry, which the deleteElem below removes.
  if (TConnectedNode* c = findEdge(nd1, nd2)) {
    // nd2 may be the very node value that goes with this entry; keep it for the way back.
    if (c->node.get() == ende2) {
      // Deleting the entry frees c->node, so this copy keeps the value alive for the second
      // search.
      halter = nd2.copy();
      ende2 = halter.get();
    }
    eintragSuchen(nd1)->connected->deleteElem();
    entfernt.first = true;
  }
  // The reverse half is tried in directed graphs too, so a pair of opposite directed edges both
  // go.
  if (findEdge(*ende2, nd1)) {
    eintragSuchen(*ende2)->connected->deleteElem();
    entfernt.second = true;
  }
  return entfernt;
}

void TGraph::deleteEdge(TBase& nd1, TBase& nd2) { kanteEntfernen(nd1, nd2); }

void TGraph::insertNodeOnEdge(std::unique_ptr<TBase> nd, std::unique_ptr<TBase> nd1, std::unique_ptr<TBase> nd2) {
  if (!nd || !nd1 || !nd2) return;
  // Copies are taken before the originals are moved into the graph; ende1 and ende2 still name the
  // old edge when it is deleted last.
  const std::unique_ptr<TBase> neu = nd->copy();
  const std::unique_ptr<TBase> ende1 = nd1->copy();
  const std::unique_ptr<TBase> ende2 = nd2->copy();
  insertSingleNode(std::move(nd));
  insertEdge(neu->copy(), std::move(nd1));
  insertEdge(neu->copy(), std::move(nd2));
  deleteEdge(*ende1, *ende2);
}

void TGraph::deleteNode(TBase& nd) {
  // A copy: nd may be one of the objects that are about to go.
  const std::unique_ptr<TBase> knoten = nd.copy();
  TGraphNode* e = eintragSuchen(*knoten);
  if (!e) return;
  TListe& l = *e->connected;  // the entry stays until the end
  while (!l.empty()) {
    // getElemFirst also puts the list's cursor on the first element, which a following deleteElem
    // removes.
    TConnectedNode* c = nachbarEintrag(l.getElemFirst());
    if (!c || !c->node) {
      l.deleteElem();
      continue;
    }
    const std::unique_ptr<TBase> nachbar = c->node->copy();
    // If the reverse half removed a loop edge, l also gets shorter, and comparing with this count
    // catches it.
    const uint16_t vorher = l.count();
    const auto [hin, zurueck] = kanteEntfernen(*knoten, *nachbar);
    // Where a stored weight no longer matches (a file with altered lengths, where the two
    // entries of an edge may differ), the entry is removed by its node alone, so that the loop
    // ends, and so is its counterpart, so that no entry points to the node that goes.
    if (!hin && l.count() == vorher) {
      l.getElemFirst();
      l.deleteElem();
    }
    // A way back that was found is already gone; otherwise it is searched below by node alone.
    if (zurueck) continue;
    if (TGraphNode* andere = eintragSuchen(*nachbar)) {
      TListe& m = *andere->connected;
      for (m.reset(); !m.endpos(); m.advance()) {
        TConnectedNode* d = nachbarEintrag(m.getElem());
        if (d && d->node && d->node->compare(*knoten) == 0) {
          m.deleteElem();
          break;
        }
      }
    }
  }
  // The neighbour list is empty by now, so deleteSingleNode removes the entry.
  deleteSingleNode(*knoten);
}

void TGraph::update(TBase& nd1, std::unique_ptr<TBase> nd2) {
  if (!nd2) return;
  // A copy, since nd1 itself may be freed by deleteNode.
  const std::unique_ptr<TBase> alt = nd1.copy();
  TGraphNode* e = eintragSuchen(*alt);
  if (!e) return;
  // The neighbours are saved before deleteNode empties the list.
  const std::unique_ptr<TListe> nachbarn = e->connected->copyListe();
  deleteNode(*alt);
  const std::unique_ptr<TBase> neu = nd2->copy();
  insertSingleNode(std::move(nd2));
  for (nachbarn->reset(); !nachbarn->endpos(); nachbarn->advance()) {
    TConnectedNode* c = nachbarEintrag(nachbarn->getElem());
    // insertEdge drops a pair whose neighbour is no longer an entry.
    if (c && c->node) insertEdge(neu->copy(), c->node->copy());
  }
}

// ---------------------------------------------------------------------------------------------
// Queries

int32_t TGraph::edgeCount() {
  // eintraege moves the graph's cursor, so the position is saved here and restored with gotoN.
  const uint16_t alt = currentPos();
  int32_t summe = 0;
  for (TGraphNode* e : eintraege()) summe += e->connected->count();
  gotoN(alt);
  // Each undirected edge sits in the lists of both ends: 3 edges give a sum of 6, halved to 3.
  return ungerichtet ? summe / 2 : summe;
}

std::unique_ptr<TListe> TGraph::breitenDurchlauf(TBase& nd) {
  auto ergebnis = std::make_unique<TListe>();
  // Members point to copies owned by ergebnis, which lives as long as the set.
  TKnotenMenge gesehen(*this);
  std::vector<TBase*> reihe;  // the result's elements in order, so that none is walked to
  auto anhaengen = [&](TBase& wert) {
    std::unique_ptr<TBase> k = wert.copy();
    TBase* roh = k.get();
    if (!ergebnis->insertLast(std::move(k))) return false;  // full: the list has said so
    gesehen.hinzu(*roh);
    reihe.push_back(roh);
    return true;
  };
  anhaengen(nd);
  // reihe grows while it is walked and serves as the queue, which is why an index is used and not
  // iterators.
  for (std::size_t i = 0; i < reihe.size(); ++i) {
    TListe* l = findConnectedList(*reihe[i]);
    if (!l) continue;
    for (l->reset(); !l->endpos(); l->advance()) {
      TConnectedNode* c = nachbarEintrag(l->getElem());
      if (!c || !c->node || gesehen.enthaelt(*c->node)) continue;
      // A full result list ends the walk early, returning what fits.
      if (!anhaengen(*c->node)) return ergebnis;
    }
  }
  return ergebnis;
}

int32_t TGraph::partCount() {
  const std::vector<TGraphNode*> alle = eintraege();
  TKnotenMenge besucht(*this);
  std::vector<std::unique_ptr<TListe>> teile;  // own what `besucht` points to
  int32_t anzahl = 0;
  std::size_t naechster = 0;  // entries before it are all visited: `besucht` only grows
  // Each breadth-first walk adds its whole part to besucht, so the loop ends once every entry is
  // covered.
  while (besucht.anzahl() < count()) {
    while (naechster < alle.size() && besucht.enthaelt(*alle[naechster]->node)) ++naechster;
    if (naechster == alle.size()) break;  // equal entries twice: nothing left to start from
    // The result is kept in teile because besucht points into it.
    teile.push_back(breitenDurchlauf(*alle[naechster]->node));
    TListe& teil = *teile.back();
    for (teil.reset(); !teil.endpos(); teil.advance()) besucht.hinzu(*teil.getElem());
    ++anzahl;
  }
  return anzahl;
}

// With a triangle: 3 edges + 1 part − 3 nodes + 1 = 2 faces, the inner one and the outer one.
int32_t TGraph::areaCount() { return edgeCount() + partCount() - count() + 1; }

std::unique_ptr<TListe> TGraph::graphToSortEdgeList() {
  auto ergebnis = std::make_unique<TListe>();
  for (TGraphNode* e : eintraege()) {
    TListe& l = *e->connected;
    for (l.reset(); !l.endpos(); l.advance()) {
      TConnectedNode* c = nachbarEintrag(l.getElem());
      if (!c || !c->node) continue;
      auto neu = std::make_unique<TGraphEdge>(e->node->copy(), c->node->copy(), kopie(c->quality), true);
      // Before the first edge whose quality is at least the new one's.
      int32_t vergleich = 2;
      // Stops at the first edge whose compareQuality is 0 or less; a missing quality gives 2 and
      // never stops the walk, so such an edge is placed last.
      for (ergebnis->reset(); !ergebnis->endpos(); ergebnis->advance()) {
        vergleich = neu->compareQuality(static_cast<TGraphEdge&>(*ergebnis->getElem()));
        if (vergleich < 1) break;
      }
      // A 0 together with equal ends, reversed ones included because the new edge is undirected,
      // marks the same edge seen from its other end.
      if (!ergebnis->endpos() && vergleich == 0 &&
          neu->compareNodes(static_cast<TGraphEdge&>(*ergebnis->getElem())) == 0) {
        continue;  // the same edge from its other end
      }
      std::unique_ptr<TBase> kante = std::move(neu);
      // A failed insert, such as into a full list, ends the collection early.
      if (!ergebnis->insert(std::move(kante))) return ergebnis;
    }
  }
  return ergebnis;
}

TBase* TGraph::zweimalUngeradeOrdnung() {
  int ungerade = 0;
  TBase* letzter = nullptr;
  for (TGraphNode* e : eintraege()) {
    // Counting stops at 3, so with degrees 1, 2, 3 in list order the node of degree 3 is returned;
    // a fourth odd node is never needed to answer none.
    if (ungerade >= 3) break;
    if (e->connected->count() % 2 == 1) {
      ++ungerade;
      letzter = e->node.get();
    }
  }
  return ungerade == 2 ? letzter : nullptr;
}

bool TGraph::nurGeradeOrdnungen() {
  for (TGraphNode* e : eintraege())
    if (e->connected->count() % 2 == 1) return false;
  return true;
}

void TGraph::write() {
  for (TGraphNode* e : eintraege()) {
    // drawNode and drawEdge are virtual; an undirected edge is drawn twice, once from each end.
    drawNode(*e->node);
    TListe& l = *e->connected;
    for (l.reset(); !l.endpos(); l.advance()) {
      TConnectedNode* c = nachbarEintrag(l.getElem());
      if (c && c->node) drawEdge(*e->node, *c->node);
    }
  }
}

void graphKlassenRegistrieren() {
  // The factories give blank objects for loadValue to fill.
  klassenRegister::registrieren("TGraphNode", [] { return std::make_unique<TGraphNode>(); });
  klassenRegister::registrieren("TConnectedNode", [] { return std::make_unique<TConnectedNode>(); });
  // A list of entries, not something that loads itself from element data.
  klassenRegister::registrieren("TGraph", [] { return std::make_unique<TGraph>(); }, false);
}
