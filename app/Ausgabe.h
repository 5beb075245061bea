#pragma once
// "Bild speichern" and "Drucken" in the main tool bar: the picture of the page on show
// (seitenbild) as a PNG or PDF file, or on the printer with the page's name as the title line.
// On paper the picture is painted straight onto the PDF writer or the printer: text and lines
// as vectors, canvases as lossless pictures of at least 300 dpi.
// Both are speed buttons, so the run switch disables them while a run is on.

#include <QImage>
#include <functional>
#include <QObject>
#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;
class QPainter;
class QWidget;
class TForm1;
class TSeite;
class TSpeedButton;

// The picture as the bytes of a PNG file.
QByteArray pngBytes(const QImage& bild);

namespace papier {
// Portrait for a tall picture, landscape for a wide one.
QPageLayout::Orientation lage(QSize bild);
// Paints a picture of the given size with its top left corner at the painter's origin.
using TBildMaler = std::function<void(QPainter&)>;
// The title line at the top of the sheet and the picture below it, scaled to fit the rest:
// drawn straight onto the device, so that text and lines stay vectors.
void malen(QPagedPaintDevice& geraet, const QString& titel, QSize groesse, const TBildMaler& bild);
// The same as a one-page PDF on A4.
QByteArray pdf(const QString& titel, QSize groesse, const TBildMaler& bild);
// The page's picture (seitenbild) on the device, and as a PDF.
void malen(QPagedPaintDevice& geraet, const QString& titel, const TSeite& seite);
QByteArray pdf(const QString& titel, const TSeite& seite);
}  // namespace papier

class TAusgabe : public QObject {
  Q_OBJECT
 public:
  // The two buttons go into the tool bar side by side from x.
  TAusgabe(TForm1& form, QWidget* werkzeugleiste, int x);

  void SpeedButtonBildSpeichernClick();
  void SpeedButtonDruckenClick();

  TSpeedButton* SpeedButtonBildSpeichern;
  TSpeedButton* SpeedButtonDrucken;

 private:
  const TSeite& seite() const;
  QString titel() const;

  TForm1& form;
};
