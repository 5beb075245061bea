/*
 * Maps the measurement tasks and their variants to argument words and window texts, checks a size
 * range per task, and runs single measurement points. Every point goes through lauf, which
 * attaches the run control, times the solver's search and takes the move counts as the difference
 * of the run control's counters before and after. abbrechen may be called from inside a running
 * search: it reaches the solver through laufend and sets gestoppt, so that point and every later
 * call return nothing. Sudokus are measured one field at a time by sudokuMessen, not by messen.
 */
#include "puzzles/Messreihe.h"

#include <chrono>

#include "lib/uebersetzung.h"
#include "lib/zufall.h"
#include "puzzles/Dame.h"
#include "puzzles/Springer.h"
#include "puzzles/matrixReise.h"
#include "sudoku/Sudoku.h"
#include "sudoku/SudokuBlatt.h"

namespace {
using V = TMessVariante;

// The order of the list must match the enum: messVariantenName indexes it by the variant's value,
// and messVarianten cuts it into slices by position. The word "eine" appears twice; it stays
// unambiguous because a word is only looked up among one task's variants.
const std::vector<TMessVarianteName>& alleVarianten() {
  static const std::vector<TMessVarianteName> liste{
      {V::eine, "eine", TEXT_MERKEN("Messreihe", "eine Lösung")},
      {V::alle, "alle", TEXT_MERKEN("Messreihe", "alle Lösungen")},
      {V::ohneRegel, "eine", TEXT_MERKEN("Messreihe", "ohne Warnsdorff-Regel")},
      {V::warnsdorff, "warnsdorff", TEXT_MERKEN("Messreihe", "mit Warnsdorff-Regel")},
      {V::beste, "beste", TEXT_MERKEN("Messreihe", "beste Reise mit Schranke")},
      {V::rund, "rund", TEXT_MERKEN("Messreihe", "alle Rundreisen")},
      {V::spaltenweise, "spaltenweise", TEXT_MERKEN("Messreihe", "spaltenweise")},
      {V::zeilenweise, "zeilenweise", TEXT_MERKEN("Messreihe", "zeilenweise")},
      {V::blockweise, "blockweise", TEXT_MERKEN("Messreihe", "blockweise")},
      {V::wenigste, "wenigste", TEXT_MERKEN("Messreihe", "wenigste Kandidaten zuerst")}};
  return liste;
}

constexpr TMessAufgabe alleAufgaben[] = {TMessAufgabe::damen, TMessAufgabe::springer, TMessAufgabe::reise,
                                         TMessAufgabe::sudoku};
}  // namespace

const std::vector<TMessVarianteName>& messVarianten(TMessAufgabe aufgabe) {
  // Slices by position: entries 0–1 for queens, 2–3 for the knight, 4–5 for the journey, 6 to the
  // end (four orders) for Sudoku.
  static const std::vector<TMessVarianteName> damen(alleVarianten().begin(), alleVarianten().begin() + 2);
  static const std::vector<TMessVarianteName> springer(alleVarianten().begin() + 2, alleVarianten().begin() + 4);
  static const std::vector<TMessVarianteName> reise(alleVarianten().begin() + 4, alleVarianten().begin() + 6);
  static const std::vector<TMessVarianteName> sudoku(alleVarianten().begin() + 6, alleVarianten().end());
  switch (aufgabe) {
    case TMessAufgabe::damen: return damen;
    case TMessAufgabe::springer: return springer;
    case TMessAufgabe::reise: return reise;
    // Sudoku also serves as the fallback after the switch, so every enum value returns a list.
    case TMessAufgabe::sudoku: break;
  }
  return sudoku;
}

const TMessVarianteName& messVariantenName(TMessVariante variante) {
  return alleVarianten()[static_cast<std::size_t>(variante)];
}

const std::string& messVariantenText(TMessVariante variante) {
  return uebersetzen("Messreihe", messVariantenName(variante).name);
}

