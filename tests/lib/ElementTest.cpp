/*
 * Checks the results that element classes give from compare: -1, 0 or 1 within a class, and 2 when
 * the classes differ, with TReal counting as equal within a tolerance. It also checks that copy
 * keeps the class and the tolerance, and that the class register builds empty instances by name.
 * Calling a TBase method that no subclass overrides must end the process with exit code 0 and a
 * German message.
 */
#include <gtest/gtest.h>

#include "lib/baseClss.h"
#include "lib/listClss.h"

namespace {

TEST(Element, RealToleranz) {
  struct Fall {
    double a;
    double prec;
    double b;
    int32_t erwartet;
  };
  // The row {2.0, 1.0, 1.0} gives 0: a difference exactly equal to the tolerance still counts as
  // equal.
  const Fall faelle[] = {
      {1.0, 0.0, 1.0 + 1E-13, 0},    // relative tolerance of at least 1E-12
      {1.0, 1E-14, 1.0 + 1E-13, -1},  // own tolerance, self first
      {1.0 + 1E-13, 1E-14, 1.0, 1},
      {1E6, 0.0, 1E6 + 1E-7, 0},      // relative: 1E6 · 1E-12 = 1E-6
      {1E6, 0.0, 1E6 + 1E-5, -1},
      {0.0, 0.0, 1E-12, 0},           // at least 1E-12 near zero
      {0.0, 0.0, 2E-12, -1},
      {2.0, 0.5, 1.0, 1},
      {2.0, 1.0, 1.0, 0},
  };
  for (const Fall& f : faelle) {
    TReal a(f.a, f.prec);
    TReal b(f.b);
    EXPECT_EQ(a.compare(b), f.erwartet) << f.a << " vs " << f.b << " prec " << f.prec;
  }
  // The receiver's tolerance counts, never the argument's.
  TReal genau(1.0, 1E-14);
  TReal grob(1.0 + 1E-13, 1.0);
  EXPECT_EQ(genau.compare(grob), -1);
  EXPECT_EQ(grob.compare(genau), 0);
}

TEST(Element, StringOrdinalUndKlassen) {
  TString a(u"a");
  TString gB(u"B");
  TString a2(u"a");
  TString ab(u"ab");
  TInteger eins(1);
  EXPECT_EQ(a.compare(gB), 1);  // lower case sorts after capitals
  EXPECT_EQ(gB.compare(a), -1);
  EXPECT_EQ(a.compare(a2), 0);
  EXPECT_EQ(a.compare(ab), -1);
  // Across classes the result is 2 in both directions, so it gives no order between the classes.
  EXPECT_EQ(a.compare(eins), 2);
  EXPECT_EQ(eins.compare(a), 2);
}

TEST(Element, IntegerUndKopien) {
  TInteger drei(3);
  TInteger vier(4);
  EXPECT_EQ(drei.compare(vier), -1);
  EXPECT_EQ(vier.compare(drei), 1);
  auto kopie = drei.copy();
  EXPECT_EQ(kopie->className(), "TInteger");
  EXPECT_EQ(kopie->compare(drei), 0);
  TReal r(2.5, 0.1);
  auto rk = r.copy();
  // The copy holds the same tolerance, which exact equality on 0.1 shows.
  EXPECT_EQ(static_cast<TReal*>(rk.get())->getPrec(), 0.1);
}

TEST(Element, UnterklasseIstNieGleichDerBasis) {
  class TMeinInteger : public TInteger {
   public:
    using TInteger::TInteger;
    std::string className() const override { return "TMeinInteger"; }
  };
  class TGrossKlein : public TInteger {
   public:
    using TInteger::TInteger;
    std::string className() const override { return "tinteger"; }
  };
  TInteger basis(1);
  TMeinInteger abgeleitet(1);
  TGrossKlein gleicherName(1);
  // Equal values still give 2 when the class names differ.
  EXPECT_EQ(basis.compare(abgeleitet), 2);
  EXPECT_EQ(basis.compare(gleicherName), 0);  // class names compare without regard to case
}

TEST(Element, RegisterErzeugtLeereInstanzenNachName) {
  const auto namen = klassenRegister::namen();
  const std::vector<std::string> erwartet = {"TBase", "TString", "TInteger", "TReal", "TListe"};
  ASSERT_GE(namen.size(), erwartet.size());
  // The register lists these five names first, in this order; more names may follow.
  EXPECT_TRUE(std::equal(erwartet.begin(), erwartet.end(), namen.begin()));
  for (const auto& n : erwartet) {
    auto e = klassenRegister::erzeugen(n);
    ASSERT_NE(e, nullptr) << n;
    EXPECT_EQ(e->className(), n);
  }
  auto i = klassenRegister::erzeugen("TInteger");
  EXPECT_EQ(static_cast<TInteger*>(i.get())->getValue(), 0);
  auto l = klassenRegister::erzeugen("TListe");
  EXPECT_TRUE(static_cast<TListe*>(l.get())->empty());
  EXPECT_EQ(klassenRegister::erzeugen("TGibtsNicht"), nullptr);
}

TEST(ElementDeathTest, FehlendesUeberschreibenBeendetDasProgramm) {
  TBase b;
  // EXPECT_EXIT matches the message as a regular expression on stderr, and the exit code is 0 even
  // though the program aborts.
  EXPECT_EXIT(b.writeValue(), ::testing::ExitedWithCode(0),
              "TBase.writeValue wurde nicht überschrieben - das Programm wird daher abgebrochen");
  TBase c;
  EXPECT_EXIT(c.compare(b, 0.5L), ::testing::ExitedWithCode(0),
              "TBase.compare wurde nicht überschrieben - das Programm wird daher abgebrochen");
  TInteger i(1);
  // TInteger leaves writeValue unoverridden, so the TBase message appears.
  EXPECT_EXIT(i.writeValue(), ::testing::ExitedWithCode(0), "TBase.writeValue wurde nicht überschrieben");
}

}  // namespace
