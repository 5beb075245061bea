#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <algorithm>
#include <fstream>
#include <iterator>

#include "app/LeinwandWidget.h"
#include "app/Seitenbau.h"
#include "bench/SudokuSchlicht.h"
#include "lib/zufall.h"
#include "sudoku/SudokuDatei.h"
#include "sudoku/SudokuSeite.h"
#include "sudoku/sudoku2.h"
#include "support/GuiFixture.h"
#include "support/SchritteZurueck.h"
#include "support/StringGridBedienung.h"

namespace {

using Art = TSkriptDialoge::Art;

// Sudokus row by row, 0 for an empty cell.
const char* const minimalA = "000920600000600074501000002340270000008400090000000000100564000273800000000000000";
const char* const mehrdeutig = "000890160000700800209030000900080041450000008060500000000000406000007000830461000";
const char* const unloesbar = "000200000001009706000510029000000807003000000020007095007308000000000050005000602";
// No place for the 1 in block 1; the backtracking needs ages to find that out.
const char* const endlos = "000100000000000100500000000000000000010000000000000000000000000001000000000000000";

std::string loesungVon(const std::string& zeilen) {
  TSudokuFeld f;
  for (int k = 0; k < 81; ++k) f(k % 9 + 1, k / 9 + 1) = static_cast<TZiffern>(zeilen[k] - '0');
  const auto e = sudokuSchlicht::loesen(f.zellen, TSudokuReihenfolge::zeilenweise,
                                        sudokuSchlicht::TPruefung::spaetereNachbarn);
  std::string s;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) s += static_cast<char>('0' + e.ersteLoesung[c * 9 + r]);
  return s;
}

class SudokuSeite : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    ASSERT_TRUE(ordner.isValid());
    seiteZeigen(blatt("TabSheetSudoku"));
    seite = seiteVon<TSudokuSeite>(*form);
    ASSERT_NE(seite, nullptr);
    grid = blatt("TabSheetSudoku")->findChild<TSudokuGitter*>(QStringLiteral("StringGridSudoku"));
    ASSERT_NE(grid, nullptr);
    kandidaten = finde<TLeinwandWidget>("DrawGridSudokuKandidaten");
    versuche = finde<QLineEdit>("EditSudokuVersuche");
    zweites = form->findChild<TFormSudoku*>(QStringLiteral("FormSudoku"));
    ASSERT_NE(zweites, nullptr);
  }

  // Types the Sudoku into the grid (0 as an empty cell).
  void eintragen(const std::string& zeilen) {
    for (int k = 0; k < 81; ++k)
      grid->zelleSetzen(k % 9 + 1, k / 9 + 1, zeilen[k] == '0' ? QString() : QString(QChar(zeilen[k])));
  }
  // The grid row by row, 0 for an empty cell and ? for anything else but one digit.
  static std::string gelesen(const TSudokuGitter* g) {
    std::string s;
    for (int r = 1; r <= 9; ++r) {
      for (int c = 1; c <= 9; ++c) {
        const QString t = g->zelle(c, r);
        s += t.isEmpty() ? '0' : (t.size() == 1 && t[0].isDigit() ? static_cast<char>(t[0].toLatin1()) : '?');
      }
    }
    return s;
  }
  std::string gelesen() const { return gelesen(grid); }
  QString panel() const { return form->PanelMeldung->text(); }
  std::string pfad(const char* name) const { return ordner.filePath(QString::fromLatin1(name)).toStdString(); }
  void ladenAus(const std::string& datei) {
    dialoge->dateinamen.push_back(QString::fromStdString(datei));
    klick("SpeedButtonSudokuOeffnen");
  }
  std::string schreiben(const char* name, const std::string& inhalt) {
    std::ofstream(pfad(name), std::ios::binary) << inhalt;
    return pfad(name);
  }
  std::string speichern(const char* name) {
    dialoge->dateinamen.push_back(QString::fromStdString(pfad(name)));
    klick("SpeedButtonSudokuSpeichern");
    std::ifstream ein(pfad(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), {});
  }
  void erwarteRuhe() {
    erwarteLeerlauf(blatt("TabSheetSudoku"), {"BitBtnSudokuOne", "BitBtnDemoSudoku", "SpeedButtonSudokuNeu",
                                           "RadioButtonSudokuBacktracking", "RadioButtonSudokuBlockweise"});
  }

  // Pixels of a colour class in a cell of the Sudoku grid as drawn now.
  int pixel(int c, int r, bool (*art)(QColor)) const {
    const QImage bild = grid->viewport()->grab().toImage();
    const QRect zelle = grid->visualItemRect(grid->item(r, c));
    int n = 0;
    for (int y = zelle.top(); y <= zelle.bottom(); ++y)
      for (int x = zelle.left(); x <= zelle.right(); ++x) n += art(bild.pixelColor(x, y));
    return n;
  }
  int kandidatenPixel(int c, int r, bool (*art)(QColor)) const {
    const QImage& bild = kandidaten->leinwand().bild();
    const QRect zelle = kandidaten->leinwand().zellRechteck(c, r);
    int n = 0;
    for (int y = zelle.top(); y <= zelle.bottom(); ++y)
      for (int x = zelle.left(); x <= zelle.right(); ++x) n += art(bild.pixelColor(x, y));
    return n;
  }
  static bool rot(QColor f) { return f.red() > 200 && f.green() < 80 && f.blue() < 80; }
  static bool gelb(QColor f) { return f.red() > 200 && f.green() > 200 && f.blue() < 80; }
  static bool gruen(QColor f) { return f.green() > 200 && f.red() < 80 && f.blue() < 80; }
  static bool dunkel(QColor f) { return f.red() < 90 && f.green() < 90 && f.blue() < 90; }

  QTemporaryDir ordner;
  TSudokuSeite* seite = nullptr;
  TSudokuGitter* grid = nullptr;
  TLeinwandWidget* kandidaten = nullptr;
  QLineEdit* versuche = nullptr;
  TFormSudoku* zweites = nullptr;
};

