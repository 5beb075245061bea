/*
 * Builds the Suchbaum window over a TSuchAufzeichnung. It shows the tree picture with zoom
 * buttons, a sentence on the last event, the engine's loop with its current line marked, a colour
 * legend, the current path, the counts and a bar chart of nodes per depth. aktualisieren is the
 * single refresh path: it rebuilds every part, but only when the recording's stand() differs from
 * the one last shown or a search is running. laufBeginnt and showEvent reset the shown stand to
 * UINT64_MAX so the next refresh is not skipped. Clicking a node replaces the path list with that
 * node's path until the next refresh.
 */
#include "app/FormSuchbaum.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QResizeEvent>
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
#include "backtracking/suchAblauf.h"

// The nodes per depth as a small bar chart: one bar per depth, the root's depth on the left.
class TTiefenBalken : public QWidget {
 public:
  // The minimum height keeps the bars readable when the right-hand column is crowded.
  explicit TTiefenBalken(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("ImageSuchTiefen"));
    setMinimumHeight(90);
  }
  // The counts are taken by value and moved in, and update() schedules a repaint.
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
    // The highest count is at least 1, so depths that all count zero draw flat bars instead of
    // dividing by zero.
    const int64_t hoechster = std::max<int64_t>(1, *std::max_element(jeTiefe.begin(), jeTiefe.end()));
    const QRectF flaeche = QRectF(rect()).adjusted(4, 4, -4, -4);
    // Each depth gets an equal slot, and its bar fills the middle 80 %. With an inner width of 400
    // and 8 depths, each slot is 50 wide and each bar 40 wide, starting 5 into its slot.
    const double breite = flaeche.width() / static_cast<double>(jeTiefe.size());
    p.setPen(Qt::NoPen);
    p.setBrush(TSuchbaumBild::farbeWeg());
    for (size_t i = 0; i < jeTiefe.size(); ++i) {
      // Bar heights are scaled to the highest count, so the fullest depth reaches the top of the
      // inner area.
      const double h = flaeche.height() * static_cast<double>(jeTiefe[i]) / static_cast<double>(hoechster);
      // At least one pixel wide, so a very deep tree still shows every bar.
      p.drawRect(QRectF(flaeche.left() + static_cast<double>(i) * breite + breite * 0.1, flaeche.bottom() - h,
                        std::max(1.0, breite * 0.8), h));
    }
  }

 private:
  std::vector<int64_t> jeTiefe;
};

namespace {
QToolButton* knopf(const char* name, const QString& text, const QString& hinweis, QWidget* eltern) {
  auto* b = new QToolButton(eltern);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(text);
  b->setToolTip(hinweis);
  b->setMinimumWidth(28);
  return b;
}

// The three sample shapes of the legend: a filled disc, a thick ring and a crossed circle.
enum class TMuster { voll, ring, kreuz };

// One line of the legend: a small sample of the colour and its meaning.
QWidget* legendenZeile(const QColor& farbe, TMuster muster, const QString& text, QWidget* eltern) {
  auto* zeile = new QWidget(eltern);
  auto* l = new QHBoxLayout(zeile);
  l->setContentsMargins(0, 0, 0, 0);
  auto* probe = new QLabel(zeile);
  QPixmap bild(16, 16);
  bild.fill(Qt::transparent);
  {
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    switch (muster) {
      // A white circle crossed in the given colour, matching how rejected candidates are marked.
      case TMuster::kreuz:
        p.setPen(QPen(farbe, 1.5));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(3, 3, 10, 10));
        p.drawLine(QPointF(5, 5), QPointF(11, 11));
        p.drawLine(QPointF(5, 11), QPointF(11, 5));
        break;
      // A thick ring in the given colour around a fill of the taken-back colour.
      case TMuster::ring:
        p.setPen(QPen(farbe, 3.0));
        p.setBrush(TSuchbaumBild::farbeZurueck());
        p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
        break;
      case TMuster::voll:
        p.setPen(QColor(0x70, 0x70, 0x70));
        p.setBrush(farbe);
        p.drawEllipse(QRectF(1, 1, 14, 14));
        break;
    }
  }
  probe->setPixmap(bild);
  l->addWidget(probe);
  auto* beschriftung = new QLabel(text, zeile);
  beschriftung->setWordWrap(true);
  l->addWidget(beschriftung, 1);
  return zeile;
}
}  // namespace

