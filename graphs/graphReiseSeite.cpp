/*
 * Provides the page on which the user draws a Euclidean graph, saves and loads it, and runs
 * searches on it: best journey, Dijkstra's shortest ways, Euler and Hamilton lines, face
 * colouring, and Kruskal and Prim spanning trees. Each mouse press on the canvas is dispatched by
 * myGraph->eingabeModus, which the seven tool buttons set after auswahlInit has cleared any
 * half-done action. Each completed edit is recorded by name in bearbeitung, which decides whether
 * leaving the drawing needs a question. Every search passes through suchLauf, suchLaufen and
 * suchLaufenOhneNachwort, which arm cancel, lock the canvas and restore both when the run ends.
 * The best journey and the shortest ways first need a start click and then a goal click in
 * startZielmark mode.
 */
#include "graphs/graphReiseSeite.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <tuple>

#include "app/DateiSpeichern.h"
#include "app/LeinwandWidget.h"
#include "app/Schrift.h"
#include "app/Seitenbau.h"
#include "app/Symbole.h"
#include "app/Dialoge.h"
#include "app/Steuerelemente.h"
#include "graphs/dijkstra.h"
#include "graphs/faerbungsclss.h"
#include "graphs/graphReise.h"
#include "graphs/spannbaum.h"
#include "lib/euklidgraphDatei.h"
#include "lib/uebersetzung.h"
#include "lib/wertStrom.h"

namespace {

// --- the pictures of the seven editing tools ---

const QColor knotenGruen(0, 128, 0);
// Red of the crosses on the two delete tools; knotenGruen fills the nodes of every tool picture.
const QColor loeschRot(0xD0, 0x20, 0x20);

// Every tool picture is painted through this one call with size 20, so all icons share that size.
QIcon symbol(const std::function<void(QPainter&)>& malen) { return symbole::gemalt(20, malen); }

// A node is a disc of the given radius with a 1-pixel black rim, green and 3.5 pixels unless told
// otherwise.
void knotenMalen(QPainter& p, QPointF mitte, const QColor& farbe = knotenGruen, double radius = 3.5) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(farbe);
  p.drawEllipse(mitte, radius, radius);
}

// An edge is a plain 1.5-pixel line, black by default.
void kanteMalen(QPainter& p, QPointF a, QPointF b, const QColor& farbe = Qt::black) {
  p.setPen(QPen(farbe, 1.5));
  p.drawLine(a, b);
}

// Two strokes of width 2.2 with round ends, each arm reaching halb pixels from the centre in both
// axes.
void kreuzMalen(QPainter& p, QPointF mitte, double halb = 4) {
  p.setPen(QPen(loeschRot, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(mitte + QPointF(-halb, -halb), mitte + QPointF(halb, halb));
  p.drawLine(mitte + QPointF(-halb, halb), mitte + QPointF(halb, -halb));
}

// A large node with a plus at its upper right, for "add an isolated node".
QIcon isoliertSymbol() {
  return symbol([](QPainter& p) {
    knotenMalen(p, QPointF(8, 12), knotenGruen, 5);
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap));  // a plus: a node is added
    p.drawLine(QPointF(13, 4), QPointF(19, 4));
    p.drawLine(QPointF(16, 1), QPointF(16, 7));
  });
}

// The yellow node sits at (10,10), the midpoint of the edge from (2,16) to (18,4), so it shows a
// node placed on an edge.
QIcon aufKanteSymbol() {
  return symbol([](QPainter& p) {
    kanteMalen(p, QPointF(2, 16), QPointF(18, 4));
    knotenMalen(p, QPointF(2.5, 15.5));
    knotenMalen(p, QPointF(17.5, 4.5));
    knotenMalen(p, QPointF(10, 10), QColor(255, 255, 0));
  });
}

// A large node with a small red cross below it on the right.
QIcon knotenLoeschenSymbol() {
  return symbol([](QPainter& p) {
    knotenMalen(p, QPointF(8, 9), knotenGruen, 5);
    kreuzMalen(p, QPointF(15, 15), 3.5);
  });
}

// Two nodes joined by a diagonal edge.
QIcon kanteEingebenSymbol() {
  return symbol([](QPainter& p) {
    kanteMalen(p, QPointF(3, 15), QPointF(17, 5));
    knotenMalen(p, QPointF(3.5, 15));
    knotenMalen(p, QPointF(16.5, 5));
  });
}

// The second line is fuchsia, the colour a picked first edge gets in cut mode. The lines
// (2,3)-(18,17) and (2,17)-(18,3) cross at (10,10), where the yellow node marks the new crossing
// node.
QIcon schnittSymbol() {
  return symbol([](QPainter& p) {
    kanteMalen(p, QPointF(2, 3), QPointF(18, 17));
    kanteMalen(p, QPointF(2, 17), QPointF(18, 3), QColor(255, 0, 255));
    knotenMalen(p, QPointF(10, 10), QColor(255, 255, 0));
  });
}

// The edge picture of the edge tool with the red cross over its middle.
QIcon kanteLoeschenSymbol() {
  return symbol([](QPainter& p) {
    kanteMalen(p, QPointF(3, 15), QPointF(17, 5));
    knotenMalen(p, QPointF(3.5, 15));
    knotenMalen(p, QPointF(16.5, 5));
    kreuzMalen(p, QPointF(10, 10));
  });
}

// The node is red, as a held node is marked while it is dragged.
QIcon ziehenSymbol() {
  return symbol([](QPainter& p) {
    // A node and the arrow of its way.
    knotenMalen(p, QPointF(5, 14), QColor(255, 0, 0));
    // The arrow's shaft runs from the node towards the upper right, and a filled triangle at
    // (18,2) forms its tip.
    p.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(8, 11), QPointF(17, 3));
    p.setBrush(Qt::black);
    QPainterPath spitze;
    spitze.moveTo(18, 2);
    spitze.lineTo(12, 3.5);
    spitze.lineTo(16.5, 8);
    spitze.closeSubpath();
    p.drawPath(spitze);
  });
}

// Empty text handed to meldung wherever the panel is to show no hint.
const QString leer;

}  // namespace