TEST_F(SudokuSeite, StartZustand) {
  EXPECT_EQ(form->PageControl->currentWidget(), blatt("TabSheetSudoku"));
  EXPECT_EQ(gelesen(), std::string(81, '0'));
  for (int n = 1; n <= 9; ++n) {
    EXPECT_EQ(grid->item(0, n)->text(), QString::number(n));
    EXPECT_EQ(grid->item(n, 0)->text(), QString::number(n));
  }
  EXPECT_TRUE(finde<QRadioButton>("RadioButtonSudokuKombinatorik")->isChecked());
  EXPECT_TRUE(finde<QRadioButton>("RadioButtonSudokuZeilenweise")->isChecked());
  EXPECT_FALSE(zweites->isVisible());
  EXPECT_EQ(zweites->windowTitle(), "Weitere Sudoku-Lösung");
  EXPECT_EQ(gelesen(zweites->StringGridSudoku), std::string(81, '0'));
  EXPECT_EQ(zweites->StringGridSudoku->item(0, 4)->text(), "4");
  // The candidate grid: numbered fixed cells, white empty cells.
  EXPECT_GT(kandidatenPixel(3, 0, dunkel), 0);
  EXPECT_EQ(kandidatenPixel(3, 3, dunkel), 0);
  // The methods as the step texts name them.
  EXPECT_EQ(seitenbau::zeilen(finde<QPlainTextEdit>("MemoRegeln")),
            (QStringList{"Implementierte Methoden:", "Naked Single/Pair/Triple/Quad,", "Hidden Single/Pair/Triple/Quad,",
                         "Pointing Pair/Triple,", "Single-Cycle,", "Y-Wing"}));
}

