// Files given on the command line or dropped onto the window open on their page, through the
// page's own loading code.

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <fstream>

#include "app/LeinwandWidget.h"
#include "graphs/graphReiseSeite.h"
#include "lib/euklidgraphDatei.h"
#include "lib/wertStrom.h"
#include "puzzles/LabyBild.h"
#include "puzzles/LabyDatei.h"
#include "puzzles/LabySeite.h"
#include "sudoku/SudokuDatei.h"
#include "sudoku/sudoku2.h"
#include "support/GraphBau.h"
#include "support/GuiFixture.h"

namespace {

using Art = TSkriptDialoge::Art;

// Row by row, 0 for an empty cell.
const std::string sudokuZeilen = "000920600000600074501000002340270000008400090000000000100564000273800000000000000";
// Row 0 starts with M and row 2 has F at index 1; vollesLabyrinth relies on these two positions.
const TLabyBild labyrinth = {"M...######", ".##.######", ".F..######"};

class DateienOeffnen : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    ASSERT_TRUE(ordner.isValid());
    TSudokuFeld feld;
    // Cell k lies in column k % 9 + 1 and row k / 9 + 1. For example, k = 3 is column 4 of row 1,
    // digit '9'. A '0' character becomes digit 0, the empty cell.
    for (int k = 0; k < 81; ++k) feld(k % 9 + 1, k / 9 + 1) = static_cast<TZiffern>(sudokuZeilen[k] - '0');
    // The three byte strings are built once per fixture. The first test reruns only
    // GuiTest::SetUp, so they stay valid across its fresh windows.
    sudokuBytes = sudokuDatei::sudokuBytes(feld);
    labyBytes = labyDatei::labyrinthBytes(labyAusBild(labyrinth));
    TEuklidGraph g(nullptr);
    graphBau::bauen(g, "A:100,100 B:200,100 C:150,200", "AB BC");
    graphBytes = euklidGraphDatei::bytes(g);
  }

  QString schreiben(const char* name, const std::string& inhalt) const {
    const QString pfad = ordner.filePath(QString::fromLatin1(name));
    // The file is written in binary mode, so the bytes reach disk unchanged. The stream is a
    // temporary and is closed before the path is returned.
    std::ofstream(pfad.toStdString(), std::ios::binary) << inhalt;
    return pfad;
  }

  // This is the object name of the page the tab widget shows now, compared against names such as
  // TabSheetSudoku.
  QString seite() const { return form->PageControl->currentWidget()->objectName(); }
  // What each page shows of its file: the Sudoku grid row by row, the maze as drawn, the
  // graph's nodes with their neighbours.
  std::string sudokuGezeigt() const {
    const auto* grid = blatt("TabSheetSudoku")->findChild<TSudokuGitter*>(QStringLiteral("StringGridSudoku"));
    std::string s;
    for (int r = 1; r <= 9; ++r)
      for (int c = 1; c <= 9; ++c) s += grid->zelle(c, r).isEmpty() ? "0" : grid->zelle(c, r).toStdString();
    return s;
  }
  TLabyBild labyGezeigt() const {
    // This reads back the maze from what the canvas shows, not from the page's data, so a file
    // that loads but draws wrongly still fails.
    return TLabyLeser().lesen(form->findChild<TLeinwandWidget*>(QStringLiteral("DrawGridLaby"))->leinwand());
  }
  std::string graphGezeigt() const {
    TMyGraph& g = seiteVon<TGraphReiseSeite>(*form)->graph();
    std::string s;
    // For each node it writes the node's name, a colon, the names of its neighbours and a space.
    // Built from "AB BC", this gives "A:B B:AC C:B ".
    for (g.reset(); !g.endpos(); g.advance()) {
      s += utf8AusUtf16(TEuklidGraph::knotenDatenVon(g.getNode())->name) + ":";
      TListe& l = *g.getConnectedList();
      for (l.reset(); !l.endpos(); l.advance()) s += utf8AusUtf16(TEuklidGraph::knotenDatenVon(g.getNeighbour(l))->name);
      s += " ";
    }
    return s;
  }
  // Each page showing its file, as the first test checks them one by one.
  void erwarteAlleGeladen() const {
    EXPECT_EQ(sudokuGezeigt(), sudokuZeilen);
    EXPECT_EQ(labyGezeigt(), vollesLabyrinth());
    EXPECT_EQ(graphGezeigt(), "A:B B:AC C:B ");
  }
  static TLabyBild vollesLabyrinth() {
    TLabyBild b = labyrinth;
    // Rows missing up to labySeite are filled with walls, as the page shows a maze of full size.
    b.resize(labySeite, "##########");
    // The persons are drawn as pictures.
    b[0][0] = 'm';
    b[2][1] = 'f';
    return b;
  }

  QTemporaryDir ordner;
  std::string sudokuBytes, labyBytes, graphBytes;
};

