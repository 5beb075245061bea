// The kern's sentences with numbers and names in them: German as before without a translator;
// with one, each is a single pattern whose parts the translation may put in its own order.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "backtracking/backclss.h"
#include "backtracking/gierigeSuche.h"
#include "lib/leseDatei.h"
#include "lib/listClss.h"
#include "lib/markenDatei.h"
#include "lib/uebersetzung.h"
#include "lib/wertStrom.h"

namespace {

// A search of one fixed rating, for the bound's words and the default move words.
class TFesteBewertung : public TBacktrack {
 public:
  TFesteBewertung(bool minimieren, int32_t w, int32_t besterWert) : TBacktrack(minimieren), wert(w) {
    aktuellBesterWert = besterWert;
  }
  void ziehen(int32_t, int32_t) override {}
  void zugZurueck(int32_t, int32_t) override {}
  bool zugMoeglich(int32_t, int32_t) override { return true; }
  bool zielErreicht(int32_t) override { return false; }
  bool allesVersucht(int32_t) override { return true; }
  int32_t bewerteLoesung(TListe&) override { return wert; }
  int32_t wert;
};

// A translation that turns the parts around, so that a sentence glued from pieces would show.
std::string umgestellt(const char*, const char* quelle) {
  static const std::map<std::string, std::string> texte = {
      {"Kandidat %1 in Tiefe %2", "depth %2: candidate %1"},
      {"%1 ist nicht größer als %2", "%2 beats %1"},
      {"%1 ist nicht kleiner als %2", "%2 undercuts %1"},
      {"1 Schritt", "one step"},
      {"%1 Schritte", "steps: %1"},
      {"Die Datei „%1“ %2", "%2: <%1>"},
      {"ist zu kurz (%1 statt %2 Bytes) und enthält kein vollständiges %3", "short %3 (%2 > %1)"},
      {"Klasse %1 nicht gefunden", "no class %1"},
      {"enthält keine gültige Liste (%1)", "bad list [%1]"},
  };
  const auto it = texte.find(quelle);
  return it == texte.end() ? std::string(quelle) : it->second;
}

class KernTexte : public ::testing::Test {
 protected:
  void TearDown() override { text::uebersetzerSetzen(nullptr); }
  ~KernTexte() override {
    for (const auto& p : dateien) std::filesystem::remove(p);
  }
  std::vector<std::filesystem::path> dateien;

 public:
  // A file of the given bytes in the temporary folder; its name is "NAME" in the texts below.
  std::string datei(const std::string& name, const std::string& bytes) {
    const auto pfad = std::filesystem::temp_directory_path() /
                      ("knobelwerk_kerntexte_" + std::to_string(::getpid()) + "_" + name);
    std::ofstream(pfad, std::ios::binary) << bytes;
    dateien.push_back(pfad);
    return pfad.string();
  }
};

std::string ohneName(std::string text, const std::string& name) {
  if (const auto i = text.find(name); i != std::string::npos) text.replace(i, name.size(), "NAME");
  return text;
}

// A list section of one element of a class nobody knows.
std::string fremdeListe() {
  std::ostringstream bytes;
  TWriter w(bytes);
  w.WriteInteger(1);
  w.WriteString(u"TFoo");
  w.close();
  return bytes.str();
}

struct TSatz {
  const char* name;
  std::function<std::string(KernTexte&)> machen;
  const char* deutsch;
  const char* umgestellt;
};

const std::vector<TSatz>& saetze() {
  static const std::vector<TSatz> s = {
      {"Zugworte", [](KernTexte&) { return TFesteBewertung(false, 0, 0).zugWorte(1, 2).zug; }, "Kandidat 2 in Tiefe 3",
       "depth 3: candidate 2"},
      {"Zugtext", [](KernTexte&) { return TFesteBewertung(false, 0, 0).zugText(4, 0); }, "Kandidat 5 in Tiefe 1",
       "depth 1: candidate 5"},
      {"SchrankeGroesser", [](KernTexte&) { return TFesteBewertung(false, 7, 9).schrankeText(); },
       "7 ist nicht größer als 9", "9 beats 7"},
      {"SchrankeKleiner", [](KernTexte&) { return TFesteBewertung(true, 7, 5).schrankeText(); },
       "7 ist nicht kleiner als 5", "5 undercuts 7"},
      {"EinSchritt", [](KernTexte&) { return schritteText(1); }, "1 Schritt", "one step"},
      {"Schritte", [](KernTexte&) { return schritteText(12); }, "12 Schritte", "steps: 12"},
      {"DateiZuKurz",
       [](KernTexte& t) {
         std::vector<unsigned char> inhalt;
         const std::string name = t.datei("kurz.sud", markenDatei::mitMarke({1, 2, 3}));
         return ohneName(markenDatei::lesen(name, 81, "Sudoku", inhalt).value_or("gelesen"), name);
       },
       "Die Datei „NAME“ ist zu kurz (7 statt 85 Bytes) und enthält kein vollständiges Sudoku",
       "short Sudoku (85 > 7): <NAME>"},
      {"ListeMitFremderKlasse",
       [](KernTexte& t) {
         const std::string name = t.datei("fremd.lst", fremdeListe());
         try {
           TListe().load(name);
         } catch (const TStromFehler& f) {
           return ohneName(f.what(), name);
         }
         return std::string("geladen");
       },
       "Die Datei „NAME“ enthält keine gültige Liste (Klasse TFoo nicht gefunden)", "bad list [no class TFoo]: <NAME>"},
  };
  return s;
}

TEST_F(KernTexte, DeutschWieBisher) {
  for (const TSatz& s : saetze()) EXPECT_EQ(s.machen(*this), s.deutsch) << s.name;
}

// The file's name and the reason come in the translation's order, the reason translated in turn.
TEST_F(KernTexte, JederSatzEinMuster) {
  text::uebersetzerSetzen(&umgestellt);
  for (const TSatz& s : saetze()) EXPECT_EQ(s.machen(*this), s.umgestellt) << s.name;
}

}  // namespace
