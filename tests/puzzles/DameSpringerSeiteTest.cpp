#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include "BrettPixel.h"
#include "app/LeinwandWidget.h"
#include "app/Seitenbau.h"
#include "app/Seitenbild.h"
#include "puzzles/DameSpringerGraphik.h"
#include "puzzles/Springer.h"
#include "support/GuiFixture.h"

namespace {

using namespace brettPixel;

class DameSpringerSeite : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    seiteZeigen(blatt("TabSheetDameSpringer"));
    edit = finde<QLineEdit>("EditDS");
    brett = &finde<TLeinwandWidget>("DrawGridDS")->leinwand();
  }
  void springerWaehlen() { finde<QRadioButton>("RadioButtonSpringer")->setChecked(true); }
  // Steps the board size with the up-down's arrows, as the user does.
  void groesseSetzen(int n) {
    auto* upDown = finde<TUpDown>("UpDownDSBrettGroesse");
    while (upDown->position() < n) upDown->schritt(true);
    while (upDown->position() > n) upDown->schritt(false);
  }
  void erwarteRuhezustand() {
    erwarteLeerlauf(blatt("TabSheetDameSpringer"),
                    {"BitBtnDSOne", "BitBtnDSAll", "BitBtnDSDemo", "RadioButtonDame", "UpDownDSBrettGroesse"});
    EXPECT_EQ(edit->text(), "");
  }
  QStringList infos() const { return dialoge->texte(TSkriptDialoge::Art::information); }

  QLineEdit* edit = nullptr;
  TLeinwand* brett = nullptr;
};

TEST_F(DameSpringerSeite, Steuerelemente) {
  EXPECT_TRUE(finde<QRadioButton>("RadioButtonDame")->isChecked());
  EXPECT_EQ(finde<QRadioButton>("RadioButtonDame")->text(), "Damen-Problem");
  EXPECT_EQ(finde<QRadioButton>("RadioButtonSpringer")->text(), "Springer-Reise");
  EXPECT_EQ(finde<QRadioButton>("RadioButtonSpringer")->parent(), finde<QWidget>("PanelDS"));
  EXPECT_EQ(finde<QLabel>("LabelDS")->text(), "Startfeld bei der Springer-Reise: oben links");
  EXPECT_EQ(finde<QLineEdit>("EditDameBrettGroesse")->text(), "8");
  EXPECT_TRUE(finde<QLineEdit>("EditDameBrettGroesse")->isReadOnly());
  EXPECT_TRUE(edit->isReadOnly());
  EXPECT_EQ(edit->width(), 153);
  EXPECT_EQ(finde<QPushButton>("BitBtnDSOne")->text(), "Eine Lösung");
  EXPECT_EQ(finde<QPushButton>("BitBtnDSAll")->text(), "Alle Lösungen");
  EXPECT_EQ(finde<QPushButton>("BitBtnDSDemo")->text(), "Demonstration");
  EXPECT_EQ(finde<QPushButton>("BitBtnDSDemo")->toolTip(), "Demonstration einer Lösung");
  EXPECT_EQ(seitenbau::zeilen(finde<QPlainTextEdit>("MemoDS")),
            seitenbau::absaetze(QStringList{"n Damen sollen auf einem n*n-", "Schachbrett so positioniert werden, ",
                         "dass sie sich gegenseitig nicht ", "bedrohen.", "Ein Springer soll alle Felder auf einem ",
                         "Schachbrett ", "genau einmal besuchen."}));
  auto* gitter = finde<TLeinwandWidget>("DrawGridDS");
  EXPECT_FALSE(gitter->isEnabled());
  EXPECT_EQ(gitter->size(), QSize(41 * 8 + 3, 41 * 8 + 3));
  EXPECT_EQ(brett->spalten(), 8);
  EXPECT_TRUE(brettLeer(*brett));  // the empty checkerboard at start-up
  EXPECT_TRUE(dialoge->gezeigt.empty());
}

