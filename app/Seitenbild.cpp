#include "app/Seitenbild.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <map>

#include "app/LeinwandWidget.h"
#include "sudoku/SudokuGraphik.h"

namespace seitenbild {

namespace {

enum class TWann {
  immer,
  wennGefuellt,  // a text box or field with text, a table with a filled cell, a canvas drawn on
};

// One part of a page's picture.
struct TTeil {
  const char* name;
  TWann wann = TWann::immer;
  // Shown only when that part is shown: the label of a field.
  const char* mit = nullptr;
  // Drawn to the right of that part, level with its top, instead of in its own place (a field
  // that on the page stands far off), with the text `beschriftung` in front of it.
  const char* neben = nullptr;
  const char* beschriftung = nullptr;
  // A canvas counts as drawn on when its picture differs from what this draws on a blank one.
  void (*leerZeichnen)(TLeinwand&) = nullptr;
};

// Per page the parts of its picture, in painting order.
const std::map<QString, std::vector<TTeil>>& tabelle() {
  constexpr TWann gefuellt = TWann::wennGefuellt;
  static const std::map<QString, std::vector<TTeil>> t = {
      {QStringLiteral("TabSheetDameSpringer"), {{"DrawGridDS"}}},
      {QStringLiteral("TabSheetRucksack"),
       {{"StringGridRucksack"},
        {"LabelRucksack"},
        {"EditRucksack"},
        {"MemoRucksack", gefuellt},
        {"MemoRucksack2", gefuellt}}},
      {QStringLiteral("TabSheetZahl"), {{"EditZahl"}, {"MemoZahl", gefuellt}}},
      {QStringLiteral("TabSheetLabyrinth"), {{"DrawGridLaby"}}},
      {QStringLiteral("TabSheetPythagoras"), {{"MemoPyth"}}},
      {QStringLiteral("TabSheetSchlechtGut"), {{"MemoSchlechtGut"}, {"MemoSchlechtGutUfer", gefuellt}}},
      {QStringLiteral("TabSheetMatrixReise"),
       {{"StringGridReise"},
        {"MemoReise", gefuellt},
        {"LabelLaenge", TWann::immer, "EditLaenge"},
        {"EditLaenge", gefuellt},
        {"LabelKurzLaenge", TWann::immer, "EditKurzLaenge"},
        {"EditKurzLaenge", gefuellt}}},
      {QStringLiteral("TabSheetGraphReise"), {{"ImageReise"}}},
      {QStringLiteral("TabSheetChina"), {{"StringGridChinaStart"}, {"StringGridChina"}}},
      {QStringLiteral("TabSheetVerbund"), {{"ImageVerbund"}}},
      {QStringLiteral("TabSheetSudoku"),
       {{"StringGridSudoku"},
        {"EditStufe", gefuellt, nullptr, "StringGridSudoku", "Schwierigkeitsgrad"},
        {"DrawGridSudokuKandidaten", gefuellt, nullptr, nullptr, nullptr, sudokuBild::gitterEinrichten}}},
      {QStringLiteral("TabSheetPuzzle"), {{"StringGridPuzzle"}, {"MemoPuzzle", gefuellt}}},
  };
  return t;
}

bool tabelleGefuellt(const QTableWidget* t) {
  for (int r = 0; r < t->rowCount(); ++r)
    for (int c = 0; c < t->columnCount(); ++c)
      if (const QTableWidgetItem* i = t->item(r, c); i && !i->text().isEmpty()) return true;
  return false;
}

bool gefuellt(QWidget* w, const TTeil& teil) {
  if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return !m->toPlainText().trimmed().isEmpty();
  if (auto* e = qobject_cast<QLineEdit*>(w)) return !e->text().isEmpty();
  if (auto* t = qobject_cast<QTableWidget*>(w)) return tabelleGefuellt(t);
  if (auto* l = qobject_cast<TLeinwandWidget*>(w); l && teil.leerZeichnen) {
    const QImage& bild = l->leinwand().bild();
    TLeinwand leer(l->leinwand().groesse().width(), l->leinwand().groesse().height(), l->leinwand().hintergrund());
    leer.aufloesungSetzen(bild.devicePixelRatio());
    teil.leerZeichnen(leer);
    return leer.bild() != bild;
  }
  return true;
}

// How small a text box can be and still show all its lines: never larger than it is.
QSize memoInhalt(const QPlainTextEdit* m) {
  const QFontMetrics fm(m->font());
  const QTextDocument* d = m->document();
  int breite = 0;
  int zeilen = 0;
  for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
    breite = std::max(breite, fm.horizontalAdvance(b.text()));
    ++zeilen;
  }
  // Wrapped lines take the whole width and more lines than there are blocks.
  if (m->lineWrapMode() != QPlainTextEdit::NoWrap) return m->size();
  // The frame, the document's margin on both sides and a little air, so that no letter touches it.
  const int rand = 2 * m->frameWidth() + 2 * static_cast<int>(d->documentMargin()) + 6;
  return QSize(breite + rand, std::max(1, zeilen) * fm.lineSpacing() + rand).boundedTo(m->size());
}

struct TPlatz {
  QWidget* widget;
  QRect ort;             // in the page's coordinates
  QString beschriftung;  // painted in `beschriftungsOrt`
  QRect beschriftungsOrt;
};

// The parts of a page made ready for the picture: scroll bars off, selections and the focus
// frame hidden, text boxes cut down to their content, each part's place found.
// Everything is put back as it was when the picture is done, before the window repaints.
class TAufnahme {
 public:
  explicit TAufnahme(const QWidget* seite);
  ~TAufnahme();
  TAufnahme(const TAufnahme&) = delete;
  TAufnahme& operator=(const TAufnahme&) = delete;

