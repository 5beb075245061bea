#include "app/FormSuchbaum.h"

#include <QCheckBox>
#include <QHideEvent>
#include <QShowEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/SuchbaumBild.h"

// The nodes per depth as a small bar chart: one bar per depth, the root's depth on the left.
class TTiefenBalken : public QWidget {
 public:
  explicit TTiefenBalken(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("ImageSuchTiefen"));
    setMinimumHeight(90);
  }
  void setzen(std::vector<int64_t> werte) {
    jeTiefe = std::move(werte);
    update();
  }
  const std::vector<int64_t>& werte() const { return jeTiefe; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(0x9a, 0x9a, 0x9a));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (jeTiefe.empty()) return;
    const int64_t hoechster = std::max<int64_t>(1, *std::max_element(jeTiefe.begin(), jeTiefe.end()));
    const QRectF flaeche = QRectF(rect()).adjusted(4, 4, -4, -4);
    const double breite = flaeche.width() / static_cast<double>(jeTiefe.size());
    p.setPen(Qt::NoPen);
    p.setBrush(TSuchbaumBild::farbeWeg());
    for (size_t i = 0; i < jeTiefe.size(); ++i) {
      const double h = flaeche.height() * static_cast<double>(jeTiefe[i]) / static_cast<double>(hoechster);
      p.drawRect(QRectF(flaeche.left() + static_cast<double>(i) * breite + breite * 0.1, flaeche.bottom() - h,
                        std::max(1.0, breite * 0.8), h));
    }
  }

 private:
  std::vector<int64_t> jeTiefe;
};

namespace {
QString gruppiert(int64_t zahl) {
  QString ziffern = QString::number(zahl);
  for (int i = ziffern.size() - 3; i > 0; i -= 3) ziffern.insert(i, QLatin1Char(' '));
  return ziffern;
}

QToolButton* knopf(const char* name, const QString& text, const QString& hinweis, QWidget* eltern) {
  auto* b = new QToolButton(eltern);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(text);
  b->setToolTip(hinweis);
  b->setMinimumWidth(28);
  return b;
}

// One line of the legend: a small sample of the colour and its meaning.
QWidget* legendenZeile(const QColor& farbe, bool abgelehnt, const QString& text, QWidget* eltern) {
  auto* zeile = new QWidget(eltern);
  auto* l = new QHBoxLayout(zeile);
  l->setContentsMargins(0, 0, 0, 0);
  auto* muster = new QLabel(zeile);
  QPixmap bild(16, 16);
  bild.fill(Qt::transparent);
  {
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    if (abgelehnt) {
      p.setPen(QPen(farbe, 1.5));
      p.setBrush(Qt::white);
      p.drawEllipse(QRectF(3, 3, 10, 10));
      p.drawLine(QPointF(5, 5), QPointF(11, 11));
      p.drawLine(QPointF(5, 11), QPointF(11, 5));
    } else {
      p.setPen(QColor(0x70, 0x70, 0x70));
      p.setBrush(farbe);
      p.drawEllipse(QRectF(1, 1, 14, 14));
    }
  }
  muster->setPixmap(bild);
  l->addWidget(muster);
  l->addWidget(new QLabel(text, zeile), 1);
  return zeile;
}
}  // namespace