TEST_F(SudokuSeite, EingabefehlerVerhindernDasLoesen) {
  struct Fall {
    const char* name;
    std::string zeilen;
    std::string zusatz;  // text typed into cell (5, 5)
    QString text;
  };
  std::string zweiSiebenerImBlock5(81, '0');
  zweiSiebenerImBlock5[3 * 9 + 3] = '7';
  zweiSiebenerImBlock5[4 * 9 + 4] = '7';
  std::string spalteVorZeile(81, '0');
  spalteVorZeile[0] = '5';
  spalteVorZeile[3] = '5';   // row 1 twice
  spalteVorZeile[1 * 9 + 2] = '8';
  spalteVorZeile[8 * 9 + 2] = '8';  // column 3 twice
  const Fall faelle[] = {
      {"Null", minimalA, "0", "Ganze Zahlen zwischen 1 und 9 eingeben"},
      {"Zehn", minimalA, "10", "Ganze Zahlen zwischen 1 und 9 eingeben"},
      {"Buchstabe", minimalA, "a", "Ganze Zahlen zwischen 1 und 9 eingeben"},
      {"Leer", std::string(81, '0'), "", "Es sind keine Eingaben vorhanden"},
      {"Block", zweiSiebenerImBlock5, "", "Die Eingabe enthält im Block 5 unzulässige Doppelungen"},
      {"SpalteVorZeile", spalteVorZeile, "", "Die Eingabe enthält in der Spalte 3 unzulässige Doppelungen"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    dialoge->leeren();
    eintragen(fall.zeilen);
    if (!fall.zusatz.empty()) grid->zelleSetzen(5, 5, QString::fromStdString(fall.zusatz));
    const std::string vorher = gelesen();
    klick("BitBtnSudokuOne");
    EXPECT_EQ(dialoge->texte(Art::fehler), QStringList{fall.text});
    EXPECT_EQ(dialoge->gezeigt.size(), 1u);
    EXPECT_EQ(gelesen(), vorher);
    EXPECT_EQ(versuche->text(), "");
    erwarteRuhe();
  }
}

TEST_F(SudokuSeite, EineLoesungRoteVorgabenUndZuruecksetzen) {
  eintragen(minimalA);
  klick("BitBtnSudokuOne");
  EXPECT_TRUE(dialoge->gezeigt.empty());
  EXPECT_EQ(gelesen(), loesungVon(minimalA));
  EXPECT_EQ(versuche->text(), "0");  // the logical methods alone
  erwarteRuhe();
  // Given digits red, found ones black, both on yellow.
  EXPECT_GT(pixel(5, 1, rot), 0);     // the 2 given in row 1
  EXPECT_EQ(pixel(5, 1, dunkel), 0);
  EXPECT_GT(pixel(1, 1, dunkel), 0);  // found
  EXPECT_EQ(pixel(1, 1, rot), 0);
  EXPECT_GT(pixel(1, 1, gelb), 100);
  // The page's Sudoku stays as entered.
  TSudokuFeld eingabe;
  for (int k = 0; k < 81; ++k) eingabe(k % 9 + 1, k / 9 + 1) = static_cast<TZiffern>(minimalA[k] - '0');
  EXPECT_EQ(seite->sudoFeld, eingabe);
  EXPECT_EQ(seite->sudoAnffeld, eingabe);

  // "Nur Backtracking": the same solution, found by trial moves.
  finde<QRadioButton>("RadioButtonSudokuBacktracking")->setChecked(true);
  klick("SpeedButtonSudokuReset");
  EXPECT_EQ(gelesen(), minimalA);
  EXPECT_EQ(versuche->text(), "");
  EXPECT_EQ(pixel(1, 1, gelb), 0);
  klick("BitBtnSudokuOne");
  EXPECT_EQ(gelesen(), loesungVon(minimalA));
  EXPECT_GT(versuche->text().toInt(), 0);

  // A second "Eine Lösung" reads the full grid as the new Sudoku: all its digits are given.
  klick("BitBtnSudokuOne");
  EXPECT_EQ(versuche->text(), "0");
  EXPECT_GT(pixel(1, 1, rot), 0);
}

TEST_F(SudokuSeite, ZweiteLoesungAufWunsch) {
  const QString frage = "Dieses Sudoku ist nicht eindeutig lösbar - wollen Sie eine 2.Lösung sehen?";
  eintragen(mehrdeutig);
  dialoge->antworten.push_back(false);
  klick("BitBtnSudokuOne");
  EXPECT_EQ(dialoge->texte(Art::frage), QStringList{frage});
  EXPECT_FALSE(zweites->isVisible());
  const std::string erste = gelesen();
  EXPECT_EQ(erste.find('0'), std::string::npos);
  erwarteRuhe();

  dialoge->leeren();
  klick("SpeedButtonSudokuReset");
  dialoge->antworten.push_back(true);
  klick("BitBtnSudokuOne");
  EXPECT_EQ(dialoge->texte(Art::frage), QStringList{frage});
  EXPECT_TRUE(zweites->isVisible());
  EXPECT_EQ(gelesen(), erste);
  const std::string zweite = gelesen(zweites->StringGridSudoku);
  EXPECT_NE(zweite, erste);
  EXPECT_EQ(zweite.find('0'), std::string::npos);
  for (int k = 0; k < 81; ++k) {
    if (mehrdeutig[k] != '0') {
      EXPECT_EQ(zweite[k], mehrdeutig[k]) << k;
    }
  }
  // The main window stays usable while the second window is open; it closes with its button.
  erwarteRuhe();
  zweites->BitBtnSudokuSchliessen->click();
  EXPECT_FALSE(zweites->isVisible());
}

// The fourth order of the group: the solve takes the trial moves and the solutions of the
// plain rule, the second solution included.
TEST_F(SudokuSeite, WenigsteKandidatenZuerst) {
  auto* wenigste = finde<QRadioButton>("RadioButtonSudokuWenigste");
  EXPECT_EQ(wenigste->text(), "Wenigste Kandidaten zuerst");
  EXPECT_EQ(wenigste->parent(), finde<QWidget>("GroupBoxSudokuBacktracking"));
  wenigste->click();
  EXPECT_FALSE(finde<QRadioButton>("RadioButtonSudokuZeilenweise")->isChecked());
  finde<QRadioButton>("RadioButtonSudokuBacktracking")->click();
  EXPECT_TRUE(wenigste->isChecked());

  eintragen(mehrdeutig);
  dialoge->antworten.push_back(true);
  klick("BitBtnSudokuOne");
  TSudokuFeld f;
  for (int k = 0; k < 81; ++k) f(k % 9 + 1, k / 9 + 1) = static_cast<TZiffern>(mehrdeutig[k] - '0');
  const auto schlicht = sudokuSchlicht::loesen(f.zellen, TSudokuReihenfolge::zeilenweise,
                                               sudokuSchlicht::TPruefung::spaetereNachbarn, true);
  EXPECT_EQ(versuche->text(), QString::number(schlicht.versuche));
  std::string erste;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) erste += static_cast<char>('0' + schlicht.ersteLoesung[c * 9 + r]);
  EXPECT_EQ(gelesen(), erste);
  // The second: every unit holds 1..9, the givens stay.
  const std::string zweite = gelesen(zweites->StringGridSudoku);
  EXPECT_NE(zweite, erste);
  for (int e = 0; e < 27; ++e) {
    std::string einheit;
    for (int i = 0; i < 9; ++i) {
      const int r = e < 9 ? e : e < 18 ? i : (e - 18) / 3 * 3 + i / 3;
      const int c = e < 9 ? i : e < 18 ? e - 9 : (e - 18) % 3 * 3 + i % 3;
      einheit += zweite[static_cast<size_t>(r * 9 + c)];
    }
    std::sort(einheit.begin(), einheit.end());
    EXPECT_EQ(einheit, "123456789") << e;
  }
  for (int k = 0; k < 81; ++k) {
    if (mehrdeutig[k] != '0') {
      EXPECT_EQ(zweite[k], mehrdeutig[k]) << k;
    }
  }
  erwarteRuhe();
}

