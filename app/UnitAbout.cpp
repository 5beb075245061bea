#include "app/UnitAbout.h"

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QUrl>

#include "app/Adressen.h"
#include "app/Symbole.h"

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("Info"));
  setFixedSize(503, 432);
  setModal(false);

  // Raised inner, lowered outer bevel.
  auto* aussen = new QFrame(this);
  aussen->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  aussen->setGeometry(8, 8, 487, 368);
  auto* panel = new QFrame(aussen);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setGeometry(1, 1, 485, 366);

  auto* icon = new QLabel(panel);
  icon->setObjectName(QStringLiteral("ProgramIcon"));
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

  auto* version = new QLabel(QStringLiteral("Version 8"), panel);
  version->setObjectName(QStringLiteral("Version"));
  version->setGeometry(168, 60, 300, 18);

  auto* hinweis = new QLabel(QStringLiteral("Keine Garantie auf Fehlerfreiheit Benutzung auf eigenes Risiko"), panel);
  hinweis->setObjectName(QStringLiteral("Label1"));
  hinweis->setWordWrap(true);
  hinweis->setGeometry(16, 120, 450, 40);

  auto* web = new QPushButton(QString::fromUtf8(adressen::webseite), panel);
  web->setObjectName(QStringLiteral("ButtonWebseite"));
  web->setGeometry(16, 200, 450, 30);
  connect(web, &QPushButton::clicked, this,
          [] { QDesktopServices::openUrl(QUrl(QString::fromUtf8(adressen::webseite))); });

  auto* mail = new QPushButton(QString::fromUtf8(adressen::mail), panel);
  mail->setObjectName(QStringLiteral("ButtonMail"));
  mail->setGeometry(16, 248, 450, 30);
  connect(mail, &QPushButton::clicked, this, [] {
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + QString::fromUtf8(adressen::mail)));
  });

  auto* schliessen = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton),
                                     QStringLiteral("&Schließen"), this);
  schliessen->setObjectName(QStringLiteral("BitBtnSchliessen"));
  schliessen->setGeometry(211, 392, 81, 25);
  connect(schliessen, &QPushButton::clicked, this, &QDialog::close);

  if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}
