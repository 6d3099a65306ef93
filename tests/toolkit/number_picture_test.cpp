/*
 * Checks FormatPicture against a table of values, pictures and expected texts. The table runs as
 * one parameterized test per row, with a comma as the decimal separator, while a separate test
 * passes a point to show that the separator comes from the argument.
 */
#include "toolkit/number_picture.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace varek::toolkit {
namespace {

struct PictureCase {
  const char* name;
  double value;
  std::string_view picture;
  std::string_view expected;  // with "," as the decimal separator
};

// A "#" after the mark drops a trailing zero and a "0" is written regardless: 2.5 gives 2,5 under
// "#0.##", but 1.5 gives 001,50 under "000.00". Digits beyond the placeholders are kept in front.
// 0.125 is exact in binary, so it is a true half.
const PictureCase kPictureCases[] = {
    {"count_in_groups", 1234567, "### ### ### ##0", "1 234 567"},
    {"count_zero", 0, "### ### ### ##0", "0"},
    {"count_small", 42, "### ### ### ##0", "42"},
    {"count_one_full_group", 1000, "### ##0", "1 000"},
    {"more_digits_than_placeholders", 12345678, "### ##0", "12345 678"},
    {"count_rounds", 999.6, "##0", "1000"},
    {"two_decimals", 3.14159, "#0.##", "3,14"},
    {"decimal_trailing_zero_dropped", 2.5, "#0.##", "2,5"},
    {"whole_value_has_no_separator", 3, "#0.##", "3"},
    {"below_one_keeps_its_zero", 0.25, "#0.##", "0,25"},
    {"halves_round_away_from_zero", 0.125, "#0.##", "0,13"},
    {"seconds_with_one_decimal", 12.34, " #0.# s", " 12,3 s"},
    {"seconds_two_spaces", 5, "  #0.# s", "  5 s"},
    {"negative", -1.5, "#0.##", "-1,5"},
    {"negative_rounding_to_zero", -0.001, "#0.##", "0"},
    {"zero_placeholders_always_written", 1.5, "000.00", "001,50"},
};

class FormatPictureTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(FormatPictureTest, Formats) {
  const PictureCase& c = GetParam();
  EXPECT_EQ(FormatPicture(c.value, c.picture, ','), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Toolkit, FormatPictureTest, ::testing::ValuesIn(kPictureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormatPicture, WritesTheGivenDecimalSeparator) {
  EXPECT_EQ(FormatPicture(1.25, "#0.##", '.'), "1.25");
}

}  // namespace
}  // namespace varek::toolkit
