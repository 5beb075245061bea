#include "app/main.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QSettings>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>

#include "app/Ansicht.h"
#include "app/Ausgabe.h"
#include "app/FormSuchbaum.h"
#include "app/MessreiheAufruf.h"
#include "app/Schrift.h"
#include "app/Symbole.h"
#include "app/UnitAbout.h"
#include "app/Vorfuehrung.h"
#include "graphs/graphReiseSeite.h"
#include "lib/meldung.h"
#include "lib/speicher.h"
#include "puzzles/ChinaSeite.h"
#include "puzzles/DameSpringerSeite.h"
#include "puzzles/LabySeite.h"
#include "puzzles/PythagorasSeite.h"
#include "puzzles/RoemischSeite.h"
#include "puzzles/RucksackSeite.h"
#include "puzzles/SchiebepuzzleSeite.h"
#include "puzzles/SchlechteSeite.h"
#include "puzzles/ZahlSeite.h"
#include "puzzles/matrixReiseSeite.h"
#include "sudoku/SudokuSeite.h"

namespace {
const char* const tagEigenschaft = "Tag";

QString panelText(TTabSheetAktiv t) {
  switch (t) {
    case TTabSheetAktiv::dameSp: return QStringLiteral("Aktive Registerkarte: Dame/Springer");
    case TTabSheetAktiv::schlGut: return QStringLiteral("Aktive Registerkarte: Schlechte und Gute");
    case TTabSheetAktiv::lab: return QStringLiteral("Aktive Registerkarte: Labyrinth");
    case TTabSheetAktiv::pyth: return QStringLiteral("Aktive Registerkarte: Pythagoras");
    case TTabSheetAktiv::ruck: return QStringLiteral("Aktive Registerkarte: Rucksack");
    case TTabSheetAktiv::zahlen: return QStringLiteral("Aktive Registerkarte: Zahl");
    case TTabSheetAktiv::weg: return QStringLiteral("Aktive Registerkarte: Reise (Matrix)");
    case TTabSheetAktiv::weg2: return QStringLiteral("Aktive Registerkarte: Reise (Graphik) - Färbung");
    case TTabSheetAktiv::china: return QStringLiteral("Aktive Registerkarte: Chinakisten");
    case TTabSheetAktiv::verb: return QStringLiteral("Aktive Registerkarte: Verbund");
    case TTabSheetAktiv::sudo: return QStringLiteral("Aktive Registerkarte: Sudoku");
    case TTabSheetAktiv::puzz: return QStringLiteral("Aktive Registerkarte: Puzzle");
    case TTabSheetAktiv::keins: break;
  }
  return QString();
}
}  // namespace

