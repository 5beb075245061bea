/*
 * Builds the maze page's controls and turns their clicks into edits of entwurf, file actions and
 * searches. Each cell click changes entwurf, draws that one cell through graphikLaby and then
 * records an undo step in bearbeitung, whose restore goes through entwurfSetzen. A search first
 * checks that man and woman are present. It then replaces graphikLaby by a fresh solver built from
 * entwurf, so each run starts on an unmarked copy while the page's maze stays as edited. New and
 * Load first pass labyrinthAufgeben, which may save a changed maze; saving writes labyrinthBytes
 * through dateiSpeichern and marks the state as saved.
 */
#include "puzzles/LabySeite.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

#include "app/DateiSpeichern.h"
#include "app/LeinwandWidget.h"
#include "app/Seitenbau.h"
#include "app/Symbole.h"
#include "app/Dialoge.h"
#include "app/Steuerelemente.h"
#include "puzzles/LabyDatei.h"

namespace {

// The tool button pictures no theme has: a brick wall and the two letters.
QIcon wandSymbol() {
  // A red block over x 2..22 and y 3..21; the pale lines at y 9 and 15 split it into three rows of
  // bricks, and the vertical joints alternate per row (8, 16 / 4, 12, 20 / 8, 16) so the bricks
  // are staggered.
  return symbole::gemalt([](QPainter& p) {
    p.fillRect(QRectF(2, 3, 20, 18), QColor(0xD0, 0x20, 0x20));
    p.setPen(QPen(QColor(0xF0, 0xE0, 0xD0), 1));
    for (int y : {9, 15}) p.drawLine(QPointF(2, y), QPointF(22, y));
    for (int x : {8, 16}) p.drawLine(QPointF(x, 3), QPointF(x, 9));
    for (int x : {4, 12, 20}) p.drawLine(QPointF(x, 9), QPointF(x, 15));
    for (int x : {8, 16}) p.drawLine(QPointF(x, 15), QPointF(x, 21));
  });
}

QIcon personSymbol(const QString& buchstabe, const QColor& farbe) {
  return symbole::gemalt([&](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    p.drawEllipse(QRectF(2, 2, 20, 20));
    // Starts from the grid font so the button letters match the maze, then fixes the size in
    // pixels so the letter fits the 20-pixel circle.
    QFont f = TGraphikLabyBacktrack::labyFont();
    f.setPixelSize(14);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, buchstabe);
  });
}
}  // namespace

