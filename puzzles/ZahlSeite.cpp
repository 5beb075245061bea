#include "puzzles/ZahlSeite.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/main.h"
#include "app/Seitenbau.h"

TZahlSeite::TZahlSeite(TForm1& f) : form(f) {
  QWidget* seite = form.TabSheetZahl;
  EditZahl = seitenbau::edit(seite, "EditZahl", 24, 24, 185);
  EditZahl->setReadOnly(true);
  BitBtnZahlOne = seitenbau::bitBtn(seite, "BitBtnZahlOne", QStringLiteral("Eine Lösung"), 24, 64, 121);
  BitBtnZahlDemo = seitenbau::bitBtn(seite, "BitBtnZahlDemo", QStringLiteral("Demonstration"), 24, 96, 121);
  MemoZahl = seitenbau::memo(seite, "MemoZahl", 264, 24, 265, 97,
                             {QStringLiteral("Gesucht ist eine Zahl - bestehend aus "),
                              QStringLiteral("den Ziffern 1 bis 9 - , bei der die Zahl, "),
                              QStringLiteral("die aus den ersten i Ziffern gebildet "),
                              QStringLiteral("werden kann, durch i teilbar ist (i = 1 "), QStringLiteral("bis 9).")});
  connect(BitBtnZahlOne, &QPushButton::clicked, this, &TZahlSeite::BitBtnZahlOneClick);
  connect(BitBtnZahlDemo, &QPushButton::clicked, this, &TZahlSeite::BitBtnZahlDemoClick);
  form.abbruchZielSetzen(TTabSheetAktiv::zahlen, [this] { return zahlOne ? &zahlOne->abbruch : nullptr; });
}

TZahlSeite::~TZahlSeite() = default;

void TZahlSeite::BitBtnZahlOneClick() {
  form.tabSheetAktiv = TTabSheetAktiv::zahlen;
  form.steuerungUmschalten(false);
  zahlOne = std::make_unique<TZahlOne>();
  zahlOne->laufSteuerungSetzen(form);
  zahlOne->anzeige = [this](const std::string& text) { EditZahl->setText(QString::fromStdString(text)); };
  bool erfolgreich = false;
  zahlOne->sucheEineLoesung(erfolgreich);
  if (zahlOne->abbruch) {
    EditZahl->clear();
  } else if (erfolgreich) {
    EditZahl->setText(QString::number(zahlOne->zahl));
  } else {
    form.dialoge().information(QStringLiteral("Es gibt keine Lösung"));
  }
  zahlOne.reset();
  form.steuerungUmschalten(true);
}

void TZahlSeite::BitBtnZahlDemoClick() {
  form.demonstrieren([this] { BitBtnZahlOneClick(); });
}