// A search that has tried everything has shown that there is no solution, with the logical
// methods first or by backtracking alone: the program says so instead of owning to a weakness.
TEST_F(SudokuSeite, UnloesbarZeigtDenErreichtenStand) {
  for (const char* methode : {"RadioButtonSudokuBacktracking", "RadioButtonSudokuKombinatorik"}) {
    SCOPED_TRACE(methode);
    dialoge->leeren();
    klick(methode);
    eintragen(unloesbar);
    klick("BitBtnSudokuOne");
    EXPECT_EQ(dialoge->texte(Art::information), QStringList{"Dieses Sudoku hat keine Lösung."});
  }
  const std::string stand = gelesen();
  for (int k = 0; k < 81; ++k) {
    if (unloesbar[k] != '0') {
      EXPECT_EQ(stand[k], unloesbar[k]);
    }
  }
  EXPECT_NE(stand.find('0'), std::string::npos);
  erwarteRuhe();
}

// Choosing the chosen method once more, by mouse or by Space, keeps it: the solve counts the
// same trial moves as before.
TEST_F(SudokuSeite, DieGewaehlteMethodeBleibt) {
  QStringList zahlen;
  for (const char* methode : {"RadioButtonSudokuKombinatorik", "RadioButtonSudokuBacktracking"}) {
    SCOPED_TRACE(methode);
    auto* knopf = finde<QRadioButton>(methode);
    knopf->setChecked(true);
    eintragen(minimalA);
    klick("BitBtnSudokuOne");
    zahlen << versuche->text();
    for (const bool mitLeertaste : {false, true}) {
      klick("SpeedButtonSudokuReset");
      if (mitLeertaste) {
        leertaste(knopf);
      } else {
        knopf->click();
      }
      EXPECT_TRUE(knopf->isChecked()) << mitLeertaste;
      klick("BitBtnSudokuOne");
      EXPECT_EQ(versuche->text(), zahlen.back()) << mitLeertaste;
    }
  }
  EXPECT_NE(zahlen[0], zahlen[1]);
}

TEST_F(SudokuSeite, DemonstrationWeiterUndEnde) {
  eintragen(minimalA);
  beiPause = [&](int n) {
    for (const char* name : {"BitBtnWeiter", "BitBtnEnde", "BitBtnAbbrechen"}) EXPECT_TRUE(aktiv(name)) << name;
    EXPECT_FALSE(aktiv("BitBtnSudokuOne"));
    if (n == 1) {
      EXPECT_EQ(panel(), "Mögliche Kandidaten wurden ermittelt");
      EXPECT_GT(kandidatenPixel(1, 1, dunkel), 0) << "candidates of (1, 1) shown";
      EXPECT_EQ(kandidatenPixel(4, 1, dunkel), 0) << "no candidates in a given cell";
      klick("BitBtnWeiter");
    } else {
      // The first step: its digit coloured green in its cell, its text in the panel.
      EXPECT_EQ(panel(), "Isolierter Kandidat 9 wird im Feld (7/3) gesetzt (Naked Single).");
      EXPECT_GT(kandidatenPixel(3, 7, gruen), 0);
      EXPECT_EQ(gelesen()[6 * 9 + 2], '0') << "the grid follows after the pause";
      klick("BitBtnEnde");
    }
  };
  klick("BitBtnDemoSudoku");
  EXPECT_EQ(pausen, 2);
  EXPECT_EQ(gelesen(), loesungVon(minimalA));
  EXPECT_EQ(versuche->text(), "0");
  EXPECT_TRUE(dialoge->gezeigt.empty());
  erwarteRuhe();
}

