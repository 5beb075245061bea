/*
 * Builds the info dialog by hand with fixed pixel geometry: a sunken outer frame holds a raised
 * panel carrying the emblem, name, version, disclaimer, licence text and optional link buttons,
 * with a close button below. The two addresses come from build macros, through namespace-scope
 * constants that serve as the constructor's defaults. The dialog is non-modal, so the main window
 * stays usable while it shows, and it centres itself on its screen once when constructed.
 */
#include "app/UnitAbout.h"

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QUrl>

#include "app/Symbole.h"

#ifndef KNOBELWERK_WEBSEITE
// A build may define the macro; this literal is used otherwise.
#define KNOBELWERK_WEBSEITE ""
#endif
#ifndef KNOBELWERK_MAIL
#define KNOBELWERK_MAIL ""
#endif

namespace adressen {
const char* const webseite = KNOBELWERK_WEBSEITE;
const char* const mail = KNOBELWERK_MAIL;
}  // namespace adressen

TAboutBox::TAboutBox(QWidget* parent, const char* webseite, const char* mail) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(tr("Info"));
  // 8 + 487 + 8 = 503 wide. The close button ends at 392 + 25 = 417, leaving 15 px below.
  setFixedSize(503, 432);
  setModal(false);

  // Raised inner, lowered outer bevel.
  auto* aussen = new QFrame(this);
  aussen->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  aussen->setGeometry(8, 8, 487, 368);
  auto* panel = new QFrame(aussen);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  // Offset 1 and 2 px smaller than the outer frame (485 = 487 − 2, 366 = 368 − 2), so the two
  // bevels sit one inside the other.
  panel->setGeometry(1, 1, 485, 366);

  auto* icon = new QLabel(panel);
  icon->setObjectName(QStringLiteral("ProgramIcon"));
  // 121 × 73 matches the emblem pixmap, so scaling draws it one to one.
  icon->setGeometry(16, 16, 121, 73);
  icon->setPixmap(symbole::programm());
  icon->setScaledContents(true);

  auto* name = new QLabel(QStringLiteral("Knobelwerk"), panel);
  name->setObjectName(QStringLiteral("ProductName"));
  QFont gross = name->font();
  gross.setPixelSize(20);
  gross.setBold(true);
  name->setFont(gross);
  name->setGeometry(168, 24, 300, 28);

  // The version number is inserted into translatable text, so translations can move it.
  auto* version = new QLabel(tr("Version %1").arg(8), panel);
  version->setObjectName(QStringLiteral("Version"));
  version->setGeometry(168, 60, 300, 18);

  auto* hinweis = new QLabel(tr("Keine Garantie auf Fehlerfreiheit Benutzung auf eigenes Risiko"), panel);
  hinweis->setObjectName(QStringLiteral("Label1"));
  hinweis->setWordWrap(true);
  hinweis->setGeometry(16, 120, 450, 40);

  auto* lizenz = new QLabel(tr("Freie Software unter der GNU General Public License, Version 3 oder "
                                "(nach Ihrer Wahl) jeder späteren Version (GPL-3.0-or-later)."),
                            panel);
  lizenz->setObjectName(QStringLiteral("LabelLizenz"));
  lizenz->setWordWrap(true);
  lizenz->setGeometry(16, 160, 450, 36);

  // A button only for an address the build names: an empty one would open nothing.
  const QString webseiteText = QString::fromUtf8(webseite);
  if (!webseiteText.isEmpty()) {
    auto* web = new QPushButton(webseiteText, panel);
    web->setObjectName(QStringLiteral("ButtonWebseite"));
    web->setGeometry(16, 200, 450, 30);
    // The lambda captures its own copy of the text, since the local string is gone by the time the
    // button is clicked.
    connect(web, &QPushButton::clicked, this, [webseiteText] { QDesktopServices::openUrl(QUrl(webseiteText)); });
  }
  const QString mailText = QString::fromUtf8(mail);
  if (!mailText.isEmpty()) {
    auto* knopf = new QPushButton(mailText, panel);
    knopf->setObjectName(QStringLiteral("ButtonMail"));
    knopf->setGeometry(16, 248, 450, 30);
    connect(knopf, &QPushButton::clicked, this,
            [mailText] { QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + mailText)); });
  }

  auto* schliessen = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton),
                                     tr("&Schließen"), this);
  schliessen->setObjectName(QStringLiteral("BitBtnSchliessen"));
  // Centred: 211 + 81 / 2 ≈ 251.5 = 503 / 2.
  schliessen->setGeometry(211, 392, 81, 25);
  connect(schliessen, &QPushButton::clicked, this, &QDialog::close);

  // screen() may be null. Otherwise the dialog's centre is moved to the free area's centre: an
  // area of 1920 × 1040 at the origin has centre (959, 519), and the dialog's rect has centre
  // (251, 215), so the dialog lands at (708, 304).
  if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}
