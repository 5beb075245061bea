#pragma once
// The "Reise (Graph) - Färbung " page: the user draws an undirected graph with the mouse in one
// of several editing modes chosen on a small tool bar, saves it to a graph file and loads it
// again; the run buttons start the searches on the drawn graph.

#include "app/Bearbeitung.h"
#include "app/Seite.h"
#include <QImage>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "graphs/euklidgraphBild.h"
#include "graphs/myGraph.h"

class QFrame;
class QLineEdit;
class TBitBtn;
class TReise2Backtrack;
class TLeinwandWidget;
class TSpeedButton;

class TGraphReiseSeite : public TSeite {
  Q_OBJECT
 public:
  explicit TGraphReiseSeite(TSeitenHost& host);
  ~TGraphReiseSeite() override;
  bool* abbruchZiel() override;
  void abbrechen() override;
  void gezeigt() override { TabSheetGraphReiseShow(); }
  std::optional<TDateiArt> dateiArt() const override { return TDateiArt::graph; }
  void dateiOeffnen(const QString& name) override;
  bool geaendert() const override { return zeichnungGeaendert(); }
  QUndoStack* undoStapel() override { return &bearbeitung.stapel(); }
  std::vector<TBildTeil> bildTeile() const override;

  void TabSheetGraphReiseShow();
  void SpeedButtonReise2NeuClick();
  void SpeedButtonReise2OeffnenClick();
  void SpeedButtonReise2SpeichernClick();
  void SpeedButtonIsoliertenKnotenEingebenClick();
  void SpeedButtonKnotenAufKanteEingebenClick();
  void SpeedButtonKnotenLoeschenClick();
  void SpeedButtonKanteEingebenClick();
  void SpeedButtonKantenSchnittClick();
  void SpeedButtonKanteLoeschenClick();
  void SpeedButtonKnotenZiehenClick();
  void ImageReiseMouseDown(int x, int y);
  void ImageReiseMouseMove(int x, int y);
  void ImageReiseMouseUp(int x, int y);

  // "Beste Reise" sets the start-and-goal mode; the search starts on the goal click.
  void BitBtnGraphReiseBestClick();
  void BitBtnDemoGraphReiseBestClick();
  void BitBtnEulerClick();
  void BitBtnDemoEulerClick();
  void BitBtnHamiltonClick();
  void BitBtnDemoHamiltonClick();
  void BitBtnFaerbungClick();
  void BitBtnDemoFaerbungClick();
  // The greedy methods: "Kürzeste Wege" (Dijkstra) starts, like "Beste Reise", on the goal
  // click; the spanning trees start at once.
  void BitBtnKuerzesteWegeClick();
  void BitBtnDemoKuerzesteWegeClick();
  void BitBtnSpannbaumKruskalClick();
  void BitBtnDemoSpannbaumKruskalClick();
  void BitBtnSpannbaumPrimClick();
  void BitBtnDemoSpannbaumPrimClick();

  TMyGraph& graph() { return *myGraph; }

  // The pause after each edge while a found way or line is drawn (a test shortens it).
  std::chrono::milliseconds wegPause{500};

