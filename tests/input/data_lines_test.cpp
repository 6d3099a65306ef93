/*
 * Checks how FindDataLines bounds the data rows of a pre-read text buffer, either by plain line
 * numbers or relative to a start and an end tag. A table of cases drives one parameterised test,
 * which writes each row's settings into a fresh world, runs the locator and compares the result
 * and its French fault text. A separate test feeds a located result to the heading-line functions
 * while the description changes under it. Settings and messages count lines from one, whereas the
 * results are zero-based indexes.
 */
#include "input/data_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/input_world.h"
#include "support/row_name.h"

namespace varek::input {

namespace fields = description::fields;
namespace {

using toolkit::fromUtf8;
using toolkit::toUtf8;
using Fields = std::vector<std::pair<description::Field, const char*>>;

// Switches from line numbers to tags. The first data line keeps its default of 2 unless a row adds
// its own, so data then starts on the line right after the tag.
const Fields kTags = {{fields::RadioGroup_numlig_balise, "1"},
                      {fields::Edit_balise_deb, "DATA"},
                      {fields::Edit_balise_fin, "END"}};

// Takes the base list by value, so appending leaves kTags unchanged for the other rows.
Fields With(Fields fields, const Fields& more) {
  fields.insert(fields.end(), more.begin(), more.end());
  return fields;
}

struct LocatorCase {
  const char* name;
  std::vector<std::string> lines;
  Fields fields;  // over the defaults: line numbers, data from line 2
  // Zero-based. On rows that expect a fault, first and last are not compared; start is checked on
  // every row and is 0 when no start tag was found.
  int first, last, start;
  DataLinesFault fault;
  const char* why;  // DataLinesFaultText (UTF-8); "" when found
};

class DataLinesLocator : public ::testing::TestWithParam<LocatorCase> {};

TEST_P(DataLinesLocator, FindsTheDataLinesOrSaysWhyThereAreNone) {
  const LocatorCase& c = GetParam();
  test::InputWorld world;
  for (const auto& [key, value] : c.fields) world.set(key, value);
  InputState input;
  input.preReadBuffer = toolkit::TextLines(c.lines);

  const DataLines found = FindDataLines(input, world.description);

  EXPECT_EQ(found.fault, c.fault);
  EXPECT_EQ(found.found(), c.fault == DataLinesFault::None);
  // The count covers the whole buffer, trailing blank lines included, even though those are never
  // data.
  EXPECT_EQ(found.lineCount, static_cast<int>(c.lines.size()));
  EXPECT_EQ(found.startTagLine, c.start);
  EXPECT_EQ(toUtf8(DataLinesFaultText(found, world.description)), c.why);
  // A fault leaves no usable range, so the bounds are checked only on success.
  if (!found.found()) return;
  EXPECT_EQ(found.firstDataLine, c.first);
  EXPECT_EQ(found.lastDataLine, c.last);
  // Never outside the lines.
  EXPECT_GE(found.firstDataLine, 0);
  EXPECT_LT(found.lastDataLine, found.lineCount);
}

// With tags, the index is the tag's index plus the setting minus one: in "tags", DATA at 1 and a
// setting of 3 give 3, and END at 5 makes 4 the last line. Only an end tag after the start tag's
// line counts, and the last one wins, so an earlier END stays inside the data. "END DATA" shows
// that a tag need not fill its line. This table must stay below kTags, which its initialiser
// reads.
const LocatorCase kLocatorCases[] = {
    {"empty_file", {}, {}, -1, -1, 0, DataLinesFault::EmptyFile, "fichier vide"},
    {"line_numbers", {"Date;V", "1", "2", "3"}, {}, 1, 3, 0, DataLinesFault::None, ""},
    {"trailing_blank_lines_are_no_data",
     {"Date;V", "1", "2", "  ", ""},
     {},
     1,
     2,
     0,
     DataLinesFault::None,
     ""},
    {"headings_only",
     {"Date;V"},
     {},
     -1,
     -1,
     0,
     DataLinesFault::FirstLineOutside,
     "la ligne de 1ère donnée (2) est hors du fichier (1 ligne)"},
    {"first_data_line_zero",
     {"Date;V", "1"},
     {{fields::Edit_num_ligne_donnee, "0"}},
     -1,
     -1,
     0,
     DataLinesFault::FirstLineOutside,
     "la ligne de 1ère donnée (0) est hors du fichier (2 lignes)"},
    {"first_data_line_at_the_largest_number",
     {"Date;V", "1"},
     {{fields::Edit_num_ligne_donnee, "99999999"}},
     -1,
     -1,
     0,
     DataLinesFault::FirstLineOutside,
     "la ligne de 1ère donnée (99999999) est hors du fichier (2 lignes)"},
    {"only_blank_lines_after_the_headings",
     {"Date;V", "", " "},
     {},
     1,
     0,
     0,
     DataLinesFault::NoDataLine,
     "aucune donnée à partir de la ligne 2"},
    {"tags",
     {"logger", "DATA", "Date;V", "1", "2", "END", "after"},
     With(kTags, {{fields::Edit_num_ligne_donnee, "3"}}),
     3,
     4,
     1,
     DataLinesFault::None,
     ""},
    {"tag_line_counts_as_line_one",
     {"DATA", "1", "2", "END"},
     kTags,
     1,
     2,
     0,
     DataLinesFault::None,
     ""},
    {"the_last_end_tag_ends_the_data",
     {"DATA", "1", "END", "2", "END", ""},
     kTags,
     1,
     3,
     0,
     DataLinesFault::None,
     ""},
    {"no_start_tag",
     {"Date;V", "1", "END"},
     kTags,
     -1,
     -1,
     0,
     DataLinesFault::NoStartTag,
     "balise de début <DATA> absente"},
    {"no_end_tag_reads_to_the_last_line_not_blank",
     {"DATA", "Date;V", "1", "2", "", "  "},
     With(kTags, {{fields::Edit_num_ligne_donnee, "3"}}),
     2,
     3,
     0,
     DataLinesFault::None,
     ""},
    {"end_tag_before_the_data_ends_nothing",
     {"END", "DATA", "Date;V", "1", "2"},
     With(kTags, {{fields::Edit_num_ligne_donnee, "3"}}),
     3,
     4,
     1,
     DataLinesFault::None,
     ""},
    {"end_tag_on_line_one_ends_nothing",
     {"END DATA", "1", "2"},
     kTags,
     1,
     2,
     0,
     DataLinesFault::None,
     ""},
    {"end_tag_on_the_first_data_line",
     {"DATA", "END", "1"},
     kTags,
     1,
     0,
     0,
     DataLinesFault::NoDataLine,
     "aucune donnée à partir de la ligne 2"},
    {"first_data_line_beyond_the_file_after_the_tag",
     {"x", "DATA", "1"},
     With(kTags, {{fields::Edit_num_ligne_donnee, "4"}}),
     -1,
     -1,
     1,
     DataLinesFault::FirstLineOutside,
     "la ligne de 1ère donnée (5) est hors du fichier (3 lignes)"},
};

INSTANTIATE_TEST_SUITE_P(Input, DataLinesLocator, ::testing::ValuesIn(kLocatorCases),
                         test::RowName());

// The heading setting is relative to the tag as well: DATA at index 1 and a setting of 2 give
// index 2.
TEST(HeadingLine, CountsFromTheTagLineAndMayLieBeyondTheFile) {
  test::InputWorld world;
  for (const auto& [key, value] : kTags) world.description.setValue(key, value);
  world.description.setValue(fields::Edit_num_ligne_donnee, "3");
  world.description.setValue(fields::Edit_num_ligne_intitule_col, "2");
  InputState input;
  input.preReadBuffer = toolkit::TextLines{"x", "DATA", "Date;V", "1"};
  const DataLines found = FindDataLines(input, world.description);
  ASSERT_TRUE(found.found());
  EXPECT_EQ(HeadingLineIndex(found, world.description), 2);
  EXPECT_FALSE(HeadingLineOutside(found, world.description));

  world.description.setValue(fields::Edit_num_ligne_intitule_col, "4");
  EXPECT_TRUE(HeadingLineOutside(found, world.description));
  EXPECT_EQ(toUtf8(HeadingLineOutsideText(found, world.description)),
            "la ligne des intitulés (5) est hors du fichier (4 lignes)");

  // With this choice there is no heading line, so the index is -1 and the out-of-range setting of
  // 4 no longer counts as outside.
  world.description.setValue(fields::RadioGroup_avec_sans_intitule, "1");
  EXPECT_EQ(HeadingLineIndex(found, world.description), -1);
  EXPECT_FALSE(HeadingLineOutside(found, world.description));
}

}  // namespace
}  // namespace varek::input
