#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScrollArea>
#include <cmath>
#include <QLabel>
#include <QListWidget>
#include <QSettings>

#include "app/FormSuchbaum.h"
#include "app/Ordner.h"
#include "app/Seite.h"
#include "app/SuchbaumBild.h"
#include "app/Steuerelemente.h"
#include "support/GuiFixture.h"

namespace {

// n queens, one per row: how many rows-first placements of k queens are free of attacks, for
// k = 1…n (a plain count, independent of the program's solver).
std::vector<int> freieStellungen(int n) {
  std::vector<int> anzahl(static_cast<size_t>(n), 0);
  std::vector<int> spalte;
  std::function<void()> weiter = [&] {
    const int r = static_cast<int>(spalte.size());
    if (r == n) return;
    for (int c = 0; c < n; ++c) {
      bool frei = true;
      for (int i = 0; i < r; ++i)
        if (spalte[static_cast<size_t>(i)] == c || std::abs(spalte[static_cast<size_t>(i)] - c) == r - i) frei = false;
      if (!frei) continue;
      ++anzahl[static_cast<size_t>(r)];
      spalte.push_back(c);
      weiter();
      spalte.pop_back();
    }
  };
  weiter();
  return anzahl;
}

class Suchbaum : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    seiteZeigen(blatt("TabSheetDameSpringer"));
    klick("BitBtnSuchbaum");
    ASSERT_TRUE(form->FormSuchbaum->isVisible());
  }
  // The open window is remembered: every test leaves it as a new user finds it.
  void TearDown() override {
    if (form) form->BitBtnSuchbaum->setChecked(false);
    GuiTest::TearDown();
  }
  void groesseSetzen(int n) {
    auto* hoch = finde<TUpDown>("UpDownDSBrettGroesse");
    while (hoch->position() < n) hoch->schritt(true);
    while (hoch->position() > n) hoch->schritt(false);
  }
  const TSuchAufzeichnung::TKnoten& knoten(int32_t i) const { return aufzeichnung().alleKnoten()[static_cast<size_t>(i)]; }
  const TSuchAufzeichnung& aufzeichnung() const { return *aufzeichnungZeiger(); }
  const TSuchAufzeichnung* aufzeichnungZeiger() const {
    return dynamic_cast<const TSuchAufzeichnung*>(form->steuerung().beobachter);
  }
  QStringList wegZeilen() const {
    QStringList z;
    auto* liste = finde<QListWidget>("ListBoxSuchWeg");
    for (int i = 0; i < liste->count(); ++i) z << liste->item(i)->text();
    return z;
  }
};

