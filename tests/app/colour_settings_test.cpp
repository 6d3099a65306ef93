#include "app/colour_settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/looks.h"
#include "app/program_files.h"
#include "support/fake_ports.h"
#include "support/row_name.h"
#include "toolkit/errors.h"
#include "toolkit/line_files.h"

namespace varek::app {
namespace {

using toolkit::Colour;
using toolkit::Controls;

// --- Colour lines

struct ColourRow {
  const char* name;
  const char* line;
  Colour colour;
};

// No readable row below gives this value, so getting it back can only mean that the default was
// taken.
constexpr Colour kFallback = 0xABCDEF;

class ColourLineRows : public ::testing::TestWithParam<ColourRow> {};

TEST_P(ColourLineRows, ReadThreeBytesOrTheDefault) {
  EXPECT_EQ(ColourFromLine(GetParam().line, kFallback), GetParam().colour);
}

// Exactly two commas make a line readable. Each item then gives its low eight bits, red highest:
// 300 is 256 + 44, hence 44 << 16, and -1 gives 255. An item that is no number counts as 0, so
// "a,,7" is 0x000007.
INSTANTIATE_TEST_SUITE_P(ColourSettings, ColourLineRows,
                         ::testing::Values(ColourRow{"red_green_blue", "255,245,221", 0xFFF5DD},
                                           ColourRow{"one_comma", "12,34", kFallback},
                                           ColourRow{"three_commas", "1,2,3,4", kFallback},
                                           ColourRow{"empty", "", kFallback},
                                           ColourRow{"low_eight_bits", "300,0,0", 44 << 16},
                                           ColourRow{"negative_as_a_byte", "-1,0,0", 0xFF0000},
                                           ColourRow{"items_not_numbers_are_zero", "a,,7", 7},
                                           ColourRow{"black", "0,0,0", 0}),
                         test::RowName{});

TEST(ColourSettings, AColourWrittenReadsBackTheSame) {
  for (const Colour colour : {0x000000, 0xFFF5DD, 0x0A0B0C, 0xFFFFFF})
    EXPECT_EQ(ColourFromLine(ColourLine(colour), kFallback), colour) << ColourLine(colour);
  // The loop alone would still pass if writer and reader swapped bytes the same way; the literal
  // text fixes the order.
  EXPECT_EQ(ColourLine(0xFFF5DD), "255,245,221");
}

// --- The program-settings file across a restart

struct SettingsWorld {
  test::FakePorts fakes;
  MainWindowModel model{fakes.ports(), "/opt/varek/varek"};

