#include "app/main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QSettings>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include "app/Ansicht.h"
#include "app/Ausgabe.h"
#include "app/FensterSteuerung.h"
#include "app/FormSuchbaum.h"
#include "app/LaufProtokoll.h"
#include "app/MessreiheAufruf.h"
#include "app/Rueckgaengig.h"
#include "app/Schrift.h"
#include "app/Seite.h"
#include "app/Seitenliste.h"
#include "app/Symbole.h"
#include "app/UnitAbout.h"
#include "app/Vorfuehrung.h"
#include "app/Zurueck.h"
#include "lib/meldung.h"

namespace {
QSettings einstellungen() { return QSettings(QStringLiteral("Knobelwerk"), QStringLiteral("Knobelwerk")); }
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
  SpeedButtonInfo = werkzeugKnopf(toolbar, "SpeedButtonInfo", tr("Information"), symbole::information(), 2);
  // Picture, printing and the view size for the classroom, beside the info button.
  new TAusgabe(*this, toolbar, 29);
  new TAnsicht(*this, toolbar, 83);
  new TMessreiheAufruf(*this, toolbar, 124);
  for (const int x : {151, 211}) {
    auto* trenner = new QFrame(toolbar);
    trenner->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    trenner->setGeometry(x, 4, 2, 21);
  }
  // Undo and redo between two separators: they act on the page on show, not on a run.
  rueckgaengig = new TRueckgaengig(this, toolbar, 157, [this] { return protokollObj && laufAktiv(); });
  SpeedButtonBeenden = werkzeugKnopf(toolbar, "SpeedButtonBeenden", tr("Beenden"), symbole::beenden(), 217);
  connect(SpeedButtonInfo, &QToolButton::clicked, this, &TForm1::SpeedButtonInfoClick);
  connect(SpeedButtonBeenden, &QToolButton::clicked, this, &TForm1::SpeedButtonBeendenClick);

  laufKnoepfeBauen(inhalt);

  PageControl = new QTabWidget(inhalt);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  PageControl->setGeometry(8, 64, 1073, 577);
  PageControl->setFocusPolicy(Qt::NoFocus);
  PageControl->tabBar()->setFocusPolicy(Qt::NoFocus);
  PageControl->setUsesScrollButtons(false);
  PageControl->setElideMode(Qt::ElideNone);

  PanelMeldung = new QLabel(inhalt);
  PanelMeldung->setObjectName(QStringLiteral("PanelMeldung"));
  PanelMeldung->setGeometry(8, 640, 1073, 33);
  PanelMeldung->setFrameStyle(QFrame::Panel | QFrame::Raised);
  PanelMeldung->setAlignment(Qt::AlignCenter);
  QFont fett = schrift::fenster();
  fett.setBold(true);
  PanelMeldung->setFont(fett);

  // The run's objects: "Zurück", the run control the searches talk to, and the run protocol.
  zurueck = new TZurueck(
      BitBtnZurueck, centralWidget(), FormSuchbaum, [this] { BitBtnAbbrechenClick(); },
      [this] { protokollObj->entsperren(); }, this);
  steuerungObj = new TFensterSteuerung(BitBtnWeiter, BitBtnEnde, PanelMeldung, vorfuehrung, FormSuchbaum, *zurueck, this);
  connect(steuerungObj, &TFensterSteuerung::pauseBegonnen, this, &TForm1::pauseBegonnen);
  protokollObj = new TLaufProtokoll({this, PageControl, BitBtnWeiter, BitBtnEnde, BitBtnAbbrechen, PanelMeldung,
                                     FormSuchbaum, &suchAufzeichnung},
                                    *steuerungObj, *zurueck, this);
  // The locked page lost the keyboard: its main input takes it back, so that typing can go on.
  connect(protokollObj, &TLaufProtokoll::laufBeendet, this, [this] {
    rueckgaengig->aktualisieren();
    if (TSeite* s = gezeigteSeite()) s->eingabeFokussieren();
  });

  // The pages build their controls and long-lived objects, and become the tabs, in tab order.
  seitenListe = seitenErzeugen(*this);
  for (const auto& seite : seitenListe) PageControl->addTab(seite->blatt(), seite->titel());
  rueckgaengig->seitenAnmelden(seitenListe);

  connect(PageControl, &QTabWidget::currentChanged, this, &TForm1::seiteGezeigt);
  PageControl->setCurrentWidget(seitenListe[seitenStart]->blatt());
  seiteGezeigt(PageControl->currentIndex());

  aboutBox = new TAboutBox(this);

