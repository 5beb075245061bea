#pragma once
// Builds a drawn graph for a test from two short texts: nodes as "A:100,100 B:200,100" and
// edges as "AB BC" (or "R7-X42" for longer names), inserted in that order.

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "graphs/graphReise.h"
#include "lib/euklidgraphclss.h"
#include "lib/wertStrom.h"

namespace graphBau {

// Fills g and returns each node's data by name.
inline std::map<std::string, TKnotenDaten> bauen(TEuklidGraph& g, const std::string& knotenText,
                                                 const std::string& kantenText = "") {
  std::map<std::string, TKnotenDaten> lage;
  std::istringstream p(knotenText);
  std::string k;
  while (p >> k) {
    const auto doppelpunkt = k.find(':');
    const auto komma = k.find(',');
    const std::string name = k.substr(0, doppelpunkt);
    TKnotenDaten d{std::stoi(k.substr(doppelpunkt + 1, komma - doppelpunkt - 1)), std::stoi(k.substr(komma + 1)),
                   std::u16string(name.begin(), name.end())};
    lage[name] = d;
    g.insertSingleNode(std::make_unique<TEuklidGraphNode>(d));
  }
  std::istringstream e(kantenText);
  while (e >> k) {
    const auto strich = k.find('-');
    const std::size_t trenn = strich == std::string::npos ? 1 : strich;
    g.insertEdge(std::make_unique<TEuklidGraphNode>(lage.at(k.substr(0, trenn))),
                 std::make_unique<TEuklidGraphNode>(lage.at(k.substr(trenn + (strich == std::string::npos ? 0 : 1)))));
  }
  return lage;
}

// The position in g's node list of the node named `name`.
inline int32_t position(TEuklidGraph& g, const std::map<std::string, TKnotenDaten>& lage, const std::string& name) {
  TEuklidGraphNode n(lage.at(name));
  return knotenPosition(g, n);
}

// The names of the nodes at the given positions, joined by ","; empty for none.
inline std::string namen(TEuklidGraph& g, const std::vector<int32_t>& positionen) {
  std::string s;
  for (int32_t p : positionen) {
    g.gotoN(p);
    s += (s.empty() ? "" : ",") + utf8AusUtf16(TEuklidGraph::knotenDatenVon(g.getNode())->name);
  }
  return s;
}

}  // namespace graphBau
