/*
 * Records the events a backtracking search reports into a tree of nodes, the current path and a
 * short list of recent events, and keeps the figures of the run. sucheBeginnt clears everything
 * and lays the root at index 0; ereignis is then called for each refusal, move, goal, cut and
 * take-back, updates the counts, stores nodes up to the limits given to the constructor and pushes
 * or pops the path. sucheEndet or abhaengen fill in missing words while the solver can still be
 * asked and drop the pointer to it. zahlen merges the recorded figures with the per-depth counts
 * in zaehlung, and every change increments aenderungen.
 */
#include "backtracking/suchAufzeichnung.h"

#include <algorithm>

#include "backtracking/laufSteuerung.h"
#include "lib/uebersetzung.h"

// A negative limit is taken as zero; refusals may fill abgelehnteJeZug times as many nodes as
// moves.
TSuchAufzeichnung::TSuchAufzeichnung(int32_t grenze)
    : maxZuege(std::max<int32_t>(0, grenze)), maxAbgelehnte(std::max<int32_t>(0, grenze) * abgelehnteJeZug) {}

// keineSuche, angehaengt, mitTexten and protokoll are not reset here.
void TSuchAufzeichnung::leeren() {
  aktiv = false;
  abgebrochen = false;
  loeser = nullptr;
  knoten.clear();
  woerter.leeren();
  pfad.clear();
  sicht.clear();
  nurZaehlen = false;
  zaehlung.leeren();
  neue.clear();
  ausgelassen = 0;
  neueAbgeschlossen = false;
  start.clear();
  nummerVersatz = 1;
  werte = TZahlen{};
  ++aenderungen;
}

void TSuchAufzeichnung::laufBeginnt() {
  keineSuche = false;
  ++aenderungen;
}

void TSuchAufzeichnung::ohneSuchbaum() {
  keineSuche = true;
  ++aenderungen;
}

// Detaching a running recording takes the words first, while the solver can still be asked, then
// marks the search as cancelled.
void TSuchAufzeichnung::abhaengen() {
  angehaengt = false;
  if (!aktiv) return;
  worteErgaenzen();
  aktiv = false;
  abgebrochen = true;
  loeser = nullptr;
  ++aenderungen;
}

// nummerVersatz comes from the solver's number for the first path step, and only when texts are
// kept.
void TSuchAufzeichnung::sucheBeginnt(const TBackOne& l, TSuchArt a) {
  leeren();
  aktiv = true;
  keineSuche = false;
  art = a;
  loeser = &l;
  if (mitTexten) {
    start = l.startText();
    nummerVersatz = l.wegNummer(0);
  }
  // The root is the state the search starts from; it is not one of the counted nodes.
  TKnoten wurzel;
  // The root is never taken off the path, and elternKnoten returns 0 on an empty path, so the
  // first moves hang under it.
  wurzel.aufWeg = true;
  wurzel.kurz = woerter.ablegen("S");
  wurzel.zug =
      woerter.ablegen(start.empty() ? std::string_view(uebersetzen("TSuchAufzeichnung", "Start")) : std::string_view(start));
  knoten.push_back(wurzel);
}

void TSuchAufzeichnung::sucheEndet() {
  // The last event and the path get their words in the state the search ends in, which is the
  // state of that event; afterwards the solver may be gone.
  if (aktiv && angehaengt && loeser && mitTexten) {
    worteErgaenzen();
    // Only the last event may still lack words: in a plain run merken keeps just that one, without
    // words.
    if (!neue.empty() && !neue.back().mitWorten) {
      TEreignis& e = neue.back();
      const bool gemacht = e.art == TSuchEreignis::zug || e.art == TSuchEreignis::ziel;
      // A made move gets path words only while it is still the top of the path; otherwise it is
      // left without words.
      if (!gemacht || (!pfad.empty() && pfad.back().zaehler == e.zaehler && pfad.back().versuchNr == e.versuchNr)) {
        // A move taken back or refused: the solver stands where it was before the move.
        e.worte = gemacht ? loeser->wegWorte(e.zaehler, e.versuchNr) : loeser->zugWorte(e.zaehler, e.versuchNr);
        // The reason the solver gives does not fit a take-back and is removed.
        if (e.art == TSuchEreignis::zurueck) {
          e.worte.grund.clear();
          e.worte.grundKurz.clear();
        }
        e.mitWorten = true;
      }
    }
  }
  aktiv = false;
  loeser = nullptr;
  ++aenderungen;
}

