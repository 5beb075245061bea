#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "VerbundPixel.h"
#include "grafik/Leinwand.h"
#include "puzzles/Roemisch.h"
#include "support/SkriptSteuerung.h"

namespace {

using verbundPixel::text;

const TSortenMenge startSorten{1, 2, 3, 4, 5};  // 60*40, 40*40 and 40*20 checked

// The bond as the rule states it, by scans of the whole grid: every joint row and column
// walked, runs of 8 cells refused; every inner tile corner looked at for a cross.
bool fugenGanzErlaubt(const TFugenFeld& f, int32_t spalten, int32_t zeilen) {
  for (int32_t i = 1; i < zeilen; ++i) {
    int32_t n = 0;
    for (int32_t j = 1; j <= spalten; ++j) {
      n = fugeUnten(f(j, i)) ? n + 1 : 0;
      if (n * 20 > 140) return false;
    }
  }
  for (int32_t j = 1; j < spalten; ++j) {
    int32_t n = 0;
    for (int32_t i = 1; i <= zeilen; ++i) {
      n = fugeRechts(f(j, i)) ? n + 1 : 0;
      if (n * 20 > 140) return false;
    }
  }
  return true;
}

bool keineKreuzfugeGanz(const TFugenFeld& f, int32_t spalten, int32_t zeilen) {
  for (int32_t i = 1; i < zeilen; ++i)
    for (int32_t j = 1; j < spalten; ++j)
      if (f(j, i) == TFuge::rechtsUndUnten && fugeUnten(f(j + 1, i)) && fugeRechts(f(j, i + 1))) return false;
  return true;
}

// The search as the rule states it, written independently: the first uncovered cell in
// row-major order, the kinds 0…6 in turn, each tile placed and the whole grid scanned.
class TReferenz {
 public:
  TReferenz(int32_t b, int32_t h, TSortenMenge m) : spalten(b / 20), zeilen(h / 20), menge(m) {}

  std::vector<TFliese> suchen() {
    if (spalten > 0 && zeilen > 0) setzen(1, 1, spalten * zeilen);
    return weg;
  }

 private:
  bool setzen(int32_t sp, int32_t ze, int32_t rest) {
    for (int32_t k = 0; k < 7; ++k) {
      if (!menge.enthaelt(k)) continue;
      const int32_t w = sortenTabelle[static_cast<std::size_t>(k)].breite / 20;
      const int32_t h = sortenTabelle[static_cast<std::size_t>(k)].hoehe / 20;
      if (sp + w - 1 > spalten || ze + h - 1 > zeilen || rest < w * h) continue;
      bool frei = true;
      for (int32_t r = 0; r < h; ++r)
        for (int32_t c = 0; c < w; ++c) frei = frei && belegt(sp + c, ze + r) < 0;
      if (!frei) continue;
      legen(sp, ze, w, h, k);
      if (fugenGanzErlaubt(fugen, spalten, zeilen) && keineKreuzfugeGanz(fugen, spalten, zeilen)) {
        weg.push_back({k, (sp - 1) * 20, (ze - 1) * 20});
        if (rest == w * h) return true;
        int32_t c = sp;
        int32_t r = ze;
        while (belegt(c, r) >= 0) {
          if (++c > spalten) {
            c = 1;
            ++r;
          }
        }
        if (setzen(c, r, rest - w * h)) return true;
        weg.pop_back();
      }
      legen(sp, ze, w, h, -1);
    }
    return false;
  }

  void legen(int32_t sp, int32_t ze, int32_t w, int32_t h, int32_t k) {
    for (int32_t r = 0; r < h; ++r)
      for (int32_t c = 0; c < w; ++c) {
        belegt(sp + c, ze + r) = k;
        uint8_t wert = k < 0 ? 0 : static_cast<uint8_t>((c == w - 1 ? 1 : 0) + (r == h - 1 ? 2 : 0));
        fugen(sp + c, ze + r) = static_cast<TFuge>(wert);
      }
  }

