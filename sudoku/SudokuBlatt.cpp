#include "sudoku/SudokuBlatt.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "sudoku/Sudgenerator.h"
#include "sudoku/sudokuMethoden.h"

namespace sudokuBlatt {

namespace {
constexpr double seitenRand = 15.0;
constexpr double kopfHoehe = 8.0;
// The line for name, class and date under the head line of a page of Sudokus.
constexpr double namensZeileOben = seitenRand + kopfHoehe + 4.0;
constexpr double namensZeileHoehe = 7.0;
constexpr double inhaltBreite = blattBreite - 2 * seitenRand;
// The sheet number at the foot of every page.
constexpr double fussHoehe = 4.0;
constexpr double inhaltUnten = blattHoehe - seitenRand;

// A kind of page: its grid of fields and the size of a Sudoku in a field.
struct TRaster {
  int32_t spalten;
  int32_t zeilen;
  double gitter;     // side of the grid
  double schrift;    // height of the line under it
  double oben;       // where the fields begin
};
// Four large Sudokus to a page, for writing in, below the name line; the solutions smaller,
// twelve to a page.
constexpr TRaster aufgabenRaster{2, 2, 81.0, 6.0, namensZeileOben + namensZeileHoehe + 3.0};
constexpr TRaster loesungsRaster{3, 4, 48.0, 4.5, seitenRand + kopfHoehe + 5.0};
static_assert(aufgabenRaster.spalten * aufgabenRaster.zeilen == aufgabenJeSeite);
static_assert(loesungsRaster.spalten * loesungsRaster.zeilen == loesungenJeSeite);

int32_t seitenFuer(int32_t anzahl, int32_t jeSeite) { return (anzahl + jeSeite - 1) / jeSeite; }

// The grid and its line for the k-th Sudoku (from 0) of a page, centred in its field.
void platzSetzen(TPlatz& platz, const TRaster& raster, int32_t k) {
  const double feldBreite = inhaltBreite / raster.spalten;
  const double feldHoehe = (inhaltUnten - raster.oben) / raster.zeilen;
  const double abstand = raster.schrift * 0.5;
  const double hoehe = raster.gitter + abstand + raster.schrift;
  const double x = seitenRand + (k % raster.spalten) * feldBreite + (feldBreite - raster.gitter) / 2;
  const double y = raster.oben + (k / raster.spalten) * feldHoehe + (feldHoehe - hoehe) / 2;
  platz.gitter = QRectF(x, y, raster.gitter, raster.gitter);
  platz.beschriftung = QRectF(x, y + raster.gitter + abstand, raster.gitter, raster.schrift);
}

QFont schrift(double pixel, bool fett) {
  QFont f;
  f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                 QStringLiteral("DejaVu Sans")});
  f.setPixelSize(std::max(1, static_cast<int>(pixel + 0.5)));
  f.setBold(fett);
  return f;
}

QString stufenWort(TStufe stufe) { return QString::fromStdString(TSudokuGenerator::stufenText(stufe)); }

QString beschriftung(const TPlatz& platz, TStufe stufe) {
  if (stufe == TStufe::keine) return QCoreApplication::translate("sudokuBlatt", "Nr. %1").arg(platz.nummer);
  return QCoreApplication::translate("sudokuBlatt", "Nr. %1 – %2").arg(platz.nummer).arg(stufenWort(stufe));
}

// "Name: ____  Klasse: ____  Datum: ____": each word with a line to write on after it.
void namensZeileMalen(QPainter& p, const QRectF& zeile, double mm) {
  struct TFeld {
    QString wort;
    double breite;  // of word and line together
  };
  const TFeld felder[] = {{QCoreApplication::translate("sudokuBlatt", "Name:"), 0.48},
                          {QCoreApplication::translate("sudokuBlatt", "Klasse:"), 0.22},
                          {QCoreApplication::translate("sudokuBlatt", "Datum:"), 0.30}};
  p.setFont(schrift(zeile.height() * 0.6, false));
  double x = zeile.left();
  for (const TFeld& f : felder) {
    const double breite = f.breite * zeile.width();
    const QRectF wort(x, zeile.top(), breite, zeile.height());
    QRectF belegt;
    p.setPen(Qt::black);
    p.drawText(wort, Qt::AlignLeft | Qt::AlignBottom, f.wort, &belegt);
    p.setPen(QPen(Qt::black, 0.25 * mm));
    const double linksLinie = belegt.right() + 1.5 * mm;
    const double rechtsLinie = x + breite - 4 * mm;
    p.drawLine(QPointF(linksLinie, zeile.bottom() - 0.5 * mm), QPointF(rechtsLinie, zeile.bottom() - 0.5 * mm));
    x += breite;
  }
}

