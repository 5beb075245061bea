#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "BrettPixel.h"
#include "grafik/Leinwand.h"
#include "lib/meldung.h"
#include "puzzles/Dame.h"
#include "puzzles/DameSpringerGraphik.h"
#include "puzzles/Springer.h"
#include "support/SkriptSteuerung.h"

namespace {

using namespace brettPixel;

class Graphik : public ::testing::Test {
 protected:
  void SetUp() override {
    alteAnzeige = meldung::anzeigeSetzen([this](const std::string& t) { meldungen.push_back(t); });
    leinwand.gitterSetzen(8, 8, 40, 40, 1);
  }
  void TearDown() override { meldung::anzeigeSetzen(alteAnzeige); }
  std::unique_ptr<TGraphikDameSpringer> erzeugen() {
    return std::make_unique<TGraphikDameSpringer>(leinwand, [this](const std::string& t) { feld = t; }, steuerung);
  }

  meldung::TAnzeige alteAnzeige;
  std::vector<std::string> meldungen;
  TLeinwand leinwand{1, 1};
  TSkriptSteuerung steuerung;
  std::string feld;
};

TEST_F(Graphik, SchachbrettUndDamenbilder) {
  auto g = erzeugen();
  EXPECT_TRUE(g->damenGeladen);
  EXPECT_TRUE(meldungen.empty());
  g->brettLoeschen();
  EXPECT_TRUE(brettLeer(leinwand));  // every cell in its checkerboard colour
  EXPECT_EQ(leinwand.bild().pixel(leinwand.zellRechteck(0, 0).center()), QColor(Qt::white).rgb());
  EXPECT_EQ(leinwand.bild().pixel(leinwand.zellRechteck(1, 0).center()), QColor(Qt::black).rgb());
  // A white queen in a dark cell, a black one in a light cell.
  g->dameZeichnen(1, 0);
  g->dameZeichnen(2, 0);
  EXPECT_GT(mitteHelligkeit(leinwand, 1, 0), 200);
  EXPECT_LT(mitteHelligkeit(leinwand, 2, 0), 60);
  EXPECT_EQ(besetzteSpalten(leinwand), "12");
  g->zelleLoeschen(1, 0);
  EXPECT_TRUE(leer(leinwand, 1, 0));
}

TEST_F(Graphik, SpringerNummernInDerZellfarbe) {
  auto g = erzeugen();
  g->brettLoeschen();
  g->springerZeichnen(0, 0, 1);   // light cell: black on white
  g->springerZeichnen(1, 0, 64);  // dark cell: white on black
  for (int c : {0, 1}) {
    const QRect z = leinwand.zellRechteck(c, 0);
    const QRgb grund = schachfarbe(c, 0).rgb();
    const QRgb schrift = schachfarbe(c + 1, 0).rgb();
    int schriftPunkte = 0;
    for (int y = z.top(); y <= z.bottom(); ++y)
      for (int x = z.left(); x <= z.right(); ++x) {
        const QRgb p = leinwand.bild().pixel(x, y);
        if (p == schrift) {
          ++schriftPunkte;
          // The number starts 3 pixels right of and below the corner.
          EXPECT_GE(x - z.left(), 3);
          EXPECT_GE(y - z.top(), 3);
        }
      }
    EXPECT_GT(schriftPunkte, 20) << c;
    EXPECT_EQ(leinwand.bild().pixel(z.bottomRight()), grund);
  }
}

QByteArray einfarbigesBild(const QColor& farbe) {
  QImage bild(40, 40, QImage::Format_RGB32);
  bild.fill(farbe);
  QByteArray bytes;
  QBuffer puffer(&bytes);
  puffer.open(QIODevice::WriteOnly);
  bild.save(&puffer, "BMP");
  return bytes;
}

// A picture cut short loads in Qt with black rows, and a picture of one colour shows nothing:
// on a cell of that colour the queen would vanish.
TEST_F(Graphik, BeschaedigteBilderZaehlenAlsFehlend) {
  QTemporaryDir ordner;
  QFile ganz(QStringLiteral("dameWeiss.bmp"));
  ASSERT_TRUE(ganz.open(QIODevice::ReadOnly)) << "the pictures lie beside the tests";
  const QByteArray bytes = ganz.readAll();
  const struct {
    const char* name;  // the picture replaced; the other one is whole
    QByteArray ersatz;
  } faelle[] = {
      {"dameWeiss.bmp", bytes.left(100)},
      {"dameWeiss.bmp", bytes.left(bytes.size() - 200)},
      {"dameWeiss.bmp", einfarbigesBild(Qt::black)},    // drawn into dark cells
      {"dameSchwarz.bmp", einfarbigesBild(Qt::white)},  // drawn into light cells
      {"dameSchwarz.bmp", einfarbigesBild(QColor(200, 30, 30))},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    for (const char* name : {"dameWeiss.bmp", "dameSchwarz.bmp"}) {
      QFile f(ordner.filePath(QString::fromLatin1(name)));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(std::string(name) == fall.name ? fall.ersatz : bytes);
    }
    meldungen.clear();
    const QString vorher = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(ordner.path()));
    auto g = erzeugen();
    QDir::setCurrent(vorher);
    EXPECT_FALSE(g->damenGeladen);
    EXPECT_EQ(meldungen.size(), 1u);
  }
}

