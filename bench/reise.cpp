// reise beste|rund|naechster DATEI: the shortest journey from start to destination, the
// shortest round trip from the start, or the round trip of the nearest-neighbour rule from the
// start, on the distance matrix of the file. The file holds "n start ziel" and then n lines of
// n whole numbers, line i the distances from place i to places 1..n (0: no road), checked as
// the page checks its matrix. Prints "<length> <places joined by ,>" (a round trip ends with the
// start again), or "-" when there is no such journey (or start = destination for beste), or
// when the rule gets stuck. With --vergleich a plain recursion over a bit set of visited places,
// with the same order and bound, is timed beside the exact searches; beside the rule the exact
// round trip runs, and the rule's steps (moves), the backtracking's moves and both times go to
// standard error.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/Arbeit.h"
#include "bench/Vergleich.h"
#include "lib/ganzeZahl.h"
#include "lib/leseDatei.h"
#include "puzzles/matrixReise.h"
#include "puzzles/naechsterNachbar.h"

namespace {
struct TAufgabe {
  int32_t n = 0;
  int32_t start = 0;
  int32_t ziel = 0;
  TMatrix matrix{};
};

struct TErgebnis {
  int32_t laenge = 0;
  std::vector<int32_t> orte;  // empty: no journey
  bool operator==(const TErgebnis&) const = default;
};

std::string ausgabe(const TErgebnis& e) {
  if (e.orte.empty()) return "-";
  std::string s = std::to_string(e.laenge) + " ";
  for (std::size_t i = 0; i < e.orte.size(); ++i) s += (i ? "," : "") + std::to_string(e.orte[i]);
  return s;
}

// Reads the file; returns the message of the first fault, or an empty text.
std::string lesen(const std::string& datei, TAufgabe& a) {
  std::ifstream f;
  if (auto grund = leseDatei::oeffnen(datei, f)) return leseDatei::meldung(datei, *grund);
  std::vector<std::string> woerter;
  for (std::string w; woerter.size() <= 3 + reiseMaxOrte * reiseMaxOrte && f >> w;) woerter.push_back(w);
  if (woerter.size() < 3 || !arbeiten::ganzzahl(woerter[0], a.n) || !arbeiten::ganzzahl(woerter[1], a.start) ||
      !arbeiten::ganzzahl(woerter[2], a.ziel))
    return "Die erste Zeile muss \"n start ziel\" enthalten";
  if (a.n < 1 || a.n > reiseMaxOrte) return "Die Anzahl der Orte muss zwischen 1 und 10 liegen";
  if (a.start < 1 || a.start > a.n || a.ziel < 1 || a.ziel > a.n) return "Start und Ziel müssen Orte von 1 bis n sein";
  if (woerter.size() != static_cast<std::size_t>(3 + a.n * a.n)) return "Die Matrix muss n Zeilen zu n Zahlen haben";
  // Line i holds the distances from place i: the page's column i.
  const auto zelle = [&](int32_t i, int32_t j) { return woerter[static_cast<std::size_t>(3 + (i - 1) * a.n + (j - 1))]; };
  if (auto fehler = reiseMatrixPruefen(a.n, zelle)) return *fehler;
  for (int32_t i = 1; i <= a.n; ++i)
    for (int32_t j = 1; j <= a.n; ++j) a.matrix[static_cast<std::size_t>(matrixIndex(i, j))] = *ganzeZahl::lesen(zelle(i, j));
  return {};
}

TErgebnis mitEngine(const TAufgabe& a) {
  TReiseBacktrack r(a.matrix, a.n, a.start, a.ziel);
  bool erfolgreich = false;
  r.sucheBesteLoesung(erfolgreich);
  if (!erfolgreich) return {};
  return {r.aktuellBesterWert, reiseOrte(a.start, *r.besteLoesung)};
}

// The plain twin: the same order of places and the same bound, on a bit set and an array.
class TSchlicht {
 public:
  explicit TSchlicht(const TAufgabe& a) : a(a), alle(static_cast<uint32_t>((1u << (a.n + 1)) - 2)) {}

