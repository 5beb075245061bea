// liste FILE: reads a list file and prints one line per element, "<class> <value>": integers
// in decimal, texts in UTF-8, floats as %.17g. On a reading error the elements read completely
// before it come first, then the error text as the last line, and the exit status is 1.

#include <cstdio>
#include <string>

#include "bench/Arbeit.h"
#include "lib/listClss.h"
#include "lib/wertStrom.h"

namespace {

void zeile(TBase& e) {
  std::string z = e.className();
  if (auto* i = dynamic_cast<TInteger*>(&e)) {
    z += " " + std::to_string(i->getValue());
  } else if (auto* s = dynamic_cast<TString*>(&e)) {
    z += " " + utf8AusUtf16(s->getValue());
  } else if (auto* r = dynamic_cast<TReal*>(&e)) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", r->getValue());
    z += " ";
    z += text;
  }
  z += '\n';
  std::fwrite(z.data(), 1, z.size(), stdout);  // a text may hold a zero character
}

int liste(const TArgumente& argumente) {
  if (argumente.size() != 1) return arbeiten::aufrufFehlerMelden();
  TListe l;
  std::string fehler;
  try {
    l.load(argumente[0]);
  } catch (const TStromFehler& f) {
    fehler = f.what();
  }
  for (l.reset(); !l.endpos(); l.advance()) zeile(*l.getElem());
  if (fehler.empty()) return 0;
  std::printf("%s\n", fehler.c_str());
  return 1;
}

}  // namespace

KNOBELWERK_ARBEIT("liste", "liste DATEI", liste);
