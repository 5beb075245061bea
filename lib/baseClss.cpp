/*
 * Gives the base value class default members that end the program with a translated message naming
 * the member a subclass failed to override, and implements string, integer and real values with
 * copy, compare, save and load through the writer and reader. Each compare returns -1, 0 or 1, or
 * 2 when the other object is of a different class. A registry maps class names to factories, so an
 * object can be created from a stored class name; entries registered as not readable are refused
 * by erzeugenZumLesen.
 */
#include "lib/baseClss.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <typeinfo>

#include "lib/euklidgraphclss.h"
#include "lib/graphclss.h"
#include "lib/listClss.h"
#include "lib/meldung.h"
#include "lib/uebersetzung.h"
#include "lib/wertStrom.h"

namespace {
// The stubs below that return a value have no return statement and rely on this never returning.
[[noreturn]] void nichtUeberschrieben(const char* operation) {
  meldung::abbrechen(text::arg(
      uebersetzen("TBase", "TBase.%1 wurde nicht überschrieben - das Programm wird daher abgebrochen"), {operation}));
}

template <typename T>
int32_t dreiWege(const T& a, const T& b) {
  // Needs only operator< on T: equal values and unordered ones both give 0.
  return a < b ? -1 : (b < a ? 1 : 0);
}
}  // namespace

void TBase::writeValue() { nichtUeberschrieben("writeValue"); }
void TBase::saveValue(TWriter&) { nichtUeberschrieben("saveValue"); }
void TBase::loadValue(TReader&) { nichtUeberschrieben("loadValue"); }
int32_t TBase::compare(TBase&) { nichtUeberschrieben("compare"); }
int32_t TBase::compare(TBase&, long double) { nichtUeberschrieben("compare"); }
std::unique_ptr<TBase> TBase::copy() { nichtUeberschrieben("copy"); }

bool gleicheKlasse(const TBase& a, const TBase& b) {
  // Objects of the same class answer at once; only different classes compare their names.
  if (typeid(a) == typeid(b)) return true;
  // The names count as equal letter by letter without regard to case, and names of different
  // lengths never match: "TInteger" matches "tinteger" but not "TInteger2".
  const std::string na = a.className();
  const std::string nb = b.className();
  return std::equal(na.begin(), na.end(), nb.begin(), nb.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

int32_t TString::compare(TBase& tb) {
  if (!gleicheKlasse(*this, tb)) return 2;
  // std::u16string compares code unit by code unit: the ordinal order.
  const int c = value.compare(static_cast<TString&>(tb).value);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
std::unique_ptr<TBase> TString::copy() { return std::make_unique<TString>(value); }
void TString::saveValue(TWriter& w) { w.WriteString(value); }
void TString::loadValue(TReader& r) { value = r.ReadString(); }

int32_t TInteger::compare(TBase& tb) {
  if (!gleicheKlasse(*this, tb)) return 2;
  return dreiWege(value, static_cast<TInteger&>(tb).value);
}
std::unique_ptr<TBase> TInteger::copy() { return std::make_unique<TInteger>(value); }
void TInteger::saveValue(TWriter& w) { w.WriteInteger(value); }
void TInteger::loadValue(TReader& r) { value = r.ReadInteger(); }

int32_t TReal::compare(TBase& tb) {
  if (!gleicheKlasse(*this, tb)) return 2;
  const double a = value;
  const double b = static_cast<TReal&>(tb).value;
  double e = prec;
  // With no precision set, the tolerance is 1E-12 times the smaller magnitude, but never below
  // 1E-12: for 1E6 and 1E6 + 1E-7 it is 1E-6, so they compare as 0.
  if (e == 0.0) e = std::max(std::min(std::fabs(a), std::fabs(b)) * 1E-12, 1E-12);
  if (std::fabs(a - b) <= e) return 0;
  // Values within the tolerance returned already, so the comparison here separates only values
  // that truly differ.
  return a >= b ? 1 : -1;
}
std::unique_ptr<TBase> TReal::copy() { return std::make_unique<TReal>(value, prec); }
void TReal::saveValue(TWriter& w) { w.WriteFloat(value); }
void TReal::loadValue(TReader& r) { value = r.ReadFloat().alsDouble(); }

namespace klassenRegister {
namespace {
struct TEintrag {
  std::string name;
  TFabrik fabrik;
  bool lesbar;
};
std::vector<TEintrag>& tabelle() {
  static std::vector<TEintrag> t;
  return t;
}
}  // namespace

void registrieren(const std::string& name, TFabrik fabrik, bool lesbar) {
  auto& t = tabelle();
  // Registering a name again replaces its factory and readability but keeps its place in the order
  // namen() lists.
  auto it = std::find_if(t.begin(), t.end(), [&](const TEintrag& e) { return e.name == name; });
  if (it != t.end()) {
    it->fabrik = std::move(fabrik);
    it->lesbar = lesbar;
  } else {
    t.push_back({name, std::move(fabrik), lesbar});
  }
}

std::unique_ptr<TBase> erzeugen(const std::string& name) {
  // The first entry with the name decides; an unknown name gives nullptr.
  for (const auto& e : tabelle())
    if (e.name == name) return e.fabrik();
  return nullptr;
}

std::unique_ptr<TBase> erzeugenZumLesen(const std::string& name) {
  for (const auto& e : tabelle())
    if (e.name == name) return e.lesbar ? e.fabrik() : nullptr;
  return nullptr;
}

std::vector<std::string> namen() {
  std::vector<std::string> n;
  for (const auto& e : tabelle()) n.push_back(e.name);
  return n;
}

void grundklassenRegistrieren() {
  // The library's further value classes are never written by this program and are left out.
  registrieren("TBase", [] { return std::make_unique<TBase>(); }, false);
  registrieren("TString", [] { return std::make_unique<TString>(); });
  registrieren("TInteger", [] { return std::make_unique<TInteger>(); });
  registrieren("TReal", [] { return std::make_unique<TReal>(); });
  registrieren("TListe", [] { return std::make_unique<TListe>(); }, false);
  graphKlassenRegistrieren();
  euklidGraphKlassenRegistrieren();
}

}  // namespace klassenRegister
