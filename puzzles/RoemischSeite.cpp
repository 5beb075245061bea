#include "puzzles/RoemischSeite.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSpinBox>

#include "app/LeinwandWidget.h"
#include "app/Seitenbau.h"
#include "app/Dialoge.h"
#include "app/Steuerelemente.h"

namespace {
constexpr int startBreite = 400;
constexpr int startHoehe = 180;

// A size of the drawing in pixels, in steps of one cell.
QSpinBox* massEdit(QWidget* seite, const char* name, int x, int y, int maximum, int wert) {
  QSpinBox* s = seitenbau::spinEdit(seite, name, x, y, 65, zellMass, maximum, wert);
  s->setSingleStep(zellMass);
  // A typed size takes effect with Enter or on leaving the field, not at every digit.
  s->setKeyboardTracking(false);
  return s;
}

// A small picture of the tile kind in its colour and proportions, so that the check box shows
// which tiles of the drawing it stands for.
QIcon fliesenSymbol(int32_t sorte) {
  const TSorte& s = sortenTabelle[static_cast<std::size_t>(sorte)];
  constexpr int seite = 18;
  QPixmap pm(seite, seite);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  const int w = s.breite * seite / 60;
  const int h = s.hoehe * seite / 60;
  const QRect fliese((seite - w) / 2, (seite - h) / 2, w, h);
  p.fillRect(fliese, Qt::black);
  p.fillRect(fliese.adjusted(1, 1, -1, -1), QColor::fromRgb(s.farbe));
  p.end();
  // In colour during a run too, when the check box is locked and the pupil watches the tiles.
  QIcon symbol(pm);
  symbol.addPixmap(pm, QIcon::Disabled);
  return symbol;
}
}  // namespace

TRoemischSeite::TRoemischSeite(TSeitenHost& h)
    : TSeite(h, "TabSheetVerbund", tr("Verbund"), tr("Verbund")) {
  QWidget* seite = blatt();

  LabelVerbundBreite = seitenbau::label(seite, "LabelVerbundBreite", tr("Breite"), 24, 16);
  SpinEditVerbundBreite = massEdit(seite, "SpinEditVerbundBreite", 24, 34, maxSpalten * zellMass, startBreite);
  LabelVerbundHoehe = seitenbau::label(seite, "LabelVerbundHoehe", tr("Höhe"), 104, 16);
  SpinEditVerbundHoehe = massEdit(seite, "SpinEditVerbundHoehe", 104, 34, 180, startHoehe);

  ImageVerbund = new TLeinwandWidget(startBreite, startHoehe, seite);
  ImageVerbund->setObjectName(QStringLiteral("ImageVerbund"));
  // The drawing has a border of its own.
  ImageVerbund->setFrameStyle(QFrame::NoFrame);
  ImageVerbund->anBildAnpassen();
  ImageVerbund->move(24, 72);

  PanelFliesenSorte = new QFrame(seite);
  PanelFliesenSorte->setObjectName(QStringLiteral("PanelFliesenSorte"));
  PanelFliesenSorte->setFrameStyle(QFrame::Panel | QFrame::Raised);
  PanelFliesenSorte->setGeometry(448, 72, 105, 128);
  auto checkBox = [&](const char* name, const QString& caption, int32_t sorte, int nr) {
    QCheckBox* c = seitenbau::checkBox(PanelFliesenSorte, name, caption, 12, 8 + nr * 23, 85);
    c->resize(85, 20);  // room for the picture
    c->setIcon(fliesenSymbol(sorte));
    c->setIconSize(QSize(18, 18));
    connect(c, &QCheckBox::toggled, this, &TRoemischSeite::fliesenSortenMengeSetzen);
    return c;
  };
  CheckBox6060 = checkBox("CheckBox6060", QStringLiteral("60*60"), 0, 0);
  CheckBox6040 = checkBox("CheckBox6040", QStringLiteral("60*40"), 1, 1);
  CheckBox4040 = checkBox("CheckBox4040", QStringLiteral("40*40"), 3, 2);
  CheckBox4020 = checkBox("CheckBox4020", QStringLiteral("40*20"), 4, 3);
  CheckBox2020 = checkBox("CheckBox2020", QStringLiteral("20*20"), 6, 4);
  for (QCheckBox* c : {CheckBox6040, CheckBox4040, CheckBox4020}) {
    const QSignalBlocker still(c);
    c->setChecked(true);
  }

  MemoVerbund = seitenbau::memo(seite, "MemoVerbund", 576, 72, 265, 89,
                                // One text for the translation, its lines as they always were.
                                tr("Die Terrasse soll mit Fliesen aus der \n"
                                   "nebenstehenden Auswahl\n"
                                   "im römischen Verbund gefliest werden, d. h. \n"
                                   "keine Fuge darf länger als 140 sein \n"
                                   "und es dürfen keine Kreuzfugen entstehen.")
                                    .split(QLatin1Char('\n')));
  BitBtnVerbundOne = seitenbau::bitBtn(seite, "BitBtnVerbundOne", tr("Eine Lösung"), 576, 176);
  BitBtnDemoVerbundOne = seitenbau::bitBtn(seite, "BitBtnDemoVerbundOne", tr("Demonstration"), 576, 208);
  BitBtnDemoVerbundOne->setToolTip(tr("Demonstration einer Lösung"));

  connect(SpinEditVerbundBreite, &QSpinBox::valueChanged, this, &TRoemischSeite::SpinEditVerbundBreiteChange);
  connect(SpinEditVerbundHoehe, &QSpinBox::valueChanged, this, &TRoemischSeite::SpinEditVerbundHoeheChange);
  connect(BitBtnVerbundOne, &QPushButton::clicked, this, &TRoemischSeite::BitBtnVerbundOneClick);
  connect(BitBtnDemoVerbundOne, &QPushButton::clicked, this, &TRoemischSeite::BitBtnDemoVerbundOneClick);

  fliesenSortenMengeSetzen();
  graphikRoemVerbund = std::make_unique<TGraphikRoemVerbundOne>(ImageVerbund->leinwand(), fliesenSortenMenge);
}

