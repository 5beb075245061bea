/*
 * Tests the binary value stream. TWriter puts each value into the stream as a tag byte followed by
 * a little-endian payload, and TReader reads it back, throwing TStromFehler with a German message
 * on a wrong tag, an early end or a failed write. The helpers run one writer or reader call over a
 * string stream, so each case compares raw bytes or an error text. Further groups check the 80-bit
 * float conversions, both against fixed bit patterns and, where long double is the x87 format,
 * against the hardware. The rest covers list save and load round trips, damaged files, the nesting
 * limit, buffered writing and loading from files.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "lib/graphclss.h"
#include "lib/listClss.h"
#include "lib/wertStrom.h"

namespace {

using Bytes = std::string;

// Each int is cast to char and keeps only its low byte, so values 0 to 255 give exactly those
// bytes.
Bytes hex(std::initializer_list<int> b) {
  Bytes s;
  for (int x : b) s += static_cast<char>(x);
  return s;
}

// What a writer puts into the stream for one call.
Bytes geschrieben(const std::function<void(TWriter&)>& f) {
  // close() comes before str() because the writer may still hold buffered bytes, and without it
  // the string would be too short.
  std::ostringstream o;
  TWriter w(o);
  f(w);
  w.close();
  return o.str();
}

// A tag 6, then a one-byte length, then the characters. This is the form a short ASCII class name
// takes: "TInteger" becomes 6, 8 and the eight letters, ten bytes in all.
Bytes kurzerText(const std::string& t) { return hex({6, static_cast<int>(t.size())}) + t; }

// One named write case: what to call on the writer, and the exact bytes expected.
struct Schreibfall {
  const char* name;
  std::function<void(TWriter&)> schreiben;
  Bytes erwartet;
};

// The table fixes the format. Integers take the narrowest tag that holds them: 127 is tag 2 with
// 0x7F, and 128 is tag 3 with 0x80 0x00. ASCII texts use tag 6 with a one-byte length up to 255
// characters, and tag 12 with four length bytes beyond that; 300 is 0x2C 0x01 0 0. Other texts use
// UTF-16 (0x12) or UTF-8 (0x14), whichever is shorter, with ties going to UTF-16: "aöbc" takes 5
// UTF-8 bytes against 8, while "中" takes 2 against 3. Floats are tag 5 with ten extended bytes, so
// 1.5 is signifikand 0xC0… and exponent 0x3FFF.
TEST(WertStrom, SchreibtJedenTypWieFestgelegt) {
  const std::u16string dreihundert(300, u'x');
  const Schreibfall faelle[] = {
      {"5", [](TWriter& w) { w.WriteInteger(5); }, hex({2, 5})},
      {"-1", [](TWriter& w) { w.WriteInteger(-1); }, hex({2, 0xFF})},
      {"127", [](TWriter& w) { w.WriteInteger(127); }, hex({2, 0x7F})},
      {"-128", [](TWriter& w) { w.WriteInteger(-128); }, hex({2, 0x80})},
      {"128", [](TWriter& w) { w.WriteInteger(128); }, hex({3, 0x80, 0})},
      {"-129", [](TWriter& w) { w.WriteInteger(-129); }, hex({3, 0x7F, 0xFF})},
      {"200", [](TWriter& w) { w.WriteInteger(200); }, hex({3, 0xC8, 0})},
      {"-200", [](TWriter& w) { w.WriteInteger(-200); }, hex({3, 0x38, 0xFF})},
      {"32767", [](TWriter& w) { w.WriteInteger(32767); }, hex({3, 0xFF, 0x7F})},
      {"-32768", [](TWriter& w) { w.WriteInteger(-32768); }, hex({3, 0, 0x80})},
      {"32768", [](TWriter& w) { w.WriteInteger(32768); }, hex({4, 0, 0x80, 0, 0})},
      {"-32769", [](TWriter& w) { w.WriteInteger(-32769); }, hex({4, 0xFF, 0x7F, 0xFF, 0xFF})},
      {"100000", [](TWriter& w) { w.WriteInteger(100000); }, hex({4, 0xA0, 0x86, 1, 0})},
      {"int32min", [](TWriter& w) { w.WriteInteger(INT32_MIN); }, hex({4, 0, 0, 0, 0x80})},
      {"TInteger", [](TWriter& w) { w.WriteString(u"TInteger"); }, kurzerText("TInteger")},
      {"leer", [](TWriter& w) { w.WriteString(u""); }, hex({0x12, 0, 0, 0, 0})},
      {"ä", [](TWriter& w) { w.WriteString(u"ä"); }, hex({0x12, 1, 0, 0, 0, 0xE4, 0})},
      {"aöbc", [](TWriter& w) { w.WriteString(u"aöbc"); }, hex({0x14, 5, 0, 0, 0}) + "a\xC3\xB6" "bc"},
      {"aé", [](TWriter& w) { w.WriteString(u"aé"); }, hex({0x14, 3, 0, 0, 0}) + "a\xC3\xA9"},
      {"中", [](TWriter& w) { w.WriteString(u"中"); }, hex({0x12, 1, 0, 0, 0, 0x2D, 0x4E})},
      {"emoji", [](TWriter& w) { w.WriteString(u"\U0001F600"); }, hex({0x12, 2, 0, 0, 0, 0x3D, 0xD8, 0x00, 0xDE})},
      // UTF-8 cannot carry a lone surrogate: the text keeps its code units.
      {"einzelnesSurrogat", [](TWriter& w) { w.WriteString(std::u16string(u"abcd") + char16_t(0xD800)); },
       hex({0x12, 5, 0, 0, 0, 'a', 0, 'b', 0, 'c', 0, 'd', 0, 0x00, 0xD8})},
      {"255Zeichen", [](TWriter& w) { w.WriteString(std::u16string(255, u'x')); }, hex({6, 255}) + Bytes(255, 'x')},
      {"256Zeichen", [](TWriter& w) { w.WriteString(std::u16string(256, u'x')); },
       hex({12, 0, 1, 0, 0}) + Bytes(256, 'x')},
      {"300Zeichen", [&](TWriter& w) { w.WriteString(dreihundert); }, hex({12, 0x2C, 1, 0, 0}) + Bytes(300, 'x')},
      {"1.5", [](TWriter& w) { w.WriteFloat(1.5); }, hex({5, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F})},
      {"2.0", [](TWriter& w) { w.WriteFloat(2.0); }, hex({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0x40})},
      {"-2.0", [](TWriter& w) { w.WriteFloat(-2.0); }, hex({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0})},
      {"0", [](TWriter& w) { w.WriteFloat(0.0); }, hex({5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
      {"-0", [](TWriter& w) { w.WriteFloat(-0.0); }, hex({5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80})},
      // The smallest subnormal double, 2^-1074, is a normal extended number.
      {"subnormal", [](TWriter& w) { w.WriteFloat(std::bit_cast<double>(uint64_t{1})); },
       hex({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xCD, 0x3B})},
      {"unendlich", [](TWriter& w) { w.WriteFloat(HUGE_VAL); }, hex({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F})},
      {"leereListe", [](TWriter& w) { TListe().saveNodes(w); }, hex({2, 0})},
  };
  // Each case runs on its own writer, so no buffered bytes carry over from one case to the next.
  for (const auto& f : faelle) EXPECT_EQ(geschrieben(f.schreiben), f.erwartet) << f.name;
}

// One named read case: the input bytes, and the checks to run on a reader over them.
struct Lesefall {
  const char* name;
  Bytes bytes;
  std::function<void(TReader&)> pruefen;
};

// ReadFloat accepts more than tag 5. It also reads tag 21 as an 8-byte double, tag 19 as a 64-bit
// integer, and the small integer tags, converting each to the extended type.
TEST(WertStrom, LiestJedenTyp) {
  const Lesefall faelle[] = {
      {"int8", hex({2, 0x80}), [](TReader& r) { EXPECT_EQ(r.ReadInteger(), -128); }},
      {"int16", hex({3, 0x38, 0xFF}), [](TReader& r) { EXPECT_EQ(r.ReadInteger(), -200); }},
      {"int32", hex({4, 0xFF, 0xFF, 0xFF, 0x7F}), [](TReader& r) { EXPECT_EQ(r.ReadInteger(), INT32_MAX); }},
      // Single-byte texts are Latin-1.
      {"vaString", hex({6, 3, 'a', 0xE4, 'b'}), [](TReader& r) { EXPECT_EQ(r.ReadString(), u"aäb"); }},
      {"vaLString", hex({12, 2, 0, 0, 0, 'o', 'k'}), [](TReader& r) { EXPECT_EQ(r.ReadString(), u"ok"); }},
      {"vaWString", hex({0x12, 2, 0, 0, 0, 0xE4, 0, 0x2D, 0x4E}), [](TReader& r) { EXPECT_EQ(r.ReadString(), u"ä中"); }},
      {"vaUTF8String", hex({0x14, 4, 0, 0, 0, 0xF0, 0x9F, 0x98, 0x80}),
       [](TReader& r) { EXPECT_EQ(r.ReadString(), u"\U0001F600"); }},
      // Broken UTF-8: one replacement character per broken part, the rest kept.
      {"kaputtesUtf8", hex({0x14, 6, 0, 0, 0, 'a', 0xC3, 'b', 0xE2, 0x82, 0xFF}),
       [](TReader& r) { EXPECT_EQ(r.ReadString(), u"a\uFFFDb\uFFFD\uFFFD"); }},
      {"extended", hex({5, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F}),
       [](TReader& r) { EXPECT_EQ(r.ReadFloat().alsDouble(), 1.5); }},
      {"doubleTag", hex({21}) + Bytes("\x9a\x99\x99\x99\x99\x99\xb9\x3f", 8),
       [](TReader& r) { EXPECT_EQ(r.ReadFloat().alsDouble(), 0.1); }},
      {"int64Tag", hex({19, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
       [](TReader& r) { EXPECT_EQ(r.ReadFloat().alsDouble(), -1.0); }},
      // 2^63 - 1 has more bits than a double: rounded to 2^63.
      {"int64Gross", hex({19, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}),
       [](TReader& r) { EXPECT_EQ(r.ReadFloat().alsDouble(), 9223372036854775808.0); }},
      {"floatAusInt16", hex({3, 0x38, 0xFF}), [](TReader& r) { EXPECT_EQ(r.ReadFloat().alsDouble(), -200.0); }},
      {"floatAusInt32", hex({4, 0xA0, 0x86, 1, 0}), [](TReader& r) { EXPECT_EQ(r.ReadFloat().alsDouble(), 100000.0); }},
  };
  // SCOPED_TRACE adds the case name to every failure reported inside the loop.
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    std::istringstream s(f.bytes);
    TReader r(s);
    f.pruefen(r);
    char rest;
    // After the check, one more read from the underlying stream must fail. This shows that no byte
    // of the case was left unread in the stream.
    EXPECT_FALSE(s.read(&rest, 1)) << "every byte read";
  }
}

// Returns what() of the TStromFehler the call throws, or "kein Fehler" if it returns normally.
// Exceptions of any other type pass through and fail the test.
std::string fehlerBeim(const Bytes& bytes, const std::function<void(TReader&)>& f) {
  std::istringstream s(bytes);
  TReader r(s);
  try {
    f(r);
  } catch (const TStromFehler& e) {
    return e.what();
  }
  return "kein Fehler";
}

// Two messages are distinguished. "Stream-Lesefehler" means the bytes ran out: an empty stream, or
// tag 4 with only three of its four bytes. "Ungültiger Eigenschaftswert" means the tag does not
// fit the requested type: ReadInteger refuses tag 19 and tag 5, and ReadString refuses integer
// tags.
TEST(WertStrom, FalscherTagOderZuFrühesEnde) {
  const auto integer = [](TReader& r) { r.ReadInteger(); };
  const auto text = [](TReader& r) { r.ReadString(); };
  const auto zahl = [](TReader& r) { r.ReadFloat(); };
  const struct {
    Bytes bytes;
    std::function<void(TReader&)> lesen;
    std::string fehler;
  } faelle[] = {
      {"", integer, "Stream-Lesefehler"},
      {hex({4, 1, 2, 3}), integer, "Stream-Lesefehler"},
      {hex({19, 0, 0, 0, 0, 0, 0, 0, 0}), integer, "Ungültiger Eigenschaftswert"},  // no 64-bit integers
      {hex({5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), integer, "Ungültiger Eigenschaftswert"},
      {hex({6, 1}) + "x", zahl, "Ungültiger Eigenschaftswert"},
      {hex({2, 1}), text, "Ungültiger Eigenschaftswert"},
      {hex({0}), text, "Ungültiger Eigenschaftswert"},
      {hex({6, 5}) + "abc", text, "Stream-Lesefehler"},
      // Lengths far beyond the end: nothing is allocated for them, the end is reported.
      {hex({12, 0xFF, 0xFF, 0xFF, 0xFF}) + "abc", text, "Stream-Lesefehler"},
      {hex({0x12, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0}), text, "Stream-Lesefehler"},
      {hex({0x14, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}), text, "Stream-Lesefehler"},
      {hex({0x12, 1, 0, 0, 0, 0xE4}), text, "Stream-Lesefehler"},
      {hex({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0}), zahl, "Stream-Lesefehler"},
      {hex({21, 0, 0, 0}), zahl, "Stream-Lesefehler"},
  };
  for (const auto& f : faelle) EXPECT_EQ(fehlerBeim(f.bytes, f.lesen), f.fehler) << testing::PrintToString(f.bytes);
}

// ---------------------------------------------------------------------------------------------
// The 80-bit float

TEST(WertStrom, ExtendedRundetZumNaechstenDouble) {
  // The explicit integer bit of an x87 signifikand; a normal number has it set.
  const uint64_t b63 = uint64_t{1} << 63;
  // Each case gives the signifikand, the sign bit with the 15-bit exponent (bias 0x3FFF), and the
  // expected double bits. Converting to a double drops the low 11 signifikand bits. In b63|0x400,
  // those bits are exactly half of 0x800, so the tie goes to the even result 1.0. With 0xC00 the
  // kept last bit is odd, so the result rounds up to …02.
  const struct {
    TExtended80 x;
    uint64_t doubleBits;
  } faelle[] = {
      {{b63, 0x3FFF}, 0x3FF0000000000000},                         // 1
      {{b63 | 0x400, 0x3FFF}, 0x3FF0000000000000},                 // 1 + half an ulp: ties to even
      {{b63 | 0xC00, 0x3FFF}, 0x3FF0000000000002},                 // 1 + 1.5 ulp: ties to even, up
      {{b63 | 0x401, 0x3FFF}, 0x3FF0000000000001},                 // just above half
      {{~uint64_t{0}, 0x3FFF}, 0x4000000000000000},                // rounds up into the next binade
      {{~uint64_t{0}, 0x3FFF + 1023}, 0x7FF0000000000000},         // overflows to infinity
      {{b63, 0x3FFF + 1024}, 0x7FF0000000000000},
      {{b63, 0x3FFF - 1022}, 0x0010000000000000},                  // smallest normal
      {{b63, 0x3FFF - 1074}, 0x0000000000000001},                  // smallest subnormal
      {{b63, 0x3FFF - 1075}, 0x0000000000000000},                  // half of it: ties to even zero
      {{b63 | 1, 0x3FFF - 1075}, 0x0000000000000001},              // a little more: up
      {{b63, 0x8000 | (0x3FFF - 1076)}, 0x8000000000000000},       // -0
      {{~uint64_t{0}, 0x3FFF - 1023}, 0x0010000000000000},         // rounds up to the smallest normal
      {{0, 0}, 0},
      {{0, 0x8000}, 0x8000000000000000},
      {{0x123, 0}, 0},                                             // denormal: far too small
      {{b63, 0}, 0},                                               // pseudo-denormal
      {{b63, 0x7FFF}, 0x7FF0000000000000},                         // infinity
      {{b63, 0xFFFF}, 0xFFF0000000000000},
      {{b63 | (uint64_t{1} << 62) | 0x1800, 0x7FFF}, 0x7FF8000000000003},  // quiet NaN keeps its payload
      {{b63 | 0x800, 0xFFFF}, 0xFFF8000000000001},                 // signalling NaN made quiet
      {{0, 0x7FFF}, 0xFFF8000000000000},                           // pseudo-infinity: invalid
      {{uint64_t{1} << 62, 0x3FFF}, 0xFFF8000000000000},           // unnormal: invalid
  };
  // Comparing bit patterns rather than values also catches a wrong sign on zero and a changed NaN
  // payload.
  for (const auto& f : faelle) {
    EXPECT_EQ(std::bit_cast<uint64_t>(f.x.alsDouble()), f.doubleBits)
        << std::hex << f.x.signifikand << " " << f.x.vorzeichenExponent;
  }
}

// Every double fits exactly into the extended format, so the round trip must return the same bits.
// NaNs only have to stay NaN, because a signalling NaN comes back quiet.
TEST(WertStrom, DoubleHinUndZurueckIstExakt) {
  // The fixed seed makes each run draw the same 20000 patterns.
  std::mt19937_64 zufall(7);
  for (int i = 0; i < 20000; ++i) {
    const uint64_t bits = zufall();
    const double x = std::bit_cast<double>(bits);
    const double zurueck = TExtended80::ausDouble(x).alsDouble();
    if (std::isnan(x)) {
      EXPECT_TRUE(std::isnan(zurueck));
    } else {
      EXPECT_EQ(std::bit_cast<uint64_t>(zurueck), bits);
    }
  }
}

// Where long double is the x87 format, the hand conversions must agree with the hardware bit
// for bit, also on encodings that only a damaged file holds.
TEST(WertStrom, ExtendedWieDieHardware) {
  // A 64-bit mantissa is the x87 extended format; on any other platform there is no hardware to
  // compare with.
  if constexpr (LDBL_MANT_DIG != 64) GTEST_SKIP() << "long double is not the 80-bit format here";
  std::mt19937_64 zufall(11);
  // Lays the signifikand and the exponent word into a long double's bytes in x87 order, then lets
  // the hardware round the value to a double.
  auto hardware = [](const TExtended80& x) {
    long double l = 0;
    unsigned char b[sizeof(long double)] = {};
    std::memcpy(b, &x.signifikand, 8);
    std::memcpy(b + 8, &x.vorzeichenExponent, 2);
    std::memcpy(&l, b, sizeof l);
    return static_cast<double>(l);
  };
  // The reverse path: the hardware widens the double, and the first ten bytes are split back into
  // the two fields.
  auto ausHardware = [](double d) {
    const long double l = d;
    unsigned char b[sizeof(long double)];
    std::memcpy(b, &l, sizeof l);
    TExtended80 x;
    std::memcpy(&x.signifikand, b, 8);
    std::memcpy(&x.vorzeichenExponent, b + 8, 2);
    return x;
  };
  // Exponents at the edges: zero, the double's smallest normal and subnormal, just below it,
  // overflow, the largest finite and the all-ones exponent.
  const int exponenten[] = {0, 1, 2, 0x3FFF, 0x3FFF - 1022, 0x3FFF - 1023, 0x3FFF - 1060, 0x3FFF - 1074,
                            0x3FFF - 1075, 0x3FFF - 1076, 0x3FFF + 1023, 0x3FFF + 1024, 0x7FFE, 0x7FFF};
  for (int i = 0; i < 200000; ++i) {
    TExtended80 x;
    x.signifikand = zufall();
    // Clearing a random number of low bits makes exact ties frequent.
    if (i % 3 == 0) x.signifikand &= ~uint64_t{0} << (zufall() % 64);  // trailing zeros: ties
    // Every fifth draw forces the integer bit. Without it, about half the draws would be
    // unnormals.
    if (i % 5 == 0) x.signifikand |= uint64_t{1} << 63;
    const auto z = zufall();
    x.vorzeichenExponent = static_cast<uint16_t>(
        i % 2 == 0 ? z & 0xFFFF : (exponenten[z % std::size(exponenten)] + static_cast<int>((z >> 8) % 3) - 1) & 0x7FFF);
    if ((z >> 20) & 1) x.vorzeichenExponent |= 0x8000;
    // ASSERT stops at the first mismatch instead of reporting thousands of them.
    ASSERT_EQ(std::bit_cast<uint64_t>(x.alsDouble()), std::bit_cast<uint64_t>(hardware(x)))
        << std::hex << x.signifikand << " " << x.vorzeichenExponent;
    const double d = std::bit_cast<double>(zufall());
    ASSERT_EQ(TExtended80::ausDouble(d), ausHardware(d)) << std::hex << std::bit_cast<uint64_t>(d);
  }
}

// ---------------------------------------------------------------------------------------------
// Lists in the stream

Bytes gespeichert(TListe& l) {
  std::ostringstream o;
  l.save(o);
  return o.str();
}

// Returns an empty string on success, or the message of the TStromFehler that load threw.
std::string geladen(TListe& l, const Bytes& bytes) {
  std::istringstream s(bytes);
  try {
    l.load(s);
  } catch (const TStromFehler& e) {
    return e.what();
  }
  return "";
}

// "<class> <value>" per element, as the bench prints them.
std::vector<std::string> zeilen(TListe& l) {
  std::vector<std::string> z;
  for (l.reset(); !l.endpos(); l.advance()) {
    TBase* e = l.getElem();
    std::string s = e->className() + " ";
    if (auto* i = dynamic_cast<TInteger*>(e)) s += std::to_string(i->getValue());
    if (auto* t = dynamic_cast<TString*>(e)) s += utf8AusUtf16(t->getValue());
    if (auto* r = dynamic_cast<TReal*>(e)) s += std::to_string(r->getValue());
    z.push_back(s);
  }
  return z;
}

// The round trip must be exact: loading the saved bytes and saving again gives the same bytes.
TEST(WertStrom, ListeHinUndZurueckByteGenau) {
  TListe l;
  l.insertLast(std::make_unique<TInteger>(-7));
  l.insertLast(std::make_unique<TString>(u"Grüße"));
  l.insertLast(std::make_unique<TString>(u""));
  l.insertLast(std::make_unique<TReal>(0.1, 0.5));
  l.insertLast(std::make_unique<TReal>(-1E300));
  l.insertLast(std::make_unique<TInteger>(INT32_MAX));
  l.gotoN(2);
  const Bytes bytes = gespeichert(l);
  EXPECT_EQ(l.currentPos(), 2);  // saving keeps the cursor
  // The first 14 bytes are the count 6 as tag 2, the class name as a short text, and -7 as the
  // single byte 0xF9.
  EXPECT_EQ(bytes.substr(0, 2 + 10 + 2), hex({2, 6}) + kurzerText("TInteger") + hex({2, 0xF9}));

  TListe zurueck;
  zurueck.insertLast(std::make_unique<TInteger>(99));  // replaced by the file's content
  // Bytes after the last element are not read and do not count as an error.
  EXPECT_EQ(geladen(zurueck, bytes + "Rest wird nicht gelesen"), "");
  EXPECT_EQ(zurueck.currentPos(), 0);
  EXPECT_EQ(zeilen(zurueck), zeilen(l));
  EXPECT_EQ(zurueck.compare(l), 0);
  // The second constructor argument of TReal is the tolerance getPrec returns; after loading it is
  // 0.
  EXPECT_EQ(static_cast<TReal*>(zurueck.getElemN(3))->getPrec(), 0.0);  // the tolerance is not stored
  EXPECT_EQ(gespeichert(zurueck), bytes);
}

// A TReal loads from tag 2 (0xFE gives -2), from tag 4 (100000), and from the 8-byte double tag
// 21, whose bytes here make 0x3FF8000000000000, which is 1.5.
TEST(WertStrom, TRealAusAnderenTags) {
  TListe l;
  EXPECT_EQ(geladen(l, hex({2, 3}) + kurzerText("TReal") + hex({2, 0xFE}) + kurzerText("TReal") + hex({4, 0xA0, 0x86, 1, 0}) +
                           kurzerText("TReal") + hex({21}) + Bytes("\0\0\0\0\0\0\xf8\x3f", 8)),
            "");
  ASSERT_EQ(l.count(), 3);
  EXPECT_EQ(static_cast<TReal*>(l.getElemN(0))->getValue(), -2.0);
  EXPECT_EQ(static_cast<TReal*>(l.getElemN(1))->getValue(), 100000.0);
  EXPECT_EQ(static_cast<TReal*>(l.getElemN(2))->getValue(), 1.5);
}

// A count of 0 empties a non-empty list, and an empty list saves as just that count.
TEST(WertStrom, LeereListe) {
  TListe l;
  l.insertLast(std::make_unique<TInteger>(1));
  EXPECT_EQ(geladen(l, hex({2, 0})), "");
  EXPECT_TRUE(l.empty());
  EXPECT_EQ(gespeichert(l), hex({2, 0}));
}

// The count 65535 arrives as a tag-4 integer. Element i holds i % 100, so the last one, i = 65534,
// holds 34.
TEST(WertStrom, ZaehlerBis65535) {
  Bytes bytes = hex({4, 0xFF, 0xFF, 0, 0});
  for (int i = 0; i < 65535; ++i) bytes += kurzerText("TInteger") + hex({2, i % 100});
  TListe l;
  EXPECT_EQ(geladen(l, bytes), "");
  EXPECT_EQ(l.count(), 65535);
  EXPECT_EQ(static_cast<TInteger*>(l.getElemLast())->getValue(), 34);
}

// Broken files: the text, and what the list holds afterwards.
TEST(WertStrom, BeschaedigteDateien) {
  const Bytes eins = kurzerText("TInteger") + hex({2, 1});
  const Bytes zwei = kurzerText("TString") + hex({6, 1, 'z'});
  const struct {
    const char* name;
    Bytes bytes;
    std::string fehler;
    std::vector<std::string> danach;
  } faelle[] = {
      {"leer", "", "Stream-Lesefehler", {"TInteger 42"}},
      {"keinInteger", kurzerText("TInteger"), "Ungültiger Eigenschaftswert", {"TInteger 42"}},
      {"negativerZaehler", hex({2, 0xFF}) + eins, "Ungültiger Eigenschaftswert", {"TInteger 42"}},
      {"zaehler65536", hex({4, 0, 0, 1, 0}) + eins, "Ungültiger Eigenschaftswert", {"TInteger 42"}},
      {"zaehlerRiesig", hex({4, 0xFF, 0xFF, 0xFF, 0x7F}) + eins, "Ungültiger Eigenschaftswert", {"TInteger 42"}},
      {"zuWenigElemente", hex({2, 3}) + eins + zwei, "Stream-Lesefehler", {"TInteger 1", "TString z"}},
      {"abgeschnittenImElement", hex({2, 2}) + eins + zwei.substr(0, zwei.size() - 1), "Stream-Lesefehler",
       {"TInteger 1"}},
      {"unbekannteKlasse", hex({2, 2}) + eins + kurzerText("TGibtsNicht") + hex({2, 1}), "Klasse TGibtsNicht nicht gefunden",
       {"TInteger 1"}},
      {"klasseKleingeschrieben", hex({2, 1}) + kurzerText("tinteger") + hex({2, 1}), "Klasse tinteger nicht gefunden", {}},
      // Registered, but they cannot read themselves: refused instead of ending the program.
      {"TBase", hex({2, 1}) + kurzerText("TBase"), "Klasse TBase nicht gefunden", {}},
      {"TListe", hex({2, 1}) + kurzerText("TListe") + hex({2, 0}), "Klasse TListe nicht gefunden", {}},
      {"TGraph", hex({2, 1}) + kurzerText("TGraph") + hex({2, 0}), "Klasse TGraph nicht gefunden", {}},
      {"falscherWert", hex({2, 2}) + eins + kurzerText("TInteger") + hex({6, 1, 'x'}), "Ungültiger Eigenschaftswert",
       {"TInteger 1"}},
      {"klassennameKeinText", hex({2, 1, 2, 5}), "Ungültiger Eigenschaftswert", {}},
  };
  // Each case starts from a fresh list holding the single element 42.
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    TListe l;
    l.insertLast(std::make_unique<TInteger>(42));
    EXPECT_EQ(geladen(l, f.bytes), f.fehler);
    EXPECT_EQ(zeilen(l), f.danach);
  }
}

// Every prefix of a valid file, the empty one included, must report the early end and not some
// other error. The list may hold at most the elements that were complete.
TEST(WertStrom, JedesAbgeschnitteneEndeWirdGemeldet) {
  TListe l;
  l.insertLast(std::make_unique<TInteger>(100000));
  l.insertLast(std::make_unique<TString>(u"Straße"));
  l.insertLast(std::make_unique<TReal>(3.25));
  l.insertLast(std::make_unique<TString>(std::u16string(300, u'q')));
  const Bytes bytes = gespeichert(l);
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    TListe t;
    ASSERT_EQ(geladen(t, bytes.substr(0, n)), "Stream-Lesefehler") << n;
    EXPECT_LT(t.count(), 4);
  }
}

// Graph entries nest element data in element data; a file that nests without end is refused
// before the stack runs out.
TEST(WertStrom, VerschachtelungIstBegrenzt) {
  // tiefe TGraphNode names in a row, then the integer 7 as the innermost value, then one empty
  // neighbour list for each level to close it.
  auto verschachtelt = [&](int tiefe) {
    // A node entry whose node value is a node entry whose node value ... ends in an integer.
    Bytes b = hex({2, 1});
    for (int i = 0; i < tiefe; ++i) b += kurzerText("TGraphNode");
    b += kurzerText("TInteger") + hex({2, 7});
    for (int i = 0; i < tiefe; ++i) b += hex({2, 0});  // each entry's empty neighbour list
    return b;
  };
  TListe l;
  // One level under the limit loads, giving one top-level element. At the limit, and far beyond
  // it, the file is refused as an invalid value.
  EXPECT_EQ(geladen(l, verschachtelt(TReader::maxVerschachtelung - 1)), "");
  EXPECT_EQ(l.count(), 1);
  EXPECT_EQ(geladen(l, verschachtelt(TReader::maxVerschachtelung)), "Ungültiger Eigenschaftswert");
  EXPECT_EQ(geladen(l, verschachtelt(10000)), "Ungültiger Eigenschaftswert");
}

// A stream that takes only so many bytes and notes how they were handed over.
class TEngerPuffer : public std::streambuf {
 public:
  // grenze is the total number of bytes the buffer will ever accept.
  explicit TEngerPuffer(std::size_t g) : grenze(g) {}
  std::string inhalt;
  std::vector<std::streamsize> bloecke;

 protected:
  // Records the size of each handed-over block, then accepts only what is left of the limit.
  // Returning less than n tells the stream that the write fell short. inhalt never grows past
  // grenze, so the subtraction cannot wrap.
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    bloecke.push_back(n);
    const auto passt = static_cast<std::streamsize>(std::min<std::size_t>(grenze - inhalt.size(), n));
    inhalt.append(s, passt);
    return passt;
  }
  // Single characters are never accepted, so any write of one character fails.
  int_type overflow(int_type) override { return traits_type::eof(); }

 private:
  std::size_t grenze;
};

// With 1000 integers the output is longer than one writer buffer, as the assertion below checks.
// For each limit, from 0 to one byte short of the whole, the save must report the write failure,
// and exactly the first grenze bytes must have arrived.
TEST(WertStrom, SchreibfehlerWirdGemeldet) {
  TListe l;
  for (int i = 0; i < 1000; ++i) l.insertLast(std::make_unique<TInteger>(i));
  const Bytes alles = gespeichert(l);
  ASSERT_GT(alles.size(), TWriter::puffergroesse);
  // 3999 and 4000 fall just below and exactly on the first block boundary.
  for (std::size_t grenze : {std::size_t{0}, std::size_t{3999}, std::size_t{4000}, alles.size() - 1}) {
    TEngerPuffer puffer(grenze);
    std::ostream o(&puffer);
    try {
      l.save(o);
      ADD_FAILURE() << "kein Fehler bei " << grenze;
    } catch (const TStromFehler& e) {
      EXPECT_STREQ(e.what(), "Stream-Schreibfehler");
    }
    EXPECT_EQ(puffer.inhalt, alles.substr(0, grenze));
  }
  // The writer hands its buffer over in blocks of 4000 bytes, the rest when it is closed.
  TEngerPuffer genug(alles.size());
  std::ostream o(&genug);
  l.save(o);
  EXPECT_EQ(genug.inhalt, alles);
  const auto voll = static_cast<std::streamsize>(TWriter::puffergroesse);
  const auto rest = static_cast<std::streamsize>(alles.size() % TWriter::puffergroesse);
  // The expected blocks: as many full buffers as fit, then the remainder. A 9300-byte output would
  // arrive as 4000, 4000 and 1300.
  std::vector<std::streamsize> erwartet(alles.size() / TWriter::puffergroesse, voll);
  if (rest > 0) erwartet.push_back(rest);
  EXPECT_EQ(genug.bloecke, erwartet);
}

TEST(WertStrom, DateiLesen) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  const std::string pfad = ordner.filePath(QStringLiteral("liste.lst")).toStdString();
  TListe l;
  for (int i = 0; i < 2000; ++i) l.insertLast(std::make_unique<TString>(u"Element " + utf16AusUtf8(std::to_string(i))));
  const Bytes bytes = gespeichert(l);
  // The file is larger than two reader buffers, so the reader must refill its buffer more than
  // once.
  ASSERT_GT(bytes.size(), 2 * TReader::puffergroesse);  // several refills
  // Binary mode writes the bytes unchanged.
  std::ofstream(pfad, std::ios::binary) << bytes;
  TListe gelesen;
  gelesen.load(pfad);
  EXPECT_EQ(gelesen.compare(l), 0);

  // A missing path and a directory each get their own message naming the path. In both cases the
  // list loaded before keeps its 2000 elements.
  const std::string fehlt = ordner.filePath(QStringLiteral("fehlt.lst")).toStdString();
  try {
    gelesen.load(fehlt);
    ADD_FAILURE();
  } catch (const TStromFehler& e) {
    EXPECT_EQ(std::string(e.what()), "Die Datei „" + fehlt + "“ gibt es nicht");
  }
  try {
    gelesen.load(ordner.path().toStdString());
    ADD_FAILURE();
  } catch (const TStromFehler& e) {
    EXPECT_EQ(std::string(e.what()), "Die Datei „" + ordner.path().toStdString() + "“ ist ein Ordner");
  }
  EXPECT_EQ(gelesen.count(), 2000);  // a file that does not open changes nothing
}

// A lone surrogate in UTF-16 becomes U+FFFD in UTF-8. When decoding UTF-8, each byte of an
// overlong, surrogate or out-of-range sequence becomes one U+FFFD, while a sequence cut short
// gives a single one. An embedded NUL byte is kept.
TEST(WertStrom, Utf8UndUtf16) {
  const struct {
    std::u16string text;
    std::string utf8;
  } faelle[] = {
      {u"", ""},
      {u"abc", "abc"},
      {u"äöü", "\xC3\xA4\xC3\xB6\xC3\xBC"},
      {u"€", "\xE2\x82\xAC"},
      {u"\U0001F600", "\xF0\x9F\x98\x80"},
      {std::u16string(1, char16_t(0xDC00)), "\xEF\xBF\xBD"},
      {std::u16string(u"a") + char16_t(0xD800), "a\xEF\xBF\xBD"},
  };
  for (const auto& f : faelle) EXPECT_EQ(utf8AusUtf16(f.text), f.utf8);
  const struct {
    std::string utf8;
    std::u16string text;
  } zurueck[] = {
      {"\xC3\xA4", u"ä"},
      {"\xC0\xAF", u"\uFFFD\uFFFD"},            // overlong
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // an encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"\xE2\x82", u"\uFFFD"},                  // cut short: one replacement
      {"\xE2\x82x", u"\uFFFDx"},
      {"\xF0\x9F\x98\x80", u"\U0001F600"},
      {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
  };
  for (const auto& f : zurueck) EXPECT_EQ(utf16AusUtf8(f.utf8), f.text) << testing::PrintToString(f.utf8);
}

}  // namespace
