/*
 * Checks how the program names, writes, reads and deletes its own files, using a fake home folder.
 * File paths come from the executable path held by the model, and the period file carries the
 * grid's period and one control caption from one model to the next. Writing puts one value on each
 * of the first seven lines; reading applies them in that order, so a line that throws leaves the
 * earlier values in place.
 */
#include "app/program_files.h"

#include <gtest/gtest.h>

#include "support/dates.h"
#include "support/fake_ports.h"
#include "support/row_name.h"
#include "toolkit/errors.h"
#include "toolkit/line_files.h"
#include "toolkit/native_files.h"

namespace varek::app {
namespace {

using toolkit::Controls;

struct ProgramFilesTest : ::testing::Test {
  test::FakePorts fakes;
  // Only the base name of this path counts: the folder is dropped and the files land in the fake
  // home as varek.prm and varek.2dt.
  MainWindowModel model{fakes.ports(), "/opt/varek/varek"};

  std::string periodFile() const { return fakes.home.text() + "varek.2dt"; }
  void writePeriodLines(const std::vector<std::string>& lines) const {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    fakes.home.writeFile("varek.2dt", bytes);
  }
};

TEST_F(ProgramFilesTest, TheSettingsFilesAreNamedAfterTheExecutable) {
  EXPECT_EQ(ProgramSettingsPath(model), fakes.home.text() + "varek.prm");
  EXPECT_EQ(PeriodFilePath(model), periodFile());
  MainWindowModel renamed(fakes.ports(), "/usr/local/bin/serie.exe");
  EXPECT_EQ(ProgramSettingsPath(renamed), fakes.home.text() + "serie.prm");
  EXPECT_EQ(PeriodFilePath(renamed), fakes.home.text() + "serie.2dt");
}

TEST_F(ProgramFilesTest, ThePeriodFileHoldsSevenLinesOfSixty) {
  grid::TPeriodSettings& period = model.grid.period;
  period.startText = "01/03/2022 06:00:00";
  period.endText = "31/03/2022 18:30:00";
  period.stepTime = 90.0 / 1440.0;
  period.stepCount = 12;
  period.strictDateTest = grid::kDateTestStrict;
  period.stepUnit = grid::kUnitMonth;
  model.controls.setCaption(Controls::kLineCountLabel, "480 => 30 jours");
  model.grid.periodModified = true;

  WritePeriodFile(model);

  EXPECT_FALSE(model.grid.periodModified);
  std::string bytes;
  ASSERT_TRUE(toolkit::ReadWholeFile(periodFile(), bytes));
  std::string expected =
      "01/03/2022 06:00:00\r\n31/03/2022 18:30:00\r\n01:30:00\r\n480 => 30 "
      "jours\r\n12\r\n1\r\n2\r\n";
  // Seven lines hold values and 53 empty ones, each with its CR LF, bring the file to 60.
  for (int n = 8; n <= 60; ++n) expected += "\r\n";
  EXPECT_EQ(bytes, expected);
}

TEST_F(ProgramFilesTest, WhatIsWrittenReadsBackIntoTheControls) {
  model.grid.period = {"01/03/2022 06:00:00", "31/03/2022 18:30:00", 0.5, 7, 3,
                       grid::kDateTestStrict};
  model.controls.setCaption(Controls::kLineCountLabel, "---");
  WritePeriodFile(model);

  MainWindowModel next(fakes.ports(), "/opt/varek/varek");
  ReadPeriodFile(next);
  const grid::TPeriodSettings& period = next.grid.period;
  EXPECT_EQ(period.startText, "01/03/2022 06:00:00");
  EXPECT_EQ(period.endText, "31/03/2022 18:30:00");
  EXPECT_DOUBLE_EQ(period.stepTime, 0.5);
  EXPECT_EQ(period.stepCount, 7);
  EXPECT_EQ(period.stepUnit, 3);
  EXPECT_EQ(period.strictDateTest, grid::kDateTestStrict);
  EXPECT_EQ(next.controls.caption(Controls::kLineCountLabel), "---");
  EXPECT_DOUBLE_EQ(next.periodPickers.start, test::DateAt(1, 3, 2022, 6));
  EXPECT_DOUBLE_EQ(next.periodPickers.end, test::DateAt(31, 3, 2022, 18, 30));
  EXPECT_EQ(next.controls.caption(Controls::kStartTextLabel), "01/03/2022 06:00:00");
  EXPECT_EQ(next.controls.caption(Controls::kStartWeekdayLabel), "mardi");
  EXPECT_EQ(next.controls.caption(Controls::kEndWeekdayLabel), "jeudi");
  EXPECT_FALSE(next.grid.periodModified);
}

TEST_F(ProgramFilesTest, AMissingFileOrEmptyLinesLeaveTheControlsAsTheyAre) {
  const grid::TPeriodSettings before = model.grid.period;
  ReadPeriodFile(model);
  writePeriodLines({"", "", "", "", "", "", ""});
  ReadPeriodFile(model);
  EXPECT_EQ(model.grid.period.startText, before.startText);
  EXPECT_EQ(model.grid.period.endText, before.endText);
  EXPECT_EQ(model.grid.period.stepTime, before.stepTime);
  EXPECT_EQ(model.grid.period.stepCount, before.stepCount);
  EXPECT_EQ(model.grid.period.stepUnit, before.stepUnit);
  EXPECT_TRUE(model.controls.caption(Controls::kLineCountLabel).empty());
}

TEST_F(ProgramFilesTest, ADateThatDoesNotReadKeepsItsTextAndGivesDayZero) {
  writePeriodLines({"32/13/2021 00:00:00"});
  ReadPeriodFile(model);
  EXPECT_EQ(model.grid.period.startText, "32/13/2021 00:00:00");
  EXPECT_EQ(model.controls.caption(Controls::kStartTextLabel), "32/13/2021 00:00:00");
  // An unreadable date becomes day zero, whose weekday is samedi. Unlike a bad whole number it
  // does not throw: the text still reaches the grid and the label, and the log's last line quotes
  // it.
  EXPECT_EQ(model.periodPickers.start, 0);
  EXPECT_EQ(model.controls.caption(Controls::kStartWeekdayLabel), "samedi");
  ASSERT_FALSE(model.log.lines().empty());
  EXPECT_NE(model.log.lines().back().find("32/13/2021"), std::string::npos);
}

// A whole-number line that does not read stops the reading there: the lines
// before it are applied, the later ones are not.
struct BadNumberRow {
  const char* name;
  // Counted from 1 as in the file, hence the subtraction when the test indexes its vector.
  int line;
  const char* text;
};

class ThePeriodFileStops : public ProgramFilesTest,
                           public ::testing::WithParamInterface<BadNumberRow> {};

TEST_P(ThePeriodFileStops, AtALineThatIsNotAWholeNumber) {
  std::vector<std::string> lines{
      "01/03/2022 06:00:00", "31/03/2022 18:30:00", "01:00:00", "label", "5", "1", "2"};
  lines[static_cast<size_t>(GetParam().line - 1)] = GetParam().text;
  writePeriodLines(lines);

  EXPECT_THROW(ReadPeriodFile(model), toolkit::ConversionError);

  const grid::TPeriodSettings& period = model.grid.period;
  EXPECT_EQ(period.startText, "01/03/2022 06:00:00");
  EXPECT_DOUBLE_EQ(period.stepTime, 1.0 / 24.0);
  EXPECT_EQ(model.controls.caption(Controls::kLineCountLabel), "label");
  EXPECT_EQ(period.stepCount, GetParam().line > 5 ? 5 : 1);
  EXPECT_EQ(period.strictDateTest, GetParam().line > 6 ? 1 : 0);
  EXPECT_EQ(period.stepUnit, 0);
}

// The rows cover letters, a decimal comma and a trailing space, which is refused because the
// conversion does not trim.
INSTANTIATE_TEST_SUITE_P(ProgramFiles, ThePeriodFileStops,
                         ::testing::Values(BadNumberRow{"step_count_letters", 5, "cinq"},
                                           BadNumberRow{"date_test_decimal", 6, "1,5"},
                                           BadNumberRow{"step_unit_spaced", 7, "2 "}),
                         test::RowName{});

TEST_F(ProgramFilesTest, LeavingDeletesTheWorkingFilesAndNothingElse) {
  for (const char* name :
       {"~tmp_xls.csv", "~tmp.xls", "~tmp.txt", "~tmp0.txt", "~tmp1.txt", "~presse-papier.ppp",
        "~résultats.txt", "varek.prm", "varek.2dt", "~tmp2.txt", "sonde.dsc"})
    fakes.home.writeFile(name, "x");
  // Deletion goes by exact names, not by a pattern: ~tmp2.txt resembles ~tmp0.txt and ~tmp1.txt
  // but is kept.
  DeleteWorkingFiles(model);
  EXPECT_EQ(test::NamesIn(fakes.home.path()),
            (std::vector<std::string>{"sonde.dsc", "varek.2dt", "varek.prm", "~tmp2.txt"}));
  DeleteWorkingFiles(model);  // none left: nothing to do
}

}  // namespace
}  // namespace varek::app
