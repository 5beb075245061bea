#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include "app/Adressen.h"
#include "app/UnitAbout.h"
#include "support/GuiFixture.h"

namespace {

// Stands in for the desktop's web browser and mail program.
class TUrlFaenger : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> geoeffnet;
 public slots:
  void oeffnen(const QUrl& url) { geoeffnet << url; }
};

using InfoBox = GuiTest;

// The addresses the build names, as buttons that open them; an address the build leaves
// empty has no button. ".invalid" is reserved: these addresses can never be real.
struct TAdressFall {
  const char* webseite;
  const char* mail;
};

class InfoBoxAdressen : public GuiTest, public ::testing::WithParamInterface<TAdressFall> {};

TEST_P(InfoBoxAdressen, KnoepfeNurFuerGenannteAdressen) {
  const TAdressFall fall = GetParam();
  TUrlFaenger faenger;
  for (const char* schema : {"http", "https", "mailto"})
    QDesktopServices::setUrlHandler(QString::fromLatin1(schema), &faenger, "oeffnen");
  TAboutBox box(form.get(), fall.webseite, fall.mail);
  auto* web = box.findChild<QPushButton*>("ButtonWebseite");
  auto* mail = box.findChild<QPushButton*>("ButtonMail");
  QList<QUrl> erwartet;
  if (*fall.webseite) {
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->text(), QString::fromUtf8(fall.webseite));
    web->click();
    erwartet << QUrl(QString::fromUtf8(fall.webseite));
  } else {
    EXPECT_EQ(web, nullptr);
  }
  if (*fall.mail) {
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->text(), QString::fromUtf8(fall.mail));
    mail->click();
    erwartet << QUrl(QStringLiteral("mailto:") + QString::fromUtf8(fall.mail));
  } else {
    EXPECT_EQ(mail, nullptr);
  }
  for (const char* schema : {"http", "https", "mailto"}) QDesktopServices::unsetUrlHandler(QString::fromLatin1(schema));
  EXPECT_EQ(faenger.geoeffnet, erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, InfoBoxAdressen,
                         ::testing::Values(TAdressFall{"", ""}, TAdressFall{"https://knobelwerk.invalid", ""},
                                           TAdressFall{"", "lehrer@schule.invalid"},
                                           TAdressFall{"https://knobelwerk.invalid", "lehrer@schule.invalid"}));

TEST_F(InfoBox, NenntDieLizenzUndKeineErfundeneAdresse) {
  klick("SpeedButtonInfo");
  auto* box = form->findChild<TAboutBox*>();
  ASSERT_NE(box, nullptr);
  auto* lizenz = box->findChild<QLabel*>("LabelLizenz");
  ASSERT_NE(lizenz, nullptr);
  EXPECT_TRUE(lizenz->text().contains(QStringLiteral("GNU General Public License, Version 3")));
  EXPECT_TRUE(lizenz->text().contains(QStringLiteral("GPL-3.0-or-later")));
  // The window's box shows the build's addresses, and no button for one the build leaves empty.
  EXPECT_EQ(box->findChild<QPushButton*>("ButtonWebseite") != nullptr, *adressen::webseite != '\0');
  EXPECT_EQ(box->findChild<QPushButton*>("ButtonMail") != nullptr, *adressen::mail != '\0');
  box->close();
}

}  // namespace

#include "InfoBoxTest.moc"