// Inserts a thin space (U+2009) before every third digit from the right, working on the digits
// without the sign. For example, 1234567 gives "1234 567" at i = 4 and then "1 234 567" at i = 1.
// A minus is put back in front.
QString zahlGruppiert(int64_t zahl) {
  QString ziffern = QString::number(zahl < 0 ? -zahl : zahl);
  for (int i = ziffern.size() - 3; i > 0; i -= 3) ziffern.insert(i, QChar(0x2009));
  return zahl < 0 ? QStringLiteral("-") + ziffern : ziffern;
}

TFormSuchbaum::TFormSuchbaum(TSuchAufzeichnung& a, QWidget* hauptfenster)
    : QWidget(hauptfenster, Qt::Window), aufzeichnung(a) {
  setObjectName(QStringLiteral("FormSuchbaum"));
  setWindowTitle(tr("Suchbaum"));
  resize(1000, 700);

  auto* teiler = new QSplitter(Qt::Horizontal, this);
  auto* links = new QWidget(teiler);
  auto* linksLayout = new QVBoxLayout(links);
  linksLayout->setContentsMargins(6, 6, 6, 6);
  auto* leiste = new QHBoxLayout;
  SpeedButtonGroesser = knopf("SpeedButtonSuchbaumGroesser", QStringLiteral("+"), tr("Vergrößern"), links);
  SpeedButtonKleiner = knopf("SpeedButtonSuchbaumKleiner", QStringLiteral("−"), tr("Verkleinern"), links);
  SpeedButtonEinpassen = knopf("SpeedButtonSuchbaumEinpassen", tr("Einpassen"),
                               tr("Den ganzen Baum zeigen, auch während er wächst"), links);
  // Checkable, because fit mode is a state: the picture keeps fitting while the tree grows, until
  // the user zooms by hand.
  SpeedButtonEinpassen->setCheckable(true);
  CheckBoxAbgelehnte = new QCheckBox(tr("Abgelehnte Züge zeigen"), links);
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
  // The picture draws from the recording and is given the scroll area it lives in.
  ImageSuchbaum = new TSuchbaumBild(aufzeichnung, *ScrollBoxSuchbaum);
  ScrollBoxSuchbaum->setWidget(ImageSuchbaum);
  // The picture keeps the size its zoom gives it, and the scroll area scrolls over it instead of
  // stretching it.
  ScrollBoxSuchbaum->setWidgetResizable(false);
  linksLayout->addWidget(ScrollBoxSuchbaum, 1);

  // What just happened, in words, and where in the engine's loop: read from the back of a room.
  LabelSuchEreignis = new QLabel(links);
  LabelSuchEreignis->setObjectName(QStringLiteral("LabelSuchEreignis"));
  LabelSuchEreignis->setWordWrap(true);
  LabelSuchEreignis->setTextFormat(Qt::PlainText);
  LabelSuchEreignis->setFrameShape(QFrame::StyledPanel);
  LabelSuchEreignis->setMargin(4);
  LabelSuchEreignis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont ereignisSchrift = LabelSuchEreignis->font();
  // A font has either a point size or a pixel size. Whichever one is set is enlarged by 15 %.
  if (ereignisSchrift.pointSizeF() > 0) {
    ereignisSchrift.setPointSizeF(ereignisSchrift.pointSizeF() * 1.15);
  } else {
    ereignisSchrift.setPixelSize(ereignisSchrift.pixelSize() * 115 / 100);
  }
  LabelSuchEreignis->setFont(ereignisSchrift);
  // Room for four lines whatever the sentence: the tree above must not jump from pause to pause.
  LabelSuchEreignis->setFixedHeight(4 * QFontMetrics(ereignisSchrift).lineSpacing() + 2 * 4 + 4);
  linksLayout->addWidget(LabelSuchEreignis);
  linksLayout->addWidget(new QLabel(tr("Ablauf:"), links));
  ListBoxAblauf = new QListWidget(links);
  ListBoxAblauf->setObjectName(QStringLiteral("ListBoxAblauf"));
  ListBoxAblauf->setFocusPolicy(Qt::NoFocus);
  ListBoxAblauf->setSelectionMode(QAbstractItemView::SingleSelection);
  // A fixed-width font keeps the indentation of the loop's lines aligned.
  ListBoxAblauf->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  ListBoxAblauf->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tall enough for nine lines plus 12 for the frame.
  ListBoxAblauf->setFixedHeight(9 * QFontMetrics(ListBoxAblauf->font()).lineSpacing() + 12);
  // The line is the program's, not the user's: clicks do not move it.
  ListBoxAblauf->setAttribute(Qt::WA_TransparentForMouseEvents);
  linksLayout->addWidget(ListBoxAblauf);

  auto* rechts = new QWidget(teiler);
  auto* rechtsLayout = new QVBoxLayout(rechts);
  rechtsLayout->setContentsMargins(6, 6, 6, 6);

  auto* legende = new QGroupBox(tr("Farben"), rechts);
  auto* legendeLayout = new QVBoxLayout(legende);
  legendeLayout->setSpacing(2);
  legendeLayout->addWidget(legendenZeile(TSuchbaumBild::farbeWeg(), TMuster::voll, tr("auf dem aktuellen Weg"), legende));
  legendeLayout->addWidget(legendenZeile(TSuchbaumBild::farbeZurueck(), TMuster::voll, tr("zurückgenommen"), legende));
  legendeLayout->addWidget(legendenZeile(TSuchbaumBild::farbeLoesung(), TMuster::ring, tr("Teil einer Lösung"), legende));
  legendeLayout->addWidget(
      legendenZeile(TSuchbaumBild::farbeSchranke(), TMuster::voll, tr("durch die Schranke abgeschnitten"), legende));
  legendeLayout->addWidget(legendenZeile(TSuchbaumBild::farbeAbgelehnt(), TMuster::kreuz, tr("abgelehnte Kandidaten (✗ 3: drei; Klick öffnet sie)"), legende));
  legendeLayout->addWidget(legendenZeile(TSuchbaumBild::farbeLetzter(), TMuster::voll, tr("zuletzt geschehen"), legende));
  auto* zahlHinweis = new QLabel(tr("Im Knoten: der Zug; Klick zeigt seinen Weg"), legende);
  zahlHinweis->setWordWrap(true);
  legendeLayout->addWidget(zahlHinweis);
  rechtsLayout->addWidget(legende);

  LabelSuchWeg = new QLabel(tr("Aktueller Weg:"), rechts);
  LabelSuchWeg->setObjectName(QStringLiteral("LabelSuchWeg"));
  rechtsLayout->addWidget(LabelSuchWeg);
  ListBoxSuchWeg = new QListWidget(rechts);
  ListBoxSuchWeg->setObjectName(QStringLiteral("ListBoxSuchWeg"));
  ListBoxSuchWeg->setSelectionMode(QAbstractItemView::NoSelection);
  ListBoxSuchWeg->setFocusPolicy(Qt::NoFocus);
  rechtsLayout->addWidget(ListBoxSuchWeg, 1);

  LabelSuchZahlen = new QLabel(rechts);
  LabelSuchZahlen->setObjectName(QStringLiteral("LabelSuchZahlen"));
  LabelSuchZahlen->setTextFormat(Qt::PlainText);
  rechtsLayout->addWidget(LabelSuchZahlen);
  rechtsLayout->addWidget(new QLabel(tr("Knoten je Tiefe:"), rechts));
  balken = new TTiefenBalken(rechts);
  rechtsLayout->addWidget(balken);

  teiler->addWidget(links);
  teiler->addWidget(rechts);
  // The tree side gets three parts of any extra width and the side panel one.
  teiler->setStretchFactor(0, 3);
  teiler->setStretchFactor(1, 1);
  teiler->setSizes({700, 300});
  auto* ganz = new QVBoxLayout(this);
  ganz->setContentsMargins(0, 0, 0, 0);
  ganz->addWidget(teiler);

  // Each click zooms by a factor of 1.25, and any manual zoom leaves fit mode.
  connect(SpeedButtonGroesser, &QToolButton::clicked, this, [this] {
    ImageSuchbaum->zoomSetzen(ImageSuchbaum->zoom() * 1.25);
    SpeedButtonEinpassen->setChecked(false);
  });
  connect(SpeedButtonKleiner, &QToolButton::clicked, this, [this] {
    ImageSuchbaum->zoomSetzen(ImageSuchbaum->zoom() / 1.25);
    SpeedButtonEinpassen->setChecked(false);
  });
  // Turning fit mode off goes back to a zoom of 1.0.
  connect(SpeedButtonEinpassen, &QToolButton::clicked, this, [this](bool an) {
    if (an) {
      ImageSuchbaum->einpassen();
    } else {
      ImageSuchbaum->zoomSetzen(1.0);
    }
  });
  // The note is refreshed too, because it mentions stored rejected candidates only while they are
  // shown.
  connect(CheckBoxAbgelehnte, &QCheckBox::toggled, this, [this](bool an) {
    ImageSuchbaum->abgelehnteZeigen(an);
    hinweisZeigen();
  });
  connect(ImageSuchbaum, &TSuchbaumBild::knotenGeklickt, this, &TFormSuchbaum::knotenWegZeigen);

  // Fills every part once, so the window opens with its note and empty counts.
  aktualisieren(false);
}

