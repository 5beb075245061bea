#pragma once
// The graph the user draws on the graph page: an undirected graph whose nodes are named pixel
// positions of the drawing area and whose edges weigh their Euclidean length. It identifies the
// node or edge under a click, carries out the editing operations of the page's mouse modes,
// names new nodes in a fixed sequence, counts crossing edges, draws itself and owns the table
// of messages the page shows.
//
// The model is plain C++: it draws through TZeichenflaeche, which the page's image implements
// (graphs/euklidgraphBild.h). A graph without a drawing surface draws nothing and measures
// the page's drawing area (the bench, a solver's private copy, tests).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "lib/graphclss.h"
#include "lib/vektorR2clss.h"

// A node name: at most 3 characters.
using TStr3 = std::u16string;

struct TKnotenDaten {
  int32_t x = 0;  // pixel position, origin top left, y growing downwards
  int32_t y = 0;
  TStr3 name;
};

struct TKantenDaten {
  TKnotenDaten k1;
  TKnotenDaten k2;
};

// The colours of the drawings. knopfFlaeche is the desktop's button face, the background of
// the drawing area; the others are the palette's named colours.
enum class TFarbe { gruen, schwarz, silber, fuchsia, rot, gelb, aqua, grau, blau, knopfFlaeche };

// The canvas operations the graph draws with. Rectangles run from (x1, y1) to (x2, y2) with the
// right and bottom edge excluded, as on a classic canvas. Each operation shows at once.
class TZeichenflaeche {
 public:
  virtual ~TZeichenflaeche() = default;
  virtual int32_t breite() const = 0;
  virtual int32_t hoehe() const = 0;
  virtual void rechteck(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TFarbe rand, TFarbe fuellung) = 0;
  // The ellipse inside that rectangle, outlined and filled.
  virtual void ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TFarbe rand, TFarbe fuellung) = 0;
  virtual void linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TFarbe farbe) = 0;
  // Text with its top left corner at (x, y) on a box of the background colour.
  virtual void text(int32_t x, int32_t y, const std::u16string& s, TFarbe farbe, TFarbe hintergrund) = 0;
  virtual int32_t textBreite(const std::u16string& s) = 0;
  virtual int32_t textHoehe(const std::u16string& s) = 0;
  // The length label of the edge from (x1, y1) to (x2, y2): here with its top left corner at
  // the edge's middle; a surface that knows its other labels may move it along the edge.
  virtual void kantenText(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const std::u16string& s, TFarbe farbe,
                          TFarbe hintergrund) {
    text((x1 + x2) / 2, (y1 + y2) / 2, s, farbe, hintergrund);
  }
};

// The node value of the plane graph. Two nodes are the same node exactly when their
// coordinates agree; the name takes no part.
class TEuklidGraphNode : public TBase {
 public:
  TEuklidGraphNode();  // blank, for reading
  explicit TEuklidGraphNode(TKnotenDaten knotDat);
  std::string className() const override { return "TEuklidGraphNode"; }
  TKnotenDaten getValue() const { return knotenDaten; }

  // x and y as integers, then the name as a string; reading cuts the name to 3 characters.
  void saveValue(TWriter& w) override;
  void loadValue(TReader& r) override;
  // Ordered by y, then x (by x first when xRichtung is set).
  int32_t compare(TBase& tb) override;
  // 0 when both coordinates lie within toleranz, else 2.
  int32_t compare(TBase& tb, long double toleranz) override;
  std::unique_ptr<TBase> copy() override;

  TKnotenDaten knotenDaten;
  bool xRichtung;
};

// The graphs of the path, spanning-tree and round-trip searches. Of them the drawn graph uses
// only the search for cycles of a given length.
class TWegeGraph : public TGraph {
 public:
  explicit TWegeGraph(bool u) : TGraph(u) {}
  std::string className() const override { return "TWegeGraph"; }