TForm1::TForm1(std::unique_ptr<TDialoge> dialoge) : dialogeObj(std::move(dialoge)) {
  if (!dialogeObj) dialogeObj = std::make_unique<TQtDialoge>(this);
  meldung::anzeigeSetzen([this](const std::string& text) { dialogeObj->information(QString::fromStdString(text)); });
  meldung::fehlerAnzeigeSetzen([this](const std::string& text) { dialogeObj->fehler(QString::fromStdString(text)); });

  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Knobelwerk"));
  setWindowIcon(QIcon(symbole::programm()));
  // Message boxes and the info box use the window's font too.
  QApplication::setFont(schrift::fenster());
  // A run disables its page, but what the page shows (the number, the memos, the grids) is
  // what the pupil watches: those keep their normal colours while disabled.
  QPalette anzeige = QApplication::palette();
  for (const auto rolle : {QPalette::Text, QPalette::WindowText, QPalette::Base})
    anzeige.setColor(QPalette::Disabled, rolle, anzeige.color(QPalette::Active, rolle));
  for (const char* klasse : {"QLineEdit", "QPlainTextEdit", "QAbstractItemView", "QLabel"})
    QApplication::setPalette(anzeige, klasse);
  setFont(schrift::fenster());
  resize(1111, 735);
  setAcceptDrops(true);

  // The fixed layout sits in a scroll area, which shows scroll bars when the window is smaller.
  auto* rahmen = new QScrollArea(this);
  rahmen->setFrameShape(QFrame::NoFrame);
  auto* inhalt = new QWidget;
  inhalt->setFixedSize(1111, 735);
  rahmen->setWidget(inhalt);
  setCentralWidget(rahmen);

  auto* toolbar = new QFrame(inhalt);
  toolbar->setObjectName(QStringLiteral("ToolBar1"));
  toolbar->setGeometry(0, 0, 1111, 29);
  SpeedButtonInfo = new TSpeedButton(toolbar);
  SpeedButtonInfo->setObjectName(QStringLiteral("SpeedButtonInfo"));
  SpeedButtonInfo->setToolTip(QStringLiteral("Information"));
  SpeedButtonInfo->setIcon(symbole::information());
  SpeedButtonInfo->setIconSize(QSize(20, 20));
  SpeedButtonInfo->setGeometry(2, 2, 25, 25);
  // Picture, printing and the view size for the classroom, beside the info button.
  new TAusgabe(*this, toolbar, 29);
  new TAnsicht(*this, toolbar, 83);
  new TMessreiheAufruf(*this, toolbar, 124);
  auto* trenner = new QFrame(toolbar);
  trenner->setFrameStyle(QFrame::VLine | QFrame::Sunken);
  trenner->setGeometry(151, 4, 2, 21);
  SpeedButtonBeenden = new TSpeedButton(toolbar);
  SpeedButtonBeenden->setObjectName(QStringLiteral("SpeedButtonBeenden"));
  SpeedButtonBeenden->setToolTip(QStringLiteral("Beenden"));
  SpeedButtonBeenden->setIcon(symbole::beenden());
  SpeedButtonBeenden->setIconSize(QSize(20, 20));
  SpeedButtonBeenden->setGeometry(157, 2, 25, 25);
  connect(SpeedButtonInfo, &QToolButton::clicked, this, &TForm1::SpeedButtonInfoClick);
  connect(SpeedButtonBeenden, &QToolButton::clicked, this, &TForm1::SpeedButtonBeendenClick);

  auto laufButton = [&](const char* name, const QString& caption, const QIcon& bild, int x, int breite) {
    auto* b = new TBitBtn(caption, inhalt, 1);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(bild);
    b->setGeometry(x, 32, breite, 25);
    b->setFocusPolicy(Qt::NoFocus);
    b->setEnabled(false);
    return b;
  };
  BitBtnZurueck = laufButton("BitBtnZurueck", QStringLiteral("Zurück"), symbole::zurueck(), 8, 81);
  BitBtnZurueck->setToolTip(QStringLiteral("Einen Schritt der Demonstration zurück (Rücktaste)"));
  BitBtnWeiter = laufButton("BitBtnWeiter", QStringLiteral("Weiter"), style()->standardIcon(QStyle::SP_DialogOkButton), 93, 89);
  BitBtnEnde = laufButton("BitBtnEnde", QStringLiteral("Ende"), symbole::alle(), 186, 89);
  BitBtnAbbrechen = laufButton("BitBtnAbbrechen", QStringLiteral("Abbrechen"),
                               style()->standardIcon(QStyle::SP_DialogCancelButton), 279, 81);
  connect(BitBtnZurueck, &QPushButton::clicked, this, &TForm1::BitBtnZurueckClick);
  connect(BitBtnWeiter, &QPushButton::clicked, this, &TForm1::BitBtnWeiterClick);
  connect(BitBtnEnde, &QPushButton::clicked, this, &TForm1::BitBtnEndeClick);
  connect(BitBtnAbbrechen, &QPushButton::clicked, this, &TForm1::BitBtnAbbrechenClick);
  standardButtonHinzufuegen(BitBtnWeiter);

  vorfuehrung = new TVorfuehrung(inhalt);
  QCoreApplication::instance()->installEventFilter(this);

  BitBtnSuchbaum = new TBitBtn(QStringLiteral("Suchbaum"), inhalt, 1);
  BitBtnSuchbaum->setObjectName(QStringLiteral("BitBtnSuchbaum"));
  BitBtnSuchbaum->setCheckable(true);
  BitBtnSuchbaum->setFocusPolicy(Qt::NoFocus);
  BitBtnSuchbaum->setIcon(symbole::suchbaum());
  BitBtnSuchbaum->setToolTip(QStringLiteral("Zeigt den Baum der versuchten Züge jeder Suche"));
  BitBtnSuchbaum->setGeometry(470, 32, 89, 25);
  FormSuchbaum = new TFormSuchbaum(suchAufzeichnung, this);
  connect(BitBtnSuchbaum, &QPushButton::toggled, this, &TForm1::BitBtnSuchbaumClick);
  connect(FormSuchbaum, &TFormSuchbaum::sichtbarkeitGeaendert, this, [this](bool sichtbar) {
    beobachter = sichtbar ? &suchAufzeichnung : nullptr;
    // Opened during a run: that run's search started unwatched.
    if (sichtbar && laufAktiv() && !suchAufzeichnung.hatBaum()) FormSuchbaum->laufBeginnt(false);
    if (BitBtnSuchbaum->isChecked() != sichtbar) BitBtnSuchbaum->setChecked(sichtbar);
  });

  PageControl = new QTabWidget(inhalt);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  PageControl->setGeometry(8, 64, 1073, 577);
  PageControl->setFocusPolicy(Qt::NoFocus);
  PageControl->tabBar()->setFocusPolicy(Qt::NoFocus);
  PageControl->setUsesScrollButtons(false);
  PageControl->setElideMode(Qt::ElideNone);
  TabSheetDameSpringer = neueSeite("TabSheetDameSpringer", QStringLiteral("Damen/Springer"), 0);
  TabSheetRucksack = neueSeite("TabSheetRucksack", QStringLiteral("Rucksack"), 1);
  TabSheetZahl = neueSeite("TabSheetZahl", QStringLiteral("Zahl"), 0);
  TabSheetLabyrinth = neueSeite("TabSheetLabyrinth", QStringLiteral("Labyrinth"), 0);
  TabSheetPythagoras = neueSeite("TabSheetPythagoras", QStringLiteral("Pythagoras"), 0);
  TabSheetSchlechtGut = neueSeite("TabSheetSchlechtGut", QStringLiteral("Schlechte und Gute"), 0);
  TabSheetMatrixReise = neueSeite("TabSheetMatrixReise", QStringLiteral("Reise (Matrix)"), 2);
  TabSheetGraphReise = neueSeite("TabSheetGraphReise", QStringLiteral("Reise (Graph) - Färbung "), 0);
  TabSheetChina = neueSeite("TabSheetChina", QStringLiteral("Chinakisten"), 0);
  TabSheetVerbund = neueSeite("TabSheetVerbund", QStringLiteral("Verbund"), 0);
  TabSheetSudoku = neueSeite("TabSheetSudoku", QStringLiteral("Sudoku"), 3);
  TabSheetPuzzle = neueSeite("TabSheetPuzzle", QStringLiteral("Puzzle"), 0);
  // The "Puzzle" page has no show event of its own and does not take part in the shared one.
  zeigenHandler[TabSheetPuzzle] = [] {};

  PanelMeldung = new QLabel(inhalt);
  PanelMeldung->setObjectName(QStringLiteral("PanelMeldung"));
  PanelMeldung->setGeometry(8, 640, 1073, 33);
  PanelMeldung->setFrameStyle(QFrame::Panel | QFrame::Raised);
  PanelMeldung->setAlignment(Qt::AlignCenter);
  QFont fett = schrift::fenster();
  fett.setBold(true);
  PanelMeldung->setFont(fett);

  // FormCreate: the pages build their controls and long-lived objects, in start-up order.
  seitenErzeugen();
  demo = false;
  weiter = false;
  tabSheetAktiv = TTabSheetAktiv::keins;
  buttonSorte = TButtonSorte::keinButton;

  connect(PageControl, &QTabWidget::currentChanged, this, &TForm1::seiteGezeigt);
  PageControl->setCurrentWidget(TabSheetSudoku);
  seiteGezeigt(PageControl->currentIndex());

  aboutBox = new TAboutBox(this);

  if (QSettings(QStringLiteral("Knobelwerk"), QStringLiteral("Knobelwerk")).value(QStringLiteral("Suchbaum/offen"), false).toBool())
    BitBtnSuchbaum->setChecked(true);
}