// After "Alle Lösungen" for 4 queens the whole tree is there: every placement and refusal, the
// two solutions' paths marked, nothing left on the path.
TEST_F(Suchbaum, VierDamenAlleLoesungen) {
  groesseSetzen(4);
  beiPause = [&](int) { klick("BitBtnAbbrechen"); };  // the solutions shown one by one afterwards
  klick("BitBtnDSAll");
  ASSERT_NE(aufzeichnungZeiger(), nullptr);
  const std::vector<int> frei = freieStellungen(4);  // 4, 6, 4, 2
  int zuege = 0;
  int abgelehnt = 0;
  int vorher = 1;  // the root
  for (size_t k = 0; k < frei.size(); ++k) {
    zuege += frei[k];
    // Every node one level up tries all four columns, except the solutions, which are leaves.
    abgelehnt += 4 * vorher - frei[k];
    vorher = frei[k];
  }
  const auto& alle = aufzeichnung().alleKnoten();
  ASSERT_EQ(static_cast<int>(alle.size()), 1 + zuege + abgelehnt);
  int geloest = 0;
  int gezeichnet = 0;
  for (int32_t i = 0; i < static_cast<int32_t>(alle.size()); ++i) {
    const auto& k = alle[static_cast<size_t>(i)];
    gezeichnet += form->FormSuchbaum->ImageSuchbaum->knotenGezeichnet(i);
    if (i > 0) {
      EXPECT_FALSE(k.aufWeg) << i;
    }
    if (k.art == TSuchAufzeichnung::TKnotenArt::gezogen && i > 0) {
      EXPECT_TRUE(k.zurueck) << i;
      geloest += k.loesung;
    }
  }
  // The refusals are folded into one badge per node; unfolded, every node is drawn.
  auto* bild = form->FormSuchbaum->ImageSuchbaum;
  EXPECT_EQ(gezeichnet, 1 + zuege);
  int abzeichen = 0;
  for (int32_t i = 0; i < static_cast<int32_t>(alle.size()); ++i) {
    const bool mitAbzeichen = !std::isnan(bild->abzeichenMitte(i).x());
    abzeichen += mitAbzeichen;
    EXPECT_EQ(mitAbzeichen, alle[static_cast<size_t>(i)].abgelehnte > 0) << i;
  }
  EXPECT_GT(abzeichen, 0);
  for (int32_t i = 0; i < static_cast<int32_t>(alle.size()); ++i)
    if (alle[static_cast<size_t>(i)].abgelehnte > 0) bild->abgelehnteAufklappen(i, true);
  gezeichnet = 0;
  for (int32_t i = 0; i < static_cast<int32_t>(alle.size()); ++i) gezeichnet += bild->knotenGezeichnet(i);
  EXPECT_EQ(gezeichnet, static_cast<int>(alle.size()));
  EXPECT_EQ(geloest, 2 * 4);  // the two solutions start in different columns: no shared move
  EXPECT_TRUE(wegZeilen().isEmpty());
  const QString zahlen = finde<QLabel>("LabelSuchZahlen")->text();
  EXPECT_TRUE(zahlen.contains(QStringLiteral("Züge: %1\n").arg(zuege))) << zahlen.toStdString();
  EXPECT_TRUE(zahlen.contains(QStringLiteral("abgelehnt: %1\n").arg(abgelehnt))) << zahlen.toStdString();
  EXPECT_TRUE(zahlen.contains(QStringLiteral("Lösungen: 2\n"))) << zahlen.toStdString();

  // Hiding the refused candidates draws only the moves.
  finde<QCheckBox>("CheckBoxAbgelehnte")->setChecked(false);
  gezeichnet = 0;
  for (int32_t i = 0; i < static_cast<int32_t>(alle.size()); ++i)
    gezeichnet += form->FormSuchbaum->ImageSuchbaum->knotenGezeichnet(i);
  EXPECT_EQ(gezeichnet, 1 + zuege);
  finde<QCheckBox>("CheckBoxAbgelehnte")->setChecked(true);
}

// During a demonstration every pause shows the path as it stands: one line per queen.
TEST_F(Suchbaum, WegWaehrendDerDemonstration) {
  groesseSetzen(4);
  std::vector<int> zeilen;
  std::vector<bool> letzterAufWeg;
  beiPause = [&](int n) {
    if (n > 7) return;  // the unwinding after cancel passes its pauses at once
    zeilen.push_back(static_cast<int>(wegZeilen().size()));
    const int32_t aktuell = aufzeichnung().aktuellerKnoten();
    letzterAufWeg.push_back(aktuell > 0 && knoten(aktuell).aufWeg);
    klick(n < 7 ? "BitBtnWeiter" : "BitBtnAbbrechen");
  };
  klick("BitBtnDSDemo");
  // Queen in column 1, 3 (dead end, taken back), 4, 2 (dead end), back, back…
  EXPECT_EQ(zeilen, (std::vector<int>{1, 2, 1, 2, 3, 2, 1}));
  EXPECT_EQ(letzterAufWeg, std::vector<bool>(7, true));
  // The tree of the cancelled run stays until the next run.
  EXPECT_TRUE(aufzeichnung().hatBaum());
  EXPECT_FALSE(aufzeichnung().laeuft());
}