  // Appends to polygonListe every cycle with exactly eckenAnz nodes, one per node set, each as
  // a list of copies of its nodes in cycle order (defined with the polygon net, which uses it).
  // Stops early once halt is set.
  void NEckeSuche(uint8_t eckenAnz, TListe& polygonListe, const bool& halt = false);
};

class TSpannGraph : public TWegeGraph {
 public:
  TSpannGraph() : TWegeGraph(true) {}
  std::string className() const override { return "TSpannGraph"; }
};

class TTsp : public TSpannGraph {
 public:
  std::string className() const override { return "TTsp"; }
};

// The graph page's messages. Their numbers are those of the page's numbered table; from 13 on a
// message also ends the current two-click action.
enum class TGraphMeldung : int32_t {
  keine = 0,
  graphLeer = 2,
  nurEinKnoten = 3,
  zuWenigKnotenFuerFlaechen = 4,
  zuWenigKanten = 7,
  zuNahAmRand = 11,
  kantenSchneidenSichNicht = 16,
  kantenSchneidenSichImKnoten = 17,
  kantenGleich = 18,
  knotenGleich = 19,
  kantenAufeinander = 20,
  kanteVorhanden = 21,
  namenVergeben = 22,
  kantenUeberschneidung = 80,
  entartetesPolygon = 90,
};
// The message ends the two-click action it answers.
constexpr bool beendetAktion(TGraphMeldung m) { return static_cast<int32_t>(m) >= 13; }

// The editing mode of the page.
enum class TEingabeModus {
  isoKnotenEin,       // insert an isolated node
  knotenAufKanteEin,  // insert a node on an edge
  knotenLoesch,       // delete a node
  kanteEin,           // insert an edge (two clicks)
  kanteLoesch,        // delete an edge
  startZielmark,      // choose start and goal (two clicks)
  ziehenBereit,       // drag: waiting for a node
  ziehenAktiv,        // drag: a node is held
  schnitt,            // cut two edges (two clicks)
  nichts
};

// What the drawing shows.
enum class TAusgabeModus { knotenAusgeben, knotenNamenAngeben, kantenAusgeben, kantenLaengenAngeben };

class TEuklidGraph : public TTsp {
 public:
  // The size of the page's drawing area: what a graph without a surface measures, and where
  // the nodes of a graph file must lie.
  static constexpr int32_t zeichenBreite = 750;
  static constexpr int32_t zeichenHoehe = 400;
  // How many names the naming sequence has: "A" … "Z", "A1" … "Z9", "A11" … "Z99".
  static constexpr int32_t namenAnzahl = 26 + 26 * 9 + 26 * 89;

  // An empty undirected graph drawing on im (not owned; none: nothing is drawn).
  explicit TEuklidGraph(TZeichenflaeche* im);
  std::string className() const override { return "TEuklidGraph"; }

  // The same image, copies of all entries, the same name counter and label switches.
  std::unique_ptr<TBase> copy() override;
  // The Euclidean distance of the two nodes as a TReal.
  std::unique_ptr<TBase> computeQuality(TBase& nd1, TBase& nd2) override;
  void drawNode(TBase& nd) override;
  void drawEdge(TBase& nd1, TBase& nd2) override;

  // --- conversions ---
  static TVektorR2 knotenDatenToVektorR2(const TKnotenDaten& k);
  // Rounded to the nearest pixel, halves to the even neighbour; no name.
  static TKnotenDaten vektorR2ToKnotenDaten(TVektorR2 v);
  static TPunktePaarR2 kantenDatenToStreckeR2(const TKantenDaten& kante);
  static TKantenDaten streckeR2ToKantenDaten(TPunktePaarR2 strecke);
  static TPunktePaarR2 edgeToStreckeR2(TGraphEdge& edge);
  // The positions of the nodes of l in order, as a new polygon owned by the caller.
  static std::unique_ptr<TListe> knotenListeToVektorR2Liste(TListe& l);
  // The names of the nodes of l joined without separator.
  static std::u16string knotenListeToStr(TListe& l);
  static bool koordinatenIdentisch(const TKnotenDaten& k1, const TKnotenDaten& k2);
  static double entfernungBerechnen(const TKnotenDaten& k1, const TKnotenDaten& k2);
  // The position and name of a node value of this graph (a node value of another class has none).
  static const TKnotenDaten* knotenDatenVon(TBase* nd);