TForm1::~TForm1() {
  // The "Suchbaum" window reads this window's recorder and reports to it: it goes before them.
  disconnect(FormSuchbaum, nullptr, this, nullptr);
  delete FormSuchbaum;
  // Pages own models that draw on this window's widgets: they go first.
  seiten.clear();
  meldung::anzeigeSetzen(nullptr);
  meldung::fehlerAnzeigeSetzen(nullptr);
}

void TForm1::seitenErzeugen() {
  seiten.push_back(std::make_unique<TDameSpringerSeite>(*this));
  seiten.push_back(std::make_unique<TRoemischSeite>(*this));
  seiten.push_back(std::make_unique<TLabySeite>(*this));
  seiten.push_back(std::make_unique<TGraphReiseSeite>(*this));
  seiten.push_back(std::make_unique<TRucksackSeite>(*this));
  seiten.push_back(std::make_unique<TZahlSeite>(*this));
  seiten.push_back(std::make_unique<TPythagorasSeite>(*this));
  seiten.push_back(std::make_unique<TSchlechteSeite>(*this));
  seiten.push_back(std::make_unique<TMatrixReiseSeite>(*this));
  seiten.push_back(std::make_unique<TChinaSeite>(*this));
  seiten.push_back(std::make_unique<TSchiebepuzzleSeite>(*this));
  seiten.push_back(std::make_unique<TSudokuSeite>(*this));
}

