/*
 * Writes values as a tagged little-endian byte stream and reads them back. Each value is a
 * one-byte TWertTyp tag followed by its payload. TWriter gathers bytes in its own buffer and
 * passes them to the std::ostream when the buffer is full and at close. TReader pulls the
 * std::istream through its own buffer, checks each tag and throws TStromFehler on a wrong tag, a
 * short stream or a stream error. Texts are UTF-16 in memory and are stored in the narrowest
 * fitting form; floats are stored in the 80-bit extended layout, which TExtended80 converts from
 * and to double bit by bit.
 */
#include "lib/wertStrom.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <istream>
#include <ostream>
#include <type_traits>

#include "lib/baseClss.h"
#include "lib/leseDatei.h"

// what() holds the reason as uebersetzen gives it under the context stromFehler.
TStromFehler::TStromFehler(const char* grund) : std::runtime_error(uebersetzen("stromFehler", grund)) {}

namespace stromFehler {
// Compares message texts, so this holds only while lesefehler translates the same way when thrown
// and when tested; any other reason gives false.
bool istLesefehler(const TStromFehler& f) { return f.what() == uebersetzen("stromFehler", lesefehler); }
std::string klasseNichtGefunden(const std::string& name) {
  return text::arg(uebersetzen("stromFehler", "Klasse %1 nicht gefunden"), {name});
}
std::string dateiNichtGeoeffnet(const std::string& name, const std::string& grund) {
  return leseDatei::meldung(name, grund);
}
}  // namespace stromFehler

// ---------------------------------------------------------------------------------------------
// The 80-bit extended float

namespace {
// bit63 is the extended format's explicit leading bit, and bit62 is the quiet bit of a NaN; a
// double keeps its leading bit implicit above 52 fraction bits.
constexpr uint64_t bit63 = uint64_t{1} << 63;
constexpr uint64_t bit62 = uint64_t{1} << 62;
constexpr uint16_t exponentMaske = 0x7FFF;
constexpr int extendedBias = 16383;
constexpr int doubleBias = 1023;
constexpr uint64_t doubleBruchMaske = (uint64_t{1} << 52) - 1;
// What the x87 unit stores for an invalid operand: the negative quiet NaN.
constexpr uint64_t unbestimmt = 0xFFF8000000000000;
}  // namespace

// Widens exactly: the 52 fraction bits move up 11 places under the explicit leading bit, and the
// exponent is rebiased. For example, 1.0 (field 1023) becomes significand 2^63 with field 16383.
TExtended80 TExtended80::ausDouble(double x) {
  const auto bits = std::bit_cast<uint64_t>(x);
  const auto vorzeichen = static_cast<uint16_t>((bits >> 63) << 15);
  const auto exponent = static_cast<int>((bits >> 52) & 0x7FF);
  const uint64_t bruch = bits & doubleBruchMaske;
  if (exponent == 0x7FF) {
    // Infinity keeps a bare leading bit; a NaN keeps its payload and is made quiet.
    const uint64_t s = bruch == 0 ? bit63 : (bit63 | bit62 | (bruch << 11));
    return {s, static_cast<uint16_t>(vorzeichen | exponentMaske)};
  }
  if (exponent == 0) {
    // A zero keeps its sign.
    if (bruch == 0) return {0, vorzeichen};
    // A subnormal double is a normal extended number.
    const int schub = std::countl_zero(bruch);
    const int e = extendedBias + 63 - 1074 - schub;
    return {bruch << schub, static_cast<uint16_t>(vorzeichen | e)};
  }
  return {bit63 | (bruch << 11), static_cast<uint16_t>(vorzeichen | (exponent - doubleBias + extendedBias))};
}

TExtended80 TExtended80::ausInt64(int64_t v) {
  // countl_zero(0) is 64, so zero needs its own case; it becomes +0.
  if (v == 0) return {};
  const uint16_t vorzeichen = v < 0 ? 0x8000 : 0;
  // Negating in uint64 also covers INT64_MIN, whose magnitude 2^63 gets schub 0. For example, −5
  // gives magnitude 101b, schub 61 and field 16383+2, which is 1.25·4.
  const uint64_t betrag = v < 0 ? uint64_t{0} - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  const int schub = std::countl_zero(betrag);
  return {betrag << schub, static_cast<uint16_t>(vorzeichen | (extendedBias + 63 - schub))};
}

