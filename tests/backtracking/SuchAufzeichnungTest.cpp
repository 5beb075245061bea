#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "backtracking/backclss.h"
#include "backtracking/suchAufzeichnung.h"

namespace {

// Two candidates per level; the rules are lambdas over the counters played so far.
class TMiniSuche : public TBacktrack {
 public:
  explicit TMiniSuche(bool m) : TBacktrack(m) {}
  std::vector<int32_t> gespielt;
  std::function<bool(const std::vector<int32_t>&, int32_t)> moeglich;
  std::function<bool(const std::vector<int32_t>&)> ziel;
  std::function<int32_t(const std::vector<int32_t>&)> bewertung = [](const std::vector<int32_t>& g) {
    return static_cast<int32_t>(g.size());
  };
  void ziehen(int32_t z, int32_t) override { gespielt.push_back(z); }
  void zugZurueck(int32_t, int32_t) override { gespielt.pop_back(); }
  bool zugMoeglich(int32_t z, int32_t) override { return moeglich(gespielt, z); }
  bool zielErreicht(int32_t) override { return ziel(gespielt); }
  bool allesVersucht(int32_t z) override { return z == 1; }
  int32_t bewerteLoesung(TListe&) override { return bewertung(gespielt); }
  TZugWorte zugWorte(int32_t z, int32_t v) const override {
    return {"Kandidat " + std::to_string(z) + " nach " + std::to_string(gespielt.size()) + " Zügen in Tiefe " +
                std::to_string(v),
            std::to_string(z), {}, {}};
  }
};

int32_t summe(const std::vector<int32_t>& g, int32_t plus0, int32_t plus1) {
  int32_t s = 0;
  for (int32_t z : g) s += z == 0 ? plus0 : plus1;
  return s;
}

enum class TSucheArt { eine, alle, beste };

struct TFall {
  const char* name;
  TSucheArt art;
  std::function<void(TMiniSuche&)> einrichten;
  std::vector<std::string> ereignisse;  // "<versuchNr> <zaehler> <event>"
};

std::vector<std::string> aufzeichnen(TMiniSuche& s, TSucheArt art, TSuchAufzeichnung& a) {
  std::vector<std::string> zeilen;
  a.protokoll = [&zeilen](TSuchEreignis e, int32_t z, int32_t v) {
    zeilen.push_back(std::to_string(v) + " " + std::to_string(z) + " " + ereignisName(e));
  };
  TLaufSteuerung::still().beobachter = &a;
  bool erfolgreich = false;
  switch (art) {
    case TSucheArt::eine: s.sucheEineLoesung(erfolgreich); break;
    case TSucheArt::alle: s.sucheAlleLoesungen(erfolgreich); break;
    case TSucheArt::beste: s.sucheBesteLoesung(erfolgreich); break;
  }
  TLaufSteuerung::still().beobachter = nullptr;
  return zeilen;
}

const std::vector<TFall>& faelle() {
  static const std::vector<TFall> f = {
      {"ErsteLoesung", TSucheArt::eine,
       [](TMiniSuche& s) {
         s.moeglich = [](const std::vector<int32_t>& g, int32_t) { return g.size() < 2; };
         s.ziel = [](const std::vector<int32_t>& g) { return g == std::vector<int32_t>{1, 0}; };
       },
       {"0 0 zug", "1 0 zug", "2 0 nein", "2 1 nein", "1 0 zurueck", "1 1 zug", "2 0 nein", "2 1 nein", "1 1 zurueck",
        "0 0 zurueck", "0 1 zug", "1 0 zug", "1 0 ziel"}},
      {"AlleLoesungen", TSucheArt::alle,
       [](TMiniSuche& s) {
         s.moeglich = [](const std::vector<int32_t>& g, int32_t) { return g.size() < 2; };
         s.ziel = [](const std::vector<int32_t>& g) { return g.size() == 2; };
       },
       {"0 0 zug", "1 0 zug", "1 0 ziel", "1 0 zurueck", "1 1 zug", "1 1 ziel", "1 1 zurueck", "0 0 zurueck", "0 1 zug",
        "1 0 zug", "1 0 ziel", "1 0 zurueck", "1 1 zug", "1 1 ziel", "1 1 zurueck", "0 1 zurueck"}},
      {"BesteLoesung", TSucheArt::beste,
       [](TMiniSuche& s) {
         // Candidate 0 adds 1, candidate 1 adds 2; possible while the sum stays at most 2.
         s.moeglich = [](const std::vector<int32_t>& g, int32_t z) { return summe(g, 1, 2) + (z == 0 ? 1 : 2) <= 2; };
         s.ziel = [](const std::vector<int32_t>& g) { return summe(g, 1, 2) == 2; };
       },
       {"0 0 zug", "1 0 zug", "1 0 ziel", "1 0 zurueck", "1 1 nein", "0 0 zurueck", "0 1 zug", "0 1 ziel",
        "0 1 zurueck"}},
      {"SchrankeSchneidet", TSucheArt::beste,
       [](TMiniSuche& s) {
         // The other order: the second path's first move is no better than the best found.
         s.moeglich = [](const std::vector<int32_t>& g, int32_t z) { return summe(g, 2, 1) + (z == 0 ? 2 : 1) <= 2; };
         s.ziel = [](const std::vector<int32_t>& g) { return summe(g, 2, 1) == 2; };
       },
       {"0 0 zug", "0 0 ziel", "0 0 zurueck", "0 1 zug", "0 1 schranke", "0 1 zurueck"}},
  };
  return f;
}

TEST(SuchAufzeichnung, EreignisseDerDreiSuchen) {
  for (const TFall& f : faelle()) {
    SCOPED_TRACE(f.name);
    TMiniSuche s(true);
    f.einrichten(s);
    TSuchAufzeichnung a;
    EXPECT_EQ(aufzeichnen(s, f.art, a), f.ereignisse);
  }
}

TEST(SuchAufzeichnung, OhneBeobachterBleibtAllesStill) {
  TMiniSuche s(true);
  faelle().front().einrichten(s);
  TSuchAufzeichnung a;
  bool erfolgreich = false;
  s.sucheEineLoesung(erfolgreich);  // no observer attached
  EXPECT_TRUE(erfolgreich);
  EXPECT_FALSE(a.hatBaum());
  EXPECT_EQ(a.zahlen().gezogen, 0);
}

TEST(SuchAufzeichnung, BaumWegUndZahlen) {
  TMiniSuche s(false);
  faelle()[1].einrichten(s);  // all solutions of two levels
  TSuchAufzeichnung a;
  aufzeichnen(s, TSucheArt::alle, a);
  const auto& k = a.alleKnoten();
  ASSERT_EQ(k.size(), 7u);  // the root and six moves
  EXPECT_EQ(k[0].kinder.size(), 2u);
  for (size_t i = 1; i < k.size(); ++i) {
    EXPECT_TRUE(k[i].zurueck) << i;
    EXPECT_FALSE(k[i].aufWeg) << i;
    EXPECT_TRUE(k[i].loesung) << i;  // every path here ends in a solution
  }
  // The text is asked in the state before the move.
  EXPECT_EQ(k[2].text, "Kandidat 0 nach 1 Zügen in Tiefe 1");
  EXPECT_TRUE(a.weg().empty());
  const auto& z = a.zahlen();
  EXPECT_EQ(z.gezogen, 6);
  EXPECT_EQ(z.zurueckgenommen, 6);
  EXPECT_EQ(z.ziele, 4);
  EXPECT_EQ(z.tiefste, 2);
  EXPECT_EQ(z.jeTiefe, (std::vector<int64_t>{2, 4}));
  EXPECT_FALSE(a.laeuft());
}

TEST(SuchAufzeichnung, ErsteLoesungBleibtAlsWegStehen) {
  TMiniSuche s(true);
  faelle()[0].einrichten(s);
  TSuchAufzeichnung a;
  aufzeichnen(s, TSucheArt::eine, a);
  ASSERT_EQ(a.weg().size(), 2u);
  EXPECT_EQ(a.weg()[0].text, "Kandidat 1 nach 0 Zügen in Tiefe 0");
  const auto& k = a.alleKnoten();
  const int32_t blatt = a.aktuellerKnoten();
  ASSERT_GT(blatt, 0);
  EXPECT_TRUE(k[static_cast<size_t>(blatt)].aufWeg);
  EXPECT_TRUE(k[static_cast<size_t>(blatt)].loesung);
  int abgelehnt = 0;
  for (const auto& n : k) abgelehnt += n.art == TSuchAufzeichnung::TKnotenArt::abgelehnt;
  EXPECT_EQ(abgelehnt, 4);
  EXPECT_EQ(a.zahlen().abgelehnt, 4);
}

TEST(SuchAufzeichnung, GrenzeSpeichertNurDieErstenKnoten) {
  for (const int32_t grenze : {0, 3, 100}) {
    SCOPED_TRACE(grenze);
    TMiniSuche s(true);
    faelle()[0].einrichten(s);
    TSuchAufzeichnung a(grenze);
    const size_t ereignisse = aufzeichnen(s, TSucheArt::eine, a).size();
    EXPECT_EQ(ereignisse, 13u);  // the protocol sees everything, stored or not
    const int64_t gesamt = a.zahlen().knotenGesamt;
    EXPECT_EQ(gesamt, 9);  // five moves and four refusals
    EXPECT_EQ(static_cast<int64_t>(a.alleKnoten().size()) - 1, std::min<int64_t>(grenze, gesamt));
    // The path is known beyond the limit, with its texts.
    ASSERT_EQ(a.weg().size(), 2u);
    EXPECT_EQ(a.weg()[1].text, "Kandidat 0 nach 1 Zügen in Tiefe 1");
  }
}

}  // namespace