// Builds the tool panel, the canvas, the run buttons and the length fields, then the graph
// objects, and finally wires the signals. bild has to exist before myGraph, because the graph is
// given bild.get(). modusAnzeigen comes last because it touches the buttons and the canvas.
TGraphReiseSeite::TGraphReiseSeite(TSeitenHost& h)
    : TSeite(h, "TabSheetGraphReise", tr("Reise (Graph) - Färbung "), tr("Reise (Graphik) - Färbung")) {
  QWidget* seite = blatt();

  PanelSpeedButtonReise2 = new QFrame(seite);
  PanelSpeedButtonReise2->setObjectName(QStringLiteral("PanelSpeedButtonReise2"));
  PanelSpeedButtonReise2->setGeometry(6, 4, 275, 41);
  PanelSpeedButtonReise2->setFrameStyle(QFrame::Panel | QFrame::Raised);
  // Every tool button sits at y 8 in the panel. Only the seven editing modes are checkable; the
  // file buttons are not.
  auto werkzeug = [&](const char* name, const QString& hinweis, const QIcon& bild, int x, bool modus) {
    TSpeedButton* b = seitenbau::speedButton(PanelSpeedButtonReise2, name, hinweis, x, 8);
    b->setIcon(bild);
    b->setIconSize(QSize(20, 20));
    // An editing tool stays pressed while its mode is on.
    b->setCheckable(modus);
    return b;
  };
  // The file buttons stand at x 8, 32 and 56. The mode tools follow from 96 onward in steps of 24,
  // so the last one is at 240, inside the panel's 275-pixel width.
  SpeedButtonReise2Neu = werkzeug("SpeedButtonReise2Neu", tr("Neuer Graph"), symbole::dateiNeu(), 8, false);
  SpeedButtonReise2Oeffnen =
      werkzeug("SpeedButtonReise2Oeffnen", tr("Öffnen"), symbole::dateiOeffnen(), 32, false);
  SpeedButtonReise2Speichern =
      werkzeug("SpeedButtonReise2Speichern", tr("Speichern"), symbole::dateiSpeichern(), 56, false);
  SpeedButtonIsoliertenKnotenEingeben = werkzeug(
      "SpeedButtonIsoliertenKnotenEingeben", tr("Isolierten Knoten eingeben"), isoliertSymbol(), 96, true);
  SpeedButtonKnotenAufKanteEingeben = werkzeug(
      "SpeedButtonKnotenAufKanteEingeben", tr("Knoten auf Kante eingeben"), aufKanteSymbol(), 120, true);
  SpeedButtonKnotenLoeschen =
      werkzeug("SpeedButtonKnotenLoeschen", tr("Knoten löschen"), knotenLoeschenSymbol(), 144, true);
  SpeedButtonKanteEingeben =
      werkzeug("SpeedButtonKanteEingeben", tr("Kante eingeben"), kanteEingebenSymbol(), 168, true);
  SpeedButtonKantenSchnitt =
      werkzeug("SpeedButtonKantenSchnitt", tr("Schnitt zweier Kanten"), schnittSymbol(), 192, true);
  SpeedButtonKanteLoeschen =
      werkzeug("SpeedButtonKanteLoeschen", tr("Kante löschen"), kanteLoeschenSymbol(), 216, true);
  SpeedButtonKnotenZiehen =
      werkzeug("SpeedButtonKnotenZiehen", tr("Knoten ziehen"), ziehenSymbol(), 240, true);

  // The canvas has the graph's fixed drawing size and the palette's button colour as background.
  // It sits at (8,144), below both rows of run buttons.
  ImageReise = new TLeinwandWidget(TEuklidGraph::zeichenBreite, TEuklidGraph::zeichenHoehe, seite,
                                   QApplication::palette().color(QPalette::Button));
  ImageReise->setObjectName(QStringLiteral("ImageReise"));
  ImageReise->move(8, 144);

  // 81 pixels wide rather than 75, so that "Demonstration" is shown whole in the window's font
  // (and in its fallback); the left edges stay where they are.
  auto laufKnopf = [&](const char* name, const QString& caption, int x, int y) {
    // Every run button is created 81 by 25. The row lambdas below may widen it afterwards.
    return seitenbau::bitBtn(seite, name, caption, x, y, 81, 25);
  };
  // The demonstration caption is measured against each run caption, so both buttons of a pair get
  // one width.
  const QString demo = tr("Demonstration");
  // The exact searches, each above its demonstration. A caption that a translation makes longer
  // than the button widens the pair, and the pairs after it move to the right as far as needed.
  int rechts = 0;
  // Example: if the wider caption advances 90 pixels, noetig is 98 and the width is 106. Otherwise
  // 81 is used. With all widths at 81, the first pair ends at rechts = 320+81+23 = 424, which is
  // less than 440, so the second pair keeps its own x.
  auto exakterKnopf = [&](const char* name, const char* demoName, const QString& caption, int x) {
    const QFontMetrics masse(seite->font());
    const int noetig = std::max(masse.horizontalAdvance(caption), masse.horizontalAdvance(demo)) + 8;
    const int breite = noetig > 81 ? noetig + 8 : 81;
    // A pair is moved right only when the pair before it has grown into it.
    x = std::max(x, rechts);
    TBitBtn* b = laufKnopf(name, caption, x, 40);
    TBitBtn* d = laufKnopf(demoName, demo, x, 72);
    b->resize(breite, 25);
    d->resize(breite, 25);
    rechts = x + breite + 23;
    return std::pair{b, d};
  };
  // The four exact searches at planned x 320, 440, 544 and 656, run buttons at y 40 and
  // demonstrations at y 72.
  std::tie(BitBtnGraphReiseBest, BitBtnDemoGraphReiseBest) =
      exakterKnopf("BitBtnGraphReiseBest", "BitBtnDemoGraphReiseBest", tr("Beste Reise"), 320);
  std::tie(BitBtnEuler, BitBtnDemoEuler) = exakterKnopf("BitBtnEuler", "BitBtnDemoEuler", tr("Eulerlinie"), 440);
  std::tie(BitBtnHamilton, BitBtnDemoHamilton) =
      exakterKnopf("BitBtnHamilton", "BitBtnDemoHamilton", tr("Hamiltonlinie"), 544);
  std::tie(BitBtnFaerbung, BitBtnDemoFaerbung) =
      exakterKnopf("BitBtnFaerbung", "BitBtnDemoFaerbung", tr("Färbung"), 656);
  // The greedy methods in a row of their own between the exact searches and the drawing, each
  // run button with its demonstration beside it.
  int x = 320;
  // Shares x with the later calls and moves it on. The run button is at least 81 wide, or its
  // caption's advance plus 20. Example: at x 320 with width 81, right() is 400, so the
  // demonstration starts at 405, its right() is 485, and the next pair starts at 509.
  auto gierigerKnopf = [&](const char* name, const char* demoName, const QString& caption) {
    const QFontMetrics masse(seite->font());
    TBitBtn* b = laufKnopf(name, caption, x, 108);
    b->resize(std::max(81, masse.horizontalAdvance(caption) + 20), 25);
    TBitBtn* d = laufKnopf(demoName, demo, b->geometry().right() + 5, 108);
    // The demonstration captions are all alike, so the tooltip names which method each one
    // demonstrates.
    d->setToolTip(tr("Demonstration %1").arg(caption));
    x = d->geometry().right() + 24;
    return std::pair{b, d};
  };
  std::tie(BitBtnKuerzesteWege, BitBtnDemoKuerzesteWege) =
      gierigerKnopf("BitBtnKuerzesteWege", "BitBtnDemoKuerzesteWege", tr("Kürzeste Wege"));
  std::tie(BitBtnSpannbaumKruskal, BitBtnDemoSpannbaumKruskal) = gierigerKnopf(
      "BitBtnSpannbaumKruskal", "BitBtnDemoSpannbaumKruskal", tr("Spannbaum (Kruskal)"));
  std::tie(BitBtnSpannbaumPrim, BitBtnDemoSpannbaumPrim) =
      gierigerKnopf("BitBtnSpannbaumPrim", "BitBtnDemoSpannbaumPrim", tr("Spannbaum (Prim)"));

  // Both fields are read-only; only the searches write them, and laengenLeeren clears them.
  seitenbau::label(seite, "LabelKurzLaenge2", tr("Bisherige kürzeste Weglänge zum Ziel"), 768, 184);
  EditKurzLaenge2 = seitenbau::edit(seite, "EditKurzLaenge2", 768, 208, 57);
  EditKurzLaenge2->setReadOnly(true);
  seitenbau::label(seite, "LabelLaenge2", tr("Länge des aktuellen Weges"), 768, 248);
  EditLaenge2 = seitenbau::edit(seite, "EditLaenge2", 768, 272, 57);
  EditLaenge2->setReadOnly(true);

  // The graph draws through bild onto the canvas image in the window font. The drawing starts out
  // cleared.
  bild = std::make_unique<TGraphLeinwand>(ImageReise->leinwand(), schrift::fenster());
  myGraph = std::make_unique<TMyGraph>(bild.get());
  myGraph->zeichnungLoeschen();

  // Each tool button's click goes to its own handler, which first calls auswahlInit and then sets
  // the mode.
  connect(SpeedButtonReise2Neu, &QToolButton::clicked, this, &TGraphReiseSeite::SpeedButtonReise2NeuClick);
  connect(SpeedButtonReise2Oeffnen, &QToolButton::clicked, this, &TGraphReiseSeite::SpeedButtonReise2OeffnenClick);
  connect(SpeedButtonReise2Speichern, &QToolButton::clicked, this, &TGraphReiseSeite::SpeedButtonReise2SpeichernClick);
  connect(SpeedButtonIsoliertenKnotenEingeben, &QToolButton::clicked, this,
          &TGraphReiseSeite::SpeedButtonIsoliertenKnotenEingebenClick);
  connect(SpeedButtonKnotenAufKanteEingeben, &QToolButton::clicked, this,
          &TGraphReiseSeite::SpeedButtonKnotenAufKanteEingebenClick);
  connect(SpeedButtonKnotenLoeschen, &QToolButton::clicked, this, &TGraphReiseSeite::SpeedButtonKnotenLoeschenClick);
  connect(SpeedButtonKanteEingeben, &QToolButton::clicked, this, &TGraphReiseSeite::SpeedButtonKanteEingebenClick);
  connect(SpeedButtonKantenSchnitt, &QToolButton::clicked, this, &TGraphReiseSeite::SpeedButtonKantenSchnittClick);
  connect(SpeedButtonKanteLoeschen, &QToolButton::clicked, this, &TGraphReiseSeite::SpeedButtonKanteLoeschenClick);
  connect(SpeedButtonKnotenZiehen, &QToolButton::clicked, this, &TGraphReiseSeite::SpeedButtonKnotenZiehenClick);
  // The mouse button is dropped, so any button acts as a click.
  connect(ImageReise, &TLeinwandWidget::mausGedrueckt, this,
          [this](Qt::MouseButton, int x, int y) { ImageReiseMouseDown(x, y); });
  // Moves reach the handler in every mode; it acts only while a node is held.
  connect(ImageReise, &TLeinwandWidget::mausBewegt, this, &TGraphReiseSeite::ImageReiseMouseMove);
  connect(ImageReise, &TLeinwandWidget::mausLosgelassen, this,
          [this](Qt::MouseButton, int x, int y) { ImageReiseMouseUp(x, y); });
  // Every run button and every demonstration button goes to a handler that passes a demo flag.
  connect(BitBtnGraphReiseBest, &QPushButton::clicked, this, &TGraphReiseSeite::BitBtnGraphReiseBestClick);
  connect(BitBtnDemoGraphReiseBest, &QPushButton::clicked, this, &TGraphReiseSeite::BitBtnDemoGraphReiseBestClick);
  connect(BitBtnEuler, &QPushButton::clicked, this, &TGraphReiseSeite::BitBtnEulerClick);
  connect(BitBtnDemoEuler, &QPushButton::clicked, this, &TGraphReiseSeite::BitBtnDemoEulerClick);
  connect(BitBtnHamilton, &QPushButton::clicked, this, &TGraphReiseSeite::BitBtnHamiltonClick);
  connect(BitBtnDemoHamilton, &QPushButton::clicked, this, &TGraphReiseSeite::BitBtnDemoHamiltonClick);
  connect(BitBtnFaerbung, &QPushButton::clicked, this, &TGraphReiseSeite::BitBtnFaerbungClick);
  connect(BitBtnDemoFaerbung, &QPushButton::clicked, this, &TGraphReiseSeite::BitBtnDemoFaerbungClick);
  connect(BitBtnKuerzesteWege, &QPushButton::clicked, this, &TGraphReiseSeite::BitBtnKuerzesteWegeClick);
  connect(BitBtnDemoKuerzesteWege, &QPushButton::clicked, this, &TGraphReiseSeite::BitBtnDemoKuerzesteWegeClick);
  connect(BitBtnSpannbaumKruskal, &QPushButton::clicked, this, &TGraphReiseSeite::BitBtnSpannbaumKruskalClick);
  connect(BitBtnDemoSpannbaumKruskal, &QPushButton::clicked, this,
          &TGraphReiseSeite::BitBtnDemoSpannbaumKruskalClick);
  connect(BitBtnSpannbaumPrim, &QPushButton::clicked, this, &TGraphReiseSeite::BitBtnSpannbaumPrimClick);
  connect(BitBtnDemoSpannbaumPrim, &QPushButton::clicked, this, &TGraphReiseSeite::BitBtnDemoSpannbaumPrimClick);

  // A double-click is one click: its second press must not act again.
  ImageReise->installEventFilter(this);

  // The empty starting graph counts as unchanged, so leaving it asks nothing.
  bearbeitung.neuBeginnen();
  modusAnzeigen();
}

