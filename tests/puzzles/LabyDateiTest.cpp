/*
 * Tests the maze file format. A file holds a four-byte mark followed by one byte per cell, stored
 * column by column, 104 bytes in all. A write followed by a read returns the same maze, including
 * a state byte that no picture character stands for. Every read that fails, whether the file is
 * short, long, foreign, missing or a folder, returns a German message that begins with the file's
 * name and leaves the target maze untouched.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "puzzles/LabyBild.h"
#include "puzzles/LabyDatei.h"

namespace {

class LabyDatei : public ::testing::Test {
 protected:
  // Every test writes into its own temporary folder, which is removed together with the fixture.
  void SetUp() override { ASSERT_TRUE(ordner.isValid()); }
  std::string pfad(const char* name) const { return ordner.filePath(QString::fromLatin1(name)).toStdString(); }
  static void schreiben(const std::string& datei, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before
    // any read.
    std::ofstream(datei, std::ios::binary) << bytes;
  }
  QTemporaryDir ordner;
  // A maze that no failed read may touch.
  const TLabyfeld vorher = labyAusBild({"M.#", "..F"});
};

TEST_F(LabyDatei, LeeresLabyrinth) {
  EXPECT_EQ(labyDatei::labyrinthBytes(leeresLabyrinth()), std::string("\xBF\x7B\x00\x00", 4) + std::string(100, '\x04'));
}

TEST_F(LabyDatei, HinUndZurueckSpaltenweise) {
  TLabyfeld f = labyAusBild({"M.#*", "x.F."});
  // The last cell gets a state outside the picture characters, so the round trip must keep raw
  // bytes.
  f[99] = static_cast<TLabyzustand>(255);
  const std::string datei = pfad("hin.lab");
  const std::string bytes = labyDatei::labyrinthBytes(f);
  schreiben(datei, bytes);
  ASSERT_EQ(bytes.size(), 104u);
  // Column 0 first: the man at row 0, then the unknown byte at row 1.
  EXPECT_EQ(bytes.substr(4, 3), std::string("\x01\xC8\x00", 3));
  // Offset 4 skips the mark, and labyIndex gives the file position of the woman's cell at column
  // 2, row 1.
  EXPECT_EQ(bytes[4 + labyIndex(2, 1)], '\x02');

  // The target starts as a different maze, so equality with f shows that the read replaced it.
  TLabyfeld gelesen = vorher;
  EXPECT_EQ(labyDatei::labyrinthLesen(datei, gelesen), std::nullopt);
  EXPECT_EQ(gelesen, f);

  // Bytes behind the maze make it another kind of file.
  schreiben(datei, bytes + "Rest");
  gelesen = vorher;
  // 108 is the expected 104 bytes plus the four bytes of "Rest".
  EXPECT_EQ(labyDatei::labyrinthLesen(datei, gelesen),
            "Die Datei „" + datei + "“ ist keine Labyrinth-Datei (108 statt 104 Bytes)");
  EXPECT_EQ(gelesen, vorher);
}

TEST_F(LabyDatei, SchlechteDateienAendernNichts) {
  const std::string marke("\xBF\x7B\x00\x00", 4);
  const std::string kurz = "ist zu kurz";
  const struct {
    const char* name;
    std::string bytes;
    std::string fehler;  // start of the message after the file's name
  } faelle[] = {
      {"leer", "", kurz},
      {"dreiBytes", marke.substr(0, 3), kurz},
      {"nurMarke", marke, kurz},
      {"einByteZuWenig", marke + std::string(99, '\x04'), kurz},
      {"falscheMarke", std::string("\xBF\x7B\x00\x01", 4) + std::string(100, '\x04'),
       "wurde nicht mit diesem Programm erstellt"},
      {"andereDatei", "Dies ist kein Labyrinth", "wurde nicht mit diesem Programm erstellt"},
      {"einByteZuViel", marke + std::string(101, '\x04'), "ist keine Labyrinth-Datei (105 statt 104 Bytes)"},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const std::string datei = pfad(fall.name);
    schreiben(datei, fall.bytes);
    TLabyfeld f = vorher;
    const auto fehler = labyDatei::labyrinthLesen(datei, f);
    // Each of these files must give an error message, so dereferencing the optional below is safe.
    ASSERT_TRUE(fehler);
    const std::string vorne = "Die Datei „" + datei + "“ ";
    // Only the prefix is compared, because some messages continue with byte counts.
    EXPECT_EQ(fehler->substr(0, vorne.size() + fall.fehler.size()), vorne + fall.fehler);
    EXPECT_EQ(f, vorher);
  }
  TLabyfeld f = vorher;
  // This relies on the file written in the loop above. 103 is the four-byte mark plus 99 cells.
  EXPECT_EQ(labyDatei::labyrinthLesen(pfad("einByteZuWenig"), f),
            "Die Datei „" + pfad("einByteZuWenig") +
                "“ ist zu kurz (103 statt 104 Bytes) und enthält kein vollständiges Labyrinth");
  EXPECT_EQ(labyDatei::labyrinthLesen(pfad("fehlt.lab"), f), "Die Datei „" + pfad("fehlt.lab") + "“ gibt es nicht");
  EXPECT_EQ(labyDatei::labyrinthLesen(ordner.path().toStdString(), f),
            "Die Datei „" + ordner.path().toStdString() + "“ ist ein Ordner");
  EXPECT_EQ(f, vorher);
}

}  // namespace
