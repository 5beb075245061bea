#include "backtracking/backclss.h"

#include "lib/blockVorrat.h"
#include "lib/meldung.h"

void* TZug::operator new(std::size_t groesse) { return TBlockVorrat<TZug>::holen(groesse); }

void TZug::operator delete(void* p, std::size_t groesse) noexcept { TBlockVorrat<TZug>::zurueck(p, groesse); }

TBackOne::TBackOne() : aktuelleLoesung(std::make_unique<TListe>()), lauf(&TLaufSteuerung::still()) {}

TBackOne::~TBackOne() = default;

void TBackOne::sucheEineLoesung(bool& erfolgreich) {
  versucheZugOne(0);
  erfolgreich = !aktuelleLoesung->empty();
}

void TBackOne::versucheZugOne(int32_t versuchNr) {
  int32_t z = -1;
  do {
    ++z;
    if (!abbruch && zugMoeglich(z, versuchNr)) {
      aktuelleLoesung->insertLast(std::make_unique<TZug>(z, versuchNr));
      ziehen(z, versuchNr);
      if (!zielErreicht(z)) {
        versucheZugOne(versuchNr + 1);
        if (!zielErreicht(z)) {
          aktuelleLoesung->deleteLast();
          zugZurueck(z, versuchNr);
        }
      }
    }
  } while (!(abbruch || zielErreicht(z) || allesVersucht(z)));
}

TBackAll::TBackAll(bool m)
    : loesungen(std::make_unique<TListe>()),
      besteLoesung(std::make_unique<TListe>()),
      minimieren(m),
      aktuellBesterWert(m ? 2147483647 : -2147483646) {}

TBackAll::~TBackAll() {
  loesungen.reset();
  besteLoesung.reset();
}

bool TBackAll::besser() {
  const int32_t v = bewerteLoesung(*aktuelleLoesung);
  return minimieren ? v < aktuellBesterWert : v > aktuellBesterWert;
}

void TBackAll::sucheAlleLoesungen(bool& erfolgreich) {
  versucheZugAll(0);
  erfolgreich = !loesungen->empty();
}

void TBackAll::besteUebernehmen() {
  aktuellBesterWert = bewerteLoesung(*aktuelleLoesung);
  besteLoesung = aktuelleLoesung->copyListe();
}

void TBackAll::merkeLoesung() {
  if (loesungen->count() < TListe::maxAnzahl) {
    loesungen->insertLast(aktuelleLoesung->copy());
  } else if (!listeVollGemeldet) {
    // A search with more solutions than a list holds reports that once, not for every
    // further solution; the copy is dropped, rating and best solution carry on.
    listeVollGemeldet = true;
    meldung::info("Die Liste ist voll - maximal 65535 Elemente");
  }
  if (besser()) besteUebernehmen();
}

void TBackAll::versucheZugAll(int32_t versuchNr) {
  int32_t z = -1;
  do {
    ++z;
    if (!abbruch && zugMoeglich(z, versuchNr)) {
      aktuelleLoesung->insertLast(std::make_unique<TZug>(z, versuchNr));
      ziehen(z, versuchNr);
      if (zielErreicht(z)) {
        merkeLoesung();
      } else {
        versucheZugAll(versuchNr + 1);
      }
      aktuelleLoesung->deleteLast();
      zugZurueck(z, versuchNr);
    }
  } while (!(abbruch || allesVersucht(z)));
}

void TBackBest::sucheBesteLoesung(bool& erfolgreich) {
  versucheZugBest(0);
  erfolgreich = !besteLoesung->empty();
}

void TBackBest::versucheZugBest(int32_t versuchNr) {
  int32_t z = -1;
  do {
    ++z;
    if (!abbruch && zugMoeglich(z, versuchNr)) {
      aktuelleLoesung->insertLast(std::make_unique<TZug>(z, versuchNr));
      ziehen(z, versuchNr);
      if (besser()) {
        if (zielErreicht(z)) {
          merkeLoesung();
        } else {
          versucheZugBest(versuchNr + 1);
        }
      }
      aktuelleLoesung->deleteLast();
      zugZurueck(z, versuchNr);
    }
  } while (!(abbruch || allesVersucht(z)));
}
