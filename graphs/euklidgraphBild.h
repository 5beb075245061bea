#pragma once
// The drawn graph's canvas: the graph's drawing operations on the page's image (a TLeinwand).
// Lines and outlines are drawn without smoothing, so an edge is an unbroken line of pixels of
// its colour: the colouring's flood fill stops at black edges.

#include <QColor>
#include <QFont>

#include "grafik/Leinwand.h"
#include "lib/euklidgraphclss.h"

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

  // The colour as it appears on this canvas.
  QColor farbe(TFarbe f) const;
  TLeinwand& leinwand() { return flaeche; }
  const QFont& schrift() const { return font; }

 private:
  TLeinwand& flaeche;
  QFont font;
};
