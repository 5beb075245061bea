#pragma once
// The polygon net: the crossing-free drawing of the graph page seen as a map. Its faces (the
// regions into which the edges divide the plane) are found without a planar embedding: the
// cycles of the graph are enumerated by growing number of corners, and a cycle is taken as a
// face when no other cycle subdivides it. Face 0 is the unbounded outer face. For each face the
// net knows the faces it touches along an edge and a pixel inside it.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "lib/euklidgraphclss.h"

namespace polygonNetz {

// The graph by node numbers: its nodes in list order and, for each, the numbers of its
// neighbours in the order of its neighbour list.
struct TNachbarschaft {
  std::vector<TBase*> knoten;  // lent from the graph
  std::vector<std::vector<int32_t>> nachbarn;
};
TNachbarschaft nachbarschaft(TGraph& g);

// Every cycle with exactly eckenAnz distinct nodes, one per node set, in the order in which a
// depth-first search from each node in list order (neighbours in list order) meets the node
// set first, with its corners in the order of that first meeting. Stops early when stop is
// set; zwischendurch (when given) is called now and then, so that a window can process its
// events.
std::vector<std::vector<int32_t>> nEcken(const TNachbarschaft& n, int32_t eckenAnz, const bool& stop,
                                         const std::function<void()>& zwischendurch = {});

}  // namespace polygonNetz

class TPolygonNetz {
 public:
  // The net of g (not owned); g must not change while the net lives.
  explicit TPolygonNetz(TEuklidGraph& g);
  ~TPolygonNetz();
  TPolygonNetz(const TPolygonNetz&) = delete;
  TPolygonNetz& operator=(const TPolygonNetz&) = delete;

  // Whether the drawing can be seen as a map: 0, or the number of the message that refuses it
  // (4: fewer than 3 nodes; 80: crossing edges, the last pair found in g's schnittKante1 and
  // schnittKante2).
  static TGraphMeldung zeichnungPruefen(TEuklidGraph& g);

  // Finds the faces and, unless a degenerate cycle stops it, their neighbourhood.
  void erstelleNetz();
  // A pixel inside face nummer and in no face nested in it; (4, 4) for the outer face.
  TKnotenDaten innererPunkt(int32_t nummer);
  // The number of faces, the outer one included.
  int32_t flaechenAnzahl() const { return static_cast<int32_t>(flaechen.size()) + 1; }
  // The faces adjacent to face nummer, ascending.
  const std::vector<int32_t>& nachbarn(int32_t nummer) const { return nachbarNummern[nummer]; }

  TEuklidGraph& graph;
  bool fehler = false;
  // The cycle whose corners all lie on one line, copies of its nodes; none otherwise.
  std::unique_ptr<TListe> entartet;
  // Element 0 is an empty list for the outer face, then each inner face as a list of copies of
  // its nodes in cycle order.
  TListe polygonListe;
  // Element i is a list of TInteger: the faces adjacent to face i, each once, ascending.
  TListe nachbarListe;
  // Called now and then during the search, so that a window can process its events (the
  // cancel button sets the flag halt points at).
  std::function<void()> zwischendurch;
  // The face search stops early once this is set (the colouring points it at its own stop flag).
  const bool* halt = &nie;

 private:
  static constexpr bool nie = false;
  struct TZyklus;

  void polygoneSuchen();
  void nachbarListeAnlegen();
  // Two faces are neighbours exactly when an edge separates them.
  void nachbarnBestimmen();
  // The smallest inner face whose polygon holds p strictly inside, or 0.
  int32_t flaecheBei(TVektorR2 p);
  // The inner faces (other than nummer) whose first corner lies strictly inside face nummer.
  std::vector<int32_t> enthaltenePolygone(int32_t nummer);
  // Walks outwards from the middle of s; false when it finds no point outside the faces of n.
  bool freienPunktSuchen(TPunktePaarR2 s, const std::vector<int32_t>& n, TKnotenDaten& punkt);
  // Whether a flood fill from pixel p fills face nummer: p lies in that face and off every edge.
  bool fuellbar(const TKnotenDaten& p, int32_t nummer);
  // The pixel of face nummer farthest from every edge (searched when the pixel the
  // construction gives would not fill the face); false when there is none.
  bool ersatzPunktSuchen(int32_t nummer, TKnotenDaten& punkt);
  long double kantenAbstand(long double x, long double y) const;
  int32_t bildBreite() const;
  int32_t bildHoehe() const;
  void zwischendurchVerarbeiten();

  polygonNetz::TNachbarschaft netz;
  std::vector<TVektorR2> lage;                     // node positions by number
  std::vector<std::unique_ptr<TZyklus>> flaechen;  // inner face i is flaechen[i - 1]
  std::vector<std::vector<int32_t>> nachbarNummern;
  std::vector<TKnotenDaten> innerePunkte;
  std::vector<bool> innererPunktBekannt;
  uint32_t zwischendurchZaehler = 0;
};