TGraphReiseSeite::~TGraphReiseSeite() = default;

// The cancel target exists only while reiseModus names a search. laufAbbruch stays null until a
// search hands over its own abbruch flag, so an early cancel finds nothing to set.
bool* TGraphReiseSeite::abbruchZiel() {
  return myGraph->reiseModus == TReiseModus::keineReise ? nullptr : laufAbbruch;
}

void TGraphReiseSeite::abbrechen() {
  // Cancel stops the search that reiseModus names and, on this page, disarms all three run
  // buttons at once.
  if (laufend) laufend->knoepfeSperren();
  TSeite::abbrechen();
}

// Half-done marks are cleared before the question about unsaved changes, and the file is read only
// if the drawing may be given up.
void TGraphReiseSeite::dateiOeffnen(const QString& name) {
  auswahlInit();
  if (zeichnungAufgeben()) graphLaden(name);
}

// Double-clicks on the canvas are swallowed; every other event takes the usual path.
bool TGraphReiseSeite::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt == ImageReise && ereignis->type() == QEvent::MouseButtonDblClick) return true;
  return QObject::eventFilter(objekt, ereignis);
}

void TGraphReiseSeite::meldung(const QString& text) { host.meldung(text); }

// Error texts always end with a full stop: "Datei fehlt" is shown as "Datei fehlt.", while a text
// that already ends in one is left as it is.
void TGraphReiseSeite::fehlerZeigen(const QString& text) {
  host.dialoge().fehler(text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.'));
}

// Shows the hint for the current editing mode. While a run is active, the panel belongs to the run
// and is left alone.
void TGraphReiseSeite::TabSheetGraphReiseShow() {
  host.meldungAnzeigen();
  if (host.laufAktiv()) return;
  switch (myGraph->eingabeModus) {
    case TEingabeModus::isoKnotenEin:
      meldung(tr("Stelle anklicken ,an welcher ein Knoten eingefügt werden soll"));
      break;
    case TEingabeModus::knotenAufKanteEin:
      meldung(tr("Stelle für neuen Knoten auf Kante anklicken"));
      break;
    case TEingabeModus::knotenLoesch: meldung(tr("Zu löschenden Knoten anklicken")); break;
    case TEingabeModus::kanteEin:
      meldung(tr("Zwei Knoten anklicken, zwischen denen eine Kante eingefügt werden soll"));
      break;
    case TEingabeModus::kanteLoesch: meldung(tr("Zu löschende Kante anklicken")); break;
    case TEingabeModus::startZielmark: meldung(tr("Start-, dann Zielknoten anklicken")); break;
    case TEingabeModus::schnitt: meldung(tr("Zwei Kanten anklicken, die geschnitten werden sollen")); break;
    case TEingabeModus::nichts: meldung(leer); break;
    case TEingabeModus::ziehenBereit:
    case TEingabeModus::ziehenAktiv: break;  // the panel keeps its text
  }
}

void TGraphReiseSeite::auswahlInit() {
  // Marks of a half-done action go with the plain drawing, and so does the way they were
  // drawn on, with its lengths.
  const bool neuGezeichnet = myGraph->clickAnz != 0 || myGraph->eingabeModus == TEingabeModus::ziehenAktiv;
  myGraph->auswahlInit();
  if (neuGezeichnet) laengenLeeren();
  meldung(leer);
  modusAnzeigen();
}

// A redrawn plain graph invalidates any shown lengths, so both fields are cleared with it.
void TGraphReiseSeite::zeichnungErneuern() {
  myGraph->graphAusgeben();
  laengenLeeren();
}

// The drawing as bytes in the file format, or nothing when the writer throws a stream error.
std::optional<std::string> TGraphReiseSeite::zeichnungsInhalt() const {
  try {
    return euklidGraphDatei::bytes(*myGraph);
  } catch (const TStromFehler&) {
    return std::nullopt;
  }
}

// Puts a drawing back, for instance on a step in the page's history. Clicks, the first cut edge,
// start and goal are all dropped first. A running drag falls back to ready, because the held node
// in start is gone. Without content, only this reset and a redraw happen.
void TGraphReiseSeite::zeichnungSetzen(const std::optional<std::string>& inhalt) {
  TMyGraph& g = *myGraph;
  g.clickAnz = 0;
  g.ersteKante.reset();
  g.start.reset();
  g.ziel.reset();
  if (g.eingabeModus == TEingabeModus::ziehenAktiv) g.eingabeModus = TEingabeModus::ziehenBereit;
  if (inhalt) {
    // The bytes were written from a drawing of this page: they are read back whole.
    std::istringstream quelle(*inhalt);
    euklidGraphDatei::lesen(quelle, g);
  }
  zeichnungErneuern();
}

bool TGraphReiseSeite::zeichnungGeaendert() const {
  // An empty drawing holds nothing to keep.
  return !myGraph->empty() && bearbeitung.geaendert();
}

// True when nothing would be lost, or when aenderungenSichern agrees; in the save case that
// depends on speichern succeeding.
bool TGraphReiseSeite::zeichnungAufgeben() {
  return !zeichnungGeaendert() || aenderungenSichern(host.dialoge(), [this] { return speichern(); });
}

// At most one tool button is checked. Both drag states check the drag tool, and no button is
// checked for nichts or startZielmark.
void TGraphReiseSeite::modusAnzeigen() {
  const TEingabeModus m = myGraph->eingabeModus;
  SpeedButtonIsoliertenKnotenEingeben->setChecked(m == TEingabeModus::isoKnotenEin);
  SpeedButtonKnotenAufKanteEingeben->setChecked(m == TEingabeModus::knotenAufKanteEin);
  SpeedButtonKnotenLoeschen->setChecked(m == TEingabeModus::knotenLoesch);
  SpeedButtonKanteEingeben->setChecked(m == TEingabeModus::kanteEin);
  SpeedButtonKantenSchnitt->setChecked(m == TEingabeModus::schnitt);
  SpeedButtonKanteLoeschen->setChecked(m == TEingabeModus::kanteLoesch);
  SpeedButtonKnotenZiehen->setChecked(m == TEingabeModus::ziehenBereit || m == TEingabeModus::ziehenAktiv);
  // Edge-picking modes get the forbidden cursor, dragging gets the pointing hand, and every other
  // mode gets the cross.
  switch (m) {
    case TEingabeModus::knotenAufKanteEin:
    case TEingabeModus::kanteLoesch:
    case TEingabeModus::schnitt: ImageReise->setCursor(Qt::ForbiddenCursor); break;
    case TEingabeModus::ziehenBereit:
    case TEingabeModus::ziehenAktiv: ImageReise->setCursor(Qt::PointingHandCursor); break;
    default: ImageReise->setCursor(Qt::CrossCursor); break;
  }
}

// The graph judges its nodes for the action, with zweiKnoten passed through. On failure the graph
// shows the message itself and false keeps the caller from switching mode.
bool TGraphReiseSeite::knotenPruefen(bool zweiKnoten) {
  const TGraphMeldung nein = myGraph->knotenPruefen(zweiKnoten);
  if (nein == TGraphMeldung::keine) return true;
  myGraph->fehlerMeldung(nein);
  return false;
}

// The old graph is cleared only after the user agrees to give it up. The new empty graph is then
// recorded as an action of its own.
void TGraphReiseSeite::SpeedButtonReise2NeuClick() {
  if (!zeichnungAufgeben()) return;
  myGraph->clear();
  auswahlInit();
  zeichnungErneuern();
  bearbeitung.festhalten(tr("Neuer Graph"));
  TabSheetGraphReiseShow();
}

void TGraphReiseSeite::SpeedButtonReise2OeffnenClick() {
  auswahlInit();
  if (!zeichnungAufgeben()) return;
  const QString name = host.dialoge().dateiOeffnen(dateiDialoge::OpenDialogGraphReise);
  // An empty name means the dialog was cancelled, and the drawing stays as it is.
  if (!name.isEmpty()) graphLaden(name);
}

void TGraphReiseSeite::graphLaden(const QString& name) {
  // The file is read into a graph of its own: the drawing changes only when all of it is valid.
  if (const auto fehler = euklidGraphDatei::lesen(QFile::encodeName(name).toStdString(), *myGraph)) {
    fehlerZeigen(QString::fromStdString(*fehler));
    return;
  }
  // A loaded graph starts a fresh history, so it counts as unchanged until it is edited.
  bearbeitung.neuBeginnen();
  zeichnungErneuern();
}

void TGraphReiseSeite::SpeedButtonReise2SpeichernClick() {
  auswahlInit();
  speichern();
}

// Returns true only when the nodes pass the check, a name was chosen, and the bytes were both
// built and written. Every other path returns false, so zeichnungAufgeben keeps the drawing.
bool TGraphReiseSeite::speichern() {
  if (!knotenPruefen(false)) return false;
  const QString name = host.dialoge().dateiSpeichern(dateiDialoge::SaveDialogGraphReise);
  if (name.isEmpty()) return false;
  std::string bytes;
  try {
    bytes = euklidGraphDatei::bytes(*myGraph);
  } catch (const TStromFehler& f) {
    fehlerZeigen(QString::fromStdString(f.what()));
    return false;
  }
  if (auto fehler = dateiSpeichern::schreiben(name, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())))) {
    fehlerZeigen(*fehler);
    return false;
  }
  // Only now does the drawing count as saved.
  bearbeitung.gespeichert();
  return true;
}

