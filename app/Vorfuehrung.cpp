/*
 * Creates the demonstration controls on the given content widget and keeps them in step with
 * persisted settings. The constructor builds the toggle button, slider and two labels and loads
 * the saved state. Later user changes refresh the speed label, store both values and emit
 * geaendert. verzoegerung turns the slider position into a pause length. zaehlerText formats move
 * counts with grouped digits and an optional duration in the locale's decimal style.
 */
#include "app/Vorfuehrung.h"

#include <QLabel>
#include <QLocale>
#include <QSettings>
#include <QSlider>
#include <algorithm>

#include "app/Steuerelemente.h"

namespace {
// Every call opens a fresh QSettings under the same organisation and application names as the main
// window's settings, so both share one store.
QSettings einstellungen() { return QSettings(QStringLiteral("Knobelwerk"), QStringLiteral("Knobelwerk")); }
const QString schluesselAutomatisch = QStringLiteral("Demonstration/automatisch");
const QString schluesselTempo = QStringLiteral("Demonstration/tempo");

// Thousands grouped by blanks, as in "17 739 767".
QString gruppiert(int64_t zahl) {
  // The sign is handled apart, so grouping only ever sees digits.
  QString ziffern = QString::number(zahl < 0 ? -zahl : zahl);
  // With 17739767 (8 digits), blanks go in at 5 and then at 2, giving "17 739 767". The condition
  // i > 0 avoids a leading blank: "123" gets none.
  for (int i = ziffern.size() - 3; i > 0; i -= 3) ziffern.insert(i, QLatin1Char(' '));
  return zahl < 0 ? QLatin1Char('-') + ziffern : ziffern;
}
}  // namespace

TVorfuehrung::TVorfuehrung(QWidget* inhalt) : QObject(inhalt) {
  setObjectName(QStringLiteral("Vorfuehrung"));
  // Tag 1: like the run buttons, it stays usable while a run locks the window.
  BitBtnAutomatisch = new TBitBtn(tr("Automatisch"), inhalt, 1);
  BitBtnAutomatisch->setObjectName(QStringLiteral("BitBtnAutomatisch"));
  BitBtnAutomatisch->setCheckable(true);
  BitBtnAutomatisch->setFocusPolicy(Qt::NoFocus);
  BitBtnAutomatisch->setToolTip(tr("Die Demonstration läuft von selbst weiter (Leertaste)"));
  BitBtnAutomatisch->setGeometry(368, 32, 97, 25);

  TrackBarTempo = new QSlider(Qt::Horizontal, inhalt);
  TrackBarTempo->setObjectName(QStringLiteral("TrackBarTempo"));
  // 51 is the "as fast as possible" position.
  TrackBarTempo->setRange(tempoMin, tempoMax);
  TrackBarTempo->setFocusPolicy(Qt::NoFocus);
  TrackBarTempo->setToolTip(tr("Schritte je Sekunde"));
  TrackBarTempo->setGeometry(566, 34, 100, 21);

  LabelTempo = new QLabel(inhalt);
  LabelTempo->setObjectName(QStringLiteral("LabelTempo"));
  LabelTempo->setGeometry(672, 36, 120, 16);

  LabelZuege = new QLabel(inhalt);
  LabelZuege->setObjectName(QStringLiteral("LabelZuege"));
  LabelZuege->setGeometry(796, 36, 285, 16);
  LabelZuege->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  const QSettings s = einstellungen();
  BitBtnAutomatisch->setChecked(s.value(schluesselAutomatisch, false).toBool());
  // A stored value out of range, or unreadable (toInt gives 0), is clamped: 0 becomes 1 and 80
  // becomes 51.
  TrackBarTempo->setValue(std::clamp(s.value(schluesselTempo, tempoStart).toInt(), tempoMin, tempoMax));
  // Set by hand because valueChanged is connected only further down.
  tempoTextSetzen();

  // Connected after loading, so restoring the saved state neither writes it back nor emits
  // geaendert.
  connect(BitBtnAutomatisch, &QPushButton::toggled, this, [this] {
    merken();
    emit geaendert();
  });
  connect(TrackBarTempo, &QSlider::valueChanged, this, [this] {
    tempoTextSetzen();
    merken();
    emit geaendert();
  });
}

bool TVorfuehrung::automatisch() const { return BitBtnAutomatisch->isChecked(); }

void TVorfuehrung::automatischSetzen(bool an) { BitBtnAutomatisch->setChecked(an); }

int TVorfuehrung::tempo() const { return TrackBarTempo->value(); }

void TVorfuehrung::tempoSetzen(int schritteJeSekunde) { TrackBarTempo->setValue(schritteJeSekunde); }

std::chrono::milliseconds TVorfuehrung::verzoegerung() const {
  // The top position means no pause at all.
  if (tempo() >= tempoMax) return std::chrono::milliseconds(0);
  // Whole milliseconds: tempo 5 gives 200 ms, 3 gives 333 ms and 50 gives 20 ms. The range starts
  // at 1, so the divisor is never 0.
  return std::chrono::milliseconds(1000 / tempo());
}

void TVorfuehrung::tempoTextSetzen() {
  const int t = tempo();
  LabelTempo->setText(t >= tempoMax ? tr("so schnell wie möglich")
                      : t == 1      ? tr("1 Schritt je Sekunde")
                                    : tr("%1 Schritte je Sekunde").arg(t));
}

// Both values are written on each change, including the one that did not change.
void TVorfuehrung::merken() const {
  QSettings s = einstellungen();
  s.setValue(schluesselAutomatisch, automatisch());
  s.setValue(schluesselTempo, tempo());
}

QString TVorfuehrung::zaehlerText(const TZugZaehler& zaehler, std::optional<double> sekunden) {
  // The counts are grouped by blanks: 1234 moves show as "1 234".
  QString text = tr("Züge: %1, zurückgenommen: %2").arg(gruppiert(zaehler.gemacht), gruppiert(zaehler.zurueckgenommen));
  if (sekunden) {
    // The decimal sign of the program's language: "1,5 s" ("1.5 s").
    QLocale hier;
    // Without grouping, 1234.5 seconds read "1234,5" where the decimal sign is a comma, so the
    // duration never mixes in the locale's thousands separator.
    hier.setNumberOptions(QLocale::OmitGroupSeparator);
    // One decimal place: 2 seconds show as "2.0 s" or "2,0 s", depending on the locale.
    text += QStringLiteral(", %1 s").arg(hier.toString(*sekunden, 'f', 1));
  }
  return text;
}

void TVorfuehrung::zaehlerZeigen(const TZugZaehler& zaehler, std::optional<double> sekunden) {
  LabelZuege->setText(zaehlerText(zaehler, sekunden));
}

void TVorfuehrung::zaehlerLeeren() { LabelZuege->clear(); }