const char* messAufgabenWort(TMessAufgabe aufgabe) {
  switch (aufgabe) {
    case TMessAufgabe::damen: return "damen";
    case TMessAufgabe::springer: return "springer";
    case TMessAufgabe::reise: return "reise";
    case TMessAufgabe::sudoku: break;
  }
  return "sudoku";
}

// Parses a task from its argument word by comparing it with messAufgabenWort of each task; an
// unknown word yields nothing.
std::optional<TMessAufgabe> messAufgabeLesen(const std::string& wort) {
  for (const TMessAufgabe a : alleAufgaben)
    if (wort == messAufgabenWort(a)) return a;
  return std::nullopt;
}

std::optional<TMessVariante> messVarianteLesen(TMessAufgabe aufgabe, const std::string& wort) {
  for (const TMessVarianteName& v : messVarianten(aufgabe))
    if (wort == v.wort) return v.variante;
  return std::nullopt;
}

TMessBereich messBereich(TMessAufgabe aufgabe) {
  switch (aufgabe) {
    case TMessAufgabe::damen: return {4, damenMaxGroesse};
    case TMessAufgabe::springer: return {5, 8};
    case TMessAufgabe::reise: return {4, reiseMaxOrte};
    case TMessAufgabe::sudoku: break;
  }
  // For Sudokus the range is the count of Sudokus, from 1 up to the list limit messMaxSudokus.
  return {1, static_cast<int32_t>(messMaxSudokus)};
}

std::optional<std::string> messBereichPruefen(TMessAufgabe aufgabe, int32_t von, int32_t bis) {
  const TMessBereich b = messBereich(aufgabe);
  // The range is checked before the order: for queens, von 3 gives the queens' message even when
  // von > bis.
  if (von < b.von || bis > b.bis) {
    // The Sudoku text is the default and is replaced for each of the other three tasks.
    const char* muster = TEXT_MERKEN("Messreihe", "Die Zahl der Sudokus muss zwischen %1 und %2 liegen");
    if (aufgabe == TMessAufgabe::damen) muster = TEXT_MERKEN("Messreihe", "Die Zahl der Damen muss zwischen %1 und %2 liegen");
    if (aufgabe == TMessAufgabe::springer)
      muster = TEXT_MERKEN("Messreihe", "Die Kantenlänge des Bretts muss zwischen %1 und %2 liegen");
    if (aufgabe == TMessAufgabe::reise) muster = TEXT_MERKEN("Messreihe", "Die Zahl der Orte muss zwischen %1 und %2 liegen");
    return text::arg(uebersetzen("Messreihe", muster), {text::zahl(b.von), text::zahl(b.bis)});
  }
  if (von > bis) return uebersetzen("Messreihe", "„von“ darf nicht größer als „bis“ sein");
  return std::nullopt;
}

TMessung::TMessung(TLaufSteuerung& lauf) : steuerung(lauf) {}

void TMessung::abbrechen() {
  gestoppt = true;
  // laufend is set only while lauf runs a search, so outside a search only gestoppt changes.
  if (laufend) laufend->abbruch = true;
}

template <class F>
std::optional<TMessPunkt> TMessung::lauf(TBackOne& s, int32_t groesse, F&& suche) {
  if (gestoppt) return std::nullopt;
  s.laufSteuerungSetzen(steuerung);
  // Nobody watches a measured search: the engine runs its plain loops, as the pages' plain runs.
  s.beobachtbar = false;
  // The run control's counters run on across points, so the counts are taken as differences from
  // this snapshot.
  const TZugZaehler vorher = steuerung.zugZaehler;
  // Published so that abbrechen, called from the event pump during suche(), can set this solver's
  // abbruch.
  laufend = &s;
  const auto start = std::chrono::steady_clock::now();
  TMessPunkt p;
  p.groesse = groesse;
  p.loesungen = suche();
  p.millisekunden = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  laufend = nullptr;
  // A solver may end its own search (the Sudoku after its second solution): only a cancel counts.
  if (gestoppt) return std::nullopt;
  // Example: gemacht 500 before and 620 after gives zuege 120.
  p.zuege = steuerung.zugZaehler.gemacht - vorher.gemacht;
  p.zuruecknahmen = steuerung.zugZaehler.zurueckgenommen - vorher.zurueckgenommen;
  return p;
}

