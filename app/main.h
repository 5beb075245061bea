#pragma once
// The main window: the tool bar, the run buttons shared by all pages, the page control with one
// page per puzzle (from the page list), the message panel, closing and the keys. Pages see it
// only as their host; the run control, the run protocol and "Zurück" are objects of their own
// that the window owns.

#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/DateiArt.h"
#include "app/Dialoge.h"
#include "app/SeitenHost.h"
#include "app/Steuerelemente.h"
#include "backtracking/suchAufzeichnung.h"

class QLabel;
class QTabWidget;
class TAboutBox;
class TFensterSteuerung;
class TFormSuchbaum;
class TLaufProtokoll;
class TRueckgaengig;
class TSeite;
class TVorfuehrung;
class TZurueck;

class TForm1 : public QMainWindow, public TSeitenHost {
  Q_OBJECT
 public:
  // Without a dialogs service the real message boxes are used.
  explicit TForm1(std::unique_ptr<TDialoge> dialoge = nullptr);
  ~TForm1() override;

  // --- the host of the pages ---
  TDialoge& dialoge() override { return *dialogeObj; }
  QWidget* hauptfenster() override { return this; }
  TLaufSteuerung& laufSteuerung() override;
  std::unique_ptr<TLauf> laufBeginnen(TSeite& seite, const TLaufWunsch& wunsch) override;
  void demonstrieren(const std::function<void()>& lauf) override;
  bool laufAktiv() const override;
  bool laufAuf(const TSeite& seite) const override;
  bool aufSchirm(const TSeite& seite) const override;
  void meldung(const QString& text) override;
  void meldungAnzeigen() override;
  void ereignisseSofortVerarbeiten() override;
  void standardButtonHinzufuegen(QPushButton* knopf) override;
  bool suchbaumOffen() const override;

  // The run control every search of the window talks to, and the run's protocol.
  TFensterSteuerung& steuerung() { return *steuerungObj; }
  const TLaufProtokoll& protokoll() const { return *protokollObj; }
  // The pages in tab order, and the one on show.
  const std::vector<std::unique_ptr<TSeite>>& seiten() const { return seitenListe; }
  TSeite* gezeigteSeite() const;

  // Pauses the running demonstration has reached (the first is 1).
  int32_t pausenNummer() const;
  // A step back has ended the run and starts it again as soon as the event loop runs.
  bool schrittZurueckAnstehend() const;

  // --- opening files (the command line, files dropped onto the window) ---
  // Opens each file on its page, in order, and leaves the last one's page on show; a file of no
  // known kind gets a message. Nothing is opened during a run.
  void dateienOeffnen(const QStringList& dateien);

  // --- controls ---
  QTabWidget* PageControl;
  TBitBtn* BitBtnZurueck;
  TBitBtn* BitBtnWeiter;
  TBitBtn* BitBtnEnde;
  TBitBtn* BitBtnAbbrechen;
  // Autoplay, its speed and the live move counts, beside the run buttons.
  TVorfuehrung* vorfuehrung;
  // Opens and closes the "Suchbaum" window, which follows every search of every page.
  TBitBtn* BitBtnSuchbaum;
  TFormSuchbaum* FormSuchbaum;
  TSpeedButton* SpeedButtonInfo;
  TSpeedButton* SpeedButtonBeenden;
  // "Rückgängig" and "Wiederholen" on the stack of the page on show.
  TRueckgaengig* rueckgaengig = nullptr;
  QLabel* PanelMeldung;

 signals:
  // A demonstration pause (or a result stepper) starts waiting for "Weiter".
  void pauseBegonnen();

 public slots:
  void BitBtnZurueckClick();
  void BitBtnWeiterClick();
  void BitBtnEndeClick();
  void BitBtnAbbrechenClick();
  void SpeedButtonInfoClick();
  void SpeedButtonBeendenClick();
  void BitBtnSuchbaumClick(bool offen);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Space toggles autoplay during a run, wherever the keyboard focus is.
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QWidget* laufKnoepfeBauen(QWidget* inhalt);
  void seiteGezeigt(int index);
  TSeite* seiteFuer(TDateiArt art) const;

  std::unique_ptr<TDialoge> dialogeObj;
  std::vector<QPointer<QPushButton>> standardButtons;
  std::vector<std::unique_ptr<TSeite>> seitenListe;
  TAboutBox* aboutBox = nullptr;
  // The recorder of the engine's events; attached while the "Suchbaum" window is open.
  TSuchAufzeichnung suchAufzeichnung;
  TZurueck* zurueck = nullptr;
  TFensterSteuerung* steuerungObj = nullptr;
  TLaufProtokoll* protokollObj = nullptr;
};