// The limit counts moves: all 2056 moves of 8 queens and their 92 solutions are in the tree,
// fitted into the view without a scroll bar. Beyond the limit the window says so, in the
// window's number format, and the counts go on.
TEST_F(Suchbaum, GrenzeDerKnoten) {
  EXPECT_FALSE(finde<QLabel>("LabelSuchbaumHinweis")->text().contains(QStringLiteral("gezeichnet")));
  groesseSetzen(8);
  beiPause = [&](int) { klick("BitBtnAbbrechen"); };
  klick("BitBtnDSAll");
  const auto& z = aufzeichnung().zahlen();
  EXPECT_EQ(z.ziele, 92);
  EXPECT_EQ(z.zuegeGespeichert, z.gezogen);
  int loesungsBlaetter = 0;
  for (const auto& k : aufzeichnung().alleKnoten())
    loesungsBlaetter += k.art == TSuchAufzeichnung::TKnotenArt::gezogen && k.versuchNr == 7 && k.loesung;
  EXPECT_EQ(loesungsBlaetter, 92);
  EXPECT_FALSE(finde<QLabel>("LabelSuchbaumHinweis")->isVisibleTo(form->FormSuchbaum));

  klick("SpeedButtonSuchbaumEinpassen");
  QCoreApplication::processEvents();
  auto* rahmen = form->FormSuchbaum->ScrollBoxSuchbaum;
  auto* bild = form->FormSuchbaum->ImageSuchbaum;
  EXPECT_LE(bild->width(), rahmen->viewport()->width());
  EXPECT_LE(bild->height(), rahmen->viewport()->height());
  // Both directions are used, not a thin strip.
  EXPECT_GT(bild->height(), rahmen->viewport()->height() * 3 / 4);
  EXPECT_GT(bild->width(), rahmen->viewport()->width() * 3 / 4);

  // The knight on 5 × 5 makes 5009 moves before its first tour.
  finde<QRadioButton>("RadioButtonSpringer")->setChecked(true);
  groesseSetzen(5);
  klick("BitBtnDSOne");
  QCoreApplication::processEvents();
  const auto& z10 = aufzeichnung().zahlen();
  ASSERT_GT(z10.gezogen, 5000);
  EXPECT_EQ(z10.zuegeGespeichert, 5000);
  const QString hinweis = finde<QLabel>("LabelSuchbaumHinweis")->text();
  EXPECT_TRUE(hinweis.startsWith(QStringLiteral("Die Suche hat %1 Züge gemacht; gezeichnet sind die ersten %2.")
                                     .arg(zahlGruppiert(z10.gezogen), zahlGruppiert(5000))))
      << hinweis.toStdString();
  EXPECT_TRUE(zahlGruppiert(z10.gezogen).contains(QChar(0x2009)));
  // Still fitted as the tree changed.
  EXPECT_LE(bild->width(), rahmen->viewport()->width());
}

// The walk through the queens' demonstration: at the pause after the second queen the
// sentence names her and the candidates refused before her, the Ablauf line is the move's; at a
// take-back it is the take-back's; at the end of a search the goal's.
TEST_F(Suchbaum, SatzUndAblaufInDerDemonstration) {
  groesseSetzen(8);
  auto* satz = finde<QLabel>("LabelSuchEreignis");
  auto* ablauf = finde<QListWidget>("ListBoxAblauf");
  QString zweiteDame;
  QString zweiteZeile;
  QString zurueckSatz;
  QString zurueckZeile;
  beiPause = [&](int n) {
    if (!zurueckZeile.isEmpty() || n > 60) {
      klick("BitBtnAbbrechen");
      return;
    }
    const QString zeile = ablauf->currentItem() ? ablauf->currentItem()->text() : QString();
    if (n == 2) {
      zweiteDame = satz->text();
      zweiteZeile = zeile;
    } else if (satz->text().startsWith(QStringLiteral("Zurückgenommen"))) {
      zurueckSatz = satz->text();
      zurueckZeile = zeile;
    }
    klick("BitBtnWeiter");
  };
  klick("BitBtnDSDemo");
  leerlaufAbwarten();
  EXPECT_TRUE(zweiteDame.startsWith(QStringLiteral("Gezogen: "))) << zweiteDame.toStdString();
  EXPECT_TRUE(zweiteDame.contains(QStringLiteral("abgelehnt"))) << zweiteDame.toStdString();
  EXPECT_TRUE(zweiteZeile.contains(QStringLiteral("ziehe"))) << zweiteZeile.toStdString();
  EXPECT_TRUE(zurueckZeile.contains(QStringLiteral("zurück"))) << zurueckZeile.toStdString();
  EXPECT_FALSE(zurueckSatz.isEmpty());

  beiPause = nullptr;
  klick("BitBtnDSOne");
  EXPECT_TRUE(satz->text().contains(QStringLiteral("Ziel erreicht"))) << satz->text().toStdString();
  ASSERT_NE(ablauf->currentItem(), nullptr);
  EXPECT_TRUE(ablauf->currentItem()->text().contains(QStringLiteral("Ziel erreicht?")));
}

