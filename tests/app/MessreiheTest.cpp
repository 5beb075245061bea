// The "Messreihe" window, used as a teacher would: a series of queens, Stopp, CSV and picture.

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QValueAxis>

#include "app/FormMessreihe.h"
#include "puzzles/Dame.h"
#include "support/GuiFixture.h"

namespace {

// Helpers for driving the series window the way a user would: open it, choose task, range and
// variants, and read its cells.
class Messreihe : public GuiTest {
 protected:
  // The window is opened through the main window's action and then found by its object name;
  // without the action the result is nullptr.
  TFormMessreihe* oeffnen() {
    auto* aktion = finde<QAction>("ActionMessreihe");
    if (!aktion) return nullptr;
    aktion->trigger();
    return finde<TFormMessreihe>("FormMessreihe");
  }
  // Task, range and the variants to compare (by their number on the window).
  static void einstellen(TFormMessreihe& f, int aufgabe, int von, int bis, std::initializer_list<int> varianten) {
    // The task index and the range are set first, then the variant boxes.
    f.ComboBoxMessreiheAufgabe->setCurrentIndex(aufgabe);
    f.SpinEditMessreiheVon->setValue(von);
    f.SpinEditMessreiheBis->setValue(bis);
    // Exactly the listed variant indices are checked and all others unchecked; with {0, 1} and
    // three boxes, box 2 ends up unchecked, and an empty list unchecks every box.
    for (std::size_t i = 0; i < f.CheckBoxMessreiheVariante.size(); ++i)
      f.CheckBoxMessreiheVariante[i]->setChecked(std::find(varianten.begin(), varianten.end(), static_cast<int>(i)) !=
                                                 varianten.end());
  }
  static QString zelle(const TFormMessreihe& f, int zeile, int spalte) {
    // A missing item yields an empty string, so checks on empty cells need no null test.
    const QTableWidgetItem* item = f.StringGridMessreihe->item(zeile, spalte);
    return item ? item->text() : QString();
  }
  static void erwarteLeerlauf(const TFormMessreihe& f) {
    EXPECT_FALSE(f.laeuft());
    EXPECT_TRUE(f.BitBtnMessreiheStart->isEnabled());
    EXPECT_FALSE(f.BitBtnMessreiheStopp->isEnabled());
    EXPECT_TRUE(f.ComboBoxMessreiheAufgabe->isEnabled());
  }
};

// The counts of the queens' search as the page runs it, straight from the engine.
TZugZaehler damenGezaehlt(int32_t n, bool alle, int64_t& loesungen) {
  // The shared still() counter keeps adding up across searches, so a snapshot is taken and only
  // the difference made by this search is returned.
  TZugZaehler& z = TLaufSteuerung::still().zugZaehler;
  const TZugZaehler vorher = z;
  TDameAll d(n);
  bool erfolgreich = false;
  if (alle) {
    d.sucheAlleLoesungen(erfolgreich);
    // For all solutions the count is the size of the solution list; for one solution it is 1 on
    // success and 0 otherwise.
    loesungen = d.loesungen->count();
  } else {
    d.sucheEineLoesung(erfolgreich);
    loesungen = erfolgreich ? 1 : 0;
  }
  return {z.gemacht - vorher.gemacht, z.zurueckgenommen - vorher.zurueckgenommen};
}

// German digit grouping, for example 12345 becomes "12.345".
QString tausender(int64_t n) { return QLocale(QLocale::German).toString(static_cast<qlonglong>(n)); }
// A fixed number of decimals with a comma: 2.5 with two decimals becomes "2,50".
QString komma(double x, int stellen) { return QString::number(x, 'f', stellen).replace(QLatin1Char('.'), QLatin1Char(',')); }

TEST_F(Messreihe, OeffnetSichAusDerWerkzeugleisteAlsFensterDesHauptfensters) {
  auto* knopf = finde<QToolButton>("SpeedButtonMessreihe");
  auto* aktion = finde<QAction>("ActionMessreihe");
  ASSERT_TRUE(knopf && aktion);
  EXPECT_EQ(knopf->defaultAction(), aktion);
  EXPECT_FALSE(aktion->icon().isNull());
  // The tool bar's buttons do not overlap.
  EXPECT_LE(finde("SpeedButtonAnsicht")->geometry().right(), knopf->geometry().left());
  EXPECT_LT(knopf->geometry().right(), finde("SpeedButtonBeenden")->geometry().left());
  // The window does not exist until it is first asked for.
  EXPECT_EQ(form->findChild<TFormMessreihe*>(), nullptr);  // made when first wanted
  knopf->click();
  TFormMessreihe* f = finde<TFormMessreihe>("FormMessreihe");
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->isVisible());
  EXPECT_TRUE(f->isWindow());
  EXPECT_FALSE(f->isModal());
  // Its parent is the main window, which is why closing the main window below also hides it.
  EXPECT_EQ(f->parentWidget(), form.get());
  EXPECT_EQ(f->windowTitle(), "Messreihe");
  // Again: the same window.
  aktion->trigger();
  // Triggering the action a second time reuses the existing window.
  EXPECT_EQ(form->findChildren<TFormMessreihe*>().size(), 1);
  // Queens from 4 to 12, both variants, on a logarithmic axis by default.
  EXPECT_EQ(f->ComboBoxMessreiheAufgabe->currentText(), "Damen");
  EXPECT_EQ(f->SpinEditMessreiheVon->value(), 4);
  EXPECT_EQ(f->SpinEditMessreiheBis->value(), 12);
  EXPECT_EQ(f->SpinEditMessreiheBis->maximum(), 12);
  EXPECT_TRUE(f->CheckBoxMessreiheLogarithmisch->isChecked());
  EXPECT_EQ(f->CheckBoxMessreiheVariante[0]->text(), "eine Lösung");
  EXPECT_EQ(f->CheckBoxMessreiheVariante[1]->text(), "alle Lösungen");
  // The queens have two variants, so the third box stays hidden.
  EXPECT_FALSE(f->CheckBoxMessreiheVariante[2]->isVisibleTo(f));
  erwarteLeerlauf(*f);
  // The main window closes it.
  form->close();
  EXPECT_FALSE(f->isVisible());
}