TEST_F(DateienOeffnen, JedeDateiAufIhrerSeite) {
  struct TFall {
    const char* name;  // with its extension, or without one: known by its content
    const std::string* inhalt;
    QString seite;
  };
  for (const TFall& f : std::vector<TFall>{{"a.sud", &sudokuBytes, "TabSheetSudoku"},
                                           {"b.LAB", &labyBytes, "TabSheetLabyrinth"},
                                           {"c.gph", &graphBytes, "TabSheetGraphReise"},
                                           {"sudoku", &sudokuBytes, "TabSheetSudoku"},
                                           {"labyrinth", &labyBytes, "TabSheetLabyrinth"},
                                           {"graph", &graphBytes, "TabSheetGraphReise"}}) {
    SCOPED_TRACE(f.name);
    // A fresh window for each file: what an earlier file loaded must not pass for this one.
    GuiTest::TearDown();
    GuiTest::SetUp();
    // Starting on an unrelated page makes the switch to the file's own page observable.
    seiteZeigen(blatt("TabSheetZahl"));
    form->dateienOeffnen({schreiben(f.name, *f.inhalt)});
    EXPECT_EQ(seite(), f.seite);
    EXPECT_TRUE(dialoge->gezeigt.empty());
    // Files without an extension reach the same page and contents as their named twins; only their
    // content can have decided that.
    if (f.seite == "TabSheetSudoku") {
      EXPECT_EQ(sudokuGezeigt(), sudokuZeilen);
    } else if (f.seite == "TabSheetLabyrinth") {
      EXPECT_EQ(labyGezeigt(), vollesLabyrinth());
    } else {
      EXPECT_EQ(graphGezeigt(), "A:B B:AC C:B ");
    }
  }
}

TEST_F(DateienOeffnen, FallengelasseneDateienZeigenDieSeiteDerLetzten) {
  seiteZeigen(blatt("TabSheetZahl"));
  QMimeData daten;
  daten.setUrls({QUrl::fromLocalFile(schreiben("a.sud", sudokuBytes)), QUrl::fromLocalFile(schreiben("g.gph", graphBytes)),
                 QUrl::fromLocalFile(schreiben("l.lab", labyBytes))});
  const QPoint mitte = form->rect().center();
  // The window must accept the drag first; without that the drop would not be meant for it.
  QDragEnterEvent hinein(mitte, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form.get(), &hinein);
  ASSERT_TRUE(hinein.isAccepted());
  QDropEvent fallen(mitte, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form.get(), &fallen);
  // Pending events run here, so any loading the drop set off has finished before the checks.
  QApplication::processEvents();
  // The Labyrinth page shows because l.lab was the last of the three URLs. The other two must
  // still have loaded, as erwarteAlleGeladen checks.
  EXPECT_EQ(seite(), "TabSheetLabyrinth");
  erwarteAlleGeladen();
  EXPECT_TRUE(dialoge->gezeigt.empty());
}

