#pragma once
// The window's side of a run: which page runs, locking the pages and inputs, arming the run
// buttons, the panel, the counts and the Suchbaum recording at the start, and all of it given
// back at the end. A run object (TLauf) calls it as it is made and as it goes.

#include <QObject>

#include "app/Lauf.h"

class QLabel;
class QTabWidget;
class QWidget;
class TBitBtn;
class TFensterSteuerung;
class TFormSuchbaum;
class TSeite;
class TSuchAufzeichnung;
class TZurueck;

class TLaufProtokoll : public QObject {
  Q_OBJECT
 public:
  struct TTeile {
    QWidget* fenster;
    QTabWidget* seiten;
    TBitBtn* weiter;
    TBitBtn* ende;
    TBitBtn* abbrechen;
    QLabel* panel;
    TFormSuchbaum* suchbaum;
    TSuchAufzeichnung* aufzeichnung;
  };
  TLaufProtokoll(const TTeile& teile, TFensterSteuerung& steuerung, TZurueck& zurueck, QObject* eltern);

  // The run about to start belongs to this page (the run object calls begin and end).
  void seiteSetzen(TSeite* s) { naechsteSeite = s; }
  void beginnen(const TLaufWunsch& wunsch);
  void beenden();
  void weiterAnbieten();
  void laufButtonsSetzen(bool aktiv);
  // A demonstration runs ("Ende" switches it off during the run).
  bool demoAktiv() const;

  bool laufAktiv() const { return laufendeSeite != nullptr; }
  const TSeite* laufSeite() const { return laufendeSeite; }
  TButtonSorte buttonSorte() const { return sorte; }
  // The cancel button: the running page stops its search.
  void abbrechen();
  // Closing the window during a run: it closes once the run has unwound.
  void nachLaufSchliessen() { schliessenNachLauf = true; }
  // Gives the window back after a run that was to start again for a step back and did not.
  void entsperren();

 signals:
  // A run has ended and the window is unlocked (the page takes the keyboard back).
  void laufBeendet();

 private:
  void sperren(bool gesperrt);

  TTeile teile;
  TFensterSteuerung& steuerung;
  TZurueck& zurueck;
  TSeite* naechsteSeite = nullptr;
  TSeite* laufendeSeite = nullptr;
  TButtonSorte sorte = TButtonSorte::keinButton;
  bool schliessenNachLauf = false;
};