// One grid: thin cell lines, bold block lines and the frame, the digits centred.
void gitterMalen(QPainter& p, const QRectF& gitter, const TSudokuFeld& feld, double dick, double duenn) {
  const double zelle = gitter.width() / 9;
  p.setBrush(Qt::NoBrush);
  for (int32_t k = 0; k <= 9; ++k) {
    p.setPen(QPen(Qt::black, k % 3 == 0 ? dick : duenn, Qt::SolidLine, Qt::SquareCap));
    const double x = gitter.left() + k * zelle;
    const double y = gitter.top() + k * zelle;
    p.drawLine(QPointF(x, gitter.top()), QPointF(x, gitter.bottom()));
    p.drawLine(QPointF(gitter.left(), y), QPointF(gitter.right(), y));
  }
  p.setFont(schrift(zelle * 0.68, false));
  p.setPen(Qt::black);
  for (int32_t r = 1; r <= 9; ++r) {
    for (int32_t c = 1; c <= 9; ++c) {
      if (feld(c, r) == 0) continue;
      const QRectF z(gitter.left() + (c - 1) * zelle, gitter.top() + (r - 1) * zelle, zelle, zelle);
      p.drawText(z, Qt::AlignCenter, QString::number(feld(c, r)));
    }
  }
}
}  // namespace

QString blattNummer(const TBlattAngaben& angaben) {
  const QString stufe =
      angaben.stufe ? stufenWort(*angaben.stufe) : QCoreApplication::translate("sudokuBlatt", "beliebig");
  // Guessing allowed makes other Sudokus from the same start value: the number says so.
  const QString muster = angaben.ohneRaten ? QCoreApplication::translate("sudokuBlatt", "Blatt %1 – %2")
                                           : QCoreApplication::translate("sudokuBlatt", "Blatt %1 – %2, mit Raten");
  return muster.arg(angaben.startwert).arg(stufe);
}

int32_t seitenAnzahl(int32_t anzahl, bool mitLoesungen) {
  anzahl = std::max(anzahl, 0);
  return seitenFuer(anzahl, aufgabenJeSeite) + (mitLoesungen ? seitenFuer(anzahl, loesungenJeSeite) : 0);
}

std::vector<TPlatz> plaetze(int32_t anzahl, bool mitLoesungen) {
  std::vector<TPlatz> p;
  const int32_t aufgabenSeiten = seitenFuer(std::max(anzahl, 0), aufgabenJeSeite);
  for (int32_t i = 0; i < anzahl; ++i) {
    TPlatz platz;
    platz.seite = i / aufgabenJeSeite;
    platz.nummer = i + 1;
    platzSetzen(platz, aufgabenRaster, i % aufgabenJeSeite);
    p.push_back(platz);
  }
  for (int32_t i = 0; mitLoesungen && i < anzahl; ++i) {
    TPlatz platz;
    platz.seite = aufgabenSeiten + i / loesungenJeSeite;
    platz.nummer = i + 1;
    platz.loesung = true;
    platzSetzen(platz, loesungsRaster, i % loesungenJeSeite);
    p.push_back(platz);
  }
  return p;
}

void seiteMalen(QPainter& p, const QRectF& blatt, const std::vector<TBlattSudoku>& sudokus, bool mitLoesungen,
                int32_t seite, const TBlattAngaben& angaben) {
  const auto anzahl = static_cast<int32_t>(sudokus.size());
  const double mm = std::min(blatt.width() / blattBreite, blatt.height() / blattHoehe);
  const auto geraet = [&](const QRectF& r) {
    return QRectF(blatt.left() + r.left() * mm, blatt.top() + r.top() * mm, r.width() * mm, r.height() * mm);
  };
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  bool loesungsSeite = false;
  for (const TPlatz& platz : plaetze(anzahl, mitLoesungen)) {
    if (platz.seite != seite) continue;
    loesungsSeite = platz.loesung;
    const TBlattSudoku& s = sudokus[static_cast<std::size_t>(platz.nummer - 1)];
    const double dick = (platz.loesung ? 0.5 : 0.7) * mm;
    gitterMalen(p, geraet(platz.gitter), platz.loesung ? s.loesung : s.aufgabe, dick, 0.2 * mm);
    p.setFont(schrift(platz.beschriftung.height() * 0.8 * mm, false));
    p.setPen(Qt::black);
    p.drawText(geraet(platz.beschriftung), Qt::AlignHCenter | Qt::AlignTop, beschriftung(platz, s.stufe));
  }
  // The head line: what the page holds and where it stands.
  const QRectF kopf = geraet(QRectF(seitenRand, seitenRand, inhaltBreite, kopfHoehe));
  p.setFont(schrift(kopfHoehe * 0.7 * mm, true));
  p.drawText(kopf, Qt::AlignLeft | Qt::AlignVCenter,
             loesungsSeite ? QCoreApplication::translate("sudokuBlatt", "Sudoku – Lösungen")
                           : QCoreApplication::translate("sudokuBlatt", "Sudoku"));
  p.setFont(schrift(kopfHoehe * 0.5 * mm, false));
  p.drawText(kopf, Qt::AlignRight | Qt::AlignVCenter,
             QCoreApplication::translate("sudokuBlatt", "Seite %1 von %2")
                 .arg(seite + 1)
                 .arg(seitenAnzahl(anzahl, mitLoesungen)));
  p.setPen(QPen(Qt::black, 0.3 * mm));
  p.drawLine(kopf.bottomLeft(), kopf.bottomRight());
  // A page of Sudokus is handed out alone: it names its pupil.
  if (!loesungsSeite && seite < seitenAnzahl(anzahl, false))
    namensZeileMalen(p, geraet(QRectF(seitenRand, namensZeileOben, inhaltBreite, namensZeileHoehe)), mm);
  p.setFont(schrift(fussHoehe * 0.7 * mm, false));
  p.setPen(Qt::black);
  p.drawText(geraet(QRectF(seitenRand, inhaltUnten + 1.0, inhaltBreite, fussHoehe)), Qt::AlignRight | Qt::AlignTop,
             blattNummer(angaben));
  p.restore();
}

