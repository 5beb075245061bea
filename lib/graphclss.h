#pragma once
// The general graph: an adjacency list made of the list library. Nodes are arbitrary element
// values identified by value comparison (`compare` = 0), never by object identity, so the same
// node exists as several objects: once in its own entry and once in every neighbour entry that
// points to it. Every operation that stores a node takes the object passed to it; callers pass
// copies. An edge carries a weight, its quality, which only a subclass knows how to compute.
//
// The order of entries and of neighbour entries is what callers see (drawing, searches by node
// position, the sorted edge list): new entries go to the end, always.
//
// Lookups go through an index from node value to entry when the subclass can give its node
// values an exact key (`knotenSchluessel`); otherwise they scan the entries as the list would.
// Either way they find the first equal entry in list order and leave the cursor where a scan
// would.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "lib/listClss.h"

// One node entry: the node value and its neighbour entries; owns both.
class TGraphNode : public TBase {
 public:
  TGraphNode();  // blank, for reading: no node value yet, an empty neighbour list
  explicit TGraphNode(std::unique_ptr<TBase> nd);
  std::string className() const override { return "TGraphNode"; }

  // The node value's class name and data, then the neighbour list as a list section.
  void saveValue(TWriter& w) override;
  void loadValue(TReader& r) override;
  // tb is a bare node value: equal (0) when the node value equals it, else 2.
  int32_t compare(TBase& tb) override;
  int32_t compare(TBase& tb, long double toleranz) override;
  std::unique_ptr<TBase> copy() override;

  std::unique_ptr<TBase> node;
  std::unique_ptr<TListe> connected;  // of TConnectedNode
};

// One neighbour entry: a copy of the neighbour's node value and the weight of the edge to it
// (may be absent); owns both.
class TConnectedNode : public TBase {
 public:
  TConnectedNode() = default;
  TConnectedNode(std::unique_ptr<TBase> nd, std::unique_ptr<TBase> q);
  std::string className() const override { return "TConnectedNode"; }

  // Node value and quality, each with its class name; the quality must be present.
  void saveValue(TWriter& w) override;
  void loadValue(TReader& r) override;
  using TBase::compare;
  // Equal (0) when the node values are equal and, when both have one, the qualities; else 2.
  int32_t compare(TBase& tb) override;
  std::unique_ptr<TBase> copy() override;

  std::unique_ptr<TBase> node;
  std::unique_ptr<TBase> quality;
};

// An edge as a free-standing value (edge lists); never stored inside a graph.
class TGraphEdge : public TBase {
 public:
  TGraphEdge() = default;
  TGraphEdge(std::unique_ptr<TBase> tb1, std::unique_ptr<TBase> tb2, std::unique_ptr<TBase> q, bool u);
  std::string className() const override { return "TGraphEdge"; }

  // 0 when the ends agree (an undirected edge also in reverse), else 2.
  int32_t compareNodes(TGraphEdge& tb);
  // The qualities' own comparison when both are present, else 2.
  int32_t compareQuality(TGraphEdge& tb);
  using TBase::compare;
  int32_t compare(TBase& tb) override;
  std::unique_ptr<TBase> copy() override;

  std::unique_ptr<TBase> node1;
  std::unique_ptr<TBase> node2;
  std::unique_ptr<TBase> quality;
  bool ungerichtet = false;
};

class TGraph : public TListe {
 public:
  TGraph() = default;  // blank: directed
  explicit TGraph(bool u) : ungerichtet(u) {}
  std::string className() const override { return "TGraph"; }

  // Same node count, and every node has an equal node in tb whose neighbour list holds the
  // same entries in any order: 0; else 2.
  using TListe::compare;
  int32_t compare(TBase& tb) override;
  // Same `ungerichtet`, deep copies of all entries in order.
  std::unique_ptr<TBase> copy() override;

  // The weight of a new edge nd1 -> nd2, owned by the caller. A graph is usable only through a
  // subclass that supplies it; the graph itself reports the missing override and ends.
  virtual std::unique_ptr<TBase> computeQuality(TBase& nd1, TBase& nd2);
  virtual void drawNode(TBase& nd);
  virtual void drawEdge(TBase& nd1, TBase& nd2);
  // Sum of the neighbour list lengths, halved for an undirected graph; keeps the cursor.
  virtual int32_t edgeCount();

