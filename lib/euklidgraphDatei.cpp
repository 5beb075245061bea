#include "lib/euklidgraphDatei.h"

#include <fstream>
#include <sstream>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "lib/leseDatei.h"
#include "lib/wertStrom.h"

namespace euklidGraphDatei {

namespace {
// A file that holds something other than a graph of the drawing area; refused where it stands.
struct TKeinGraph {};

uint64_t schluessel(const TKnotenDaten& k) {
  return static_cast<uint64_t>(static_cast<uint32_t>(k.x)) << 32 | static_cast<uint32_t>(k.y);
}

// The next class name of the file, which the registry must know, and which must be the one the
// layout has in this place.
void klasseLesen(TReader& r, const char* erwartet) {
  const std::string name = utf8AusUtf16(r.ReadString());
  if (!klassenRegister::erzeugenZumLesen(name)) throw TStromFehler(stromFehler::klasseNichtGefunden(name));
  if (name != erwartet) throw TKeinGraph{};
}

std::unique_ptr<TEuklidGraphNode> knotenLesen(TReader& r) {
  klasseLesen(r, "TEuklidGraphNode");
  auto k = std::make_unique<TEuklidGraphNode>();
  k->loadValue(r);
  return k;
}

int32_t anzahlLesen(TReader& r) {
  const int32_t anzahl = r.ReadInteger();
  if (anzahl < 0 || anzahl > TListe::maxAnzahl) throw TStromFehler(stromFehler::ungueltigerWert);
  return anzahl;
}

struct TGelesen {
  std::unique_ptr<TListe> eintraege = std::make_unique<TListe>();
  std::vector<uint64_t> knoten;                 // in file order
  std::vector<std::vector<uint64_t>> nachbarn;  // of each node, in file order
};

TGelesen abschnittLesen(TReader& r) {
  TGelesen g;
  const int32_t n = anzahlLesen(r);
  for (int32_t i = 0; i < n; ++i) {
    klasseLesen(r, "TGraphNode");
    std::unique_ptr<TEuklidGraphNode> knoten = knotenLesen(r);
    const TKnotenDaten k = knoten->knotenDaten;
    if (!TEuklidGraph::imInnernDesRands(k.x, k.y)) throw TKeinGraph{};
    auto eintrag = std::make_unique<TGraphNode>(std::move(knoten));
    std::vector<uint64_t> nachbarn;
    std::unordered_set<uint64_t> gesehen;
    const int32_t m = anzahlLesen(r);
    for (int32_t j = 0; j < m; ++j) {
      klasseLesen(r, "TConnectedNode");
      std::unique_ptr<TEuklidGraphNode> nachbar = knotenLesen(r);
      klasseLesen(r, "TReal");
      auto laenge = std::make_unique<TReal>();
      laenge->loadValue(r);
      const uint64_t s = schluessel(nachbar->knotenDaten);
      if (s == schluessel(k) || !gesehen.insert(s).second) throw TKeinGraph{};
      nachbarn.push_back(s);
      eintrag->connected->insertLast(std::make_unique<TConnectedNode>(std::move(nachbar), std::move(laenge)));
    }
    g.knoten.push_back(schluessel(k));
    g.nachbarn.push_back(std::move(nachbarn));
    g.eintraege->insertLast(std::move(eintrag));
  }
  return g;
}

// A node stored twice, a neighbour that is no node of the file, an edge stored one way only.
bool ganzerGraphGueltig(const TGelesen& g) {
  std::unordered_map<uint64_t, std::size_t> index;
  for (std::size_t i = 0; i < g.knoten.size(); ++i)
    if (!index.emplace(g.knoten[i], i).second) return false;
  std::vector<std::unordered_set<uint64_t>> listen;
  listen.reserve(g.nachbarn.size());
  for (const auto& l : g.nachbarn) listen.emplace_back(l.begin(), l.end());
  for (std::size_t i = 0; i < g.knoten.size(); ++i) {
    for (uint64_t m : g.nachbarn[i]) {
      const auto it = index.find(m);
      if (it == index.end() || !listen[it->second].contains(g.knoten[i])) return false;
    }
  }
  return true;
}
// The neighbour entries take the names of the nodes they point to: the file matches them by
// their coordinates only, and the drawing and the messages name a node by its own entry.
void namenAngleichen(TListe& eintraege) {
  std::unordered_map<uint64_t, TStr3> namen;
  for (eintraege.reset(); !eintraege.endpos(); eintraege.advance()) {
    const TKnotenDaten& k =
        static_cast<TEuklidGraphNode&>(*static_cast<TGraphNode&>(*eintraege.getElem()).node).knotenDaten;
    namen.emplace(schluessel(k), k.name);
  }
  for (eintraege.reset(); !eintraege.endpos(); eintraege.advance()) {
    TListe& l = *static_cast<TGraphNode&>(*eintraege.getElem()).connected;
    for (l.reset(); !l.endpos(); l.advance()) {
      auto& nachbar = static_cast<TEuklidGraphNode&>(*static_cast<TConnectedNode&>(*l.getElem()).node);
      nachbar.knotenDaten.name = namen.at(schluessel(nachbar.knotenDaten));
    }
  }
  eintraege.reset();
}
}  // namespace

namespace {
// What is wrong with the content, as the words after "Die Datei": nothing when it is a graph,
// which is then in ziel.
std::optional<std::string> inhaltLesen(std::istream& quelle, TEuklidGraph& ziel) {
  // keinGraph without "Die Datei ".
  const std::string& keiner = uebersetzen("euklidGraphDatei", "enthält keinen gültigen Graphen");
  TGelesen g;
  bool weitereDaten = false;
  try {
    TReader r(quelle);
    g = abschnittLesen(r);
    weitereDaten = !r.amEnde();
  } catch (const TStromFehler& f) {
    // The bytes ran out: a cut-short file, in words a teacher understands.
    if (stromFehler::istLesefehler(f)) return uebersetzen("euklidGraphDatei", zuKurz);
    return keiner + " (" + f.what() + ")";
  } catch (const TKeinGraph&) {
    return keiner;
  }
  if (!ganzerGraphGueltig(g)) return keiner;
  // A graph file is its one list section: anything after it is another kind of file.
  if (weitereDaten) return uebersetzen("euklidGraphDatei", zuLang);
  namenAngleichen(*g.eintraege);
  ziel.clear();
  ziel.concat(g.eintraege);
  ziel.reset();
  return std::nullopt;
}
}  // namespace

std::optional<std::string> lesen(std::istream& quelle, TEuklidGraph& ziel) {
  if (auto was = inhaltLesen(quelle, ziel)) return text::arg(uebersetzen("euklidGraphDatei", "Die Datei %1"), {*was});
  return std::nullopt;
}

std::optional<std::string> lesen(const std::string& dateiname, TEuklidGraph& ziel) {
  std::ifstream datei;
  if (auto grund = leseDatei::oeffnen(dateiname, datei)) return leseDatei::meldung(dateiname, *grund);
  if (auto was = inhaltLesen(datei, ziel)) return leseDatei::meldung(dateiname, *was);
  return std::nullopt;
}

std::string bytes(TEuklidGraph& graph) {
  std::ostringstream s;
  graph.save(s);
  return std::move(s).str();
}

}  // namespace euklidGraphDatei