// Narrows with round to nearest, ties to even. Overflow gives a signed infinity and underflow
// gives subnormals or a signed zero.
double TExtended80::alsDouble() const {
  const uint64_t vorzeichen = static_cast<uint64_t>(vorzeichenExponent >> 15) << 63;
  const int exponent = vorzeichenExponent & exponentMaske;
  const uint64_t s = signifikand;
  if (exponent == exponentMaske) {
    if ((s & bit63) == 0) return std::bit_cast<double>(unbestimmt);  // pseudo-infinity or pseudo-NaN
    // Only the explicit bit is set, so the value is an infinity with its sign.
    if ((s << 1) == 0) return std::bit_cast<double>(vorzeichen | (uint64_t{0x7FF} << 52));
    // A NaN keeps the top 52 payload bits below the leading bit, and bit 51 makes it quiet.
    const uint64_t bruch = ((s >> 11) & doubleBruchMaske) | (uint64_t{1} << 51);
    return std::bit_cast<double>(vorzeichen | (uint64_t{0x7FF} << 52) | bruch);
  }
  // Denormals and pseudo-denormals lie far below the smallest double: a signed zero.
  if (exponent == 0) return std::bit_cast<double>(vorzeichen);
  if ((s & bit63) == 0) return std::bit_cast<double>(unbestimmt);  // unnormal

  int e = exponent - extendedBias;  // value = s · 2^(e - 63)
  // Bits of s below the double's last place: 11 for a normal result, more for a subnormal one.
  const int schub = e >= -1022 ? 11 : 11 + (-1022 - e);
  uint64_t q;
  if (schub >= 65) {
    q = 0;  // below half the smallest subnormal
  } else {
    // Shifting a 64-bit value by 64 is undefined, so schub 64 (e = −1075) takes the whole
    // significand as the rest and q as 0. Only s above 2^63 then rounds up to the smallest
    // subnormal.
    const uint64_t rest = schub == 64 ? s : s & ((uint64_t{1} << schub) - 1);
    const uint64_t haelfte = uint64_t{1} << (schub - 1);
    q = schub == 64 ? 0 : s >> schub;
    // Ties go to even. With schub 11, a rest of exactly 1024 rounds up only when q is odd.
    if (rest > haelfte || (rest == haelfte && (q & 1) != 0)) ++q;
  }
  if (schub > 11) {
    // Subnormal (or, after rounding up, the smallest normal): q is the whole bit pattern.
    return std::bit_cast<double>(vorzeichen | q);
  }
  // A carry can reach 2^53 when all kept bits are set and the rest exceeds half. The significand
  // then becomes 2^52 under the next exponent.
  if (q == (uint64_t{1} << 53)) {
    q >>= 1;
    ++e;
  }
  if (e > 1023) return std::bit_cast<double>(vorzeichen | (uint64_t{0x7FF} << 52));
  // The mask drops q's leading bit, which the double keeps implicit.
  return std::bit_cast<double>(vorzeichen | (static_cast<uint64_t>(e + doubleBias) << 52) | (q & doubleBruchMaske));
}

// ---------------------------------------------------------------------------------------------
// UTF-16 and UTF-8

namespace {
constexpr char16_t ersatz = 0xFFFD;

bool hochSurrogat(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool tiefSurrogat(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// True when s holds a surrogate without its partner, which UTF-8 cannot carry.
bool einzelnesSurrogat(std::u16string_view s) {
  // A high surrogate followed by a low one is a pair and is skipped as one unit. Any other
  // surrogate is unpaired, including a high one at the end.
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (hochSurrogat(s[i]) && i + 1 < s.size() && tiefSurrogat(s[i + 1])) {
      ++i;
    } else if (hochSurrogat(s[i]) || tiefSurrogat(s[i])) {
      return true;
    }
  }
  return false;
}

// utf8AusUtf16 passes only values up to U+10FFFF that are not surrogates, so one to four bytes
// always suffice.
void utf8Anhaengen(std::string& u, char32_t c) {
  if (c < 0x80) {
    u += static_cast<char>(c);
  } else if (c < 0x800) {
    u += static_cast<char>(0xC0 | (c >> 6));
    u += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    u += static_cast<char>(0xE0 | (c >> 12));
    u += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    u += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    u += static_cast<char>(0xF0 | (c >> 18));
    u += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    u += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    u += static_cast<char>(0x80 | (c & 0x3F));
  }
}
}  // namespace

// Unpaired surrogates become U+FFFD here. For that reason WriteString stores such texts in the
// wide form.
std::string utf8AusUtf16(std::u16string_view s) {
  std::string u;
  u.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char16_t c = s[i];
    if (hochSurrogat(c) && i + 1 < s.size() && tiefSurrogat(s[i + 1])) {
      // For example, D800 DC00 gives 0x10000, which is written as F0 90 80 80.
      utf8Anhaengen(u, 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (s[i + 1] - 0xDC00));
      ++i;
    } else if (hochSurrogat(c) || tiefSurrogat(c)) {
      utf8Anhaengen(u, ersatz);
    } else {
      utf8Anhaengen(u, c);
    }
  }
  return u;
}

