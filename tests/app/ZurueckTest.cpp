#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "app/FormSuchbaum.h"
#include "app/Steuerelemente.h"
#include "graphs/graphReiseSeite.h"
#include "puzzles/LabyBild.h"
#include "puzzles/LabyDatei.h"
#include "sudoku/sudoku2.h"
#include "support/GraphBau.h"
#include "support/GuiFixture.h"

namespace {

// A page with a demonstration: how to set it up and which button starts it.
struct TSeitenFall {
  const char* name;
  std::function<QWidget*(TForm1&)> seite;
  std::function<void(TForm1&, TSkriptDialoge&, const QTemporaryDir&)> einrichten;
  const char* demoKnopf;
};

void zahlVorbereiten(TForm1&, TSkriptDialoge&, const QTemporaryDir&) {}

void damenVorbereiten(TForm1& form, TSkriptDialoge&, const QTemporaryDir&) {
  auto* groesse = form.findChild<TUpDown*>(QStringLiteral("UpDownDSBrettGroesse"));
  while (groesse->position() > 6) groesse->schritt(false);
}

void labyVorbereiten(TForm1& form, TSkriptDialoge& dialoge, const QTemporaryDir& ordner) {
  TLabyBild bild = {"M...######", ".##.######", ".#F.######", "....######"};
  bild.resize(labySeite, "##########");
  const QString datei = ordner.filePath(QStringLiteral("zurueck.lab"));
  QFile f(datei);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  const std::string bytes = labyDatei::labyrinthBytes(labyAusBild(bild));
  f.write(bytes.data(), static_cast<qint64>(bytes.size()));
  f.close();
  dialoge.dateinamen.push_back(datei);
  form.findChild<QAbstractButton*>(QStringLiteral("SpeedButtonLabyLaden"))->click();
}

void sudokuVorbereiten(TForm1& form, TSkriptDialoge&, const QTemporaryDir&) {
  // An ambiguous Sudoku: the demonstration needs the backtracking soon.
  const char* const zeilen = "000890160000700800209030000900080041450000008060500000000000406000007000830461000";
  auto* grid = blattVon(form, "TabSheetSudoku")->findChild<TSudokuGitter*>(QStringLiteral("StringGridSudoku"));
  for (int k = 0; k < 81; ++k) grid->zelleSetzen(k % 9 + 1, k / 9 + 1, zeilen[k] == '0' ? QString() : QString(QChar(zeilen[k])));
}

// A new drawing with the given edges between five nodes.
std::function<void(TForm1&, TSkriptDialoge&, const QTemporaryDir&)> graph(const char* kanten) {
  return [kanten](TForm1& form, TSkriptDialoge&, const QTemporaryDir&) {
    form.findChild<QAbstractButton*>(QStringLiteral("SpeedButtonReise2Neu"))->click();
    auto* seite = seiteVon<TGraphReiseSeite>(form);
    TMyGraph& g = seite->graph();
    graphBau::bauen(g, "A:100,100 B:300,100 C:300,300 D:100,300 E:200,200", kanten);
    g.graphAusgeben();
  };
}

void puzzleVorbereiten(TForm1& form, TSkriptDialoge&, const QTemporaryDir&) {
  auto* grid = form.findChild<QTableWidget*>(QStringLiteral("StringGridPuzzle"));
  const char* const stellung[2][3] = {{"5", "2", "3"}, {"1", "4", ""}};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) grid->item(r, c)->setText(QString::fromLatin1(stellung[r][c]));
}