TFormSuchbaum::TFormSuchbaum(const TSuchAufzeichnung& a, QWidget* hauptfenster)
    : QWidget(hauptfenster, Qt::Window), aufzeichnung(a) {
  setObjectName(QStringLiteral("FormSuchbaum"));
  setWindowTitle(QStringLiteral("Suchbaum"));
  resize(920, 600);

  auto* teiler = new QSplitter(Qt::Horizontal, this);
  auto* links = new QWidget(teiler);
  auto* linksLayout = new QVBoxLayout(links);
  linksLayout->setContentsMargins(6, 6, 6, 6);
  auto* leiste = new QHBoxLayout;
  SpeedButtonGroesser = knopf("SpeedButtonSuchbaumGroesser", QStringLiteral("+"), QStringLiteral("Vergrößern"), links);
  SpeedButtonKleiner = knopf("SpeedButtonSuchbaumKleiner", QStringLiteral("−"), QStringLiteral("Verkleinern"), links);
  SpeedButtonEinpassen = knopf("SpeedButtonSuchbaumEinpassen", QStringLiteral("Einpassen"),
                               QStringLiteral("Den ganzen Baum zeigen"), links);
  CheckBoxAbgelehnte = new QCheckBox(QStringLiteral("Abgelehnte Züge zeigen"), links);
  CheckBoxAbgelehnte->setObjectName(QStringLiteral("CheckBoxAbgelehnte"));
  CheckBoxAbgelehnte->setChecked(true);
  leiste->addWidget(SpeedButtonGroesser);
  leiste->addWidget(SpeedButtonKleiner);
  leiste->addWidget(SpeedButtonEinpassen);
  leiste->addSpacing(12);
  leiste->addWidget(CheckBoxAbgelehnte);
  leiste->addStretch(1);
  linksLayout->addLayout(leiste);

  LabelSuchbaumHinweis = new QLabel(links);
  LabelSuchbaumHinweis->setObjectName(QStringLiteral("LabelSuchbaumHinweis"));
  LabelSuchbaumHinweis->setWordWrap(true);
  linksLayout->addWidget(LabelSuchbaumHinweis);

  ScrollBoxSuchbaum = new QScrollArea(links);
  ScrollBoxSuchbaum->setObjectName(QStringLiteral("ScrollBoxSuchbaum"));
  ScrollBoxSuchbaum->setBackgroundRole(QPalette::Base);
  ImageSuchbaum = new TSuchbaumBild(aufzeichnung, *ScrollBoxSuchbaum);
  ScrollBoxSuchbaum->setWidget(ImageSuchbaum);
  ScrollBoxSuchbaum->setWidgetResizable(false);
  linksLayout->addWidget(ScrollBoxSuchbaum, 1);

  auto* rechts = new QWidget(teiler);
  auto* rechtsLayout = new QVBoxLayout(rechts);
  rechtsLayout->setContentsMargins(6, 6, 6, 6);

  auto* legende = new QGroupBox(QStringLiteral("Farben"), rechts);
  auto* legendeLayout = new QVBoxLayout(legende);
  legendeLayout->setSpacing(2);
  legendeLayout->addWidget(legendenZeile(TSuchbaumBild::farbeWeg(), false, QStringLiteral("auf dem aktuellen Weg"), legende));
  legendeLayout->addWidget(legendenZeile(TSuchbaumBild::farbeZurueck(), false, QStringLiteral("zurückgenommen"), legende));
  legendeLayout->addWidget(legendenZeile(TSuchbaumBild::farbeLoesung(), false, QStringLiteral("Teil einer Lösung"), legende));
  legendeLayout->addWidget(
      legendenZeile(TSuchbaumBild::farbeSchranke(), false, QStringLiteral("durch die Schranke abgeschnitten"), legende));
  legendeLayout->addWidget(legendenZeile(TSuchbaumBild::farbeAbgelehnt(), true, QStringLiteral("abgelehnter Zug"), legende));
  auto* zahlHinweis = new QLabel(QStringLiteral("Im Knoten: Nummer des Kandidaten"), legende);
  zahlHinweis->setWordWrap(true);
  legendeLayout->addWidget(zahlHinweis);
  rechtsLayout->addWidget(legende);

  rechtsLayout->addWidget(new QLabel(QStringLiteral("Aktueller Weg:"), rechts));
  ListBoxSuchWeg = new QListWidget(rechts);
  ListBoxSuchWeg->setObjectName(QStringLiteral("ListBoxSuchWeg"));
  ListBoxSuchWeg->setSelectionMode(QAbstractItemView::NoSelection);
  ListBoxSuchWeg->setFocusPolicy(Qt::NoFocus);
  rechtsLayout->addWidget(ListBoxSuchWeg, 1);

  LabelSuchZahlen = new QLabel(rechts);
  LabelSuchZahlen->setObjectName(QStringLiteral("LabelSuchZahlen"));
  LabelSuchZahlen->setTextFormat(Qt::PlainText);
  rechtsLayout->addWidget(LabelSuchZahlen);
  rechtsLayout->addWidget(new QLabel(QStringLiteral("Knoten je Tiefe:"), rechts));
  balken = new TTiefenBalken(rechts);
  rechtsLayout->addWidget(balken);

  teiler->addWidget(links);
  teiler->addWidget(rechts);
  teiler->setStretchFactor(0, 3);
  teiler->setStretchFactor(1, 1);
  teiler->setSizes({640, 280});
  auto* ganz = new QVBoxLayout(this);
  ganz->setContentsMargins(0, 0, 0, 0);
  ganz->addWidget(teiler);

  connect(SpeedButtonGroesser, &QToolButton::clicked, this, [this] { ImageSuchbaum->zoomSetzen(ImageSuchbaum->zoom() * 1.25); });
  connect(SpeedButtonKleiner, &QToolButton::clicked, this, [this] { ImageSuchbaum->zoomSetzen(ImageSuchbaum->zoom() / 1.25); });
  connect(SpeedButtonEinpassen, &QToolButton::clicked, this, [this] { ImageSuchbaum->einpassen(); });
  connect(CheckBoxAbgelehnte, &QCheckBox::toggled, this, [this](bool an) { ImageSuchbaum->abgelehnteZeigen(an); });

  aktualisieren(false);
}