TEST_F(DameSpringerSeite, AchtDamen) {
  klick("BitBtnDSOne");
  EXPECT_EQ(besetzteSpalten(*brett), "04752613");
  // The queen in the light top-left cell is black, the one in the dark cell (4, 1) white.
  EXPECT_LT(mitteHelligkeit(*brett, 0, 0), 60);
  EXPECT_GT(mitteHelligkeit(*brett, 4, 1), 200);
  EXPECT_EQ(pausen, 0);
  EXPECT_TRUE(dialoge->gezeigt.empty());
  erwarteRuhezustand();
  // Another page and back: the page redraws the solution from its solver.
  seiteZeigen(blatt("TabSheetZahl"));
  brett->alles(Qt::red);
  seiteZeigen(blatt("TabSheetDameSpringer"));
  EXPECT_EQ(besetzteSpalten(*brett), "04752613");
}

TEST_F(DameSpringerSeite, KeineLoesung) {
  struct Fall {
    bool springer;
    int n;
    const char* text;
  };
  const Fall faelle[] = {{false, 3, "Es gibt keine Lösung des Damenproblems"},
                         {true, 3, "Es gibt keine Lösung des Springerproblems"},
                         {true, 4, "Es gibt keine Lösung des Springerproblems"}};
  for (const Fall& f : faelle) {
    dialoge->leeren();
    if (f.springer) springerWaehlen();
    groesseSetzen(f.n);
    klick("BitBtnDSOne");
    EXPECT_EQ(infos(), QStringList{f.text}) << f.n;
    erwarteRuhezustand();
  }
  dialoge->leeren();
  klick("BitBtnDSAll");  // knight, 4×4
  EXPECT_EQ(infos(), QStringList{"Es gibt keine Lösung des Springerproblems"});
  erwarteRuhezustand();
}

TEST_F(DameSpringerSeite, VierDamenNacheinander) {
  groesseSetzen(4);
  QStringList gesehen;
  beiPause = [&](int) {
    gesehen << edit->text() + ": " + QString::fromStdString(besetzteSpalten(*brett));
    EXPECT_TRUE(aktiv("BitBtnWeiter"));
    EXPECT_TRUE(aktiv("BitBtnAbbrechen"));
    EXPECT_FALSE(aktiv("BitBtnEnde"));
    EXPECT_EQ(form->PanelMeldung->text(), "Aktive Registerkarte: Dame/Springer");
    // Looking at another page and back does not wipe the solution being shown.
    seiteZeigen(blatt("TabSheetZahl"));
    seiteZeigen(blatt("TabSheetDameSpringer"));
    klick("BitBtnWeiter");
  };
  klick("BitBtnDSAll");
  EXPECT_EQ(gesehen, (QStringList{"Lösung 1 von 2: 1302", "Lösung 2 von 2: 2031"}));
  EXPECT_TRUE(brettLeer(*brett));
  EXPECT_TRUE(dialoge->gezeigt.empty());
  erwarteRuhezustand();
}

TEST_F(DameSpringerSeite, AlleDamenLoesungenZaehlen) {
  for (int n : {5, 6, 7, 8}) {
    groesseSetzen(n);
    QString erste;
    beiPause = [&](int) {
      erste = edit->text();
      klick("BitBtnAbbrechen");  // the stepper stops at once
    };
    pausen = 0;
    klick("BitBtnDSAll");
    EXPECT_EQ(pausen, 1);
    const int anzahl = n == 5 ? 10 : n == 6 ? 4 : n == 7 ? 40 : 92;
    EXPECT_EQ(erste, QString("Lösung 1 von %1").arg(anzahl));
    EXPECT_TRUE(brettLeer(*brett));
    EXPECT_TRUE(dialoge->gezeigt.empty());
    erwarteRuhezustand();
  }
}