  int32_t spalten;
  int32_t zeilen;
  TSortenMenge menge;
  TFliesenFeld belegt{keineFliese};
  TFugenFeld fugen{TFuge::keine};
  std::vector<TFliese> weg;
};

struct TLauf {
  bool erfolgreich = false;
  std::vector<TFliese> fliesen;
};

TLauf suchen(TRoemVerbundOne& v) {
  TLauf l;
  v.sucheEineLoesung(l.erfolgreich);
  if (l.erfolgreich) l.fliesen = v.fliesenLage(*v.aktuelleLoesung);
  return l;
}

// Every cell covered, the bond kept by the whole-grid scans, and the tiles begin where the
// search noted them.
void pruefeVerlegung(TRoemVerbundOne& v, const std::vector<TFliese>& fliesen) {
  EXPECT_EQ(v.restFlaeche, 0);
  for (int32_t i = 1; i <= v.anzZeilen; ++i)
    for (int32_t j = 1; j <= v.anzSpalten; ++j) EXPECT_NE(v.fliesenFeld(j, i), keineFliese) << j << "," << i;
  EXPECT_TRUE(fugenGanzErlaubt(v.fugenFeld, v.anzSpalten, v.anzZeilen));
  EXPECT_TRUE(keineKreuzfugeGanz(v.fugenFeld, v.anzSpalten, v.anzZeilen));
  ASSERT_EQ(v.posListe->count(), fliesen.size());
  std::size_t k = 0;
  for (v.posListe->reset(); v.posListe->getElem(); v.posListe->advance(), ++k) {
    const puzzles::TIndex p = static_cast<TPosition*>(v.posListe->getElem())->getValue();
    EXPECT_EQ((p.spalte - 1) * 20, fliesen[k].x) << k;
    EXPECT_EQ((p.zeile - 1) * 20, fliesen[k].y) << k;
  }
}

TEST(Roemisch, Ergebnisse) {
  struct Fall {
    int32_t breite;
    int32_t hoehe;
    TSortenMenge sorten;
    const char* erwartet;  // "" for no tiling
  };
  const Fall faelle[] = {
      {60, 40, {1, 2}, "1@0,0"},
      {20, 20, {1, 2}, ""},
      {120, 80, startSorten, "1@0,0 1@60,0 3@0,40 1@40,40 5@100,40"},
      {20, 20, {6}, "6@0,0"},
      {40, 40, {}, ""},
      {60, 60, {0, 1, 2, 3, 4, 5, 6}, "0@0,0"},
  };
  for (const Fall& f : faelle) {
    TRoemVerbundOne v(f.breite, f.hoehe, f.sorten);
    const TLauf l = suchen(v);
    EXPECT_EQ(l.erfolgreich, *f.erwartet != '\0') << f.breite << "x" << f.hoehe;
    EXPECT_EQ(text(l.fliesen), f.erwartet) << f.breite << "x" << f.hoehe;
    if (l.erfolgreich) pruefeVerlegung(v, l.fliesen);
  }
}

TEST(Roemisch, StartEinstellung) {
  TRoemVerbundOne v(400, 180, startSorten);
  const TLauf l = suchen(v);
  ASSERT_TRUE(l.erfolgreich);
  EXPECT_EQ(l.fliesen.size(), 41u);
  // Along the top from the left; a third 60 × 40 would make the joint below the first row 180.
  const std::vector<TFliese> ersteAcht(l.fliesen.begin(), l.fliesen.begin() + 8);
  EXPECT_EQ(text(ersteAcht), "1@0,0 1@60,0 2@120,0 1@160,0 1@220,0 2@280,0 1@320,0 5@380,0");
  pruefeVerlegung(v, l.fliesen);
}

// The bond is tested only along the new tile's edges; the first tiling must be the one that
// whole-grid scans give, including sizes without any.
TEST(Roemisch, WieMitGanzenScans) {
  const TSortenMenge mengen[] = {startSorten, {0, 3, 6}, {6}, {3, 4, 5}, {0, 1, 2, 6}, {1, 2, 4, 5}};
  for (const TSortenMenge& m : mengen)
    for (int32_t b = 20; b <= 200; b += 20)
      for (int32_t h = 20; h <= 60; h += 20) {
        TRoemVerbundOne v(b, h, m);
        const TLauf l = suchen(v);
        EXPECT_EQ(text(l.fliesen), text(TReferenz(b, h, m).suchen())) << b << "x" << h;
        if (l.erfolgreich) pruefeVerlegung(v, l.fliesen);
      }
}

// After two 60 × 40 tiles along the top of 120 × 80, a third below the first would continue
// the joint between them across the joint below them.
TEST(Roemisch, KreuzfugeAbgelehnt) {
  TRoemVerbundOne v(120, 80, startSorten);
  v.ziehen(1, 0);
  v.ziehen(1, 1);
  EXPECT_EQ(v.aktPos, (puzzles::TIndex{1, 3}));
  EXPECT_FALSE(v.zugMoeglich(1, 2));
  EXPECT_FALSE(v.zugMoeglich(2, 2));  // 40 × 60 reaches beyond the terrace
  EXPECT_TRUE(v.zugMoeglich(3, 2));
  // The tentative placements left nothing behind.
  EXPECT_EQ(v.posListe->count(), 2);
  EXPECT_EQ(v.aktPos, (puzzles::TIndex{1, 3}));
  EXPECT_EQ(v.restFlaeche, 120 * 80 - 2 * 60 * 40);
  EXPECT_FALSE(v.versuchsZug);
  for (int32_t j = 1; j <= 6; ++j) EXPECT_EQ(v.fliesenFeld(j, 3), keineFliese);
  EXPECT_EQ(v.fugenFeld(3, 3), TFuge::keine);
}

// Places the kinds in fill order while they are possible: '1' for each placed, '0' for the
// first refused (and stops there).
std::string legen(TRoemVerbundOne& v, const std::vector<int32_t>& sorten) {
  std::string s;
  int32_t tiefe = 0;
  for (int32_t k : sorten) {
    if (!v.zugMoeglich(k, tiefe)) return s + '0';
    v.ziehen(k, tiefe++);
    s += '1';
  }
  return s;
}

TEST(Roemisch, FugenBisSiebenZellen) {
  struct Fall {
    int32_t breite;
    int32_t hoehe;
    std::vector<int32_t> sorten;
    const char* erwartet;
  };
  const Fall faelle[] = {
      // A row of 20 × 20 tiles: the joint below the first row grows by one cell each.
      {140, 40, {6, 6, 6, 6, 6, 6, 6}, "1111111"},
      {160, 40, {6, 6, 6, 6, 6, 6, 6, 6}, "11111110"},
      // Two columns of 20 × 40 tiles shifted by a 20 × 20 on the right: the joint between them
      // runs the whole height, and the T-junctions do not end it.
      {40, 140, {5, 6, 5, 5, 5, 5, 5, 6}, "11111111"},
      {40, 160, {5, 6, 5, 5, 5, 5, 5, 5}, "11111110"},
  };
  for (const Fall& f : faelle) {
    TRoemVerbundOne v(f.breite, f.hoehe, {4, 5, 6});
    EXPECT_EQ(legen(v, f.sorten), f.erwartet) << f.breite << "x" << f.hoehe;
    EXPECT_TRUE(fugenGanzErlaubt(v.fugenFeld, v.anzSpalten, v.anzZeilen));
    EXPECT_TRUE(keineKreuzfugeGanz(v.fugenFeld, v.anzSpalten, v.anzZeilen));
  }
}

// A run control whose event pump cancels the search at its n-th call.
class TAbbrechendeSteuerung : public TSkriptSteuerung {
 public:
  bool* abbruch = nullptr;
  long abbrechenBei = 1;
  void ereignisseVerarbeiten() override {
    TSkriptSteuerung::ereignisseVerarbeiten();
    if (abbruch && pumpen >= abbrechenBei) *abbruch = true;
  }
};

// A side that is no multiple of 20 can never be covered: the answer comes before any tile is
// tried (else these would search for a very long time; the pump would then cancel them). A
// terrace larger than the 20 × 10 cells of the grid is not searched either.
TEST(Roemisch, NichtVielfacheSofortOhneLoesung) {
  const int32_t groessen[][2] = {{390, 180}, {400, 170}, {130, 40}, {20, 30}, {21, 20}, {420, 20}, {40, 220}};
  for (const auto& g : groessen) {
    TRoemVerbundOne v(g[0], g[1], startSorten);
    TAbbrechendeSteuerung s;
    s.abbruch = &v.abbruch;
    v.laufSteuerungSetzen(s);
    EXPECT_FALSE(v.belegbar());
    const TLauf l = suchen(v);
    EXPECT_FALSE(l.erfolgreich) << g[0] << "x" << g[1];
    EXPECT_EQ(s.pumpen, 0) << g[0] << "x" << g[1];
    EXPECT_FALSE(v.abbruch);
  }
  EXPECT_TRUE(TRoemVerbundOne(400, 180, startSorten).belegbar());
  EXPECT_TRUE(TRoemVerbundOne(20, 20, {}).belegbar());
}

// A long search lets the window work every few placements; a cancel there unwinds it and
// leaves the terrace empty.
TEST(Roemisch, AbbruchUeberDiePumpe) {
  TRoemVerbundOne v(380, 180, startSorten);  // searches for minutes
  TAbbrechendeSteuerung s;
  s.abbruch = &v.abbruch;
  s.abbrechenBei = 50;
  v.laufSteuerungSetzen(s);
  const TLauf l = suchen(v);
  EXPECT_TRUE(v.abbruch);
  EXPECT_EQ(s.pumpen, 50);
  EXPECT_FALSE(l.erfolgreich);
  EXPECT_EQ(v.posListe->count(), 0);
  EXPECT_EQ(v.restFlaeche, 380 * 180);
  EXPECT_EQ(v.aktPos, (puzzles::TIndex{1, 1}));
  for (int32_t i = 1; i <= 9; ++i)
    for (int32_t j = 1; j <= 19; ++j) {
      EXPECT_EQ(v.fliesenFeld(j, i), keineFliese);
      EXPECT_EQ(v.fugenFeld(j, i), TFuge::keine);
    }
}

class GraphikVerbund : public ::testing::Test {
 protected:
  std::unique_ptr<TGraphikRoemVerbundOne> erzeugen(int32_t b, int32_t h, TSortenMenge m) {
    leinwand.groesseSetzen(b, h);
    leinwand.alles(Qt::red);
    auto g = std::make_unique<TGraphikRoemVerbundOne>(leinwand, m);
    g->laufSteuerungSetzen(steuerung);
    return g;
  }
  TLeinwand leinwand{1, 1};
  TSkriptSteuerung steuerung;
};

TEST_F(GraphikVerbund, LeerenUndAusgeben) {
  auto g = erzeugen(120, 80, startSorten);
  EXPECT_EQ(g->breite, 120);  // the image's size is the terrace's
  EXPECT_EQ(g->hoehe, 80);
  EXPECT_TRUE(verbundPixel::leer(leinwand.bild()));
  const TLauf l = suchen(*g);
  ASSERT_TRUE(l.erfolgreich);
  EXPECT_TRUE(verbundPixel::leer(leinwand.bild()));  // a plain search draws nothing
  g->ausgeben(*g->aktuelleLoesung);
  EXPECT_EQ(verbundPixel::verlegungPruefen(leinwand.bild(), l.fliesen), "");
  // Side by side, two outlines make a joint two pixels wide.
  EXPECT_EQ(leinwand.bild().pixel(59, 20), QColor(Qt::black).rgb());
  EXPECT_EQ(leinwand.bild().pixel(60, 20), QColor(Qt::black).rgb());
  EXPECT_EQ(leinwand.bild().pixel(61, 20), QColor(Qt::red).rgb());
  EXPECT_EQ(leinwand.bild().pixel(110, 60), QColor(Qt::yellow).rgb());
  g->verbundZeichenflaecheClear();
  EXPECT_TRUE(verbundPixel::leer(leinwand.bild()));
}

// A demonstration pauses after every real placement and take-back, never after a tentative
// one, with the tiles of the current way drawn.
TEST_F(GraphikVerbund, Demonstration) {
  auto g = erzeugen(120, 80, startSorten);
  steuerung.demo = true;
  std::vector<std::string> gesehen;
  steuerung.beiPause = [&](int) {
    EXPECT_FALSE(g->versuchsZug);
    const std::vector<TFliese> weg = g->fliesenLage(*g->aktuelleLoesung);
    for (const TFliese& f : weg) EXPECT_EQ(verbundPixel::fliesePruefen(leinwand.bild(), f), "");
    gesehen.push_back(text(weg));
  };
  const TLauf l = suchen(*g);
  ASSERT_TRUE(l.erfolgreich);
  ASSERT_FALSE(gesehen.empty());
  EXPECT_EQ(gesehen.front(), "1@0,0");
  EXPECT_EQ(gesehen.back(), text(l.fliesen));
  EXPECT_EQ(steuerung.pausen, static_cast<int>(gesehen.size()));
}

TEST_F(GraphikVerbund, DemonstrationEndeUndAbbruch) {
  // "Ende" at the second pause: no further pause, the same tiling.
  auto g = erzeugen(400, 180, startSorten);
  steuerung.demo = true;
  steuerung.beiPause = [&](int n) {
    if (n == 2) steuerung.demo = false;
  };
  TLauf l = suchen(*g);
  EXPECT_EQ(steuerung.pausen, 2);
  ASSERT_TRUE(l.erfolgreich);
  EXPECT_EQ(l.fliesen.size(), 41u);

  // Cancel at the third pause: the search unwinds without a further pause.
  g = erzeugen(400, 180, startSorten);
  steuerung.pausen = 0;
  steuerung.demo = true;
  steuerung.beiPause = [&](int n) {
    if (n == 3) g->abbruch = true;
  };
  l = suchen(*g);
  EXPECT_EQ(steuerung.pausen, 3);
  EXPECT_FALSE(l.erfolgreich);
  EXPECT_EQ(g->posListe->count(), 0);
}

}  // namespace
