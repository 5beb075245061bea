/*
 * Puts the page on show onto paper, into a PDF or into a PNG, behind two tool bar buttons.
 * papier::malen lays out one sheet: 15 mm margins, a bold title line, and below it the picture
 * scaled uniformly into the rest by a TBildMaler that paints in the picture's own coordinates.
 * papier::pdf runs the same painting on an A4 QPdfWriter writing into memory. The TSeite overloads
 * feed both with seitenbild's frame size and painting. TAusgabe's click handlers do nothing during
 * a run, then ask for a file name or go to the print dialog.
 */
#include "app/Ausgabe.h"

#include <QBuffer>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTabWidget>
#include <algorithm>

#include "app/DateiSpeichern.h"
#include "app/Seitenbild.h"
#include "app/Steuerelemente.h"
#include "app/Symbole.h"
#include "app/Seite.h"
#include "app/main.h"

namespace {
// A framed landscape with a sun: a picture.
QIcon bildSymbol() {
  return symbole::gemalt([](QPainter& p) {
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.2));
    p.setBrush(QColor(0xDD, 0xEE, 0xFF));
    p.drawRect(QRectF(2.5, 4.5, 19, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF0, 0xB0, 0x10));
    p.drawEllipse(QPointF(16.5, 8.5), 2.2, 2.2);
    p.setBrush(QColor(0x30, 0x90, 0x40));
    p.drawPolygon(QPolygonF({QPointF(3, 19), QPointF(9, 11), QPointF(13, 16), QPointF(15.5, 13.5), QPointF(21, 19)}));
  });
}

// A printer with a sheet coming out.
QIcon druckerSymbol() {
  return symbole::gemalt([](QPainter& p) {
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 2.5, 11, 7));
    p.setBrush(QColor(0xA0, 0xA8, 0xB0));
    QPainterPath koerper;
    koerper.addRoundedRect(QRectF(2.5, 8.5, 19, 9), 2, 2);
    p.drawPath(koerper);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 14.5, 11, 7));
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.drawLine(QPointF(8.5, 17.5), QPointF(15.5, 17.5));
    p.drawLine(QPointF(8.5, 19.5), QPointF(13.5, 19.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0xB0, 0x30));
    p.drawEllipse(QPointF(18.5, 11), 1, 1);
  });
}

}  // namespace

// The buffer writes straight into `bytes`, so the returned array holds whatever save produced for
// the PNG.
QByteArray pngBytes(const QImage& bild) {
  QByteArray bytes;
  QBuffer puffer(&bytes);
  puffer.open(QIODevice::WriteOnly);
  bild.save(&puffer, "PNG");
  return bytes;
}

namespace papier {

QPageLayout::Orientation lage(QSize bild) {
  // Only a strictly wider picture is landscape; a square one is portrait. The 1111×735 layout, for
  // example, gives landscape.
  return bild.width() > bild.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void malen(QPagedPaintDevice& geraet, const QString& titel, QSize bild, const TBildMaler& maler) {
  QPainter p(&geraet);
  p.setRenderHint(QPainter::LosslessImageRendering);
  const QRectF blatt(0, 0, geraet.width(), geraet.height());
  // 15 mm margins on A4, whatever the device's resolution.
  const qreal mm = std::min(blatt.width(), blatt.height()) / 210.0;
  const QRectF innen = blatt.adjusted(15 * mm, 15 * mm, -15 * mm, -15 * mm);
  QFont f;
  f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                 QStringLiteral("DejaVu Sans")});
  f.setBold(true);
  f.setPixelSize(static_cast<int>(6 * mm));
  p.setFont(f);
  const QRectF kopf(innen.left(), innen.top(), innen.width(), 9 * mm);
  p.drawText(kopf, Qt::AlignLeft | Qt::AlignTop, titel);
  const QRectF platz(innen.left(), kopf.bottom() + 4 * mm, innen.width(), innen.bottom() - kopf.bottom() - 4 * mm);
  // With an empty picture or no room left, the sheet carries only the title.
  if (bild.isEmpty() || platz.isEmpty()) return;
  // The smaller ratio keeps the aspect and fits both sides. Example: room 1000×1300 and picture
  // 1111×735 give 0.90 and 1.77, so 0.90; the picture is about 1000×662, centred across, at the
  // top.
  const qreal massstab = std::min(platz.width() / bild.width(), platz.height() / bild.height());
  p.translate(platz.left() + (platz.width() - bild.width() * massstab) / 2, platz.top());
  p.scale(massstab, massstab);
  maler(p);
}

