#pragma once
// The main window: the page control with one page per puzzle, the toolbar, the three run
// buttons shared by all pages and the message panel. It is also the run control every search
// talks to (demonstration pause, event pump, message panel) and owns the dialogs service.

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/DateiArt.h"
#include "app/Dialoge.h"
#include "app/Steuerelemente.h"
#include "backtracking/laufSteuerung.h"
#include "backtracking/pumpTakt.h"
#include "backtracking/suchAufzeichnung.h"

class QLabel;
class QTabWidget;
class TAboutBox;
class TFormSuchbaum;
struct TSuchbaumAnsicht;
class TVorfuehrung;

// The page whose run is active.
enum class TTabSheetAktiv { dameSp, schlGut, lab, pyth, ruck, zahlen, weg, weg2, china, verb, sudo, puzz, keins };

// The run buttons a run arms.
enum class TButtonSorte { weiterAbbrechen, weiterEndeAbbrechen, weiterEnde, abbrechen, keinButton };

class TForm1 : public QMainWindow, public TLaufSteuerung {
  Q_OBJECT
 public:
  // Without a dialogs service the real message boxes are used.
  explicit TForm1(std::unique_ptr<TDialoge> dialoge = nullptr);
  ~TForm1() override;

  // --- run state ---
  TTabSheetAktiv tabSheetAktiv = TTabSheetAktiv::keins;
  TButtonSorte buttonSorte = TButtonSorte::keinButton;
  // demo (a demonstration runs) is the run control's flag.
  bool weiter = false;
  bool laufAktiv() const { return tabSheetAktiv != TTabSheetAktiv::keins; }

  // Locks the window at the start of a run (false) and restores it at its end (true). A run that
  // only replays a solution found before (zaehlen false) makes no moves of a search: the move
  // counts shown stay those of that search.
  void steuerungUmschalten(bool laufEnde, bool zaehlen = true);
  void laufButtonsSetzen(bool aktiv);
  // The panel as a page is shown: empty between runs; during a run it keeps what the run says
  // (the running page's name from the run switch, or the step being shown), whatever the page.
  void meldungAnzeigen();
  // The shared show handler: panel, then the keyboard focus by the page's Tag.
  void TabSheetShow(QWidget* seite);
  // The keyboard focus to the page's main input (by its Tag), unless a run locks the page.
  void eingabeFokussieren(QWidget* seite);

  // --- hooks for the pages ---
  TDialoge& dialoge() { return *dialogeObj; }
  // The run about to start is no search the user asked for (it generates a puzzle): its moves
  // are not shown in the counts line, which stays empty until the next run.
  void ohneZugZaehler();
  // Where the cancel button finds the stop flag of a page's running solver (none: nothing to stop).
  void abbruchZielSetzen(TTabSheetAktiv seite, std::function<bool*()> ziel);
  // A page with a show event of its own replaces the shared one.
  void seiteZeigenSetzen(QWidget* seite, std::function<void()> handler);
  // Enter presses the first visible and enabled default button.
  void standardButtonHinzufuegen(QPushButton* knopf);
  // Before the window closes (once no run is active), each page whose drawing geaendert() says
  // was changed is shown in turn and asked about (aenderungenSichern with speichern): the
  // window stays open when the user keeps a drawing.
  void vorDemSchliessenFragen(QWidget* seite, std::function<bool()> geaendert, std::function<bool()> speichern);

  // Starts a demonstration: `lauf` is the page's run, started with `demo` set. "Zurück" starts
  // the same run again (the page restores the input it began with) and passes the pauses before
  // the one to go back to without waiting and without drawing.
  void demonstrieren(const std::function<void()>& lauf);
  // Pauses the running demonstration has reached (the first is 1).
  int32_t pausenNummer() const { return pauseNr; }
  // A step back has ended the run and starts it again as soon as the event loop runs.
  bool schrittZurueckAnstehend() const { return zurueckAnstehend; }

  // --- opening files (the command line, files dropped onto the window) ---
  // The page that opens files of this kind, and its loading code: the same as behind its open
  // button, questions about a changed drawing and refusals included.
  void dateiOeffnerSetzen(TDateiArt art, QWidget* seite, std::function<void(const QString&)> oeffnen);
  // Opens each file on its page, in order, and leaves the last one's page on show; a file of no
  // known kind gets a message. Nothing is opened during a run.
  void dateienOeffnen(const QStringList& dateien);

  // --- run control ---
  void aufWeiterWarten(const bool& abbruch) override;
  void ereignisseVerarbeiten() override;
  void ereignisseSofortVerarbeiten() override;
  void meldung(const std::string& text) override;
  void warten(std::chrono::milliseconds dauer, const bool& abbruch) override;

  // --- controls ---
  QTabWidget* PageControl;
  QWidget* TabSheetDameSpringer;
  QWidget* TabSheetRucksack;
  QWidget* TabSheetZahl;
  QWidget* TabSheetLabyrinth;
  QWidget* TabSheetPythagoras;
  QWidget* TabSheetSchlechtGut;
  QWidget* TabSheetMatrixReise;
  QWidget* TabSheetGraphReise;
  QWidget* TabSheetChina;
  QWidget* TabSheetVerbund;
  QWidget* TabSheetSudoku;
  QWidget* TabSheetPuzzle;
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
  QWidget* neueSeite(const char* name, const QString& caption, int tag);
  void seiteGezeigt(int index);
  void seitenErzeugen();

  std::unique_ptr<TDialoge> dialogeObj;
  std::map<TTabSheetAktiv, std::function<bool*()>> abbruchZiele;
  std::map<QWidget*, std::function<void()>> zeigenHandler;
  std::vector<QPointer<QPushButton>> standardButtons;
  struct TSchliessenFrage {
    QWidget* seite;
    std::function<bool()> geaendert;
    std::function<bool()> speichern;
  };
  std::vector<TSchliessenFrage> schliessenFragen;
  struct TDateiOeffner {
    QWidget* seite;
    std::function<void(const QString&)> oeffnen;
  };
  std::map<TDateiArt, TDateiOeffner> dateiOeffner;
  std::vector<std::unique_ptr<QObject>> seiten;
  TAboutBox* aboutBox = nullptr;
  // The recorder of the engine's events; attached while the "Suchbaum" window is open.
  TSuchAufzeichnung suchAufzeichnung;
  QElapsedTimer suchbaumUhr;
  void suchbaumAktualisieren();

  // "Zurück": the demonstration's pauses, the run to start again and the pause to stop at.
  int32_t pauseNr = 0;
  int32_t zielPause = 0;  // while a run is replayed: the pause it stops at; 0 otherwise
  bool zurueckAnstehend = false;
  bool zurueckGekommen = false;  // this pause is the one a step back went to
  std::function<void()> wiederholung;
  // How the "Suchbaum" window was scrolled when each pause ended, by pause number.
  std::vector<TSuchbaumAnsicht> suchbaumAnsichten;
  // Between the step back and the pause it goes back to, the window processes no events.
  bool wiederholtStill() const { return zurueckAnstehend || (zielPause > 0 && pauseNr < zielPause); }
  void wiederholen();
  void anzeigeSperren(bool gesperrt);
  bool schliessenNachLauf = false;
  QElapsedTimer laufUhr;
  bool zuegeZeigen = true;

  TPumpTakt pumpTakt;
};