  // --- drawing ---
  // Every switch off, then node names, edge lengths, nodes and edges on.
  void ausgabeModusInit();
  bool& ausgabe(TAusgabeModus m) { return ausgabeModusFeld[static_cast<std::size_t>(m)]; }
  // The whole area in the button-face colour with a black outline.
  void zeichnungLoeschen();
  // Clears the area, draws every node and edge and ends a half-done two-click action.
  void graphAusgeben();
  // The drawing with edges only, the map the colouring fills.
  void nurFlaechenAusgeben();
  // The edge lines of that drawing over the current picture (after the faces were filled).
  void nurKantenZeichnen();
  // A node: circle of radius 5, black outline, filled with farbe, and its name above it.
  void markiereKnoten(const TKnotenDaten& k, TFarbe farbe);
  // An edge: a line in farbe and its rounded length at its middle.
  void markiereKante(const TKnotenDaten& k1, const TKnotenDaten& k2, TFarbe farbe);

  // --- identification ---
  // More than 10 pixels inside the border of an area of that size: where nodes stand, both
  // when drawn and when read from a file, so that the frame and the outer face stay clear.
  static bool imInnernDesRands(int32_t x, int32_t y, int32_t breite = zeichenBreite, int32_t hoehe = zeichenHoehe);
  // Inside the border (imInnernDesRands of the image), and with knotenEingabe also no node
  // within 10 pixels in both coordinates.
  bool erlaubtePosition(int32_t x, int32_t y, bool knotenEingabe);
  // The first node within 5 pixels in both coordinates, or none (lent). A hit counts as a
  // click of the current action and is marked when clickAnzErhoehen is set.
  TEuklidGraphNode* knotenIdentifiziert(const TKnotenDaten& k, TFarbe farbe, bool clickAnzErhoehen);
  // The edges within 5 pixels of k (undirected TGraphEdge copies without quality, first match
  // first), owned by the caller. With binden a click exactly on an end of an edge does not
  // count for that edge.
  std::unique_ptr<TListe> kantenIdentifiziert(const TKnotenDaten& k, bool binden);
  // An edge joins the nodes at k1 and k2 (whatever length it carries).
  bool kanteVorhanden(const TKnotenDaten& k1, const TKnotenDaten& k2);
  // The number of pairs of crossing edges; kante1 and kante2 receive the last pair found.
  // An end on another edge, and two edges lying on one another (also two with a common end
  // that leave it the same way), count as crossing; edges that only meet at a common end do not.
  // Without gemeinsameEnden, two edges from one node are never compared: the face search
  // finds those lying on one another itself, as a degenerate face that it names.
  int32_t anzKantenSchnitte(TKantenDaten& kante1, TKantenDaten& kante2, bool gemeinsameEnden = true);
  // How the segments a1-a2 and b1-b2 lie to each other, decided exactly: node positions are
  // whole pixels, so no tolerance is needed, and the answer does not depend on which end of
  // either segment comes first. schnittPunkt receives the common point when they meet in one.
  static TLageStreckeStrecke streckenLage(const TKnotenDaten& a1, const TKnotenDaten& a2, const TKnotenDaten& b1,
                                          const TKnotenDaten& b2, TVektorR2* schnittPunkt = nullptr);