  if (einstellungen().value(QStringLiteral("Suchbaum/offen"), false).toBool()) BitBtnSuchbaum->setChecked(true);
}

QWidget* TForm1::laufKnoepfeBauen(QWidget* inhalt) {
  auto laufButton = [&](const char* name, const QString& caption, const QIcon& bild, int x, int breite) {
    auto* b = new TBitBtn(caption, inhalt, 1);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(bild);
    b->setGeometry(x, 32, breite, 25);
    b->setFocusPolicy(Qt::NoFocus);
    b->setEnabled(false);
    return b;
  };
  BitBtnZurueck = laufButton("BitBtnZurueck", tr("Zurück"), symbole::zurueck(), 8, 81);
  BitBtnZurueck->setToolTip(tr("Einen Schritt der Demonstration zurück (Rücktaste)"));
  BitBtnWeiter = laufButton("BitBtnWeiter", tr("Weiter"), style()->standardIcon(QStyle::SP_DialogOkButton), 93, 89);
  BitBtnEnde = laufButton("BitBtnEnde", tr("Ende"), symbole::alle(), 186, 89);
  BitBtnAbbrechen = laufButton("BitBtnAbbrechen", tr("Abbrechen"),
                               style()->standardIcon(QStyle::SP_DialogCancelButton), 279, 81);
  connect(BitBtnZurueck, &QPushButton::clicked, this, &TForm1::BitBtnZurueckClick);
  connect(BitBtnWeiter, &QPushButton::clicked, this, &TForm1::BitBtnWeiterClick);
  connect(BitBtnEnde, &QPushButton::clicked, this, &TForm1::BitBtnEndeClick);
  connect(BitBtnAbbrechen, &QPushButton::clicked, this, &TForm1::BitBtnAbbrechenClick);
  standardButtonHinzufuegen(BitBtnWeiter);

  vorfuehrung = new TVorfuehrung(inhalt);
  QCoreApplication::instance()->installEventFilter(this);

  BitBtnSuchbaum = new TBitBtn(tr("Suchbaum"), inhalt, 1);
  BitBtnSuchbaum->setObjectName(QStringLiteral("BitBtnSuchbaum"));
  BitBtnSuchbaum->setCheckable(true);
  BitBtnSuchbaum->setFocusPolicy(Qt::NoFocus);
  BitBtnSuchbaum->setIcon(symbole::suchbaum());
  BitBtnSuchbaum->setToolTip(tr("Zeigt den Baum der versuchten Züge jeder Suche"));
  BitBtnSuchbaum->setGeometry(470, 32, 89, 25);
  FormSuchbaum = new TFormSuchbaum(suchAufzeichnung, this);
  connect(BitBtnSuchbaum, &QPushButton::toggled, this, &TForm1::BitBtnSuchbaumClick);
  connect(FormSuchbaum, &TFormSuchbaum::sichtbarkeitGeaendert, this, [this](bool sichtbar) {
    steuerungObj->beobachter = sichtbar ? &suchAufzeichnung : nullptr;
    // Closed: the running search goes on unwatched at once. Opened during a run: the search
    // that runs started unwatched (the next one is recorded).
    if (!sichtbar) suchAufzeichnung.abhaengen();
    if (sichtbar && laufAktiv() && !(suchAufzeichnung.laeuft() && suchAufzeichnung.angehaengt))
      FormSuchbaum->laufBeginnt(false);
    if (BitBtnSuchbaum->isChecked() != sichtbar) BitBtnSuchbaum->setChecked(sichtbar);
    for (const auto& seite : seitenListe) seite->suchbaumSichtbar();
  });
  return BitBtnSuchbaum;
}

TForm1::~TForm1() {
  // The "Suchbaum" window reads this window's recorder and reports to it: it goes before them.
  disconnect(FormSuchbaum, nullptr, this, nullptr);
  delete FormSuchbaum;
  // Undo follows the pages' stacks: it goes before them.
  delete rueckgaengig;
  // Pages own models that draw on this window's widgets: they go first.
  seitenListe.clear();
  meldung::anzeigeSetzen(nullptr);
  meldung::fehlerAnzeigeSetzen(nullptr);
}

// --- the host of the pages ---

TLaufSteuerung& TForm1::laufSteuerung() { return *steuerungObj; }

std::unique_ptr<TLauf> TForm1::laufBeginnen(TSeite& seite, const TLaufWunsch& wunsch) {
  protokollObj->seiteSetzen(&seite);
  auto lauf = std::make_unique<TLauf>(*protokollObj, wunsch);
  rueckgaengig->aktualisieren();
  return lauf;
}

