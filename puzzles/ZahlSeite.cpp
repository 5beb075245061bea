/*
 * Builds the page of the digit-number puzzle and runs its search. Both buttons end in zahlSuchen,
 * which makes a fresh TZahlOne and routes its display to the edit field. It then searches one
 * solution and shows the number, an empty field after a cancel, or a message. The solver exists
 * only during the run, so the cancel button has a target only then.
 */
#include "puzzles/ZahlSeite.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/Dialoge.h"
#include "app/Steuerelemente.h"
#include "app/Seitenbau.h"

TZahlSeite::TZahlSeite(TSeitenHost& h)
    : TSeite(h, "TabSheetZahl", tr("Zahl"), tr("Zahl")) {
  QWidget* seite = blatt();
  EditZahl = seitenbau::edit(seite, "EditZahl", 24, 24, 185);
  EditZahl->setReadOnly(true);
  BitBtnZahlOne = seitenbau::bitBtn(seite, "BitBtnZahlOne", tr("Eine Lösung"), 24, 64, 121);
  BitBtnZahlDemo = seitenbau::bitBtn(seite, "BitBtnZahlDemo", tr("Demonstration"), 24, 96, 121);
  MemoZahl = seitenbau::memo(seite, "MemoZahl", 264, 24, 265, 97,
                             {tr("Gesucht ist eine Zahl - bestehend aus den Ziffern 1 bis 9 - , bei der die Zahl, "
                                 "die aus den ersten i Ziffern gebildet werden kann, durch i teilbar ist (i = 1 bis 9).")});
  connect(BitBtnZahlOne, &QPushButton::clicked, this, &TZahlSeite::BitBtnZahlOneClick);
  connect(BitBtnZahlDemo, &QPushButton::clicked, this, &TZahlSeite::BitBtnZahlDemoClick);
}

TZahlSeite::~TZahlSeite() = default;

bool* TZahlSeite::abbruchZiel() { return zahlOne ? &zahlOne->abbruch : nullptr; }

void TZahlSeite::BitBtnZahlOneClick() { zahlSuchen(false); }

void TZahlSeite::zahlSuchen(bool demo) {
  const auto lauf = host.laufBeginnen(*this, {.demonstration = demo});
  zahlOne = std::make_unique<TZahlOne>();
  zahlOne->laufSteuerungSetzen(host.laufSteuerung());
  // The solver calls this only in a demonstration; the result is written below.
  zahlOne->anzeige = [this](const std::string& text) { EditZahl->setText(QString::fromStdString(text)); };
  bool erfolgreich = false;
  zahlOne->sucheEineLoesung(erfolgreich);
  if (zahlOne->abbruch) {
    EditZahl->clear();
  } else if (erfolgreich) {
    EditZahl->setText(QString::number(zahlOne->zahl));
  } else {
    host.dialoge().information(tr("Es gibt keine Lösung"));
  }
  // From here on abbruchZiel returns null again.
  zahlOne.reset();
}

void TZahlSeite::BitBtnZahlDemoClick() {
  // The demonstration runs the same search, handed to the host.
  host.demonstrieren([this] { zahlSuchen(true); });
}

std::vector<TBildTeil> TZahlSeite::bildTeile() const {
  return {{EditZahl}, {MemoZahl, TBildWann::wennGefuellt}};
}
