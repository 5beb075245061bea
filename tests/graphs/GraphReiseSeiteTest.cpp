#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <cstdlib>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "app/FormSuchbaum.h"
#include "app/Vorfuehrung.h"
#include <sstream>

#include "app/LeinwandWidget.h"
#include "graphs/graphReiseSeite.h"
#include "lib/euklidgraphDatei.h"
#include "lib/wertStrom.h"
#include "puzzles/LabySeite.h"
#include "support/GuiFixture.h"
#include "support/SchritteZurueck.h"

namespace {

using Art = TSkriptDialoge::Art;

const QColor gruen(0, 128, 0);
const QColor silber(192, 192, 192);
const QColor fuchsia(255, 0, 255);
const QColor rot(255, 0, 0);
const QColor schwarz(0, 0, 0);

class GraphReiseSeite : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    ASSERT_TRUE(ordner.isValid());
    seite = seiteVon<TGraphReiseSeite>(*form);
    ASSERT_NE(seite, nullptr);
    seiteZeigen(blatt("TabSheetGraphReise"));
    bild = finde<TLeinwandWidget>("ImageReise");
  }

  TMyGraph& g() { return seite->graph(); }
  QString panel() const { return form->PanelMeldung->text(); }
  QColor pixel(int x, int y) const { return bild->leinwand().bild().pixelColor(x, y); }
  QImage zeichnung() const { return bild->leinwand().bild().copy(); }

  // Mouse actions as the user makes them, at a pixel of the drawing area.
  void maus(QEvent::Type art, int x, int y) {
    const QPoint p(x + bild->frameWidth(), y + bild->frameWidth());
    const Qt::MouseButton knopf = art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons gehalten = art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(art, p, bild->mapToGlobal(p), knopf, gehalten, Qt::NoModifier);
    QApplication::sendEvent(bild, &e);
  }
  void klicken(int x, int y) {
    maus(QEvent::MouseButtonPress, x, y);
    maus(QEvent::MouseButtonRelease, x, y);
  }
  void knotenSetzen(std::initializer_list<std::pair<int, int>> punkte) {
    klick("SpeedButtonIsoliertenKnotenEingeben");
    for (auto [x, y] : punkte) klicken(x, y);
  }
  void kanteSetzen(std::pair<int, int> a, std::pair<int, int> b) {
    klick("SpeedButtonKanteEingeben");
    klicken(a.first, a.second);
    klicken(b.first, b.second);
  }

  // Each node "name@x,y:neighbours" in list order.
  std::string text() {
    std::string s;
    for (g().reset(); !g().endpos(); g().advance()) {
      const TKnotenDaten& d = *TEuklidGraph::knotenDatenVon(g().getNode());
      if (!s.empty()) s += ' ';
      s += utf8AusUtf16(d.name) + "@" + std::to_string(d.x) + "," + std::to_string(d.y) + ":";
      TListe& l = *g().getConnectedList();
      for (l.reset(); !l.endpos(); l.advance())
        s += utf8AusUtf16(TEuklidGraph::knotenDatenVon(g().getNeighbour(l))->name);
    }
    return s;
  }

  QString pfad(const char* name) const { return ordner.filePath(QString::fromLatin1(name)); }

  QTemporaryDir ordner;
  TGraphReiseSeite* seite = nullptr;
  TLeinwandWidget* bild = nullptr;
};

