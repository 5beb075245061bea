#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <numeric>

#include "app/LeinwandWidget.h"
#include "app/Seitenbau.h"
#include "puzzles/LabyBild.h"
#include "puzzles/LabyDatei.h"
#include "puzzles/LabySeite.h"
#include "support/GuiFixture.h"
#include "support/SchritteZurueck.h"

namespace {

const QString wandHinweis = QStringLiteral("Durch Anklicken Wand markieren oder markierte Wand entfernen");
const QString keineLoesung = QStringLiteral("Es gibt keine Lösung des Labyrinthproblems");
const TLabyBild schleife = {"M...######", ".##.######", ".F..######"};

TLabyBild vollesBild(TLabyBild b) {
  b.resize(labySeite, "##########");
  return b;
}

// The maze as drawn with the persons' pictures, which every run keeps.
TLabyBild mitBildern(TLabyBild b) {
  for (std::string& zeile : b)
    for (char& z : zeile) z = z == 'M' ? 'm' : z == 'F' ? 'f' : z;
  return b;
}

// An open maze with the man and the woman at opposite corners: the shortest and all ways
// take hours there.
TLabyBild offen() {
  TLabyBild b(labySeite, "..........");
  b[0][0] = 'M';
  b[9][9] = 'F';
  return b;
}

class LabySeite : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    ASSERT_TRUE(ordner.isValid());
    seite = seiteVon<TLabySeite>(*form);
    ASSERT_NE(seite, nullptr);
    seite->wegPause = std::chrono::milliseconds(0);
    seiteZeigen(blatt("TabSheetLabyrinth"));
    grid = finde<TLeinwandWidget>("DrawGridLaby");
    edit = finde<QLineEdit>("EditLaby");
  }

  TLabyBild gezeichnet() const { return leser.lesen(grid->leinwand()); }
  QString panel() const { return form->PanelMeldung->text(); }

  // A click as the user makes it, in the middle of the cell.
  void zelleKlicken(int c, int r) {
    const QPoint p = grid->leinwand().zellRechteck(c, r).center() + QPoint(grid->frameWidth(), grid->frameWidth());
    QMouseEvent druck(QEvent::MouseButtonPress, p, grid->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(grid, &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, p, grid->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
    QApplication::sendEvent(grid, &los);
  }

  std::string pfad(const char* name) const { return ordner.filePath(QString::fromLatin1(name)).toStdString(); }

  // Loads a file through the open dialog.
  void ladenAus(const std::string& datei) {
    dialoge->dateinamen.push_back(QString::fromStdString(datei));
    klick("SpeedButtonLabyLaden");
  }
  void laden(const TLabyBild& bild) {
    const std::string datei = pfad("laden.lab");
    std::ofstream(datei, std::ios::binary) << labyDatei::labyrinthBytes(labyAusBild(bild));
    ladenAus(datei);
    // Only what comes after the loading counts.
    dialoge->leeren();
  }
  std::string speichern(const char* name) {
    const std::string datei = pfad(name);
    dialoge->dateinamen.push_back(QString::fromStdString(datei));
    klick("SpeedButtonSpeichernLaby");
    std::ifstream f(datei, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

  void erwarteRuhezustand() {
    erwarteLeerlauf(blatt("TabSheetLabyrinth"),
                    {"BitBtnLabyOne", "BitBtnLabyDemoBest", "BitBtnLabyAlle", "SpeedBtnLabyNeu",
                     "SpeedButtonLabyLaden", "SpeedButtonLabyMann"},
                    false);
    EXPECT_TRUE(grid->isEnabled());
  }

  TLabySeite* seite = nullptr;
  TLeinwandWidget* grid = nullptr;
  QLineEdit* edit = nullptr;
  QTemporaryDir ordner;
  TLabyLeser leser;
};

TEST_F(LabySeite, Steuerelemente) {
  const struct {
    const char* name;
    const char* hinweis;
  } werkzeuge[] = {{"SpeedBtnLabyNeu", "Neues Labyrinth"},
                   {"SpeedButtonLabyWand", "Wand setzen oder entfernen"},
                   {"SpeedButtonLabyMann", "Mann setzen oder entfernen"},
                   {"SpeedButtonLabyFrau", "Frau setzen oder entfernen"},
                   {"SpeedButtonLabyLaden", "Labyrinth Laden"},
                   {"SpeedButtonSpeichernLaby", "Labyrinth Speichern Unter"}};
  for (const auto& w : werkzeuge) EXPECT_EQ(finde<QWidget>(w.name)->toolTip(), QString::fromUtf8(w.hinweis));
  EXPECT_EQ(finde<QPushButton>("BitBtnLabyOne")->text(), "Eine Lösung");
  EXPECT_EQ(finde<QPushButton>("BitBtnLabyDemoOne")->text(), "Demonstration");
  EXPECT_EQ(finde<QPushButton>("BitBtnLabyDemoOne")->toolTip(), "Demonstration einer Lösung");
  EXPECT_EQ(finde<QPushButton>("BitBtnLabyBest")->text(), "Beste Lösung");
  EXPECT_EQ(finde<QPushButton>("BitBtnLabyDemoBest")->text(), "Demonstration");
  EXPECT_EQ(finde<QPushButton>("BitBtnLabyDemoBest")->toolTip(), "Demonstration der besten Lösung");
  EXPECT_EQ(finde<QPushButton>("BitBtnLabyAlle")->text(), "Alle Lösungen");
  EXPECT_EQ(seitenbau::zeilen(finde<QPlainTextEdit>("MemoLaby")),
            seitenbau::absaetze(QStringList{"Bester Weg: Ein Weg wird nicht ", "weiter verfolgt, wenn er länger ist als ",
                         "der bisher kürzeste Weg."}));
  EXPECT_TRUE(edit->isReadOnly());
  // Ten by ten cells of 30 × 30 pixels, all free at start; the page hint on showing it.
  EXPECT_EQ(grid->leinwand().zellRechteck(9, 9), QRect(279, 279, 30, 30));
  EXPECT_EQ(grid->leinwand().bild().size(), QSize(310, 310));
  EXPECT_EQ(gezeichnet(), TLabyBild(labySeite, ".........."));
  EXPECT_EQ(panel(), wandHinweis);
  EXPECT_TRUE(dialoge->gezeigt.empty());
}

TEST_F(LabySeite, BearbeitenNachModus) {
  zelleKlicken(1, 0);
  zelleKlicken(2, 0);
  zelleKlicken(2, 0);
  EXPECT_EQ(gezeichnet()[0], ".#........");
  EXPECT_EQ(panel(), wandHinweis);

  // Each step: button or cell, then the cells of row 0 and the panel.
  const struct {
    const char* knopf;
    int spalte;
    const char* reihe;
    const char* meldung;
  } schritte[] = {
      {"SpeedButtonLabyMann", -1, ".#........", "Durch Anklicken eines nicht markierten Feldes Mann setzen"},
      {nullptr, 1, ".#........", "Durch Anklicken eines nicht markierten Feldes Mann setzen"},  // a wall: nothing
      {nullptr, 0, "M#........", "Durch Anklicken Mann (M) entfernen"},
      {nullptr, 3, "M#........", "Durch Anklicken Mann (M) entfernen"},  // one man only
      {"SpeedButtonLabyFrau", -1, "M#........", "Durch Anklicken eines nicht markierten Feldes Frau setzen"},
      {nullptr, 0, "M#........", "Durch Anklicken eines nicht markierten Feldes Frau setzen"},  // the man: nothing
      {nullptr, 4, "M#..F.....", "Durch Anklicken Frau (F) entfernen"},
      {"SpeedButtonLabyMann", -1, "M#..F.....", "Durch Anklicken Mann entfernen"},
      {"SpeedButtonLabyFrau", -1, "M#..F.....", "Durch Anklicken Frau entfernen"},
      {nullptr, 4, "M#........", "Durch Anklicken eines nicht markierten Feldes Frau (F) setzen"},
      {"SpeedButtonLabyWand", -1, "M#........", "Durch Anklicken Wand markieren oder markierte Wand entfernen"},
      {nullptr, 0, "M#........", "Durch Anklicken Wand markieren oder markierte Wand entfernen"},  // the man: nothing
      {"SpeedButtonLabyMann", -1, "M#........", "Durch Anklicken Mann entfernen"},
      {nullptr, 0, ".#........", "Durch Anklicken eines nicht markierten Feldes Mann (M) setzen"},
  };
  int i = 0;
  for (const auto& s : schritte) {
    SCOPED_TRACE(i++);
    if (s.knopf) {
      klick(s.knopf);
    } else {
      zelleKlicken(s.spalte, 0);
    }
    // Before the first run the persons are drawn as pictures.
    std::string bild = s.reihe;
    for (char& z : bild) z = z == 'M' ? 'm' : z == 'F' ? 'f' : z;
    EXPECT_EQ(gezeichnet()[0], bild);
    EXPECT_EQ(panel(), QString::fromUtf8(s.meldung));
    const TLabyfeld erwartet = labyAusBild({s.reihe});
    for (int c = 0; c < labySeite; ++c)
      EXPECT_EQ(seite->entwurf.labyrinth[labyIndex(c, 0)], erwartet[labyIndex(c, 0)]) << c;
  }
}

TEST_F(LabySeite, NeuesLabyrinth) {
  laden(schleife);
  klick("SpeedButtonLabyFrau");
  klick("SpeedBtnLabyNeu");
  EXPECT_EQ(gezeichnet(), TLabyBild(labySeite, ".........."));
  EXPECT_EQ(seite->entwurf.labyrinth, leeresLabyrinth());
  EXPECT_EQ(seite->labyZustand, TLabyzustand::wand);
  EXPECT_EQ(panel(), wandHinweis);
  klick("BitBtnLabyOne");
  EXPECT_EQ(dialoge->texte(TSkriptDialoge::Art::fehler), QStringList{"Es fehlt der Mann"});
}

TEST_F(LabySeite, SpeichernUndLaden) {
  EXPECT_EQ(speichern("leer.lab"), std::string("\xBF\x7B\x00\x00", 4) + std::string(100, '\x04'));
  zelleKlicken(0, 1);
  klick("SpeedButtonLabyMann");
  zelleKlicken(1, 0);
  const std::string bytes = speichern("eins.lab");
  ASSERT_EQ(bytes.size(), 104u);
  EXPECT_EQ(bytes.substr(4, 2), std::string("\x04\x00", 2));       // column 0: row 0 free, row 1 wall
  EXPECT_EQ(bytes.substr(14, 2), std::string("\x01\x04", 2));      // column 1: the man in row 0
  EXPECT_EQ(seite->labyZustand, TLabyzustand::mann);

  klick("SpeedBtnLabyNeu");
  ladenAus(pfad("eins.lab"));
  // The persons are drawn as pictures until the first run.
  EXPECT_EQ(gezeichnet(), TLabyBild({".m........", "#.........", "..........", "..........", "..........",
                                     "..........", "..........", "..........", "..........", ".........."}));
  EXPECT_TRUE(seite->entwurf.mannVorhanden);
  EXPECT_FALSE(seite->entwurf.frauVorhanden);
  EXPECT_EQ(seite->labyZustand, TLabyzustand::wand);
  EXPECT_EQ(panel(), wandHinweis);
  EXPECT_EQ(dialoge->texte(TSkriptDialoge::Art::fehler), QStringList());

  // Cancelled dialogs change nothing.
  klick("SpeedButtonLabyLaden");
  klick("SpeedButtonSpeichernLaby");
  EXPECT_TRUE(seite->entwurf.mannVorhanden);
}

// A maze changed since it was last saved or loaded is not given up without asking: "Nein"
// gives it up, "Abbrechen" keeps it, "Ja" saves it first and keeps it when the saving does not
// happen. An unchanged or empty maze is given up without a question.
TEST_F(LabySeite, GeaendertesLabyrinthFragtVorDemVerwerfen) {
  using A = TDialoge::TAntwort;
  using Art = TSkriptDialoge::Art;
  const std::string andere = pfad("andere.lab");
  std::ofstream(andere, std::ios::binary) << labyDatei::labyrinthBytes(labyAusBild(schleife));
  struct TFall {
    A antwort;
    const char* speichernAls;  // answer to the save dialog after "Ja": empty cancels it
    bool verworfen;
  };
  for (const char* aktion : {"SpeedBtnLabyNeu", "SpeedButtonLabyLaden"}) {
    for (const TFall& f : std::vector<TFall>{
             {A::nein, "", true}, {A::abbrechen, "", false}, {A::ja, "gesichert.lab", true}, {A::ja, "", false}}) {
      SCOPED_TRACE(::testing::Message() << aktion << " " << static_cast<int>(f.antwort) << " " << f.speichernAls);
      laden(vollesBild({"M.........", ".........F"}));
      zelleKlicken(3, 4);
      const TLabyBild geaendert = gezeichnet();
      std::remove(pfad("gesichert.lab").c_str());
      dialoge->dreiAntworten = {f.antwort};
      if (f.antwort == A::ja)
        dialoge->dateinamen.push_back(*f.speichernAls ? QString::fromStdString(pfad(f.speichernAls)) : QString());
      if (std::string(aktion) == "SpeedButtonLabyLaden") dialoge->dateinamen.push_back(QString::fromStdString(andere));
      klick(aktion);
      EXPECT_EQ(dialoge->texte(Art::frageMitAbbrechen),
                QStringList{QStringLiteral("Die Zeichnung wurde geändert. Vorher speichern?")});
      EXPECT_EQ(gezeichnet() == geaendert, !f.verworfen);
      const bool gesichert = std::string(f.speichernAls) == "gesichert.lab";
      EXPECT_EQ(std::ifstream(pfad("gesichert.lab")).good(), gesichert);
      dialoge->dateinamen.clear();
    }
  }
  // Saved, or changed back as it was: nothing to ask, nor when the window closes.
  laden(schleife);
  zelleKlicken(3, 4);
  speichern("gesichert.lab");
  klick("SpeedBtnLabyNeu");
  zelleKlicken(3, 4);
  zelleKlicken(3, 4);
  klick("SpeedButtonLabyLaden");
  EXPECT_TRUE(form->close());
  EXPECT_TRUE(dialoge->texte(Art::frageMitAbbrechen).isEmpty());
}

TEST_F(LabySeite, SchlechteDateienLassenDasLabyrinthStehen) {
  laden(schleife);
  const TLabyBild vorher = gezeichnet();
  const auto schreiben = [&](const char* name, const std::string& inhalt) {
    std::ofstream(pfad(name), std::ios::binary) << inhalt;
    return pfad(name);
  };
  ladenAus(schreiben("fremd.lab", std::string(104, '\x04')));
  ladenAus(schreiben("kurz.lab", std::string("\xBF\x7B\x00\x00", 4) + std::string(60, '\x00')));
  ladenAus(pfad("fehlt.lab"));
  EXPECT_EQ(dialoge->texte(TSkriptDialoge::Art::fehler),
            (QStringList{QString::fromStdString("Die Datei „" + pfad("fremd.lab") +
                                                "“ wurde nicht mit diesem Programm erstellt"),
                         QString::fromStdString("Die Datei „" + pfad("kurz.lab") +
                                                "“ ist zu kurz (64 statt 104 Bytes) und enthält kein vollständiges Labyrinth"),
                         QString::fromStdString("Die Datei „" + pfad("fehlt.lab") + "“ gibt es nicht")}));
  EXPECT_EQ(gezeichnet(), vorher);
  EXPECT_EQ(seite->entwurf.labyrinth, labyAusBild(schleife));

  dialoge->leeren();
  dialoge->dateinamen.push_back(QString::fromStdString(pfad("fremd.lab") + "/x.lab"));
  klick("SpeedButtonSpeichernLaby");
  const QStringList fehler = dialoge->texte(TSkriptDialoge::Art::fehler);
  ASSERT_EQ(fehler.size(), 1);
  EXPECT_TRUE(fehler[0].startsWith("Die Datei kann nicht gespeichert werden: ")) << fehler[0].toStdString();
}

TEST_F(LabySeite, PersonenFehlen) {
  const struct {
    TLabyBild bild;
    const char* fehler;
  } faelle[] = {{{"..."}, "Es fehlt der Mann"}, {{".F."}, "Es fehlt der Mann"}, {{"M.."}, "Es fehlt die Frau"}};
  for (const auto& fall : faelle) {
    for (const char* knopf : {"BitBtnLabyOne", "BitBtnLabyDemoOne", "BitBtnLabyBest", "BitBtnLabyAlle"}) {
      SCOPED_TRACE(knopf);
      laden(fall.bild);
      klick(knopf);
      EXPECT_EQ(dialoge->texte(TSkriptDialoge::Art::fehler), QStringList{QString::fromUtf8(fall.fehler)});
      EXPECT_EQ(dialoge->gezeigt.size(), 1u);
      EXPECT_EQ(pausen, 0);
      erwarteRuhezustand();
    }
  }
}

TEST_F(LabySeite, EineUndBesteLoesung) {
  laden(schleife);
  klick("BitBtnLabyOne");
  EXPECT_EQ(gezeichnet(), mitBildern(vollesBild({"M***######", ".##*######", ".F**######"})));
  klick("BitBtnLabyBest");
  EXPECT_EQ(gezeichnet(), mitBildern(vollesBild({"M...######", "*##.######", "*F..######"})));
  EXPECT_TRUE(dialoge->gezeigt.empty());
  EXPECT_EQ(pausen, 0);
  EXPECT_EQ(seite->entwurf.labyrinth, labyAusBild(schleife));  // the search works on its own copy
  erwarteRuhezustand();
}

// The persons' pictures, found once at start-up, stay through every kind of run: during a
// demonstration's pauses, on the found ways and after them; no run looks for them again.
TEST_F(LabySeite, PersonenBleibenBilderInJedemLauf) {
  laden(schleife);
  const TLabyBild mitBildern = vollesBild({"m...######", ".##.######", ".f..######"});
  ASSERT_EQ(gezeichnet(), mitBildern);
  std::vector<TLabyBild> bilder;
  beiPause = [&](int) {
    bilder.push_back(gezeichnet());
    klick("BitBtnWeiter");
  };
  for (const char* knopf : {"BitBtnLabyOne", "BitBtnLabyBest", "BitBtnLabyDemoOne", "BitBtnLabyDemoBest", "BitBtnLabyAlle"}) {
    SCOPED_TRACE(knopf);
    bilder.clear();
    klick(knopf);
    for (const TLabyBild& b : bilder) {
      EXPECT_EQ(b[0][0], 'm');
      EXPECT_EQ(b[2][1], 'f');
    }
    const TLabyBild nachher = gezeichnet();
    EXPECT_EQ(nachher[0][0], 'm');
    EXPECT_EQ(nachher[2][1], 'f');
  }
  EXPECT_GT(pausen, 0);
  EXPECT_TRUE(dialoge->gezeigt.empty());
  klick("BitBtnLabyOne");
  EXPECT_EQ(gezeichnet(), vollesBild({"m***######", ".##*######", ".f**######"}));
}

TEST_F(LabySeite, KeineLoesung) {
  laden({"M..#######", "...#######", "####F#####"});
  for (const char* knopf : {"BitBtnLabyOne", "BitBtnLabyBest", "BitBtnLabyAlle"}) klick(knopf);
  EXPECT_EQ(dialoge->texte(TSkriptDialoge::Art::information), QStringList({keineLoesung, keineLoesung, keineLoesung}));
  erwarteRuhezustand();
}

TEST_F(LabySeite, AlleLoesungenNacheinander) {
  laden(schleife);
  QStringList texte;
  std::vector<TLabyBild> bilder;
  beiPause = [&](int) {
    texte << edit->text();
    bilder.push_back(gezeichnet());
    EXPECT_TRUE(aktiv("BitBtnWeiter"));
    EXPECT_FALSE(aktiv("BitBtnEnde"));
    EXPECT_TRUE(aktiv("BitBtnAbbrechen"));
    EXPECT_FALSE(grid->isEnabled());
    klick("BitBtnWeiter");
  };
  klick("BitBtnLabyAlle");
  EXPECT_EQ(texte, (QStringList{"Lösung 1 von 2", "Lösung 2 von 2"}));
  ASSERT_EQ(bilder.size(), 2u);
  EXPECT_EQ(bilder[1], mitBildern(vollesBild({"M...######", "*##.######", "*F..######"})));
  EXPECT_EQ(gezeichnet(), mitBildern(vollesBild(schleife)));
  EXPECT_EQ(edit->text(), "");
  EXPECT_TRUE(dialoge->gezeigt.empty());
  erwarteRuhezustand();
}

TEST_F(LabySeite, DemonstrationMitWeiterEndeUndAbbrechen) {
  laden({"M.########", "F.########"});
  beiPause = [&](int n) {
    if (n == 1) {
      EXPECT_EQ(gezeichnet()[0], "m*########");
      EXPECT_FALSE(grid->isEnabled());
      EXPECT_EQ(panel(), "Aktive Registerkarte: Labyrinth");
      for (const char* name : {"BitBtnWeiter", "BitBtnEnde", "BitBtnAbbrechen"}) EXPECT_TRUE(aktiv(name)) << name;
    }
    klick("BitBtnWeiter");
  };
  klick("BitBtnLabyDemoOne");
  EXPECT_EQ(pausen, 3);
  EXPECT_EQ(gezeichnet(), mitBildern(vollesBild({"M*########", "F*########"})));
  erwarteRuhezustand();

  // "Ende" at the second pause: the search finishes without pauses and shows the shortest way.
  pausen = 0;
  beiPause = [&](int n) { klick(n == 2 ? "BitBtnEnde" : "BitBtnWeiter"); };
  klick("BitBtnLabyDemoBest");
  EXPECT_EQ(pausen, 2);
  EXPECT_EQ(gezeichnet(), mitBildern(vollesBild({"M.########", "F.########"})));

  // Cancel: the steps are taken back, nothing is shown, no message.
  pausen = 0;
  beiPause = [&](int n) {
    if (n == 2) klick("BitBtnAbbrechen");
    else klick("BitBtnWeiter");
  };
  klick("BitBtnLabyDemoBest");
  EXPECT_EQ(gezeichnet(), mitBildern(vollesBild({"M.########", "F.########"})));
  EXPECT_TRUE(dialoge->gezeigt.empty());
  erwarteRuhezustand();
}

TEST_F(LabySeite, LangeSucheLaesstSichAbbrechen) {
  TLabyBild eingemauert = offen();
  eingemauert[8] = ".........#";
  eingemauert[9] = "........#F";
  const struct {
    const char* knopf;
    TLabyBild bild;
    bool wegGefunden;  // cancel only after the search has reached the woman once
  } faelle[] = {{"BitBtnLabyBest", offen(), true},
                {"BitBtnLabyAlle", offen(), true},
                // No way at all, and hours to find that out: cancel shows no "no solution" box.
                {"BitBtnLabyAlle", eingemauert, false}};
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.knopf);
    laden(fall.bild);
    QString waehrend;
    int aufrufe = 0;
    // Runs from the window's event processing. The first call comes from drawing the maze
    // before the search; later ones from the search's event pump.
    std::function<void()> abbrechen = [&] {
      ++aufrufe;
      if ((aufrufe < 2 || (fall.wegGefunden && edit->text().isEmpty())) && aufrufe < 100000) {
        QTimer::singleShot(0, form.get(), abbrechen);
        return;
      }
      waehrend = edit->text();
      EXPECT_EQ(panel(), "Aktive Registerkarte: Labyrinth");
      EXPECT_FALSE(aktiv("BitBtnLabyOne"));
      EXPECT_TRUE(aktiv("BitBtnAbbrechen"));
      klick("BitBtnAbbrechen");
      if (!aktiv("BitBtnAbbrechen")) form->BitBtnAbbrechenClick();  // no endless test
    };
    QTimer::singleShot(0, form.get(), abbrechen);
    klick(fall.knopf);
    if (fall.wegGefunden) {
      EXPECT_TRUE(waehrend.startsWith("Länge des (bisher) kürzesten Weges: ")) << waehrend.toStdString();
    }
    EXPECT_GE(aufrufe, 2);
    EXPECT_EQ(gezeichnet(), mitBildern(fall.bild));
    EXPECT_EQ(seite->entwurf.labyrinth, labyAusBild(fall.bild));
    EXPECT_TRUE(dialoge->gezeigt.empty());
    EXPECT_EQ(pausen, 0);
    erwarteRuhezustand();
  }
}

TEST_F(LabySeite, ZweiMaennerGehenMitEinemKlick) {
  laden({"M.M.F....."});
  klick("SpeedButtonLabyMann");
  zelleKlicken(2, 0);
  EXPECT_EQ(gezeichnet()[0], "....f.....");
  EXPECT_FALSE(seite->entwurf.mannVorhanden);
  EXPECT_EQ(seite->entwurf.labyrinth, labyAusBild({"....F....."}));
  EXPECT_EQ(panel(), "Durch Anklicken eines nicht markierten Feldes Mann (M) setzen");
}

// Looking at another page during a run and coming back keeps what the run has drawn.
TEST_F(LabySeite, SeitenwechselWaehrendDerDemonstrationBehaeltDieSterne) {
  laden(schleife);
  std::vector<TLabyBild> zurueck;
  beiPause = [&](int n) {
    if (n == 3) {
      const TLabyBild vorher = gezeichnet();
      seiteZeigen(blatt("TabSheetZahl"));
      seiteZeigen(blatt("TabSheetLabyrinth"));
      EXPECT_EQ(gezeichnet(), vorher);
      EXPECT_EQ(vorher[0], "m***######");
      EXPECT_EQ(panel(), "Aktive Registerkarte: Labyrinth");
    }
    klick(n == 3 ? "BitBtnEnde" : "BitBtnWeiter");
  };
  klick("BitBtnLabyDemoOne");
  EXPECT_EQ(gezeichnet(), mitBildern(vollesBild({"M***######", ".##*######", ".F**######"})));
  erwarteRuhezustand();
}

// The replay of a found way, with a page switch in the middle, ends with the whole way.
TEST_F(LabySeite, SeitenwechselWaehrendDesNachzeichnensZeigtDenGanzenWeg) {
  laden(schleife);
  // Each cell of the replay stays 50 ms, time enough for the page switch below.
  seite->wegPause = std::chrono::milliseconds(50);
  bool gewechselt = false;
  std::function<void()> beimStern = [&] {
    if (!form->laufAktiv()) return;
    const TLabyBild jetzt = gezeichnet();
    if (!gewechselt && jetzt[0].find('*') != std::string::npos) {
      gewechselt = true;
      seiteZeigen(blatt("TabSheetPythagoras"));
      seiteZeigen(blatt("TabSheetLabyrinth"));
      EXPECT_EQ(gezeichnet(), jetzt);
    }
    QTimer::singleShot(1, form.get(), beimStern);
  };
  QTimer::singleShot(0, form.get(), beimStern);
  klick("BitBtnLabyOne");
  EXPECT_TRUE(gewechselt);
  EXPECT_EQ(gezeichnet(), mitBildern(vollesBild({"M***######", ".##*######", ".F**######"})));
  erwarteRuhezustand();
}

// Cancel during the slow replay of the way found ends the run at once and leaves the plain maze,
// after every kind of search; so does closing the window.
TEST_F(LabySeite, AbbrechenImNachzeichnenLaesstKeinenWeg) {
  laden(schleife);
  // Long enough that a replay that ignored the cancel would be plain to see.
  seite->wegPause = std::chrono::seconds(20);
  const struct {
    const char* knopf;
    bool schliessen;
  } faelle[] = {{"BitBtnLabyOne", false},     {"BitBtnLabyDemoOne", false}, {"BitBtnLabyBest", false},
                {"BitBtnLabyDemoBest", false}, {"BitBtnLabyAlle", false},    {"BitBtnLabyBest", true}};
  for (const auto& fall : faelle) {
    SCOPED_TRACE(std::string(fall.knopf) + (fall.schliessen ? " schliessen" : ""));
    form->show();
    const bool demo = std::string(fall.knopf).find("Demo") != std::string::npos;
    // A demonstration draws its steps too: it is let finish with "Ende" at the third step, when
    // three stars stand on the board.
    bool suchtNoch = demo;
    pausen = 0;
    beiPause = [&](int n) {
      if (n == 3) suchtNoch = false;
      klick(n == 3 ? "BitBtnEnde" : "BitBtnWeiter");
    };
    bool abgebrochen = false;
    // The replay begins on the plain maze: the first cell of the way is the only star.
    std::function<void()> beimStern = [&] {
      if (!form->laufAktiv()) return;
      const TLabyBild b = gezeichnet();
      const auto sterne = std::accumulate(b.begin(), b.end(), std::ptrdiff_t{0}, [](std::ptrdiff_t a, const std::string& z) {
        return a + std::count(z.begin(), z.end(), '*');
      });
      if (suchtNoch || sterne != 1) {
        QTimer::singleShot(1, form.get(), beimStern);
        return;
      }
      EXPECT_TRUE(aktiv("BitBtnAbbrechen"));
      abgebrochen = true;
      if (fall.schliessen) {
        form->close();
      } else {
        klick("BitBtnAbbrechen");
      }
    };
    QTimer::singleShot(0, form.get(), beimStern);
    QElapsedTimer uhr;
    uhr.start();
    klick(fall.knopf);
    EXPECT_TRUE(abgebrochen);
    EXPECT_LT(uhr.elapsed(), 10000);
    EXPECT_EQ(gezeichnet(), mitBildern(vollesBild(schleife)));
    EXPECT_EQ(edit->text(), "");
    EXPECT_TRUE(dialoge->gezeigt.empty());
    QApplication::processEvents();
    EXPECT_EQ(form->isVisible(), !fall.schliessen);
  }
}

// A cancelled search leaves the page tidy: the plain maze and no length of a way.
TEST_F(LabySeite, AbbruchHinterlaesstKeineSpuren) {
  for (const char* knopf : {"BitBtnLabyDemoBest", "BitBtnLabyDemoOne"}) {
    SCOPED_TRACE(knopf);
    laden(schleife);
    pausen = 0;
    bool laengeGesehen = false;
    beiPause = [&](int) {
      // Cancel at the first pause after a way was found, with stars still on the board.
      laengeGesehen = laengeGesehen || !edit->text().isEmpty();
      const TLabyBild b = gezeichnet();
      const bool sterne = std::any_of(b.begin(), b.end(), [](const std::string& z) { return z.find('*') != std::string::npos; });
      klick(laengeGesehen && sterne ? "BitBtnAbbrechen" : "BitBtnWeiter");
    };
    klick(knopf);
    if (std::string(knopf) == "BitBtnLabyDemoBest") {
      EXPECT_TRUE(laengeGesehen);
    }
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(gezeichnet(), mitBildern(vollesBild(schleife)));
    EXPECT_TRUE(dialoge->gezeigt.empty());
    erwarteRuhezustand();
  }
}

TEST(LabySeiteOhneBilder, MeldungBeimStartUndBuchstaben) {
  QTemporaryDir leer;
  ASSERT_TRUE(leer.isValid());
  const QString start = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(leer.path()));
  auto d = std::make_unique<TSkriptDialoge>();
  TSkriptDialoge* dialoge = d.get();
  auto form = std::make_unique<TForm1>(std::move(d));
  QDir::setCurrent(start);
  // Without any picture both boxes come, once each, in start-up order: queens, then persons.
  EXPECT_EQ(dialoge->texte(TSkriptDialoge::Art::information),
            (QStringList{"Es sind nicht beide Dateien \"dameWeiss.bmp\" und \"dameSchwarz.bmp\" vorhanden",
                         "Es sind nicht beide Dateien \"mann.bmp\" und \"frau.bmp\" vorhanden"}));
  // The persons are drawn as letters instead.
  form->PageControl->setCurrentWidget(blattVon(*form, "TabSheetLabyrinth"));
  form->findChild<QAbstractButton*>(QStringLiteral("SpeedButtonLabyMann"))->click();
  auto* seite = seiteVon<TLabySeite>(*form);
  seite->DrawGridLabySelectCell(2, 3);
  auto* grid = form->findChild<TLeinwandWidget*>(QStringLiteral("DrawGridLaby"));
  EXPECT_EQ(TLabyLeser().lesen(grid->leinwand())[3], "..M.......");
  EXPECT_EQ(dialoge->gezeigt.size(), 2u);
}

}  // namespace