void TSuchAufzeichnung::worteErgaenzen() {
  if (!aktiv || !angehaengt || !loeser) return;
  // The path of the depths that report events, then the moves the counted depths made: the
  // engine's own record of the path has them all.
  const TZugWeg& zuege = loeser->laufenderWeg();
  // Walks the longer of the reported path and the engine's path; reported depths come first, so
  // the engine's move is used only beyond them.
  const auto anzahl = static_cast<size_t>(std::max(zuege.laenge(), static_cast<int32_t>(pfad.size())));
  for (size_t i = 0; i < anzahl; ++i) {
    const TWegSchritt* gemeldet = i < pfad.size() ? &pfad[i] : nullptr;
    const TZiehen zug = gemeldet ? TZiehen{gemeldet->zaehler, gemeldet->versuchNr} : zuege.wert(static_cast<int32_t>(i));
    // sicht is kept where it agrees with the path; at the first difference it is cut there and
    // rebuilt, and since it then ends at i+1 every later step is rebuilt too. Example: sicht holds
    // A B C, the path now reads A D, so B and C go and D follows A.
    const bool gleich = i < sicht.size() && sicht[i].zaehler == zug.zaehler && sicht[i].versuchNr == zug.versuchNr;
    if (!gleich) {
      sicht.resize(i);
      sicht.push_back(gemeldet ? *gemeldet : TWegSchritt{zug.zaehler, zug.versuchNr, -1, false, {}, {}});
    } else if (gemeldet && gemeldet->mitWorten && !sicht[i].mitWorten) {
      sicht[i] = *gemeldet;
    }
  }
  // Drops steps beyond the current path after the search went back.
  sicht.resize(anzahl);
  if (!mitTexten) return;
  for (TWegSchritt& s : sicht) {
    if (s.mitWorten) continue;
    // A stored node already holds the words; any other step asks the solver for its path words.
    if (s.knoten >= 0) {
      s.text = zugVon(s.knoten);
      s.kurz = kurz(s.knoten);
      s.mitWorten = true;
      continue;
    }
    TZugWorte w = loeser->wegWorte(s.zaehler, s.versuchNr);
    s.text = std::move(w.zug);
    s.kurz = std::move(w.kurz);
    s.mitWorten = true;
  }
}

const TSuchAufzeichnung::TZahlen& TSuchAufzeichnung::zahlen() const {
  // gesamt is rebuilt from werte on each call, so the returned reference holds only until the next
  // call.
  gesamt = werte;
  const auto& zuege = zaehlung.zuegeJeTiefe;
  const auto& abgelehnte = zaehlung.abgelehnteJeTiefe;
  const size_t tiefen = std::max(zuege.size(), abgelehnte.size());
  if (gesamt.jeTiefe.size() < tiefen) gesamt.jeTiefe.resize(tiefen, 0);
  int64_t gezaehlteZuege = 0;
  // Index t of the per-depth counts is depth t+1: moves at t=2 make tiefste at least 3; refusals
  // count as nodes but not toward tiefste.
  for (size_t t = 0; t < tiefen; ++t) {
    const int64_t z = t < zuege.size() ? zuege[t] : 0;
    const int64_t a = t < abgelehnte.size() ? abgelehnte[t] : 0;
    gezaehlteZuege += z;
    gesamt.gezogen += z;
    gesamt.abgelehnt += a;
    gesamt.knotenGesamt += z + a;
    gesamt.jeTiefe[t] += z + a;
    if (z > 0) gesamt.tiefste = std::max(gesamt.tiefste, static_cast<int32_t>(t) + 1);
  }
  gesamt.geschnitten += zaehlung.geschnitten;
  // Every counted move is either on the path still or taken back.
  const auto aufWeg = static_cast<int64_t>(sicht.size() > pfad.size() ? sicht.size() - pfad.size() : 0);
  gesamt.zurueckgenommen += std::max<int64_t>(0, gezaehlteZuege - aufWeg);
  if (gesamt.jeTiefe.empty() && !werte.jeTiefe.empty()) gesamt.jeTiefe = werte.jeTiefe;
  return gesamt;
}