TEST_F(GraphReiseSeite, AufbauUndStart) {
  struct TOrt {
    const char* name;
    QRect rechteck;
  };
  for (const TOrt& o : std::vector<TOrt>{{"PanelSpeedButtonReise2", {6, 4, 275, 41}},
                                         {"BitBtnGraphReiseBest", {320, 40, 81, 25}},
                                         {"BitBtnDemoGraphReiseBest", {320, 72, 81, 25}},
                                         {"BitBtnEuler", {440, 40, 81, 25}},
                                         {"BitBtnDemoHamilton", {544, 72, 81, 25}},
                                         {"BitBtnFaerbung", {656, 40, 81, 25}},
                                         {"EditKurzLaenge2", {768, 208, 57, 21}},
                                         {"EditLaenge2", {768, 272, 57, 21}}})
    EXPECT_EQ(finde<QWidget>(o.name)->geometry(), o.rechteck) << o.name;
  const std::vector<std::pair<const char*, int>> knoepfe = {{"SpeedButtonReise2Neu", 8},
                                                            {"SpeedButtonReise2Oeffnen", 32},
                                                            {"SpeedButtonReise2Speichern", 56},
                                                            {"SpeedButtonIsoliertenKnotenEingeben", 96},
                                                            {"SpeedButtonKnotenAufKanteEingeben", 120},
                                                            {"SpeedButtonKnotenLoeschen", 144},
                                                            {"SpeedButtonKanteEingeben", 168},
                                                            {"SpeedButtonKantenSchnitt", 192},
                                                            {"SpeedButtonKanteLoeschen", 216},
                                                            {"SpeedButtonKnotenZiehen", 240}};
  for (auto [name, x] : knoepfe) {
    EXPECT_EQ(finde<QWidget>(name)->geometry(), QRect(x, 8, 25, 25)) << name;
    EXPECT_FALSE(finde<QToolButton>(name)->icon().isNull()) << name;
  }
  EXPECT_EQ(finde<QWidget>("SpeedButtonKantenSchnitt")->toolTip(), "Schnitt zweier Kanten");
  // The greedy methods' row lies between the demonstrations and the drawing area, each run
  // button with its demonstration, none over another, every caption whole.
  const std::vector<std::pair<const char*, QString>> gierig = {
      {"BitBtnKuerzesteWege", "Kürzeste Wege"},       {"BitBtnDemoKuerzesteWege", "Demonstration"},
      {"BitBtnSpannbaumKruskal", "Spannbaum (Kruskal)"}, {"BitBtnDemoSpannbaumKruskal", "Demonstration"},
      {"BitBtnSpannbaumPrim", "Spannbaum (Prim)"},     {"BitBtnDemoSpannbaumPrim", "Demonstration"}};
  for (std::size_t i = 0; i < gierig.size(); ++i) {
    auto* b = finde<QPushButton>(gierig[i].first);
    EXPECT_EQ(b->text(), gierig[i].second);
    EXPECT_GT(b->geometry().top(), finde<QWidget>("BitBtnDemoEuler")->geometry().bottom());
    EXPECT_LT(b->geometry().bottom(), bild->geometry().top());
    EXPECT_LT(b->fontMetrics().horizontalAdvance(b->text()), b->width() - 8) << gierig[i].first;
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_FALSE(b->geometry().intersects(finde<QWidget>(gierig[j].first)->geometry())) << gierig[i].first;
  }
  EXPECT_EQ(finde<QWidget>("BitBtnDemoSpannbaumPrim")->toolTip(), "Demonstration Spannbaum (Prim)");
  // The image area of 750 × 400 sits at (8, 144), inside a one-pixel frame.
  EXPECT_EQ(bild->leinwand().bild().size(), QSize(750, 400));
  EXPECT_EQ(bild->pos(), QPoint(8, 144));
  EXPECT_EQ(pixel(0, 0), schwarz);
  EXPECT_EQ(pixel(5, 5), form->palette().color(QPalette::Button));
  EXPECT_EQ(bild->cursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(panel(), "");
  EXPECT_TRUE(finde<QLineEdit>("EditLaenge2")->isReadOnly());
}

TEST_F(GraphReiseSeite, KnotenUndKantenZeichnen) {
  klick("SpeedButtonIsoliertenKnotenEingeben");
  EXPECT_EQ(panel(), "Stelle anklicken ,an welcher ein Knoten eingefügt werden soll");
  EXPECT_TRUE(finde<QToolButton>("SpeedButtonIsoliertenKnotenEingeben")->isChecked());
  klicken(100, 100);
  EXPECT_EQ(pixel(100, 97), gruen);
  klicken(300, 100);
  klicken(305, 106);  // too near: message 11, nothing added
  EXPECT_EQ(dialoge->texte(Art::information),
            QStringList{"Die Position ist zu nah am Rand oder Knoten liegen zu eng beieinander"});
  EXPECT_EQ(text(), "A@100,100: B@300,100:");

  klick("SpeedButtonKanteEingeben");
  EXPECT_EQ(panel(), "Zwei Knoten anklicken, zwischen denen eine Kante eingefügt werden soll");
  EXPECT_FALSE(finde<QToolButton>("SpeedButtonIsoliertenKnotenEingeben")->isChecked());
  klicken(200, 200);  // beside every node: not counted
  klicken(102, 98);
  EXPECT_EQ(pixel(100, 97), silber);  // the first end shows at once
  klicken(298, 103);
  EXPECT_EQ(text(), "A@100,100:B B@300,100:A");
  EXPECT_EQ(pixel(100, 97), gruen);
  EXPECT_EQ(pixel(150, 100), schwarz);
  // The same node twice, an edge that exists: messages, and the next click is a first one.
  dialoge->leeren();
  klicken(100, 100);
  klicken(100, 100);
  klicken(300, 100);
  klicken(100, 100);
  EXPECT_EQ(dialoge->texte(Art::information),
            (QStringList{"Die ausgewählten Knoten müssen verschieden sein", "Die Kante ist bereits vorhanden"}));
  EXPECT_EQ(pixel(300, 97), gruen);
}

TEST_F(GraphReiseSeite, PruefungenDerWerkzeuge) {
  struct TFall {
    const char* knopf;
    int knoten;  // nodes drawn first (the first two joined when 3)
    const char* meldung;
  };
  const std::vector<TFall> faelle = {
      {"SpeedButtonKnotenAufKanteEingeben", 1, "Der Graph hat nur einen Knoten"},
      {"SpeedButtonKnotenAufKanteEingeben", 0, "Der Graph ist leer"},
      {"SpeedButtonKnotenLoeschen", 0, "Der Graph ist leer"},
      {"SpeedButtonKanteEingeben", 1, "Der Graph hat nur einen Knoten"},
      {"SpeedButtonKantenSchnitt", 0, "Der Graph ist leer"},
      {"SpeedButtonKantenSchnitt", 3, "Es müssen mindestens zwei Kanten vorhanden sein"},
      {"SpeedButtonKanteLoeschen", 1, "Der Graph hat nur einen Knoten"},
      {"SpeedButtonKnotenZiehen", 0, "Der Graph ist leer"},
      {"SpeedButtonReise2Speichern", 0, "Der Graph ist leer"},
  };
  for (const TFall& f : faelle) {
    klick("SpeedButtonReise2Neu");
    if (f.knoten > 0) knotenSetzen({{100, 100}});
    if (f.knoten > 1) knotenSetzen({{200, 100}, {300, 100}});
    if (f.knoten == 3) kanteSetzen({100, 100}, {200, 100});
    dialoge->leeren();
    klick(f.knopf);
    // No dialog (saving an empty graph asks for no name), the mode stays none, the panel empty.
    EXPECT_EQ(dialoge->gezeigt.size(), 1u) << f.knopf;
    EXPECT_EQ(dialoge->texte(Art::information), QStringList{f.meldung}) << f.knopf;
    EXPECT_EQ(g().eingabeModus, TEingabeModus::nichts) << f.knopf;
    EXPECT_EQ(panel(), "") << f.knopf;
    EXPECT_FALSE(finde<QToolButton>(f.knopf)->isChecked()) << f.knopf;
    EXPECT_EQ(bild->cursor().shape(), Qt::CrossCursor) << f.knopf;
  }
}

TEST_F(GraphReiseSeite, ModiHinweiseUndZeiger) {
  knotenSetzen({{100, 100}, {300, 100}, {100, 300}});
  kanteSetzen({100, 100}, {300, 100});
  kanteSetzen({100, 100}, {100, 300});
  struct TFall {
    const char* knopf;
    const char* hinweis;
    Qt::CursorShape zeiger;
  };
  for (const TFall& f : std::vector<TFall>{
           {"SpeedButtonKnotenAufKanteEingeben", "Stelle für neuen Knoten auf Kante anklicken", Qt::ForbiddenCursor},
           {"SpeedButtonKnotenLoeschen", "Zu löschenden Knoten anklicken", Qt::CrossCursor},
           {"SpeedButtonKantenSchnitt", "Zwei Kanten anklicken", Qt::ForbiddenCursor},
           {"SpeedButtonKanteLoeschen", "Zu löschende Kante anklicken", Qt::ForbiddenCursor},
           {"SpeedButtonKnotenZiehen", "Knoten ziehen", Qt::PointingHandCursor},
           {"SpeedButtonIsoliertenKnotenEingeben", "Stelle anklicken ,an welcher ein Knoten eingefügt werden soll",
            Qt::CrossCursor}}) {
    klick(f.knopf);
    EXPECT_EQ(panel(), f.hinweis) << f.knopf;
    EXPECT_EQ(bild->cursor().shape(), f.zeiger) << f.knopf;
    EXPECT_TRUE(finde<QToolButton>(f.knopf)->isChecked()) << f.knopf;
  }
  // Showing the page again gives the hint of the mode (for the cut its longer form).
  klick("SpeedButtonKantenSchnitt");
  seiteZeigen(blatt("TabSheetZahl"));
  seiteZeigen(blatt("TabSheetGraphReise"));
  EXPECT_EQ(panel(), "Zwei Kanten anklicken, die geschnitten werden sollen");
  EXPECT_TRUE(dialoge->gezeigt.empty());
}

TEST_F(GraphReiseSeite, KantenLoeschenUndKnotenAufKante) {
  knotenSetzen({{100, 100}, {300, 100}});
  kanteSetzen({100, 100}, {300, 100});
  klick("SpeedButtonKanteLoeschen");
  klicken(100, 100);  // exactly on an end node: not this edge
  klicken(200, 130);  // beside the edge
  EXPECT_EQ(text(), "A@100,100:B B@300,100:A");
  klicken(200, 101);
  EXPECT_EQ(text(), "A@100,100: B@300,100:");
  EXPECT_EQ(pixel(200, 100), form->palette().color(QPalette::Button));

  kanteSetzen({100, 100}, {300, 100});
  klick("SpeedButtonKnotenAufKanteEingeben");
  klicken(180, 102);  // the new node sits at the click, not on the line
  EXPECT_EQ(text(), "A@100,100:C B@300,100:C C@180,102:AB");
  EXPECT_EQ(pixel(180, 99), gruen);

  klick("SpeedButtonKnotenLoeschen");
  klicken(184, 98);
  EXPECT_EQ(text(), "A@100,100: B@300,100:");
  EXPECT_TRUE(dialoge->gezeigt.empty());
}

TEST_F(GraphReiseSeite, KantenSchneiden) {
  knotenSetzen({{100, 100}, {300, 300}, {100, 300}, {300, 100}, {500, 100}, {500, 300}});
  kanteSetzen({100, 100}, {300, 300});
  kanteSetzen({100, 300}, {300, 100});
  kanteSetzen({500, 100}, {500, 300});
  klick("SpeedButtonKantenSchnitt");
  klicken(150, 150);
  EXPECT_EQ(pixel(250, 250), fuchsia);  // the first edge is marked
  klicken(400, 400);                    // beside every edge: still waiting for the second
  klicken(152, 151);                    // the same edge again
  EXPECT_EQ(dialoge->texte(Art::information), QStringList{"Der ausgewählten Kanten müssen verschieden sein"});
  EXPECT_EQ(pixel(250, 250), schwarz);
  // The next click is a first click again.
  dialoge->leeren();
  klicken(150, 250);
  EXPECT_EQ(pixel(250, 150), fuchsia);
  klicken(500, 200);
  EXPECT_EQ(dialoge->texte(Art::information), QStringList{"Die ausgewählten Kanten schneiden sich nicht"});
  dialoge->leeren();
  klicken(150, 250);
  klicken(250, 250);
  EXPECT_TRUE(dialoge->gezeigt.empty());
  EXPECT_EQ(text(), "A@100,100:G B@300,300:G C@100,300:G D@300,100:G E@500,100:F F@500,300:E G@200,200:CDAB");
  EXPECT_EQ(pixel(200, 197), gruen);
}

TEST_F(GraphReiseSeite, KnotenZiehen) {
  knotenSetzen({{100, 100}, {300, 100}});
  kanteSetzen({100, 100}, {300, 100});
  klick("SpeedButtonKnotenZiehen");
  maus(QEvent::MouseButtonPress, 103, 102);
  EXPECT_EQ(g().eingabeModus, TEingabeModus::ziehenAktiv);
  EXPECT_EQ(pixel(100, 97), rot);     // the held node
  maus(QEvent::MouseMove, 104, 104);  // not yet 5 pixels away: stays
  EXPECT_EQ(text(), "A@100,100:B B@300,100:A");
  maus(QEvent::MouseMove, 150, 200);
  // Moved with its name and edge; it goes to the end of the node list and stays marked.
  EXPECT_EQ(text(), "B@300,100:A A@150,200:B");
  EXPECT_EQ(pixel(150, 197), rot);
  EXPECT_EQ(pixel(100, 97), form->palette().color(QPalette::Button));
  // Not within 10 pixels of another node: it stays at its last place.
  maus(QEvent::MouseMove, 292, 108);
  maus(QEvent::MouseMove, 5, 200);  // nor near the border
  EXPECT_EQ(text(), "B@300,100:A A@150,200:B");
  maus(QEvent::MouseMove, 270, 120);
  maus(QEvent::MouseButtonRelease, 270, 120);
  EXPECT_EQ(text(), "B@300,100:A A@270,120:B");
  EXPECT_EQ(g().eingabeModus, TEingabeModus::ziehenBereit);
  EXPECT_EQ(pixel(270, 117), gruen);  // let go: no longer marked
  // Moving the mouse without a held node moves nothing.
  maus(QEvent::MouseMove, 400, 300);
  EXPECT_EQ(text(), "B@300,100:A A@270,120:B");
  // The length is the new one.
  const TConnectedNode* c = g().findEdge(*std::make_unique<TEuklidGraphNode>(TKnotenDaten{270, 120, {}}),
                                         *std::make_unique<TEuklidGraphNode>(TKnotenDaten{300, 100, {}}));
  ASSERT_NE(c, nullptr);
  EXPECT_DOUBLE_EQ(static_cast<TReal&>(*c->quality).getValue(), std::hypot(30.0, 20.0));
}

TEST_F(GraphReiseSeite, WerkzeugBrichtHalbeAktionAb) {
  knotenSetzen({{100, 100}, {300, 100}, {100, 300}, {300, 300}});
  kanteSetzen({100, 100}, {300, 300});
  kanteSetzen({100, 300}, {300, 100});
  const QImage sauber = zeichnung();
  // A first node of a new edge, a first edge of a cut, a held node: each mark goes with the
  // next tool button, and the next click starts afresh.
  struct TFall {
    const char* werkzeug;
    std::pair<int, int> klick;
    QColor markiert;
    std::pair<int, int> wo;
  };
  for (const TFall& f : std::vector<TFall>{{"SpeedButtonKanteEingeben", {100, 100}, silber, {100, 97}},
                                           {"SpeedButtonKantenSchnitt", {150, 150}, fuchsia, {250, 250}},
                                           {"SpeedButtonKnotenZiehen", {300, 300}, rot, {300, 297}},
                                           {"BitBtnGraphReiseBest", {300, 100}, rot, {300, 97}}}) {
    klick(f.werkzeug);
    maus(QEvent::MouseButtonPress, f.klick.first, f.klick.second);
    EXPECT_EQ(pixel(f.wo.first, f.wo.second), f.markiert) << f.werkzeug;
    klick("SpeedButtonKnotenLoeschen");
    maus(QEvent::MouseButtonRelease, f.klick.first, f.klick.second);
    EXPECT_EQ(zeichnung(), sauber) << f.werkzeug;
    EXPECT_EQ(g().clickAnz, 0) << f.werkzeug;
    EXPECT_EQ(g().ersteKante, nullptr) << f.werkzeug;
    EXPECT_EQ(g().eingabeModus, TEingabeModus::knotenLoesch) << f.werkzeug;
  }
  EXPECT_TRUE(dialoge->gezeigt.empty());
}

TEST_F(GraphReiseSeite, SpeichernUndLaden) {
  knotenSetzen({{100, 100}, {300, 100}, {200, 250}});
  kanteSetzen({100, 100}, {300, 100});
  kanteSetzen({200, 250}, {100, 100});
  const std::string vorher = text();
  const QString datei = pfad("g.gph");
  dialoge->dateinamen.push_back(datei);
  klick("SpeedButtonReise2Speichern");
  EXPECT_EQ(dialoge->texte(Art::speichern), QStringList{"SaveDialogGraphReise"});
  EXPECT_EQ(dialoge->texte(Art::fehler), QStringList{});

  klick("SpeedButtonReise2Neu");
  EXPECT_TRUE(g().empty());
  EXPECT_EQ(pixel(100, 97), form->palette().color(QPalette::Button));
  dialoge->dateinamen.push_back(datei);
  klick("SpeedButtonReise2Oeffnen");
  EXPECT_EQ(dialoge->texte(Art::oeffnen), QStringList{"OpenDialogGraphReise"});
  EXPECT_EQ(text(), vorher);  // nodes, names, edges in the same order
  EXPECT_EQ(pixel(100, 97), gruen);
  // The name counter is not stored, and no name is given twice.
  knotenSetzen({{400, 300}});
  EXPECT_EQ(text(), vorher + " D@400,300:");

  // Damaged files: an error box with a full stop, the drawing and the graph stay as they were.
  const std::string jetzt = text();
  const QImage bildVorher = zeichnung();
  std::string bytes;
  {
    std::ifstream ein(datei.toStdString(), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(ein), {});
  }
  struct TFall {
    const char* name;
    std::string inhalt;
    QString text;
  };
  std::ostringstream textZuerst;
  {
    TWriter w(textZuerst);
    w.WriteString(u"TGraphNode");
    w.close();
  }
  for (const TFall& f : std::vector<TFall>{
           {"kurz.gph", bytes.substr(0, bytes.size() - 3), "ist zu kurz und enthält keinen vollständigen Graphen."},
           {"text.gph", textZuerst.str(), "enthält keinen gültigen Graphen (Ungültiger Eigenschaftswert)."},
           {"lang.gph", bytes + "Rest", "ist keine Graph-Datei: Nach dem Graphen folgen weitere Daten."},
       }) {
    std::ofstream(pfad(f.name).toStdString(), std::ios::binary) << f.inhalt;
    dialoge->leeren();
    dialoge->dateinamen.push_back(pfad(f.name));
    klick("SpeedButtonReise2Oeffnen");
    EXPECT_EQ(dialoge->texte(Art::fehler), QStringList{"Die Datei „" + pfad(f.name) + "“ " + f.text}) << f.name;
    EXPECT_EQ(text(), jetzt) << f.name;
    EXPECT_EQ(zeichnung(), bildVorher) << f.name;
  }
  // A file that cannot be opened, a cancelled dialog.
  dialoge->leeren();
  dialoge->dateinamen.push_back(pfad("fehlt.gph"));
  klick("SpeedButtonReise2Oeffnen");
  EXPECT_EQ(dialoge->texte(Art::fehler), QStringList{"Die Datei „" + pfad("fehlt.gph") + "“ gibt es nicht."});
  klick("SpeedButtonReise2Oeffnen");
  EXPECT_EQ(text(), jetzt);

  // A failed save names the reason and leaves the old file.
  dialoge->leeren();
  dialoge->dateinamen.push_back(pfad("kein/ordner.gph"));
  klick("SpeedButtonReise2Speichern");
  ASSERT_EQ(dialoge->texte(Art::fehler).size(), 1);
  EXPECT_TRUE(dialoge->texte(Art::fehler)[0].startsWith("Die Datei kann nicht gespeichert werden: "));
}

TEST_F(GraphReiseSeite, LaufKnoepfeUndSchritte) {
  knotenSetzen({{100, 100}, {300, 100}});
  klick("SpeedButtonKanteEingeben");
  // A run locks the run buttons with the page, like every Tag-0 bit button.
  auto lauf = laufBeginnen("TabSheetGraphReise", {.demonstration = true});
  EXPECT_FALSE(aktiv("BitBtnFaerbung"));
  EXPECT_FALSE(aktiv("SpeedButtonKnotenZiehen"));
  EXPECT_TRUE(aktiv("BitBtnWeiter"));
  lauf.reset();
  erwarteLeerlauf(blatt("TabSheetGraphReise"), {"BitBtnFaerbung", "SpeedButtonKnotenZiehen"});
}

// A double-click in an editing mode is one click: its second press does not act again.
TEST_F(GraphReiseSeite, DoppelklickIstEinKlick) {
  knotenSetzen({{100, 100}, {300, 100}, {100, 300}, {300, 300}});
  kanteSetzen({100, 100}, {300, 300});
  kanteSetzen({100, 300}, {300, 100});
  const std::string vorher = text();
  struct TFall {
    const char* werkzeug;
    std::pair<int, int> wo;
    std::string danach;
  };
  // A free place takes one node, a node is the first end of an edge, an edge the first of a cut.
  for (const TFall& f : std::vector<TFall>{{"SpeedButtonIsoliertenKnotenEingeben", {200, 360}, vorher + " E@200,360:"},
                                           {"SpeedButtonKanteEingeben", {100, 100}, ""},
                                           {"SpeedButtonKantenSchnitt", {150, 150}, ""}}) {
    klick(f.werkzeug);
    dialoge->leeren();
    const std::string erwartet = f.danach.empty() ? text() : f.danach;
    maus(QEvent::MouseButtonPress, f.wo.first, f.wo.second);
    maus(QEvent::MouseButtonRelease, f.wo.first, f.wo.second);
    maus(QEvent::MouseButtonDblClick, f.wo.first, f.wo.second);
    maus(QEvent::MouseButtonRelease, f.wo.first, f.wo.second);
    EXPECT_TRUE(dialoge->gezeigt.empty()) << f.werkzeug;
    EXPECT_EQ(text(), erwartet) << f.werkzeug;
    EXPECT_EQ(g().clickAnz, f.danach.empty() ? 1 : 0) << f.werkzeug;
  }
  // The cut waits for its second edge: the next click completes it.
  klicken(150, 250);
  EXPECT_TRUE(dialoge->gezeigt.empty());
  EXPECT_NE(text().find("F@200,200:"), std::string::npos) << text();
}

// A drawing changed since it was last saved or loaded is not given up without asking: "Nein"
// gives it up, "Abbrechen" keeps it, "Ja" saves it first and keeps it when the saving does not
// happen (dialog cancelled, writing failed). "Neuer Graph", "Öffnen" and closing the window.
TEST_F(GraphReiseSeite, GeaenderteZeichnungFragtVorDemVerwerfen) {
  using A = TDialoge::TAntwort;
  const QString frage = QStringLiteral("Die Zeichnung wurde geändert. Vorher speichern?");
  knotenSetzen({{400, 300}, {500, 300}});
  const QString andere = pfad("andere.gph");
  dialoge->dateinamen.push_back(andere);
  klick("SpeedButtonReise2Speichern");
  const std::string andererGraph = text();
  enum class TAktion { neu, oeffnen, schliessen };
  struct TFall {
    A antwort;
    const char* speichernAls;  // answer to the save dialog after "Ja": empty cancels it
    bool verworfen;
  };
  const std::vector<TFall> faelle = {{A::nein, "", true},
                                     {A::abbrechen, "", false},
                                     {A::ja, "gesichert.gph", true},
                                     {A::ja, "", false},
                                     {A::ja, "kein/ordner.gph", false}};
  for (const TAktion aktion : {TAktion::neu, TAktion::oeffnen, TAktion::schliessen}) {
    for (const TFall& f : faelle) {
      SCOPED_TRACE(::testing::Message() << static_cast<int>(aktion) << " " << static_cast<int>(f.antwort) << " "
                                        << f.speichernAls);
      form->show();
      dialoge->dreiAntworten.push_back(A::nein);
      klick("SpeedButtonReise2Neu");
      dialoge->dreiAntworten.clear();
      knotenSetzen({{100, 100}, {300, 100}});
      const std::string gezeichnet = text();
      QFile::remove(pfad("gesichert.gph"));
      dialoge->leeren();
      dialoge->dreiAntworten.push_back(f.antwort);
      if (f.antwort == A::ja) dialoge->dateinamen.push_back(*f.speichernAls ? pfad(f.speichernAls) : QString());
      if (aktion == TAktion::oeffnen) dialoge->dateinamen.push_back(andere);
      switch (aktion) {
        case TAktion::neu: klick("SpeedButtonReise2Neu"); break;
        case TAktion::oeffnen: klick("SpeedButtonReise2Oeffnen"); break;
        case TAktion::schliessen: form->close(); break;
      }
      EXPECT_EQ(dialoge->texte(Art::frageMitAbbrechen), QStringList{frage});
      const bool gesichert = f.antwort == A::ja && std::string(f.speichernAls) == "gesichert.gph";
      EXPECT_EQ(QFile::exists(pfad("gesichert.gph")), gesichert);
      // The open dialog comes only once the drawing may go.
      EXPECT_EQ(dialoge->texte(Art::oeffnen).size(), aktion == TAktion::oeffnen && f.verworfen ? 1 : 0);
      switch (aktion) {
        case TAktion::neu: EXPECT_EQ(text(), f.verworfen ? "" : gezeichnet); break;
        case TAktion::oeffnen: EXPECT_EQ(text(), f.verworfen ? andererGraph : gezeichnet); break;
        case TAktion::schliessen:
          EXPECT_EQ(form->isVisible(), !f.verworfen);
          EXPECT_EQ(text(), gezeichnet);
          break;
      }
      dialoge->dreiAntworten.clear();
      dialoge->dateinamen.clear();
    }
  }
  // Loaded, or emptied (an empty drawing holds nothing to keep): nothing to ask, nor when the
  // window closes.
  form->show();
  dialoge->dreiAntworten = {A::nein};
  dialoge->dateinamen.push_back(andere);
  klick("SpeedButtonReise2Oeffnen");
  ASSERT_EQ(text(), andererGraph);
  dialoge->leeren();
  klick("SpeedButtonKnotenLoeschen");
  klicken(400, 300);
  klicken(500, 300);
  ASSERT_EQ(text(), "");
  klick("SpeedButtonReise2Neu");
  EXPECT_TRUE(form->close());
  EXPECT_TRUE(dialoge->texte(Art::frageMitAbbrechen).isEmpty());
}

// Closing the window asks on every page whose drawing was changed, showing that page.
TEST_F(GraphReiseSeite, SchliessenFragtAufJederGeaendertenSeite) {
  using A = TDialoge::TAntwort;
  auto* laby = seiteVon<TLabySeite>(*form);
  ASSERT_NE(laby, nullptr);
  knotenSetzen({{100, 100}});
  laby->DrawGridLabySelectCell(3, 4);
  const std::vector<QWidget*> geaendert = {blatt("TabSheetGraphReise"), blatt("TabSheetLabyrinth")};
  std::vector<QWidget*> gefragt;
  for (const std::vector<A>& antworten : {std::vector<A>{A::abbrechen}, {A::nein, A::abbrechen}}) {
    seiteZeigen(blatt("TabSheetZahl"));
    dialoge->leeren();
    dialoge->dreiAntworten.assign(antworten.begin(), antworten.end());
    EXPECT_FALSE(form->close());
    EXPECT_EQ(dialoge->texte(Art::frageMitAbbrechen).size(), antworten.size());
    // "Abbrechen" was the answer about the page now shown.
    gefragt.push_back(form->PageControl->currentWidget());
  }
  EXPECT_NE(gefragt[0], gefragt[1]);
  for (QWidget* seite : gefragt) EXPECT_NE(std::find(geaendert.begin(), geaendert.end(), seite), geaendert.end());
  dialoge->leeren();
  dialoge->dreiAntworten = {A::nein, A::nein};
  EXPECT_TRUE(form->close());
  EXPECT_EQ(dialoge->texte(Art::frageMitAbbrechen).size(), 2);
}

// --- the searches ---

class GraphReiseLauf : public GraphReiseSeite {
 protected:
  void SetUp() override {
    GraphReiseSeite::SetUp();
    seite->wegPause = std::chrono::milliseconds(0);
  }
  // Nodes at the given points (named A, B, … in that order) and edges between them by index.
  void graphBauen(std::vector<std::pair<int, int>> punkte, std::vector<std::pair<int, int>> kanten) {
    for (auto [x, y] : punkte) knotenSetzen({{x, y}});
    for (auto [a, b] : kanten) kanteSetzen(punkte[a], punkte[b]);
    klick("SpeedButtonKnotenZiehen");  // a mode in which the clicks below change nothing
    this->punkte = punkte;
  }
  // The line's colour a quarter of the way along an edge (the middle carries the length):
  // the first pixel around that point that is not the background, which the rounding of a
  // slanted line may leave exactly there.
  QColor aufKante(int a, int b) const {
    const auto [x1, y1] = punkte[a];
    const auto [x2, y2] = punkte[b];
    const QColor hintergrund = form->palette().color(QPalette::Button);
    for (int dy : {0, -1, 1})
      for (int dx : {0, -1, 1})
        if (const QColor c = pixel(x1 + (x2 - x1) / 4 + dx, y1 + (y2 - y1) / 4 + dy); c != hintergrund) return c;
    return hintergrund;
  }
  // Just below the middle of a node: its own edges run through the middle.
  QColor knoten(int a) const { return pixel(punkte[a].first, punkte[a].second + 3); }
  QString laenge() const { return finde<QLineEdit>("EditLaenge2")->text(); }
  QString kurzLaenge() const { return finde<QLineEdit>("EditKurzLaenge2")->text(); }
  void reise(int start, int ziel) {
    klicken(punkte[start].first, punkte[start].second);
    klicken(punkte[ziel].first, punkte[ziel].second);
  }
  void erwarteFertig() {
    erwarteLeerlauf(blatt("TabSheetGraphReise"), {"BitBtnGraphReiseBest", "BitBtnEuler", "SpeedButtonKanteEingeben"},
                    false);
    EXPECT_TRUE(bild->isEnabled());
    EXPECT_FALSE(form->steuerung().demo);
  }
  // Presses cancel as soon as a run is under way (and, when given, wann() holds).
  void abbrechenSobaldLaeuft(std::function<bool()> wann = {}) {
    auto* takt = new QTimer(form.get());
    QObject::connect(takt, &QTimer::timeout, form.get(), [this, takt, wann] {
      if (!form->laufAktiv() || (wann && !wann())) return;
      klick("BitBtnAbbrechen");
      takt->deleteLater();
      takt->stop();
    });
    takt->start(0);
  }

  std::vector<std::pair<int, int>> punkte;
};

TEST_F(GraphReiseLauf, BesteReise) {
  // A(100,100) B(300,40) C(300,250) D(500,100), E apart: over B is shorter than over C.
  graphBauen({{100, 100}, {300, 40}, {300, 250}, {500, 100}, {600, 300}}, {{0, 1}, {1, 3}, {0, 2}, {2, 3}});
  klick("BitBtnGraphReiseBest");
  EXPECT_EQ(g().eingabeModus, TEingabeModus::startZielmark);
  EXPECT_EQ(panel(), "Start-, dann Zielknoten anklicken");
  klicken(700, 380);  // beside every node: not counted
  reise(0, 3);
  EXPECT_TRUE(dialoge->gezeigt.empty());
  EXPECT_EQ(laenge(), "418");  // 2 × 208.81
  EXPECT_EQ(kurzLaenge(), "");
  EXPECT_EQ(aufKante(0, 1), fuchsia);
  EXPECT_EQ(aufKante(1, 3), fuchsia);
  EXPECT_EQ(aufKante(0, 2), schwarz);
  EXPECT_EQ(knoten(0), rot);
  EXPECT_EQ(knoten(1), silber);
  EXPECT_EQ(knoten(3), QColor(255, 255, 0));
  erwarteFertig();
  // The mode stays: the next two clicks start another journey.
  EXPECT_EQ(g().eingabeModus, TEingabeModus::startZielmark);
  EXPECT_EQ(panel(), "Start-, dann Zielknoten anklicken");
  // From C to B both ways are equally long: the first one found (over A) stays.
  reise(2, 1);
  EXPECT_EQ(laenge(), "459");
  EXPECT_EQ(aufKante(2, 0), fuchsia);
  EXPECT_EQ(aufKante(0, 1), fuchsia);
  EXPECT_EQ(aufKante(1, 3), schwarz);

  reise(0, 4);
  EXPECT_EQ(dialoge->texte(Art::fehler), QStringList{"Es gibt keine Verbindung"});
  EXPECT_EQ(laenge(), "");
  EXPECT_EQ(aufKante(0, 1), schwarz);
  erwarteFertig();
  reise(1, 1);
  EXPECT_EQ(dialoge->texte(Art::information), QStringList{"Die ausgewählten Knoten müssen verschieden sein"});
  EXPECT_EQ(g().clickAnz, 0);
  EXPECT_FALSE(form->laufAktiv());
}

TEST_F(GraphReiseLauf, ZuWenigKnoten) {
  for (const char* knopf : {"BitBtnGraphReiseBest", "BitBtnEuler", "BitBtnDemoHamilton", "BitBtnKuerzesteWege",
                            "BitBtnSpannbaumKruskal", "BitBtnDemoSpannbaumPrim"}) {
    klick("SpeedButtonReise2Neu");
    dialoge->leeren();
    klick(knopf);
    knotenSetzen({{100, 100}});
    klick(knopf);
    EXPECT_EQ(dialoge->texte(Art::information),
              (QStringList{"Der Graph ist leer", "Der Graph hat nur einen Knoten"}))
        << knopf;
    EXPECT_NE(g().eingabeModus, TEingabeModus::startZielmark) << knopf;
    // A refused demonstration leaves no demonstration behind for the next run.
    EXPECT_FALSE(form->steuerung().demo) << knopf;
    EXPECT_FALSE(form->laufAktiv()) << knopf;
  }
}

// A demonstration chosen on this page and refused there is no demonstration of another page:
// the queens' plain run that follows ends at once, without a pause.
TEST_F(GraphReiseLauf, VerweigerteDemonstrationBleibtAufIhrerSeite) {
  klick("SpeedButtonReise2Neu");
  dialoge->leeren();
  klick("BitBtnDemoGraphReiseBest");
  EXPECT_EQ(dialoge->texte(Art::information), QStringList{"Der Graph ist leer"});
  seiteZeigen(blatt("TabSheetDameSpringer"));
  klick("BitBtnDSOne");
  EXPECT_EQ(pausen, 0);
  EXPECT_FALSE(form->laufAktiv());
  EXPECT_TRUE(form->vorfuehrung->LabelZuege->text().startsWith(QStringLiteral("Züge: 113, zurückgenommen: 105, ")))
      << form->vorfuehrung->LabelZuege->text().toStdString();
}

TEST_F(GraphReiseLauf, EulerUndHamilton) {
  // The path A-B-C: an Euler line from C (the second odd node) to A, no closed Hamilton line.
  graphBauen({{100, 100}, {300, 100}, {500, 100}}, {{0, 1}, {1, 2}});
  klick("BitBtnEuler");
  EXPECT_TRUE(dialoge->gezeigt.empty());
  EXPECT_EQ(knoten(2), rot);
  EXPECT_EQ(knoten(1), gruen);
  EXPECT_EQ(knoten(0), QColor(255, 255, 0));
  EXPECT_EQ(aufKante(2, 1), fuchsia);
  EXPECT_EQ(aufKante(1, 0), fuchsia);
  EXPECT_EQ(g().eingabeModus, TEingabeModus::ziehenBereit);
  erwarteFertig();
  klick("BitBtnHamilton");
  EXPECT_EQ(dialoge->texte(Art::information), QStringList{"Es gibt keine geschlossene Hamiltonlinie"});
  EXPECT_EQ(aufKante(0, 1), schwarz);
  erwarteFertig();

  // A triangle: a round of 200 + 2 × 223.61.
  klick("SpeedButtonReise2Neu");
  dialoge->leeren();
  graphBauen({{100, 100}, {300, 100}, {200, 300}}, {{0, 1}, {1, 2}, {2, 0}});
  klick("BitBtnHamilton");
  EXPECT_TRUE(dialoge->gezeigt.empty());
  EXPECT_EQ(laenge(), "647");
  for (auto [a, b] : {std::pair{0, 1}, {1, 2}, {2, 0}}) EXPECT_EQ(aufKante(a, b), fuchsia) << a << b;
  erwarteFertig();

  // Four odd nodes: no start for an Euler line.
  klick("SpeedButtonReise2Neu");
  graphBauen({{100, 100}, {300, 100}, {100, 300}, {300, 300}}, {{0, 1}, {2, 3}});
  klick("BitBtnEuler");
  EXPECT_EQ(dialoge->texte(Art::information), QStringList{"Es gibt keine Eulerlinie"});
  EXPECT_FALSE(form->laufAktiv());
}

TEST_F(GraphReiseLauf, DemonstrationSchrittweiseUndEnde) {
  graphBauen({{100, 100}, {300, 100}, {200, 300}}, {{0, 1}, {1, 2}, {2, 0}});
  std::vector<QString> schritte;
  beiPause = [&](int nr) {
    EXPECT_TRUE(aktiv("BitBtnWeiter"));
    EXPECT_TRUE(aktiv("BitBtnEnde"));
    EXPECT_TRUE(aktiv("BitBtnAbbrechen"));
    EXPECT_FALSE(bild->isEnabled());
    schritte.push_back(laenge() + "/" + kurzLaenge() + (aufKante(0, 1) == fuchsia ? " AB" : "") +
                       (aufKante(1, 2) == fuchsia ? " BC" : ""));
    klick(nr < 3 ? "BitBtnWeiter" : "BitBtnEnde");
  };
  klick("BitBtnDemoHamilton");
  EXPECT_EQ(pausen, 3);
  // A to B, B to C, C back to A: the round is complete and the shortest so far.
  EXPECT_EQ(schritte, (std::vector<QString>{"200/ AB", "424/ AB BC", "647/647 AB BC"}));
  EXPECT_EQ(laenge(), "647");
  EXPECT_TRUE(dialoge->gezeigt.empty());
  erwarteFertig();
}

TEST_F(GraphReiseLauf, AbbruchZeigtDenGraphenOhneMeldung) {
  graphBauen({{100, 100}, {300, 100}, {500, 100}}, {{0, 1}, {1, 2}});
  // In a demonstration of the journey, at its second step.
  beiPause = [&](int nr) {
    if (nr == 2) klick("BitBtnAbbrechen");
    else klick("BitBtnWeiter");
  };
  klick("BitBtnDemoGraphReiseBest");
  reise(0, 2);
  EXPECT_EQ(pausen, 2);
  EXPECT_TRUE(dialoge->gezeigt.empty());
  EXPECT_EQ(laenge(), "");
  EXPECT_EQ(kurzLaenge(), "");
  EXPECT_EQ(aufKante(0, 1), schwarz);
  EXPECT_EQ(aufKante(1, 2), schwarz);
  erwarteFertig();

  // A plain search on ten nodes joined in every way runs long: cancel is armed and acts.
  klick("SpeedButtonReise2Neu");
  dialoge->leeren();
  std::vector<std::pair<int, int>> rund;
  std::vector<std::pair<int, int>> alle;
  for (int i = 0; i < 10; ++i) {
    rund.emplace_back(375 + static_cast<int>(150 * std::cos(0.6283 * i)), 200 + static_cast<int>(150 * std::sin(0.6283 * i)));
    for (int j = 0; j < i; ++j) alle.emplace_back(j, i);
  }
  graphBauen(rund, alle);
  pausen = 0;
  beiPause = nullptr;
  abbrechenSobaldLaeuft();
  klick("BitBtnHamilton");
  EXPECT_EQ(pausen, 0);
  EXPECT_TRUE(dialoge->gezeigt.empty());
  EXPECT_EQ(laenge(), "");
  EXPECT_EQ(aufKante(0, 1), schwarz);
  erwarteFertig();
}

// The hint of the editing mode belongs to this page: a run that ends while another page is
// shown leaves that page's panel alone, and the hint is back when this page is shown.
TEST_F(GraphReiseLauf, HinweisNurAufDieserSeite) {
  graphBauen({{100, 100}, {300, 100}, {200, 300}}, {{0, 1}, {1, 2}, {2, 0}});
  klick("SpeedButtonKanteEingeben");
  const QString hinweis = panel();
  ASSERT_FALSE(hinweis.isEmpty());
  beiPause = [&](int) {
    seiteZeigen(blatt("TabSheetZahl"));
    klick("BitBtnEnde");
  };
  klick("BitBtnDemoHamilton");
  EXPECT_EQ(form->PageControl->currentWidget(), blatt("TabSheetZahl"));
  EXPECT_FALSE(form->laufAktiv());
  EXPECT_NE(panel(), hinweis);
  seiteZeigen(blatt("TabSheetGraphReise"));
  EXPECT_EQ(panel(), hinweis);
}

// Cancel while the way or line found is being drawn edge by edge: the page shows what a
// cancelled run shows, the plain graph and empty fields.
TEST_F(GraphReiseLauf, AbbruchWaehrendDesNachzeichnens) {
  // A flat rhombus (no edge runs steeply below a node, where its colour is read): two ways from
  // A to C, an Euler line and a Hamilton line round it.
  graphBauen({{100, 200}, {350, 100}, {600, 200}, {350, 300}}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}});
  seite->wegPause = std::chrono::milliseconds(300);
  const std::vector<std::pair<int, int>> kanten = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
  auto gezeichnet = [&] {
    for (auto [a, b] : kanten)
      if (aufKante(a, b) == fuchsia) return true;
    return false;
  };
  struct TFall {
    const char* name;
    std::function<void()> start;
  };
  const std::vector<TFall> faelle = {{"Reise",
                                      [&] {
                                        klick("BitBtnGraphReiseBest");
                                        reise(0, 2);
                                      }},
                                     {"Euler", [&] { klick("BitBtnEuler"); }},
                                     {"Hamilton", [&] { klick("BitBtnHamilton"); }}};
  for (const TFall& f : faelle) {
    dialoge->leeren();
    abbrechenSobaldLaeuft(gezeichnet);
    f.start();
    EXPECT_TRUE(dialoge->gezeigt.empty()) << f.name;
    EXPECT_FALSE(gezeichnet()) << f.name;
    for (int k = 0; k < 4; ++k) EXPECT_EQ(knoten(k), gruen) << f.name << " " << k;
    EXPECT_EQ(laenge(), "") << f.name;
    EXPECT_EQ(kurzLaenge(), "") << f.name;
    erwarteFertig();
  }
}