// A snapshot of zoom, fit mode and both scroll positions. ansichtSetzen restores it.
TSuchbaumAnsicht TFormSuchbaum::ansicht() const {
  return {ImageSuchbaum->zoom(), ImageSuchbaum->eingepasst(), ScrollBoxSuchbaum->horizontalScrollBar()->value(),
          ScrollBoxSuchbaum->verticalScrollBar()->value()};
}

// The zoom is set before the scroll bars, because the scroll ranges depend on the picture's size.
void TFormSuchbaum::ansichtSetzen(const TSuchbaumAnsicht& a) {
  if (a.eingepasst) {
    ImageSuchbaum->einpassen();
  } else {
    ImageSuchbaum->zoomSetzen(a.zoom);
  }
  SpeedButtonEinpassen->setChecked(a.eingepasst);
  ScrollBoxSuchbaum->horizontalScrollBar()->setValue(a.waagerecht);
  ScrollBoxSuchbaum->verticalScrollBar()->setValue(a.senkrecht);
}

void TFormSuchbaum::laufBeginnt(bool wirdAufgezeichnet) {
  ohneAufzeichnung = !wirdAufgezeichnet;
  schonGelaufen = true;
  // Resetting the shown stand keeps the check in aktualisieren from skipping the rebuild for the
  // new run.
  gezeigterStand = UINT64_MAX;
  aktualisieren(false);
}