QWidget* TForm1::neueSeite(const char* name, const QString& caption, int tag) {
  auto* seite = new QWidget;
  seite->setObjectName(QString::fromLatin1(name));
  seite->setProperty(tagEigenschaft, tag);
  PageControl->addTab(seite, caption);
  return seite;
}

void TForm1::abbruchZielSetzen(TTabSheetAktiv seite, std::function<bool*()> ziel) {
  abbruchZiele[seite] = std::move(ziel);
}

void TForm1::seiteZeigenSetzen(QWidget* seite, std::function<void()> handler) {
  zeigenHandler[seite] = std::move(handler);
}

void TForm1::ohneZugZaehler() {
  zuegeZeigen = false;
  vorfuehrung->zaehlerLeeren();
}

void TForm1::standardButtonHinzufuegen(QPushButton* knopf) { standardButtons.emplace_back(knopf); }

void TForm1::vorDemSchliessenFragen(QWidget* seite, std::function<bool()> geaendert, std::function<bool()> speichern) {
  schliessenFragen.push_back({seite, std::move(geaendert), std::move(speichern)});
}

void TForm1::seiteGezeigt(int index) {
  QWidget* seite = PageControl->widget(index);
  if (!seite) return;
  auto it = zeigenHandler.find(seite);
  if (it != zeigenHandler.end()) {
    it->second();
  } else {
    TabSheetShow(seite);
  }
}

void TForm1::TabSheetShow(QWidget* seite) {
  meldungAnzeigen();
  eingabeFokussieren(seite);
}

void TForm1::eingabeFokussieren(QWidget* seite) {
  const char* gitter = nullptr;
  switch (seite->property(tagEigenschaft).toInt()) {
    case 1: gitter = "StringGridRucksack"; break;
    case 2: gitter = "StringGridReise"; break;
    case 3: gitter = "StringGridSudoku"; break;
    default: return;
  }
  if (!seite->isEnabled()) return;
  if (auto* w = seite->findChild<QWidget*>(QString::fromLatin1(gitter))) w->setFocus();
}

void TForm1::meldungAnzeigen() {
  // During a run the panel holds what the run says (the explanation of a demonstration's step):
  // a look at another page must not replace it.
  if (!laufAktiv()) PanelMeldung->clear();
}

void TForm1::laufButtonsSetzen(bool aktiv) {
  BitBtnWeiter->setEnabled(aktiv);
  BitBtnEnde->setEnabled(aktiv);
  BitBtnAbbrechen->setEnabled(aktiv);
}