// "Eulerlinie" on edges in two separate pieces answers at once that there is none.
TEST_F(GraphReiseLauf, EulerAufZweiStuecken) {
  graphBauen({{100, 100}, {200, 100}, {150, 200}, {400, 100}, {500, 100}, {450, 200}},
             {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}});
  klick("BitBtnEuler");
  EXPECT_EQ(dialoge->texte(Art::information), QStringList{"Es gibt keine Eulerlinie"});
  EXPECT_FALSE(form->laufAktiv());
  EXPECT_EQ(aufKante(0, 1), schwarz);
}

// The length fields show what belongs to the drawing on show: a new drawing, another file, a
// changed drawing or a new choice of start and goal empties them, and after "Ende" the shortest
// length shown is that of the way found.
TEST_F(GraphReiseLauf, LaengenGehoerenZurGezeigtenZeichnung) {
  // From A to D the way over B is found first, the shorter one over C later.
  graphBauen({{100, 200}, {300, 380}, {300, 220}, {500, 200}}, {{0, 1}, {1, 3}, {0, 2}, {2, 3}});
  const QString datei = pfad("reise.gph");
  dialoge->dateinamen.push_back(datei);
  klick("SpeedButtonReise2Speichern");
  beiPause = [&](int nr) { klick(nr < 2 ? "BitBtnWeiter" : "BitBtnEnde"); };
  klick("BitBtnDemoGraphReiseBest");
  reise(0, 3);
  EXPECT_EQ(pausen, 2);
  EXPECT_FALSE(laenge().isEmpty());
  EXPECT_EQ(kurzLaenge(), laenge());
  EXPECT_EQ(aufKante(0, 2), fuchsia);

  const std::vector<std::pair<const char*, std::function<void()>>> aktionen = {
      {"Neuer Graph", [&] { klick("SpeedButtonReise2Neu"); }},
      {"Öffnen",
       [&] {
         dialoge->dateinamen.push_back(datei);
         klick("SpeedButtonReise2Oeffnen");
       }},
      {"Knoten eingefügt", [&] { knotenSetzen({{600, 350}}); }},
      {"halbe Wahl abgebrochen",
       [&] {
         klicken(punkte[1].first, punkte[1].second);
         klick("SpeedButtonKanteEingeben");
       }},
  };
  for (const auto& [name, aktion] : aktionen) {
    dialoge->dateinamen.push_back(datei);
    klick("SpeedButtonReise2Oeffnen");
    pausen = 0;
    beiPause = [&](int) { klick("BitBtnWeiter"); };
    klick("BitBtnDemoGraphReiseBest");
    reise(0, 3);
    ASSERT_FALSE(laenge().isEmpty()) << name;
    ASSERT_FALSE(kurzLaenge().isEmpty()) << name;
    aktion();
    EXPECT_EQ(laenge(), "") << name;
    EXPECT_EQ(kurzLaenge(), "") << name;
  }
}