std::optional<TMessPunkt> TMessung::messen(TMessAufgabe aufgabe, TMessVariante variante, int32_t groesse,
                                           uint64_t startwert) {
  bool erfolgreich = false;
  switch (aufgabe) {
    case TMessAufgabe::damen: {
      TDameAll d(groesse);
      // erfolgreich is shared by every branch's lambda; the lambda returns the point's solution
      // count.
      return lauf(d, groesse, [&]() -> int64_t {
        if (variante == V::eine) {
          d.sucheEineLoesung(erfolgreich);
          return erfolgreich ? 1 : 0;
        }
        // Only counted: 12 queens have 14,200 solutions, none of which is shown.
        d.loesungenBehalten = false;
        d.sucheAlleLoesungen(erfolgreich);
        return d.loesungsAnzahl;
      });
    }
    case TMessAufgabe::springer: {
      // Any variant other than warnsdorff runs the knight without the rule.
      TSpringerAll s(groesse, nullptr, variante == V::warnsdorff);
      return lauf(s, groesse, [&]() -> int64_t {
        s.sucheEineLoesung(erfolgreich);
        return erfolgreich ? 1 : 0;
      });
    }
    case TMessAufgabe::reise: {
      // Seeding right before drawing makes the matrix depend on startwert alone, so equal start
      // values give equal places.
      zufall::startwertSetzen(startwert);
      const TMatrix matrix = reiseZufallsMatrix();
      TReiseBacktrack r(matrix, groesse, 1, 1);
      return lauf(r, groesse, [&]() -> int64_t {
        if (variante == V::beste) {
          r.sucheBesteLoesung(erfolgreich);
        } else {
          // Up to 9! round trips on ten places: only counted.
          r.loesungenBehalten = false;
          r.sucheAlleLoesungen(erfolgreich);
        }
        // For both variants the point reports the solver's own solution count.
        return r.loesungsAnzahl;
      });
    }
    case TMessAufgabe::sudoku: break;
  }
  // Reached for the Sudoku task; Sudokus are measured with sudokuMessen.
  return std::nullopt;
}

std::optional<TMessPunkt> TMessung::sudokuMessen(TMessVariante variante, const TSudokuFeld& feld, int32_t nummer) {
  // zeilenweise is also the order for the wenigste variant, which only adds wenigsteZuerst.
  TSudokuReihenfolge reihe = TSudokuReihenfolge::zeilenweise;
  if (variante == V::spaltenweise) reihe = TSudokuReihenfolge::spaltenweise;
  if (variante == V::blockweise) reihe = TSudokuReihenfolge::blockweise;
  TSudokuBackAll s(feld, reihe);
  s.wenigsteZuerst = variante == V::wenigste;
  std::optional<TMessPunkt> p = lauf(s, nummer, [&]() -> int64_t {
    // The calling order of the page's "Backtracking" alone.
    return s.nurPerBacktrackingLoesen();
  });
  // The run control's counts are replaced by the solver's trial count, and take-backs are reported
  // as zero.
  if (p) {
    p->zuege = s.anzVersuche;
    p->zuruecknahmen = 0;
  }
  return p;
}

std::vector<TSudokuFeld> TMessung::sudokusErzeugen(int32_t anzahl, std::optional<TStufe> stufe) {
  std::vector<TSudokuFeld> felder;
  // After a cancel no generation starts; otherwise the generated sheets' tasks are copied out.
  if (gestoppt) return felder;
  for (const TBlattSudoku& b : sudokuBlatt::erzeugen(anzahl, stufe, gestoppt, steuerung)) felder.push_back(b.aufgabe);
  return felder;
}
