#pragma once
// Builds a drawn graph for a test from two short texts: nodes as "A:100,100 B:200,100" and
// edges as "AB BC" (or "R7-X42" for longer names), inserted in that order.

#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "lib/euklidgraphclss.h"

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

}  // namespace graphBau