  SettingsWorld() {
    model.description.setValue(description::fields::dossier_description, fakes.home.text());
    model.description.setDescriptionName("sonde.dsc");
  }
  // The next start of the program, on the same settings folder.
  MainWindowModel restart() { return MainWindowModel(fakes.ports(), "/opt/varek/varek"); }
  std::string line(int n) const { return toolkit::ReadFileLine(ProgramSettingsPath(model), n); }
};

struct SettingsTest : ::testing::Test, SettingsWorld {};

// Twelve different bytes, so a swapped colour or a swapped byte shows up.
constexpr ProgramColours kChosen{0x112233, 0x445566, 0x778899, 0xAABBCC};

// Only the executable's base name counts: its folder and a ".exe" ending are dropped, and the file
// lies in the settings folder.
TEST_F(SettingsTest, TheSettingsFileIsNamedAfterTheExecutable) {
  EXPECT_EQ(ProgramSettingsPath(model), fakes.home.text() + "varek.prm");
  const MainWindowModel other(fakes.ports(), "/usr/local/bin/serie.exe");
  EXPECT_EQ(ProgramSettingsPath(other), fakes.home.text() + "serie.prm");
}

TEST_F(SettingsTest, NoSettingsFileGivesTheDefaultColoursAndCouleurs) {
  const MainWindowModel fresh = restart();
  const ProgramColours colours = ReadProgramColours(fresh);
  EXPECT_EQ(colours.background, 0xFFF5DD);
  EXPECT_EQ(colours.buttons, 0xF5D8AF);
  EXPECT_EQ(colours.lightGreen, 0xD0F0DA);
  EXPECT_EQ(colours.aqua, 0xB7FBF9);
  EXPECT_FALSE(ReadGreyPalette(fresh));
}

TEST_F(SettingsTest, ChosenColoursSurviveARestart) {
  model.colours = kChosen;
  WriteColours(model);
  EXPECT_EQ(line(1), fakes.home.text() + "sonde.dsc");
  EXPECT_EQ(line(2), "17,34,51");
  EXPECT_EQ(line(6), "0");

  MainWindowModel fresh = restart();
  fresh.greyPalette = ReadGreyPalette(fresh);
  ApplyPalette(fresh);
  EXPECT_FALSE(fresh.greyPalette);
  EXPECT_EQ(fresh.colours.background, kChosen.background);
  EXPECT_EQ(fresh.colours.buttons, kChosen.buttons);
  EXPECT_EQ(fresh.colours.lightGreen, kChosen.lightGreen);
  EXPECT_EQ(fresh.colours.aqua, kChosen.aqua);
  EXPECT_EQ(fresh.controls.get(Controls::kMainWindow).background, kChosen.background);
}

TEST_F(SettingsTest, TheGreyPaletteSurvivesARestartAndKeepsTheColoursChosenBefore) {
  model.colours = kChosen;
  WriteColours(model);
  FieldEdited(model, description::fields::RadioGroup_coul_nb, "1");
  ASSERT_TRUE(model.greyPalette);
  WriteColours(model);
  EXPECT_EQ(line(2), "17,34,51") << "lines 2 to 5 are written only with \"couleurs\"";
  EXPECT_EQ(line(5), "170,187,204");
  EXPECT_EQ(line(6), "1");

  MainWindowModel fresh = restart();
  fresh.greyPalette = ReadGreyPalette(fresh);
  ASSERT_TRUE(fresh.greyPalette);
  ApplyPalette(fresh);
  EXPECT_EQ(fresh.colours.background, kGreyColours.background);
  EXPECT_EQ(fresh.controls.get(Controls::kMainWindow).background, 0xF0F0F0);
  FieldEdited(fresh, description::fields::RadioGroup_coul_nb,
              "0");  // back to "couleurs": the colours chosen before grey
  EXPECT_EQ(fresh.colours.background, kChosen.background);
  EXPECT_EQ(fresh.colours.aqua, kChosen.aqua);
}

struct PaletteRow {
  const char* name;
  const char* line6;
  bool grey;
};

class PaletteLineRows : public ::testing::TestWithParam<PaletteRow>, public SettingsWorld {};

TEST_P(PaletteLineRows, SelectGreyWhenNeitherEmptyNorZero) {
  ASSERT_TRUE(
      toolkit::WriteFileLine(GetParam().line6, ProgramSettingsPath(model), 6, fakes.questions));
  EXPECT_EQ(ReadGreyPalette(model), GetParam().grey);
}

INSTANTIATE_TEST_SUITE_P(ColourSettings, PaletteLineRows,
                         ::testing::Values(PaletteRow{"zero", "0", false},
                                           PaletteRow{"empty", "", false},
                                           PaletteRow{"one", "1", true},
                                           PaletteRow{"two", "2", true}),
                         test::RowName{});

TEST_F(SettingsTest, ASettingsFileThatCannotBeWrittenEndsTheHandler) {
  // A directory under the file's own name makes the write fail whatever rights the user running
  // the test has.
  std::filesystem::create_directory(fakes.home.path() / "varek.prm");
  EXPECT_THROW(WriteColours(model), toolkit::FileError);
}

}  // namespace
}  // namespace varek::app