void malen(QPagedPaintDevice& geraet, const std::vector<TBlattSudoku>& sudokus, bool mitLoesungen,
           const TBlattAngaben& angaben) {
  QPainter p(&geraet);
  const QRect flaeche(0, 0, geraet.width(), geraet.height());
  // The sheet centred on what the page offers: on A4 without margins exactly the page.
  const double mm = std::min(flaeche.width() / blattBreite, flaeche.height() / blattHoehe);
  const QRectF blatt((flaeche.width() - blattBreite * mm) / 2, (flaeche.height() - blattHoehe * mm) / 2,
                     blattBreite * mm, blattHoehe * mm);
  const int32_t seiten = seitenAnzahl(static_cast<int32_t>(sudokus.size()), mitLoesungen);
  for (int32_t s = 0; s < seiten; ++s) {
    if (s > 0) geraet.newPage();
    seiteMalen(p, blatt, sudokus, mitLoesungen, s, angaben);
  }
}

QByteArray pdf(const std::vector<TBlattSudoku>& sudokus, bool mitLoesungen, const TBlattAngaben& angaben) {
  QByteArray bytes;
  QBuffer puffer(&bytes);
  puffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter schreiber(&puffer);
    schreiber.setTitle(QCoreApplication::translate("sudokuBlatt", "Sudoku-Arbeitsblatt"));
    schreiber.setCreator(QStringLiteral("Knobelwerk"));
    schreiber.setResolution(300);
    schreiber.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    malen(schreiber, sudokus, mitLoesungen, angaben);
  }
  return bytes;
}

std::vector<TBlattSudoku> erzeugen(int32_t anzahl, std::optional<TStufe> stufe, const bool& abbruch,
                                   TLaufSteuerung& lauf, const std::function<void(int32_t)>& fortschritt,
                                   bool ohneRaten) {
  std::vector<TBlattSudoku> ergebnis;
  while (static_cast<int32_t>(ergebnis.size()) < anzahl && !abbruch) {
    TSudokuGenerator generator(lauf);
    TStufe st = TStufe::keine;
    generator.erzeuge(st);
    if (stufe && st != *stufe) continue;
    // The solution as the page's solver finds it; solving draws no random numbers, so the
    // next Sudoku is the one the generator would make next anyway.
    TSudoku loeser(generator.f, TSudokuReihenfolge::spaltenweise);
    loeser.beobachtbar = false;
    bool erfolgreich = false;
    loeser.loesen(true, erfolgreich);
    // Solved by the logical methods alone, loesen ends before its first trial move; the level
    // is that of the hardest method the solve needed.
    if (ohneRaten && (!loeser.geloest() || loeser.anzVersuche != 0 || loeser.stufe != st)) continue;
    ergebnis.push_back({generator.f, loeser.geloest() ? loeser.sudokuFeld : loeser.loesungsFeld(0), st});
    if (fortschritt) fortschritt(static_cast<int32_t>(ergebnis.size()));
  }
  return ergebnis;
}

std::optional<TStufe> stufeLesen(const std::string& text) {
  for (TStufe s : {TStufe::leicht, TStufe::mittel, TStufe::schwer})
    if (text == stufenName(s)) return s;
  return std::nullopt;
}

}  // namespace sudokuBlatt