// --- the greedy methods ---

const QColor aquaBlau(0, 255, 255);

// "Kürzeste Wege" shows what "Beste Reise" shows: the same picture, the same length (in both
// fields), and the panel says how many steps Dijkstra needed.
TEST_F(GraphReiseLauf, KuerzesteWegeWieBesteReise) {
  // A(100,100) B(300,40) C(300,250) D(500,100), E apart: over B is shorter than over C; from C
  // to B both ways are equally long.
  graphBauen({{100, 100}, {300, 40}, {300, 250}, {500, 100}, {600, 300}}, {{0, 1}, {1, 3}, {0, 2}, {2, 3}});
  struct TFall {
    int start, ziel;
    const char* schritte;
  };
  for (const TFall& f : {TFall{0, 3, "4 Schritte"}, TFall{2, 1, "4 Schritte"}}) {
    klick("BitBtnGraphReiseBest");
    reise(f.start, f.ziel);
    const QImage besteReise = zeichnung();
    const QString laengeBesteReise = laenge();
    klick("BitBtnKuerzesteWege");
    EXPECT_EQ(panel(), "Start-, dann Zielknoten anklicken");
    reise(f.start, f.ziel);
    EXPECT_TRUE(dialoge->gezeigt.empty());
    EXPECT_EQ(zeichnung(), besteReise) << f.start << f.ziel;
    EXPECT_EQ(laenge(), laengeBesteReise);
    EXPECT_EQ(kurzLaenge(), laengeBesteReise);
    EXPECT_EQ(panel(), QStringLiteral("Dijkstra brauchte ") + f.schritte +
                           " (je Schritt wird ein Knoten aus der Warteschlange genommen)");
    erwarteFertig();
    EXPECT_EQ(g().eingabeModus, TEingabeModus::startZielmark);
  }
  reise(0, 4);
  EXPECT_EQ(dialoge->texte(Art::fehler), QStringList{"Es gibt keine Verbindung"});
  EXPECT_EQ(laenge(), "");
  EXPECT_EQ(aufKante(0, 1), schwarz);
  erwarteFertig();
}

