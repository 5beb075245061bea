#pragma once
// The run control of the main window: the demonstration pause with "Weiter", "Ende" and autoplay,
// the throttled event pump of long searches, timed waits, the message panel and the counts line.
// Every solver of every page talks to the window through this one object.

#include <QElapsedTimer>
#include <QObject>
#include <chrono>

#include "backtracking/laufSteuerung.h"
#include "backtracking/pumpTakt.h"

class QLabel;
class TBitBtn;
class TFormSuchbaum;
class TVorfuehrung;
class TZurueck;

class TFensterSteuerung : public QObject, public TLaufSteuerung {
  Q_OBJECT
 public:
  TFensterSteuerung(TBitBtn* weiterKnopf, TBitBtn* endeKnopf, QLabel* panel, TVorfuehrung* vorfuehrung,
                    TFormSuchbaum* suchbaum, TZurueck& zurueck, QObject* eltern);

  // "Weiter" was pressed and not yet consumed by a pause.
  bool weiter = false;
  void BitBtnWeiterClick() { weiter = true; }
  // "Ende": the demonstration runs to its end without further pauses.
  void BitBtnEndeClick();

  // A run starts (zaehlen: its moves are counted and shown; zeigen: the counts line is used).
  void laufBeginnt(bool zaehlen, bool zeigen);
  // The run has ended: the totals with the time, unless it was ended for a step back.
  void laufEndet(bool fuerSchrittZurueck);
  // Brings the Suchbaum window up to date, if it is open.
  void suchbaumAktualisieren();

  void aufWeiterWarten(const bool& abbruch) override;
  void ereignisseVerarbeiten() override;
  void ereignisseSofortVerarbeiten() override;
  void meldung(const std::string& text) override;
  void warten(std::chrono::milliseconds dauer, const bool& abbruch) override;

 signals:
  // A demonstration pause (or a result stepper) starts waiting for "Weiter".
  void pauseBegonnen();

 private:
  TBitBtn* weiterKnopf;
  TBitBtn* endeKnopf;
  QLabel* panel;
  TVorfuehrung* vorfuehrung;
  TFormSuchbaum* suchbaum;
  TZurueck& zurueck;
  QElapsedTimer laufUhr;
  QElapsedTimer suchbaumUhr;
  bool zuegeZeigen = true;
  TPumpTakt pumpTakt;
};