TEST_F(Messreihe, DamenZeigenDieZaehlungDerEngine) {
  TFormMessreihe* f = oeffnen();
  ASSERT_NE(f, nullptr);
  // Queens 4 to 7 with both variants give 4 × 2 = 8 rows, and for each size "eine" comes before
  // "alle".
  einstellen(*f, 0, 4, 7, {0, 1});
  f->BitBtnMessreiheStart->click();
  erwarteLeerlauf(*f);
  ASSERT_EQ(f->StringGridMessreihe->rowCount(), 8);
  EXPECT_EQ(f->ProgressBarMessreihe->value(), f->ProgressBarMessreihe->maximum());
  int zeile = 0;
  int64_t zuegeVorher[2] = {0, 0};
  QStringList saetze;
  for (int32_t n = 4; n <= 7; ++n) {
    for (const bool alle : {false, true}) {
      SCOPED_TRACE(::testing::Message() << n << (alle ? " alle" : " eine"));
      int64_t loesungen = 0;
      const TZugZaehler z = damenGezaehlt(n, alle, loesungen);
      EXPECT_EQ(zelle(*f, zeile, 0), alle ? "alle Lösungen" : "eine Lösung");
      EXPECT_EQ(zelle(*f, zeile, 1), QString::number(n));
      EXPECT_EQ(zelle(*f, zeile, 2), tausender(z.gemacht));
      EXPECT_EQ(zelle(*f, zeile, 3), tausender(z.zurueckgenommen));
      EXPECT_EQ(zelle(*f, zeile, 4), tausender(loesungen));
      // The time column holds digits, a comma and one decimal, without a fixed value.
      EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+,\\d$")).match(zelle(*f, zeile, 5)).hasMatch());
      // The factor is this size's moves divided by the previous size's moves of the same variant;
      // the first size has no predecessor, so its cell must be empty and the quotient is not used.
      const double faktor = static_cast<double>(z.gemacht) / static_cast<double>(zuegeVorher[alle]);
      EXPECT_EQ(zelle(*f, zeile, 6), n == 4 ? QString() : komma(faktor, 1));
      // The growth sentences cover only the last step, from 6 to 7, one sentence per variant,
      // joined by line breaks.
      if (n == 7)
        saetze << QStringLiteral("Von 6 auf 7 Damen (%1): %2-mal so viele Züge")
                      .arg(alle ? "alle Lösungen" : "eine Lösung", komma(faktor, 1));
      zuegeVorher[alle] = z.gemacht;
      ++zeile;
    }
  }
  EXPECT_EQ(f->LabelMessreiheWachstum->text(), saetze.join('\n'));
  // The chart: one line per variant through its four points, moves on a logarithmic axis.
  QChart* chart = f->ChartMessreihe->chart();
  const auto linien = chart->series();
  ASSERT_EQ(linien.size(), 2);
  EXPECT_EQ(linien[0]->name(), "eine Lösung");
  EXPECT_EQ(linien[1]->name(), "alle Lösungen");
  auto* alle = qobject_cast<QLineSeries*>(linien[1]);
  ASSERT_NE(alle, nullptr);
  ASSERT_EQ(alle->count(), 4);
  // The first point of the all-solutions line is 4 queens with 16 moves.
  EXPECT_EQ(alle->at(0), QPointF(4, 16));
  EXPECT_TRUE(chart->legend()->isVisible());
  const auto senkrecht = chart->axes(Qt::Vertical);
  ASSERT_EQ(senkrecht.size(), 1);
  EXPECT_NE(qobject_cast<QLogValueAxis*>(senkrecht[0]), nullptr);
  EXPECT_EQ(senkrecht[0]->titleText(), "Züge");
  EXPECT_EQ(chart->axes(Qt::Horizontal)[0]->titleText(), "Anzahl der Damen");
  // Switched: solutions on a plain axis.
  f->ComboBoxMessreiheWert->setCurrentIndex(2);
  f->CheckBoxMessreiheLogarithmisch->setChecked(false);
  EXPECT_NE(qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical)[0]), nullptr);
  EXPECT_EQ(chart->axes(Qt::Vertical)[0]->titleText(), "Lösungen");
  EXPECT_EQ(qobject_cast<QLineSeries*>(chart->series()[1])->at(3), QPointF(7, 40));
}

