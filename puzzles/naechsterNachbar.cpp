/*
 * Builds the greedy round trip and the message comparing it with the shortest one. suchen
 * repeatedly picks, from the last place in orte, the unvisited place with the smallest positive
 * distance and hands it to gehen. gehen adds that distance to laenge, appends the place, and in a
 * demonstration reports the move.
 */
#include "puzzles/naechsterNachbar.h"

#include "lib/uebersetzung.h"

TNaechsterNachbar::TNaechsterNachbar(const TMatrix& m, int32_t sAnz, int32_t s) : matrix(m), staedteAnz(sAnz), start(s) {
  orte.push_back(s);
}

bool TNaechsterNachbar::suchen() {
  // Indexed by place number 1 to staedteAnz, so slot 0 stays unused.
  std::vector<uint8_t> besucht(static_cast<std::size_t>(staedteAnz) + 1, 0);
  besucht[static_cast<std::size_t>(start)] = 1;
  // staedteAnz - 1 moves reach every other place once; a cancel stops between moves.
  for (int32_t schritt = 1; schritt < staedteAnz && !abbruch; ++schritt) {
    const int32_t hier = orte.back();
    int32_t naechster = 0;
    for (int32_t c = 1; c <= staedteAnz; ++c) {
      const int32_t d = entfernung(hier, c);
      // A distance of 0 counts as no road. Because c rises and the test is strict, the smaller
      // place number wins a tie.
      if (d > 0 && !besucht[static_cast<std::size_t>(c)] && (naechster == 0 || d < entfernung(hier, naechster)))
        naechster = c;
    }
    if (naechster == 0) return false;
    besucht[static_cast<std::size_t>(naechster)] = 1;
    gehen(naechster);
  }
  // A zero distance back from the last place means no road home, so there is no round trip.
  if (abbruch || entfernung(orte.back(), start) == 0) return false;
  gehen(start);
  return !abbruch;
}

void TNaechsterNachbar::gehen(int32_t nach) {
  laenge += entfernung(orte.back(), nach);
  orte.push_back(nach);
  if (zeigen()) {
    if (anzeige.zeileAnhaengen) anzeige.zeileAnhaengen(reiseNachZeile(nach));
    if (anzeige.laenge) anzeige.laenge(laenge);
  }
  schrittFertig();
}

std::string naechsterNachbarVergleich(int32_t l, int32_t k) {
  if (l == k)
    return text::arg(uebersetzen("naechsterNachbar", "Nächster Nachbar: Länge %1, kürzeste Rundreise: %2 (gleich lang)"),
                     {text::zahl(l), text::zahl(k)});
  // Rounded to a whole percent, halves up.
  const int64_t p = (200LL * (l - k) + k) / (2LL * k);
  return text::arg(uebersetzen("naechsterNachbar", "Nächster Nachbar: Länge %1, kürzeste Rundreise: %2 (%3 % länger)"),
                   {text::zahl(l), text::zahl(k), text::zahl(p)});
}