void TForm1::steuerungUmschalten(bool laufEnde, bool zaehlen) {
  weiter = false;
  BitBtnZurueck->setEnabled(false);
  if (!laufEnde) pauseNr = 0;
  if (laufEnde && zurueckAnstehend) {
    // The run was ended to be started again at an earlier pause: nothing of its end is shown,
    // the window stays locked, and the same run starts from the event loop.
    demo = false;
    tabSheetAktiv = TTabSheetAktiv::keins;
    buttonSorte = TButtonSorte::keinButton;
    laufButtonsSetzen(false);
    laufUhr.invalidate();
    QTimer::singleShot(0, this, &TForm1::wiederholen);
    return;
  }
  if (laufEnde) {
    wiederholung = nullptr;
    if (zielPause > 0) {
      // The replay never reached its pause (it cannot, the searches being deterministic).
      zielPause = 0;
      anzeigeSperren(false);
    }
  }
  // The clock runs exactly while a counted run is on.
  if (!laufEnde && zaehlen) {
    zugZaehler = {};
    laufUhr.start();
    if (zuegeZeigen) vorfuehrung->zaehlerZeigen(zugZaehler);
    // The last run's tree stays until this one starts.
    suchAufzeichnung.leeren();
    FormSuchbaum->laufBeginnt(beobachter != nullptr);
  } else if (laufEnde && laufUhr.isValid()) {
    if (zuegeZeigen) vorfuehrung->zaehlerZeigen(zugZaehler, static_cast<double>(laufUhr.elapsed()) / 1000.0);
    laufUhr.invalidate();
  }
  for (int i = 0; i < PageControl->count(); ++i) PageControl->widget(i)->setEnabled(laufEnde);
  for (QWidget* w : findChildren<QWidget*>()) {
    if (w->window() != this) continue;  // message boxes, dialogs and the info box are not ours to lock
    bool sperren = qobject_cast<QRadioButton*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                   qobject_cast<TUpDown*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<TSpeedButton*>(w);
    if (auto* b = qobject_cast<TBitBtn*>(w)) sperren = b->tag() == 0;
    if (sperren) w->setEnabled(laufEnde);
  }
  if (demo) buttonSorte = TButtonSorte::weiterEndeAbbrechen;
  switch (buttonSorte) {
    case TButtonSorte::weiterAbbrechen:
      BitBtnWeiter->setEnabled(true);
      BitBtnAbbrechen->setEnabled(true);
      break;
    case TButtonSorte::weiterEndeAbbrechen: laufButtonsSetzen(true); break;
    case TButtonSorte::weiterEnde:
      BitBtnWeiter->setEnabled(true);
      BitBtnEnde->setEnabled(true);
      break;
    case TButtonSorte::abbrechen: BitBtnAbbrechen->setEnabled(true); break;
    case TButtonSorte::keinButton: break;
  }
  if (laufEnde) {
    demo = false;
    tabSheetAktiv = TTabSheetAktiv::keins;
    buttonSorte = TButtonSorte::keinButton;
    laufButtonsSetzen(false);
    zuegeZeigen = true;
  }
  PanelMeldung->setText(panelText(tabSheetAktiv));
  if (laufEnde) suchbaumAktualisieren();
  if (laufEnde) {
    // The locked page lost the keyboard: its main input takes it back, so that typing can go on.
    eingabeFokussieren(PageControl->currentWidget());
    // Once the page's handler has freed what its run no longer needs, the allocator gives the
    // free pages back to the system: a large run must not keep its memory for the life of the
    // program.
    QTimer::singleShot(0, this, [] { speicher::zurueckgeben(); });
  }
  if (laufEnde && schliessenNachLauf) {
    // The window was closed during the run: now that the search has unwound, close for real.
    schliessenNachLauf = false;
    QTimer::singleShot(0, this, &QWidget::close);
  }
}

void TForm1::demonstrieren(const std::function<void()>& lauf) {
  const std::function<void()> eigen = lauf;  // the run may outlive what the caller passed
  wiederholung = eigen;
  suchbaumAnsichten.clear();
  demo = true;
  eigen();
  // A run refused before it started leaves nothing to go back to.
  if (!laufAktiv() && !zurueckAnstehend) wiederholung = nullptr;
}