TEST_F(Messreihe, StoppBeendetDieReiheUndZeigtDenAbgebrochenenPunktNicht) {
  TFormMessreihe* f = oeffnen();
  ASSERT_NE(f, nullptr);
  // The 8 × 8 tour without the rule: 17.7 million moves, unless Stopp acts.
  einstellen(*f, 1, 7, 8, {0});
  bool gestoppt = false;
  int zeilenBeimStopp = -1;
  QTimer uhr;
  // With interval 0 the timer fires while the Start click is still inside the series, and on its
  // first tick after one row it checks the running state and presses Stopp.
  QObject::connect(&uhr, &QTimer::timeout, f, [&] {
    // Once the 7 × 7 tour is in the table, the 8 × 8 one is running.
    if (gestoppt || f->StringGridMessreihe->rowCount() < 1) return;
    EXPECT_TRUE(f->laeuft());
    EXPECT_FALSE(f->BitBtnMessreiheStart->isEnabled());
    EXPECT_TRUE(f->BitBtnMessreiheStopp->isEnabled());
    zeilenBeimStopp = f->StringGridMessreihe->rowCount();
    f->BitBtnMessreiheStopp->click();
    gestoppt = true;
  });
  uhr.start(0);
  // The click returns only when the series has ended, so the checks after it see the finished
  // state.
  f->BitBtnMessreiheStart->click();
  EXPECT_TRUE(gestoppt);
  // Stopp came after exactly one row, and the stopped size got no row and no result.
  EXPECT_EQ(zeilenBeimStopp, 1);
  erwarteLeerlauf(*f);
  ASSERT_EQ(f->StringGridMessreihe->rowCount(), 1);
  EXPECT_EQ(zelle(*f, 0, 1), "7");
  EXPECT_EQ(f->ergebnisse().size(), 1u);
  // With a single size there is no step to describe, so the growth label stays empty.
  EXPECT_EQ(f->LabelMessreiheWachstum->text(), "");
}

TEST_F(Messreihe, SchliessenDesHauptfenstersStopptDieReiheZuerst) {
  TFormMessreihe* f = oeffnen();
  ASSERT_NE(f, nullptr);
  einstellen(*f, 1, 8, 8, {0});
  // The close is queued so that it runs inside the series started by the next line.
  QTimer::singleShot(0, form.get(), [&] { form->close(); });
  f->BitBtnMessreiheStart->click();
  // The search unwound, then both windows closed.
  EXPECT_FALSE(f->laeuft());
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(f->isVisible());
  // The stopped 8 × 8 run leaves no row behind.
  EXPECT_EQ(f->StringGridMessreihe->rowCount(), 0);
}