TEST_F(Graphik, OhneBilderEinHinweisUndBuchstaben) {
  QTemporaryDir leer;
  const QString vorher = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(leer.path()));
  auto g = erzeugen();
  QDir::setCurrent(vorher);
  EXPECT_FALSE(g->damenGeladen);
  EXPECT_EQ(meldungen,
            std::vector<std::string>{"Es sind nicht beide Dateien \"dameWeiss.bmp\" und \"dameSchwarz.bmp\" vorhanden"});
  g->brettLoeschen();
  g->dameZeichnen(1, 0);  // a dark cell: the letter still shows
  const QRect z = leinwand.zellRechteck(1, 0);
  int weiss = 0;
  int schwarzImKasten = 0;
  for (int y = z.top(); y < z.top() + 15; ++y)
    for (int x = z.left(); x < z.left() + 12; ++x) {
      const QRgb p = leinwand.bild().pixel(x, y);
      weiss += p == QColor(Qt::white).rgb();
      schwarzImKasten += p == QColor(Qt::black).rgb();
    }
  EXPECT_GT(weiss, 20);
  EXPECT_GT(schwarzImKasten, 20);
}

TEST_F(Graphik, LoesungenNacheinanderZeigen) {
  auto g = erzeugen();
  TDameAll d(4);
  leinwand.gitterSetzen(4, 4, 40, 40, 1);
  bool erfolgreich = false;
  d.sucheAlleLoesungen(erfolgreich);
  std::vector<std::string> gesehen;
  steuerung.beiPause = [&](int) { gesehen.push_back(feld + ": " + besetzteSpalten(leinwand)); };
  g->zeigeAlleDamenLoesungen(d);
  EXPECT_EQ(gesehen, (std::vector<std::string>{"Lösung 1 von 2: 1302", "Lösung 2 von 2: 2031"}));
  EXPECT_EQ(feld, "");
  EXPECT_TRUE(brettLeer(leinwand));

  // Cancelled at the first solution: the stepper stops there.
  gesehen.clear();
  steuerung.beiPause = [&](int) {
    gesehen.push_back(feld);
    d.abbruch = true;
  };
  g->zeigeAlleDamenLoesungen(d);
  EXPECT_EQ(gesehen, std::vector<std::string>{"Lösung 1 von 2"});
  EXPECT_TRUE(brettLeer(leinwand));
}

TEST_F(Graphik, BrettZeichnenNurInPassenderGroesse) {
  auto g = erzeugen();
  TSpringerAll s(5);
  bool erfolgreich = false;
  s.sucheEineLoesung(erfolgreich);
  ASSERT_TRUE(erfolgreich);
  g->brettZeichnen(s);  // a 5×5 tour on the 8×8 grid: nothing of it
  EXPECT_TRUE(brettLeer(leinwand));
  leinwand.gitterSetzen(5, 5, 40, 40, 1);
  g->brettZeichnen(s);
  EXPECT_EQ(besetzteSpalten(leinwand).size(), 25u);
  // The redrawn board looks exactly like the solution drawn from the move list.
  TLeinwand vergleich(1, 1);
  vergleich.gitterSetzen(5, 5, 40, 40, 1);
  TGraphikDameSpringer g2(vergleich, [](const std::string&) {});
  g2.zeigeEineSpringerLoesung(s);
  EXPECT_EQ(leinwand.bild(), vergleich.bild());
}

}  // namespace