TEST_F(DameSpringerSeite, DamenDemonstration) {
  groesseSetzen(4);
  QStringList gesehen;
  beiPause = [&](int) {
    gesehen << QString::fromStdString(besetzteSpalten(*brett));
    for (const char* name : {"BitBtnWeiter", "BitBtnEnde", "BitBtnAbbrechen"}) EXPECT_TRUE(aktiv(name)) << name;
    EXPECT_FALSE(aktiv("UpDownDSBrettGroesse"));
    klick("BitBtnWeiter");
  };
  klick("BitBtnDSDemo");
  // Row by row the columns of the queens on the board at each pause.
  EXPECT_EQ(gesehen, (QStringList{"0", "02", "0", "03", "031", "03", "0", "", "1", "13", "130", "1302"}));
  EXPECT_EQ(besetzteSpalten(*brett), "1302");
  erwarteRuhezustand();
}

TEST_F(DameSpringerSeite, SpringerAufFuenfMalFuenf) {
  springerWaehlen();
  groesseSetzen(5);
  klick("BitBtnDSOne");
  EXPECT_EQ(pausen, 0);
  EXPECT_TRUE(dialoge->gezeigt.empty());
  erwarteRuhezustand();
  // The cells look exactly as the numbers of the expected tour drawn on a board of their own.
  TLeinwand erwartet(1, 1);
  erwartet.gitterSetzen(5, 5, 40, 40, 1);
  TGraphikDameSpringer zeichner(erwartet, [](const std::string&) {});
  zeichner.brettLoeschen();
  const int obereZeile[5] = {1, 6, 17, 12, 23};
  for (int c = 0; c < 5; ++c) {
    zeichner.springerZeichnen(c, 0, obereZeile[c]);
    EXPECT_TRUE(gleicheZelle(*brett, erwartet, c, 0)) << c;
  }
  zeichner.springerZeichnen(1, 2, 2);
  EXPECT_TRUE(gleicheZelle(*brett, erwartet, 1, 2));
  EXPECT_EQ(besetzteSpalten(*brett).size(), 25u);
}

TEST_F(DameSpringerSeite, SpringerAlleNurBisFuenf) {
  springerWaehlen();
  groesseSetzen(6);
  klick("BitBtnDSAll");
  EXPECT_EQ(infos(), QStringList{"Brettgroesse auf 5*5 verringern"});
  EXPECT_EQ(pausen, 0);
  erwarteRuhezustand();
}

TEST_F(DameSpringerSeite, GroesseAendern) {
  klick("BitBtnDSOne");
  springerWaehlen();
  groesseSetzen(7);
  EXPECT_EQ(finde<QLineEdit>("EditDameBrettGroesse")->text(), "7");
  EXPECT_EQ(brett->spalten(), 7);
  EXPECT_EQ(brett->zeilen(), 7);
  EXPECT_EQ(finde<TLeinwandWidget>("DrawGridDS")->size(), QSize(41 * 7 + 3, 41 * 7 + 3));
  EXPECT_TRUE(brettLeer(*brett));
  EXPECT_TRUE(finde<QRadioButton>("RadioButtonSpringer")->isChecked());
  // The solvers are kept, but an 8×8 board does not show on the 7×7 grid.
  seiteZeigen(blatt("TabSheetZahl"));
  seiteZeigen(blatt("TabSheetDameSpringer"));
  EXPECT_TRUE(brettLeer(*brett));
  // The up-down stops at 3 and 8.
  groesseSetzen(3);
  finde<TUpDown>("UpDownDSBrettGroesse")->schritt(false);
  EXPECT_EQ(finde<QLineEdit>("EditDameBrettGroesse")->text(), "3");
  EXPECT_EQ(brett->spalten(), 3);
  groesseSetzen(8);
  finde<TUpDown>("UpDownDSBrettGroesse")->schritt(true);
  EXPECT_EQ(brett->spalten(), 8);
}