// The events of this pause are complete; the next event starts a new list in merken.
void TSuchAufzeichnung::pauseVorbei() { neueAbgeschlossen = true; }

// -1 when the last move was not stored; ereignis then stores nothing below it.
int32_t TSuchAufzeichnung::elternKnoten() const { return pfad.empty() ? 0 : pfad.back().knoten; }

// The deepest stored node on the path, else the root, and -1 when no tree was begun.
int32_t TSuchAufzeichnung::aktuellerKnoten() const {
  for (auto it = pfad.rbegin(); it != pfad.rend(); ++it)
    if (it->knoten >= 0) return it->knoten;
  return knoten.empty() ? -1 : 0;
}

// Follows the parent links up to the root, which is left out, and returns the indices from the top
// down; a k of 0, below 0 or out of range gives an empty list.
std::vector<int32_t> TSuchAufzeichnung::wegZu(int32_t k) const {
  std::vector<int32_t> weg;
  while (k > 0 && static_cast<size_t>(k) < knoten.size()) {
    weg.push_back(k);
    k = knoten[static_cast<size_t>(k)].eltern;
  }
  std::reverse(weg.begin(), weg.end());
  return weg;
}

// versuchNr serves as the depth index; a negative one counts only toward the total.
void TSuchAufzeichnung::tiefeZaehlen(int32_t versuchNr) {
  ++werte.knotenGesamt;
  if (versuchNr < 0) return;
  if (werte.jeTiefe.size() <= static_cast<size_t>(versuchNr)) werte.jeTiefe.resize(static_cast<size_t>(versuchNr) + 1);
  ++werte.jeTiefe[static_cast<size_t>(versuchNr)];
}

// Walks the sibling list, so the cost grows with the number of children.
size_t TSuchAufzeichnung::TKinder::size() const {
  size_t n = 0;
  for (auto it = begin(); it != end(); ++it) ++n;
  return n;
}

std::string_view TSuchAufzeichnung::kurz(int32_t i) const { return woerter.wort(knoten[static_cast<size_t>(i)].kurz); }

std::string_view TSuchAufzeichnung::grundKurz(int32_t i) const {
  return woerter.wort(knoten[static_cast<size_t>(i)].grundKurz);
}

std::string_view TSuchAufzeichnung::zugVon(int32_t i) const { return woerter.wort(knoten[static_cast<size_t>(i)].zug); }

std::string TSuchAufzeichnung::text(int32_t i) const {
  const TKnoten& k = knoten[static_cast<size_t>(i)];
  std::string t(woerter.wort(k.zug));
  // The reason is appended in parentheses only when one was stored.
  if (k.grund != TWortSpeicher::leer) t.append(" (").append(woerter.wort(k.grund)).append(")");
  return t;
}

// Children form a singly linked list through erstesKind, naechster and letztesKind, so appending
// is constant time and keeps the order of the events. The parent comes from the path, so its last
// step must be stored or the path empty; the callers check eltern >= 0.
int32_t TSuchAufzeichnung::knotenAnlegen(TKnotenArt a, int32_t zaehler, int32_t versuchNr, const TZugWorte* w) {
  const int32_t eltern = elternKnoten();
  TKnoten k;
  k.eltern = eltern;
  k.zaehler = zaehler;
  k.versuchNr = versuchNr;
  k.art = a;
  if (w) {
    k.kurz = woerter.ablegen(w->kurz);
    k.grundKurz = woerter.ablegen(w->grundKurz);
    k.zug = woerter.ablegen(w->zug);
    k.grund = woerter.ablegen(w->grund);
  }
  const auto index = static_cast<int32_t>(knoten.size());
  knoten.push_back(k);
  TKnoten& e = knoten[static_cast<size_t>(eltern)];
  if (e.letztesKind >= 0)
    knoten[static_cast<size_t>(e.letztesKind)].naechster = index;
  else
    e.erstesKind = index;
  e.letztesKind = index;
  // These two counts are what the limits in ereignis compare against.
  if (a == TKnotenArt::abgelehnt) {
    ++e.abgelehnte;
    ++werte.abgelehnteGespeichert;
  } else {
    ++werte.zuegeGespeichert;
  }
  return index;
}

