#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "backtracking/backclss.h"
#include "backtracking/laufSteuerung.h"
#include "backtracking/suchAblauf.h"
#include "backtracking/suchAufzeichnung.h"

namespace {

// Two candidates per level (or up to letzter); the rules are lambdas over the counters played so far.
class TMiniSuche : public TBacktrack {
 public:
  explicit TMiniSuche(bool m) : TBacktrack(m) {}
  int32_t letzter = 1;
  std::vector<int32_t> gespielt;
  std::function<bool(const std::vector<int32_t>&, int32_t)> moeglich;
  std::function<bool(const std::vector<int32_t>&)> ziel;
  std::function<int32_t(const std::vector<int32_t>&)> bewertung = [](const std::vector<int32_t>& g) {
    return static_cast<int32_t>(g.size());
  };
  // Called after every move and take-back (a demonstration pauses there).
  std::function<void()> nachSchritt;
  void ziehen(int32_t z, int32_t) override {
    gespielt.push_back(z);
    if (nachSchritt) nachSchritt();
  }
  void zugZurueck(int32_t, int32_t) override {
    gespielt.pop_back();
    if (nachSchritt) nachSchritt();
  }
  bool zugMoeglich(int32_t z, int32_t) override { return moeglich(gespielt, z); }
  bool zielErreicht(int32_t) override { return ziel(gespielt); }
  bool allesVersucht(int32_t z) override { return z == letzter; }
  int32_t bewerteLoesung(TListe&) override { return bewertung(gespielt); }
  // The words depend on the state (the moves played before), as a real puzzle's do.
  TZugWorte zugWorte(int32_t z, int32_t v) const override {
    const bool geht = moeglich(gespielt, z);
    return {"Kandidat " + std::to_string(z) + " nach " + std::to_string(gespielt.size()) + " Zügen in Tiefe " +
                std::to_string(v),
            std::to_string(z), geht ? "" : "geht nicht", geht ? "" : "nein"};
  }
  // A made move of depth v followed v moves.
  TZugWorte wegWorte(int32_t z, int32_t v) const override {
    return {"Kandidat " + std::to_string(z) + " nach " + std::to_string(v) + " Zügen in Tiefe " + std::to_string(v),
            std::to_string(z), "", ""};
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

bool suchen(TMiniSuche& s, TSucheArt art) {
  bool erfolgreich = false;
  switch (art) {
    case TSucheArt::eine: s.sucheEineLoesung(erfolgreich); break;
    case TSucheArt::alle: s.sucheAlleLoesungen(erfolgreich); break;
    case TSucheArt::beste: s.sucheBesteLoesung(erfolgreich); break;
  }
  return erfolgreich;
}

std::vector<std::string> aufzeichnen(TMiniSuche& s, TSucheArt art, TSuchAufzeichnung& a) {
  std::vector<std::string> zeilen;
  a.protokoll = [&zeilen](TSuchEreignis e, int32_t z, int32_t v) {
    zeilen.push_back(std::to_string(v) + " " + std::to_string(z) + " " + ereignisName(e));
  };
  TLaufSteuerung::still().beobachter = &a;
  suchen(s, art);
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
  EXPECT_EQ(a.kinder(0).size(), 2u);
  for (size_t i = 1; i < k.size(); ++i) {
    EXPECT_TRUE(k[i].zurueck) << i;
    EXPECT_FALSE(k[i].aufWeg) << i;
    EXPECT_TRUE(k[i].loesung) << i;  // every path here ends in a solution
  }
  // The words are asked in the state before the move.
  EXPECT_EQ(a.text(2), "Kandidat 0 nach 1 Zügen in Tiefe 1");
  EXPECT_TRUE(a.weg().empty());
  const auto& z = a.zahlen();
  EXPECT_EQ(z.gezogen, 6);
  EXPECT_EQ(z.zurueckgenommen, 6);
  EXPECT_EQ(z.ziele, 4);
  EXPECT_EQ(z.tiefste, 2);
  EXPECT_EQ(z.jeTiefe, (std::vector<int64_t>{2, 4}));
  EXPECT_FALSE(a.laeuft());
}

// The nodes share one word buffer and link their children: each node must get back exactly its
// own label, reason and sentence, and its children in the order they were tried.
TEST(SuchAufzeichnung, KnotenBehaltenIhreWorteUndKinder) {
  TMiniSuche s(false);
  s.moeglich = [](const std::vector<int32_t>&, int32_t z) { return z == 0; };
  s.ziel = [](const std::vector<int32_t>& g) { return g.size() == 2; };
  TSuchAufzeichnung a;
  aufzeichnen(s, TSucheArt::alle, a);
  ASSERT_EQ(a.alleKnoten().size(), 5u);
  const auto kinder = [&a](int32_t k) { return std::vector<int32_t>(a.kinder(k).begin(), a.kinder(k).end()); };
  EXPECT_EQ(kinder(0), (std::vector<int32_t>{1, 4}));
  EXPECT_EQ(kinder(1), (std::vector<int32_t>{2, 3}));
  EXPECT_TRUE(kinder(2).empty());
  EXPECT_EQ(a.alleKnoten()[1].abgelehnte, 1);
  EXPECT_EQ(a.kurz(0), "S");
  EXPECT_EQ(a.text(0), "Start");
  EXPECT_EQ(a.kurz(2), "0");
  EXPECT_EQ(a.grundKurz(2), "");
  EXPECT_EQ(a.text(2), "Kandidat 0 nach 1 Zügen in Tiefe 1");
  EXPECT_EQ(a.kurz(3), "1");
  EXPECT_EQ(a.grundKurz(3), "nein");
  EXPECT_EQ(a.text(3), "Kandidat 1 nach 1 Zügen in Tiefe 1 (geht nicht)");
  EXPECT_EQ(a.zugVon(3), "Kandidat 1 nach 1 Zügen in Tiefe 1");
  EXPECT_EQ(a.text(4), "Kandidat 1 nach 0 Zügen in Tiefe 0 (geht nicht)");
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

// The limit counts moves; refusals are stored besides them (below stored moves), so a search
// that refuses much still shows its moves. The path beyond the limit gets its words when the
// search ends, from the solver's wegWorte.
TEST(SuchAufzeichnung, GrenzeZaehltZuegeZuerst) {
  struct TGrenzFall {
    int32_t grenze;
    size_t zuege;
    size_t abgelehnte;
  };
  // The first solution's events: moves 1, 2 (two refusals below it), 3 (two below it), 4, 5.
  for (const TGrenzFall f : {TGrenzFall{0, 0, 0}, TGrenzFall{3, 3, 4}, TGrenzFall{100, 5, 4}}) {
    SCOPED_TRACE(f.grenze);
    TMiniSuche s(true);
    faelle()[0].einrichten(s);
    TSuchAufzeichnung a(f.grenze);
    const size_t ereignisse = aufzeichnen(s, TSucheArt::eine, a).size();
    EXPECT_EQ(ereignisse, 13u);  // the protocol sees everything, stored or not
    EXPECT_EQ(a.zahlen().knotenGesamt, 9);  // five moves and four refusals
    size_t zuege = 0;
    size_t abgelehnte = 0;
    for (size_t i = 1; i < a.alleKnoten().size(); ++i)
      (a.alleKnoten()[i].art == TSuchAufzeichnung::TKnotenArt::gezogen ? zuege : abgelehnte) += 1;
    EXPECT_EQ(zuege, f.zuege);
    EXPECT_EQ(abgelehnte, f.abgelehnte);
    EXPECT_EQ(a.zahlen().zuegeGespeichert, static_cast<int64_t>(f.zuege));
    ASSERT_EQ(a.weg().size(), 2u);
    EXPECT_TRUE(a.weg()[1].mitWorten);
    EXPECT_EQ(a.weg()[1].text, "Kandidat 0 nach 1 Zügen in Tiefe 1");
    // The last event (the goal) got its words in the end state too.
    ASSERT_FALSE(a.juengste().empty());
    EXPECT_EQ(a.juengste().back().art, TSuchEreignis::ziel);
    EXPECT_EQ(suchAblauf::satz(a), "Ziel erreicht: Die Lösung steht.");
  }
}

// Below what it stores the recorder only counts (the engine counts in place): the figures and
// the path are the same as with every event reported.
TEST(SuchAufzeichnung, NurGezaehltGleicheZahlen) {
  const std::vector<TSucheArt> arten = {TSucheArt::eine, TSucheArt::alle, TSucheArt::beste, TSucheArt::beste};
  for (size_t i = 0; i < faelle().size(); ++i) {
    SCOPED_TRACE(faelle()[i].name);
    TMiniSuche s1(true);
    faelle()[i].einrichten(s1);
    TSuchAufzeichnung voll;
    aufzeichnen(s1, arten[i], voll);
    TMiniSuche s2(true);
    faelle()[i].einrichten(s2);
    TSuchAufzeichnung knapp(1);
    TLaufSteuerung::still().beobachter = &knapp;
    bool erfolgreich = false;
    switch (arten[i]) {
      case TSucheArt::eine: s2.sucheEineLoesung(erfolgreich); break;
      case TSucheArt::alle: s2.sucheAlleLoesungen(erfolgreich); break;
      case TSucheArt::beste: s2.sucheBesteLoesung(erfolgreich); break;
    }
    TLaufSteuerung::still().beobachter = nullptr;
    const auto& a = voll.zahlen();
    const auto& b = knapp.zahlen();
    EXPECT_EQ(b.gezogen, a.gezogen);
    EXPECT_EQ(b.zurueckgenommen, a.zurueckgenommen);
    EXPECT_EQ(b.abgelehnt, a.abgelehnt);
    EXPECT_EQ(b.ziele, a.ziele);
    EXPECT_EQ(b.geschnitten, a.geschnitten);
    EXPECT_EQ(b.tiefste, a.tiefste);
    EXPECT_EQ(b.knotenGesamt, a.knotenGesamt);
    EXPECT_EQ(b.jeTiefe, a.jeTiefe);
    ASSERT_EQ(knapp.weg().size(), voll.weg().size());
    for (size_t k = 0; k < voll.weg().size(); ++k) EXPECT_EQ(knapp.weg()[k].text, voll.weg()[k].text);
    EXPECT_EQ(knapp.zahlen().zuegeGespeichert, std::min<int64_t>(1, a.gezogen));
  }
}

// A run control in demonstration mode: every pause reads what the window would show, then ends
// the pause as the window does.
class TVorfuehrSteuerung : public TLaufSteuerung {
 public:
  explicit TVorfuehrSteuerung(TSuchAufzeichnung& a) : aufzeichnung(a) {
    demo = true;
    beobachter = &a;
  }
  void aufWeiterWarten(const bool&) override {
    saetze.push_back(suchAblauf::satz(aufzeichnung));
    const int32_t z = suchAblauf::aktuelleZeile(aufzeichnung);
    zeilen.push_back(z < 0 ? std::string() : suchAblauf::zeilen(aufzeichnung.suchArt())[static_cast<size_t>(z)]);
    aufzeichnung.pauseVorbei();
  }
  void ereignisseVerarbeiten() override {}
  void ereignisseSofortVerarbeiten() override {}
  void meldung(const std::string&) override {}
  TSuchAufzeichnung& aufzeichnung;
  std::vector<std::string> saetze;
  std::vector<std::string> zeilen;
};

// The search as a demonstration that pauses after every move and take-back, recorded.
struct TDemoLauf {
  TSuchAufzeichnung a;
  TVorfuehrSteuerung lauf{a};
  bool vorfuehren(TMiniSuche& s, TSucheArt art) {
    s.laufSteuerungSetzen(lauf);
    s.nachSchritt = [&] { lauf.aufWeiterWarten(s.abbruch); };
    return suchen(s, art);
  }
};

// At every pause of a demonstration: one sentence on what happened since the last pause (the
// refusals just before included) and the Ablauf line of the last event.
TEST(SuchAufzeichnung, SatzUndAblaufzeileJePause) {
  TMiniSuche s(true);
  faelle()[0].einrichten(s);
  TDemoLauf demo;
  const auto& a = demo.a;
  const auto& lauf = demo.lauf;
  ASSERT_TRUE(demo.vorfuehren(s, TSucheArt::eine));
  ASSERT_GE(lauf.saetze.size(), 3u);
  EXPECT_EQ(lauf.saetze[0], "Gezogen: Kandidat 0 nach 0 Zügen in Tiefe 0.");
  EXPECT_EQ(lauf.saetze[1], "Gezogen: Kandidat 0 nach 1 Zügen in Tiefe 1.");
  EXPECT_EQ(lauf.saetze[2],
            "Zurückgenommen: Kandidat 0 nach 1 Zügen in Tiefe 1; vorher abgelehnt: 0 (geht nicht), 1 (geht nicht).");
  EXPECT_NE(lauf.zeilen[0].find("ziehe"), std::string::npos) << lauf.zeilen[0];
  EXPECT_NE(lauf.zeilen[2].find("zurück"), std::string::npos) << lauf.zeilen[2];
  // The search ends at the goal: its line and sentence stay.
  EXPECT_NE(suchAblauf::zeilen(TSuchArt::eine)[static_cast<size_t>(suchAblauf::aktuelleZeile(a))].find("Ziel erreicht?"),
            std::string::npos);
}

// Branch and bound says why it cut: the rating against the best so far.
TEST(SuchAufzeichnung, SchrankeNenntDieWerte) {
  TMiniSuche s(true);
  faelle()[3].einrichten(s);
  TDemoLauf demo;
  const auto& lauf = demo.lauf;
  demo.vorfuehren(s, TSucheArt::beste);
  // The pause after taking back the cut move: "schranke" then "zurueck".
  const std::string& satz = lauf.saetze.back();
  EXPECT_NE(satz.find("Schranke: 1 ist nicht kleiner als 1"), std::string::npos) << satz;
  EXPECT_NE(lauf.zeilen.back().find("zurück"), std::string::npos);
}

// Four refusals are named; the sentence counts the others.
TEST(SuchAufzeichnung, SatzZaehltWeitereAbgelehnte) {
  struct TAbgelehnteFall {
    int32_t abgelehnt;
    const char* satz;
  };
  const TAbgelehnteFall faelle[] = {
      {2, "Gezogen: Kandidat 2 nach 0 Zügen in Tiefe 0; vorher abgelehnt: 0 (geht nicht), 1 (geht nicht)."},
      {4, "Gezogen: Kandidat 4 nach 0 Zügen in Tiefe 0; vorher abgelehnt: 0 (geht nicht), 1 (geht nicht), "
          "2 (geht nicht), 3 (geht nicht)."},
      {5, "Gezogen: Kandidat 5 nach 0 Zügen in Tiefe 0; vorher abgelehnt: 0 (geht nicht), 1 (geht nicht), "
          "2 (geht nicht), 3 (geht nicht) und 1 weiterer."},
      {7, "Gezogen: Kandidat 7 nach 0 Zügen in Tiefe 0; vorher abgelehnt: 0 (geht nicht), 1 (geht nicht), "
          "2 (geht nicht), 3 (geht nicht) und 3 weitere."},
  };
  for (const TAbgelehnteFall& f : faelle) {
    SCOPED_TRACE(f.abgelehnt);
    TMiniSuche s(true);
    s.letzter = f.abgelehnt;
    // The first candidates are refused, the last one is the goal.
    s.moeglich = [&f](const std::vector<int32_t>&, int32_t z) { return z >= f.abgelehnt; };
    s.ziel = [](const std::vector<int32_t>& g) { return g.size() == 1; };
    TDemoLauf demo;
    ASSERT_TRUE(demo.vorfuehren(s, TSucheArt::eine));
    ASSERT_FALSE(demo.lauf.saetze.empty());
    EXPECT_EQ(demo.lauf.saetze.front(), f.satz);
  }
}

// Every event belongs to the line of the engine's loop that makes it, in each search.
TEST(SuchAblauf, ZeileJeEreignis) {
  struct TZeilenFall {
    TSuchEreignis ereignis;
    const char* wort;
  };
  for (const TSuchArt art : {TSuchArt::eine, TSuchArt::alle, TSuchArt::beste}) {
    for (const TZeilenFall f : {TZeilenFall{TSuchEreignis::nein, "Kandidat möglich?"}, TZeilenFall{TSuchEreignis::zug, "ziehe"},
                                TZeilenFall{TSuchEreignis::ziel, "Ziel erreicht?"},
                                TZeilenFall{TSuchEreignis::zurueck, "zurück"}}) {
      const int32_t z = suchAblauf::zeile(art, f.ereignis);
      ASSERT_GE(z, 0);
      ASSERT_LT(static_cast<size_t>(z), suchAblauf::zeilen(art).size());
      EXPECT_NE(suchAblauf::zeilen(art)[static_cast<size_t>(z)].find(f.wort), std::string::npos)
          << static_cast<int>(art) << " " << f.wort;
    }
  }
  EXPECT_NE(suchAblauf::zeilen(TSuchArt::beste)[static_cast<size_t>(suchAblauf::zeile(TSuchArt::beste, TSuchEreignis::schranke))]
                .find("Schranke"),
            std::string::npos);
}

// Closing the window detaches the recorder from the running search at once; a run without a
// search keeps the last tree and says so.
TEST(SuchAufzeichnung, AbhaengenUndOhneSuchbaum) {
  TMiniSuche s(false);
  faelle()[1].einrichten(s);
  TSuchAufzeichnung a;
  TLaufSteuerung::still().beobachter = &a;
  s.nachSchritt = [&] {
    if (s.gespielt.size() == 2) a.abhaengen();
  };
  bool erfolgreich = false;
  s.sucheAlleLoesungen(erfolgreich);
  EXPECT_EQ(a.zahlen().gezogen, 2);  // nothing after the second move
  EXPECT_TRUE(a.unterbrochen());
  EXPECT_FALSE(a.laeuft());
  const size_t knoten = a.alleKnoten().size();

  a.laufBeginnt();
  ohneSuchbaumMelden(TLaufSteuerung::still());
  EXPECT_TRUE(a.ohneSuche());
  EXPECT_EQ(a.alleKnoten().size(), knoten);
  // The next search attaches it again and starts a new tree.
  s.nachSchritt = nullptr;
  s.sucheAlleLoesungen(erfolgreich);
  TLaufSteuerung::still().beobachter = nullptr;
  EXPECT_FALSE(a.ohneSuche());
  EXPECT_FALSE(a.unterbrochen());
  EXPECT_EQ(a.zahlen().gezogen, 6);
}

}  // namespace
