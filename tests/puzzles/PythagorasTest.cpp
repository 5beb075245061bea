/*
 * Unit tests of the Pythagoras backtracking search without a GUI. PythLauf builds a search from
 * given letters and a sought letter, connects it to a script control and records the last
 * displayed memo. An independent breadth-first search, kuerzesteKette, gives the shortest chain
 * length to compare against. The tests cover fixed chains, every pair and sought piece, the lines
 * shown during a demonstration, and stopping or ending a demo part-way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzles/Pythagoras.h"
#include "support/SkriptSteuerung.h"

namespace {

using TZeilen = std::vector<std::string>;
const std::string stuecke = "abchpq";

// steuerung is declared before pyth, so it exists when pyth is built and handed to it. The anzeige
// callback overwrites memo on every display.
struct PythLauf {
  TSkriptSteuerung steuerung;
  TPythBacktrack pyth;
  TZeilen memo;
  bool erfolgreich = false;

  PythLauf(const std::string& gegeben, char gesucht) : pyth(pythMenge(gegeben), static_cast<char16_t>(gesucht)) {
    pyth.laufSteuerungSetzen(steuerung);
    pyth.anzeige = [this](const TZeilen& z) { memo = z; };
  }
  void suchen() { pyth.sucheBesteLoesung(erfolgreich); }
  // Walks the best solution list and collects each move's relation number; for "ah" to 'q' this
  // gives {4, 1}.
  std::vector<int32_t> regeln() {
    std::vector<int32_t> r;
    TListe& l = *pyth.besteLoesung;
    for (l.reset(); !l.endpos(); l.advance()) r.push_back(static_cast<TZug*>(l.getElem())->ziehen.zaehler);
    return r;
  }
};

// Length of the shortest chain, found independently by trying all chains of growing length.
int kuerzesteKette(const std::string& gegeben, char gesucht) {
  // Each relation as its three pieces, indexed like the search's relation numbers: index 4 is a,
  // h, p and index 1 is h, p, q.
  static const char* const regeln[] = {"abc", "hpq", "acp", "bcq", "ahp", "bhq", "cpq"};
  // Level laenge holds every set of known letters reachable with exactly laenge applied relations.
  std::vector<std::string> stufe = {gegeben};
  for (int laenge = 0; laenge <= 7; ++laenge) {
    std::vector<std::string> naechste;
    for (const std::string& bekannt : stufe) {
      // The first level that contains the sought letter gives the shortest length. For "ab" to
      // 'c', level 0 fails, and relation "abc" yields "abc" at level 1, which returns 1.
      if (bekannt.find(gesucht) != std::string::npos) return laenge;
      for (const char* r : regeln) {
        std::string neu = bekannt;
        int gekannt = 0;
        for (const char* c = r; *c; ++c) {
          if (bekannt.find(*c) != std::string::npos) ++gekannt;
          else neu += *c;
        }
        // A relation applies only with exactly two of its three pieces known, and it adds the
        // third; with three known it adds nothing and is skipped.
        if (gekannt == 2) naechste.push_back(neu);
      }
    }
    stufe = naechste;
  }
  // The levels ran empty, for example "aq": no relation holds both a and q, so none ever has two
  // known pieces.
  return -1;
}

TEST(Pythagoras, KuerzesteKetten) {
  struct Fall {
    std::string gegeben;
    char gesucht;
    TZeilen zeilen;
  };
  const Fall faelle[] = {
      {"ab", 'c', {"1: a^2+b^2=c^2"}},
      {"ah", 'q', {"1: a^2=h^2+p^2", "2: h^2=p*q"}},
      // "c=p+q", "a^2=c*p" is just as short but comes later in the candidate order.
      {"pq", 'a', {"1: h^2=p*q", "2: a^2=h^2+p^2"}},
  };
  for (const Fall& f : faelle) {
    PythLauf lauf(f.gegeben, f.gesucht);
    lauf.suchen();
    EXPECT_TRUE(lauf.erfolgreich);
    TZeilen erwartet = {"Die Sätze sind in folgender", "Reihenfolge anzuwenden:"};
    erwartet.insert(erwartet.end(), f.zeilen.begin(), f.zeilen.end());
    EXPECT_EQ(lauf.pyth.pythListenAusgabe(*lauf.pyth.besteLoesung), erwartet) << f.gegeben << "->" << f.gesucht;
    EXPECT_EQ(lauf.pyth.bekannteStuecke, lauf.pyth.startStuecke);  // every move was taken back
  }
}

TEST(Pythagoras, JedesPaarJedesGesuchteStueck) {
  for (size_t i = 0; i < stuecke.size(); ++i) {
    for (size_t j = i + 1; j < stuecke.size(); ++j) {
      const std::string gegeben{stuecke[i], stuecke[j]};
      // These three pairs share no relation, so nothing at all can be derived from them.
      const bool ohneGemeinsameRegel = gegeben == "aq" || gegeben == "bp" || gegeben == "ch";
      for (const char gesucht : stuecke) {
        if (gegeben.find(gesucht) != std::string::npos) continue;
        PythLauf lauf(gegeben, gesucht);
        lauf.suchen();
        const int laenge = kuerzesteKette(gegeben, gesucht);
        EXPECT_EQ(lauf.erfolgreich, !ohneGemeinsameRegel) << gegeben << "->" << gesucht;
        EXPECT_EQ(laenge, ohneGemeinsameRegel ? -1 : static_cast<int>(lauf.regeln().size()))
            << gegeben << "->" << gesucht;
        if (ohneGemeinsameRegel) continue;
        // The chain really works: each relation has exactly two known pieces when applied.
        Tset bekannt = pythMenge(gegeben);
        for (const int32_t r : lauf.regeln()) {
          // The relation must have exactly two known pieces when applied, and the or-assignment
          // then adds its third piece.
          EXPECT_EQ((lauf.pyth.Regelfeld[r] & bekannt).count(), 2u);
          bekannt |= lauf.pyth.Regelfeld[r];
        }
        // Tset is indexed by the character code of the piece letter.
        EXPECT_TRUE(bekannt.test(static_cast<unsigned char>(gesucht)));
        EXPECT_EQ(lauf.pyth.aktuellBesterWert, laenge);
      }
    }
  }
}

TEST(Pythagoras, DemonstrationZeigtDieGeradeVersuchteKette) {
  PythLauf lauf("ah", 'q');
  lauf.steuerung.demo = true;
  std::vector<TZeilen> gesehen;
  // Records the memo at each pause, so gesehen holds what the user saw after every step and
  // take-back.
  lauf.steuerung.beiPause = [&](int) { gesehen.push_back(lauf.memo); };
  lauf.suchen();
  ASSERT_GE(gesehen.size(), 2u);
  EXPECT_EQ(lauf.steuerung.pausen % 2, 0);  // every move is taken back, each step pauses
  const TZeilen kopf = {"Die Sätze sind in folgender", "Reihenfolge anzuwenden:"};
  // a, h: relation 4 (a, h, p) is the first applicable one.
  TZeilen erste = kopf;
  erste.push_back("1: a^2=h^2+p^2");
  EXPECT_EQ(gesehen[0], erste);
  EXPECT_EQ(gesehen.back(), kopf);  // the last take-back leaves an empty chain
  EXPECT_EQ(lauf.regeln(), (std::vector<int32_t>{4, 1}));
}

TEST(Pythagoras, AbbruchUndEndeMachenDenRestStill) {
  for (const bool abbrechen : {false, true}) {
    PythLauf lauf("pq", 'a');
    lauf.steuerung.demo = true;
    int spaeter = 0;
    // At the second pause, either the search is aborted or the demo is switched off, and anzeige
    // is replaced by a counter. No later pause and no later display may follow, and the known
    // pieces must be restored.
    lauf.steuerung.beiPause = [&](int n) {
      if (n != 2) return;
      if (abbrechen) lauf.pyth.abbruch = true;
      else lauf.steuerung.demo = false;
      lauf.pyth.anzeige = [&](const TZeilen&) { ++spaeter; };
    };
    lauf.suchen();
    EXPECT_EQ(lauf.steuerung.pausen, 2);
    EXPECT_EQ(spaeter, 0);
    EXPECT_EQ(lauf.pyth.bekannteStuecke, lauf.pyth.startStuecke);
    if (!abbrechen) {
      // With the demo merely switched off, the search still finishes and keeps the chain h, p, q
      // then a, h, p.
      EXPECT_EQ(lauf.regeln(), (std::vector<int32_t>{1, 4}));
    }
  }
}

}  // namespace