// The demonstration takes one node a step: it is coloured, the distances of its neighbours are
// written beside them and the edges of the shortest-way tree drawn green; at the end the way.
TEST_F(GraphReiseLauf, KuerzesteWegeDemonstrationUndAbbruch) {
  graphBauen({{100, 100}, {300, 40}, {300, 250}, {500, 100}}, {{0, 1}, {1, 3}, {0, 2}, {2, 3}});
  // Blue writing (a distance, smoothed at its edges) in the box right of the node.
  auto beschriftet = [&](int k) {
    for (int x = punkte[k].first + 8; x < punkte[k].first + 40; ++x) {
      for (int y = punkte[k].second - 8; y < punkte[k].second + 8; ++y) {
        const QColor c = pixel(x, y);
        if (c.blue() - std::max(c.red(), c.green()) > 100) return true;
      }
    }
    return false;
  };
  std::vector<std::string> schritte;
  beiPause = [&](int) {
    std::string s = (laenge() + "/" + kurzLaenge()).toStdString();
    for (int k = 0; k < 4; ++k)
      if (knoten(k) == aquaBlau) s += " " + std::to_string(k) + " genommen";
    for (auto [a, b] : {std::pair{0, 1}, {1, 3}, {0, 2}, {2, 3}})
      if (aufKante(a, b) == gruen) s += " " + std::to_string(a) + std::to_string(b);
    for (int k = 0; k < 4; ++k)
      if (beschriftet(k)) s += " d" + std::to_string(k);
    schritte.push_back(s);
    klick("BitBtnWeiter");
  };
  klick("BitBtnDemoKuerzesteWege");
  reise(0, 3);
  EXPECT_EQ(schritte, (std::vector<std::string>{"0/ 01 02 d0 d1 d2", "209/418 1 genommen 01 13 02 d0 d1 d2 d3",
                                                "250/418 2 genommen 01 13 02 d0 d1 d2 d3",
                                                "418/418 3 genommen 01 13 02 d0 d1 d2 d3"}));
  EXPECT_EQ(aufKante(0, 1), fuchsia);
  EXPECT_EQ(aufKante(1, 3), fuchsia);
  EXPECT_EQ(aufKante(0, 2), schwarz);
  EXPECT_FALSE(beschriftet(1));
  EXPECT_EQ(laenge(), "418");
  EXPECT_EQ(kurzLaenge(), "418");
  EXPECT_TRUE(dialoge->gezeigt.empty());
  erwarteFertig();

  pausen = 0;
  beiPause = [&](int nr) { klick(nr == 2 ? "BitBtnAbbrechen" : "BitBtnWeiter"); };
  klick("BitBtnDemoKuerzesteWege");
  reise(0, 3);
  EXPECT_EQ(pausen, 2);
  EXPECT_TRUE(dialoge->gezeigt.empty());
  EXPECT_EQ(laenge(), "");
  EXPECT_EQ(kurzLaenge(), "");
  EXPECT_EQ(aufKante(0, 1), schwarz);
  EXPECT_EQ(knoten(1), gruen);
  EXPECT_FALSE(beschriftet(1));
  EXPECT_EQ(panel(), "Start-, dann Zielknoten anklicken");
  erwarteFertig();
}