void TFormSuchbaum::laufEndet() {
  // A hidden window skips the refresh. showEvent rebuilds it when the window is shown.
  if (!isVisible()) return;
  aktualisieren(false);
  // In fit mode the whole tree is already in view, and without a tree there is nothing to scroll
  // to.
  if (ImageSuchbaum->eingepasst() || !aufzeichnung.hatBaum()) return;
  // The solution's path: the deepest stored move of the first solution (or the path that
  // stands), else the root.
  const auto& knoten = aufzeichnung.alleKnoten();
  // When the current node is at the root or not set and the root belongs to a solution, the loop
  // goes down. At each level it takes the first child marked as part of a solution, until none is
  // left. For example, root → child 3 → child 7 ends at 7.
  int32_t ziel = aufzeichnung.aktuellerKnoten();
  if (ziel <= 0 && !knoten.empty() && knoten.front().loesung) {
    ziel = 0;
    for (bool tiefer = true; tiefer;) {
      tiefer = false;
      for (int32_t kind : aufzeichnung.kinder(ziel)) {
        if (knoten[static_cast<size_t>(kind)].loesung) {
          ziel = kind;
          tiefer = true;
          break;
        }
      }
    }
  }
  // A negative node falls back to the root.
  ImageSuchbaum->knotenZeigen(std::max(ziel, 0));
}

