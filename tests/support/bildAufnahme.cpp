// knobelwerk_bild: a developer's tool that grabs the main window to a PNG file, on Qt's
// offscreen platform, after a few scripted steps:
//
//   knobelwerk_bild AUSGABE.png [SCHRITT ...]
//
//   seite:OBJEKTNAME      shows the page (e.g. seite:TabSheetLabyrinth)
//   klick:OBJEKTNAME      clicks the button with that object name (also during a run)
//   text:OBJEKTNAME=TEXT  sets the text of a line edit (the value of a spin box)
//   warte:MS              waits that long before the next step
//   maus:OBJEKTNAME=X,Y   presses and releases the mouse at (X, Y) of the widget, counted inside
//                         its frame (on a canvas: the pixel of its image); with a second point
//                         maus:OBJEKTNAME=X,Y,X2,Y2 it drags from the first to the second
//   datei:PFAD            the next file dialog answers with this file (otherwise it is cancelled)
//   bild:DATEI.png        grabs the window now (the final grab still happens at the end)
//   fenster:OBJEKTNAME=DATEI.png  grabs another window of the program (e.g. PanelErlaeuterung)
//
// QT_QPA_PLATFORM=offscreen:configfile=BILDSCHIRM.json gives the screen a size of its own, and
// KNOBELWERK_ANSICHT=anpassen (or a size in percent) starts with that view size as the program
// would, for example on a 1024 x 768 projector:
//   {"screens": [{"name": "Beamer", "x": 0, "y": 0, "width": 1024, "height": 768}]}
//
// KNOBELWERK_SPRACHE=en shows the window in English.
//
// Steps run one after another from the event loop, so they also act inside a demonstration
// pause. Message boxes are answered with OK/No and listed on standard error.

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>

#include "app/Ansicht.h"
#include "app/Sprache.h"
#include "app/FensterSteuerung.h"
#include "app/main.h"
#include "grafik/Bilddatei.h"
#include "lib/baseClss.h"
#include "lib/zufall.h"
#include "support/SkriptDialoge.h"