  // The entry under the graph's cursor, and the entry under the cursor of a neighbour list;
  // none at the end. Lent.
  TBase* getNode() const;
  TListe* getConnectedList() const;
  TBase* getNeighbour(TListe& l) const;
  TBase* getQualityOfNeighbour(TListe& l) const;

  // Lookups leave the graph's cursor on the entry found, or at the end. Results are lent.
  TBase* findNode(TBase& nd);
  // The first entry in list order whose node matches within the tolerance.
  TBase* findNode(TBase& nd, long double toleranz);
  TListe* findConnectedList(TBase& nd);
  // The neighbour entry of nd1 that points to nd2 with the quality the edge would have now;
  // the cursors of the graph and of nd1's neighbour list stay on what was found.
  TConnectedNode* findEdge(TBase& nd1, TBase& nd2);

  // Appends an entry for nd unless an equal one exists.
  void insertSingleNode(std::unique_ptr<TBase> nd);
  // Removes the entry of nd only when it has no neighbours.
  void deleteSingleNode(TBase& nd);
  // Both ends must be nodes of the graph; an edge that exists already stays single.
  void insertEdge(std::unique_ptr<TBase> nd1, std::unique_ptr<TBase> nd2);
  void deleteEdge(TBase& nd1, TBase& nd2);
  // Replaces the edge nd1-nd2 by nd1-nd and nd-nd2 (nd is inserted unless it exists).
  void insertNodeOnEdge(std::unique_ptr<TBase> nd, std::unique_ptr<TBase> nd1, std::unique_ptr<TBase> nd2);
  // Removes nd with all its edges.
  void deleteNode(TBase& nd);
  // Moves or replaces a node: nd1's entry goes, nd2 is appended at the end with edges to all
  // of nd1's former neighbours, their qualities computed anew.
  using TListe::update;
  void update(TBase& nd1, std::unique_ptr<TBase> nd2);

  // The nodes reachable from nd in breadth-first order, nd first, each once (copies).
  std::unique_ptr<TListe> breitenDurchlauf(TBase& nd);
  // Connected parts; an isolated node is a part of its own.
  int32_t partCount();
  // Faces of a crossing-free drawing by Euler's formula, the outer face included.
  int32_t areaCount();
  // Every neighbour entry as an undirected TGraphEdge, ascending by quality; an edge whose
  // reverse is the first of its quality already is left out.
  std::unique_ptr<TListe> graphToSortEdgeList();
  // The second of exactly two nodes of odd degree (list order), else none. Lent.
  TBase* zweimalUngeradeOrdnung();
  bool nurGeradeOrdnungen();

  // Every node, each followed by its edges, in list order.
  void write();

  bool ungerichtet = false;

 protected:
  // A key with: equal keys exactly when `compare` gives 0. Returns false for a value that has
  // no such key; lookups then scan. The graph itself keys plain integers; a subclass whose node
  // values are, say, points gives their coordinates. Node values must not change their identity
  // in place (move a node with `update`).
  virtual bool knotenSchluessel(TBase& nd, uint64_t& schluessel);

 private:
  friend class TKnotenMenge;
  struct TIndexEintrag {
    TListNode* knoten;
    uint16_t position;
  };

  // The entry equal to nd (the first in list order), cursor on it; else none, cursor at the end.
  TGraphNode* eintragSuchen(TBase& nd);
  void indexAktualisieren();
  std::vector<TGraphNode*> eintraege();
  // nd1's neighbour entry for nd2 with the quality q (absent: any); cursor of l on it or at the end.
  static TConnectedNode* kanteSuchen(TListe& l, TBase& nd2, TBase* q);
  // The two halves of deleteEdge: whether nd1 -> nd2 and nd2 -> nd1 were removed.
  std::pair<bool, bool> kanteEntfernen(TBase& nd1, TBase& nd2);

  std::unordered_map<uint64_t, TIndexEintrag> knotenIndex;
  uint64_t indexStand = 0;
  bool indexGueltig = false;
  int32_t ohneSchluessel = 0;  // entries the index cannot hold: lookups scan while there are any
};

// Enters the graph classes in the class registry (the graph as a whole cannot be read).
void graphKlassenRegistrieren();