 protected:
  // Swallows the drawing area's double-clicks: the first press of one has acted already.
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  // The last colouring's map without and with the face numbers, and the cache key of the one
  // the canvas shows: any later drawing changes the key, and the numbers are left alone then.
  QImage karteOhneNummern;
  QImage karteMitNummern;
  qint64 karteGezeigt = -1;
  void karteZeigen();
  // Runs one search on the graph under the window's run control: names the page as running,
  // arms cancel (in a demonstration "Weiter", "Ende" and cancel), locks the window, and starts
  // the graph's own flags (demo as the window's, weiter and stop down) for searches that pause
  // on them. `suche` makes its solver, points laufAbbruch at the solver's stop flag so that
  // cancel reaches it, searches and shows the result. Afterwards everything is restored, even
  // when `suche` throws, and the panel shows the hint of the editing mode again.
  // `danach` runs once the run has ended and the page is restored (to tell a result in the
  // panel). In a demonstration both are kept for a step back, so they hold what they use by
  // value.
  void suchLauf(bool demo, TReiseModus modus, const std::function<void()>& suche,
                const std::function<void()>& danach = {});
  void suchLaufen(bool demo, TReiseModus modus, const std::function<void()>& suche, const std::function<void()>& danach);
  void suchLaufenOhneNachwort(bool demo, TReiseModus modus, const std::function<void()>& suche);
  // "Beste Reise" and "Kürzeste Wege": the start-and-goal mode for the search named.
  void startZielWaehlen(TReiseModus suche, bool demo);
  // The second click of the start-and-goal mode starts the journey.
  void startZielAuswaehlen(const TKnotenDaten& k);
  // Dijkstra from s to z: the way as "Beste Reise" shows it, and its steps in the panel.
  void kuerzesteWege(int32_t s, int32_t z);
  // The shortest spanning tree by Kruskal (kruskal) or Prim; refused with a message when the
  // graph is empty, has a single node or more than one part.
  void spannbaum(bool demo, bool kruskal);
  // After a greedy run: the panel says how many steps the method needed (on this page only),
  // and what one step does: check an edge (kanten) or take a node from the queue.
  void schritteMelden(const std::string& verfahren, int64_t schritte, bool kanten);
  // What the Euler and the Hamilton line do before their search: refuse an empty graph or a
  // single node; else draw the graph plain, name the search, empty the length fields.
  bool linieVorbereiten(TReiseModus modus);
  void eulerLinie(bool demo);
  void hamiltonLinie(bool demo);
  // The colouring of the drawing's faces; refused with a message when the drawing has fewer
  // than 3 nodes or crossing edges.
  void faerbung(bool demo);
  // The faces carry their numbers while the Suchbaum window is open, whose words name them.
  void suchbaumSichtbar() override { karteZeigen(); }
  // Searches the shortest way with r and shows it with its rounded length; false when there
  // is none. A cancelled search shows the plain graph and empty fields.
  bool kuerzestenWegZeigen(TReise2Backtrack& r);
  void laengenLeeren();
  // The graph drawn plain after it changed or was replaced: the lengths of a way drawn before
  // no longer belong to what is shown.
  void zeichnungErneuern();
  // Writes the graph to a file the user chooses; false when the dialog was cancelled, the graph
  // is empty or the writing failed.
  bool speichern() override;
  // The drawing as a graph file holds it (none when it cannot be written).
  std::optional<std::string> zeichnungsInhalt() const;
  // An undone or redone drawing: shown plain, the tool still chosen but a half-done action of
  // it ended (its marks may name what is gone).
  void zeichnungSetzen(const std::optional<std::string>& inhalt);
  // The drawing differs from the one last saved or loaded (an empty drawing holds nothing).
  bool zeichnungGeaendert() const;
  // Before the drawing is replaced: asks whether to save a changed drawing first; false when
  // it is to be kept (the user cancelled, or the saving did not happen).
  bool zeichnungAufgeben();
  // Replaces the drawing by the file's graph, or shows why the file is refused.
  void graphLaden(const QString& name);
  // The page's part of ending a selection: the graph's, then an empty panel and the crosshair.
  void auswahlInit();
  // The tool buttons show the current mode, and the cursor over the drawing area its kind.
  void modusAnzeigen();
  void meldung(const QString& text);
  // An error box with the failure's text, ending in a full stop.
  void fehlerZeigen(const QString& text);
  // Checks of the editing buttons: a message and false when the graph is empty (2) or, with
  // zweiKnoten, has a single node (3).
  bool knotenPruefen(bool zweiKnoten);

  QFrame* PanelSpeedButtonReise2;
  TSpeedButton* SpeedButtonReise2Neu;
  TSpeedButton* SpeedButtonReise2Oeffnen;
  TSpeedButton* SpeedButtonReise2Speichern;
  TSpeedButton* SpeedButtonIsoliertenKnotenEingeben;
  TSpeedButton* SpeedButtonKnotenAufKanteEingeben;
  TSpeedButton* SpeedButtonKnotenLoeschen;
  TSpeedButton* SpeedButtonKanteEingeben;
  TSpeedButton* SpeedButtonKantenSchnitt;
  TSpeedButton* SpeedButtonKanteLoeschen;
  TSpeedButton* SpeedButtonKnotenZiehen;
  TLeinwandWidget* ImageReise;
  TBitBtn* BitBtnGraphReiseBest;
  TBitBtn* BitBtnDemoGraphReiseBest;
  TBitBtn* BitBtnEuler;
  TBitBtn* BitBtnDemoEuler;
  TBitBtn* BitBtnHamilton;
  TBitBtn* BitBtnDemoHamilton;
  TBitBtn* BitBtnFaerbung;
  TBitBtn* BitBtnDemoFaerbung;
  TBitBtn* BitBtnKuerzesteWege;
  TBitBtn* BitBtnDemoKuerzesteWege;
  TBitBtn* BitBtnSpannbaumKruskal;
  TBitBtn* BitBtnDemoSpannbaumKruskal;
  TBitBtn* BitBtnSpannbaumPrim;
  TBitBtn* BitBtnDemoSpannbaumPrim;
  QLineEdit* EditKurzLaenge2;
  QLineEdit* EditLaenge2;

  std::unique_ptr<TGraphLeinwand> bild;  // before myGraph, which draws on it
  std::unique_ptr<TMyGraph> myGraph;
  // Every edit of the drawing, a drag as one, and "Neuer Graph" can be undone. The drawing is
  // kept as its file's bytes, which hold all of it (nodes, names, edges and their lengths).
  TBearbeitung<std::optional<std::string>> bearbeitung{[this] { return zeichnungsInhalt(); },
                                                      [this](const auto& inhalt) { zeichnungSetzen(inhalt); }};
  // The stop flag of the running search on this page, for the cancel button; set by the
  // search that suchLauf runs, none outside a run.
  bool* laufAbbruch = nullptr;
  // The search the start-and-goal mode was chosen for ("Beste Reise" or "Kürzeste Wege").
  TReiseModus zielSuche = TReiseModus::bestReise;
  // The search chosen waits for its goal click as a demonstration.
  bool zielDemo = false;
  // The run of this page, while one is active.
  TLauf* laufend = nullptr;
};
