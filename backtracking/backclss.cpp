/*
 * Implements the non-template side of the backtracking engine: the default move words, the copy of
 * the current path and the three starters. Each starter runs its loop through beobachtet and then
 * reports success from what the loop left behind. sucheEineLoesung checks the current path,
 * sucheAlleLoesungen the solution list and sucheBesteLoesung the best path. merkeLoesung keeps
 * copies up to the list's limit and takes the path as best whenever its rating beats
 * aktuellBesterWert.
 */
#include "backtracking/backclss.h"

#include "lib/meldung.h"
#include "lib/uebersetzung.h"

TBackOne::TBackOne() : aktuelleLoesung(std::make_unique<TListe>()), lauf(&TLaufSteuerung::still()) {}

TBackOne::~TBackOne() = default;

std::string TBackOne::zugText(int32_t zaehler, int32_t versuchNr) const {
  const TZugWorte w = zugWorte(zaehler, versuchNr);
  return w.grund.empty() ? w.zug : w.zug + " (" + w.grund + ")";
}

TZugWorte TBackOne::zugWorte(int32_t zaehler, int32_t versuchNr) const {
  // The default words count from one: zaehler 2 at versuchNr 0 gives "Kandidat 3 in Tiefe 1" with
  // kurz "3"; grund stays empty, so zugText returns only the move.
  return {text::arg(uebersetzen("TBackOne", "Kandidat %1 in Tiefe %2"), {text::zahl(zaehler + 1), text::zahl(versuchNr + 1)}),
          std::to_string(zaehler + 1), {}, {}};
}

TZugWorte TBackOne::wegWorte(int32_t zaehler, int32_t versuchNr) const {
  TZugWorte w = zugWorte(zaehler, versuchNr);
  // A move on the path has been made, so it carries no refusal.
  w.grund.clear();
  w.grundKurz.clear();
  return w;
}

std::unique_ptr<TListe> TBackOne::loesungKopie() {
  // While a search runs, the path is kept in zugWeg, so the copy is taken from there.
  if (zugWeg.aktiv()) return zugWeg.kopie();
  return aktuelleLoesung->copyListe();
}

void TBackOne::sucheEineLoesung(bool& erfolgreich) {
  beobachtet(TSuchArt::eine, [this] { starteSucheOne(); });
  // The loop stops at a goal without taking its moves back, so a non-empty path means it found a
  // solution.
  erfolgreich = !aktuelleLoesung->empty();
}

TBackAll::TBackAll(bool m)
    : loesungen(std::make_unique<TListe>()),
      besteLoesung(std::make_unique<TListe>()),
      minimieren(m),
      aktuellBesterWert(m ? 2147483647 : -2147483646) {}

TBackAll::~TBackAll() {
  loesungen.reset();
  besteLoesung.reset();
}

void TBackAll::sucheAlleLoesungen(bool& erfolgreich) {
  loesungsAnzahl = 0;
  beobachtet(TSuchArt::alle, [this] { starteSucheAll(); });
  erfolgreich = !loesungen->empty();
}

std::string TBackAll::schrankeText() const {
  // Asked right where besserFuer refused the path, so the rating is the one the bound saw; the
  // ratings only read the puzzle's state.
  auto& s = const_cast<TBackAll&>(*this);
  const int32_t wert = s.bewerteLoesung(*s.aktuelleLoesung);
  return text::arg(minimieren ? uebersetzen("TBackAll", "%1 ist nicht kleiner als %2")
                               : uebersetzen("TBackAll", "%1 ist nicht größer als %2"),
                   {text::zahl(wert), text::zahl(aktuellBesterWert)});
}

void TBackAll::besteUebernehmen() {
  aktuellBesterWert = bewerteLoesung(*aktuelleLoesung);
  besteLoesung = loesungKopie();
}

void TBackAll::merkeLoesung() {
  ++loesungsAnzahl;
  if (!loesungenBehalten) {
    // only counted
  } else if (loesungen->count() < TListe::maxAnzahl) {
    loesungen->insertLast(loesungKopie());
  } else if (!listeVollGemeldet) {
    // A search with more solutions than a list holds reports that once, not for every
    // further solution; the copy is dropped, rating and best solution carry on.
    listeVollGemeldet = true;
    meldung::info(uebersetzen("TBackAll", "Die Liste ist voll - maximal 65535 Elemente"));
  }
  if (besser()) besteUebernehmen();
}

void TBackBest::sucheBesteLoesung(bool& erfolgreich) {
  loesungsAnzahl = 0;
  beobachtet(TSuchArt::beste, [this] { starteSucheBest(); });
  erfolgreich = !besteLoesung->empty();
}
