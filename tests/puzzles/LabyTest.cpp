#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "lib/meldung.h"
#include "puzzles/LabyBild.h"
#include "support/SkriptSteuerung.h"

namespace {

// The man at column 0, row 0 in a 2 × 2 pocket, the woman below him.
const TLabyBild tasche = {"M.########", "F.########"};
// Two ways round a block: the first one found is the long one over the top.
const TLabyBild schleife = {"M...######", ".##.######", ".F..######"};

enum class TSuche { eine, beste, alle };

// The way a search found ("" for none), and every way for "Alle Lösungen".
struct TGefunden {
  bool erfolgreich = false;
  std::string weg;
  std::vector<std::string> alle;
};

TGefunden suchen(TLabyBacktrack& laby, TSuche art) {
  TGefunden g;
  switch (art) {
    case TSuche::eine:
      laby.sucheEineLoesung(g.erfolgreich);
      g.weg = labyRichtungen(*laby.aktuelleLoesung);
      break;
    case TSuche::beste:
      laby.sucheBesteLoesung(g.erfolgreich);
      g.weg = labyRichtungen(*laby.besteLoesung);
      break;
    case TSuche::alle:
      laby.sucheAlleLoesungen(g.erfolgreich);
      g.weg = labyRichtungen(*laby.besteLoesung);
      for (laby.loesungen->reset(); laby.loesungen->getElem(); laby.loesungen->advance())
        g.alle.push_back(labyRichtungen(*static_cast<TListe*>(laby.loesungen->getElem())));
      break;
  }
  return g;
}

struct TFall {
  const char* name;
  TLabyBild bild;
  std::string eine;
  std::string beste;
  std::vector<std::string> alle;
};

TEST(Laby, WegeDerDreiSuchen) {
  const TFall faelle[] = {
      // Left is tried first: a single move, although a corridor leads on to the right.
      {"FrauLinks", {"#FM.######"}, "0", "0", {"0"}},
      // The neighbour below is reached first the long way round.
      {"Tasche", tasche, "230", "3", {"230", "3"}},
      {"Schleife", schleife, "2223300", "332", {"2223300", "332"}},
      {"FrauEingemauert", {"M..#######", "...#######", "####F#####"}, "", "", {}},
      // Bytes no state stands for block like walls.
      {"FremdeBytes", {"M.x.F#####", "xx########"}, "", "", {}},
  };
  for (const TFall& fall : faelle) {
    for (TSuche art : {TSuche::eine, TSuche::beste, TSuche::alle}) {
      SCOPED_TRACE(std::string(fall.name) + " " + std::to_string(static_cast<int>(art)));
      const TLabyfeld f = labyAusBild(fall.bild);
      TLabyBacktrack laby(f);
      const TGefunden g = suchen(laby, art);
      const std::string& erwartet = art == TSuche::eine ? fall.eine : fall.beste;
      EXPECT_EQ(g.weg, erwartet);
      EXPECT_EQ(g.erfolgreich, !erwartet.empty());
      if (art == TSuche::alle) {
        EXPECT_EQ(g.alle, fall.alle);
      }
      if (art == TSuche::eine && g.erfolgreich) {
        // The first way stays marked in the solver's copy, and only there.
        int besucht = 0;
        for (TLabyzustand z : laby.feld) besucht += z == TLabyzustand::besucht;
        EXPECT_EQ(besucht, static_cast<int>(g.weg.size()) - 1);
      } else {
        EXPECT_EQ(laby.feld, f);
        EXPECT_EQ(laby.aktPos().x, laby.mannPos.x);
        EXPECT_EQ(laby.aktPos().y, laby.mannPos.y);
      }
    }
  }
}

TEST(Laby, LeeresLabyrinthSchlangenlinie) {
  TLabyfeld f = leeresLabyrinth();
  f[labyIndex(0, 0)] = TLabyzustand::mann;
  f[labyIndex(9, 9)] = TLabyzustand::frau;
  TLabyBacktrack laby(f);
  const TGefunden g = suchen(laby, TSuche::eine);
  std::string erwartet;
  for (int r = 0; r < 9; ++r) erwartet += std::string(9, r % 2 == 0 ? '2' : '0') + '3';
  EXPECT_EQ(g.weg.size(), 90u);
  EXPECT_EQ(g.weg, erwartet);
  EXPECT_TRUE(laby.gefunden);
  EXPECT_EQ(laby.aktPos().x, 9);
  EXPECT_EQ(laby.aktPos().y, 9);
}

TEST(Laby, DerLetzteMannIstDerStart) {
  // (0, 5) comes before (3, 0) in array order, column by column.
  const TLabyfeld f = labyAusBild({"..FM......", "..........", "..........", "..........", "..........",
                                   "M........."});
  TLabyBacktrack laby(f);
  EXPECT_EQ(laby.mannPos.x, 3);
  EXPECT_EQ(laby.mannPos.y, 0);
  EXPECT_EQ(suchen(laby, TSuche::eine).weg, "0");
  EXPECT_EQ(laby.bewerteLoesung(*laby.aktuelleLoesung), 1);
}

TEST(Laby, LangeSucheVerarbeitetEreignisseUndLaesstSichAbbrechen) {
  // On an open maze the shortest and all ways take hours; cancel stops both.
  TLabyfeld f = leeresLabyrinth();
  f[labyIndex(0, 0)] = TLabyzustand::mann;
  f[labyIndex(9, 9)] = TLabyzustand::frau;
  for (TSuche art : {TSuche::beste, TSuche::alle}) {
    TLabyBacktrack laby(f);
    TSkriptSteuerung steuerung;
    steuerung.abbruch = &laby.abbruch;
    steuerung.abbrechenBeiPumpe = 2000;
    laby.laufSteuerungSetzen(steuerung);
    suchen(laby, art);
    EXPECT_TRUE(laby.abbruch);
    EXPECT_EQ(steuerung.pumpen, 2000);
    EXPECT_TRUE(laby.aktuelleLoesung->empty());
    EXPECT_EQ(laby.feld, f);
  }
}

TEST(Laby, DieEinfacheSucheGibtDemFensterAlle64ZuegeGelegenheit) {
  // A 4 × 4 room: every way through it, a few thousand moves.
  const TLabyBild raum = {"M...######", "....######", "....######", "...F######"};
  TLabyBacktrack laby(labyAusBild(raum));
  TSkriptSteuerung steuerung;
  laby.laufSteuerungSetzen(steuerung);
  suchen(laby, TSuche::alle);
  const int64_t zuege = steuerung.zugZaehler.gemacht;
  ASSERT_GT(zuege, 1000);
  EXPECT_EQ(steuerung.pumpen, zuege / 64);
  EXPECT_EQ(steuerung.pausen, 0);
}

// A drawing object on its own canvas, with what it wrote and showed at each pause.
struct TGraphikLauf {
  TLabyEntwurf entwurf;
  TLeinwand leinwand{1, 1};
  std::string text;
  TSkriptSteuerung steuerung;
  std::unique_ptr<TGraphikLabyBacktrack> graphik;
  TLabyLeser leser;
  std::vector<TLabyBild> bilder;
  std::vector<std::string> texte;

