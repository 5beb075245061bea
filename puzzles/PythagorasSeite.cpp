/*
 * The Pythagoras page: six check boxes mark the two given pieces, six radio buttons the sought
 * one, and a button runs the search at once or as a demonstration. pythSuchen reads both groups,
 * lets pythVerweigerung refuse unfit input with a message, then builds a TPythBacktrack for the
 * run and writes the shortest chain of relations into MemoPyth. The solver lives only for the
 * duration of the search, so abbruchZiel hands the cancel flag out only while one is running.
 */
#include "puzzles/PythagorasSeite.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "app/Seitenbau.h"
#include "app/Dialoge.h"
#include "app/Steuerelemente.h"

QStringList TPythagorasSeite::erklaerung() {
  // The explanation memo: one sentence, then the seven relations one per line, each but the last
  // ending with a semicolon.
  QStringList z = {tr("Ein gesuchtes Stück wird durch sukzessives Lösen von Gleichungen mit einer Unbekannten bestimmt.")};
  for (int32_t i = 0; i < anzahlRegeln; ++i)
    z << QString::fromLatin1(pythRegelText[i]) + (i + 1 < anzahlRegeln ? QStringLiteral(";") : QString());
  return z;
}

TPythagorasSeite::TPythagorasSeite(TSeitenHost& h)
    : TSeite(h, "TabSheetPythagoras", tr("Pythagoras"), tr("Pythagoras")) {
  QWidget* seite = blatt();

  GroupBoxPyth = new QGroupBox(tr("Zwei gegebene Stücke markieren"), seite);
  GroupBoxPyth->setObjectName(QStringLiteral("GroupBoxPyth"));
  GroupBoxPyth->setGeometry(24, 16, 209, 177);
  RadioGroupPyth = new QGroupBox(tr("Ein gesuchtes Stück markieren"), seite);
  RadioGroupPyth->setObjectName(QStringLiteral("RadioGroupPyth"));
  RadioGroupPyth->setGeometry(256, 16, 209, 177);

  // Both groups lay out their six controls in a column 24 pixels apart, starting 24 pixels from
  // the top of the group.
  const auto box = [this](const char* name, const QString& caption, int i) {
    return seitenbau::checkBox(GroupBoxPyth, name, caption, 16, 24 + 24 * i);
  };
  const auto knopf = [this](const char* name, const QString& caption, int i) {
    return seitenbau::radioButton(RadioGroupPyth, name, caption, 16, 24 + 24 * i);
  };
  const QString kathA = tr("Kathete a"), kathB = tr("Kathete b"), hypC = tr("Hypotenuse c"), hoeheH = tr("Höhe h"),
                abschnP = tr("Hypotenusenabschnitt p"), abschnQ = tr("Hypotenusenabschnitt q");
  CheckBoxA = box("CheckBoxA", kathA, 0);
  CheckBoxB = box("CheckBoxB", kathB, 1);
  CheckBoxC = box("CheckBoxC", hypC, 2);
  CheckBoxH = box("CheckBoxH", hoeheH, 3);
  CheckBoxP = box("CheckBoxP", abschnP, 4);
  CheckBoxQ = box("CheckBoxQ", abschnQ, 5);
  RadioButtonA = knopf("RadioButtonA", kathA, 0);
  RadioButtonB = knopf("RadioButtonB", kathB, 1);
  RadioButtonC = knopf("RadioButtonC", hypC, 2);
  RadioButtonH = knopf("RadioButtonH", hoeheH, 3);
  RadioButtonP = knopf("RadioButtonP", abschnP, 4);
  RadioButtonQ = knopf("RadioButtonQ", abschnQ, 5);
  // One sought piece is always marked from the start, so pythGesuchtesStueckLesen always has a
  // choice.
  RadioButtonA->setChecked(true);

  BitBtnPythBest = seitenbau::bitBtn(seite, "BitBtnPythBest", tr("Beste Lösung"), 24, 208);
  BitBtnPythBest->setDefault(true);
  BitBtnDemoPythBest = seitenbau::bitBtn(seite, "BitBtnDemoPythBest", tr("Demonstration"), 24, 240);
  MemoPyth = seitenbau::memo(seite, "MemoPyth", 24, 280, 441, 241, {}, true);
  MemoPyth->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MemoPyth->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MemoPyth2 = seitenbau::memo(seite, "MemoPyth2", 496, 24, 233, 169, erklaerung());
  MemoPyth2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MemoPyth2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  connect(BitBtnPythBest, &QPushButton::clicked, this, &TPythagorasSeite::BitBtnPythBestClick);
  connect(BitBtnDemoPythBest, &QPushButton::clicked, this, &TPythagorasSeite::BitBtnDemoPythBestClick);
  host.standardButtonHinzufuegen(BitBtnPythBest);
}

