#pragma once
// "Zurück": one step back in a running demonstration. The demonstration ends silently, like a
// cancel, and starts again from the input it began with; the pauses before the one shown last
// pass without waiting and without painting, and the Suchbaum window's view of that pause comes
// back with it.

#include <QObject>
#include <cstdint>
#include <functional>
#include <vector>

#include "app/FormSuchbaum.h"

class QWidget;
class TBitBtn;

class TZurueck : public QObject {
  Q_OBJECT
 public:
  // abbrechen: ends the running search as the cancel button does; entsperren: gives the window
  // back when a run that was to start again does not.
  TZurueck(TBitBtn* knopf, QWidget* anzeige, TFormSuchbaum* suchbaum, std::function<void()> abbrechen,
           std::function<void()> entsperren, QObject* eltern);

  // Starts a demonstration; `lauf` is kept to start it again.
  void demonstrieren(const std::function<void()>& lauf, const std::function<bool()>& laufAktiv);
  // The button (and Backspace during a run).
  void BitBtnZurueckClick();

  // Pauses the running demonstration has reached (the first is 1).
  int32_t pausenNummer() const { return pauseNr; }
  // A step back has ended the run and starts it again as soon as the event loop runs.
  bool anstehend() const { return zurueckAnstehend; }
  // Between the step back and the pause it goes back to, the window processes no events.
  bool wiederholtStill() const { return zurueckAnstehend || (zielPause > 0 && pauseNr < zielPause); }

  // --- the run's protocol ---
  void laufBeginnt() { pauseNr = 0; }
  // The run has ended; when for a step back, the same run starts again from the event loop.
  void laufEndet();
  // A demonstration pause is reached: false when the step back passes it (no waiting).
  bool pauseBeginnt(bool demo);
  // The pause waits now: whether Zurück is offered; the Suchbaum view of the pause gone back to.
  void pauseWartet(bool demo);
  // The pause has ended: its Suchbaum view is kept.
  void pauseEndet(bool demo);

 private:
  void wiederholen();
  void anzeigeSperren(bool gesperrt);

  TBitBtn* knopf;
  QWidget* anzeige;
  TFormSuchbaum* suchbaum;
  std::function<void()> abbrechen;
  std::function<void()> entsperren;

  int32_t pauseNr = 0;
  int32_t zielPause = 0;  // while a run is replayed: the pause it stops at; 0 otherwise
  bool zurueckAnstehend = false;
  bool zurueckGekommen = false;  // this pause is the one a step back went to
  std::function<void()> wiederholung;
  // How the "Suchbaum" window was scrolled when each pause ended, by pause number.
  std::vector<TSuchbaumAnsicht> suchbaumAnsichten;
};