void TForm1::BitBtnZurueckClick() {
  if (!laufAktiv() || !demo || pauseNr < 2 || !wiederholung || zurueckAnstehend) return;
  // The demonstration ends here silently, like a cancel, and starts again from its input; the
  // pauses before the one shown last time pass without waiting.
  zielPause = pauseNr - 1;
  zurueckAnstehend = true;
  anzeigeSperren(true);
  BitBtnZurueck->setEnabled(false);
  BitBtnAbbrechenClick();
}

void TForm1::wiederholen() {
  zurueckAnstehend = false;
  if (!wiederholung) {
    zielPause = 0;
    anzeigeSperren(false);
    steuerungUmschalten(true);
    return;
  }
  const std::function<void()> lauf = wiederholung;
  demo = true;
  lauf();
}

void TForm1::anzeigeSperren(bool gesperrt) {
  // While a run is replayed nothing is painted: the window shows the pause it left until it
  // shows the pause it goes back to.
  centralWidget()->setUpdatesEnabled(!gesperrt);
  FormSuchbaum->setUpdatesEnabled(!gesperrt);
}

void TForm1::BitBtnWeiterClick() { weiter = true; }

void TForm1::BitBtnEndeClick() {
  demo = false;
  weiter = true;
  BitBtnWeiter->setEnabled(false);
  BitBtnEnde->setEnabled(false);
}

void TForm1::BitBtnAbbrechenClick() {
  auto it = abbruchZiele.find(tabSheetAktiv);
  if (it == abbruchZiele.end()) return;
  if (bool* abbruch = it->second()) *abbruch = true;
}

void TForm1::SpeedButtonInfoClick() {
  aboutBox->show();
  aboutBox->raise();
  aboutBox->activateWindow();
}

void TForm1::SpeedButtonBeendenClick() { close(); }

void TForm1::BitBtnSuchbaumClick(bool offen) {
  QSettings(QStringLiteral("Knobelwerk"), QStringLiteral("Knobelwerk")).setValue(QStringLiteral("Suchbaum/offen"), offen);
  if (offen == FormSuchbaum->isVisible()) return;
  if (offen) {
    FormSuchbaum->show();
    FormSuchbaum->raise();
  } else {
    FormSuchbaum->hide();
  }
}

void TForm1::suchbaumAktualisieren() {
  if (!FormSuchbaum->isVisible()) return;
  FormSuchbaum->aktualisieren();
  suchbaumUhr.start();
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (laufAktiv()) {
    // Never tear the window down under a running search: stop it, let its handler finish,
    // and close when the run has ended.
    schliessenNachLauf = true;
    demo = false;
    BitBtnAbbrechenClick();
    event->ignore();
    return;
  }
  for (const TSchliessenFrage& f : schliessenFragen) {
    if (!f.geaendert()) continue;
    // The drawing in question is on show while the user decides.
    PageControl->setCurrentWidget(f.seite);
    if (!aenderungenSichern(dialoge(), f.speichern)) {
      event->ignore();
      return;
    }
  }
  aboutBox->close();
  // The "Suchbaum" window goes with the main window; whether it was open stays remembered.
  {
    const QSignalBlocker stumm(FormSuchbaum);
    FormSuchbaum->close();
  }
  QMainWindow::closeEvent(event);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    for (const auto& b : standardButtons) {
      if (b && b->isVisible() && b->isEnabled()) {
        b->click();
        return;
      }
    }
  } else if (event->key() == Qt::Key_Escape) {
    if (BitBtnAbbrechen->isEnabled()) {
      BitBtnAbbrechen->click();
      return;
    }
  }
  QMainWindow::keyPressEvent(event);
}

bool TForm1::eventFilter(QObject* objekt, QEvent* ereignis) {
  // Only during a run: then the page's inputs are locked and a blank has nothing to type into;
  // otherwise Space keeps its usual meaning (a blank, pressing the focused button).
  if (ereignis->type() == QEvent::KeyPress && laufAktiv() && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Backspace) {
    auto* w = qobject_cast<QWidget*>(objekt);
    if (w && w->window() == this) {
      if (BitBtnZurueck->isEnabled()) BitBtnZurueck->click();
      return true;
    }
  }
  if (ereignis->type() == QEvent::KeyPress && laufAktiv() && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Space) {
    auto* w = qobject_cast<QWidget*>(objekt);
    if (w && w->window() == this) {
      if (!static_cast<QKeyEvent*>(ereignis)->isAutoRepeat()) vorfuehrung->automatischUmschalten();
      return true;
    }
  }
  return QMainWindow::eventFilter(objekt, ereignis);
}