TEST_F(Messreihe, StartWartetAufDenLaufDesHauptfensters) {
  TSkriptDialoge eigene;
  bool hauptLauf = true;
  // Built on its own with its own dialogs and a callback that reports whether the main window is
  // running a search.
  TFormMessreihe f(nullptr, eigene, [&] { return hauptLauf; });
  // While the callback returns true, Start only shows the message and adds no rows.
  f.BitBtnMessreiheStart->click();
  EXPECT_EQ(eigene.texte(TSkriptDialoge::Art::information),
            QStringList{"Im Hauptfenster läuft eine Suche. Die Messreihe kann erst danach beginnen."});
  EXPECT_EQ(f.StringGridMessreihe->rowCount(), 0);
  hauptLauf = false;
  // Queens 4 to 5 with variant 1 give 2 rows.
  einstellen(f, 0, 4, 5, {1});
  f.BitBtnMessreiheStart->click();
  EXPECT_EQ(f.StringGridMessreihe->rowCount(), 2);
  // No variant chosen: nothing to compare.
  einstellen(f, 0, 4, 5, {});
  f.BitBtnMessreiheStart->click();
  EXPECT_EQ(eigene.texte(TSkriptDialoge::Art::information).last(), "Bitte mindestens eine Variante zum Vergleichen wählen.");
  EXPECT_EQ(f.StringGridMessreihe->rowCount(), 2);
}

TEST_F(Messreihe, CsvUndBildWerdenGeschrieben) {
  TFormMessreihe* f = oeffnen();
  ASSERT_NE(f, nullptr);
  QTemporaryDir ordner;
  // The queued name is not used, because without measurements no save dialog is shown, and the
  // name is removed afterwards.
  dialoge->dateinamen = {ordner.filePath("leer.csv")};
  f->BitBtnMessreiheCsv->click();
  EXPECT_EQ(dialoge->texte(TSkriptDialoge::Art::information), QStringList{"Es gibt noch keine Messwerte."});
  EXPECT_FALSE(QFile::exists(ordner.filePath("leer.csv")));
  dialoge->dateinamen.clear();

  // Queens 4 to 8, all solutions: 5 rows, so the file needs a header and 5 lines.
  einstellen(*f, 0, 4, 8, {1});
  f->BitBtnMessreiheStart->click();
  ASSERT_EQ(f->StringGridMessreihe->rowCount(), 5);
  const QString csv = ordner.filePath("damen.csv");
  dialoge->dateinamen = {csv};
  f->BitBtnMessreiheCsv->click();
  EXPECT_EQ(dialoge->texte(TSkriptDialoge::Art::speichern).last(), "SaveDialogMessreiheCsv");
  QFile datei(csv);
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
  const QByteArray bytes = datei.readAll();
  // The file starts with the UTF-8 byte order mark, and its lines end in CR LF.
  ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
  const QStringList zeilen = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_EQ(zeilen.size(), 6);
  EXPECT_EQ(zeilen[0], "Aufgabe;Variante;Anzahl der Damen;Züge;Zurücknahmen;Lösungen;Zeit (ms);Faktor");
  int64_t vorher = 0;
  for (int32_t n = 4; n <= 8; ++n) {
    int64_t loesungen = 0;
    const TZugZaehler z = damenGezaehlt(n, true, loesungen);
    // Line n − 3 belongs to size n: n = 4 is the first line after the header.
    const QStringList felder = zeilen[n - 3].split(';');
    ASSERT_EQ(felder.size(), 8) << zeilen[n - 3].toStdString();
    // Plain integers and decimal commas: a German spreadsheet reads them as numbers.
    EXPECT_EQ(felder.mid(0, 6), (QStringList{"Damen", "alle Lösungen", QString::number(n), QString::number(z.gemacht),
                                             QString::number(z.zurueckgenommen), QString::number(loesungen)}));
    // Time in milliseconds with three decimals after a comma.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+,\\d{3}$")).match(felder[6]).hasMatch()) << felder[6].toStdString();
    // The factor has two decimals in the file, where the table shows one.
    EXPECT_EQ(felder[7], n == 4 ? QString() : komma(static_cast<double>(z.gemacht) / static_cast<double>(vorher), 2));
    vorher = z.gemacht;
  }

  const QString png = ordner.filePath("damen.png");
  const QString pdf = ordner.filePath("damen.pdf");
  // The three clicks take the three queued names in order: a PNG, a PDF and a path in a folder
  // that does not exist.
  dialoge->dateinamen = {png, pdf, ordner.filePath("fehlt/damen.png")};
  for (int i = 0; i < 3; ++i) f->BitBtnMessreiheBild->click();
  EXPECT_EQ(dialoge->texte(TSkriptDialoge::Art::speichern).last(), "SaveDialogBild");
  const QImage bild(png);
  ASSERT_FALSE(bild.isNull());
  // The picture has the chart's size times the device pixel ratio.
  EXPECT_EQ(bild.size(), f->ChartMessreihe->size() * f->devicePixelRatioF());
  // The chart is drawn, not a blank: the lines' colours are in it.
  EXPECT_GT(bild.convertToFormat(QImage::Format_Indexed8).colorCount(), 8);
  QFile pdfDatei(pdf);
  ASSERT_TRUE(pdfDatei.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdfDatei.readAll().startsWith("%PDF-"));
  // A folder that is not there: the error box, no file.
  ASSERT_EQ(dialoge->texte(TSkriptDialoge::Art::fehler).size(), 1);
}

