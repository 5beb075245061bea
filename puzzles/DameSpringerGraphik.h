#pragma once
// Draws the queens/knight board: a checkerboard of n×n cells of 40 pixels, queen pictures (or
// the letter "D" when the pictures are missing) and the knight's step numbers. It also steps
// through stored solutions, waiting for "Weiter" after each.

#include <QFont>
#include <QImage>
#include <cstdint>
#include <functional>
#include <string>

#include "backtracking/laufSteuerung.h"

class TDameAll;
class TLeinwand;
class TListe;
class TSpringerAll;

class TGraphikDameSpringer {
 public:
  using TTextFeld = std::function<void(const std::string& text)>;

  // Loads "dameWeiss.bmp" and "dameSchwarz.bmp" (the working directory first, see
  // bilddatei::finden); when either is missing it says so once and queens are drawn as letters.
  TGraphikDameSpringer(TLeinwand& drawGrid, TTextFeld edit, TLaufSteuerung& lauf = TLaufSteuerung::still());

  void zelleLoeschen(int32_t c, int32_t r);
  void brettLoeschen();
  void dameZeichnen(int32_t c, int32_t r);
  void springerZeichnen(int32_t c, int32_t r, int32_t nummer);
  // Empty board, then the pieces of the solver's board, if that board has the grid's size.
  void brettZeichnen(const TDameAll& dameAll);
  void brettZeichnen(const TSpringerAll& springerAll);
  // A recorded solution on a cleared board: a queen per move, or the knight's tour from 1 in
  // the top-left cell; the knight's moves are replayed by the solver that recorded them.
  void loesungZeichnen(TListe& l, const TSpringerAll* springer);
  // Shows the solutions of l (a list of move lists) one after another until "Weiter" or abbruch.
  void loesungenZeigen(TListe& l, const TSpringerAll* springer, const bool& abbruch);

  void zeigeEineDamenLoesung(TDameAll& dameAll);
  void zeigeEineSpringerLoesung(TSpringerAll& springerAll);
  void zeigeAlleDamenLoesungen(TDameAll& dameAll);
  void zeigeAlleSpringerLoesungen(TSpringerAll& springerAll);

  bool damenGeladen = false;

 private:
  static bool hell(int32_t c, int32_t r) { return (c + r) % 2 == 0; }
  int32_t groesse() const;

  QImage dameWeissPic;   // drawn into dark cells
  QImage dameSchwarzPic; // drawn into light cells
  TLeinwand& dg;
  TTextFeld ed;
  TLaufSteuerung& lauf;
  QFont schrift;
};
