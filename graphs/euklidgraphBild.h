#pragma once
// The drawn graph's canvas: the graph's drawing operations on the page's image (a TLeinwand).
// Lines and outlines are drawn without smoothing, so an edge is an unbroken line of pixels of
// its colour: the colouring's flood fill stops at black edges.

#include <QColor>
#include <QFont>
#include <QLine>
#include <QRect>
#include <vector>

#include "grafik/Leinwand.h"
#include "lib/euklidgraphclss.h"

namespace kantenBeschriftung {
// Where the label of size `groesse` goes on the edge `kante`: its top left corner at the edge's
// middle, as the labels always stood, unless it would cover a label in `belegt`; then at the
// first of a few points further along the edge, either way, where it covers none. Where every
// point is taken, at the middle.
QPoint stelle(const QLine& kante, const QSize& groesse, const std::vector<QRect>& belegt);
}  // namespace kantenBeschriftung

class TGraphLeinwand : public TZeichenflaeche {
 public:
  // Draws on leinwand (not owned) and writes with schrift; the button face is the background
  // colour of leinwand.
  TGraphLeinwand(TLeinwand& leinwand, QFont schrift);

  int32_t breite() const override;
  int32_t hoehe() const override;
  void rechteck(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TFarbe rand, TFarbe fuellung) override;
  void ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TFarbe rand, TFarbe fuellung) override;
  void linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TFarbe farbe) override;
  void text(int32_t x, int32_t y, const std::u16string& s, TFarbe farbe, TFarbe hintergrund) override;
  int32_t textBreite(const std::u16string& s) override;
  int32_t textHoehe(const std::u16string& s) override;
  // Two edges that cross at their middles ("Haus vom Nikolaus") would have their labels on top of
  // each other: each edge's label keeps the place it was first given, the later one moves
  // along its edge. The places are forgotten when the whole surface is cleared.
  void kantenText(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const std::u16string& s, TFarbe farbe,
                  TFarbe hintergrund) override;
  // The places of the edge labels drawn since the surface was last cleared.
  std::vector<QRect> kantenTextPlaetze() const;

  // The colour as it appears on this canvas.
  QColor farbe(TFarbe f) const;
  TLeinwand& leinwand() { return flaeche; }
  const QFont& schrift() const { return font; }

 private:
  TLeinwand& flaeche;
  QFont font;
  struct TKantenTextPlatz {
    QLine kante;  // ends in a fixed order, so that either direction finds it
    QRect platz;
  };
  std::vector<TKantenTextPlatz> kantenTexte;
};