TEST_F(SudokuSeite, DemonstrationDesBacktrackings) {
  finde<QRadioButton>("RadioButtonSudokuBacktracking")->setChecked(true);
  eintragen(minimalA);
  QStringList texte;
  beiPause = [&](int n) {
    texte << panel();
    if (n == 2) {
      EXPECT_GT(kandidatenPixel(1, 1, gruen), 0);
    }
    klick(n == 3 ? "BitBtnEnde" : "BitBtnWeiter");
  };
  klick("BitBtnDemoSudoku");
  ASSERT_EQ(texte.size(), 3);
  EXPECT_EQ(texte[0], "Mögliche Kandidaten wurden ermittelt");
  EXPECT_TRUE(texte[1].startsWith("Backtracking: ") && texte[1].endsWith(" wird im Feld (1/1) gesetzt"))
      << texte[1].toStdString();
  EXPECT_TRUE(texte[2].startsWith("Backtracking: ")) << texte[2].toStdString();
  EXPECT_EQ(gelesen(), loesungVon(minimalA));
  EXPECT_GT(versuche->text().toInt(), 0);
  erwarteRuhe();
}

TEST_F(SudokuSeite, AbbrechenZeigtDenStandOhneMeldung) {
  eintragen(minimalA);
  beiPause = [&](int n) { klick(n == 3 ? "BitBtnAbbrechen" : "BitBtnWeiter"); };
  klick("BitBtnDemoSudoku");
  EXPECT_EQ(pausen, 3);
  EXPECT_TRUE(dialoge->gezeigt.empty());
  const std::string stand = gelesen();
  EXPECT_NE(stand, loesungVon(minimalA));
  EXPECT_GT(std::count(stand.begin(), stand.end(), '0'), 0);
  EXPECT_LT(std::count(stand.begin(), stand.end(), '0'), std::count(minimalA, minimalA + 81, '0'));
  erwarteRuhe();

  // A plain solve whose backtracking would take ages: the cancel button stops it.
  pausen = 0;
  for (const char* einstellung : {"RadioButtonSudokuKombinatorik", "RadioButtonSudokuBacktracking"}) {
    SCOPED_TRACE(einstellung);
    finde<QRadioButton>(einstellung)->setChecked(true);
    eintragen(endlos);
    int aufrufe = 0;
    std::function<void()> abbrechen = [&] {
      // The first call may come before the search; later ones come from its event pump.
      if (++aufrufe < 3) {
        QTimer::singleShot(0, form.get(), abbrechen);
        return;
      }
      EXPECT_TRUE(aktiv("BitBtnAbbrechen"));
      EXPECT_FALSE(aktiv("BitBtnWeiter"));
      EXPECT_FALSE(aktiv("BitBtnEnde"));
      klick("BitBtnAbbrechen");
    };
    QTimer::singleShot(0, form.get(), abbrechen);
    klick("BitBtnSudokuOne");
    EXPECT_GE(aufrufe, 3);
    EXPECT_TRUE(dialoge->gezeigt.empty());
    EXPECT_GT(versuche->text().toInt(), 0);
    erwarteRuhe();
  }
}

