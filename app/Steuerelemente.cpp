/*
 * Constructors of the tagged push button, the auto-raised tool button and the arrow pair, plus a
 * factory for tool bar buttons. TUpDown keeps its own position; each arrow click goes through
 * schritt, which writes the new number into the buddy edit, if any, and then emits klick.
 */
#include "app/Steuerelemente.h"

#include <QVBoxLayout>

TBitBtn::TBitBtn(const QString& caption, QWidget* parent, int tag) : QPushButton(caption, parent), tagWert(tag) {}

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent) { setAutoRaise(true); }

TSpeedButton* werkzeugKnopf(QWidget* leiste, const char* name, const QString& hinweis, const QIcon& bild, int x,
                            int breite) {
  auto* b = new TSpeedButton(leiste);
  b->setObjectName(QString::fromLatin1(name));
  b->setToolTip(hinweis);
  b->setIcon(bild);
  b->setIconSize(QSize(20, 20));
  // y is fixed at 2, so every tool bar button sits on one row; only x and width vary.
  b->setGeometry(x, 2, breite, 25);
  return b;
}

TUpDown::TUpDown(int minimum, int maximum, int position, QWidget* parent, QLineEdit* buddy)
    : QWidget(parent), hoch(new QToolButton(this)), runter(new QToolButton(this)), partner(buddy),
      min(minimum), max(maximum), pos(position) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  hoch->setArrowType(Qt::UpArrow);
  runter->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {hoch, runter}) {
    b->setFocusPolicy(Qt::NoFocus);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    b->setAutoRepeat(true);
    layout->addWidget(b);
  }
  connect(hoch, &QToolButton::clicked, this, [this] { schritt(true); });
  connect(runter, &QToolButton::clicked, this, [this] { schritt(false); });
  // The buddy shows the starting position at once, before any click.
  if (partner) partner->setText(QString::number(pos));
}

void TUpDown::schritt(bool nachOben) {
  const int neu = nachOben ? pos + 1 : pos - 1;
  // At a bound the step is dropped: with max 5 and pos 5 the up arrow changes nothing and klick is
  // not emitted.
  if (neu < min || neu > max) return;
  pos = neu;
  if (partner) partner->setText(QString::number(pos));
  emit klick(nachOben);
}