TEST_F(Messreihe, SudokusAusEinerListe) {
  TFormMessreihe* f = oeffnen();
  ASSERT_NE(f, nullptr);
  // Task 3 takes its Sudokus from a list file, so the range spinners are hidden and the file
  // button is shown.
  f->ComboBoxMessreiheAufgabe->setCurrentIndex(3);
  EXPECT_FALSE(f->SpinEditMessreiheVon->isVisibleTo(f));
  EXPECT_TRUE(f->BitBtnMessreiheDatei->isVisibleTo(f));
  // Start without a list asks for one first.
  f->BitBtnMessreiheStart->click();
  EXPECT_EQ(dialoge->texte(TSkriptDialoge::Art::information).last(), "Bitte zuerst eine Sudoku-Liste öffnen.");

  QTemporaryDir ordner;
  const QString liste = ordner.filePath("sudokus.txt");
  const QString kaputt = ordner.filePath("kaputt.txt");
  {
    QFile d(liste);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    // Two Sudokus with an empty line between them; the label below counts 2, so the empty line is
    // skipped.
    d.write("000010000130007680002000003020490000008000406960000070000004000009020060007000321\n\n"
            "080610300090000000100000082400300065000000903020000000000001004018003200000920600\n");
    QFile k(kaputt);
    ASSERT_TRUE(k.open(QIODevice::WriteOnly));
    k.write("12345\n");
  }
  dialoge->dateinamen = {liste, kaputt};
  f->BitBtnMessreiheDatei->click();
  EXPECT_EQ(f->LabelMessreiheDatei->text(), "sudokus.txt (2 Sudokus)");
  f->BitBtnMessreiheDatei->click();
  EXPECT_EQ(dialoge->texte(TSkriptDialoge::Art::fehler),
            QStringList{"kaputt.txt: Zeile 1 ist kein Sudoku (81 Zeichen 0-9 oder .)"});
  // The list read before stays.
  EXPECT_EQ(f->LabelMessreiheDatei->text(), "sudokus.txt (2 Sudokus)");
  f->BitBtnMessreiheStart->click();
  // 2 Sudokus × 4 orders = 8 rows.
  ASSERT_EQ(f->StringGridMessreihe->rowCount(), 8);
  EXPECT_EQ(f->StringGridMessreihe->horizontalHeaderItem(1)->text(), "Zeile");
  // Line by line, the four orders each: the Sudokus keep the numbers of their lines.
  EXPECT_EQ(zelle(*f, 0, 1), "1");
  EXPECT_EQ(zelle(*f, 4, 1), "3");
  EXPECT_EQ(zelle(*f, 3, 0), "wenigste Kandidaten zuerst");
  EXPECT_EQ(zelle(*f, 0, 3), "0");
  // The factor cell is empty here, and there is no growth sentence; the chart has one series per
  // order.
  EXPECT_EQ(zelle(*f, 0, 6), "");
  EXPECT_EQ(f->ChartMessreihe->chart()->series().size(), 4);
  EXPECT_EQ(f->LabelMessreiheWachstum->text(), "");
}

}  // namespace