// After "Ende", also when cancelled after it, the candidate grid shows the candidates of the end
// state (those of an entered digit are none), not those of the last step drawn.
TEST_F(SudokuSeite, NachEndeZeigenDieKandidatenDenEndstand) {
  struct Fall {
    const char* name;
    const char* methode;
    std::string zeilen;
    bool abbrechen;
  };
  const Fall faelle[] = {
      {"Ende", "RadioButtonSudokuKombinatorik", minimalA, false},
      {"EndeUndAbbrechen", "RadioButtonSudokuBacktracking", endlos, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    finde<QRadioButton>(f.methode)->setChecked(true);
    eintragen(f.zeilen);
    pausen = 0;
    int aufrufe = 0;
    std::function<void()> abbrechen = [&] {
      // Cancel from the search's event pump, after it ran on without pauses for a while.
      if (++aufrufe < 3) {
        QTimer::singleShot(0, form.get(), abbrechen);
        return;
      }
      klick("BitBtnAbbrechen");
    };
    beiPause = [&](int n) {
      if (n == 1) {
        klick("BitBtnWeiter");
        return;
      }
      klick("BitBtnEnde");
      if (f.abbrechen) QTimer::singleShot(0, form.get(), abbrechen);
    };
    klick("BitBtnDemoSudoku");
    EXPECT_EQ(pausen, 2);
    erwarteRuhe();
    const std::string stand = gelesen();
    for (int k = 0; k < 81; ++k)
      EXPECT_EQ(kandidatenPixel(k % 9 + 1, k / 9 + 1, dunkel) > 0, stand[k] == '0') << "cell " << k;
  }
}

// Only a Sudoku actually written becomes the start Sudoku: after a cancelled or failed save,
// "Sudoku zurücksetzen" still brings back the puzzle that was solved.
TEST_F(SudokuSeite, NurEinGeschriebenesSudokuWirdZumStartSudoku) {
  struct Fall {
    const char* name;
    std::string datei;  // empty: the dialog is cancelled
    bool geschrieben;
  };
  const Fall faelle[] = {
      {"Abgebrochen", "", false},
      {"Fehlgeschlagen", pfad("fehlt") + "/x.sud", false},
      {"Geschrieben", pfad("geloest.sud"), true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    eintragen(minimalA);
    klick("BitBtnSudokuOne");
    const std::string geloest = gelesen();
    ASSERT_NE(geloest, minimalA);
    dialoge->leeren();
    if (!f.datei.empty()) dialoge->dateinamen.push_back(QString::fromStdString(f.datei));
    klick("SpeedButtonSudokuSpeichern");
    EXPECT_EQ(dialoge->texte(Art::fehler).size(), f.geschrieben || f.datei.empty() ? 0 : 1);
    klick("SpeedButtonSudokuReset");
    EXPECT_EQ(gelesen(), f.geschrieben ? geloest : minimalA);
  }
}

TEST_F(SudokuSeite, SpeichernUndLaden) {
  // Only the 5 in column 2, row 3: byte 4 + 9·1 + 2.
  std::string eine(81, '0');
  eine[2 * 9 + 1] = '5';
  eintragen(eine);
  const std::string bytes = speichern("eine.sud");
  ASSERT_EQ(bytes.size(), 85u);
  EXPECT_EQ(bytes.substr(0, 4), std::string("\xBF\x7B\x00\x00", 4));
  for (int k = 4; k < 85; ++k) EXPECT_EQ(bytes[k], k == 15 ? 5 : 0) << k;

  eintragen(minimalA);
  speichern("a.sud");
  klick("SpeedButtonSudokuNeu");
  EXPECT_EQ(gelesen(), std::string(81, '0'));
  EXPECT_EQ(seite->sudoFeld, TSudokuFeld{});
  EXPECT_EQ(seite->sudoAnffeld, TSudokuFeld{});
  ladenAus(pfad("a.sud"));
  EXPECT_EQ(gelesen(), minimalA);
  EXPECT_EQ(seite->sudoAnffeld, seite->sudoFeld);
  EXPECT_GT(pixel(4, 1, rot), 0) << "loaded digits are given";
  EXPECT_TRUE(dialoge->texte(Art::fehler).isEmpty());

  // Bytes after the 85th make it another kind of file: refused, the Sudoku stays.
  ladenAus(schreiben("lang.sud", bytes + "Rest"));
  EXPECT_EQ(gelesen(), minimalA);
  EXPECT_EQ(dialoge->texte(Art::fehler),
            QStringList{QString::fromStdString("Die Datei „" + pfad("lang.sud") +
                                               "“ ist keine Sudoku-Datei (89 statt 85 Bytes)")});
  dialoge->leeren();

  // Cancelled dialogs change nothing.
  klick("SpeedButtonSudokuOeffnen");
  klick("SpeedButtonSudokuSpeichern");
  EXPECT_EQ(gelesen(), minimalA);
  EXPECT_TRUE(dialoge->texte(Art::fehler).isEmpty());
}

TEST_F(SudokuSeite, SchlechteDateienLassenDasSudokuStehen) {
  eintragen(minimalA);
  const std::string gut = speichern("gut.sud");
  ladenAus(pfad("gut.sud"));
  const TSudokuFeld vorher = seite->sudoFeld;
  std::string zwoelf = gut;
  zwoelf[4 + 9 * 3 + 6] = 12;  // column 4, row 7
  std::string fremd = gut;
  fremd[0] = '\xC0';  // 31680
  dialoge->leeren();
  ladenAus(schreiben("fremd.sud", fremd));
  ladenAus(schreiben("kurz.sud", gut.substr(0, 50)));
  ladenAus(schreiben("zwoelf.sud", zwoelf));
  ladenAus(pfad("fehlt.sud"));
  ladenAus(pfad(""));  // the folder itself
  // A maze file carries the same mark and is longer.
  ladenAus(schreiben("labyrinth.sud", std::string("\xBF\x7B\x00\x00", 4) + std::string(100, '\x04')));
  const auto datei = [&](const char* name, const char* was) {
    return QString::fromStdString("Die Datei „" + pfad(name) + "“ " + was);
  };
  EXPECT_EQ(dialoge->texte(Art::fehler),
            (QStringList{datei("fremd.sud", "wurde nicht mit diesem Programm erstellt"),
                         datei("kurz.sud", "ist zu kurz (50 statt 85 Bytes) und enthält kein vollständiges Sudoku"),
                         datei("zwoelf.sud",
                               "enthält in Spalte 4, Zeile 7 den Wert 12; erlaubt sind nur die Ziffern 0 bis 9"),
                         datei("fehlt.sud", "gibt es nicht"), datei("", "ist ein Ordner"),
                         datei("labyrinth.sud", "ist keine Sudoku-Datei (104 statt 85 Bytes)")}));
  EXPECT_EQ(gelesen(), minimalA);
  EXPECT_EQ(seite->sudoFeld, vorher);
  EXPECT_EQ(seite->sudoAnffeld, vorher);

  // A place that cannot be written: the system's reason, and the old file stays.
  dialoge->leeren();
  dialoge->dateinamen.push_back(QString::fromStdString(pfad("gut.sud") + "/x.sud"));
  klick("SpeedButtonSudokuSpeichern");
  const QStringList fehler = dialoge->texte(Art::fehler);
  ASSERT_EQ(fehler.size(), 1);
  EXPECT_TRUE(fehler[0].startsWith("Die Datei kann nicht gespeichert werden: ")) << fehler[0].toStdString();
  EXPECT_GT(fehler[0].size(), QString("Die Datei kann nicht gespeichert werden: ").size());
}

TEST_F(SudokuSeite, SudokuErzeugen) {
  zufall::startwertSetzen(21);
  eintragen(minimalA);
  klick("BitBtnSudokuOne");
  QString waehrend;
  bool seiteGesperrt = false;
  bool abbrechenAktiv = true;
  // Runs at the window's first event processing, right after "Bitte warten" is shown.
  QTimer::singleShot(0, form.get(), [&] {
    waehrend = panel();
    seiteGesperrt = !aktiv("SpeedButtonSudokuErzeugen");
    abbrechenAktiv = aktiv("BitBtnAbbrechen");
  });
  klick("SpeedButtonSudokuErzeugen");
  EXPECT_EQ(waehrend, "Bitte warten");
  EXPECT_TRUE(seiteGesperrt);
  EXPECT_FALSE(abbrechenAktiv) << "generation cannot be cancelled";
  erwarteRuhe();
  EXPECT_TRUE(dialoge->gezeigt.empty());

  const std::string erzeugt = gelesen();
  const auto anzahl = 81 - std::count(erzeugt.begin(), erzeugt.end(), '0');
  EXPECT_GE(anzahl, 23);
  EXPECT_LE(anzahl, 31);
  const QString stufe = finde<QLineEdit>("EditStufe")->text();
  EXPECT_TRUE(stufe == "leicht" || stufe == "mittel" || stufe == "schwer") << stufe.toStdString();
  EXPECT_EQ(versuche->text(), "");
  EXPECT_EQ(finde<QLabel>("LabelZuege")->text(), "") << "the generator's trial moves are not the user's";
  EXPECT_EQ(seite->sudoAnffeld, seite->sudoFeld);
  for (int k = 0; k < 81; ++k) {
    if (erzeugt[k] != '0') {
      EXPECT_GT(pixel(k % 9 + 1, k / 9 + 1, rot), 0) << k;
    }
  }

  // Solved, then reset: the generated Sudoku again, its digits given.
  klick("BitBtnSudokuOne");
  EXPECT_EQ(gelesen().find('0'), std::string::npos);
  EXPECT_TRUE(dialoge->gezeigt.empty()) << "uniquely solvable";
  klick("SpeedButtonSudokuReset");
  EXPECT_EQ(gelesen(), erzeugt);

  // A loaded Sudoku has no level of its own.
  speichern("erzeugt.sud");
  ladenAus(pfad("erzeugt.sud"));
  EXPECT_EQ(finde<QLineEdit>("EditStufe")->text(), "");
}

TEST_F(SudokuSeite, SudokuLoeschenLeertDieStufe) {
  auto* stufe = finde<QLineEdit>("EditStufe");
  stufe->setText("schwer");  // as left by "Sudoku erzeugen"
  eintragen(minimalA);
  klick("SpeedButtonSudokuNeu");
  EXPECT_EQ(gelesen(), std::string(81, '0'));
  EXPECT_EQ(stufe->text(), "");
}

TEST_F(SudokuSeite, Erlaeuterung) {
  auto* panelErl = finde<QWidget>("PanelErlaeuterung");
  EXPECT_FALSE(panelErl->isVisible());
  klick("BitBtnErlaeuterung");
  EXPECT_TRUE(panelErl->isVisible());
  // It covers nothing of the page: every control is still where a click would reach it.
  for (QWidget* w : blatt("TabSheetSudoku")->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!w->isVisible() || w == panelErl) continue;
    for (const QPoint p : {w->rect().topLeft(), w->rect().center(), w->rect().bottomRight()}) {
      QWidget* oben = form->childAt(w->mapTo(form.get(), p));
      EXPECT_TRUE(oben == w || w->isAncestorOf(oben)) << w->objectName().toStdString();
    }
  }
  const QStringList zeilen = seitenbau::zeilen(finde<QPlainTextEdit>("MemoErlaeuterung"));
  // The explanation's sentences are paragraphs, its list items and its empty line stay apart.
  ASSERT_EQ(zeilen.size(), 8);
  EXPECT_TRUE(zeilen[1].startsWith(
      "Nach jedem Löschen wird mit dem implementierten Lösungsalgorithmus geprüft, ob das entstandene Sudoku"))
      << zeilen[1].toStdString();
  EXPECT_EQ(zeilen[4], " - Spiegeln an der mittleren Waagerechten , an der mittleren Senkrechten und den beiden Diagonalen,");
  EXPECT_EQ(zeilen[6], "");
  EXPECT_TRUE(finde<QPlainTextEdit>("MemoErlaeuterung")->isReadOnly());
  klick("BitBtnSchliessenErlaeuterung");
  EXPECT_FALSE(panelErl->isVisible());
}

TEST_F(SudokuSeite, TastenMitUmlauf) {
  const auto taste = [&](int key, const QString& text = QString()) { return tasteDruecken(grid, key, text); };
  const auto aktuell = [&] { return aktuelleZelle(grid); };
  grid->setCurrentCell(4, 1);
  taste(Qt::Key_Left);
  EXPECT_EQ(aktuell(), QPoint(9, 4));
  taste(Qt::Key_Right);
  EXPECT_EQ(aktuell(), QPoint(1, 4));
  taste(Qt::Key_Right);
  EXPECT_EQ(aktuell(), QPoint(2, 4));
  grid->setCurrentCell(1, 2);
  taste(Qt::Key_Up);
  EXPECT_EQ(aktuell(), QPoint(2, 9));
  taste(Qt::Key_Down);
  EXPECT_EQ(aktuell(), QPoint(2, 1));
  // Keys that would move the grid on its own are swallowed.
  taste(Qt::Key_End);
  taste(Qt::Key_PageDown);
  EXPECT_EQ(aktuell(), QPoint(2, 1));
  grid->zelleSetzen(2, 1, "7");
  taste(Qt::Key_Delete);
  EXPECT_EQ(grid->zelle(2, 1), "");
  // A typed digit opens the cell editor with it.
  taste(Qt::Key_3, "3");
  QLineEdit* editor = offenerEditor(grid);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "3");
  // The headings never become the current cell.
  grid->setCurrentCell(0, 0);
  EXPECT_EQ(aktuell(), QPoint(1, 1));
}

}  // namespace