TLabySeite::TLabySeite(TSeitenHost& h)
    : TSeite(h, "TabSheetLabyrinth", tr("Labyrinth"), tr("Labyrinth")) {
  QWidget* seite = blatt();

  // All tool buttons share y 16 and a 28×28 size, and only x differs; the wider gap between 84 and
  // 132 separates the file buttons from the three editing modes.
  auto werkzeug = [&](const char* name, const QString& hinweis, const QIcon& bild, int x) {
    TSpeedButton* b = seitenbau::speedButton(seite, name, hinweis, x, 16, 28, 28);
    b->setIcon(bild);
    b->setIconSize(QSize(24, 24));
    return b;
  };
  SpeedBtnLabyNeu = werkzeug("SpeedBtnLabyNeu", tr("Neues Labyrinth"), symbole::dateiNeu(), 24);
  SpeedButtonLabyLaden = werkzeug("SpeedButtonLabyLaden", tr("Labyrinth Laden"), symbole::dateiOeffnen(), 54);
  SpeedButtonSpeichernLaby =
      werkzeug("SpeedButtonSpeichernLaby", tr("Labyrinth Speichern Unter"), symbole::dateiSpeichern(), 84);
  SpeedButtonLabyWand =
      werkzeug("SpeedButtonLabyWand", tr("Wand setzen oder entfernen"), wandSymbol(), 132);
  SpeedButtonLabyMann = werkzeug("SpeedButtonLabyMann", tr("Mann setzen oder entfernen"),
                                 //: The man's initial on the tool button and in the hints ("Mann (M)")
                                 personSymbol(tr("M"), QColor(0x20, 0x50, 0xB0)), 162);
  SpeedButtonLabyFrau = werkzeug("SpeedButtonLabyFrau", tr("Frau setzen oder entfernen"),
                                 //: The woman's initial on the tool button and in the hints ("Frau (F)")
                                 personSymbol(tr("F"), QColor(0xC0, 0x30, 0x80)), 192);
  // The three editing modes show which one is on.
  for (TSpeedButton* b : {SpeedButtonLabyWand, SpeedButtonLabyMann, SpeedButtonLabyFrau}) {
    b->setCheckable(true);
    // Within their common parent, checking one of these three unchecks the other two, so
    // modusSetzen only has to check the new button.
    b->setAutoExclusive(true);
  }

  DrawGridLaby = new TLeinwandWidget(10, 10, seite);
  DrawGridLaby->setObjectName(QStringLiteral("DrawGridLaby"));
  DrawGridLaby->move(24, 52);

  EditLaby = seitenbau::edit(seite, "EditLaby", 368, 52, 289);
  EditLaby->setReadOnly(true);
  BitBtnLabyOne = seitenbau::bitBtn(seite, "BitBtnLabyOne", tr("Eine Lösung"), 368, 92, 140);
  BitBtnLabyDemoOne = seitenbau::bitBtn(seite, "BitBtnLabyDemoOne", tr("Demonstration"), 517, 92, 140);
  BitBtnLabyDemoOne->setToolTip(tr("Demonstration einer Lösung"));
  BitBtnLabyBest = seitenbau::bitBtn(seite, "BitBtnLabyBest", tr("Beste Lösung"), 368, 124, 140);
  BitBtnLabyDemoBest = seitenbau::bitBtn(seite, "BitBtnLabyDemoBest", tr("Demonstration"), 517, 124, 140);
  BitBtnLabyDemoBest->setToolTip(tr("Demonstration der besten Lösung"));
  BitBtnLabyAlle = seitenbau::bitBtn(seite, "BitBtnLabyAlle", tr("Alle Lösungen"), 368, 156, 140);
  MemoLaby = seitenbau::memo(seite, "MemoLaby", 368, 200, 289, 64,
                             {tr("Bester Weg: Ein Weg wird nicht weiter verfolgt, wenn er länger ist als der bisher "
                                 "kürzeste Weg.")});

  connect(SpeedBtnLabyNeu, &QToolButton::clicked, this, &TLabySeite::SpeedBtnLabyNeuClick);
  connect(SpeedButtonLabyLaden, &QToolButton::clicked, this, &TLabySeite::SpeedButtonLabyLadenClick);
  connect(SpeedButtonSpeichernLaby, &QToolButton::clicked, this, &TLabySeite::SpeedButtonSpeichernLabyClick);
  connect(SpeedButtonLabyWand, &QToolButton::clicked, this, &TLabySeite::SpeedButtonLabyWandClick);
  connect(SpeedButtonLabyMann, &QToolButton::clicked, this, &TLabySeite::SpeedButtonLabyMannClick);
  connect(SpeedButtonLabyFrau, &QToolButton::clicked, this, &TLabySeite::SpeedButtonLabyFrauClick);
  connect(DrawGridLaby, &TLeinwandWidget::zelleGewaehlt, this, &TLabySeite::DrawGridLabySelectCell);
  connect(BitBtnLabyOne, &QPushButton::clicked, this, &TLabySeite::BitBtnLabyOneClick);
  connect(BitBtnLabyDemoOne, &QPushButton::clicked, this, &TLabySeite::BitBtnLabyDemoOneClick);
  connect(BitBtnLabyBest, &QPushButton::clicked, this, &TLabySeite::BitBtnLabyBestClick);
  connect(BitBtnLabyDemoBest, &QPushButton::clicked, this, &TLabySeite::BitBtnLabyDemoBestClick);
  connect(BitBtnLabyAlle, &QPushButton::clicked, this, &TLabySeite::BitBtnLabyAlleClick);

  // The grid and the reset entwurf must exist before graphikLabyErneuern builds the drawing object
  // that refers to both.
  labyrinthInitialisieren();
  // The pictures are looked for once, at start-up.
  graphikLabyErneuern(true);
  bearbeitung.neuBeginnen();
}

TLabySeite::~TLabySeite() = default;

// Null before the first drawing object exists; otherwise the stop flag of the current object,
// which changes with each graphikLabyErneuern.
bool* TLabySeite::abbruchZiel() { return graphikLaby ? &graphikLaby->abbruch : nullptr; }

void TLabySeite::dateiOeffnen(const QString& name) {
  // If the user chooses to keep the changed maze, the file is not loaded.
  if (labyrinthAufgeben()) labyrinthLaden(name);
}

void TLabySeite::labyrinthInitialisieren() {
  modusSetzen(TLabyzustand::wand);
  // An empty maze with neither person; the widget is then fitted to the canvas.
  entwurf = TLabyEntwurf();
  DrawGridLaby->leinwand().gitterSetzen(labySeite, labySeite, 30, 30);
  DrawGridLaby->anBildAnpassen();
}