TEST_F(DateienOeffnen, AbgelehnteDateiBekommtDieMeldungIhrerSeite) {
  // All three pages are loaded first, so each refusal can be shown to leave the earlier contents
  // untouched.
  form->dateienOeffnen({schreiben("a.sud", sudokuBytes), schreiben("l.lab", labyBytes), schreiben("g.gph", graphBytes)});
  erwarteAlleGeladen();
  std::string fremd = labyBytes;
  // Only the first byte is changed, so the file keeps its length but loses the mark of its origin.
  fremd[0] = 'X';
  struct TFall {
    const char* name;
    std::string inhalt;
    QString seite;  // the page that refuses it; none: the window itself refuses
    QString meldung;
  };
  for (const TFall& f : std::vector<TFall>{
           {"fremd.sud", sudokuBytes.substr(0, 40), "TabSheetSudoku",
            "ist zu kurz (40 statt 85 Bytes) und enthält kein vollständiges Sudoku"},
           {"fremd.lab", fremd, "TabSheetLabyrinth", "wurde nicht mit diesem Programm erstellt"},
           {"fremd.gph", graphBytes.substr(0, graphBytes.size() - 3), "TabSheetGraphReise",
            "ist zu kurz und enthält keinen vollständigen Graphen."},
           {"fremd.txt", "Kein Knobelwerk", "", "ist weder ein Labyrinth noch ein Sudoku noch ein Graph"},
       }) {
    SCOPED_TRACE(f.name);
    seiteZeigen(blatt("TabSheetZahl"));
    // Messages from the previous case are cleared, so each case sees only its own message.
    dialoge->leeren();
    const QString pfad = schreiben(f.name, f.inhalt);
    form->dateienOeffnen({pfad});
    // A file no page accepts leaves the window on the page it was showing.
    EXPECT_EQ(seite(), f.seite.isEmpty() ? "TabSheetZahl" : f.seite);
    // The message always has the form: Die Datei „path“ followed by the page's reason.
    EXPECT_EQ(dialoge->texte(Art::fehler), QStringList{"Die Datei „" + pfad + "“ " + f.meldung});
    erwarteAlleGeladen();
  }
}

// Several bad files on one command line: each message names its file and says in German what
// is wrong with it, and nothing that was shown before changes.
TEST_F(DateienOeffnen, JedeAbgelehnteDateiWirdMitNamenUndGrundGemeldet) {
  form->dateienOeffnen({schreiben("a.sud", sudokuBytes), schreiben("l.lab", labyBytes), schreiben("g.gph", graphBytes)});
  erwarteAlleGeladen();
  ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("ordner.sud")));
  ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("irgendwo")));
  const struct {
    QString pfad;
    QString grund;
  } faelle[] = {
      {ordner.filePath(QStringLiteral("fehlt.sud")), "gibt es nicht"},
      {ordner.filePath(QStringLiteral("ordner.sud")), "ist ein Ordner"},
      {schreiben("kaputt.sud", sudokuBytes.substr(0, 50)),
       "ist zu kurz (50 statt 85 Bytes) und enthält kein vollständiges Sudoku"},
      // A maze renamed: the same mark, but longer than any Sudoku file.
      {schreiben("labyrinth.sud", labyBytes), "ist keine Sudoku-Datei (104 statt 85 Bytes)"},
      {schreiben("kaputt.gph", graphBytes.substr(0, 10)), "ist zu kurz und enthält keinen vollständigen Graphen."},
      {ordner.filePath(QStringLiteral("irgendwo")), "ist ein Ordner"},
      {ordner.filePath(QStringLiteral("fehlt")), "gibt es nicht"},
  };
  QStringList dateien, erwartet;
  for (const auto& f : faelle) {
    dateien << f.pfad;
    erwartet << "Die Datei „" + f.pfad + "“ " + f.grund;
  }
  dialoge->leeren();
  // All seven paths go in a single call. The expected list keeps their order, so one message per
  // file in the given order is required.
  form->dateienOeffnen(dateien);
  EXPECT_EQ(dialoge->texte(Art::fehler), erwartet);
  erwarteAlleGeladen();
}

TEST_F(DateienOeffnen, GeaenderteZeichnungWirdVorherGefragt) {
  auto* laby = seiteVon<TLabySeite>(*form);
  seiteZeigen(blatt("TabSheetLabyrinth"));
  // Selecting a cell alters the drawn maze, which makes the drawing count as changed.
  laby->DrawGridLabySelectCell(5, 5);
  const TLabyfeld geaendert = laby->entwurf.labyrinth;
  // The queued answer cancels the question, so the file must not be loaded and the changed maze
  // must stay.
  dialoge->dreiAntworten.push_back(TDialoge::TAntwort::abbrechen);
  form->dateienOeffnen({schreiben("l.lab", labyBytes)});
  EXPECT_EQ(dialoge->texte(Art::frageMitAbbrechen), QStringList{"Die Zeichnung wurde geändert. Vorher speichern?"});
  EXPECT_EQ(laby->entwurf.labyrinth, geaendert);
  form->dateienOeffnen({schreiben("l.lab", labyBytes)});  // answered "Nein": the file replaces it
  EXPECT_EQ(labyGezeigt(), vollesLabyrinth());
}

}  // namespace