// Undo and redo of the maze's edits: every click that changes the maze and "Neues Labyrinth" is
// one step. Undone one by one the maze is as loaded (model and picture) and closing asks
// nothing; redone it is as edited, step by step. The tips name the step.
class LabyRueckgaengig : public LabySeite {
 protected:
  void SetUp() override {
    LabySeite::SetUp();
    zurueck = finde<QAction>("ActionRueckgaengig");
    vor = finde<QAction>("ActionWiederholen");
  }
  struct TStand {
    TLabyEntwurf entwurf;
    TLabyBild bild;
    bool operator==(const TStand&) const = default;
  };
  TStand stand() const { return {seite->entwurf, gezeichnet()}; }

  QAction* zurueck = nullptr;
  QAction* vor = nullptr;
};

TEST_F(LabyRueckgaengig, JederKlickEinSchritt) {
  laden(vollesBild({"M.........", ".........F"}));
  EXPECT_FALSE(zurueck->isEnabled());
  EXPECT_FALSE(vor->isEnabled());
  EXPECT_EQ(zurueck->toolTip(), "Rückgängig");
  // A click that changes nothing is no step: the woman's mode on a wall.
  klick("SpeedButtonLabyFrau");
  zelleKlicken(0, 5);
  EXPECT_EQ(seite->undoStapel()->count(), 0);
  klick("SpeedButtonLabyWand");
  const std::vector<TBearbeitungsSchritt> schritte = {
      {[&] { zelleKlicken(1, 0); }, "Wand setzen"},
      {[&] { zelleKlicken(0, 2); }, "Wand entfernen"},
      {[&] {
         klick("SpeedButtonLabyMann");
         zelleKlicken(0, 0);
       },
       "Mann entfernen"},
      {[&] { zelleKlicken(5, 1); }, "Mann setzen"},
      {[&] {
         klick("SpeedButtonLabyFrau");
         zelleKlicken(9, 1);
       },
       "Frau entfernen"},
      {[&] { klick("SpeedBtnLabyNeu"); }, "Neues Labyrinth"},
  };
  const auto staende = schritteHinUndZurueck<TStand>(zurueck, vor, schritte, [&] { return stand(); });
  EXPECT_EQ(seite->undoStapel()->count(), static_cast<int>(schritte.size()));
  // Changed from the loaded maze, except when it is empty (it holds nothing to keep).
  EXPECT_EQ(form->windowTitle(), "Knobelwerk");
  zurueck->trigger();
  EXPECT_EQ(form->windowTitle(), "Knobelwerk*");
  for (std::size_t i = 1; i < schritte.size(); ++i) zurueck->trigger();
  ASSERT_EQ(stand(), staende[0]);
  EXPECT_FALSE(seite->geaendert());
  EXPECT_EQ(form->windowTitle(), "Knobelwerk");
  dialoge->leeren();
  EXPECT_TRUE(form->close());
  EXPECT_TRUE(dialoge->texte(TSkriptDialoge::Art::frageMitAbbrechen).isEmpty());
}