TRoemischSeite::~TRoemischSeite() = default;

bool* TRoemischSeite::abbruchZiel() { return graphikRoemVerbund ? &graphikRoemVerbund->abbruch : nullptr; }

void TRoemischSeite::bildGroesseSetzen() {
  ImageVerbund->leinwand().groesseSetzen(SpinEditVerbundBreite->value(), SpinEditVerbundHoehe->value());
  ImageVerbund->anBildAnpassen();
  graphikRoemVerbund->verbundZeichenflaecheClear();
}

void TRoemischSeite::SpinEditVerbundBreiteChange() { bildGroesseSetzen(); }

void TRoemischSeite::SpinEditVerbundHoeheChange() { bildGroesseSetzen(); }

void TRoemischSeite::fliesenSortenMengeSetzen() {
  TSortenMenge menge;
  if (CheckBox6060->isChecked()) menge.hinzufuegen(0);
  if (CheckBox6040->isChecked()) {
    menge.hinzufuegen(1);
    menge.hinzufuegen(2);
  }
  if (CheckBox4040->isChecked()) menge.hinzufuegen(3);
  if (CheckBox4020->isChecked()) {
    menge.hinzufuegen(4);
    menge.hinzufuegen(5);
  }
  if (CheckBox2020->isChecked()) menge.hinzufuegen(6);
  fliesenSortenMenge = menge;
}

void TRoemischSeite::BitBtnVerbundOneClick() { verbundSuchen(false); }

void TRoemischSeite::BitBtnDemoVerbundOneClick() {
  host.demonstrieren([this] { verbundSuchen(true); });
}

void TRoemischSeite::verbundSuchen(bool demo) {
  // Unfavourable sizes search long: the cancel button is armed even without a demonstration.
  const auto lauf = host.laufBeginnen(*this, {.demonstration = demo, .knoepfe = TButtonSorte::abbrechen});
  // The new solver takes the image's size as the terrace's and clears it. It is in place
  // before any event is processed, so that a cancel always reaches the search it means.
  graphikRoemVerbund.reset();
  graphikRoemVerbund = std::make_unique<TGraphikRoemVerbundOne>(ImageVerbund->leinwand(), fliesenSortenMenge);
  graphikRoemVerbund->laufSteuerungSetzen(host.laufSteuerung());
  host.laufSteuerung().meldung(tr("Bitte warten").toStdString());
  host.ereignisseSofortVerarbeiten();
  bool erfolgreich = false;
  graphikRoemVerbund->sucheEineLoesung(erfolgreich);
  if (graphikRoemVerbund->abbruch) {
    graphikRoemVerbund->verbundZeichenflaecheClear();
  } else if (erfolgreich) {
    graphikRoemVerbund->ausgeben(*graphikRoemVerbund->aktuelleLoesung);
  } else {
    host.dialoge().information(tr("Es gibt keine Lösung"));
  }
  host.laufSteuerung().meldung(std::string());
}

std::vector<TBildTeil> TRoemischSeite::bildTeile() const {
  return {{ImageVerbund}};
}