const std::vector<TSeitenFall>& seitenFaelle() {
  static const std::vector<TSeitenFall> f = {
      {"Zahl", [](TForm1& w) { return blattVon(w, "TabSheetZahl"); }, zahlVorbereiten, "BitBtnZahlDemo"},
      {"Damen", [](TForm1& w) { return blattVon(w, "TabSheetDameSpringer"); }, damenVorbereiten, "BitBtnDSDemo"},
      {"Labyrinth", [](TForm1& w) { return blattVon(w, "TabSheetLabyrinth"); }, labyVorbereiten, "BitBtnLabyDemoOne"},
      {"Sudoku", [](TForm1& w) { return blattVon(w, "TabSheetSudoku"); }, sudokuVorbereiten, "BitBtnDemoSudoku"},
      {"GraphFaerbung", [](TForm1& w) { return blattVon(w, "TabSheetGraphReise"); }, graph("AB BC CD DA AE BE CE DE"), "BitBtnDemoFaerbung"},
      {"Puzzle", [](TForm1& w) { return blattVon(w, "TabSheetPuzzle"); }, puzzleVorbereiten, "BitBtnPuzzleDemoBest"},
  };
  return f;
}

class Zurueck : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    ASSERT_TRUE(ordner.isValid());
    // The window lays itself out on its first paint: before that, it is no picture to compare.
    form->grab();
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    if (form) form->BitBtnSuchbaum->setChecked(false);
    GuiTest::TearDown();
  }
  void vorbereiten(const TSeitenFall& f) {
    seiteZeigen(f.seite(*form));
    f.einrichten(*form, *dialoge, ordner);
    // A page lays itself out when it is first painted.
    form->grab();
    QCoreApplication::processEvents();
  }
  // What the window shows: the main window and the "Suchbaum" window, pixel for pixel.
  std::vector<QImage> bild() const {
    std::vector<QImage> b{form->grab().toImage()};
    if (form->FormSuchbaum->isVisible()) b.push_back(form->FormSuchbaum->grab().toImage());
    return b;
  }
  // Runs the demonstration with the given actions, one per pause ('W' Weiter, 'Z' Zurück,
  // 'A' cancel), and returns what each pause showed with the pause number it claims to be.
  std::vector<std::pair<int, std::vector<QImage>>> ablauf(const TSeitenFall& f, const std::string& aktionen) {
    vorbereiten(f);
    std::vector<std::pair<int, std::vector<QImage>>> gesehen;
    size_t schritt = 0;
    bool abgebrochen = false;
    beiPause = [&](int) {
      if (abgebrochen) return;  // the unwinding after cancel passes its pauses at once
      gesehen.emplace_back(form->pausenNummer(), bild());
      const char a = schritt < aktionen.size() ? aktionen[schritt++] : 'A';
      if (a == 'W') klick("BitBtnWeiter");
      if (a == 'Z') {
        EXPECT_TRUE(aktiv("BitBtnZurueck")) << "Pause " << form->pausenNummer();
        klick("BitBtnZurueck");
      }
      if (a == 'A') {
        abgebrochen = true;
        klick("BitBtnAbbrechen");
      }
    };
    klick(f.demoKnopf);
    leerlaufAbwarten();
    return gesehen;
  }
  // What a page shows once its run is over (the counts line holds a time, so it is left out).
  std::pair<QImage, QString> endBild(const TSeitenFall& f) const {
    return {f.seite(*form)->grab().toImage(), form->PanelMeldung->text()};
  }
  QTemporaryDir ordner;
};

