#pragma once
// The demonstration's own controls in the run-button row: "Automatisch" lets every pause end by
// itself after the chosen delay, the speed control sets the steps per second (up to "so schnell
// wie möglich"), and a line shows how many moves the engine has made and taken back. Autoplay
// and speed are remembered between program starts.

#include <QObject>
#include <chrono>
#include <optional>

#include "backtracking/laufSteuerung.h"

class QLabel;
class QSlider;
class QWidget;
class TBitBtn;

class TVorfuehrung : public QObject {
  Q_OBJECT
 public:
  // Slider positions: 1 to 50 steps per second, and one more for "as fast as possible".
  static constexpr int tempoMin = 1;
  static constexpr int tempoMax = 51;
  static constexpr int tempoStart = 5;

  // Builds the controls on the window's content, in the row of the run buttons.
  explicit TVorfuehrung(QWidget* inhalt);

  bool automatisch() const;
  void automatischSetzen(bool an);
  void automatischUmschalten() { automatischSetzen(!automatisch()); }
  int tempo() const;
  void tempoSetzen(int schritteJeSekunde);
  // How long an autoplayed pause lasts.
  std::chrono::milliseconds verzoegerung() const;

  // The counts of a running search, and the totals with the time after the run.
  void zaehlerZeigen(const TZugZaehler& zaehler, std::optional<double> sekunden = std::nullopt);
  static QString zaehlerText(const TZugZaehler& zaehler, std::optional<double> sekunden);
  // No counts at all: for a run that is no search of the user's.
  void zaehlerLeeren();

  TBitBtn* BitBtnAutomatisch;
  QSlider* TrackBarTempo;
  QLabel* LabelTempo;
  QLabel* LabelZuege;

 signals:
  // Autoplay or speed changed: a waiting pause looks again.
  void geaendert();

 private:
  void tempoTextSetzen();
  void merken() const;
};