// Backspace in the Suchbaum window steps back like in the main window; Escape there cancels.
TEST_F(Suchbaum, RuecktasteImSuchbaumfenster) {
  groesseSetzen(6);
  std::vector<int> pausen;
  bool abgebrochen = false;
  beiPause = [&](int n) {
    if (abgebrochen) return;
    pausen.push_back(form->pausenNummer());
    if (n == 3) {
      QKeyEvent taste(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
      QCoreApplication::sendEvent(form->FormSuchbaum->ImageSuchbaum, &taste);
    } else if (n < 5) {
      klick("BitBtnWeiter");
    } else {
      abgebrochen = true;
      QKeyEvent taste(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(form->FormSuchbaum->ListBoxSuchWeg, &taste);
    }
  };
  klick("BitBtnDSDemo");
  leerlaufAbwarten();
  EXPECT_EQ(pausen, (std::vector<int>{1, 2, 3, 2, 3}));
  EXPECT_FALSE(form->laufAktiv());
}

// A greedy method has no search tree: the last tree and its sentence stay, and the window says
// why nothing grows.
TEST_F(Suchbaum, GierigesVerfahrenLaesstDenBaum) {
  groesseSetzen(5);
  klick("BitBtnDSOne");
  const size_t knoten = aufzeichnung().alleKnoten().size();
  const QString satz = finde<QLabel>("LabelSuchEreignis")->text();
  ASSERT_GT(knoten, 1u);
  seiteZeigen(blatt("TabSheetGraphReise"));
  seite("TabSheetGraphReise").dateiOeffnen(QDir(ordner::beispiele()).filePath(QStringLiteral("haus-vom-nikolaus.gph")));
  klick("BitBtnSpannbaumKruskal");
  leerlaufAbwarten();
  EXPECT_EQ(finde<QLabel>("LabelSuchbaumHinweis")->text(),
            QStringLiteral("Dieses Verfahren probiert nicht und nimmt nichts zurück: es hat keinen Suchbaum."));
  EXPECT_EQ(aufzeichnung().alleKnoten().size(), knoten);
  EXPECT_EQ(finde<QLabel>("LabelSuchEreignis")->text(), satz);
}

// The button opens and closes the window; the window's close box releases the button; whether
// it is open is remembered, and a closed window records nothing.
TEST_F(Suchbaum, OeffnenSchliessenUndMerken) {
  auto gemerkt = [] {
    return QSettings(QStringLiteral("Knobelwerk"), QStringLiteral("Knobelwerk")).value(QStringLiteral("Suchbaum/offen")).toBool();
  };
  EXPECT_TRUE(gemerkt());
  form->FormSuchbaum->close();
  EXPECT_FALSE(form->BitBtnSuchbaum->isChecked());
  EXPECT_FALSE(gemerkt());
  EXPECT_EQ(form->steuerung().beobachter, nullptr);
  klick("BitBtnDSOne");
  klick("BitBtnSuchbaum");
  EXPECT_TRUE(form->FormSuchbaum->isVisible());
  EXPECT_TRUE(gemerkt());
  {
    // A new window opens it again by itself.
    TForm1 zweites(std::make_unique<TSkriptDialoge>());
    EXPECT_TRUE(zweites.BitBtnSuchbaum->isChecked());
    EXPECT_NE(zweites.steuerung().beobachter, nullptr);
    zweites.close();
  }
  EXPECT_TRUE(gemerkt());  // closing a window does not forget it
}

}  // namespace