// n × "Weiter", then m × "Zurück" shows what n − m × "Weiter" showed; "Weiter" goes on from
// there, and a cancel leaves the page as a cancel at that pause always did.
TEST_F(Zurueck, GehtGenauZuFrueherenPausen) {
  struct TSchritte {
    int n;
    int m;
  };
  for (const TSeitenFall& f : seitenFaelle()) {
    for (const TSchritte s : {TSchritte{3, 1}, TSchritte{5, 3}}) {
      SCOPED_TRACE(std::string(f.name) + " n=" + std::to_string(s.n) + " m=" + std::to_string(s.m));
      // The straight way: pauses 1 … n + 1, cancelled at the pause the steps back end on + 1.
      const int ende = s.n - s.m + 2;
      auto gerade = ablauf(f, std::string(static_cast<size_t>(s.n), 'W'));
      ASSERT_GE(gerade.size(), static_cast<size_t>(s.n + 1));
      auto geradeAbbruch = ablauf(f, std::string(static_cast<size_t>(ende - 1), 'W'));
      const auto geradeEnde = endBild(f);

      const std::string aktionen =
          std::string(static_cast<size_t>(s.n), 'W') + std::string(static_cast<size_t>(s.m), 'Z') + "W";
      auto zurueck = ablauf(f, aktionen);
      const auto zurueckEnde = endBild(f);
      ASSERT_EQ(zurueck.size(), aktionen.size() + 1);
      for (size_t i = 0; i < zurueck.size(); ++i) {
        const int pause = zurueck[i].first;
        ASSERT_GE(pause, 1);
        ASSERT_LE(pause, static_cast<int>(gerade.size()));
        EXPECT_EQ(gerade[static_cast<size_t>(pause - 1)].first, pause);
        EXPECT_TRUE(zurueck[i].second == gerade[static_cast<size_t>(pause - 1)].second)
            << "Schritt " << i << ", Pause " << pause;
      }
      EXPECT_EQ(zurueck.back().first, ende);
      EXPECT_TRUE(zurueckEnde == geradeEnde);
      erwarteLeerlauf(f.seite(*form), {f.demoKnopf});
      EXPECT_FALSE(aktiv("BitBtnZurueck"));
    }
  }
}

// The "Suchbaum" window goes back with the rest.
TEST_F(Zurueck, SuchbaumGehtMit) {
  klick("BitBtnSuchbaum");
  const TSeitenFall& f = seitenFaelle()[1];  // queens
  auto gerade = ablauf(f, "WWWWWW");
  auto zurueck = ablauf(f, "WWWWWWZZZ");
  ASSERT_EQ(zurueck.size(), 10u);
  ASSERT_EQ(zurueck.back().first, 4);
  ASSERT_EQ(zurueck.back().second.size(), 2u);
  EXPECT_TRUE(zurueck.back().second == gerade[3].second);
}

// Armed from the second pause on; never outside a demonstration.
TEST_F(Zurueck, ErstAbDerZweitenPause) {
  seiteZeigen(blatt("TabSheetZahl"));
  EXPECT_FALSE(aktiv("BitBtnZurueck"));
  std::vector<bool> bereit;
  beiPause = [&](int n) {
    bereit.push_back(aktiv("BitBtnZurueck"));
    klick(n < 3 ? "BitBtnWeiter" : "BitBtnEnde");
  };
  klick("BitBtnZahlDemo");
  EXPECT_EQ(bereit, (std::vector<bool>{false, true, true}));
  EXPECT_EQ(finde<QLineEdit>("EditZahl")->text(), "381654729");
  EXPECT_FALSE(aktiv("BitBtnZurueck"));
  // A plain run never arms it, and "Zurück" then does nothing.
  klick("BitBtnZahlOne");
  EXPECT_FALSE(aktiv("BitBtnZurueck"));
  form->BitBtnZurueckClick();
  EXPECT_FALSE(form->laufAktiv());
}

// The Backspace key is "Zurück" during a demonstration.
TEST_F(Zurueck, Ruecktaste) {
  seiteZeigen(blatt("TabSheetZahl"));
  std::vector<int> pausen;
  bool abgebrochen = false;
  beiPause = [&](int n) {
    if (abgebrochen) return;
    pausen.push_back(form->pausenNummer());
    if (n == 3) {
      QKeyEvent taste(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
      QCoreApplication::sendEvent(form->PageControl, &taste);
    } else if (n < 5) {
      klick("BitBtnWeiter");
    } else {
      abgebrochen = true;
      klick("BitBtnAbbrechen");
    }
  };
  klick("BitBtnZahlDemo");
  leerlaufAbwarten();
  EXPECT_EQ(pausen, (std::vector<int>{1, 2, 3, 2, 3}));
}

}  // namespace