namespace {
class TMeldendeDialoge : public TSkriptDialoge {
 public:
  void information(const QString& text) override {
    std::fprintf(stderr, "Information: %s\n", qUtf8Printable(text));
    TSkriptDialoge::information(text);
  }
  void fehler(const QString& text) override {
    std::fprintf(stderr, "Fehler: %s\n", qUtf8Printable(text));
    TSkriptDialoge::fehler(text);
  }
  bool frage(const QString& text) override {
    std::fprintf(stderr, "Frage (Nein): %s\n", qUtf8Printable(text));
    return TSkriptDialoge::frage(text);
  }
  TAntwort frageMitAbbrechen(const QString& text) override {
    std::fprintf(stderr, "Frage (Nein): %s\n", qUtf8Printable(text));
    return TSkriptDialoge::frageMitAbbrechen(text);
  }
};

// A mouse action at widget coordinates p: press, release, or a move with the button held.
void maus(QWidget* w, QEvent::Type art, QPoint p) {
  const Qt::MouseButton knopf = art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons gehalten = art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent e(art, p, w->mapToGlobal(p), knopf, gehalten, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

void aufnehmen(TForm1& form, const QString& datei) {
  if (!form.grab().save(datei)) std::fprintf(stderr, "Kann %s nicht schreiben\n", qUtf8Printable(datei));
}
}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "Aufruf: knobelwerk_bild AUSGABE.png [seite:|klick:|text:|maus:|warte:|bild: ...]\n");
    return 2;
  }
  // Offscreen, also with options of its own (offscreen:configfile=… for a screen of a given size).
  if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QStringLiteral("offscreen")))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  klassenRegister::grundklassenRegistrieren();
  zufall::startwertSetzen(1);
  // Remembered settings (autoplay, speed) go to a folder of the run's own, never the user's.
  QTemporaryDir einstellungen;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen.path());
  // KNOBELWERK_ANSICHT=anpassen or a size in percent: the view size as the program starts with it.
  if (qEnvironmentVariableIsSet("KNOBELWERK_ANSICHT")) {
    const QString wahl = qEnvironmentVariable("KNOBELWERK_ANSICHT");
    ansicht::speichern(wahl == QStringLiteral("anpassen") ? ansicht::anpassen : wahl.toInt());
    ansicht::vorDemStart(argc, argv);
  }
  QApplication app(argc, argv);
  // KNOBELWERK_SPRACHE=en: the window in English (German otherwise).
  sprache::einrichten(app, qEnvironmentVariableIsSet("KNOBELWERK_SPRACHE") ? qEnvironmentVariable("KNOBELWERK_SPRACHE")
                                                                           : sprache::deutsch);
  // Pictures are found as the program finds them, also when this tool lies in an installed tree.
  bilddatei::programmOrdnerSetzen(QCoreApplication::applicationDirPath());
  auto dialogeBesitz = std::make_unique<TMeldendeDialoge>();
  TMeldendeDialoge* dialoge = dialogeBesitz.get();
  auto form = std::make_unique<TForm1>(std::move(dialogeBesitz));
  form->show();
  // The first grab delivers the resize events still pending for pages never shown (one of
  // them clears the message panel); done now, the grabs below show what a user would see.
  form->grab();

  QStringList schritte;
  for (int i = 2; i < argc; ++i) schritte << QString::fromUtf8(argv[i]);
  const QString ausgabe = QString::fromUtf8(argv[1]);

  std::function<void()> beenden = [&] {
    if (form->laufAktiv()) {
      form->BitBtnAbbrechenClick();
      QTimer::singleShot(10, &app, beenden);
      return;
    }
    form.reset();
    app.quit();
  };
  std::function<void(int)> schritt = [&](int i) {
    if (i >= schritte.size()) {
      aufnehmen(*form, ausgabe);
      // Ends a run that may still be going; the window goes only once the run has unwound.
      form->steuerung().demo = false;
      form->BitBtnAbbrechenClick();
      QTimer::singleShot(0, &app, beenden);
      return;
    }
    const QString s = schritte[i];
    int warten = 100;
    const QString wert = s.section(QLatin1Char(':'), 1);
    if (s.startsWith(QStringLiteral("seite:"))) {
      if (auto* w = form->findChild<QWidget*>(wert)) form->PageControl->setCurrentWidget(w);
    } else if (s.startsWith(QStringLiteral("klick:"))) {
      auto* b = form->findChild<QAbstractButton*>(wert);
      if (!b) std::fprintf(stderr, "Kein Knopf %s\n", qUtf8Printable(wert));
      // Clicked from a fresh timer so that a run started here does not hold up the next step.
      if (b) QTimer::singleShot(0, b, [b] { b->click(); });
    } else if (s.startsWith(QStringLiteral("text:"))) {
      const QString name = wert.section(QLatin1Char('='), 0, 0);
      const QString inhalt = wert.section(QLatin1Char('='), 1);
      if (auto* e = form->findChild<QLineEdit*>(name)) {
        e->setText(inhalt);
      } else if (auto* z = form->findChild<QSpinBox*>(name)) {
        z->setValue(inhalt.toInt());
      }
    } else if (s.startsWith(QStringLiteral("maus:"))) {
      const QString name = wert.section(QLatin1Char('='), 0, 0);
      const QStringList z = wert.section(QLatin1Char('='), 1).split(QLatin1Char(','));
      auto* w = form->findChild<QWidget*>(name);
      if (!w || (z.size() != 2 && z.size() != 4)) {
        std::fprintf(stderr, "Kein Mausziel %s\n", qUtf8Printable(wert));
      } else {
        auto* rahmen = qobject_cast<QFrame*>(w);
        const QPoint rand(rahmen ? rahmen->frameWidth() : 0, rahmen ? rahmen->frameWidth() : 0);
        const QPoint von = QPoint(z[0].toInt(), z[1].toInt()) + rand;
        const QPoint bis = z.size() == 4 ? QPoint(z[2].toInt(), z[3].toInt()) + rand : von;
        // From a fresh timer, like a click: a run started by the mouse does not hold up the next step.
        QTimer::singleShot(0, w, [w, von, bis] {
          maus(w, QEvent::MouseButtonPress, von);
          for (int t = 1; t <= 10 && bis != von; ++t) maus(w, QEvent::MouseMove, von + (bis - von) * t / 10);
          maus(w, QEvent::MouseButtonRelease, bis);
        });
      }
    } else if (s.startsWith(QStringLiteral("datei:"))) {
      dialoge->dateinamen.push_back(wert);
    } else if (s.startsWith(QStringLiteral("warte:"))) {
      warten = wert.toInt();
    } else if (s.startsWith(QStringLiteral("bild:"))) {
      aufnehmen(*form, wert);
    } else if (s.startsWith(QStringLiteral("fenster:"))) {
      auto* w = form->findChild<QWidget*>(wert.section(QLatin1Char('='), 0, 0));
      if (!w || !w->grab().save(wert.section(QLatin1Char('='), 1)))
        std::fprintf(stderr, "Kein Fensterbild %s\n", qUtf8Printable(wert));
    }
    QTimer::singleShot(warten, &app, [&schritt, i] { schritt(i + 1); });
  };
  QTimer::singleShot(200, &app, [&] { schritt(0); });
  return app.exec();
}