// The knight's board names columns and rows on its edges as the knight's moves do: the label
// of a move's column stands below that column, the label of its row beside that row; the
// queens count rows from the top and get no labels. The labels are part of the page picture.
TEST_F(DameSpringerSeite, SpringerBrettTraegtKoordinatenWieDieZuege) {
  auto* gitter = finde<TLeinwandWidget>("DrawGridDS");
  QWidget* seite = blatt("TabSheetDameSpringer");
  const auto sichtbareRandTexte = [&] {
    QStringList texte;
    for (QLabel* l : seite->findChildren<QLabel*>())
      if ((l->objectName().startsWith("LabelDSSpalte") || l->objectName().startsWith("LabelDSZeile")) && l->isVisibleTo(seite))
        texte << l->text();
    texte.sort();
    return texte;
  };
  EXPECT_TRUE(sichtbareRandTexte().isEmpty());
  springerWaehlen();
  for (const int n : {5, 8, 3}) {
    SCOPED_TRACE(n);
    groesseSetzen(n);
    QStringList erwartet;
    for (int i = 0; i < n; ++i) erwartet << QString(QChar('A' + i)) << QString::number(i + 1);
    erwartet.sort();
    EXPECT_EQ(sichtbareRandTexte(), erwartet);
    // Every jump from the start cell that lands on the board, in the solver's words.
    const TSpringerAll springer(n);
    for (int32_t z = 0; z < 8; ++z) {
      const TZugWorte w = springer.zugWorte(z, 0);
      if (!w.grund.empty()) continue;
      const TBrettKoordinaten ziel = TSpringerAll::neuePosition(z, {0, 0});
      ASSERT_EQ(w.zug, "Springer nach " + w.kurz);
      const QRect zelle = brett->zellRechteck(ziel.x, ziel.y).translated(gitter->mapTo(seite, gitter->contentsRect().topLeft()));
      auto* spalte = finde<QLabel>(("LabelDSSpalte" + std::to_string(ziel.x + 1)).c_str());
      auto* zeile = finde<QLabel>(("LabelDSZeile" + std::to_string(ziel.y + 1)).c_str());
      EXPECT_EQ(spalte->text().toStdString(), w.kurz.substr(0, 1));
      EXPECT_EQ(zeile->text().toStdString(), w.kurz.substr(1));
      const QRect s(spalte->mapTo(seite, QPoint(0, 0)), spalte->size());
      const QRect r(zeile->mapTo(seite, QPoint(0, 0)), zeile->size());
      EXPECT_EQ(s.center().x(), zelle.center().x()) << w.zug;
      EXPECT_GT(s.top(), gitter->geometry().bottom()) << w.zug;
      EXPECT_EQ(r.center().y(), zelle.center().y()) << w.zug;
      EXPECT_LT(r.right(), gitter->geometry().left()) << w.zug;
    }
  }
  const auto teile = seitenbild::teile(this->seite("TabSheetDameSpringer"));
  EXPECT_EQ(teile.size(), 1u + 2 * 3);
  finde<QRadioButton>("RadioButtonDame")->setChecked(true);
  EXPECT_TRUE(sichtbareRandTexte().isEmpty());
  EXPECT_EQ(seitenbild::teile(this->seite("TabSheetDameSpringer")).size(), 1u);
}

TEST_F(DameSpringerSeite, SpringerAbbrechen) {
  springerWaehlen();
  QString textWaehrendDerSuche;
  bool abbrechenAktiv = false;
  QTimer::singleShot(100, form.get(), [&] {
    textWaehrendDerSuche = edit->text();
    abbrechenAktiv = aktiv("BitBtnAbbrechen");
    klick("BitBtnAbbrechen");
  });
  klick("BitBtnDSOne");  // the 8×8 tour takes long enough in this build
  EXPECT_EQ(textWaehrendDerSuche, "Bitte warten - es dauert lange");
  EXPECT_TRUE(abbrechenAktiv);
  EXPECT_TRUE(dialoge->gezeigt.empty());
  EXPECT_TRUE(brettLeer(*brett));
  erwarteRuhezustand();
}

