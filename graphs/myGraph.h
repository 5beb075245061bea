#pragma once
// The graph of the graph page: the drawn graph, with the kind of run started on it last, which
// the cancel button uses to find the running solver.

#include "lib/euklidgraphclss.h"

enum class TReiseModus { bestReise, eulerLinie, hamiltonLinie, netzfaerbung, kuerzesteWege, spannbaum, keineReise };

class TMyGraph : public TEuklidGraph {
 public:
  explicit TMyGraph(TZeichenflaeche* im) : TEuklidGraph(im) {}
  std::string className() const override { return "TMyGraph"; }

  // The same image and copies of all entries; name counter and drawing switches start afresh.
  std::unique_ptr<TBase> copy() override;

  // Ends whatever selection is under way: the marks of a half-done two-click action or of a
  // held node are drawn over, the mode is none, no run is chosen, the run flags are down.
  void auswahlInit();

  TReiseModus reiseModus = TReiseModus::keineReise;
};