void TForm1::demonstrieren(const std::function<void()>& lauf) {
  zurueck->demonstrieren(lauf, [this] { return protokollObj && laufAktiv(); });
}

bool TForm1::laufAktiv() const { return protokollObj->laufAktiv(); }

bool TForm1::laufAuf(const TSeite& seite) const { return protokollObj->laufSeite() == &seite; }

bool TForm1::aufSchirm(const TSeite& seite) const { return PageControl->currentWidget() == seite.blatt(); }

void TForm1::meldung(const QString& text) { PanelMeldung->setText(text); }

void TForm1::meldungAnzeigen() {
  // During a run the panel holds what the run says (the explanation of a demonstration's step):
  // a look at another page must not replace it.
  if (!laufAktiv()) PanelMeldung->clear();
}

void TForm1::ereignisseSofortVerarbeiten() { steuerungObj->ereignisseSofortVerarbeiten(); }

void TForm1::standardButtonHinzufuegen(QPushButton* knopf) { standardButtons.emplace_back(knopf); }

bool TForm1::suchbaumOffen() const { return FormSuchbaum->isVisible(); }

TSeite* TForm1::gezeigteSeite() const {
  for (const auto& s : seitenListe)
    if (aufSchirm(*s)) return s.get();
  return nullptr;
}

int32_t TForm1::pausenNummer() const { return zurueck->pausenNummer(); }

bool TForm1::schrittZurueckAnstehend() const { return zurueck->anstehend(); }

void TForm1::seiteGezeigt(int) {
  rueckgaengig->seiteGezeigt(gezeigteSeite());
  if (TSeite* s = gezeigteSeite()) s->gezeigt();
}

// --- buttons ---

void TForm1::BitBtnZurueckClick() {
  if (!laufAktiv() || !steuerungObj->demoAktiv()) return;
  // A step back is to be looked at: autoplay would run on past it at once.
  if (vorfuehrung->automatisch()) vorfuehrung->automatischSetzen(false);
  zurueck->BitBtnZurueckClick();
}

void TForm1::BitBtnWeiterClick() { steuerungObj->BitBtnWeiterClick(); }

void TForm1::BitBtnEndeClick() { steuerungObj->BitBtnEndeClick(); }

void TForm1::BitBtnAbbrechenClick() { protokollObj->abbrechen(); }

void TForm1::SpeedButtonInfoClick() {
  aboutBox->show();
  aboutBox->raise();
  aboutBox->activateWindow();
}

void TForm1::SpeedButtonBeendenClick() { close(); }

void TForm1::BitBtnSuchbaumClick(bool offen) {
  einstellungen().setValue(QStringLiteral("Suchbaum/offen"), offen);
  if (offen == FormSuchbaum->isVisible()) return;
  if (offen) {
    FormSuchbaum->show();
    FormSuchbaum->raise();
  } else {
    FormSuchbaum->hide();
  }
}

// --- closing and keys ---

void TForm1::closeEvent(QCloseEvent* event) {
  if (laufAktiv()) {
    // Never tear the window down under a running search: stop it, let its handler finish,
    // and close when the run has ended.
    protokollObj->nachLaufSchliessen();
    steuerungObj->demo = false;
    BitBtnAbbrechenClick();
    event->ignore();
    return;
  }
  for (const auto& seite : seitenListe) {
    if (!seite->geaendert()) continue;
    // The drawing in question is on show while the user decides.
    PageControl->setCurrentWidget(seite->blatt());
    if (!aenderungenSichern(dialoge(), [&] { return seite->speichern(); })) {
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
  if (ereignis->type() == QEvent::KeyPress && laufAktiv()) {
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    auto* w = qobject_cast<QWidget*>(objekt);
    // The "Suchbaum" window steers the run with the main window's keys: a teacher who clicked
    // into the tree keeps stepping from the keyboard.
    const bool imSuchbaum = w && w->window() == FormSuchbaum;
    if (w && (w->window() == this || imSuchbaum) && taste->key() == Qt::Key_Backspace) {
      if (BitBtnZurueck->isEnabled()) BitBtnZurueck->click();
      return true;
    }
    if (w && (w->window() == this || imSuchbaum) && taste->key() == Qt::Key_Space) {
      if (!taste->isAutoRepeat()) vorfuehrung->automatischUmschalten();
      return true;
    }
    if (imSuchbaum && (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter || taste->key() == Qt::Key_Escape)) {
      keyPressEvent(taste);
      return true;
    }
  }
  return QMainWindow::eventFilter(objekt, ereignis);
}
