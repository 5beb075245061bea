#include "graphs/faerbungsclss.h"

#include <vector>

namespace flutFuellung {

void fuellen(QImage& bild, int x, int y, QRgb farbe) {
  if (bild.format() != QImage::Format_RGB32 && bild.format() != QImage::Format_ARGB32)
    bild = bild.convertToFormat(QImage::Format_RGB32);
  const int breite = bild.width();
  const int hoehe = bild.height();
  if (x < 0 || y < 0 || x >= breite || y >= hoehe) return;
  auto zeile = [&](int r) { return reinterpret_cast<QRgb*>(bild.scanLine(r)); };
  auto schwarz = [](QRgb p) { return (p & 0x00FFFFFFu) == 0; };
  if (schwarz(zeile(y)[x])) return;
  // Scan lines: a run of the row is filled at once, and each run of fillable pixels above and
  // below it is remembered by its first pixel. Filled pixels are marked, since the fill colour
  // may already be there.
  std::vector<uint8_t> besucht(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe), 0);
  auto frei = [&](int px, int py) {
    return !besucht[static_cast<std::size_t>(py) * static_cast<std::size_t>(breite) + static_cast<std::size_t>(px)] &&
           !schwarz(zeile(py)[px]);
  };
  std::vector<std::pair<int, int>> stapel{{x, y}};
  while (!stapel.empty()) {
    const auto [sx, sy] = stapel.back();
    stapel.pop_back();
    if (!frei(sx, sy)) continue;
    int links = sx;
    while (links > 0 && frei(links - 1, sy)) --links;
    int rechts = sx;
    while (rechts + 1 < breite && frei(rechts + 1, sy)) ++rechts;
    QRgb* z = zeile(sy);
    uint8_t* b = &besucht[static_cast<std::size_t>(sy) * static_cast<std::size_t>(breite)];
    for (int i = links; i <= rechts; ++i) {
      z[i] = farbe;
      b[i] = 1;
    }
    for (const int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= hoehe) continue;
      bool imLauf = false;
      for (int i = links; i <= rechts; ++i) {
        if (frei(i, ny)) {
          if (!imLauf) stapel.emplace_back(i, ny);
          imLauf = true;
        } else {
          imLauf = false;
        }
      }
    }
  }
}

}  // namespace flutFuellung

TFaerbung::TFaerbung(TEuklidGraph& g, TGraphLeinwand* im)
    : TBacktrack(true), graph(g), image(im), polygonNetz(std::make_unique<TPolygonNetz>(g)) {
  polygonNetz->zwischendurch = [this] { laufSteuerung().ereignisseVerarbeiten(); };
}

TFaerbung::~TFaerbung() = default;

TFarbe TFaerbung::farbe(int32_t farbNummer) {
  switch (farbNummer) {
    case 1: return TFarbe::aqua;
    case 2: return TFarbe::gelb;
    case 3: return TFarbe::gruen;
    case 4: return TFarbe::rot;
    default: return TFarbe::knopfFlaeche;
  }
}

void TFaerbung::faerbeKarte() {
  polygonNetz->erstelleNetz();
  if (polygonNetz->fehler) {
    fehler = true;
    entartet = polygonNetz->entartet->copyListe();
    return;
  }
  // Only the black edge lines bound the faces: no nodes, names or lengths.
  graph.nurFlaechenAusgeben();
  farbListeAnlegen();
  bool erfolgreich = false;
  sucheBesteLoesung(erfolgreich);
  if (erfolgreich) flaechenFaerben(*besteLoesung);
}

void TFaerbung::farbListeAnlegen() {
  farbListe.assign(static_cast<std::size_t>(polygonNetz->flaechenAnzahl()), 0);
  for (int32_t& n : jeFarbe) n = 0;
}

int32_t TFaerbung::farbAnzahl(TListe& l) {
  bool vorhanden[5] = {false, false, false, false, false};
  const uint16_t position = l.currentPos();
  for (l.reset(); !l.endpos(); l.advance()) {
    const int32_t nummer = static_cast<TZug*>(l.getElem())->ziehen.zaehler + 1;
    if (nummer >= 1 && nummer <= 4) vorhanden[nummer] = true;
  }
  l.gotoN(position);
  int32_t anzahl = 0;
  for (int32_t i = 1; i <= 4; ++i) anzahl += vorhanden[i] ? 1 : 0;
  return anzahl;
}