void TLabySeite::graphikLabyErneuern(bool pers) {
  // The old object is held until the new one exists so that personenUebernehmen can copy its
  // pictures; it is destroyed when this function returns.
  const std::unique_ptr<TGraphikLabyBacktrack> alt = std::move(graphikLaby);
  graphikLaby = std::make_unique<TGraphikLabyBacktrack>(
      entwurf, DrawGridLaby->leinwand(), [this](const std::string& t) { EditLaby->setText(QString::fromStdString(t)); },
      pers);
  // A run's drawing object keeps the pictures found at start-up: looked for once, shown always.
  if (!pers && alt) graphikLaby->personenUebernehmen(*alt);
  // A new object starts with its own defaults, so the run control and the page's pause are handed
  // over again each time.
  graphikLaby->laufSteuerungSetzen(host.laufSteuerung());
  graphikLaby->wegPause = wegPause;
}

void TLabySeite::modusSetzen(TLabyzustand zustand) {
  labyZustand = zustand;
  // Any state other than man or woman, wall included, selects the wall button.
  TSpeedButton* knopf = zustand == TLabyzustand::mann   ? SpeedButtonLabyMann
                        : zustand == TLabyzustand::frau ? SpeedButtonLabyFrau
                                                        : SpeedButtonLabyWand;
  knopf->setChecked(true);
}

void TLabySeite::meldung(const QString& text) { host.meldung(text); }

QString TLabySeite::wandHinweis() { return tr("Durch Anklicken Wand markieren oder markierte Wand entfernen"); }

QString TLabySeite::keineLoesung() { return tr("Es gibt keine Lösung des Labyrinthproblems"); }

void TLabySeite::TabSheetLabyrinthShow() {
  // During this page's own run the grid shows the run's steps, the way being replayed or the
  // solution being stepped through: it keeps its picture.
  if (!host.laufAuf(*this)) graphikLaby->zeichneLabyrinth();
  host.meldungAnzeigen();
  // The wall hint is set only while no run is active.
  if (!host.laufAktiv()) meldung(wandHinweis());
}

bool TLabySeite::labyrinthGeaendert() const {
  // An empty maze holds nothing to keep.
  return bearbeitung.geaendert() && entwurf.labyrinth != leeresLabyrinth();
}

void TLabySeite::entwurfSetzen(const TLabyEntwurf& e) {
  // Copying the whole entwurf also restores mannVorhanden and frauVorhanden together with the
  // cells.
  entwurf = e;
  graphikLaby->zeichneLabyrinth();
}

bool TLabySeite::labyrinthAufgeben() {
  // An unchanged or empty maze is given up at once; otherwise aenderungenSichern asks, and
  // labyrinthSpeichern runs if the user chooses to save.
  return !labyrinthGeaendert() || aenderungenSichern(host.dialoge(), [this] { return labyrinthSpeichern(); });
}

void TLabySeite::SpeedBtnLabyNeuClick() {
  if (!labyrinthAufgeben()) return;
  entwurf = TLabyEntwurf();
  // Only the canvas is whitened here; the next search builds a new solver from entwurf.
  for (int c = 0; c < labySeite; ++c)
    for (int r = 0; r < labySeite; ++r) DrawGridLaby->leinwand().zelleFuellen(c, r, Qt::white);
  modusSetzen(TLabyzustand::wand);
  meldung(wandHinweis());
  // Recorded after the reset, so this one undo step brings back the whole previous maze.
  bearbeitung.festhalten(tr("Neues Labyrinth"));
}

void TLabySeite::SpeedButtonLabyWandClick() {
  modusSetzen(TLabyzustand::wand);
  meldung(wandHinweis());
}

void TLabySeite::SpeedButtonLabyMannClick() {
  modusSetzen(TLabyzustand::mann);
  // The hint names what the next click does: remove when a man is present, place otherwise.
  meldung(entwurf.mannVorhanden ? tr("Durch Anklicken Mann entfernen")
                                : tr("Durch Anklicken eines nicht markierten Feldes Mann setzen"));
}

void TLabySeite::SpeedButtonLabyFrauClick() {
  modusSetzen(TLabyzustand::frau);
  meldung(entwurf.frauVorhanden ? tr("Durch Anklicken Frau entfernen")
                                : tr("Durch Anklicken eines nicht markierten Feldes Frau setzen"));
}