// Each ill-formed part becomes one U+FFFD and decoding goes on, so no unpaired surrogate can come
// out.
std::u16string utf16AusUtf8(std::string_view s) {
  std::u16string t;
  t.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      t += static_cast<char16_t>(b);
      ++i;
      continue;
    }
    // Length of the sequence and the range its second byte must lie in (no overlong forms,
    // no surrogates, nothing above U+10FFFF).
    int folgebytes;
    char32_t c;
    unsigned char unten = 0x80;
    unsigned char oben = 0xBF;
    // C0 and C1 could only start overlong ASCII, F5 to FF lie above U+10FFFF, and 80 to BF are
    // continuation bytes. All of these go to the last branch.
    if (b >= 0xC2 && b <= 0xDF) {
      folgebytes = 1;
      c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      folgebytes = 2;
      c = b & 0x0F;
      if (b == 0xE0) unten = 0xA0;
      if (b == 0xED) oben = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      folgebytes = 3;
      c = b & 0x07;
      if (b == 0xF0) unten = 0x90;
      if (b == 0xF4) oben = 0x8F;
    } else {
      t += ersatz;
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    bool vollstaendig = true;
    for (int k = 0; k < folgebytes; ++k, ++j) {
      const auto f = j < s.size() ? static_cast<unsigned char>(s[j]) : 0;
      if (j >= s.size() || f < unten || f > oben) {
        vollstaendig = false;
        break;
      }
      c = (c << 6) | (f & 0x3F);
      // The tighter range applies only to the second byte; later continuation bytes take 80 to BF.
      unten = 0x80;
      oben = 0xBF;
    }
    // For example, in E0 80 the byte 80 is below A0, so E0 gives one U+FFFD. The 80 then gives a
    // second one as a stray continuation byte.
    if (!vollstaendig) {
      t += ersatz;  // the broken part; the byte that broke it starts anew
    } else if (c >= 0x10000) {
      t += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      t += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      t += static_cast<char16_t>(c);
    }
    // After a complete sequence, j is past its last byte. After a break, j is the byte that broke
    // it or the end of the text.
    i = j;
  }
  return t;
}

// ---------------------------------------------------------------------------------------------
// Writer

TWriter::TWriter(std::ostream& z) : ziel(z) {}

// belegt is reset before the stream is checked, so after a write error the dropped bytes are not
// tried again.
void TWriter::leeren() {
  if (belegt == 0) return;
  ziel.write(reinterpret_cast<const char*>(puffer), static_cast<std::streamsize>(belegt));
  belegt = 0;
  if (!ziel) throw TStromFehler(stromFehler::schreibfehler);
}

void TWriter::bytes(const void* daten, std::size_t anzahl) {
  const auto* p = static_cast<const unsigned char*>(daten);
  while (anzahl > 0) {
    // The buffer is flushed only when it is full and more bytes are pending, so a full buffer
    // waits for the next call or for close.
    if (belegt == puffergroesse) leeren();
    const std::size_t n = std::min(anzahl, puffergroesse - belegt);
    std::memcpy(puffer + belegt, p, n);
    belegt += n;
    p += n;
    anzahl -= n;
  }
}

void TWriter::tag(TWertTyp t) {
  const auto b = static_cast<unsigned char>(t);
  bytes(&b, 1);
}

// Writes exactly sizeof(T) bytes, least significant first. Going through the unsigned type writes
// a negative value as its two's complement, so int16_t −2 becomes FE FF.
template <typename T>
void TWriter::zahl(T wert) {
  auto u = static_cast<std::make_unsigned_t<T>>(wert);
  unsigned char b[sizeof(T)];
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    b[i] = static_cast<unsigned char>(u & 0xFF);
    u = static_cast<std::make_unsigned_t<T>>(u >> 8);
  }
  bytes(b, sizeof(T));
}