// An isolated node needs no check and can be placed even in an empty graph.
void TGraphReiseSeite::SpeedButtonIsoliertenKnotenEingebenClick() {
  auswahlInit();
  myGraph->eingabeModus = TEingabeModus::isoKnotenEin;
  modusAnzeigen();
  TabSheetGraphReiseShow();
}

void TGraphReiseSeite::SpeedButtonKnotenAufKanteEingebenClick() {
  auswahlInit();
  // If the check fails, the mode left by auswahlInit stays, and modusAnzeigen shows that.
  if (knotenPruefen(true)) myGraph->eingabeModus = TEingabeModus::knotenAufKanteEin;
  modusAnzeigen();
  TabSheetGraphReiseShow();
}

void TGraphReiseSeite::SpeedButtonKnotenLoeschenClick() {
  auswahlInit();
  if (knotenPruefen(false)) myGraph->eingabeModus = TEingabeModus::knotenLoesch;
  modusAnzeigen();
  TabSheetGraphReiseShow();
}

void TGraphReiseSeite::SpeedButtonKanteEingebenClick() {
  auswahlInit();
  if (knotenPruefen(true)) myGraph->eingabeModus = TEingabeModus::kanteEin;
  modusAnzeigen();
  TabSheetGraphReiseShow();
}

