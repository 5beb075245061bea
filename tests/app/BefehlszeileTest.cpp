// The command line as the program reads it before the window system starts: Qt's own options
// pass, ours are answered, anything else is refused.

#include <gtest/gtest.h>

#include <QStringList>

#include "app/Befehlszeile.h"

namespace {

using TWas = befehlszeile::TAufruf::TWas;

struct TFall {
  const char* name;
  QStringList argumente;  // after the program's name
  TWas was;
  QStringList dateien;
  QString fehlerText;
  QString sprache = {};
};

class Befehlszeile : public ::testing::TestWithParam<TFall> {};

TEST_P(Befehlszeile, VorDemStart) {
  const TFall& f = GetParam();
  const befehlszeile::TAufruf a = befehlszeile::vorDemStart(QStringList{QStringLiteral("knobelwerk")} + f.argumente);
  EXPECT_EQ(a.was, f.was);
  EXPECT_EQ(a.dateien, f.dateien);
  EXPECT_EQ(a.fehlerText, f.fehlerText);
  EXPECT_EQ(a.sprache, f.sprache);
}

INSTANTIATE_TEST_SUITE_P(
    Befehlszeile, Befehlszeile,
    ::testing::Values(
        TFall{"UnbekannteOption", {"-x"}, TWas::fehler, {}, "Unbekannte Option \"x\""},
        TFall{"UnbekannteLangeOption", {"a.sud", "--gibts-nicht"}, TWas::fehler, {}, "Unbekannte Option \"gibts-nicht\""},
        TFall{"QtOptionenMitWert", {"-platform", "offscreen", "a.sud", "--style", "Fusion", "b.lab"}, TWas::starten,
              {"a.sud", "b.lab"}, ""},
        TFall{"QtOptionenMitGleichUndOhneWert", {"-reverse", "--stylesheet=x.qss", "c.gph"}, TWas::starten, {"c.gph"}, ""},
        TFall{"QtOptionUndUnbekannte", {"-platform", "xcb", "-x"}, TWas::fehler, {}, "Unbekannte Option \"x\""},
        // The value of a Qt option is no file, whatever it looks like.
        TFall{"WertSiehtAusWieDatei", {"-style", "a.sud"}, TWas::starten, {}, ""},
        TFall{"HilfeGewinnt", {"-x", "--help"}, TWas::hilfe, {}, ""},
        TFall{"Version", {"-v"}, TWas::version, {}, ""},
        TFall{"NachDoppelstrichNurDateien", {"--", "-x.sud"}, TWas::starten, {"-x.sud"}, ""},
        TFall{"SpracheEnglisch", {"--sprache", "en", "a.sud"}, TWas::starten, {"a.sud"}, "", "en"},
        TFall{"SpracheMitGleich", {"a.sud", "--sprache=de"}, TWas::starten, {"a.sud"}, "", "de"},
        TFall{"SpracheUnbekannt", {"--sprache", "fr"}, TWas::fehler, {}, "Unbekannte Sprache \"fr\" (de oder en)"}),
    [](const ::testing::TestParamInfo<TFall>& info) { return std::string(info.param.name); });

}  // namespace