// Saving sets the state that counts as unchanged: undoing to it needs no saving, undoing past it
// does. Loading a file starts afresh: nothing to undo.
TEST_F(LabyRueckgaengig, GespeicherterStand) {
  laden(schleife);
  zelleKlicken(5, 5);
  zelleKlicken(6, 5);
  speichern("gesichert.lab");
  EXPECT_FALSE(seite->geaendert());
  zelleKlicken(7, 5);
  EXPECT_TRUE(seite->geaendert());
  EXPECT_EQ(form->windowTitle(), "Knobelwerk*");
  zurueck->trigger();
  EXPECT_FALSE(seite->geaendert());
  EXPECT_EQ(form->windowTitle(), "Knobelwerk");
  zurueck->trigger();
  EXPECT_TRUE(seite->geaendert());
  vor->trigger();
  dialoge->leeren();
  EXPECT_TRUE(form->close());
  EXPECT_TRUE(dialoge->texte(TSkriptDialoge::Art::frageMitAbbrechen).isEmpty());

  form->show();
  ladenAus(pfad("gesichert.lab"));
  EXPECT_FALSE(zurueck->isEnabled());
  EXPECT_FALSE(vor->isEnabled());
  EXPECT_EQ(seite->undoStapel()->count(), 0);
}

// A run marks the maze with its way but is no step: the stack stays as it was, the actions are
// off while it runs, and afterwards undo gives the maze before the user's last click, redo the
// maze after it, exactly (no marks of the way).
TEST_F(LabyRueckgaengig, LaufIstKeinSchritt) {
  laden(schleife);
  const TStand geladen = stand();
  zelleKlicken(3, 2);
  const TStand bearbeitet = stand();
  bool waehrendAus = false;
  beiPause = [&](int) {
    waehrendAus = !zurueck->isEnabled() && !vor->isEnabled() && !finde<QWidget>("SpeedButtonRueckgaengig")->isEnabled();
    // The key does nothing either.
    zurueck->trigger();
    klick("BitBtnEnde");
  };
  klick("BitBtnLabyDemoOne");
  EXPECT_TRUE(waehrendAus);
  klick("BitBtnLabyOne");
  EXPECT_NE(gezeichnet(), bearbeitet.bild);  // the way is shown
  EXPECT_EQ(seite->undoStapel()->count(), 1);
  EXPECT_TRUE(zurueck->isEnabled());
  EXPECT_TRUE(finde<QWidget>("SpeedButtonRueckgaengig")->isEnabled());
  EXPECT_FALSE(finde<QWidget>("SpeedButtonWiederholen")->isEnabled());
  EXPECT_EQ(zurueck->toolTip(), "Rückgängig: Wand setzen");
  zurueck->trigger();
  EXPECT_EQ(seite->entwurf, geladen.entwurf);
  EXPECT_EQ(gezeichnet(), mitBildern(geladen.bild));
  vor->trigger();
  EXPECT_EQ(seite->entwurf, bearbeitet.entwurf);
  EXPECT_EQ(gezeichnet(), mitBildern(bearbeitet.bild));
}