void TSuchAufzeichnung::merken(TSuchEreignis a, int32_t zaehler, int32_t versuchNr, int32_t index,
                               const TZugWorte* worte, bool allesMerken) {
  if (!allesMerken) {
    // A plain run: only the last event, its words made when the search ends.
    if (neue.size() != 1) neue.resize(1);
    TEreignis& e = neue.front();
    e.art = a;
    e.zaehler = zaehler;
    e.versuchNr = versuchNr;
    e.knoten = index;
    e.mitWorten = false;
    e.schranke.clear();
    e.loesung = 0;
    ausgelassen = 0;
    return;
  }
  // The first event after a pause starts a new list.
  if (neueAbgeschlossen) {
    neue.clear();
    ausgelassen = 0;
    neueAbgeschlossen = false;
  }
  if (neue.size() >= juengsteMax) {
    // The oldest refusal goes first; a pause comes after every move, so there are only refusals.
    auto alt = std::find_if(neue.begin(), neue.end(), [](const TEreignis& e) { return e.art == TSuchEreignis::nein; });
    if (alt == neue.end()) alt = neue.begin();
    // Only dropped refusals are counted; satz reports them as further refusals.
    if (alt->art == TSuchEreignis::nein) ++ausgelassen;
    neue.erase(alt);
  }
  TEreignis e;
  e.art = a;
  e.zaehler = zaehler;
  e.versuchNr = versuchNr;
  e.knoten = index;
  if (worte) {
    e.worte = *worte;
    e.mitWorten = true;
  }
  neue.push_back(std::move(e));
}