void TFormSuchbaum::aktualisieren(bool folgen) {
  // While a search runs its deeper depths may only be counted, which leaves no mark on stand().
  if (aufzeichnung.stand() == gezeigterStand && !aufzeichnung.laeuft()) return;
  aufzeichnung.worteErgaenzen();
  gezeigterStand = aufzeichnung.stand();
  // The selection is dropped because a clicked node's path would no longer match the rebuilt tree
  // and list.
  ImageSuchbaum->auswahlSetzen(-1);
  ImageSuchbaum->neuAufbauen();
  wegZeigen();
  zahlenZeigen();
  hinweisZeigen();
  ablaufZeigen();
  // Only with folgen does a running search scroll the view to the newest node, and never in fit
  // mode, which already shows everything.
  if (folgen && aufzeichnung.laeuft() && !ImageSuchbaum->eingepasst()) ImageSuchbaum->aktuellenKnotenZeigen();
}

// The first matching case picks the note. With a tree present, the note only tells how much of the
// search was stored. An empty text hides the label.
void TFormSuchbaum::hinweisZeigen() {
  const auto& z = aufzeichnung.zahlen();
  QString text;
  if (aufzeichnung.ohneSuche()) {
    text = tr("Dieses Verfahren probiert nicht und nimmt nichts zurück: es hat keinen Suchbaum.");
  } else if (ohneAufzeichnung && !aufzeichnung.laeuft()) {
    text = tr("Der Suchbaum wird ab der nächsten Suche aufgezeichnet.");
  } else if (aufzeichnung.unterbrochen()) {
    text = tr("Das Fenster war während der Suche geschlossen: Der Baum endet dort.");
  } else if (!aufzeichnung.hatBaum()) {
    if (!schonGelaufen) text = tr("Noch keine Suche: Der Baum erscheint, sobald eine Suche läuft.");
  } else {
    QStringList teile;
    if (z.gezogen > z.zuegeGespeichert)
      teile << tr("Die Suche hat %1 Züge gemacht; gezeichnet sind die ersten %2.")
                   .arg(zahlGruppiert(z.gezogen), zahlGruppiert(z.zuegeGespeichert));
    if (CheckBoxAbgelehnte->isChecked() && z.abgelehnt > z.abgelehnteGespeichert)
      teile << tr("Von %1 abgelehnten Kandidaten sind die ersten %2 gespeichert.")
                   .arg(zahlGruppiert(z.abgelehnt), zahlGruppiert(z.abgelehnteGespeichert));
    text = teile.join(QLatin1Char(' '));
  }
  LabelSuchbaumHinweis->setText(text);
  LabelSuchbaumHinweis->setVisible(!text.isEmpty());
}

// The loop's lines are rebuilt only when their count or first line differ, which happens when
// another kind of search is recorded.
void TFormSuchbaum::ablaufZeigen() {
  const auto& zeilen = suchAblauf::zeilen(aufzeichnung.suchArt());
  if (ListBoxAblauf->count() != static_cast<int>(zeilen.size()) ||
      ListBoxAblauf->item(0)->text() != QString::fromStdString(zeilen.front())) {
    ListBoxAblauf->clear();
    for (const auto& z : zeilen) ListBoxAblauf->addItem(QString::fromStdString(z));
  }
  // Without a tree no line is current. The row is set to -1 and the selection cleared, so no line
  // stays marked.
  const int32_t aktuell = aufzeichnung.hatBaum() ? suchAblauf::aktuelleZeile(aufzeichnung) : -1;
  ListBoxAblauf->setCurrentRow(aktuell);
  if (aktuell < 0) ListBoxAblauf->clearSelection();
  LabelSuchEreignis->setText(QString::fromStdString(suchAblauf::satz(aufzeichnung)));
}