int32_t TFaerbung::bewerteLoesung(TListe& l) {
  // The moves of the current path are exactly the faces coloured now.
  if (&l == aktuelleLoesung.get()) return (jeFarbe[1] > 0) + (jeFarbe[2] > 0) + (jeFarbe[3] > 0) + (jeFarbe[4] > 0);
  return farbAnzahl(l);
}

bool TFaerbung::zugMoeglich(int32_t zaehler, int32_t versuchNr) {
  for (const int32_t n : polygonNetz->nachbarn(versuchNr))
    if (farbListe[static_cast<std::size_t>(n)] == zaehler + 1) return false;
  return true;
}

std::string TFaerbung::zugText(int32_t zaehler, int32_t versuchNr) const {
  if (zaehler < 0 || zaehler > 3 || versuchNr < 0 || static_cast<std::size_t>(versuchNr) >= farbListe.size())
    return TBackOne::zugText(zaehler, versuchNr);
  // The names of the colour numbers 1 to 4 (aqua, yellow, green, red).
  static constexpr const char* farbNamen[5] = {"", "hellblau", "gelb", "grün", "rot"};
  const auto flaeche = [](int32_t nummer) {
    return nummer == 0 ? std::string("Außenfläche") : "Fläche " + std::to_string(nummer);
  };
  const int32_t nummer = zaehler + 1;
  const std::string text = flaeche(versuchNr) + " in Farbe " + std::to_string(nummer) + " (" + farbNamen[nummer];
  for (const int32_t n : polygonNetz->nachbarn(versuchNr))
    if (farbListe[static_cast<std::size_t>(n)] == nummer)
      return text + " wie " + (n == 0 ? "die Außenfläche" : flaeche(n)) + ")";
  return text + ")";
}

bool TFaerbung::zielErreicht(int32_t) {
  return jeFarbe[1] + jeFarbe[2] + jeFarbe[3] + jeFarbe[4] == static_cast<int32_t>(farbListe.size());
}

void TFaerbung::ziehen(int32_t zaehler, int32_t versuchNr) {
  farbListe[static_cast<std::size_t>(versuchNr)] = zaehler + 1;
  ++jeFarbe[zaehler + 1];
  schrittZeigen();
}

void TFaerbung::zugZurueck(int32_t zaehler, int32_t versuchNr) {
  farbListe[static_cast<std::size_t>(versuchNr)] = 0;
  --jeFarbe[zaehler + 1];
  schrittZeigen();
}

void TFaerbung::schrittZeigen() {
  if (!graph.demo) {
    laufSteuerung().ereignisseVerarbeiten();
    return;
  }
  if (abbruch) return;  // cancelled: the search unwinds without showing its take-backs
  flaechenFaerben(*aktuelleLoesung);
  // "Weiter" and "Ende" set the window's flag and the graph's; cancel sets the graph's stop.
  laufSteuerung().aufWeiterWarten(graph.stop);
  graph.weiter = false;
  if (graph.stop) abbruch = true;
}

void TFaerbung::flaechenFaerben(TListe& l) {
  if (!image) return;
  QImage& bild = image->leinwand().bild();
  const uint16_t position = l.currentPos();
  int32_t zuege = 0;
  for (l.reset(); !l.endpos(); l.advance(), ++zuege) {
    const TZiehen z = static_cast<TZug*>(l.getElem())->ziehen;
    const TKnotenDaten p = polygonNetz->innererPunkt(z.versuchNr);
    flutFuellung::fuellen(bild, p.x, p.y, image->farbe(farbe(z.zaehler + 1)).rgb());
  }
  l.gotoN(position);
  for (int32_t f = zuege; f < polygonNetz->flaechenAnzahl(); ++f) {
    const TKnotenDaten p = polygonNetz->innererPunkt(f);
    flutFuellung::fuellen(bild, p.x, p.y, image->farbe(TFarbe::knopfFlaeche).rgb());
  }
  image->leinwand().geaendert();
}
