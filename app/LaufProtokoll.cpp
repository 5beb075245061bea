#include "app/LaufProtokoll.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include "app/FensterSteuerung.h"
#include "app/FormSuchbaum.h"
#include "app/Seite.h"
#include "app/Steuerelemente.h"
#include "app/Zurueck.h"
#include "backtracking/suchAufzeichnung.h"
#include "lib/speicher.h"

TLauf::TLauf(TLaufProtokoll& p, const TLaufWunsch& wunsch) : protokoll(p) { protokoll.beginnen(wunsch); }

TLauf::~TLauf() { protokoll.beenden(); }

bool TLauf::demonstration() const { return protokoll.demoAktiv(); }

void TLauf::weiterAnbieten() { protokoll.weiterAnbieten(); }

void TLauf::knoepfeSperren() { protokoll.laufButtonsSetzen(false); }

TLaufProtokoll::TLaufProtokoll(const TTeile& t, TFensterSteuerung& s, TZurueck& z, QObject* eltern)
    : QObject(eltern), teile(t), steuerung(s), zurueck(z) {}

void TLaufProtokoll::beginnen(const TLaufWunsch& wunsch) {
  laufendeSeite = naechsteSeite;
  naechsteSeite = nullptr;
  zurueck.laufBeginnt();
  steuerung.laufBeginnt(wunsch.suche, wunsch.zaehlerZeigen);
  if (wunsch.suche) {
    // The last tree stays until a search of this run starts (a greedy method has none).
    teile.aufzeichnung->laufBeginnt();
    teile.suchbaum->laufBeginnt(steuerung.beobachter != nullptr);
  }
  sperren(true);
  steuerung.demo = wunsch.demonstration;
  sorte = wunsch.knoepfe;
  if (wunsch.demonstration && sorte != TButtonSorte::weiterEnde) sorte = TButtonSorte::weiterEndeAbbrechen;
  switch (sorte) {
    case TButtonSorte::weiterAbbrechen:
      teile.weiter->setEnabled(true);
      teile.abbrechen->setEnabled(true);
      break;
    case TButtonSorte::weiterEndeAbbrechen: laufButtonsSetzen(true); break;
    case TButtonSorte::weiterEnde:
      teile.weiter->setEnabled(true);
      teile.ende->setEnabled(true);
      break;
    case TButtonSorte::abbrechen: teile.abbrechen->setEnabled(true); break;
    case TButtonSorte::keinButton: break;
  }
  teile.panel->setText(laufendeSeite ? laufendeSeite->laufText() : QString());
}

void TLaufProtokoll::beenden() {
  const bool fuerSchrittZurueck = zurueck.anstehend();
  steuerung.laufEndet(fuerSchrittZurueck);
  laufendeSeite = nullptr;
  sorte = TButtonSorte::keinButton;
  laufButtonsSetzen(false);
  zurueck.laufEndet();
  // Ended to be started again at an earlier pause: nothing of its end is shown, the window stays
  // locked, and the same run starts from the event loop.
  if (fuerSchrittZurueck) return;
  entsperren();
}

void TLaufProtokoll::entsperren() {
  sperren(false);
  teile.panel->clear();
  steuerung.suchbaumAktualisieren();
  teile.suchbaum->laufEndet();
  emit laufBeendet();
  // Once the page's handler has freed what its run no longer needs, the allocator gives the free
  // pages back to the system: a large run must not keep its memory for the life of the program.
  QTimer::singleShot(0, this, [] { speicher::zurueckgeben(); });
  if (schliessenNachLauf) {
    // The window was closed during the run: now that the search has unwound, close for real.
    schliessenNachLauf = false;
    QTimer::singleShot(0, teile.fenster, &QWidget::close);
  }
}

void TLaufProtokoll::weiterAnbieten() { teile.weiter->setEnabled(true); }

bool TLaufProtokoll::demoAktiv() const { return steuerung.demoAktiv(); }

void TLaufProtokoll::abbrechen() {
  if (laufendeSeite) laufendeSeite->abbrechen();
}

void TLaufProtokoll::laufButtonsSetzen(bool aktiv) {
  teile.weiter->setEnabled(aktiv);
  teile.ende->setEnabled(aktiv);
  teile.abbrechen->setEnabled(aktiv);
}

void TLaufProtokoll::sperren(bool gesperrt) {
  for (int i = 0; i < teile.seiten->count(); ++i) teile.seiten->widget(i)->setEnabled(!gesperrt);
  for (QWidget* w : teile.fenster->findChildren<QWidget*>()) {
    if (w->window() != teile.fenster) continue;  // message boxes, dialogs and the info box are not ours to lock
    bool sperrbar = qobject_cast<QRadioButton*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                    qobject_cast<TUpDown*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<TSpeedButton*>(w);
    if (auto* b = qobject_cast<TBitBtn*>(w)) sperrbar = b->tag() == 0;
    if (sperrbar) w->setEnabled(!gesperrt);
  }
}