// A triangle A B C with a tail C-D: A-B is the longest side and closes a cycle.
class GraphSpannbaum : public GraphReiseLauf {
 protected:
  void SetUp() override {
    GraphReiseLauf::SetUp();
    graphBauen({{100, 100}, {200, 100}, {150, 180}, {600, 100}}, {{0, 1}, {0, 2}, {1, 2}, {2, 3}});
  }
  // The colours of A-B, A-C, B-C and C-D.
  std::vector<QColor> kantenFarben() const { return {aufKante(0, 1), aufKante(0, 2), aufKante(1, 2), aufKante(2, 3)}; }
};

TEST_F(GraphSpannbaum, KruskalUndPrim) {
  for (const char* verfahren : {"Kruskal", "Prim"}) {
    klick((std::string("BitBtnSpannbaum") + verfahren).c_str());
    EXPECT_TRUE(dialoge->gezeigt.empty()) << verfahren;
    EXPECT_EQ(kantenFarben(), (std::vector<QColor>{schwarz, gruen, gruen, gruen})) << verfahren;
    // 2 × 94.34 + 457.05
    EXPECT_EQ(laenge(), "646") << verfahren;
    EXPECT_EQ(panel(), QString::fromUtf8(verfahren) + " brauchte 4 Schritte (je Schritt wird eine Kante geprüft)");
    erwarteFertig();
  }
  // Two parts: no tree, and no run.
  klick("SpeedButtonReise2Neu");
  graphBauen({{100, 100}, {200, 100}, {400, 100}, {500, 100}}, {{0, 1}, {2, 3}});
  for (const char* knopf : {"BitBtnSpannbaumKruskal", "BitBtnDemoSpannbaumPrim"}) {
    dialoge->leeren();
    klick(knopf);
    EXPECT_EQ(dialoge->texte(Art::information), QStringList{"Der Graph ist nicht zusammenhängend"}) << knopf;
    EXPECT_EQ(laenge(), "") << knopf;
    EXPECT_FALSE(form->laufAktiv()) << knopf;
    EXPECT_FALSE(form->steuerung().demo) << knopf;
  }
}

