#pragma once
// The value stream in which lists are stored: a flat sequence of tagged values (integers,
// strings, floats), little-endian, without a header. A list section is a count followed by the
// class name and the data of each element; elements that hold lists write them as nested list
// sections, so a whole graph is one stream.
//
// The reader takes nothing on trust: every length is checked against the bytes that really
// arrive (nothing is allocated ahead for a length the stream does not back), nesting is bounded,
// and every failure ends the operation with a TStromFehler carrying the text the user sees, in
// the program's language.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "lib/uebersetzung.h"

class TBase;

// A failure while reading or writing a value stream; what() is the text for the user.
class TStromFehler : public std::runtime_error {
 public:
  // One of the reasons of stromFehler below, in the user's language.
  explicit TStromFehler(const char* grund);
  explicit TStromFehler(const std::string& text) : std::runtime_error(text) {}
};

namespace stromFehler {
inline constexpr const char* ungueltigerWert = TEXT_MERKEN("stromFehler", "Ungültiger Eigenschaftswert");
inline constexpr const char* lesefehler = TEXT_MERKEN("stromFehler", "Stream-Lesefehler");
inline constexpr const char* schreibfehler = TEXT_MERKEN("stromFehler", "Stream-Schreibfehler");
// The bytes ran out: the file is cut short.
bool istLesefehler(const TStromFehler& f);
std::string klasseNichtGefunden(const std::string& name);
std::string dateiNichtGeoeffnet(const std::string& name, const std::string& grund);
}  // namespace stromFehler

// The tags that start every value.
enum class TWertTyp : uint8_t {
  vaInt8 = 2,
  vaInt16 = 3,
  vaInt32 = 4,
  vaExtended = 5,
  vaString = 6,
  vaLString = 12,
  vaWString = 18,
  vaInt64 = 19,
  vaUTF8String = 20,
  vaDouble = 21,
};

// An 80-bit extended float exactly as stored: the 64-bit significand with its explicit leading
// bit, and the sign (bit 15) with the exponent biased by 16383 (bits 0-14). The conversions are
// done by hand, so they are the same whether or not long double is 80 bits wide; they give
// what the x87 unit gives (round to nearest even, invalid encodings become the negative quiet
// NaN, a signalling NaN is made quiet).
struct TExtended80 {
  uint64_t signifikand = 0;
  uint16_t vorzeichenExponent = 0;

  static TExtended80 ausDouble(double x);  // exact
  static TExtended80 ausInt64(int64_t v);  // exact
  double alsDouble() const;                // rounded to the nearest double
  bool operator==(const TExtended80&) const = default;
};

// UTF-16 <-> UTF-8. Ill-formed input (a lone surrogate, a broken UTF-8 sequence) becomes U+FFFD
// for each maximal ill-formed part.
std::string utf8AusUtf16(std::u16string_view s);
std::u16string utf16AusUtf8(std::string_view s);

// Writes values into a stream through a buffer of 4000 bytes; close() writes the rest. A
// writer that is destroyed without close() drops what is still buffered: the operation it
// belonged to has failed anyway.
class TWriter {
 public:
  static constexpr std::size_t puffergroesse = 4000;

  explicit TWriter(std::ostream& ziel);
  TWriter(const TWriter&) = delete;
  TWriter& operator=(const TWriter&) = delete;

  // The shortest of vaInt8, vaInt16, vaInt32 whose range holds v.
  void WriteInteger(int32_t v);
  // vaWString when the UTF-8 form is not shorter than the UTF-16 form (and always for a text
  // that UTF-8 cannot hold, a lone surrogate), else vaUTF8String for other non-ASCII texts,
  // else vaString (below 256 bytes) or vaLString.
  void WriteString(std::u16string_view s);
  void WriteFloat(const TExtended80& x);
  void WriteFloat(double x) { WriteFloat(TExtended80::ausDouble(x)); }
  void close();

 private:
  void bytes(const void* daten, std::size_t anzahl);
  void tag(TWertTyp t);
  template <typename T>
  void zahl(T wert);
  void leeren();

  std::ostream& ziel;
  unsigned char puffer[puffergroesse];
  std::size_t belegt = 0;
};

// Reads values from a stream through a buffer of 4000 bytes, refilled when used up.
class TReader {
 public:
  static constexpr std::size_t puffergroesse = 4000;
  // Element data inside element data: far more than any of the program's files needs (a graph
  // is three levels deep), few enough that a crafted file cannot exhaust the stack.
  static constexpr int maxVerschachtelung = 32;

  explicit TReader(std::istream& quelle);
  TReader(const TReader&) = delete;
  TReader& operator=(const TReader&) = delete;

  int32_t ReadInteger();
  std::u16string ReadString();
  TExtended80 ReadFloat();
  // Nothing follows what was read: the stream is used up (a file holds no more than its data).
  bool amEnde();

 private:
  friend std::unique_ptr<TBase> elementLesen(TReader& r);
  uint8_t tagLesen();
  void lesen(void* ziel, std::size_t anzahl);
  std::string bytesLesen(uint64_t anzahl);
  template <typename T>
  T zahlLesen();
  bool nachfuellen();

  std::istream& quelle;
  unsigned char puffer[puffergroesse];
  std::size_t anfang = 0;
  std::size_t ende = 0;
  int tiefe = 0;
};

// One element in a stream: its class name, then its own data. Reading asks the class registry
// for a blank instance of a class that can be read from a file and lets it load itself.
void elementSchreiben(TWriter& w, TBase& element);
std::unique_ptr<TBase> elementLesen(TReader& r);

// Opens a regular file for reading a value stream from it; a TStromFehler says why it cannot be
// opened.
void stromDateiOeffnen(const std::string& dateiname, std::ifstream& datei);