QByteArray pdf(const QString& titel, QSize bild, const TBildMaler& maler) {
  QByteArray bytes;
  QBuffer puffer(&bytes);
  puffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter schreiber(&puffer);
    schreiber.setTitle(titel);
    schreiber.setCreator(QStringLiteral("Knobelwerk"));
    schreiber.setResolution(300);
    // No page margins: malen draws its own 15 mm margins from the full sheet.
    schreiber.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), lage(bild), QMarginsF()));
    malen(schreiber, titel, bild, maler);
  }
  return bytes;
}

void malen(QPagedPaintDevice& geraet, const QString& titel, const TSeite& seite) {
  // The size comes from the same seitenbild::rahmen that seitenbild::malen paints within, so the
  // scale fits the drawing exactly.
  malen(geraet, titel, seitenbild::rahmen(seite).size(), [&seite](QPainter& p) { seitenbild::malen(p, seite); });
}

QByteArray pdf(const QString& titel, const TSeite& seite) {
  return pdf(titel, seitenbild::rahmen(seite).size(), [&seite](QPainter& p) { seitenbild::malen(p, seite); });
}

}  // namespace papier

TAusgabe::TAusgabe(TForm1& f, QWidget* werkzeugleiste, int x) : QObject(&f), form(f) {
  SpeedButtonBildSpeichern = werkzeugKnopf(werkzeugleiste, "SpeedButtonBildSpeichern",
                                           tr("Bild der Seite speichern"), bildSymbol(), x);
  SpeedButtonDrucken =
      werkzeugKnopf(werkzeugleiste, "SpeedButtonDrucken", tr("Seite drucken"), druckerSymbol(), x + 27);
  connect(SpeedButtonBildSpeichern, &QToolButton::clicked, this, &TAusgabe::SpeedButtonBildSpeichernClick);
  connect(SpeedButtonDrucken, &QToolButton::clicked, this, &TAusgabe::SpeedButtonDruckenClick);
}

// Expects form.gezeigteSeite() to point to a page; the pointer is dereferenced as it is.
const TSeite& TAusgabe::seite() const { return *form.gezeigteSeite(); }

QString TAusgabe::titel() const {
  return seite().titel().trimmed();
}

void TAusgabe::SpeedButtonBildSpeichernClick() {
  // During a run both handlers return at once, without any dialog.
  if (form.laufAktiv()) return;
  const QString name = form.dialoge().dateiSpeichern(dateiDialoge::SaveDialogBild);
  if (name.isEmpty()) return;
  // A PNG has the page's pixels as the screen shows them; a PDF is for paper.
  const bool alsPdf = name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
  const QByteArray bytes =
      alsPdf ? papier::pdf(titel(), seite()) : pngBytes(seitenbild::bild(seite(), form.devicePixelRatioF()));
  // schreiben gives a reason only on failure, and that reason is shown in an error dialog.
  if (auto grund = dateiSpeichern::schreiben(name, bytes)) form.dialoge().fehler(*grund);
}

void TAusgabe::SpeedButtonDruckenClick() {
  if (form.laufAktiv()) return;
  const QString t = titel();
  const TSeite& s = seite();
  // The paper orientation follows the shape of the page's picture, and the callback paints the
  // title and picture onto whatever device the print dialog hands it.
  form.dialoge().drucken(t, papier::lage(seitenbild::rahmen(s).size()),
                         [&](QPagedPaintDevice& geraet) { papier::malen(geraet, t, s); });
}
