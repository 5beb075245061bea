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

#include "app/LeinwandWidget.h"
#include "app/Seite.h"

namespace seitenbild {

namespace {

bool tabelleGefuellt(const QTableWidget* t) {
  for (int r = 0; r < t->rowCount(); ++r)
    for (int c = 0; c < t->columnCount(); ++c)
      if (const QTableWidgetItem* i = t->item(r, c); i && !i->text().isEmpty()) return true;
  return false;
}

bool gefuellt(QWidget* w, const TBildTeil& teil) {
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
  explicit TAufnahme(const TSeite& seite);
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

TAufnahme::TAufnahme(const TSeite& seite) {
  const QWidget* blatt = seite.blatt();
  const std::vector<TBildTeil> liste = seite.bildTeile();
  std::vector<QWidget*> gezeigt;
  const auto istGezeigt = [&gezeigt](const QWidget* w) {
    return std::find(gezeigt.begin(), gezeigt.end(), w) != gezeigt.end();
  };
  for (const TBildTeil& teil : liste)
    if (teil.widget && (teil.wann == TBildWann::immer || gefuellt(teil.widget, teil))) gezeigt.push_back(teil.widget);
  for (const TBildTeil& teil : liste)
    if (teil.mit && !istGezeigt(teil.mit)) std::erase(gezeigt, teil.widget);

  // The focus frame is drawn for the widget that has the focus: it gives it up for the picture.
  if (QWidget* f = QApplication::focusWidget()) {
    for (QWidget* w : gezeigt) {
      if (w == f || w->isAncestorOf(f)) {
        fokus = f;
        f->clearFocus();
        break;
      }
    }
  }
  for (const TBildTeil& teil : liste) {
    if (!istGezeigt(teil.widget)) continue;
    QWidget* w = teil.widget;
    vorbereiten(w);
    TPlatz platz{w, QRect(w->mapTo(blatt, QPoint(0, 0)), w->size()), {}, {}};
    if (teil.neben) {
      const auto nachbar =
          std::find_if(plaetze.begin(), plaetze.end(), [&](const TPlatz& p) { return p.widget == teil.neben; });
      if (nachbar != plaetze.end()) {
        int x = nachbar->ort.right() + 1 + 12;
        if (!teil.beschriftung.isEmpty()) {
          platz.beschriftung = teil.beschriftung;
          const int breite = QFontMetrics(w->font()).horizontalAdvance(platz.beschriftung) + 6;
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

std::vector<QWidget*> teile(const TSeite& seite) {
  const TAufnahme a(seite);
  std::vector<QWidget*> t;
  for (const TPlatz& p : a.plaetze) t.push_back(p.widget);
  return t;
}

QRect rahmen(const TSeite& seite) { return TAufnahme(seite).rahmen; }

void malen(QPainter& p, const TSeite& seite) {
  const TAufnahme a(seite);
  malenMit(p, a);
}

QImage bild(const TSeite& seite, qreal faktor) {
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