TSuchbaumAnsicht TFormSuchbaum::ansicht() const {
  return {ImageSuchbaum->zoom(), ScrollBoxSuchbaum->horizontalScrollBar()->value(),
          ScrollBoxSuchbaum->verticalScrollBar()->value()};
}

void TFormSuchbaum::ansichtSetzen(const TSuchbaumAnsicht& a) {
  ImageSuchbaum->zoomSetzen(a.zoom);
  ScrollBoxSuchbaum->horizontalScrollBar()->setValue(a.waagerecht);
  ScrollBoxSuchbaum->verticalScrollBar()->setValue(a.senkrecht);
}

void TFormSuchbaum::laufBeginnt(bool wirdAufgezeichnet) {
  ohneAufzeichnung = !wirdAufgezeichnet;
  schonGelaufen = true;
  gezeigterStand = UINT64_MAX;
  aktualisieren(false);
}

void TFormSuchbaum::aktualisieren(bool folgen) {
  if (aufzeichnung.stand() == gezeigterStand) return;
  gezeigterStand = aufzeichnung.stand();
  ImageSuchbaum->neuAufbauen();
  wegZeigen();
  zahlenZeigen();
  hinweisZeigen();
  if (folgen && aufzeichnung.laeuft()) ImageSuchbaum->aktuellenKnotenZeigen();
}

void TFormSuchbaum::hinweisZeigen() {
  const auto& z = aufzeichnung.zahlen();
  QString text;
  if (!aufzeichnung.hatBaum()) {
    if (ohneAufzeichnung) {
      text = QStringLiteral("Der Suchbaum wird ab dem nächsten Lauf aufgezeichnet.");
    } else if (!schonGelaufen) {
      text = QStringLiteral("Noch keine Suche: Der Baum erscheint, sobald eine Suche läuft.");
    }
  } else if (z.knotenGesamt > aufzeichnung.grenze()) {
    text = QStringLiteral("Der Baum hat %1 Knoten; gezeichnet sind die ersten %2.").arg(z.knotenGesamt).arg(aufzeichnung.grenze());
  }
  LabelSuchbaumHinweis->setText(text);
  LabelSuchbaumHinweis->setVisible(!text.isEmpty());
}

void TFormSuchbaum::wegZeigen() {
  const auto& weg = aufzeichnung.weg();
  // Only the lines that changed: the path grows and shrinks at its end.
  const int anzahl = static_cast<int>(weg.size());
  while (ListBoxSuchWeg->count() > anzahl) delete ListBoxSuchWeg->takeItem(ListBoxSuchWeg->count() - 1);
  for (int i = 0; i < anzahl; ++i) {
    const QString text = QStringLiteral("%1. %2").arg(i + 1).arg(QString::fromStdString(weg[static_cast<size_t>(i)].text));
    if (i < ListBoxSuchWeg->count()) {
      if (ListBoxSuchWeg->item(i)->text() != text) ListBoxSuchWeg->item(i)->setText(text);
    } else {
      ListBoxSuchWeg->addItem(text);
    }
  }
  if (anzahl > 0) ListBoxSuchWeg->scrollToItem(ListBoxSuchWeg->item(anzahl - 1));
}

void TFormSuchbaum::zahlenZeigen() {
  const auto& z = aufzeichnung.zahlen();
  LabelSuchZahlen->setText(QStringLiteral("Züge: %1\nzurückgenommen: %2\nabgelehnt: %3\nLösungen: %4\n"
                                          "durch die Schranke abgeschnitten: %5\ngrößte Tiefe: %6\nKnoten: %7")
                               .arg(gruppiert(z.gezogen), gruppiert(z.zurueckgenommen), gruppiert(z.abgelehnt),
                                    gruppiert(z.ziele), gruppiert(z.geschnitten), gruppiert(z.tiefste),
                                    gruppiert(z.knotenGesamt)));
  balken->setzen(z.jeTiefe);
}

void TFormSuchbaum::showEvent(QShowEvent* ereignis) {
  QWidget::showEvent(ereignis);
  if (ereignis->spontaneous()) return;
  gezeigterStand = UINT64_MAX;
  aktualisieren(false);
  emit sichtbarkeitGeaendert(true);
}

void TFormSuchbaum::hideEvent(QHideEvent* ereignis) {
  QWidget::hideEvent(ereignis);
  // Minimising the desktop hides the window without the user closing it.
  if (!ereignis->spontaneous()) emit sichtbarkeitGeaendert(false);
}