  explicit TGraphikLauf(const TLabyBild& bild) {
    leinwand.gitterSetzen(labySeite, labySeite, 30, 30);
    entwurf.labyrinth = labyAusBild(bild);
    graphik = std::make_unique<TGraphikLabyBacktrack>(
        entwurf, leinwand, [this](const std::string& t) { text = t; }, false);
    graphik->wegPause = std::chrono::milliseconds(0);
    graphik->laufSteuerungSetzen(steuerung);
    steuerung.beiPause = [this](int) {
      bilder.push_back(gezeichnet());
      texte.push_back(text);
    };
    graphik->zeichneLabyrinth();
  }
  TLabyBild gezeichnet() const { return leser.lesen(leinwand); }
};

TLabyBild vollesBild(TLabyBild b) {
  b.resize(labySeite, "##########");
  return b;
}

TEST(Laby, ZeichneLabyrinthZeigtDenEntwurf) {
  TGraphikLauf lauf({"M.x*F.....", "M........."});
  lauf.text = "alt";
  lauf.graphik->zeichneLabyrinth();
  // A byte no state stands for is drawn as the wall it acts as; the man found last is the start.
  EXPECT_EQ(lauf.gezeichnet(), vollesBild({"M.#*F.....", "M........."}));
  EXPECT_EQ(lauf.text, "");
  EXPECT_TRUE(lauf.entwurf.mannVorhanden);
  EXPECT_TRUE(lauf.entwurf.frauVorhanden);
  EXPECT_EQ(lauf.graphik->mannPos.x, 0);
  EXPECT_EQ(lauf.graphik->mannPos.y, 1);

  lauf.entwurf.labyrinth = leeresLabyrinth();
  lauf.graphik->zeichneLabyrinth();
  EXPECT_FALSE(lauf.entwurf.mannVorhanden);
  EXPECT_FALSE(lauf.entwurf.frauVorhanden);
  EXPECT_EQ(lauf.gezeichnet(), TLabyBild(labySeite, ".........."));
}

TEST(Laby, DemonstrationEinerLoesung) {
  TGraphikLauf lauf(tasche);
  lauf.steuerung.demo = true;
  EXPECT_EQ(suchen(*lauf.graphik, TSuche::eine).weg, "230");
  // Two steps with a "*", then the step onto the woman pauses without drawing.
  ASSERT_EQ(lauf.bilder.size(), 3u);
  EXPECT_EQ(lauf.bilder[0], vollesBild({"M*########", "F.########"}));
  EXPECT_EQ(lauf.bilder[1], vollesBild({"M*########", "F*########"}));
  EXPECT_EQ(lauf.bilder[2], lauf.bilder[1]);
  EXPECT_EQ(lauf.texte, (std::vector<std::string>{"", "", "Länge des (bisher) kürzesten Weges: 3"}));
}

TEST(Laby, DemonstrationDerBestenLoesung) {
  TGraphikLauf lauf(tasche);
  lauf.steuerung.demo = true;
  EXPECT_EQ(suchen(*lauf.graphik, TSuche::beste).weg, "3");
  // Right, down, onto the woman; both steps taken back (each redrawn free and paused);
  // then down onto the woman.
  ASSERT_EQ(lauf.bilder.size(), 6u);
  EXPECT_EQ(lauf.bilder[3], vollesBild({"M*########", "F.########"}));
  EXPECT_EQ(lauf.bilder[4], vollesBild(tasche));
  EXPECT_EQ(lauf.texte[2], "Länge des (bisher) kürzesten Weges: 3");
  EXPECT_EQ(lauf.texte[5], "Länge des (bisher) kürzesten Weges: 1");
}

TEST(Laby, AbbruchInDerDemonstration) {
  TGraphikLauf lauf(schleife);
  lauf.steuerung.demo = true;
  lauf.steuerung.beiPause = [&](int n) {
    lauf.bilder.push_back(lauf.gezeichnet());
    if (n == 3) lauf.graphik->abbruch = true;
  };
  const TGefunden g = suchen(*lauf.graphik, TSuche::eine);
  EXPECT_FALSE(g.erfolgreich);
  // The three steps are taken back, each still drawn.
  EXPECT_EQ(lauf.steuerung.pausen, 6);
  EXPECT_EQ(lauf.bilder.back(), vollesBild(schleife));
  EXPECT_EQ(lauf.graphik->feld, lauf.entwurf.labyrinth);
}

TEST(Laby, GefundenerWegWirdNachgezeichnet) {
  for (TSuche art : {TSuche::eine, TSuche::beste}) {
    TGraphikLauf lauf(schleife);
    suchen(*lauf.graphik, art);
    if (art == TSuche::eine) {
      lauf.graphik->zeigeEineLabyLoesung();
      EXPECT_EQ(lauf.gezeichnet(), vollesBild({"M***######", ".##*######", ".F**######"}));
    } else {
      lauf.graphik->zeigeBesteLabyLoesung();
      EXPECT_EQ(lauf.gezeichnet(), vollesBild({"M...######", "*##.######", "*F..######"}));
    }
    EXPECT_EQ(lauf.steuerung.pausen, 0);
  }
}

TEST(Laby, AlleLoesungenNacheinander) {
  TGraphikLauf lauf(schleife);
  EXPECT_TRUE(suchen(*lauf.graphik, TSuche::alle).erfolgreich);
  lauf.graphik->zeigeAlleLabyLoesungen();
  EXPECT_EQ(lauf.bilder, (std::vector<TLabyBild>{vollesBild({"M***######", ".##*######", ".F**######"}),
                                                  vollesBild({"M...######", "*##.######", "*F..######"})}));
  EXPECT_EQ(lauf.texte, (std::vector<std::string>{"Lösung 1 von 2", "Lösung 2 von 2"}));
  EXPECT_EQ(lauf.gezeichnet(), vollesBild(schleife));
  EXPECT_EQ(lauf.text, "");

  // Cancel at the first pause ends the stepping.
  TGraphikLauf abgebrochen(schleife);
  suchen(*abgebrochen.graphik, TSuche::alle);
  abgebrochen.steuerung.beiPause = [&](int) { abgebrochen.graphik->abbruch = true; };
  abgebrochen.graphik->zeigeAlleLabyLoesungen();
  EXPECT_EQ(abgebrochen.steuerung.pausen, 1);
  EXPECT_EQ(abgebrochen.gezeichnet(), vollesBild(schleife));
}

class LabyBilder : public ::testing::Test {
 protected:
  void SetUp() override {
    alt = meldung::anzeigeSetzen([this](const std::string& t) { meldungen.push_back(t); });
    ASSERT_TRUE(leer.isValid());
    start = QDir::currentPath();
  }
  void TearDown() override {
    QDir::setCurrent(start);
    meldung::anzeigeSetzen(alt);
  }
  bool geladen(bool pers) {
    TLabyEntwurf e;
    TLeinwand lw(1, 1);
    return TGraphikLabyBacktrack(e, lw, {}, pers).personenGeladen;
  }
  meldung::TAnzeige alt;
  std::vector<std::string> meldungen;
  QTemporaryDir leer;
  QString start;
  const std::string fehlen = "Es sind nicht beide Dateien \"mann.bmp\" und \"frau.bmp\" vorhanden";
};

TEST_F(LabyBilder, AusDemArbeitsverzeichnis) {
  EXPECT_TRUE(geladen(true));
  EXPECT_FALSE(geladen(false));
  EXPECT_TRUE(meldungen.empty());
}

TEST_F(LabyBilder, FehlendeOderKaputteBilder) {
  ASSERT_TRUE(QFile::copy(QStringLiteral("mann.bmp"), leer.filePath(QStringLiteral("mann.bmp"))));
  ASSERT_TRUE(QDir::setCurrent(leer.path()));
  EXPECT_FALSE(geladen(true));
  QFile kaputt(QStringLiteral("frau.bmp"));
  ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
  kaputt.write("kein Bild");
  kaputt.close();
  EXPECT_FALSE(geladen(true));
  EXPECT_FALSE(geladen(false));
  EXPECT_EQ(meldungen, (std::vector<std::string>{fehlen, fehlen}));
}

}  // namespace