// Cutting needs at least two edges: with 0 or 1 edges the graph reports zuWenigKanten. This
// handler sets its own hint instead of calling TabSheetGraphReiseShow.
void TGraphReiseSeite::SpeedButtonKantenSchnittClick() {
  auswahlInit();
  if (knotenPruefen(false)) {
    if (myGraph->edgeCount() <= 1) {
      myGraph->fehlerMeldung(TGraphMeldung::zuWenigKanten);
    } else {
      myGraph->eingabeModus = TEingabeModus::schnitt;
      meldung(tr("Zwei Kanten anklicken"));
    }
  }
  modusAnzeigen();
}

void TGraphReiseSeite::SpeedButtonKanteLoeschenClick() {
  auswahlInit();
  if (knotenPruefen(true)) myGraph->eingabeModus = TEingabeModus::kanteLoesch;
  modusAnzeigen();
  TabSheetGraphReiseShow();
}

// Dragging sets its own hint. The pressed node is chosen later, on the mouse press.
void TGraphReiseSeite::SpeedButtonKnotenZiehenClick() {
  auswahlInit();
  if (knotenPruefen(false)) {
    myGraph->eingabeModus = TEingabeModus::ziehenBereit;
    meldung(tr("Knoten ziehen"));
  }
  modusAnzeigen();
}

// Dispatches one press by mode. Only the graph operations set erfolgreich. ziehenBereit and
// startZielmark never do, so a press in those modes neither redraws here nor records an action.
void TGraphReiseSeite::ImageReiseMouseDown(int x, int y) {
  // The click point, with an empty name, is what the graph matches against nodes and edges.
  const TKnotenDaten k{x, y, {}};
  bool erfolgreich = false;
  TMyGraph& g = *myGraph;
  const TEingabeModus modus = g.eingabeModus;
  switch (modus) {
    case TEingabeModus::isoKnotenEin: g.fuegeIsoliertenKnotenEin(k, erfolgreich); break;
    case TEingabeModus::knotenAufKanteEin: {
      const auto kantenListe = g.kantenIdentifiziert(k, true);
      // Of the edges found at the click, only the first in the list is used.
      if (!kantenListe->empty())
        g.setzeKnotenAufKante(k, static_cast<TGraphEdge&>(*kantenListe->getElemFirst()), erfolgreich);
      break;
    }
    case TEingabeModus::knotenLoesch: g.loescheKnoten(k, erfolgreich); break;
    case TEingabeModus::kanteEin: g.fuegeKanteEin(k, erfolgreich); break;
    case TEingabeModus::kanteLoesch: {
      const auto kantenListe = g.kantenIdentifiziert(k, true);
      if (!kantenListe->empty()) g.loescheKante(static_cast<TGraphEdge&>(*kantenListe->getElemFirst()), erfolgreich);
      break;
    }
    case TEingabeModus::ziehenBereit: {
      // A hit node is marked red. A copy of its data becomes start, the key that the move handler
      // uses to find and replace it.
      TEuklidGraphNode* n = g.knotenIdentifiziert(k, TFarbe::rot, true);
      if (n) {
        g.start = std::make_unique<TEuklidGraphNode>(n->knotenDaten);
        g.eingabeModus = TEingabeModus::ziehenAktiv;
      }
      break;
    }
    case TEingabeModus::schnitt: {
      const auto kantenListe = g.kantenIdentifiziert(k, true);
      if (kantenListe->empty()) break;  // a click beside every edge: still waiting
      auto& kante = static_cast<TGraphEdge&>(*kantenListe->getElemFirst());
      // Second click: the stored first edge is cut with a copy of this one.
      if (g.clickAnz != 0 && g.ersteKante) {
        const std::unique_ptr<TBase> zweite = kante.copy();
        g.schneideKanten(*g.ersteKante, static_cast<TGraphEdge&>(*zweite), erfolgreich);
      } else {
        // First click: a copy of the edge is kept and drawn fuchsia, and clickAnz records that one
        // edge is waiting.
        g.ersteKante.reset(static_cast<TGraphEdge*>(kante.copy().release()));
        g.markiereKante(*TEuklidGraph::knotenDatenVon(kante.node1.get()),
                        *TEuklidGraph::knotenDatenVon(kante.node2.get()), TFarbe::fuchsia);
        ++g.clickAnz;
      }
      break;
    }
    case TEingabeModus::startZielmark: startZielAuswaehlen(k); break;
    case TEingabeModus::ziehenAktiv:
    case TEingabeModus::nichts: break;
  }
  if (!erfolgreich) return;
  zeichnungErneuern();
  // Only a successful cut reaches the last branch, because ziehenBereit, startZielmark,
  // ziehenAktiv and nichts never set erfolgreich.
  const QString was = modus == TEingabeModus::isoKnotenEin        ? tr("Knoten einfügen")
                      : modus == TEingabeModus::knotenAufKanteEin ? tr("Knoten auf Kante einfügen")
                      : modus == TEingabeModus::knotenLoesch      ? tr("Knoten löschen")
                      : modus == TEingabeModus::kanteEin          ? tr("Kante einfügen")
                      : modus == TEingabeModus::kanteLoesch       ? tr("Kante löschen")
                                                                  : tr("Kanten schneiden");
  bearbeitung.festhalten(was);
}

