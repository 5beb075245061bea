/*
 * Implements the drawing surface. Each operation paints straight into the held QImage with a
 * short-lived QPainter and then calls geaendert, which runs beiAenderung when one is set.
 * gitterSetzen keeps the grid geometry in fields, so zellRechteck and zelleBei work from the same
 * formula. neuesBild scales every new image by aufloesung and gives it that device pixel ratio, so
 * callers keep working in screen pixels.
 */
#include "grafik/Leinwand.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
// Grid lines in the light grey the desktop uses for cell borders.
const QColor linienFarbe(0xC0, 0xC0, 0xC0);
}  // namespace

TLeinwand::TLeinwand(int breite, int hoehe, QColor hintergrund)
    : image(breite, hoehe, QImage::Format_RGB32), hintergrundFarbe(hintergrund) {
  image.fill(hintergrundFarbe);
}

QImage TLeinwand::neuesBild(int breite, int hoehe) const {
  // Example: 200×100 at aufloesung 1.5 gives a 300×150 image. The device pixel ratio makes
  // QPainter and deviceIndependentSize treat it as 200×100 again.
  QImage b(qRound(breite * aufloesung), qRound(hoehe * aufloesung), QImage::Format_RGB32);
  b.setDevicePixelRatio(aufloesung);
  return b;
}

void TLeinwand::aufloesungSetzen(qreal a) {
  // The size is read before aufloesung changes, because groesse divides by the old ratio. The old
  // picture is not rescaled; the surface starts blank.
  const QSize g = groesse();
  // A zero or negative value falls back to 1, so the image never gets a zero or negative size.
  aufloesung = a > 0 ? a : 1;
  image = neuesBild(g.width(), g.height());
  image.fill(hintergrundFarbe);
  geaendert();
}

QSize TLeinwand::groesse() const { return image.deviceIndependentSize().toSize(); }

void TLeinwand::gitterSetzen(int spalten, int zeilen, int spaltenBreite, int zeilenHoehe, int linienBreite) {
  spaltenAnzahl = spalten;
  zeilenAnzahl = zeilen;
  breiteW = spaltenBreite;
  hoeheH = zeilenHoehe;
  linieL = linienBreite;
  // Each cell W wide is followed by L pixels of line, after the last column and row too. Example:
  // 3 columns of width 20 with L = 1 give a width of 63.
  image = neuesBild(spalten * (breiteW + linieL), zeilen * (hoeheH + linieL));
  // The whole image takes the line colour first; the cells are painted over it, and what stays
  // grey are the lines.
  image.fill(linienFarbe);
  QPainter p(&image);
  for (int c = 0; c < spalten; ++c)
    for (int r = 0; r < zeilen; ++r) p.fillRect(zellRechteck(c, r), hintergrundFarbe);
  p.end();
  geaendert();
}

QRect TLeinwand::zellRechteck(int c, int r) const {
  return QRect(c * (breiteW + linieL), r * (hoeheH + linieL), breiteW, hoeheH);
}

bool TLeinwand::zelleBei(int x, int y, int& c, int& r) const {
  // Before gitterSetzen, W and H are 0 and W + L could be 0. A negative coordinate is refused
  // because integer division truncates toward zero, so −5 / 21 would land in cell 0.
  if (breiteW <= 0 || hoeheH <= 0 || x < 0 || y < 0) return false;
  c = x / (breiteW + linieL);
  r = y / (hoeheH + linieL);
  if (c >= spaltenAnzahl || r >= zeilenAnzahl) return false;
  // Example with W = 20 and L = 1: x = 20 gives c = 0, but that pixel lies on the line after the
  // cell, so contains is false.
  return zellRechteck(c, r).contains(x, y);
}

void TLeinwand::groesseSetzen(int breite, int hoehe) {
  image = neuesBild(breite, hoehe);
  image.fill(hintergrundFarbe);
  geaendert();
}

void TLeinwand::zelleFuellen(int c, int r, const QColor& farbe) { rechteckFuellen(zellRechteck(c, r), farbe); }

void TLeinwand::rechteckFuellen(const QRect& rechteck, const QColor& farbe) {
  QPainter p(&image);
  p.fillRect(rechteck, farbe);
  p.end();
  geaendert();
}

void TLeinwand::text(int x, int y, const QString& s, const QFont& font, const QColor& farbe,
                     const QColor& hinterlegt) {
  QPainter p(&image);
  p.setFont(font);
  const QFontMetrics fm(font);
  // The box is the text's advance wide and the font's full height tall, measured from the top at
  // y.
  if (hinterlegt.isValid()) p.fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), hinterlegt);
  p.setPen(farbe);
  // drawText places the baseline at the given y, so ascent is added to put the top of the text at
  // y.
  p.drawText(x, y + fm.ascent(), s);
  p.end();
  geaendert();
}

void TLeinwand::bildStrecken(const QRect& ziel, const QImage& quelle) {
  QPainter p(&image);
  p.drawImage(ziel, quelle);
  p.end();
  geaendert();
}

void TLeinwand::alles(const QColor& farbe) {
  image.fill(farbe);
  geaendert();
}

void TLeinwand::geaendert() {
  if (beiAenderung) beiAenderung();
}
