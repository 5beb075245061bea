// The drawn graph page in English: its title, tools, run buttons and labels, the hints of the
// editing modes, the undo names, the answers of the searches and the words of the kern.

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QUndoStack>

#include "app/LeinwandWidget.h"
#include "graphs/graphReiseSeite.h"
#include "support/GuiFixture.h"

namespace {

using Art = TSkriptDialoge::Art;

// Shows the graph page in the English interface and finds its drawing widget. `wegPause` is set to
// zero, so runs draw their way without waiting.
class GraphReiseEnglisch : public EnglischerGuiTest {
 protected:
  void SetUp() override {
    EnglischerGuiTest::SetUp();
    seite = seiteVon<TGraphReiseSeite>(*form);
    ASSERT_NE(seite, nullptr);
    seiteZeigen(blatt("TabSheetGraphReise"));
    bild = finde<TLeinwandWidget>("ImageReise");
    seite->wegPause = std::chrono::milliseconds(0);
  }
  QString panel() const { return form->PanelMeldung->text(); }
  void klicken(int x, int y) {
    // Events go to the framed widget, so test coordinates, which are image pixels, are shifted by
    // the frame width.
    const QPoint p(x + bild->frameWidth(), y + bild->frameWidth());
    for (const QEvent::Type art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      // The press holds the left button. The release reports no button still held.
      QMouseEvent e(art, p, bild->mapToGlobal(p), Qt::LeftButton,
                    art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(bild, &e);
    }
  }
  // Nodes at the points, then the edges between the points of the given numbers.
  void graphBauen(const std::vector<std::pair<int, int>>& punkte, const std::vector<std::pair<int, int>>& kanten) {
    // Edges name points by their index. For example, {0, 1} clicks (100,100) and then (200,100) in
    // edge mode, joining the two nodes placed there.
    klick("SpeedButtonIsoliertenKnotenEingeben");
    for (auto [x, y] : punkte) klicken(x, y);
    klick("SpeedButtonKanteEingeben");
    for (auto [a, b] : kanten) {
      klicken(punkte[a].first, punkte[a].second);
      klicken(punkte[b].first, punkte[b].second);
    }
  }
  // The names checked belong to buttons or labels: a button is looked up first, otherwise a label.
  QString text(const char* name) const {
    if (auto* k = form->findChild<QAbstractButton*>(QString::fromLatin1(name))) return k->text();
    return finde<QLabel>(name)->text();
  }

  TGraphReiseSeite* seite = nullptr;
  TLeinwandWidget* bild = nullptr;
};

TEST_F(GraphReiseEnglisch, SteuerelementeSprechenEnglisch) {
  EXPECT_EQ(seite->titel(), "Journey (graph) - colouring");
  const struct {
    const char* name;
    const char* text;
  } knoepfe[] = {{"BitBtnGraphReiseBest", "Best journey"},   {"BitBtnEuler", "Euler path"},
                 {"BitBtnHamilton", "Hamiltonian path"},      {"BitBtnFaerbung", "Colouring"},
                 {"BitBtnDemoFaerbung", "Demonstration"},      {"BitBtnKuerzesteWege", "Shortest paths"},
                 {"BitBtnSpannbaumKruskal", "Spanning tree (Kruskal)"},
                 {"BitBtnSpannbaumPrim", "Spanning tree (Prim)"},
                 {"LabelKurzLaenge2", "Shortest length to the goal so far"},
                 {"LabelLaenge2", "Length of the current path"}};
  for (const auto& k : knoepfe) EXPECT_EQ(text(k.name), QString::fromUtf8(k.text)) << k.name;
  EXPECT_EQ(finde<QWidget>("SpeedButtonReise2Neu")->toolTip(), "New graph");
  EXPECT_EQ(finde<QWidget>("SpeedButtonKantenSchnitt")->toolTip(), "Intersection of two edges");
  EXPECT_EQ(finde<QWidget>("BitBtnDemoSpannbaumPrim")->toolTip(), "Demonstration: Spanning tree (Prim)");
  // Every run button shows its whole text.
  for (const char* name : {"BitBtnEuler", "BitBtnHamilton", "BitBtnGraphReiseBest", "BitBtnFaerbung",
                           "BitBtnKuerzesteWege", "BitBtnSpannbaumKruskal", "BitBtnSpannbaumPrim"}) {
    auto* k = finde<QAbstractButton>(name);
    // A run button must be at least 8 pixels wider than its text.
    EXPECT_LE(k->fontMetrics().horizontalAdvance(k->text()) + 8, k->width()) << name;
  }
}

TEST_F(GraphReiseEnglisch, HinweiseUndRueckgaengigNamen) {
  klick("SpeedButtonIsoliertenKnotenEingeben");
  EXPECT_EQ(panel(), "Click where a node is to be inserted");
  klicken(100, 100);
  // Each insert is a single undo step, named in English.
  EXPECT_EQ(seite->undoStapel()->undoText(), "Insert node");
  klick("SpeedButtonKnotenLoeschen");
  EXPECT_EQ(panel(), "Click the node to delete");
  klick("SpeedButtonKnotenZiehen");
  EXPECT_EQ(panel(), "Drag node");
}

TEST_F(GraphReiseEnglisch, AntwortenDerSuchen) {
  // Two parts A-B and C-D: four nodes of odd degree, and no spanning tree.
  graphBauen({{100, 100}, {200, 100}, {400, 100}, {500, 100}}, {{0, 1}, {2, 3}});
  // The Euler search refuses first (four odd nodes), then Kruskal refuses (two parts). The two
  // information texts are expected in that order.
  klick("BitBtnEuler");
  klick("BitBtnSpannbaumKruskal");
  EXPECT_EQ(dialoge->texte(Art::information),
            (QStringList{"There is no Euler path", "The graph is not connected"}));
  // A triangle with a tail: the tree takes four steps.
  klick("SpeedButtonReise2Neu");
  // The triangle with a tail has four edges. Prim checks one edge per step, so it reports 4 steps.
  graphBauen({{100, 100}, {200, 100}, {150, 180}, {600, 100}}, {{0, 1}, {0, 2}, {1, 2}, {2, 3}});
  klick("BitBtnSpannbaumPrim");
  EXPECT_EQ(panel(), "Prim needed 4 steps (each step checks an edge)");
}

}  // namespace