void TGraphReiseSeite::ImageReiseMouseMove(int x, int y) {
  TMyGraph& g = *myGraph;
  // The node follows in jumps: only to places more than 10 pixels from the border and from
  // every node, itself included.
  if (!g.erlaubtePosition(x, y, true)) return;
  // A place that fails the position test is left before the mode is even looked at.
  if (g.eingabeModus != TEingabeModus::ziehenAktiv || !g.start) return;
  const TKnotenDaten alt = g.start->knotenDaten;
  // Moves of at most 5 pixels in both axes are ignored. Example: a node at (100,100) stays when
  // the pointer reaches (104,103), but moves when it reaches (106,100).
  if (std::abs(x - alt.x) <= 5 && std::abs(y - alt.y) <= 5) return;
  TEuklidGraphNode ziel(TKnotenDaten{x, y, {}});
  // A node already standing at the target point blocks the move.
  if (g.findNode(ziel)) return;
  // The node keeps its name and takes only the new coordinates.
  const TKnotenDaten neu{x, y, alt.name};
  g.update(*g.start, std::make_unique<TEuklidGraphNode>(neu));
  // The redraw comes before the red mark, since a plain redraw would erase it. start must follow
  // the node, or the next update would look for the old position.
  zeichnungErneuern();
  g.start = std::make_unique<TEuklidGraphNode>(neu);
  // The held node stays marked while it is dragged.
  g.markiereKnoten(neu, TFarbe::rot);
}

void TGraphReiseSeite::ImageReiseMouseUp(int, int) {
  TMyGraph& g = *myGraph;
  // Releasing the mouse in any other mode does nothing.
  if (g.eingabeModus != TEingabeModus::ziehenAktiv) return;
  g.eingabeModus = TEingabeModus::ziehenBereit;
  // The node is let go: it loses its mark, and the next click picks a node again.
  g.start.reset();
  g.graphAusgeben();
  // The whole drag is one action.
  bearbeitung.festhalten(tr("Knoten ziehen"));
}

// ---------------------------------------------------------------------------------------------
// The searches

void TGraphReiseSeite::suchLauf(bool demo, TReiseModus modus, const std::function<void()>& suche,
                                const std::function<void()>& danach) {
  // A plain run starts at once and has no step-back point.
  if (!demo) {
    suchLaufen(false, modus, suche, danach);
    return;
  }
  // A demonstration: a step back starts it again from the drawing as it is now, with the same
  // nodes (the search and what follows it hold everything by value).
  const QImage anfang = ImageReise->leinwand().bild();
  // The host may call this function more than once, for a start and again on a step back, so it
  // owns copies of everything it uses.
  host.demonstrieren([this, modus, suche, danach, anfang] {
    // Each start restores the captured picture and clears the lengths, so a replay begins from the
    // same drawing.
    ImageReise->leinwand().bild() = anfang;
    ImageReise->update();
    laengenLeeren();
    suchLaufen(true, modus, suche, danach);
  });
}

void TGraphReiseSeite::suchLaufen(bool demo, TReiseModus modus, const std::function<void()>& suche,
                                  const std::function<void()>& danach) {
  // danach runs only after the run's guard has been destroyed, so a message it shows comes after
  // the mode hint and stays on the panel.
  suchLaufenOhneNachwort(demo, modus, suche);
  if (danach) danach();
}

void TGraphReiseSeite::suchLaufenOhneNachwort(bool demo, TReiseModus modus, const std::function<void()>& suche) {
  // The search mode is set before the run begins, so abbruchZiel sees a search. laufAbbruch stays
  // null until the search hands over its flag.
  myGraph->reiseModus = modus;
  laufAbbruch = nullptr;
  // The exhaustive searches take long on a larger drawing, the greedy ones on a large file: cancel
  // is armed for every run.
  auto lauf = host.laufBeginnen(*this, {.demonstration = demo, .knoepfe = TButtonSorte::abbrechen});
  laufend = lauf.get();
  // The canvas takes no clicks while the run lasts.
  ImageReise->setEnabled(false);
  // Restores the page when suchLaufenOhneNachwort ends, also when the search throws. The pointers
  // are cleared before the run object is released, and the canvas is enabled again after that.
  struct TWiederherstellen {
    TGraphReiseSeite& s;
    std::unique_ptr<TLauf> lauf;
    ~TWiederherstellen() {
      s.laufAbbruch = nullptr;
      s.laufend = nullptr;
      lauf.reset();
      s.ImageReise->setEnabled(true);
      // The editing mode outlives the run: its hint comes back, on this page only (the run may
      // have ended while another page is shown).
      if (s.host.aufSchirm(s)) s.TabSheetGraphReiseShow();
    }
  } wiederherstellen{*this, std::move(lauf)};
  suche();
}

void TGraphReiseSeite::laengenLeeren() {
  EditLaenge2->clear();
  EditKurzLaenge2->clear();
}

// Runs a backtracking search with the host's step control and pause, writing the current length
// and the shortest length found so far into the two fields as they change. Returns false only when
// the search ran to its end without a solution; a cancel counts as handled and returns true.
bool TGraphReiseSeite::kuerzestenWegZeigen(TReise2Backtrack& r) {
  r.laufSteuerungSetzen(host.laufSteuerung());
  r.wegPause = wegPause;
  r.anzeige.laenge = [this](int32_t l) { EditLaenge2->setText(QString::number(l)); };
  r.anzeige.kurzLaenge = [this](int32_t l) { EditKurzLaenge2->setText(QString::number(l)); };
  laufAbbruch = &r.abbruch;
  bool erfolgreich = false;
  r.sucheBesteLoesung(erfolgreich);
  // The plain graph is drawn before the best journey is drawn over it.
  myGraph->graphAusgeben();
  if (!r.abbruch && !erfolgreich) return false;
  if (!r.abbruch) r.reiseAusgeben();
  // Cancelled, also while the way was being drawn: the plain graph, no lengths.
  if (r.abbruch) {
    zeichnungErneuern();
    return true;
  }
  // The rating is finer than a pixel; the field shows the length itself, rounded.
  const QString laenge = QString::number(laengeGerundet(r.wegLaenge(*r.besteLoesung)));
  EditLaenge2->setText(laenge);
  // A demonstration ended with "Ende" stopped showing the shortest length so far: it is the one found.
  if (!EditKurzLaenge2->text().isEmpty()) EditKurzLaenge2->setText(laenge);
  return true;
}

void TGraphReiseSeite::BitBtnGraphReiseBestClick() { startZielWaehlen(TReiseModus::bestReise, false); }

void TGraphReiseSeite::BitBtnDemoGraphReiseBestClick() {
  // The page's own choice: the run that starts with the goal click is a demonstration.
  startZielWaehlen(TReiseModus::bestReise, true);
}