  // --- editing (erfolgreich: the graph changed and is to be drawn anew) ---
  void fuegeIsoliertenKnotenEin(const TKnotenDaten& k, bool& erfolgreich);
  // A new node at k (not projected onto the edge) splits the edge in two.
  void setzeKnotenAufKante(const TKnotenDaten& k, TGraphEdge& edge, bool& erfolgreich);
  void loescheKnoten(const TKnotenDaten& k, bool& erfolgreich);
  // Removes the edge in both directions.
  void loescheKante(TGraphEdge& edge, bool& erfolgreich);
  // One click of the two-click edge insertion.
  void fuegeKanteEin(const TKnotenDaten& k, bool& erfolgreich);
  // Joins two crossing edges in their crossing point; edge1 was chosen first.
  void schneideKanten(TGraphEdge& edge1, TGraphEdge& edge2, bool& erfolgreich);
  // Names all nodes anew "A", "B", "C", … in list order.
  void knotenNeuBezeichnen();

  // --- messages ---
  // Why a search on the drawing cannot start: an empty graph, or a single node where a search
  // needs two (zweiKnoten); keine when it can.
  TGraphMeldung knotenPruefen(bool zweiKnoten) const;
  // The text of a message (empty for one the table does not hold).
  std::string fehlerText(TGraphMeldung meldung) const;
  // Shows the message in an information box; one that ends the current two-click action also
  // draws the graph over the picture again.
  void fehlerMeldung(TGraphMeldung meldung);

  TZeichenflaeche* image;
  TEingabeModus eingabeModus = TEingabeModus::nichts;
  std::array<bool, 4> ausgabeModusFeld{};
  // The nodes chosen by the clicks of the current action (copies) and the first edge chosen
  // for a cut; none when there are none.
  std::unique_ptr<TEuklidGraphNode> start;
  std::unique_ptr<TEuklidGraphNode> ziel;
  std::unique_ptr<TGraphEdge> ersteKante;
  // The last name given to a node; the character before "A" at first.
  TStr3 knotenName;
  uint8_t clickAnz = 0;  // clicks of the current two-click action that hit
  // The last crossing pair found when the colouring starts (message 80).
  TKantenDaten schnittKante1;
  TKantenDaten schnittKante2;
  // The degenerate face the colouring found (message 90).
  std::unique_ptr<TListe> entartet;

 protected:
  // Nodes are keyed by their coordinates, so lookups go through the graph's index.
  bool knotenSchluessel(TBase& nd, uint64_t& schluessel) override;
  // The name after name in the sequence; empty after "Z99".
  static TStr3 folgenderName(const TStr3& name);

 private:
  // The name of a new node: the next one of the sequence that no node holds (knotenName
  // advances to it); after "Z99" all nodes are named anew first. None when every name is held.
  std::optional<TStr3> neuerKnotenName();
  // A new node at k with the next name, or with the name of the node that stands there; none
  // (message 22) when no name is free.
  std::optional<TKnotenDaten> neuerKnoten(const TKnotenDaten& k);
  // Sets the name in the node's entry and in every neighbour entry that points to it.
  void knotenNameSetzen(TBase& node, const TStr3& name);
  static bool liegtImKantenRechteck(const TKnotenDaten& k, const TKnotenDaten& k1, const TKnotenDaten& k2);
  // False (and no change) when the crossing point would be a new node and no name is free.
  bool schnittKnotenEinfuegen(const TKantenDaten& kante1, const TKantenDaten& kante2, TVektorR2 punkt);
  // deleteEdge, and where an entry carries a length other than its ends' distance (an
  // altered file), the entries found by their node alone.
  void kanteEntfernen(TBase& nd1, TBase& nd2);
  // insertEdge unless the nodes are joined already, whatever length that edge carries.
  void kanteEinfuegen(const TKnotenDaten& k1, const TKnotenDaten& k2);
  // insertNodeOnEdge with the two operations above: p (new, or the node standing there)
  // replaces the edge k1-k2 by k1-p and p-k2.
  void knotenAufKante(const TKnotenDaten& p, const TKnotenDaten& k1, const TKnotenDaten& k2);
  int32_t breiteBild() const { return image ? image->breite() : zeichenBreite; }
  int32_t hoeheBild() const { return image ? image->hoehe() : zeichenHoehe; }
};

// Enters the plane node in the class registry.
void euklidGraphKlassenRegistrieren();
