#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "grafik/Bilddatei.h"
#include "lib/euklidgraphDatei.h"
#include "lib/listClss.h"
#include "lib/wertStrom.h"
#include "puzzles/LabyDatei.h"
#include "sudoku/SudokuDatei.h"

namespace {

const std::string nichtGeoeffnet = "Datei kann nicht geöffnet werden";
std::string mitName(const std::string& datei, const std::string& grund) {
  return "Die Datei „" + datei + "“ " + grund;
}

std::string bmpBytes() {
  QImage bild(40, 40, QImage::Format_RGB32);
  bild.fill(Qt::white);
  bild.setPixelColor(20, 20, Qt::black);
  QByteArray bytes;
  QBuffer puffer(&bytes);
  puffer.open(QIODevice::WriteOnly);
  bild.save(&puffer, "BMP");
  return bytes.toStdString();
}

std::string listenBytes() {
  TListe l;
  l.insertLast(std::make_unique<TInteger>(5));
  std::ostringstream s;
  l.save(s);
  return s.str();
}

std::string graphBytes() {
  TEuklidGraph g(nullptr);
  return euklidGraphDatei::bytes(g);
}

// Every reader of the program, with a file it reads well, and the text it refuses a file with.
struct TLeser {
  const char* name;
  std::string inhalt;
  std::function<std::optional<std::string>(const std::string& datei)> lesen;
  std::function<std::string(const std::string& datei, const std::string& grund)> abgelehnt;
};

const std::vector<TLeser>& alleLeser() {
  static const auto ohneGrund = [](const std::string&, const std::string&) { return nichtGeoeffnet; };
  static const std::vector<TLeser> leser = {
      {"Labyrinth", labyDatei::labyrinthBytes(leeresLabyrinth()),
       [](const std::string& d) {
         TLabyfeld f = leeresLabyrinth();
         return labyDatei::labyrinthLesen(d, f);
       },
       mitName},
      {"Sudoku", sudokuDatei::sudokuBytes(TSudokuFeld{}),
       [](const std::string& d) {
         TSudokuFeld f{};
         return sudokuDatei::sudokuLesen(d, f);
       },
       mitName},
      {"Graph", graphBytes(),
       [](const std::string& d) {
         TEuklidGraph g(nullptr);
         return euklidGraphDatei::lesen(d, g);
       },
       mitName},
      {"Liste", listenBytes(),
       [](const std::string& d) -> std::optional<std::string> {
         TListe l;
         try {
           l.load(d);
         } catch (const TStromFehler& f) {
           return f.what();
         }
         return std::nullopt;
       },
       mitName},
      // The pictures have no text of their own: a refused one counts as missing.
      {"Bild", bmpBytes(),
       [](const std::string& d) -> std::optional<std::string> {
         QImage bild;
         if (bilddatei::bmpLaden(QString::fromStdString(d), bild)) return std::nullopt;
         return nichtGeoeffnet;
       },
       ohneGrund},
  };
  return leser;
}

class LeseDatei : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ordner.isValid()); }
  std::string pfad(const std::string& name) const {
    return ordner.filePath(QString::fromStdString(name)).toStdString();
  }
  QTemporaryDir ordner;
};

// Each reader reads its file well; the refusals below are the kind of file, not the content.
TEST_F(LeseDatei, RegulaereDateienWerdenGelesen) {
  for (const TLeser& l : alleLeser()) {
    SCOPED_TRACE(l.name);
    const std::string datei = pfad(std::string(l.name) + ".dat");
    std::ofstream(datei, std::ios::binary) << l.inhalt;
    EXPECT_EQ(l.lesen(datei), std::nullopt);
  }
}

// A named pipe, a folder and a device are refused by every reader before it reads a byte.
TEST_F(LeseDatei, NurRegulaereDateien) {
  for (const TLeser& l : alleLeser()) {
    SCOPED_TRACE(l.name);
    // The pipe already holds the reader's whole file, and this test is its writer: a reader that
    // opened it all the same would read that file and succeed instead of waiting for ever.
    const std::string rohr = pfad(std::string(l.name) + ".rohr");
    ASSERT_EQ(mkfifo(rohr.c_str(), 0600), 0) << std::strerror(errno);
    const int schreiber = open(rohr.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(schreiber, 0) << std::strerror(errno);
    const std::string voll = l.inhalt + std::string(16384, '\0');
    ASSERT_EQ(write(schreiber, voll.data(), voll.size()), static_cast<ssize_t>(voll.size()));

    const struct {
      std::string datei;
      std::string grund;
    } faelle[] = {
        {rohr, "ist keine reguläre Datei"},
        {ordner.path().toStdString(), "ist ein Ordner"},
        {"/dev/null", "ist keine reguläre Datei"},
    };
    for (const auto& fall : faelle) {
      SCOPED_TRACE(fall.datei);
      EXPECT_EQ(l.lesen(fall.datei), l.abgelehnt(fall.datei, fall.grund));
    }
    close(schreiber);
  }
}

// A file longer than its format allows is another kind of file, not the reader's with something
// after it; a missing one is named as missing.
TEST_F(LeseDatei, ZuLangeUndFehlendeDateien) {
  const struct {
    const char* leser;
    std::string grund;
  } faelle[] = {
      {"Labyrinth", "ist keine Labyrinth-Datei (108 statt 104 Bytes)"},
      {"Sudoku", "ist keine Sudoku-Datei (89 statt 85 Bytes)"},
      {"Graph", "ist keine Graph-Datei: Nach dem Graphen folgen weitere Daten"},
      {"Liste", "ist keine Listen-Datei: Nach der Liste folgen weitere Daten"},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.leser);
    const auto l = std::find_if(alleLeser().begin(), alleLeser().end(),
                                [&](const TLeser& x) { return std::string(x.name) == fall.leser; });
    ASSERT_NE(l, alleLeser().end());
    const std::string datei = pfad(std::string(l->name) + ".lang");
    std::ofstream(datei, std::ios::binary) << l->inhalt + "Rest";
    EXPECT_EQ(l->lesen(datei), mitName(datei, fall.grund));
    const std::string fehlt = pfad(std::string(l->name) + ".fehlt");
    EXPECT_EQ(l->lesen(fehlt), mitName(fehlt, "gibt es nicht"));
  }
}

}  // namespace