  TErgebnis suchen() {
    beste = 2147483647;
    besterWeg.clear();
    weg[0] = a.start;
    suche(a.start, 1u << a.start, 0, 1);
    if (besterWeg.empty()) return {};
    return {beste, besterWeg};
  }

 private:
  void suche(int32_t pos, uint32_t besucht, int32_t laenge, int tiefe) {
    const bool rund = a.start == a.ziel;
    for (int32_t c = 1; c <= a.n; ++c) {
      const int32_t d = a.matrix[static_cast<std::size_t>(matrixIndex(pos, c))];
      if (d == 0) continue;
      const bool schliesst = rund && c == a.ziel && besucht == alle;
      if ((besucht & (1u << c)) && !schliesst) continue;
      const int32_t l = laenge + d;
      if (l >= beste) continue;
      weg[tiefe] = c;
      if (rund ? schliesst : c == a.ziel) {
        beste = l;
        besterWeg.assign(weg, weg + tiefe + 1);
      } else {
        suche(c, besucht | (1u << c), l, tiefe + 1);
      }
    }
  }

  const TAufgabe& a;
  uint32_t alle;
  int32_t beste = 2147483647;
  int32_t weg[reiseMaxOrte + 2] = {};
  std::vector<int32_t> besterWeg;
};

// The nearest-neighbour round trip from the start; with --vergleich beside the exact one.
int naechster(TAufgabe& a) {
  a.ziel = a.start;
  TNaechsterNachbar nn(a.matrix, a.n, a.start);
  const bool rundreise = nn.suchen();
  std::printf("%s\n", ausgabe(rundreise ? TErgebnis{nn.laenge, nn.orte} : TErgebnis{}).c_str());
  if (!arbeiten::vergleich()) return 0;
  TZugZaehler& zaehler = TLaufSteuerung::still().zugZaehler;
  const int64_t vorher = zaehler.gemacht;
  const TErgebnis exakt = mitEngine(a);
  const int64_t zuege = zaehler.gemacht - vorher;
  if (rundreise) std::fprintf(stderr, "%s\n", naechsterNachbarVergleich(nn.laenge, exakt.laenge).c_str());
  arbeiten::schrittVergleich(
      "reise naechster", "Nächster Nachbar", nn.schritte, zuege,
      [&] { TNaechsterNachbar(a.matrix, a.n, a.start).suchen(); }, [&] { mitEngine(a); });
  return 0;
}

int reise(const TArgumente& argumente) {
  if (argumente.size() != 2 || (argumente[0] != "beste" && argumente[0] != "rund" && argumente[0] != "naechster"))
    return arbeiten::aufrufFehlerMelden();
  TAufgabe a;
  if (const std::string fehler = lesen(argumente[1], a); !fehler.empty()) {
    std::fprintf(stderr, "%s\n", fehler.c_str());
    return 1;
  }
  if (argumente[0] == "naechster") return naechster(a);
  const bool rund = argumente[0] == "rund";
  if (rund) a.ziel = a.start;
  if (!rund && a.start == a.ziel) {
    std::printf("-\n");
    return 0;
  }
  const TErgebnis e = mitEngine(a);
  std::printf("%s\n", ausgabe(e).c_str());
  if (arbeiten::vergleich()) {
    TSchlicht schlicht(a);
    if (!(schlicht.suchen() == e)) {
      std::fprintf(stderr, "Abweichung: die schlichte Rekursion ergibt %s\n", ausgabe(schlicht.suchen()).c_str());
      return 1;
    }
    arbeiten::zeitVergleich(rund ? "reise rund" : "reise beste", [&] { mitEngine(a); }, [&] { schlicht.suchen(); });
  }
  return 0;
}
}  // namespace

KNOBELWERK_ARBEIT("reise", "reise beste|rund|naechster DATEI", reise);