void TLabySeite::DrawGridLabySelectCell(int c, int r) {
  // A reference into entwurf: setzen and person change the edited maze in place, not the solver's
  // feld.
  TLabyzustand& zelle = entwurf.labyrinth[labyIndex(c, r)];
  auto setzen = [&](TLabyzustand z) {
    zelle = z;
    graphikLaby->labyZelleZeichnen(c, r, z);
  };
  // Man and woman: a click on the person removes it, a click on a corridor places the only one.
  // A loaded file may hold the person twice: the click removes every one of them, so that no
  // letter stays on the board while the page says the person is missing.
  auto person = [&](bool& vorhanden, const QString& setzenText, const QString& entfernenText) {
    // labyZustand is mann or frau here. Example: a loaded file has men at indices 12 and 57; a
    // click on either clears both to gang, redraws cells (1, 2) and (5, 7) and marks the man
    // missing.
    if (zelle == labyZustand) {
      for (int i = 0; i < labyZellen; ++i) {
        if (entwurf.labyrinth[i] != labyZustand) continue;
        entwurf.labyrinth[i] = TLabyzustand::gang;
        graphikLaby->labyZelleZeichnen(i / labySeite, i % labySeite, TLabyzustand::gang);
      }
      vorhanden = false;
      meldung(setzenText);
    } else if (zelle == TLabyzustand::gang && !vorhanden) {
      setzen(labyZustand);
      vorhanden = true;
      // The drawing object's mannPos follows the new man at once; the woman has no such field.
      if (labyZustand == TLabyzustand::mann) graphikLaby->mannPos = {c, r};
      meldung(entfernenText);
    }
  };
  switch (labyZustand) {
    case TLabyzustand::wand:
      // A corridor becomes a wall, a wall or unknown byte becomes a corridor; man, woman and
      // besucht cells stay as they are.
      if (zelle == TLabyzustand::gang) {
        setzen(TLabyzustand::wand);
      } else if (zelle != TLabyzustand::mann && zelle != TLabyzustand::frau && zelle != TLabyzustand::besucht) {
        // A wall, or a byte of a foreign file that is drawn and searched as one.
        setzen(TLabyzustand::gang);
      }
      break;
    case TLabyzustand::mann:
      person(entwurf.mannVorhanden, tr("Durch Anklicken eines nicht markierten Feldes Mann (M) setzen"),
             tr("Durch Anklicken Mann (M) entfernen"));
      break;
    case TLabyzustand::frau:
      person(entwurf.frauVorhanden, tr("Durch Anklicken eines nicht markierten Feldes Frau (F) setzen"),
             tr("Durch Anklicken Frau (F) entfernen"));
      break;
    default: break;
  }
  // The undo action by what the click did, one whole name each.
  const bool entfernt = zelle == TLabyzustand::gang;
  QString aktion;
  switch (labyZustand) {
    case TLabyzustand::mann: aktion = entfernt ? tr("Mann entfernen") : tr("Mann setzen"); break;
    case TLabyzustand::frau: aktion = entfernt ? tr("Frau entfernen") : tr("Frau setzen"); break;
    default: aktion = entfernt ? tr("Wand entfernen") : tr("Wand setzen"); break;
  }
  // bearbeitung reads entwurf through its getter, so the step is taken after this click's change.
  bearbeitung.festhalten(aktion);
}

void TLabySeite::SpeedButtonLabyLadenClick() {
  if (!labyrinthAufgeben()) return;
  // An empty name means the dialog was cancelled, and the maze stays.
  const QString name = host.dialoge().dateiOeffnen(dateiDialoge::OpenDialogLaby);
  if (!name.isEmpty()) labyrinthLaden(name);
}

void TLabySeite::labyrinthLaden(const QString& name) {
  // The name is passed in the encoding given by QFile::encodeName; on failure entwurf.labyrinth is
  // unchanged and nothing else is reset.
  if (auto fehler = labyDatei::labyrinthLesen(QFile::encodeName(name).toStdString(), entwurf.labyrinth)) {
    host.dialoge().fehler(QString::fromStdString(*fehler));
    return;
  }
  // zeichneLabyrinth finds man and woman in the loaded cells; neuBeginnen then restarts the edit
  // history on the loaded maze.
  graphikLaby->zeichneLabyrinth();
  bearbeitung.neuBeginnen();
  modusSetzen(TLabyzustand::wand);
  meldung(wandHinweis());
}

void TLabySeite::SpeedButtonSpeichernLabyClick() { labyrinthSpeichern(); }

bool TLabySeite::labyrinthSpeichern() {
  const QString name = host.dialoge().dateiSpeichern(dateiDialoge::SaveDialogLaby);
  // Returns false so that callers see the maze as not saved.
  if (name.isEmpty()) return false;
  // Always labyDatei::groesse bytes: the 4-byte mark and the 100 cells.
  const std::string bytes = labyDatei::labyrinthBytes(entwurf.labyrinth);
  if (auto fehler = dateiSpeichern::schreiben(name, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())))) {
    host.dialoge().fehler(*fehler);
    return false;
  }
  // Marked as saved only after the write succeeded.
  bearbeitung.gespeichert();
  graphikLaby->zeichneLabyrinth();
  return true;
}