// Uses the smallest of three widths. Counting the tag, 100 takes 2 bytes, 200 takes 3 and 40000
// takes 5.
void TWriter::WriteInteger(int32_t v) {
  if (v >= -128 && v <= 127) {
    tag(TWertTyp::vaInt8);
    zahl(static_cast<int8_t>(v));
  } else if (v >= -32768 && v <= 32767) {
    tag(TWertTyp::vaInt16);
    zahl(static_cast<int16_t>(v));
  } else {
    tag(TWertTyp::vaInt32);
    zahl(v);
  }
}

void TWriter::WriteString(std::u16string_view s) {
  const std::string u = utf8AusUtf16(s);
  // The wide form takes 2 bytes per code unit, so it is chosen when UTF-8 would be no shorter. For
  // example, three characters from U+0800 to U+FFFF need 9 UTF-8 bytes but only 6 in the wide
  // form. The wide form also keeps unpaired surrogates. An empty text meets 0 ≥ 0 and is written
  // as vaWString with count 0.
  if (u.size() >= 2 * s.size() || einzelnesSurrogat(s)) {
    tag(TWertTyp::vaWString);
    zahl(static_cast<uint32_t>(s.size()));
    for (char16_t c : s) zahl(static_cast<uint16_t>(c));
    return;
  }
  const bool ascii = std::all_of(u.begin(), u.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (!ascii) {
    tag(TWertTyp::vaUTF8String);
    zahl(static_cast<uint32_t>(u.size()));
  } else if (u.size() >= 256) {
    tag(TWertTyp::vaLString);
    zahl(static_cast<uint32_t>(u.size()));
  } else {
    tag(TWertTyp::vaString);
    zahl(static_cast<uint8_t>(u.size()));
  }
  bytes(u.data(), u.size());
}

// Writes 10 payload bytes: the significand first, each part little-endian.
void TWriter::WriteFloat(const TExtended80& x) {
  tag(TWertTyp::vaExtended);
  zahl(x.signifikand);
  zahl(x.vorzeichenExponent);
}

void TWriter::close() {
  leeren();
  ziel.flush();
  if (!ziel) throw TStromFehler(stromFehler::schreibfehler);
}

// ---------------------------------------------------------------------------------------------
// Reader

TReader::TReader(std::istream& q) : quelle(q) {}

// Empties the window before reading. A short read leaves the stream failed, so the next call
// returns false without reading. Only bad() throws; the end of the file is just false.
bool TReader::nachfuellen() {
  anfang = 0;
  ende = 0;
  if (!quelle) return false;  // at the end, or failed before
  quelle.read(reinterpret_cast<char*>(puffer), static_cast<std::streamsize>(puffergroesse));
  ende = static_cast<std::size_t>(quelle.gcount());
  if (quelle.bad()) throw TStromFehler(stromFehler::lesefehler);
  return ende > 0;
}

// May refill the buffer as a side effect.
bool TReader::amEnde() { return anfang == ende && !nachfuellen(); }

void TReader::lesen(void* ziel, std::size_t anzahl) {
  auto* p = static_cast<unsigned char*>(ziel);
  while (anzahl > 0) {
    // If the stream runs dry mid-value, this throws, and the bytes already copied stay consumed.
    if (anfang == ende && !nachfuellen()) throw TStromFehler(stromFehler::lesefehler);
    const std::size_t n = std::min(anzahl, ende - anfang);
    std::memcpy(p, puffer + anfang, n);
    anfang += n;
    p += n;
    anzahl -= n;
  }
}

std::string TReader::bytesLesen(uint64_t anzahl) {
  // Grows with the bytes that really arrive: a length in a damaged file allocates nothing.
  std::string b;
  while (b.size() < anzahl) {
    if (anfang == ende && !nachfuellen()) throw TStromFehler(stromFehler::lesefehler);
    const std::size_t n = static_cast<std::size_t>(std::min<uint64_t>(anzahl - b.size(), ende - anfang));
    b.append(reinterpret_cast<const char*>(puffer + anfang), n);
    anfang += n;
  }
  return b;
}

// Reverses TWriter::zahl by building the value from the last byte down. The cast to T restores the
// sign, so FE FF as int16_t gives −2.
template <typename T>
T TReader::zahlLesen() {
  unsigned char b[sizeof(T)];
  lesen(b, sizeof(T));
  std::make_unsigned_t<T> u = 0;
  for (std::size_t i = sizeof(T); i-- > 0;) u = static_cast<std::make_unsigned_t<T>>((u << 8) | b[i]);
  return static_cast<T>(u);
}

uint8_t TReader::tagLesen() { return zahlLesen<uint8_t>(); }

// The return widens the narrow value with its sign. Any tag other than the three integer ones
// throws, including vaInt64.
int32_t TReader::ReadInteger() {
  switch (static_cast<TWertTyp>(tagLesen())) {
    case TWertTyp::vaInt8:
      return zahlLesen<int8_t>();
    case TWertTyp::vaInt16:
      return zahlLesen<int16_t>();
    case TWertTyp::vaInt32:
      return zahlLesen<int32_t>();
    default:
      throw TStromFehler(stromFehler::ungueltigerWert);
  }
}

std::u16string TReader::ReadString() {
  std::u16string t;
  const auto typ = static_cast<TWertTyp>(tagLesen());
  switch (typ) {
    case TWertTyp::vaString:
    case TWertTyp::vaLString: {
      // Single-byte texts are read as Latin-1: it agrees with ASCII, all the writer puts there.
      const uint64_t n = typ == TWertTyp::vaString ? uint64_t{zahlLesen<uint8_t>()} : uint64_t{zahlLesen<uint32_t>()};
      for (char c : bytesLesen(n)) t += static_cast<char16_t>(static_cast<unsigned char>(c));
      return t;
    }
    case TWertTyp::vaWString: {
      const uint64_t n = zahlLesen<uint32_t>();
      // 2·n cannot overflow, because n is at most 2^32 − 1.
      const std::string b = bytesLesen(2 * n);
      t.resize(n);
      for (uint64_t i = 0; i < n; ++i) {
        t[i] = static_cast<char16_t>(static_cast<unsigned char>(b[2 * i]) |
                                     static_cast<unsigned char>(b[2 * i + 1]) << 8);
      }
      return t;
    }
    case TWertTyp::vaUTF8String:
      // Ill-formed bytes come back as U+FFFD, not as an error.
      return utf16AusUtf8(bytesLesen(zahlLesen<uint32_t>()));
    default:
      throw TStromFehler(stromFehler::ungueltigerWert);
  }
}

// Besides vaExtended, this accepts double and integer tags, which ausDouble and ausInt64 widen
// exactly.
TExtended80 TReader::ReadFloat() {
  switch (static_cast<TWertTyp>(tagLesen())) {
    case TWertTyp::vaExtended: {
      TExtended80 x;
      x.signifikand = zahlLesen<uint64_t>();
      x.vorzeichenExponent = zahlLesen<uint16_t>();
      return x;
    }
    case TWertTyp::vaDouble:
      return TExtended80::ausDouble(std::bit_cast<double>(zahlLesen<uint64_t>()));
    case TWertTyp::vaInt64:
      return TExtended80::ausInt64(zahlLesen<int64_t>());
    case TWertTyp::vaInt8:
      return TExtended80::ausInt64(zahlLesen<int8_t>());
    case TWertTyp::vaInt16:
      return TExtended80::ausInt64(zahlLesen<int16_t>());
    case TWertTyp::vaInt32:
      return TExtended80::ausInt64(zahlLesen<int32_t>());
    default:
      throw TStromFehler(stromFehler::ungueltigerWert);
  }
}

// ---------------------------------------------------------------------------------------------
// Elements

void elementSchreiben(TWriter& w, TBase& element) {
  // The class name goes first, so elementLesen can create the object before reading its data.
  w.WriteString(utf16AusUtf8(element.className()));
  element.saveValue(w);
}

// r.tiefe counts the elementLesen calls active on this reader and caps how deep they nest. The
// catch lowers the count again, so it stays right when an error is caught higher up.
std::unique_ptr<TBase> elementLesen(TReader& r) {
  const std::string name = utf8AusUtf16(r.ReadString());
  std::unique_ptr<TBase> element = klassenRegister::erzeugenZumLesen(name);
  if (!element) throw TStromFehler(stromFehler::klasseNichtGefunden(name));
  if (r.tiefe >= TReader::maxVerschachtelung) throw TStromFehler(stromFehler::ungueltigerWert);
  ++r.tiefe;
  try {
    element->loadValue(r);
  } catch (...) {
    --r.tiefe;
    throw;
  }
  --r.tiefe;
  return element;
}

void stromDateiOeffnen(const std::string& dateiname, std::ifstream& datei) {
  // oeffnen yields a reason only on failure, and the message names both the file and the reason.
  if (auto grund = leseDatei::oeffnen(dateiname, datei))
    throw TStromFehler(stromFehler::dateiNichtGeoeffnet(dateiname, *grund));
}
