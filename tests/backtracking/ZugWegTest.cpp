#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backtracking/zugWeg.h"

namespace {

struct TStand {
  int count;
  int cursor;
  std::vector<std::pair<int, int>> zuege;
  bool operator==(const TStand&) const = default;
};

// What a list shows: its count, its cursor and its moves (read from the start; the cursor is
// put back where it stood, so that reading changes nothing).
TStand stand(TListe& l) {
  TStand s{l.count(), l.currentPos(), {}};
  for (l.reset(); !l.endpos(); l.advance()) {
    const TZiehen z = static_cast<TZug*>(l.getElem())->getValue();
    s.zuege.emplace_back(z.zaehler, z.versuchNr);
  }
  l.gotoN(s.cursor);
  return s;
}

// A list under the current path must show at every moment exactly what a list shows that got
// every move and take-back at once (insertLast, deleteLast). Steps: z = a move, r = a take-back,
// l = the list is read, c = a reader puts the cursor on the first element, k = a copy is taken
// (as a recorded solution is), e = the search ends.
TEST(ZugWeg, DieListeZeigtJederzeitDenWeg) {
  const std::string faelle[] = {"zzzl",     "zzzrrl",     "zrzrzzl", "zzlrrlzzl", "zzkzrk",    "zzzrkzk",
                                "zlzlrlrl", "zzzrrrzzzl", "zzze",    "zzrze",     "zklzrklze", "rl",
                                "zzzcl",    "zzclzcl",    "zzzcrl",  "zzzclkl",   "zzcze",
                                // a path longer than the room the path starts with, while the
                                // list holds part of it: the stack moves its values
                                std::string(40, 'z') + "l" + std::string(5, 'r') + std::string(70, 'z') + "lk" +
                                    std::string(120, 'r') + "lzze"};
  for (const std::string& schritte : faelle) {
    for (const int vorher : {0, 2}) {
      SCOPED_TRACE(schritte + " mit " + std::to_string(vorher) + " Elementen vorher");
      TListe liste;
      TListe vergleich;
      for (int i = 0; i < vorher; ++i) {
        liste.insertLast(std::make_unique<TZug>(90 + i, -1));
        vergleich.insertLast(std::make_unique<TZug>(90 + i, -1));
      }
      TZugWeg weg;
      weg.beginnen(liste);
      int tiefe = 0;
      int zaehler = 0;
      for (const char schritt : schritte) {
        switch (schritt) {
          case 'z':
            weg.ziehen({zaehler, tiefe});
            vergleich.insertLast(std::make_unique<TZug>(zaehler, tiefe));
            ++tiefe;
            zaehler = (zaehler + 3) % 8;
            EXPECT_EQ(weg.anzahl(), vergleich.count());
            break;
          case 'r':
            if (tiefe == 0) break;  // no move to take back
            weg.zurueck();
            vergleich.deleteLast();
            --tiefe;
            EXPECT_EQ(weg.anzahl(), vergleich.count());
            break;
          case 'l':
            EXPECT_EQ(stand(liste), stand(vergleich));
            break;
          case 'c':
            liste.reset();
            vergleich.reset();
            break;
          case 'k': {
            const std::unique_ptr<TListe> kopie = weg.kopie();
            const std::unique_ptr<TListe> erwartet = vergleich.copyListe();
            EXPECT_EQ(stand(*kopie), stand(*erwartet));
            break;
          }
          case 'e':
            weg.beenden();
            EXPECT_FALSE(weg.aktiv());
            EXPECT_EQ(stand(liste), stand(vergleich));
            break;
        }
      }
    }
  }
}

TEST(ZugWeg, EineAufgezeichneteLoesungIstEineListeIhrerZuege) {
  TListe liste;
  TZugWeg weg;
  weg.beginnen(liste);
  for (int i = 0; i < 40; ++i) weg.ziehen({i % 8, i});
  weg.zurueck();
  std::unique_ptr<TBase> loesung = weg.kopie();
  weg.beenden();
  auto& l = static_cast<TListe&>(*loesung);
  EXPECT_EQ(l.count(), 39);
  EXPECT_EQ(l.currentPos(), 39);  // behind the last move, as deleteLast leaves the cursor
  EXPECT_EQ(static_cast<TZug*>(l.getElemN(38))->getValue().versuchNr, 38);
  // Copies of a solution are lists like any other, and go through the base class.
  const std::unique_ptr<TBase> kopie = l.copy();
  EXPECT_EQ(stand(static_cast<TListe&>(*kopie)), stand(l));
  loesung.reset();
}

}  // namespace