void TGraphReiseSeite::BitBtnKuerzesteWegeClick() { startZielWaehlen(TReiseModus::kuerzesteWege, false); }

void TGraphReiseSeite::BitBtnDemoKuerzesteWegeClick() { startZielWaehlen(TReiseModus::kuerzesteWege, true); }

// Remembers which search and which run type the later goal click should start. The choice happens
// in startZielAuswaehlen, driven by mouse presses.
void TGraphReiseSeite::startZielWaehlen(TReiseModus suche, bool demo) {
  auswahlInit();
  if (knotenPruefen(true)) {
    myGraph->eingabeModus = TEingabeModus::startZielmark;
    zielSuche = suche;
    zielDemo = demo;
    zeichnungErneuern();
  }
  modusAnzeigen();
  TabSheetGraphReiseShow();
}

// Picks start, then goal, from mouse presses. The run begins only when clickAnz is 2, a start
// exists and it differs from the goal. A goal equal to the start is reported as knotenGleich and
// starts no run.
void TGraphReiseSeite::startZielAuswaehlen(const TKnotenDaten& k) {
  TMyGraph& g = *myGraph;
  if (g.clickAnz == 0) {
    // A click beside every node is not counted.
    if (TEuklidGraphNode* n = g.knotenIdentifiziert(k, TFarbe::rot, true))
      g.start = std::make_unique<TEuklidGraphNode>(n->knotenDaten);
    return;
  }
  // Any later press is tried as the goal, marked yellow when a node is hit.
  TEuklidGraphNode* n = g.knotenIdentifiziert(k, TFarbe::gelb, true);
  if (!n) return;
  g.ziel = std::make_unique<TEuklidGraphNode>(n->knotenDaten);
  if (g.clickAnz != 2 || !g.start) return;
  if (g.start->compare(*g.ziel) == 0) {
    g.fehlerMeldung(TGraphMeldung::knotenGleich);
    return;
  }
  meldung(leer);
  g.markiereKnoten(g.ziel->knotenDaten, TFarbe::gelb);
  // The search works on positions in the node list, not on node objects.
  const int32_t s = knotenPosition(g, *g.start);
  const int32_t z = knotenPosition(g, *g.ziel);
  // A shortest length left from an earlier journey would belong to another goal.
  laengenLeeren();
  if (zielSuche == TReiseModus::kuerzesteWege) {
    kuerzesteWege(s, z);
    return;
  }
  // The journey search takes the positions by value. After it, clickAnz goes back to 0, so the
  // next press picks a new start.
  suchLauf(zielDemo, TReiseModus::bestReise, [this, s, z] {
    TReise2Backtrack r(*myGraph, s, z);
    if (!kuerzestenWegZeigen(r)) host.dialoge().fehler(tr("Es gibt keine Verbindung"));
    laufAbbruch = nullptr;
    myGraph->clickAnz = 0;
  });
}

void TGraphReiseSeite::kuerzesteWege(int32_t s, int32_t z) {
  // The steps are told once the run has ended and given the panel back.
  auto schritte = std::make_shared<int64_t>(-1);
  suchLauf(zielDemo, TReiseModus::kuerzesteWege, [this, s, z, schritte] {
    TMyGraph& g = *myGraph;
    TDijkstra d(g, s, z);
    d.laufSteuerungSetzen(host.laufSteuerung());
    d.wegPause = wegPause;
    d.anzeige.laenge = [this](int32_t l) { EditLaenge2->setText(QString::number(l)); };
    d.anzeige.kurzLaenge = [this](int32_t l) { EditKurzLaenge2->setText(QString::number(l)); };
    laufAbbruch = &d.abbruch;
    const bool gefunden = d.suchen();
    // The way is drawn only for a found, uncancelled search.
    if (!d.abbruch && gefunden) d.wegAusgeben();
    if (d.abbruch) {
      // Cancelled, also while the way was being drawn: the plain graph, no lengths.
      zeichnungErneuern();
    } else if (!gefunden) {
      zeichnungErneuern();
      host.dialoge().fehler(tr("Es gibt keine Verbindung"));
    } else {
      // Both fields show the rounded final length, so a shortest length so far is not left
      // standing.
      const QString laenge = QString::number(laengeGerundet(d.laenge()));
      EditLaenge2->setText(laenge);
      EditKurzLaenge2->setText(laenge);
    }
    *schritte = d.abbruch ? -1 : d.schritte;
    laufAbbruch = nullptr;
    g.clickAnz = 0;
  }, [this, schritte] {
    if (*schritte >= 0) schritteMelden("Dijkstra", *schritte, false);
  });
}

// Reports the step count only while this page is on screen. kanten chooses the wording: one edge
// checked per step for the spanning trees, or one node taken from the queue per step for Dijkstra.
void TGraphReiseSeite::schritteMelden(const std::string& verfahren, int64_t schritte, bool kanten) {
  // The run has ended (and left the hint of the editing mode): the result comes after it.
  if (!host.aufSchirm(*this)) return;
  // One whole sentence for each case, so that a translation can say it as its language does.
  QString muster;
  if (kanten) {
    // A count of exactly 1 takes the singular sentence; any other count takes the plural.
    muster = schritte == 1 ? tr("%1 brauchte %2 Schritt (je Schritt wird eine Kante geprüft)")
                           : tr("%1 brauchte %2 Schritte (je Schritt wird eine Kante geprüft)");
  } else {
    muster = schritte == 1 ? tr("%1 brauchte %2 Schritt (je Schritt wird ein Knoten aus der Warteschlange genommen)")
                           : tr("%1 brauchte %2 Schritte (je Schritt wird ein Knoten aus der Warteschlange genommen)");
  }
  meldung(muster.arg(QString::fromStdString(verfahren), QString::number(schritte)));
}

// The shared start of Euler, Hamilton and spanning tree. It checks the nodes and draws the plain
// graph, then lets pending events run so that drawing appears before a long search. It sets the
// mode, clears the lengths and restores the hint. It returns false only when the node check fails.
bool TGraphReiseSeite::linieVorbereiten(TReiseModus modus) {
  if (!knotenPruefen(true)) return false;
  myGraph->graphAusgeben();
  host.ereignisseSofortVerarbeiten();
  myGraph->reiseModus = modus;
  laengenLeeren();
  TabSheetGraphReiseShow();
  return true;
}

void TGraphReiseSeite::BitBtnEulerClick() { eulerLinie(false); }

void TGraphReiseSeite::BitBtnDemoEulerClick() { eulerLinie(true); }