// One edge a step: accepted green, rejected red and at the next step grey.
TEST_F(GraphSpannbaum, DemonstrationUndAbbruch) {
  const QColor grau(128, 128, 128);
  for (const char* verfahren : {"Kruskal", "Prim"}) {
    SCOPED_TRACE(verfahren);
    const std::string knopf = std::string("BitBtnDemoSpannbaum") + verfahren;
    std::vector<std::vector<QColor>> farben;
    QStringList laengen;
    pausen = 0;
    beiPause = [&](int) {
      farben.push_back(kantenFarben());
      laengen << laenge();
      klick("BitBtnWeiter");
    };
    klick(knopf.c_str());
    EXPECT_EQ(farben, (std::vector<std::vector<QColor>>{{schwarz, gruen, schwarz, schwarz},
                                                        {schwarz, gruen, gruen, schwarz},
                                                        {rot, gruen, gruen, schwarz},
                                                        {grau, gruen, gruen, gruen}}));
    EXPECT_EQ(laengen, (QStringList{"94", "189", "189", "646"}));
    EXPECT_EQ(kantenFarben(), (std::vector<QColor>{schwarz, gruen, gruen, gruen}));
    EXPECT_EQ(laenge(), "646");
    erwarteFertig();

    // Cancelled at the rejected edge: the plain graph, no length, no steps.
    beiPause = [&](int nr) { klick(nr == 3 ? "BitBtnAbbrechen" : "BitBtnWeiter"); };
    pausen = 0;
    klick(knopf.c_str());
    EXPECT_EQ(pausen, 3);
    EXPECT_EQ(kantenFarben(), (std::vector<QColor>{schwarz, schwarz, schwarz, schwarz}));
    EXPECT_EQ(laenge(), "");
    EXPECT_EQ(panel(), "");
    EXPECT_TRUE(dialoge->gezeigt.empty());
    erwarteFertig();
  }
}

// --- the colouring ---

const QColor aqua(0, 255, 255);
const QColor gelb(255, 255, 0);

// A square A B C D with the diagonal A-C: the outer face and two triangles, three colours.
class GraphFaerbung : public GraphReiseLauf {
 protected:
  void quadratBauen() { graphBauen({{100, 100}, {300, 100}, {300, 300}, {100, 300}}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}}); }
  // The colours of the outer face and of the two triangles as the window shows them.
  std::vector<QColor> gezeigt() const {
    const QImage b = bild->grab().toImage();
    const int r = bild->frameWidth();
    return {b.pixelColor(600 + r, 350 + r), b.pixelColor(250 + r, 150 + r), b.pixelColor(150 + r, 250 + r)};
  }
};

TEST_F(GraphFaerbung, FaerbtJedeFlaeche) {
  quadratBauen();
  klick("BitBtnFaerbung");
  EXPECT_TRUE(dialoge->gezeigt.empty());
  EXPECT_EQ(gezeigt(), (std::vector<QColor>{aqua, gelb, gruen}));
  // The edges bound the faces, unbroken; no nodes, names or lengths are drawn.
  EXPECT_EQ(pixel(200, 100), schwarz);
  EXPECT_EQ(pixel(200, 200), schwarz);
  EXPECT_EQ(pixel(100, 103), schwarz);
  EXPECT_EQ(pixel(4, 4), aqua);
  EXPECT_EQ(pixel(0, 0), schwarz);
  EXPECT_EQ(g().reiseModus, TReiseModus::netzfaerbung);
  erwarteFertig();
}

TEST_F(GraphFaerbung, VerweigerteZeichnungen) {
  knotenSetzen({{100, 100}, {300, 100}});
  klick("BitBtnDemoFaerbung");
  EXPECT_EQ(dialoge->texte(Art::information), QStringList{"Der Graph muss mindestens 3 Knoten besitzen"});
  EXPECT_FALSE(form->steuerung().demo);
  EXPECT_FALSE(form->laufAktiv());
  // Three nodes on a line joined in a row and end to end: a face without area.
  dialoge->leeren();
  knotenSetzen({{500, 100}});
  kanteSetzen({100, 100}, {300, 100});
  kanteSetzen({300, 100}, {500, 100});
  kanteSetzen({100, 100}, {500, 100});
  klick("BitBtnFaerbung");
  EXPECT_EQ(dialoge->texte(Art::information), QStringList{"Der Graph enthält das entartete Polygon ABC."});
  ASSERT_TRUE(g().entartet);
  erwarteFertig();
  // Two crossing edges: the colouring does not start.
  dialoge->leeren();
  klick("SpeedButtonReise2Neu");
  graphBauen({{100, 100}, {300, 300}, {100, 300}, {300, 100}}, {{0, 1}, {2, 3}});
  klick("BitBtnFaerbung");
  EXPECT_EQ(dialoge->texte(Art::information),
            QStringList{"Die Kante ED läuft über die Kante GF. Eine der beiden Kanten entfernen oder Kanten zum "
                        "Schnitt bringen oder durch Ziehen den Graphen überschneidungsfrei machen."});
  EXPECT_EQ(knoten(0), gruen);  // the graph as drawn, not a map
  EXPECT_FALSE(form->laufAktiv());
}

TEST_F(GraphFaerbung, DemonstrationSchrittweiseUndEnde) {
  quadratBauen();
  std::vector<std::vector<QColor>> schritte;
  beiPause = [&](int nr) {
    EXPECT_TRUE(aktiv("BitBtnWeiter"));
    EXPECT_TRUE(aktiv("BitBtnAbbrechen"));
    schritte.push_back(gezeigt());
    klick(nr < 2 ? "BitBtnWeiter" : "BitBtnEnde");
  };
  klick("BitBtnDemoFaerbung");
  EXPECT_EQ(pausen, 2);
  const QColor leer = form->palette().color(QPalette::Button);
  // The outer face first, then the first triangle; faces not yet coloured are blank.
  EXPECT_EQ(schritte, (std::vector<std::vector<QColor>>{{aqua, leer, leer}, {aqua, gelb, leer}}));
  EXPECT_EQ(gezeigt(), (std::vector<QColor>{aqua, gelb, gruen}));
  EXPECT_TRUE(dialoge->gezeigt.empty());
  erwarteFertig();
}