  std::vector<TPlatz> plaetze;
  QRect rahmen;

 private:
  struct TGemerkt {
    QPointer<QWidget> widget;
    QSize groesse, kleinste, groesste;
    bool eigenePalette = false;
    QPalette palette;
    Qt::ScrollBarPolicy waagerecht = Qt::ScrollBarAsNeeded;
    Qt::ScrollBarPolicy senkrecht = Qt::ScrollBarAsNeeded;
  };
  void vorbereiten(QWidget* w);

  std::vector<TGemerkt> gemerkt;
  QPointer<QWidget> fokus;
};

TAufnahme::TAufnahme(const QWidget* seite) {
  if (!seite) return;
  const auto eintrag = tabelle().find(seite->objectName());
  if (eintrag == tabelle().end()) return;
  const std::vector<TTeil>& liste = eintrag->second;
  std::map<QString, QWidget*> gezeigt;
  for (const TTeil& teil : liste) {
    auto* w = seite->findChild<QWidget*>(QString::fromLatin1(teil.name));
    if (w && (teil.wann == TWann::immer || gefuellt(w, teil))) gezeigt[QString::fromLatin1(teil.name)] = w;
  }
  for (const TTeil& teil : liste)
    if (teil.mit && !gezeigt.count(QString::fromLatin1(teil.mit))) gezeigt.erase(QString::fromLatin1(teil.name));

  // The focus frame is drawn for the widget that has the focus: it gives it up for the picture.
  if (QWidget* f = QApplication::focusWidget()) {
    for (const auto& [name, w] : gezeigt) {
      if (w == f || w->isAncestorOf(f)) {
        fokus = f;
        f->clearFocus();
        break;
      }
    }
  }
  for (const TTeil& teil : liste) {
    const auto w = gezeigt.find(QString::fromLatin1(teil.name));
    if (w == gezeigt.end()) continue;
    vorbereiten(w->second);
    TPlatz platz{w->second, QRect(w->second->mapTo(seite, QPoint(0, 0)), w->second->size()), {}, {}};
    if (teil.neben) {
      const auto nachbar = std::find_if(plaetze.begin(), plaetze.end(), [&](const TPlatz& p) {
        return p.widget->objectName() == QLatin1String(teil.neben);
      });
      if (nachbar != plaetze.end()) {
        int x = nachbar->ort.right() + 1 + 12;
        if (teil.beschriftung) {
          platz.beschriftung = QString::fromUtf8(teil.beschriftung);
          const int breite = QFontMetrics(w->second->font()).horizontalAdvance(platz.beschriftung) + 6;
          platz.beschriftungsOrt = QRect(x, nachbar->ort.top(), breite, platz.ort.height());
          x += breite;
        }
        platz.ort.moveTopLeft(QPoint(x, nachbar->ort.top()));
      }
    }
    rahmen = rahmen.united(platz.ort).united(platz.beschriftungsOrt);
    plaetze.push_back(platz);
  }
}

void TAufnahme::vorbereiten(QWidget* w) {
  TGemerkt g{w, w->size(), w->minimumSize(), w->maximumSize(), w->testAttribute(Qt::WA_SetPalette), w->palette()};
  if (auto* flaeche = qobject_cast<QAbstractScrollArea*>(w)) {
    g.waagerecht = flaeche->horizontalScrollBarPolicy();
    g.senkrecht = flaeche->verticalScrollBarPolicy();
    flaeche->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    flaeche->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  if (qobject_cast<QAbstractItemView*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QLineEdit*>(w)) {
    // The selection in the colours of the text around it: as if nothing were selected.
    QPalette ohneAuswahl = w->palette();
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      ohneAuswahl.setColor(gruppe, QPalette::Highlight, ohneAuswahl.color(gruppe, QPalette::Base));
      ohneAuswahl.setColor(gruppe, QPalette::HighlightedText, ohneAuswahl.color(gruppe, QPalette::Text));
    }
    w->setPalette(ohneAuswahl);
  }
  QSize inhalt = w->size();
  if (auto* m = qobject_cast<QPlainTextEdit*>(w)) inhalt = memoInhalt(m);
  gemerkt.push_back(g);
  if (inhalt != w->size()) {
    w->setMinimumSize(0, 0);
    w->resize(inhalt);
  }
}

TAufnahme::~TAufnahme() {
  for (auto g = gemerkt.rbegin(); g != gemerkt.rend(); ++g) {
    QWidget* w = g->widget;
    if (!w) continue;
    if (w->size() != g->groesse) {
      w->setMinimumSize(g->kleinste);
      w->setMaximumSize(g->groesste);
      w->resize(g->groesse);
    }
    if (auto* flaeche = qobject_cast<QAbstractScrollArea*>(w)) {
      flaeche->setHorizontalScrollBarPolicy(g->waagerecht);
      flaeche->setVerticalScrollBarPolicy(g->senkrecht);
    }
    // A palette of its own stays its own; an inherited one is inherited again.
    w->setPalette(g->eigenePalette ? g->palette : QPalette());
  }
  if (fokus) fokus->setFocus(Qt::OtherFocusReason);
}

void malenMit(QPainter& p, const TAufnahme& a) {
  for (const TPlatz& platz : a.plaetze) {
    if (!platz.beschriftung.isEmpty()) {
      p.save();
      p.setFont(platz.widget->font());
      p.setPen(platz.widget->palette().color(QPalette::WindowText));
      p.drawText(platz.beschriftungsOrt.translated(-a.rahmen.topLeft()), Qt::AlignLeft | Qt::AlignVCenter,
                 platz.beschriftung);
      p.restore();
    }
    // A label lies on the page's grey: in the picture it lies on white paper.
    const QWidget::RenderFlags art = qobject_cast<QLabel*>(platz.widget)
                                         ? QWidget::RenderFlags(QWidget::DrawChildren)
                                         : QWidget::DrawWindowBackground | QWidget::DrawChildren;
    platz.widget->render(&p, platz.ort.topLeft() - a.rahmen.topLeft(), QRegion(), art);
  }
}
}  // namespace

std::vector<QWidget*> teile(const QWidget* seite) {
  const TAufnahme a(seite);
  std::vector<QWidget*> t;
  for (const TPlatz& p : a.plaetze) t.push_back(p.widget);
  return t;
}

QRect rahmen(const QWidget* seite) { return TAufnahme(seite).rahmen; }

void malen(QPainter& p, const QWidget* seite) {
  const TAufnahme a(seite);
  malenMit(p, a);
}

QImage bild(const QWidget* seite, qreal faktor) {
  const TAufnahme a(seite);
  if (a.rahmen.isEmpty()) return {};
  QImage b(a.rahmen.size() * faktor, QImage::Format_RGB32);
  b.setDevicePixelRatio(faktor);
  b.fill(Qt::white);
  QPainter p(&b);
  malenMit(p, a);
  p.end();
  return b;
}

}  // namespace seitenbild
