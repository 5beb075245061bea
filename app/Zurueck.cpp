#include "app/Zurueck.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include "app/Steuerelemente.h"

TZurueck::TZurueck(TBitBtn* k, QWidget* a, TFormSuchbaum* s, std::function<void()> ab, std::function<void()> ent,
                   QObject* eltern)
    : QObject(eltern), knopf(k), anzeige(a), suchbaum(s), abbrechen(std::move(ab)), entsperren(std::move(ent)) {}

void TZurueck::demonstrieren(const std::function<void()>& lauf, const std::function<bool()>& laufAktiv) {
  const std::function<void()> eigen = lauf;  // the run may outlive what the caller passed
  wiederholung = eigen;
  suchbaumAnsichten.clear();
  eigen();
  // A run refused before it started leaves nothing to go back to.
  if (!laufAktiv() && !zurueckAnstehend) wiederholung = nullptr;
}

void TZurueck::BitBtnZurueckClick() {
  if (pauseNr < 2 || !wiederholung || zurueckAnstehend) return;
  zielPause = pauseNr - 1;
  zurueckAnstehend = true;
  anzeigeSperren(true);
  knopf->setEnabled(false);
  abbrechen();
}

void TZurueck::laufEndet() {
  knopf->setEnabled(false);
  if (zurueckAnstehend) {
    QTimer::singleShot(0, this, &TZurueck::wiederholen);
    return;
  }
  wiederholung = nullptr;
  if (zielPause > 0) {
    // The replay never reached its pause (it cannot, the searches being deterministic).
    zielPause = 0;
    anzeigeSperren(false);
  }
}

void TZurueck::wiederholen() {
  zurueckAnstehend = false;
  const std::function<void()> lauf = wiederholung;
  if (lauf) lauf();
  // A further step back starts it again from the event loop; a run that ended has given the
  // window back itself.
  if (zurueckAnstehend || (lauf && zielPause == 0)) return;
  // Nothing started again: the window, still locked from the run that was left, is given back.
  zielPause = 0;
  wiederholung = nullptr;
  anzeigeSperren(false);
  entsperren();
}

void TZurueck::anzeigeSperren(bool gesperrt) {
  // While a run is replayed nothing is painted: the window shows the pause it left until it
  // shows the pause it goes back to.
  anzeige->setUpdatesEnabled(!gesperrt);
  suchbaum->setUpdatesEnabled(!gesperrt);
}

bool TZurueck::pauseBeginnt(bool demo) {
  if (demo) ++pauseNr;
  if (zielPause > 0) {
    if (pauseNr < zielPause) return false;  // a pause the step back passes
    zielPause = 0;
    anzeigeSperren(false);
    zurueckGekommen = true;
  }
  return true;
}

void TZurueck::pauseWartet(bool demo) {
  knopf->setEnabled(demo && pauseNr >= 2 && wiederholung);
  if (!zurueckGekommen) return;
  zurueckGekommen = false;
  if (static_cast<size_t>(pauseNr) < suchbaumAnsichten.size())
    suchbaum->ansichtSetzen(suchbaumAnsichten[static_cast<size_t>(pauseNr)]);
  // The skipped steps changed what the layouts hold; they settle before the pause is shown.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void TZurueck::pauseEndet(bool demo) {
  knopf->setEnabled(false);
  if (demo && pauseNr > 0) {
    if (suchbaumAnsichten.size() <= static_cast<size_t>(pauseNr)) suchbaumAnsichten.resize(static_cast<size_t>(pauseNr) + 1);
    suchbaumAnsichten[static_cast<size_t>(pauseNr)] = suchbaum->ansicht();
  }
}
