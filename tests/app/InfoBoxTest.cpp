#include <QDesktopServices>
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

TEST_F(InfoBox, KnoepfeOeffnenWebseiteUndMail) {
  TUrlFaenger faenger;
  for (const char* schema : {"http", "https", "mailto"})
    QDesktopServices::setUrlHandler(QString::fromLatin1(schema), &faenger, "oeffnen");
  klick("SpeedButtonInfo");
  auto* box = form->findChild<TAboutBox*>();
  ASSERT_NE(box, nullptr);
  auto* web = box->findChild<QPushButton*>("ButtonWebseite");
  auto* mail = box->findChild<QPushButton*>("ButtonMail");
  EXPECT_EQ(web->text(), QString::fromUtf8(adressen::webseite));
  EXPECT_EQ(mail->text(), QString::fromUtf8(adressen::mail));
  web->click();
  mail->click();
  for (const char* schema : {"http", "https", "mailto"}) QDesktopServices::unsetUrlHandler(QString::fromLatin1(schema));
  ASSERT_EQ(faenger.geoeffnet.size(), 2);
  EXPECT_EQ(faenger.geoeffnet[0], QUrl(QString::fromUtf8(adressen::webseite)));
  EXPECT_EQ(faenger.geoeffnet[1], QUrl(QStringLiteral("mailto:") + QString::fromUtf8(adressen::mail)));
}

}  // namespace

#include "InfoBoxTest.moc"