void TFormSuchbaum::wegZeigen() {
  LabelSuchWeg->setText(tr("Aktueller Weg:"));
  QStringList zeilen;
  const std::string& start = aufzeichnung.startText();
  if (!start.empty()) {
    // The start line gets a number when wegNummer(-1) gives one, and is labelled Start otherwise.
    const int32_t startNummer = aufzeichnung.wegNummer(-1);
    zeilen << (startNummer > 0 ? QStringLiteral("%1. %2").arg(startNummer).arg(QString::fromStdString(start))
                               : tr("Start: %1").arg(QString::fromStdString(start)));
  }
  for (const auto& schritt : aufzeichnung.weg()) {
    // Steps without words are shown by their counter, counted from 1.
    const QString text = schritt.mitWorten ? QString::fromStdString(schritt.text)
                                           : tr("Kandidat %1").arg(schritt.zaehler + 1);
    zeilen << QStringLiteral("%1. %2").arg(aufzeichnung.wegNummer(schritt.versuchNr)).arg(text);
  }
  // Only the lines that changed: the path grows and shrinks at its end.
  const int anzahl = static_cast<int>(zeilen.size());
  while (ListBoxSuchWeg->count() > anzahl) delete ListBoxSuchWeg->takeItem(ListBoxSuchWeg->count() - 1);
  // Existing items are only retitled, and new ones appended. Removing surplus items from the end
  // first keeps the list's scroll position steady.
  for (int i = 0; i < anzahl; ++i) {
    if (i < ListBoxSuchWeg->count()) {
      if (ListBoxSuchWeg->item(i)->text() != zeilen[i]) ListBoxSuchWeg->item(i)->setText(zeilen[i]);
    } else {
      ListBoxSuchWeg->addItem(zeilen[i]);
    }
  }
  if (anzahl > 0) ListBoxSuchWeg->scrollToItem(ListBoxSuchWeg->item(anzahl - 1));
}

// The clicked node is marked in the picture, and its path from the root replaces the current path
// in the list.
void TFormSuchbaum::knotenWegZeigen(int32_t knoten) {
  ImageSuchbaum->auswahlSetzen(knoten);
  ListBoxSuchWeg->clear();
  // A click on the root or on no node returns to the current path.
  if (knoten <= 0) {
    wegZeigen();
    return;
  }
  LabelSuchWeg->setText(tr("Weg zum gewählten Knoten:"));
  const auto& alle = aufzeichnung.alleKnoten();
  for (int32_t k : aufzeichnung.wegZu(knoten)) {
    const auto& n = alle[static_cast<size_t>(k)];
    ListBoxSuchWeg->addItem(QStringLiteral("%1. %2").arg(aufzeichnung.wegNummer(n.versuchNr)).arg(QString::fromStdString(aufzeichnung.text(k))));
  }
}

void TFormSuchbaum::zahlenZeigen() {
  const auto& z = aufzeichnung.zahlen();
  LabelSuchZahlen->setText(tr("Züge: %1\nzurückgenommen: %2\nabgelehnt: %3\nLösungen: %4\n"
                              "durch die Schranke abgeschnitten: %5\ngrößte Tiefe: %6\nKnoten: %7")
                               .arg(zahlGruppiert(z.gezogen), zahlGruppiert(z.zurueckgenommen), zahlGruppiert(z.abgelehnt),
                                    zahlGruppiert(z.ziele), zahlGruppiert(z.geschnitten), zahlGruppiert(z.tiefste),
                                    zahlGruppiert(z.knotenGesamt)));
  // The same per-depth counts feed the bar chart.
  balken->setzen(z.jeTiefe);
}

void TFormSuchbaum::showEvent(QShowEvent* ereignis) {
  QWidget::showEvent(ereignis);
  // A spontaneous show, such as a restore from minimised, does not rebuild or tell anyone.
  if (ereignis->spontaneous()) return;
  // Forces a full rebuild, because laufEndet skips the refresh while the window is hidden.
  gezeigterStand = UINT64_MAX;
  aktualisieren(false);
  emit sichtbarkeitGeaendert(true);
}

void TFormSuchbaum::hideEvent(QHideEvent* ereignis) {
  QWidget::hideEvent(ereignis);
  // Minimising the desktop hides the window without the user closing it.
  if (!ereignis->spontaneous()) emit sichtbarkeitGeaendert(false);
}

// In fit mode the tree is fitted again to the new size.
void TFormSuchbaum::resizeEvent(QResizeEvent* ereignis) {
  QWidget::resizeEvent(ereignis);
  if (ImageSuchbaum->eingepasst()) ImageSuchbaum->einpassen();
}
