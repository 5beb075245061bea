#pragma once
// The map colouring: the faces of the crossing-free drawing found by the polygon net, the
// outer face included, are coloured with at most four colours so that faces that touch along
// an edge differ, with as few colours as possible (branch and bound). A move colours one face:
// its depth is the face number, its candidate number + 1 the colour number; faces are coloured
// in the order of their numbers, colours tried 1 to 4. The result is shown by filling every
// face of the drawing with its colour, the black edge lines drawn over it again.

#include <QImage>
#include <QPoint>
#include <memory>
#include <string>
#include <vector>

#include "backtracking/backclss.h"
#include "graphs/euklidgraphBild.h"
#include "lib/polygonclss.h"

namespace flaechenFuellung {
// Paints the pixels inside the polygon (corners in boundary order, in pixel coordinates),
// decided exactly on whole numbers: pixel (x, y) stands for the point (x, y), as it does for
// the edge lines, so the polygon of a face meets every pixel between its edge lines, however
// thin the face or sharp its tips. Pixels on the border may be left out; parts outside the
// image are.
void polygonFuellen(QImage& bild, const std::vector<QPoint>& ecken, QRgb farbe);
}  // namespace flaechenFuellung

class TFaerbung final : public TBacktrack {
 public:
  // The colouring of g's drawing on im (neither owned; no image: nothing is drawn).
  TFaerbung(TEuklidGraph& g, TGraphLeinwand* im);
  ~TFaerbung() override;

  // The whole colouring: the net, then (unless a face is degenerate) the edge drawing, the
  // search for the best colouring and its fill.
  void faerbeKarte();

  void ziehen(int32_t zaehler, int32_t versuchNr) override;
  void zugZurueck(int32_t zaehler, int32_t versuchNr) override;
  // No neighbour of the face has the colour yet.
  bool zugMoeglich(int32_t zaehler, int32_t versuchNr) override;
  // Every face is coloured.
  bool zielErreicht(int32_t zaehler) override;
  bool allesVersucht(int32_t zaehler) override { return zaehler == kandidatenAnzahl - 1; }
  // Four colours: the engine unrolls the loop over them.
  static constexpr int32_t kandidatenAnzahl = 4;
  // The number of different colours among the moves.
  int32_t bewerteLoesung(TListe& l) override;
  // "Fläche 4 in Farbe 2, gelb", labelled by the colour's name; face 0 is the outer face.
  TZugWorte zugWorte(int32_t zaehler, int32_t versuchNr) const override;
  TZugWorte wegWorte(int32_t zaehler, int32_t versuchNr) const override;

  // The colour of a colour number (1 aqua, 2 yellow, 3 green, 4 red; 0 the button face).
  static TFarbe farbe(int32_t farbNummer);

  // Every drawing of the faces writes each inner face's number into it, as the moves name the
  // faces ("Fläche 3"): the page sets it while the words are to be seen.
  bool nummernZeigen = false;
  // The best colouring drawn again, with the face numbers or without.
  void loesungZeichnen(bool mitNummern);
  // Where a face's number stands: a pixel of the face itself (not of a face inside it), in the
  // middle of its widest run on its middle row; by face number, (−1, −1) for the outer face and
  // for a face with no pixel of its own.
  std::vector<QPoint> nummernOrte();

  TEuklidGraph& graph;
  bool fehler = false;
  std::unique_ptr<TListe> entartet;  // the degenerate face, when there is one
  TGraphLeinwand* image;
  std::unique_ptr<TPolygonNetz> polygonNetz;
  // Per face: 0 not coloured, else the colour number.
  std::vector<int32_t> farbListe;

 protected:
  // The search calls this class's operations directly.
  void starteSucheBest() override { versucheZugBest(*this, 0); }

 private:
  void farbListeAnlegen();
  // Fills the faces coloured by the moves of l, and every later face blank: the outer face is
  // the whole area inside the frame, each inner face is painted over it (a face nested in
  // another after that one), then the edge lines are drawn again.
  void flaechenFaerben(TListe& l);
  // The inner faces' polygons in pixels, the larger first (a nested face lies inside a larger one).
  void flaechenBildAnlegen();
  int32_t farbAnzahl(TListe& l);
  // In a demonstration: show the colouring so far and wait for "Weiter"; else let the window
  // work now and then.
  void schrittZeigen();

  struct TFlaechenBild {
    int32_t nummer;
    std::vector<QPoint> ecken;
  };
  std::vector<TFlaechenBild> flaechenBild;
  std::vector<QPoint> nummernOrtListe;  // found once, when first asked for
  void nummernSchreiben();

  // How many faces have each colour number: the rating of the current path without a walk
  // along it.
  int32_t jeFarbe[5] = {0, 0, 0, 0, 0};
};
