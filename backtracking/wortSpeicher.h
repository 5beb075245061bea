#pragma once
// The words of a recorded search tree, each different text kept once. A search repeats the same
// few sentences thousands of times ("bedroht von der Dame in Zeile 1"), so a stored node holds
// only the numbers of its texts; the texts sit in fixed blocks that never move, which keeps the
// memory a large tree touches small.

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

class TWortSpeicher {
 public:
  using TNummer = uint32_t;
  static constexpr TNummer leer = 0;  // the empty text

  TWortSpeicher();
  // The number of the text, the same for equal texts.
  TNummer ablegen(std::string_view text);
  std::string_view wort(TNummer n) const { return woerter[n]; }
  void leeren();

 private:
  static constexpr size_t blockGroesse = 16 * 1024;
  std::vector<std::unique_ptr<char[]>> bloecke;
  size_t frei = 0;  // bytes left in the last block
  std::vector<std::string_view> woerter;
  std::unordered_map<std::string_view, TNummer> nummern;
};