void TSuchAufzeichnung::ereignis(TSuchEreignis a, int32_t zaehler, int32_t versuchNr, const TBackOne& l) {
  // The protocol sees every event, before any limit or filter applies.
  if (protokoll) protokoll(a, zaehler, versuchNr);
  ++aenderungen;
  // A demonstration keeps the words of every event; a plain run only those of stored nodes.
  const bool demo = mitTexten && l.laufSteuerung().demoAktiv();
  // Words cost a call to the solver, so they are fetched only for a stored node or in a
  // demonstration, and never when texts are off.
  const auto worteWenn = [&](bool noetig, TZugWorte& w) -> const TZugWorte* {
    if (!mitTexten || !(noetig || demo)) return nullptr;
    w = l.zugWorte(zaehler, versuchNr);
    return &w;
  };
  TZugWorte worte;
  switch (a) {
    case TSuchEreignis::nein: {
      ++werte.abgelehnt;
      tiefeZaehlen(versuchNr);
      const int32_t eltern = elternKnoten();
      // A refusal is stored only under a stored parent and below its limit; it never goes on the
      // path.
      const bool speichern = !knoten.empty() && eltern >= 0 && werte.abgelehnteGespeichert < maxAbgelehnte;
      const TZugWorte* w = worteWenn(speichern, worte);
      const int32_t index = speichern ? knotenAnlegen(TKnotenArt::abgelehnt, zaehler, versuchNr, w) : -1;
      merken(a, zaehler, versuchNr, index, w, demo);
      break;
    }
    case TSuchEreignis::zug: {
      ++werte.gezogen;
      tiefeZaehlen(versuchNr);
      const int32_t eltern = elternKnoten();
      // Beyond the limit (or below a node that was not stored) the tree only counts.
      const bool speichern = !knoten.empty() && eltern >= 0 && werte.zuegeGespeichert < maxZuege;
      const TZugWorte* w = worteWenn(speichern, worte);
      const int32_t index = speichern ? knotenAnlegen(TKnotenArt::gezogen, zaehler, versuchNr, w) : -1;
      // Only a stored move is marked as on the path; its take-back clears the mark.
      if (index >= 0) knoten[static_cast<size_t>(index)].aufWeg = true;
      // Nothing below an unstored move is stored: its depths are only counted, unless every
      // event is wanted (a demonstration, the workload's protocol).
      if (index < 0 && !demo && !protokoll) nurZaehlen = true;
      merken(a, zaehler, versuchNr, index, w, demo);
      // A stored move's words are its node's; only a move beyond the stored ones keeps its own.
      TWegSchritt schritt{zaehler, versuchNr, index, w != nullptr && index < 0, {}, {}};
      if (schritt.mitWorten) {
        schritt.text = w->zug;
        schritt.kurz = w->kurz;
      }
      pfad.push_back(std::move(schritt));
      // The path length is the depth reached, so tiefste follows it.
      werte.tiefste = std::max(werte.tiefste, static_cast<int32_t>(pfad.size()));
      break;
    }
    case TSuchEreignis::ziel: {
      ++werte.ziele;
      // Every move of the path belongs to this solution; above a node that is marked already
      // everything is marked.
      for (auto it = pfad.rbegin(); it != pfad.rend(); ++it) {
        if (it->knoten < 0) continue;
        TKnoten& k = knoten[static_cast<size_t>(it->knoten)];
        if (k.loesung) break;
        k.loesung = true;
      }
      // The root belongs to every solution.
      if (!knoten.empty()) knoten.front().loesung = true;
      const int32_t index = pfad.empty() ? -1 : pfad.back().knoten;
      merken(a, zaehler, versuchNr, index, nullptr, demo);
      // The goal's running number, which satz shows as the solution number.
      neue.back().loesung = werte.ziele;
      break;
    }
    case TSuchEreignis::schranke: {
      ++werte.geschnitten;
      const int32_t index = pfad.empty() ? -1 : pfad.back().knoten;
      // A cut marks the node of the current move; the solver's bound text is fetched only when it
      // can be shown or kept with a stored node.
      if (index >= 0) knoten[static_cast<size_t>(index)].geschnitten = true;
      merken(a, zaehler, versuchNr, index, nullptr, demo);
      if (mitTexten && (demo || index >= 0)) neue.back().schranke = l.schrankeText();
      break;
    }
    case TSuchEreignis::zurueck: {
      ++werte.zurueckgenommen;
      const int32_t index = pfad.empty() ? -1 : pfad.back().knoten;
      if (index >= 0) {
        TKnoten& k = knoten[static_cast<size_t>(index)];
        k.aufWeg = false;
        k.zurueck = true;
      }
      // Reported before it is taken back: the move is still made, its words are the path's.
      const TZugWorte* w = nullptr;
      if (demo && !pfad.empty()) {
        const TWegSchritt& s = pfad.back();
        if (s.mitWorten) {
          worte.zug = s.text;
          worte.kurz = s.kurz;
        } else if (s.knoten >= 0) {
          worte.zug = zugVon(s.knoten);
          worte.kurz = kurz(s.knoten);
        } else {
          // A move neither stored nor worded: the solver is asked while the move is still made.
          worte = l.wegWorte(zaehler, versuchNr);
        }
        w = &worte;
      }
      merken(a, zaehler, versuchNr, index, w, demo);
      // Popped only after merken, so the node index and words above still refer to the move taken
      // back.
      if (!pfad.empty()) pfad.pop_back();
      break;
    }
  }
}

// Fixed names of the events that do not follow the language; a value outside the enumeration gives
// an empty string.
const char* ereignisName(TSuchEreignis art) {
  switch (art) {
    case TSuchEreignis::nein: return "nein";
    case TSuchEreignis::zug: return "zug";
    case TSuchEreignis::ziel: return "ziel";
    case TSuchEreignis::schranke: return "schranke";
    case TSuchEreignis::zurueck: return "zurueck";
  }
  return "";
}
