/*
 * Tests the cursor rules of TListe through a table of cases, then the deep copy, comparison and
 * capacity limit separately. Each table row builds a list of TInteger with liste(), moves the
 * cursor with gotoN and runs one operation. It then checks the returned value, the cursor
 * position, the element under the cursor, endpos and the contents. The contents are read through
 * inhalt, which puts the cursor back, so reading them does not disturb the position checks. The
 * capacity test swaps the message display for a recorder and restores it at the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lib/listClss.h"
#include "lib/meldung.h"

namespace {

std::unique_ptr<TBase> zahl(int32_t v) { return std::make_unique<TInteger>(v); }

std::unique_ptr<TListe> liste(const std::vector<int32_t>& werte) {
  auto l = std::make_unique<TListe>();
  for (int32_t v : werte) l->insertLast(zahl(v));
  return l;
}

std::vector<int32_t> inhalt(TListe& l) {
  // Reads the list without moving its cursor.
  std::vector<int32_t> v;
  // The position is saved as uint16_t, the same type currentPos returns, and restored with gotoN
  // after the walk, which leaves the cursor at the end position.
  const uint16_t pos = l.currentPos();
  for (l.reset(); !l.endpos(); l.advance()) v.push_back(static_cast<TInteger*>(l.getElem())->getValue());
  l.gotoN(pos);
  return v;
}

// Maps a null element to -1, so -1 in the table means "no element", for example after getElemN(99)
// on a three-element list.
int32_t wert(TBase* e) { return e ? static_cast<TInteger*>(e)->getValue() : -1; }

// One row: start list and cursor, the operation (its result as an int, -1 for none), and what
// the list, the cursor position and the element under the cursor must be afterwards.
struct Fall {
  const char* name;
  std::vector<int32_t> vorher;
  int32_t cursorVorher;
  std::function<int32_t(TListe&)> operation;
  std::vector<int32_t> nachher;
  uint16_t position;
  int32_t unterCursor;  // -1: at the end
  int32_t ergebnis;
};

class CursorTabelle : public ::testing::TestWithParam<Fall> {};

TEST_P(CursorTabelle, ListeUndCursor) {
  const Fall& f = GetParam();
  auto l = liste(f.vorher);
  l->gotoN(f.cursorVorher);
  const int32_t ergebnis = f.operation(*l);
  EXPECT_EQ(ergebnis, f.ergebnis);
  EXPECT_EQ(l->currentPos(), f.position);
  EXPECT_EQ(wert(l->getElem()), f.unterCursor);
  // Ties the -1 sentinel to endpos: a row may only expect no element under the cursor when the
  // cursor stands at the end.
  EXPECT_EQ(l->endpos(), f.unterCursor == -1);
  EXPECT_EQ(inhalt(*l), f.nachher);
  EXPECT_EQ(l->count(), f.nachher.size());
}

// Search probe passed by reference to findElem, lookUp and elemPos; it is never inserted into the
// list.
TInteger sonde(int32_t v) { return TInteger(v); }

// Rows are named by Fall::name, so each name must be unique and a valid test name.
INSTANTIATE_TEST_SUITE_P(
    Liste, CursorTabelle,
    ::testing::Values(
        Fall{"frischeListe", {}, 0, [](TListe& l) { return wert(l.getElem()); }, {}, 0, -1, -1},
        Fall{"insertZweimal", {}, 0,
             [](TListe& l) {
               // insert puts the new element before the current one and leaves the cursor on it,
               // so inserting 1 then 2 into an empty list yields {2, 1} with the cursor on 2 at
               // position 0.
               l.insert(zahl(1));
               l.insert(zahl(2));
               return 0;
             },
             {2, 1}, 0, 2, 0},
        Fall{"insertInDerMitte", {1, 3}, 1, [](TListe& l) { return l.insert(zahl(2)) ? 1 : 0; }, {1, 2, 3}, 1, 2, 1},
        Fall{"insertAmEnde", {1, 2}, 2, [](TListe& l) { return l.insert(zahl(3)) ? 1 : 0; }, {1, 2, 3}, 2, 3, 1},
        Fall{"insertLastDreimal", {}, 0,
             [](TListe& l) {
               // insertLast moves the cursor onto each appended element, ending on 3 at position
               // 2.
               l.insertLast(zahl(1));
               l.insertLast(zahl(2));
               l.insertLast(zahl(3));
               return 0;
             },
             {1, 2, 3}, 2, 3, 0},
        Fall{"insertFirst", {1, 2}, 2, [](TListe& l) { return l.insertFirst(zahl(0)) ? 1 : 0; }, {0, 1, 2}, 0, 0, 1},
        Fall{"deleteInDerMitte", {1, 2, 3}, 1,
             [](TListe& l) {
               // Deleting 2 at position 1 keeps the position, so the cursor now shows the former
               // successor 3.
               l.deleteElem();
               return 0;
             },
             {1, 3}, 1, 3, 0},
        Fall{"deleteAmEnde", {1, 2}, 2,
             [](TListe& l) {
               // With the cursor at the end, deleteElem removes nothing and the list stays {1, 2}.
               l.deleteElem();
               return 0;
             },
             {1, 2}, 2, -1, 0},
        Fall{"deleteLast", {1, 2, 3}, 0,
             [](TListe& l) {
               // deleteLast leaves the cursor at the end position, here 2, even though it started
               // at 0.
               l.deleteLast();
               return 0;
             },
             {1, 2}, 2, -1, 0},
        Fall{"deleteLastLeer", {}, 0,
             [](TListe& l) {
               l.deleteLast();
               return 0;
             },
             {}, 0, -1, 0},
        Fall{"updateMitte", {1, 2, 3}, 1, [](TListe& l) { return l.update(zahl(9)) ? 1 : 0; }, {1, 9, 3}, 1, 9, 1},
        Fall{"updateAmEnde", {1}, 1, [](TListe& l) { return l.update(zahl(9)) ? 1 : 0; }, {1}, 1, -1, 0},
        Fall{"advanceAmEnde", {1}, 1,
             [](TListe& l) {
               l.advance();
               return 0;
             },
             {1}, 1, -1, 0},
        Fall{"gotoNNegativ", {1, 2, 3}, 2,
             [](TListe& l) {
               // gotoN clamps: -5 lands on position 0, and 99 on a three-element list lands on 3,
               // the end.
               l.gotoN(-5);
               return 0;
             },
             {1, 2, 3}, 0, 1, 0},
        Fall{"gotoNZuGross", {1, 2, 3}, 0,
             [](TListe& l) {
               l.gotoN(99);
               return 0;
             },
             {1, 2, 3}, 3, -1, 0},
        Fall{"gotoNRueckwaerts", {1, 2, 3, 4}, 3,
             [](TListe& l) {
               // gotoN can also move backwards, here from 3 to 1.
               l.gotoN(1);
               return 0;
             },
             {1, 2, 3, 4}, 1, 2, 0},
        Fall{"getElemN99", {1, 2, 3}, 0, [](TListe& l) { return wert(l.getElemN(99)); }, {1, 2, 3}, 3, -1, -1},
        Fall{"getElemFirst", {1, 2, 3}, 2, [](TListe& l) { return wert(l.getElemFirst()); }, {1, 2, 3}, 0, 1, 1},
        Fall{"getElemLast", {1, 2, 3}, 0, [](TListe& l) { return wert(l.getElemLast()); }, {1, 2, 3}, 2, 3, 3},
        Fall{"getElemLastLeer", {}, 0, [](TListe& l) { return wert(l.getElemLast()); }, {}, 0, -1, -1},
        Fall{"gotoEnd", {1, 2}, 0,
             [](TListe& l) {
               l.gotoEnd();
               return 0;
             },
             {1, 2}, 2, -1, 0},
        Fall{"clear", {1, 2, 3}, 2,
             [](TListe& l) {
               // clear empties the list and resets the position to 0.
               l.clear();
               return l.empty() ? 1 : 0;
             },
             {}, 0, -1, 1},
        Fall{"findElem", {5, 6, 7, 6}, 3,
             [](TListe& l) {
               // findElem searches from the start, not from the cursor: the cursor at 3 still
               // finds the first 6 at position 1.
               auto s = sonde(6);
               return wert(l.findElem(s));
             },
             {5, 6, 7, 6}, 1, 6, 6},
        Fall{"findElemFromCurrentPos", {5, 6, 7, 6}, 2,
             [](TListe& l) {
               // findElemFromCurrentPos starts at the cursor, so from position 2 it meets the
               // second 6 at position 3.
               auto s = sonde(6);
               return wert(l.findElemFromCurrentPos(s));
             },
             {5, 6, 7, 6}, 3, 6, 6},
        Fall{"findElemFehlt", {5, 6}, 0,
             [](TListe& l) {
               auto s = sonde(8);
               return wert(l.findElem(s));
             },
             {5, 6}, 2, -1, -1},
        Fall{"lookUpLaesstCursor", {5, 6, 7}, 2,
             [](TListe& l) {
               // lookUp finds 5 but leaves the cursor on 7 at position 2.
               auto s = sonde(5);
               return wert(l.lookUp(s));
             },
             {5, 6, 7}, 2, 7, 5},
        Fall{"elemPos", {5, 6, 7}, 0,
             [](TListe& l) {
               auto s = sonde(7);
               return static_cast<int32_t>(l.elemPos(s));
             },
             {5, 6, 7}, 2, 7, 2},
        Fall{"elemPosFehlt", {5, 6, 7}, 0,
             [](TListe& l) {
               // A missing element gives elemPos equal to count, here 3, and leaves the cursor at
               // the end.
               auto s = sonde(9);
               return static_cast<int32_t>(l.elemPos(s));
             },
             {5, 6, 7}, 3, -1, 3},
        Fall{"concat", {1, 2}, 0,
             [](TListe& l) {
               auto andere = liste({3, 4});
               // concat takes over the other list, so andere is null afterwards and the cursor
               // stands on its first element 3 at position 2.
               l.concat(andere);
               return andere ? 0 : 1;
             },
             {1, 2, 3, 4}, 2, 3, 1},
        Fall{"copyNodes", {1, 2, 3}, 1,
             [](TListe& l) {
               TListe ziel;
               l.copyNodes(ziel);
               // Encodes the target's current element and its count in one number: cursor on 2
               // with three elements gives 2*10+3 = 23. The source cursor stays at 1.
               return wert(ziel.getElem()) * 10 + ziel.count();
             },
             {1, 2, 3}, 1, 2, 23},
        Fall{"numberOfEqualElements", {1, 2, 3}, 0,
             [](TListe& l) {
               auto andere = liste({3, 1, 9});
               // 3 and 1 occur in both lists, 9 does not, so the count is 2 and the cursor ends at
               // the end of l.
               return l.numberOfEqualElements(*andere);
             },
             {1, 2, 3}, 3, -1, 2}),
    [](const ::testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

TEST(Liste, DeepCopyBehaeltCursorIndexUndIstUnabhaengig) {
  auto l = liste({1, 2, 3});
  l->gotoN(2);
  // The copy takes over the cursor index, and the update below shows that its elements are
  // separate from the original's.
  auto kopie = l->copyListe();
  EXPECT_EQ(kopie->currentPos(), 2);
  EXPECT_EQ(wert(kopie->getElem()), 3);
  kopie->getElemFirst();
  kopie->update(zahl(7));
  EXPECT_EQ(inhalt(*l), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(inhalt(*kopie), (std::vector<int32_t>{7, 2, 3}));
}

TEST(Liste, VergleichIstNurGleichOderUngleich) {
  auto a = liste({1, 2});
  auto b = liste({1, 2});
  auto kurz = liste({1});
  auto anders = liste({1, 3});
  TListe leer1;
  TListe leer2;
  TInteger keineListe(1);
  // compare reports only 0 for equal and 2 for every difference: length, content, or an operand
  // that is not a list.
  EXPECT_EQ(a->compare(*b), 0);
  EXPECT_EQ(a->compare(*kurz), 2);
  EXPECT_EQ(kurz->compare(*a), 2);
  EXPECT_EQ(a->compare(*anders), 2);
  EXPECT_EQ(leer1.compare(leer2), 0);
  EXPECT_EQ(a->compare(keineListe), 2);
  EXPECT_EQ(keineListe.compare(*a), 2);
}

TEST(Liste, OnlyEqualElements) {
  auto a = liste({1, 2, 3});
  auto umgestellt = liste({3, 2, 1});
  auto mehr = liste({1, 2, 3, 4});
  auto andere = liste({1, 2, 4});
  // The order of elements does not matter, but a differing count or element makes the result
  // false.
  EXPECT_TRUE(a->onlyEqualElements(*umgestellt));
  EXPECT_FALSE(a->onlyEqualElements(*mehr));
  EXPECT_FALSE(a->onlyEqualElements(*andere));
}

TEST(Liste, SucheFragtDasListenelement) {
  // A string element asked about an integer probe answers 2 and the search goes on.
  TListe l;
  l.insertLast(std::make_unique<TString>(u"7"));
  l.insertLast(zahl(7));
  TInteger s(7);
  // The TString at position 0 does not match the integer probe, so the search goes on and finds 7
  // at position 1.
  EXPECT_EQ(l.elemPos(s), 1);
}

TEST(Liste, VolleListeWeistDasElementZurueck) {
  std::vector<std::string> boxen;
  // Records every message box text; the previous display is kept in alt and put back at the end.
  auto alt = meldung::anzeigeSetzen([&](const std::string& t) { boxen.push_back(t); });
  TListe l;
  // 65535 insertions fill the list exactly without raising a box.
  for (int32_t i = 0; i < 65535; ++i) ASSERT_TRUE(l.insertLast(zahl(i)));
  EXPECT_TRUE(boxen.empty());
  std::unique_ptr<TBase> element = zahl(65535);
  EXPECT_FALSE(l.insertLast(std::move(element)));
  ASSERT_NE(element, nullptr);  // the refused element stays with the caller
  EXPECT_EQ(l.count(), 65535);
  EXPECT_EQ(wert(l.getElemLast()), 65534);
  EXPECT_FALSE(l.insertFirst(zahl(-1)));
  // One box for each refused insertion, the insertLast and the insertFirst.
  ASSERT_EQ(boxen.size(), 2u);
  EXPECT_EQ(boxen[0], "Die Liste ist voll - maximal 65535 Elemente");
  meldung::anzeigeSetzen(alt);
}

}  // namespace