// Warnsdorff's rule is remembered between starts: every test leaves it off, as a new user finds it.
class DameSpringerWarnsdorff : public DameSpringerSeite {
 protected:
  void TearDown() override {
    if (form) finde<QCheckBox>("CheckBoxWarnsdorff")->setChecked(false);
    DameSpringerSeite::TearDown();
  }
  // The board of the solver's tour with the rule, drawn on a canvas of its own.
  static std::unique_ptr<TLeinwand> erwarteteReise(int n) {
    TSpringerAll s(n, nullptr, true);
    bool erfolgreich = false;
    s.sucheEineLoesung(erfolgreich);
    auto erwartet = std::make_unique<TLeinwand>(1, 1);
    erwartet->gitterSetzen(n, n, 40, 40, 1);
    TGraphikDameSpringer(*erwartet, [](const std::string&) {}).brettZeichnen(s);
    return erwartet;
  }
  bool gleichesBrett(const TLeinwand& erwartet) const {
    for (int c = 0; c < brett->spalten(); ++c)
      for (int r = 0; r < brett->zeilen(); ++r)
        if (!gleicheZelle(*brett, erwartet, c, r)) return false;
    return !brettLeer(*brett);
  }
};

TEST_F(DameSpringerWarnsdorff, GemerktUndBenutzt) {
  auto* regel = finde<QCheckBox>("CheckBoxWarnsdorff");
  EXPECT_EQ(regel->text(), "Warnsdorff-Regel");
  EXPECT_EQ(regel->toolTip(), "Zuerst das Feld, von dem aus die wenigsten Sprünge weiterführen");
  EXPECT_FALSE(regel->isChecked());
  regel->click();
  springerWaehlen();

  // The 8×8 tour at once: no waiting text, 63 moves and none taken back, the tour on the board.
  QStringList texte;
  QObject::connect(edit, &QLineEdit::textChanged, form.get(), [&](const QString& t) { texte << t; });
  klick("BitBtnDSOne");
  EXPECT_FALSE(texte.contains("Bitte warten - es dauert lange")) << texte.join('|').toStdString();
  EXPECT_TRUE(finde<QLabel>("LabelZuege")->text().startsWith("Züge: 63, zurückgenommen: 0,"))
      << finde<QLabel>("LabelZuege")->text().toStdString();
  EXPECT_TRUE(gleichesBrett(*erwarteteReise(8)));
  erwarteRuhezustand();

  // "Alle Lösungen" shows first the tour the rule finds first.
  groesseSetzen(5);
  const auto erste = erwarteteReise(5);
  bool gleich = false;
  beiPause = [&](int) {
    gleich = gleichesBrett(*erste);
    klick("BitBtnAbbrechen");
  };
  klick("BitBtnDSAll");
  EXPECT_EQ(pausen, 1);
  EXPECT_TRUE(gleich);
  erwarteRuhezustand();

  TForm1 neuGestartet(std::make_unique<TSkriptDialoge>());
  EXPECT_TRUE(neuGestartet.findChild<QCheckBox*>(QStringLiteral("CheckBoxWarnsdorff"))->isChecked());
}

// Started where the queen pictures are missing: one box, before any other, then letters.
class DameSpringerOhneBilder : public DameSpringerSeite {
 protected:
  void SetUp() override {
    ASSERT_TRUE(leer.isValid());
    vorher = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(leer.path()));
    DameSpringerSeite::SetUp();
    QDir::setCurrent(vorher);
  }
  QTemporaryDir leer;
  QString vorher;
};

TEST_F(DameSpringerOhneBilder, HinweisUndBuchstaben) {
  ASSERT_FALSE(dialoge->gezeigt.empty());
  EXPECT_EQ(dialoge->gezeigt.front().text,
            "Es sind nicht beide Dateien \"dameWeiss.bmp\" und \"dameSchwarz.bmp\" vorhanden");
  EXPECT_EQ(infos().count(dialoge->gezeigt.front().text), 1);
  dialoge->leeren();
  groesseSetzen(4);
  klick("BitBtnDSOne");
  EXPECT_TRUE(dialoge->gezeigt.empty());
  EXPECT_EQ(besetzteSpalten(*brett), "1302");
  // The letter sits in the cell's top-left corner; the rest of the cell is untouched.
  const QRect z = brett->zellRechteck(1, 0);
  EXPECT_EQ(brett->bild().pixel(z.bottomRight()), QColor(Qt::black).rgb());
  EXPECT_NE(brett->bild().pixel(z.topLeft() + QPoint(1, 1)), QColor(Qt::black).rgb());
}

}  // namespace