void TGraphReiseSeite::eulerLinie(bool demo) {
  if (!linieVorbereiten(TReiseModus::eulerLinie)) return;
  TMyGraph& g = *myGraph;
  // A negative position means the graph has no Euler line; a message is shown and no run starts.
  const int32_t s = eulerStartKnotenSuchen(g);
  if (s < 0) {
    host.dialoge().information(QString::fromStdString(uebersetzen("graphReise", keineEulerlinie)));
    return;
  }
  suchLauf(demo, TReiseModus::eulerLinie, [this, s] {
    TMyGraph& g = *myGraph;
    TEulerBack e(g, s);
    e.laufSteuerungSetzen(host.laufSteuerung());
    e.wegPause = wegPause;
    // The start node is marked red before the search begins.
    g.markiereKnoten(e.knoten(s), TFarbe::rot);
    laufAbbruch = &e.abbruch;
    bool erfolgreich = false;
    e.sucheEineLoesung(erfolgreich);
    // The plain graph first; the line is drawn over it only for an uncancelled, successful search.
    g.graphAusgeben();
    if (!e.abbruch && erfolgreich) e.reiseAusgeben();
    // Cancelled, also while the line was being drawn: the plain graph.
    if (e.abbruch) g.graphAusgeben();
    laufAbbruch = nullptr;
  });
}

void TGraphReiseSeite::BitBtnHamiltonClick() { hamiltonLinie(false); }

void TGraphReiseSeite::BitBtnDemoHamiltonClick() { hamiltonLinie(true); }

void TGraphReiseSeite::hamiltonLinie(bool demo) {
  if (!linieVorbereiten(TReiseModus::hamiltonLinie)) return;
  suchLauf(demo, TReiseModus::hamiltonLinie, [this] {
    // The line starts and ends at the first node of the list.
    THamiltonBack h(*myGraph, 0);
    if (!kuerzestenWegZeigen(h)) host.dialoge().information(tr("Es gibt keine geschlossene Hamiltonlinie"));
    laufAbbruch = nullptr;
  });
}

void TGraphReiseSeite::BitBtnFaerbungClick() { faerbung(false); }

void TGraphReiseSeite::BitBtnDemoFaerbungClick() { faerbung(true); }

void TGraphReiseSeite::faerbung(bool demo) {
  auswahlInit();
  TMyGraph& g = *myGraph;
  // The drawing has to pass the polygon net's check before colouring; a failure is reported and no
  // run starts.
  if (const TGraphMeldung m = TPolygonNetz::zeichnungPruefen(g); m != TGraphMeldung::keine) {
    g.fehlerMeldung(m);
    return;
  }
  g.graphAusgeben();
  host.ereignisseSofortVerarbeiten();
  g.reiseModus = TReiseModus::netzfaerbung;
  laengenLeeren();
  TabSheetGraphReiseShow();
  suchLauf(demo, TReiseModus::netzfaerbung, [this] {
    TMyGraph& g = *myGraph;
    // The colouring draws directly on bild.
    TFaerbung f(g, bild.get());
    f.laufSteuerungSetzen(host.laufSteuerung());
    // The numbers name the faces as the search's words do, while it runs.
    f.nummernZeigen = true;
    laufAbbruch = &f.abbruch;
    f.faerbeKarte();
    laufAbbruch = nullptr;
    // A successful, uncancelled colouring leaves two pictures. One is the canvas as the search
    // left it, with face numbers. The other is drawn after loesungZeichnen(false). The key of the
    // current image records which picture the page put up.
    if (!f.fehler && !f.abbruch && !f.besteLoesung->empty()) {
      karteMitNummern = ImageReise->leinwand().bild();
      f.loesungZeichnen(false);
      karteOhneNummern = ImageReise->leinwand().bild();
      karteGezeigt = ImageReise->leinwand().bild().cacheKey();
      karteZeigen();
    }
    // On a degenerate polygon, the graph keeps a copy of the faulty faces for its error message.
    if (f.fehler) {
      g.entartet = f.entartet->copyListe();
      g.fehlerMeldung(TGraphMeldung::entartetesPolygon);
    } else if (f.abbruch) {
      g.graphAusgeben();  // cancelled: the drawing as it was
    }
  });
}

// Switches the coloured map between its numbered and plain forms, numbered while the host's search
// tree is open. A negative key means no map. A key that differs from the image's key means the
// canvas has been altered since, because a QImage gets a new cache key when it changes, so nothing
// is swapped.
void TGraphReiseSeite::karteZeigen() {
  QImage& bild = ImageReise->leinwand().bild();
  if (karteGezeigt < 0 || bild.cacheKey() != karteGezeigt) return;
  bild = host.suchbaumOffen() ? karteMitNummern : karteOhneNummern;
  // The new key is recorded, so the next switch still recognises the map.
  karteGezeigt = bild.cacheKey();
  ImageReise->update();
}

void TGraphReiseSeite::BitBtnSpannbaumKruskalClick() { spannbaum(false, true); }

void TGraphReiseSeite::BitBtnDemoSpannbaumKruskalClick() { spannbaum(true, true); }

void TGraphReiseSeite::BitBtnSpannbaumPrimClick() { spannbaum(false, false); }

void TGraphReiseSeite::BitBtnDemoSpannbaumPrimClick() { spannbaum(true, false); }

// kruskal chooses the method. linieVorbereiten has already set the mode and cleared the lengths.
void TGraphReiseSeite::spannbaum(bool demo, bool kruskal) {
  if (!linieVorbereiten(TReiseModus::spannbaum)) return;
  // Builds a fresh tree each time it is called: once for the connectivity test below, and once
  // inside the run, so the run never works on the tree that was tested.
  const auto neuerBaum = [this, kruskal]() -> std::unique_ptr<TSpannbaum> {
    if (kruskal) return std::make_unique<TKruskal>(*myGraph);
    return std::make_unique<TPrim>(*myGraph);
  };
  // A graph that is not connected has no spanning tree; a message is shown and no run starts.
  if (!neuerBaum()->zusammenhaengend()) {
    host.dialoge().information(QString::fromStdString(uebersetzen("TSpannbaum", TSpannbaum::nichtZusammenhaengend)));
    return;
  }
  // The steps and the method's name are told once the run has ended and given the panel back.
  auto schritte = std::make_shared<int64_t>(-1);
  // The method's name is known only once the tree exists inside the run, so it reaches the
  // follow-up through a shared string.
  auto name = std::make_shared<std::string>();
  suchLauf(demo, TReiseModus::spannbaum, [this, neuerBaum, schritte, name] {
    const std::unique_ptr<TSpannbaum> baum = neuerBaum();
    *name = baum->name();
    baum->laufSteuerungSetzen(host.laufSteuerung());
    baum->laengeAnzeigen = [this](int32_t l) { EditLaenge2->setText(QString::number(l)); };
    laufAbbruch = &baum->abbruch;
    baum->suchen();
    // The tree is drawn only when the run was not cancelled; a cancel redraws the plain graph.
    if (!baum->abbruch) baum->baumAusgeben();
    if (baum->abbruch) {
      zeichnungErneuern();
    } else {
      // The final field shows the rounded total length of the tree.
      EditLaenge2->setText(QString::number(laengeGerundet(baum->laenge)));
    }
    *schritte = baum->abbruch ? -1 : baum->schritte;
    laufAbbruch = nullptr;
  }, [this, schritte, name] {
    if (*schritte >= 0) schritteMelden(*name, *schritte, true);
  });
}

// The canvas is the page's only picture part.
std::vector<TBildTeil> TGraphReiseSeite::bildTeile() const {
  return {{ImageReise}};
}