void TForm1::aufWeiterWarten(const bool& abbruch) {
  if (zurueckAnstehend) return;  // the run ends for a step back: it unwinds without a stop
  if (demo) ++pauseNr;
  if (zielPause > 0) {
    if (pauseNr < zielPause) {
      weiter = false;
      return;  // a pause the step back passes: no waiting, no events, nothing painted
    }
    zielPause = 0;
    anzeigeSperren(false);
    zurueckGekommen = true;
  }
  BitBtnZurueck->setEnabled(demo && pauseNr >= 2 && wiederholung);
  // Everything the pause shows is up to date before it announces itself.
  if (zuegeZeigen && laufUhr.isValid()) vorfuehrung->zaehlerZeigen(zugZaehler);
  suchbaumAktualisieren();
  if (zurueckGekommen) {
    zurueckGekommen = false;
    if (static_cast<size_t>(pauseNr) < suchbaumAnsichten.size()) FormSuchbaum->ansichtSetzen(suchbaumAnsichten[static_cast<size_t>(pauseNr)]);
    // The skipped steps changed what the layouts hold; they settle before the pause is shown.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  }
  emit pauseBegonnen();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Waiting for events rather than polling: a paused demonstration costs no processor time.
  // With autoplay a timer is such an event and ends the pause by itself; turning autoplay off
  // stops the timer and freezes the demonstration at this step.
  bool abgelaufen = false;
  QTimer takt;
  takt.setSingleShot(true);
  takt.setTimerType(Qt::PreciseTimer);
  connect(&takt, &QTimer::timeout, this, [&abgelaufen] { abgelaufen = true; });
  while (!weiter && !abbruch && !abgelaufen) {
    const int verzoegerung = static_cast<int>(vorfuehrung->verzoegerung().count());
    if (!vorfuehrung->automatisch()) {
      takt.stop();
    } else if (!takt.isActive() || takt.interval() != verzoegerung) {
      takt.start(verzoegerung);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  weiter = false;
  BitBtnZurueck->setEnabled(false);
  if (demo && pauseNr > 0) {
    if (suchbaumAnsichten.size() <= static_cast<size_t>(pauseNr)) suchbaumAnsichten.resize(static_cast<size_t>(pauseNr) + 1);
    suchbaumAnsichten[static_cast<size_t>(pauseNr)] = FormSuchbaum->ansicht();
  }
}

void TForm1::ereignisseVerarbeiten() {
  if (!pumpTakt.jetzt() || wiederholtStill()) return;
  if (zuegeZeigen && laufUhr.isValid()) vorfuehrung->zaehlerZeigen(zugZaehler);
  // At most about twenty pictures of the tree a second during a plain run.
  if (!suchbaumUhr.isValid() || suchbaumUhr.elapsed() >= 50) suchbaumAktualisieren();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  pumpTakt.verarbeitet();
}

void TForm1::ereignisseSofortVerarbeiten() {
  if (wiederholtStill()) return;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TForm1::meldung(const std::string& text) { PanelMeldung->setText(QString::fromStdString(text)); }

void TForm1::warten(std::chrono::milliseconds dauer, const bool& abbruch) {
  if (wiederholtStill()) return;
  const QDeadlineTimer frist(dauer);
  // The timer only wakes the wait below; like the demonstration pause, waiting costs no
  // processor time, and a click on cancel ends it at once.
  QTimer wecker;
  wecker.setSingleShot(true);
  wecker.setTimerType(Qt::PreciseTimer);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  while (!abbruch && !frist.hasExpired()) {
    if (!wecker.isActive()) wecker.start(static_cast<int>(std::max<qint64>(1, frist.remainingTime())));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
}