bool TLabySeite::labyPersonenPruefen() {
  const auto nein = labyVerweigerung(entwurf.mannVorhanden, entwurf.frauVorhanden);
  if (!nein) return true;
  host.dialoge().fehler(QString::fromStdString(*nein));
  // Redrawn after the error dialog, so the grid shows the edited maze.
  graphikLaby->zeichneLabyrinth();
  return false;
}

void TLabySeite::BitBtnLabyOneClick() { labyEineLoesungSuchen(false); }

void TLabySeite::BitBtnLabyDemoOneClick() {
  // The same search as the plain button, with demo set, run inside the host's demonstration.
  host.demonstrieren([this] { labyEineLoesungSuchen(true); });
}

void TLabySeite::BitBtnLabyBestClick() { labyBesteLoesungSuchen(false); }

void TLabySeite::BitBtnLabyDemoBestClick() {
  host.demonstrieren([this] { labyBesteLoesungSuchen(true); });
}

void TLabySeite::BitBtnLabyAlleClick() { labyAlleLoesungenSuchen(); }

void TLabySeite::labyEineLoesungSuchen(bool demo) { labyWegSuchen(false, demo); }

void TLabySeite::labyBesteLoesungSuchen(bool demo) { labyWegSuchen(true, demo); }

void TLabySeite::labyWegSuchen(bool beste, bool demo) {
  // The grid stays disabled for the whole run, so clicks cannot change entwurf while the solver
  // and the drawing read it.
  DrawGridLaby->setEnabled(false);
  // On an open maze the search takes hours: it must be possible to stop it.
  auto lauf = host.laufBeginnen(*this, {.demonstration = demo, .knoepfe = TButtonSorte::abbrechen});
  // The run has already begun here, so a refused search also passes through the reset below.
  if (labyPersonenPruefen()) {
    // A fresh solver copies entwurf, so the besucht marks and gefunden of an earlier run do not
    // carry over; with pers false the start-up pictures are taken over instead of being looked for
    // again.
    graphikLabyErneuern(false);
    graphikLaby->zeichneLabyrinth();
    bool erfolgreich = false;
    if (beste) {
      graphikLaby->sucheBesteLoesung(erfolgreich);
    } else {
      graphikLaby->sucheEineLoesung(erfolgreich);
    }
    // The way is replayed only when the search ended on its own; the replay can itself be stopped,
    // which the check below catches.
    if (!graphikLaby->abbruch) {
      if (!erfolgreich) {
        host.dialoge().information(keineLoesung());
      } else if (beste) {
        graphikLaby->zeigeBesteLabyLoesung();
      } else {
        graphikLaby->zeigeEineLabyLoesung();
      }
    }
    // Nothing of a stopped run stays, whether the search or the replay of its way was stopped:
    // no stars, no length of a way that was never shown.
    if (graphikLaby->abbruch) graphikLaby->zeichneLabyrinth();
  }
  // Ends the run explicitly before the grid is enabled again.
  lauf.reset();
  DrawGridLaby->setEnabled(true);
}

void TLabySeite::labyAlleLoesungenSuchen() {
  DrawGridLaby->setEnabled(false);
  // Unlike labyWegSuchen, the check comes before the run begins, so a missing person starts no
  // run.
  if (labyPersonenPruefen()) {
    auto lauf = host.laufBeginnen(*this, {.knoepfe = TButtonSorte::weiterAbbrechen});
    graphikLabyErneuern(false);
    graphikLaby->zeichneLabyrinth();
    bool erfolgreich = false;
    graphikLaby->sucheAlleLoesungen(erfolgreich);
    // A search stopped before its first way has nothing to say and leaves the plain maze.
    if (graphikLaby->abbruch) {
      graphikLaby->zeichneLabyrinth();
    } else if (erfolgreich) {
      graphikLaby->zeigeAlleLabyLoesungen();
    } else {
      host.dialoge().information(keineLoesung());
    }
    // The stored ways (up to 65535 of them) are of no use once they were shown.
    graphikLaby->loesungen->clear();
  }
  DrawGridLaby->setEnabled(true);
}

// Only the maze canvas makes up the page's picture.
std::vector<TBildTeil> TLabySeite::bildTeile() const {
  return {{DrawGridLaby}};
}
