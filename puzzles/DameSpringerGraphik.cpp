#include "puzzles/DameSpringerGraphik.h"

#include "grafik/Bilddatei.h"
#include "grafik/Leinwand.h"
#include "lib/meldung.h"
#include "lib/uebersetzung.h"
#include "puzzles/Dame.h"
#include "puzzles/Springer.h"

namespace {
const QColor hellFarbe(Qt::white);
const QColor dunkelFarbe(Qt::black);
// Distance of a step number from the cell's top-left corner.
constexpr int nummerAbstand = 3;
}  // namespace

TGraphikDameSpringer::TGraphikDameSpringer(TLeinwand& drawGrid, TTextFeld edit, TLaufSteuerung& lauf)
    : dg(drawGrid), ed(std::move(edit)), lauf(lauf), schrift(QStringLiteral("MS Sans Serif")) {
  schrift.setStyleHint(QFont::SansSerif);
  schrift.setBold(true);
  schrift.setPixelSize(19);  // 14 points on a 96-dpi screen
  const QString weiss = bilddatei::finden(QStringLiteral("dameWeiss.bmp"));
  const QString schwarz = bilddatei::finden(QStringLiteral("dameSchwarz.bmp"));
  // A file that is there but cannot be read, is cut short, has another size or shows nothing
  // but one colour counts as missing: better letters than invisible queens.
  const QSize zelle(40, 40);
  damenGeladen = bilddatei::bmpLaden(weiss, dameWeissPic, zelle) && bilddatei::bmpLaden(schwarz, dameSchwarzPic, zelle) &&
                 !bilddatei::einfarbig(dameWeissPic) && !bilddatei::einfarbig(dameSchwarzPic);
  if (!damenGeladen) {
    dameWeissPic = QImage();
    dameSchwarzPic = QImage();
  }
  if (!damenGeladen) {
    meldung::info(uebersetzen("TGraphikDameSpringer",
                              "Es sind nicht beide Dateien \"dameWeiss.bmp\" und \"dameSchwarz.bmp\" vorhanden"));
  }
}

int32_t TGraphikDameSpringer::groesse() const { return dg.spalten(); }

void TGraphikDameSpringer::zelleLoeschen(int32_t c, int32_t r) {
  dg.zelleFuellen(c, r, hell(c, r) ? hellFarbe : dunkelFarbe);
}

void TGraphikDameSpringer::brettLoeschen() {
  for (int32_t c = 0; c < dg.spalten(); ++c)
    for (int32_t r = 0; r < dg.zeilen(); ++r) zelleLoeschen(c, r);
}

void TGraphikDameSpringer::dameZeichnen(int32_t c, int32_t r) {
  const QRect zelle = dg.zellRechteck(c, r);
  if (damenGeladen) {
    dg.bildStrecken(zelle, hell(c, r) ? dameSchwarzPic : dameWeissPic);
  } else {
    // Black on a white box, so that the letter reads on a dark cell too. The letter is the
    // queen's initial in the language shown.
    //: The queen's initial, drawn on the board when the queen pictures are missing
    dg.text(zelle.left(), zelle.top(), QString::fromStdString(uebersetzen("TGraphikDameSpringer", "D")), schrift, dunkelFarbe,
            hellFarbe);
  }
}

void TGraphikDameSpringer::springerZeichnen(int32_t c, int32_t r, int32_t nummer) {
  const QRect zelle = dg.zellRechteck(c, r);
  const bool h = hell(c, r);
  dg.text(zelle.left() + nummerAbstand, zelle.top() + nummerAbstand, QString::number(nummer), schrift,
          h ? dunkelFarbe : hellFarbe, h ? hellFarbe : dunkelFarbe);
}

void TGraphikDameSpringer::brettZeichnen(const TDameAll& dameAll) {
  brettLoeschen();
  // A board of another size belongs to a run before the size was changed: nothing to show.
  if (dameAll.brettGroesse != groesse()) return;
  for (int32_t c = 0; c < groesse(); ++c)
    for (int32_t r = 0; r < groesse(); ++r)
      if (dameAll.dameAuf(c, r)) dameZeichnen(c, r);
}

void TGraphikDameSpringer::brettZeichnen(const TSpringerAll& springerAll) {
  brettLoeschen();
  if (springerAll.brettGroesse != groesse()) return;
  for (int32_t c = 0; c < groesse(); ++c)
    for (int32_t r = 0; r < groesse(); ++r)
      if (springerAll.schritt(c, r) > 0) springerZeichnen(c, r, springerAll.schritt(c, r));
}

void TGraphikDameSpringer::loesungZeichnen(TListe& l, const TSpringerAll* springer) {
  ed(std::string());
  brettLoeschen();
  if (!springer) {
    for (l.reset(); !l.endpos(); l.advance()) {
      const TZiehen zug = static_cast<TZug*>(l.getElem())->getValue();
      dameZeichnen(zug.zaehler, zug.versuchNr);
    }
    return;
  }
  springerZeichnen(0, 0, 1);
  int32_t nummer = 1;
  for (const TBrettKoordinaten p : springer->besuchteFelder(l)) springerZeichnen(p.x, p.y, ++nummer);
}

void TGraphikDameSpringer::loesungenZeigen(TListe& l, const TSpringerAll* springer, const bool& abbruch) {
  const int anzahl = l.count();
  int i = 0;
  for (l.reset(); !l.endpos() && !abbruch; l.advance()) {
    ++i;
    loesungZeichnen(*static_cast<TListe*>(l.getElem()), springer);
    ed(text::arg(uebersetzen("TGraphikDameSpringer", "Lösung %1 von %2"), {text::zahl(i), text::zahl(anzahl)}));
    lauf.aufWeiterWarten(abbruch);
    ed(std::string());
    brettLoeschen();
  }
}

void TGraphikDameSpringer::zeigeEineDamenLoesung(TDameAll& dameAll) { loesungZeichnen(*dameAll.aktuelleLoesung, nullptr); }

void TGraphikDameSpringer::zeigeEineSpringerLoesung(TSpringerAll& springerAll) {
  loesungZeichnen(*springerAll.aktuelleLoesung, &springerAll);
}

void TGraphikDameSpringer::zeigeAlleDamenLoesungen(TDameAll& dameAll) {
  loesungenZeigen(*dameAll.loesungen, nullptr, dameAll.abbruch);
}

void TGraphikDameSpringer::zeigeAlleSpringerLoesungen(TSpringerAll& springerAll) {
  loesungenZeigen(*springerAll.loesungen, &springerAll, springerAll.abbruch);
}