TPythagorasSeite::~TPythagorasSeite() = default;

// Null when no search is running, as pythSuchen resets the solver when it ends.
bool* TPythagorasSeite::abbruchZiel() { return pythBacktrack ? &pythBacktrack->abbruch : nullptr; }

void TPythagorasSeite::BitBtnPythBestClick() { pythSuchen(false); }

void TPythagorasSeite::BitBtnDemoPythBestClick() {
  host.demonstrieren([this] { pythSuchen(true); });
}

bool TPythagorasSeite::pythGegebeneStueckeLesen(Tset& geg) {
  // Cleared first, so only the boxes checked now count; the method returns true in every case.
  geg.reset();
  const std::pair<QCheckBox*, char> boxen[] = {{CheckBoxA, 'a'}, {CheckBoxB, 'b'}, {CheckBoxC, 'c'},
                                               {CheckBoxH, 'h'}, {CheckBoxP, 'p'}, {CheckBoxQ, 'q'}};
  for (const auto& [b, buchstabe] : boxen)
    if (b->isChecked()) geg.set(static_cast<unsigned char>(buchstabe));
  return true;
}

char16_t TPythagorasSeite::pythGesuchtesStueckLesen() const {
  if (RadioButtonA->isChecked()) return u'a';
  if (RadioButtonB->isChecked()) return u'b';
  if (RadioButtonC->isChecked()) return u'c';
  if (RadioButtonH->isChecked()) return u'h';
  if (RadioButtonP->isChecked()) return u'p';
  // Reached only when none of the first five buttons is checked.
  return u'q';
}

void TPythagorasSeite::pythSuchen(bool demo) {
  Tset geg;
  pythGegebeneStueckeLesen(geg);
  const char16_t ges = pythGesuchtesStueckLesen();
  // Refused input (not exactly two given pieces, or the sought piece among them) shows the message
  // and starts no run.
  if (const auto nein = pythVerweigerung(geg, ges)) {
    host.dialoge().information(QString::fromStdString(*nein));
    return;
  }
  // Kept as a local until the method returns, around the whole search.
  const auto lauf = host.laufBeginnen(*this, {.demonstration = demo});
  pythBacktrack = std::make_unique<TPythBacktrack>(geg, ges);
  pythBacktrack->laufSteuerungSetzen(host.laufSteuerung());
  // During a demonstration the solver writes the chain being tried into the result memo.
  pythBacktrack->anzeige = [this](const std::vector<std::string>& z) { seitenbau::zeilenSetzen(MemoPyth, z); };
  bool erfolgreich = false;
  pythBacktrack->sucheBesteLoesung(erfolgreich);
  // A cancelled search leaves only an empty memo; a finished one shows the best chain, and no
  // chain found is reported in a dialog.
  if (pythBacktrack->abbruch) {
    MemoPyth->clear();
  } else if (erfolgreich) {
    seitenbau::zeilenSetzen(MemoPyth, pythBacktrack->pythListenAusgabe(*pythBacktrack->besteLoesung));
  } else {
    host.dialoge().information(tr("Es gibt keine Lösung"));
  }
  // Drops the solver so abbruchZiel returns null again.
  pythBacktrack.reset();
}

std::vector<TBildTeil> TPythagorasSeite::bildTeile() const {
  // Only the result memo is offered as a picture part.
  return {{MemoPyth}};
}
