#pragma once
// One run of a page, as an object. A page asks its host for a run with what it wants; while the
// object lives the window is set up for it (the running page named in the panel, the page and the
// inputs locked, the run buttons armed, the counts started, the demonstration switched on), and
// its destructor gives the window back, on every way out of the page's handler: a result, a
// refusal, an exception or a cancel. No page writes the window's run state itself.

#include <functional>
#include <memory>

class TLaufProtokoll;

// The run buttons a run arms. A demonstration arms "Weiter", "Ende" and cancel, or only "Weiter"
// and "Ende" when it asks for weiterEnde (a replay that plays to its end).
enum class TButtonSorte { weiterAbbrechen, weiterEndeAbbrechen, weiterEnde, abbrechen, keinButton };

struct TLaufWunsch {
  // Every step is drawn and paused after.
  bool demonstration = false;
  // The buttons of a plain run (a demonstration's see above).
  TButtonSorte knoepfe = TButtonSorte::keinButton;
  // A search: its moves are counted from zero and shown. A replay of a solution found before
  // makes no moves of a search and leaves the counts of that search.
  bool suche = true;
  // The run makes a puzzle rather than a search the user asked for: the counts line stays empty.
  bool zaehlerZeigen = true;
};

class TLauf {
 public:
  TLauf(TLaufProtokoll& protokoll, const TLaufWunsch& wunsch);
  ~TLauf();
  TLauf(const TLauf&) = delete;
  TLauf& operator=(const TLauf&) = delete;

  // The run is (still) a demonstration: "Ende" lets it run on without pauses.
  bool demonstration() const;
  // The search has ended and its solutions are stepped through with "Weiter".
  void weiterAnbieten();
  // No run button is offered any more (a cancel that the page ends at once).
  void knoepfeSperren();

 private:
  TLaufProtokoll& protokoll;
};