// Undo and redo of the grid's edits: a digit typed (into an empty cell or over another), a digit
// cleared with Delete, "Sudoku löschen". Undone one by one the grid is as loaded (texts, the
// Sudoku and its red digits) and redone as edited; a solve in between is no step.
class SudokuRueckgaengig : public SudokuSeite {
 protected:
  struct TStand {
    std::string gitter;
    TSudokuFeld feld;
    TSudokuFeld anfang;
    bool operator==(const TStand&) const = default;
  };
  TStand stand() const { return {gelesen(), seite->sudoFeld, seite->sudoAnffeld}; }
  void tippen(int c, int r, char ziffer) {
    grid->setCurrentCell(r, c);
    tasteDruecken(grid, Qt::Key_0 + (ziffer - '0'), QString(QChar(ziffer)));
    QLineEdit* editor = offenerEditor(grid);
    ASSERT_NE(editor, nullptr);
    tasteDruecken(editor, Qt::Key_Return);
  }
  void loeschen(int c, int r) {
    grid->setCurrentCell(r, c);
    tasteDruecken(grid, Qt::Key_Delete, "\x7f");
  }
};

TEST_F(SudokuRueckgaengig, JedeEingabeEinSchritt) {
  eintragen(minimalA);
  speichern("start.sud");
  ladenAus(pfad("start.sud"));
  auto* zurueck = finde<QAction>("ActionRueckgaengig");
  auto* vor = finde<QAction>("ActionWiederholen");
  EXPECT_FALSE(zurueck->isEnabled());
  const TStand geladen = stand();
  const std::vector<TBearbeitungsSchritt> schritte = {
      {[&] { tippen(1, 1, '5'); }, "Ziffer eingeben"},
      {[&] { loeschen(4, 1); }, "Ziffer löschen"},
      {[&] { tippen(5, 1, '7'); }, "Ziffer eingeben"},
      {[&] { klick("SpeedButtonSudokuNeu"); }, "Sudoku löschen"},
  };
  schritteHinUndZurueck<TStand>(zurueck, vor, schritte, [&] { return stand(); });
  EXPECT_EQ(gelesen(), std::string(81, '0'));
  // Moving about and a cell left as it was are no steps.
  grid->setCurrentCell(2, 2);
  loeschen(3, 3);
  EXPECT_EQ(seite->undoStapel()->count(), static_cast<int>(schritte.size()));
  // After a solve, which fills the grid, undo gives the grid before the last edit exactly.
  while (zurueck->isEnabled()) zurueck->trigger();
  ASSERT_EQ(stand(), geladen);
  loeschen(4, 1);
  const TStand geloescht = stand();
  klick("BitBtnSudokuOne");
  EXPECT_EQ(gelesen().find('0'), std::string::npos) << gelesen();
  EXPECT_EQ(seite->undoStapel()->count(), 1);
  EXPECT_EQ(zurueck->toolTip(), "Rückgängig: Ziffer löschen");
  zurueck->trigger();
  EXPECT_EQ(stand(), geladen);
  vor->trigger();
  EXPECT_EQ(stand(), geloescht);
  while (zurueck->isEnabled()) zurueck->trigger();
  EXPECT_EQ(stand(), geladen);
  dialoge->leeren();
  EXPECT_TRUE(form->close());
  EXPECT_TRUE(dialoge->texte(TSkriptDialoge::Art::frageMitAbbrechen).isEmpty());
}
