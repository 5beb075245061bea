#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backtracking/wortSpeicher.h"

// Equal texts share a number, and every text comes back unchanged after many more were stored:
// short ones fill blocks, long ones get blocks of their own in between.
TEST(WortSpeicher, JederTextBleibtWieErWar) {
  TWortSpeicher s;
  EXPECT_EQ(s.ablegen(""), TWortSpeicher::leer);
  EXPECT_EQ(s.wort(TWortSpeicher::leer), "");
  std::vector<std::string> texte;
  std::vector<TWortSpeicher::TNummer> nummern;
  for (int i = 0; i < 3000; ++i) {
    std::string t = "Dame in Zeile " + std::to_string(i) + " bedroht";
    if (i % 500 == 7) t.append(10000 + static_cast<size_t>(i), static_cast<char>('a' + i % 26));
    texte.push_back(t);
    nummern.push_back(s.ablegen(t));
  }
  for (size_t i = 0; i < texte.size(); ++i) {
    EXPECT_EQ(s.wort(nummern[i]), texte[i]) << i;
    EXPECT_EQ(s.ablegen(std::string(texte[i])), nummern[i]) << i;
  }
  EXPECT_NE(nummern[0], nummern[1]);
  s.leeren();
  EXPECT_EQ(s.ablegen("neu"), 1u);
  EXPECT_EQ(s.wort(1), "neu");
}
