#pragma once
// The map colouring: the faces of the crossing-free drawing found by the polygon net, the
// outer face included, are coloured with at most four colours so that faces that touch along
// an edge differ, with as few colours as possible (branch and bound). A move colours one face:
// its depth is the face number, its candidate number + 1 the colour number; faces are coloured
// in the order of their numbers, colours tried 1 to 4. The result is shown by flood-filling
// every face of the drawing up to its black edge lines.

#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "backtracking/backclss.h"
#include "graphs/euklidgraphBild.h"
#include "lib/polygonclss.h"

namespace flutFuellung {
// Every pixel reachable from (x, y) through its four neighbours without crossing a black pixel
// takes the colour; nothing happens on a black pixel or outside the image.
void fuellen(QImage& bild, int x, int y, QRgb farbe);
}  // namespace flutFuellung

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
  bool allesVersucht(int32_t zaehler) override { return zaehler == 3; }
  // The number of different colours among the moves.
  int32_t bewerteLoesung(TListe& l) override;
  // "Fläche 4 in Farbe 2 (gelb)"; face 0 is the outer face, colours by their names.
  std::string zugText(int32_t zaehler, int32_t versuchNr) const override;

  // The colour of a colour number (1 aqua, 2 yellow, 3 green, 4 red; 0 the button face).
  static TFarbe farbe(int32_t farbNummer);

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
  // Fills the faces coloured by the moves of l, and every later face blank.
  void flaechenFaerben(TListe& l);
  int32_t farbAnzahl(TListe& l);
  // In a demonstration: show the colouring so far and wait for "Weiter"; else let the window
  // work now and then.
  void schrittZeigen();

  // How many faces have each colour number: the rating of the current path without a walk
  // along it.
  int32_t jeFarbe[5] = {0, 0, 0, 0, 0};
};
