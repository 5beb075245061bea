#pragma once
// What a page knows of the window it sits in: the dialogs, the message panel, the run control
// its solvers talk to, and starting a run. Pages never see the main window itself.

#include <QString>
#include <functional>
#include <memory>

#include "app/Lauf.h"

class QPushButton;
class QWidget;
class TDialoge;
class TLaufSteuerung;
class TSeite;

class TSeitenHost {
 public:
  virtual ~TSeitenHost() = default;

  virtual TDialoge& dialoge() = 0;
  // The main window, as the parent of a page's own windows and for placing them beside it.
  virtual QWidget* hauptfenster() = 0;
  // The run control a page's solvers pause, pump events and write the panel through.
  virtual TLaufSteuerung& laufSteuerung() = 0;

  // A run of the page starts and lasts as long as the returned object.
  virtual std::unique_ptr<TLauf> laufBeginnen(TSeite& seite, const TLaufWunsch& wunsch) = 0;
  // A demonstration: `lauf` starts the page's run now (as a demonstration); "Zurück" starts it
  // again (restoring the input it began with) and passes the pauses before the one to go back to
  // without waiting and without drawing.
  virtual void demonstrieren(const std::function<void()>& lauf) = 0;
  virtual bool laufAktiv() const = 0;
  // The active run is this page's.
  virtual bool laufAuf(const TSeite& seite) const = 0;
  // The page is the one on show.
  virtual bool aufSchirm(const TSeite& seite) const = 0;

  // The message panel.
  virtual void meldung(const QString& text) = 0;
  // The panel as a page is shown: empty between runs, during a run what the run says.
  virtual void meldungAnzeigen() = 0;
  // Processes all pending events once, now (e.g. to paint a text before a long search).
  virtual void ereignisseSofortVerarbeiten() = 0;
  // The "Suchbaum" window is open (a page may show what its texts refer to, e.g. face numbers).
  virtual bool suchbaumOffen() const = 0;
  // Enter presses the first visible and enabled of these buttons.
  virtual void standardButtonHinzufuegen(QPushButton* knopf) = 0;
};