// The faces carry the numbers the Suchbaum's words use ("Fläche 2") while the colouring runs
// and while that window is open; the finished map alone is the plain map. Opening and closing
// the window switches them on the last colouring, as long as nothing else was drawn since.
TEST_F(GraphFaerbung, FlaechenNummernWieDieWorteDerZuege) {
  quadratBauen();
  // Where the numbers of the two triangles stand, and what is far from them.
  const auto nurBeiDenNummern = [](const QImage& a, const QImage& b) {
    int anders = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) {
        if (a.pixel(x, y) == b.pixel(x, y)) continue;
        ++anders;
        const bool nah = (std::abs(x - 250) <= 12 || std::abs(x - 150) <= 12) && std::abs(y - 200) <= 12;
        if (!nah) return -1;
      }
    return anders;
  };
  // Dark pixels where the triangles' numbers stand (the edges are 35 pixels away).
  const auto dunkelBeiDenNummern = [](const QImage& b) {
    int n = 0;
    for (const QPoint mitte : {QPoint(250, 200), QPoint(150, 200)})
      for (int y = mitte.y() - 8; y <= mitte.y() + 8; ++y)
        for (int x = mitte.x() - 8; x <= mitte.x() + 8; ++x) n += b.pixelColor(x, y).value() < 60 ? 1 : 0;
    return n;
  };
  klick("BitBtnFaerbung");
  const QImage karte = zeichnung();
  EXPECT_EQ(dunkelBeiDenNummern(karte), 0);
  EXPECT_EQ(gezeigt(), (std::vector<QColor>{aqua, gelb, gruen}));
  klick("BitBtnSuchbaum");
  ASSERT_TRUE(form->FormSuchbaum->isVisible());
  const QImage mitNummern = zeichnung();
  EXPECT_GT(nurBeiDenNummern(karte, mitNummern), 0);
  EXPECT_GT(dunkelBeiDenNummern(mitNummern), 0);
  EXPECT_EQ(gezeigt(), (std::vector<QColor>{aqua, gelb, gruen}));
  klick("BitBtnSuchbaum");
  ASSERT_FALSE(form->FormSuchbaum->isVisible());
  EXPECT_EQ(zeichnung(), karte);
  // A demonstration shows them at every pause, the window closed; its end is the plain map.
  std::vector<int> dunkel;
  beiPause = [&](int) {
    dunkel.push_back(dunkelBeiDenNummern(zeichnung()));
    klick("BitBtnWeiter");
  };
  klick("BitBtnDemoFaerbung");
  ASSERT_GT(pausen, 0);
  EXPECT_EQ(std::count(dunkel.begin(), dunkel.end(), 0), 0);
  EXPECT_EQ(zeichnung(), karte);
  // Once the drawing changed, the window leaves it alone.
  klick("SpeedButtonReise2Neu");
  const QImage leer = zeichnung();
  klick("BitBtnSuchbaum");
  EXPECT_EQ(zeichnung(), leer);
  klick("BitBtnSuchbaum");
  erwarteFertig();
}

TEST_F(GraphFaerbung, AbbruchZeigtDenGraphen) {
  quadratBauen();
  beiPause = [&](int nr) {
    klick(nr == 2 ? "BitBtnAbbrechen" : "BitBtnWeiter");
    // On this page cancel disarms all three run buttons at once.
    if (nr == 2) {
      for (const char* knopf : {"BitBtnWeiter", "BitBtnEnde", "BitBtnAbbrechen"}) EXPECT_FALSE(aktiv(knopf)) << knopf;
    }
  };
  klick("BitBtnDemoFaerbung");
  EXPECT_EQ(pausen, 2);
  EXPECT_TRUE(dialoge->gezeigt.empty());
  // The graph as drawn: inside node A, beside its edges, and the background outside.
  EXPECT_EQ(pixel(98, 98), gruen);
  EXPECT_NE(pixel(4, 4), aqua);
  erwarteFertig();
  // Without a demonstration cancel is armed as well and acts.
  pausen = 0;
  beiPause = nullptr;
  abbrechenSobaldLaeuft();
  klick("BitBtnFaerbung");
  EXPECT_EQ(pausen, 0);
  EXPECT_EQ(pixel(98, 98), gruen);
  erwarteFertig();
}

}  // namespace

// Undo and redo of the drawing's edits: a node added (isolated or on an edge), moved by a drag
// (one step however many moves), deleted with its edges, an edge added, cut or deleted, and
// "Neuer Graph". Undone one by one the drawing is as loaded (model and picture) and closing asks
// nothing; redone it is as edited, step by step.
class GraphRueckgaengig : public GraphReiseLauf {
 protected:
  void SetUp() override {
    GraphReiseLauf::SetUp();
    zurueck = finde<QAction>("ActionRueckgaengig");
    vor = finde<QAction>("ActionWiederholen");
  }
  // The drawing as its file holds it, which is all of it.
  std::string inhalt() { return euklidGraphDatei::bytes(g()); }
  void ziehen(std::pair<int, int> von, std::vector<std::pair<int, int>> weg) {
    klick("SpeedButtonKnotenZiehen");
    maus(QEvent::MouseButtonPress, von.first, von.second);
    for (auto [x, y] : weg) maus(QEvent::MouseMove, x, y);
    maus(QEvent::MouseButtonRelease, weg.back().first, weg.back().second);
  }
  // Loaded from a file: the stack starts empty.
  void ladenAus(std::initializer_list<std::pair<int, int>> punkte) {
    knotenSetzen(punkte);
    dialoge->dateinamen.push_back(pfad("start.gph"));
    klick("SpeedButtonReise2Speichern");
    dialoge->dateinamen.push_back(pfad("start.gph"));
    klick("SpeedButtonReise2Oeffnen");
    dialoge->leeren();
  }

  QAction* zurueck = nullptr;
  QAction* vor = nullptr;
};

TEST_F(GraphRueckgaengig, JedeAenderungEinSchritt) {
  ladenAus({{100, 100}, {300, 100}});
  ASSERT_EQ(seite->undoStapel()->count(), 0);
  EXPECT_FALSE(zurueck->isEnabled());
  const QImage geladenBild = zeichnung();
  const std::vector<TBearbeitungsSchritt> schritte = {
      {[&] { knotenSetzen({{200, 300}}); }, "Knoten einfügen"},
      {[&] { kanteSetzen({100, 100}, {300, 100}); }, "Kante einfügen"},
      {[&] { kanteSetzen({300, 100}, {200, 300}); }, "Kante einfügen"},
      {[&] {
         klick("SpeedButtonKnotenAufKanteEingeben");
         klicken(200, 100);
       },
       "Knoten auf Kante einfügen"},
      {[&] { ziehen({200, 300}, {{215, 310}, {230, 320}, {260, 340}}); }, "Knoten ziehen"},
      {[&] { knotenSetzen({{500, 300}}); }, "Knoten einfügen"},
      {[&] { kanteSetzen({100, 100}, {500, 300}); }, "Kante einfügen"},
      {[&] {
         klick("SpeedButtonKanteLoeschen");
         klicken(420, 260);  // on the edge 100,100 - 500,300
       },
       "Kante löschen"},
      {[&] {
         klick("SpeedButtonKnotenLoeschen");
         klicken(300, 100);  // with its two edges
       },
       "Knoten löschen"},
      {[&] { klick("SpeedButtonReise2Neu"); }, "Neuer Graph"},
  };
  schritteHinUndZurueck<std::string>(zurueck, vor, schritte, [&] { return inhalt(); });
  // One step each; the drag is one however far it went.
  EXPECT_EQ(seite->undoStapel()->count(), static_cast<int>(schritte.size()));
  EXPECT_EQ(text(), "");
  // Back to the loaded drawing: closing asks nothing.
  while (zurueck->isEnabled()) zurueck->trigger();
  EXPECT_EQ(zeichnung(), geladenBild);
  dialoge->leeren();
  EXPECT_TRUE(form->close());
  EXPECT_TRUE(dialoge->texte(Art::frageMitAbbrechen).isEmpty());
}

// A search marks the drawing but is no step: afterwards undo gives the drawing before the last
// edit and redo the one after it, exactly, drawn plain.
TEST_F(GraphRueckgaengig, LaufIstKeinSchritt) {
  graphBauen({{100, 100}, {300, 100}, {500, 100}}, {{0, 1}});
  const std::string ohneKante = inhalt();
  const QImage ohneKanteBild = zeichnung();
  kanteSetzen({300, 100}, {500, 100});
  klick("SpeedButtonKnotenZiehen");
  const std::string mitKante = inhalt();
  const QImage mitKanteBild = zeichnung();
  const int schritte = seite->undoStapel()->count();
  klick("BitBtnEuler");
  ASSERT_EQ(aufKante(1, 0), fuchsia);
  EXPECT_EQ(inhalt(), mitKante);
  EXPECT_EQ(seite->undoStapel()->count(), schritte);
  EXPECT_EQ(zurueck->toolTip(), "Rückgängig: Kante einfügen");
  zurueck->trigger();
  EXPECT_EQ(inhalt(), ohneKante);
  EXPECT_EQ(zeichnung(), ohneKanteBild);
  vor->trigger();
  EXPECT_EQ(inhalt(), mitKante);
  EXPECT_EQ(zeichnung(), mitKanteBild);
}
