/*
 * Pins down the text toolkit: substrings and searches counted from 1, separator lists, quoted
 * fields, number reading, counting and rewriting. Tables of rows fix the rules, and the fast paths
 * are held to a slower reading of the same text: SplitItems to ListItem, CutShortLine to
 * SplitItems, the decimal readers to std::from_chars. Where a fast path may decline a text, the
 * tests also fix when it has to accept, so it cannot pass by declining everything. Generated texts
 * come from fixed seeds and steps, so a failing text comes back on the next run.
 */
#include "toolkit/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "support/row_name.h"
#include "support/scripted_question_box.h"
#include "toolkit/cp1252.h"
#include "toolkit/short_decimal.h"
#include "toolkit/tracking_log.h"

namespace varek::toolkit {
namespace {

using Lines = std::vector<std::string>;

// --- Substring and Position ------------------------------------------------------

TEST(Substring, FollowsTheReadingRules) {
  struct Case {
    int position, count;
    std::string_view expected;
  };
  // A position below 1 is read as 1 and the count stays whole: -5 with a count of 2 gives "ab",
  // not an empty text. A count past the end stops there, so 4 with 10 gives "def", and a start
  // past the end or a count below 1 gives "".
  const Case cases[] = {{1, 3, "abc"}, {0, 3, "abc"},   {-5, 2, "ab"}, {4, 10, "def"},
                        {6, 1, "f"},   {7, 1, ""},      {100, 1, ""},  {2, 0, ""},
                        {2, -1, ""},   {1, 6, "abcdef"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "position " << c.position << " count " << c.count);
    EXPECT_EQ(Substring("abcdef", c.position, c.count), c.expected);
  }
  EXPECT_EQ(Substring("", 1, 1), "");
}

TEST(Position, IsTheFirstOccurrenceFromOneOrZero) {
  EXPECT_EQ(Position("b", "abcb"), 2);
  EXPECT_EQ(Position("ab", "ab"), 1);
  EXPECT_EQ(Position("cb", "abcb"), 3);
  EXPECT_EQ(Position("x", "abc"), 0);
  EXPECT_EQ(Position("abcd", "abc"), 0);
  // An empty word is found nowhere, unlike with std::string_view::find, which reports it at offset
  // 0.
  EXPECT_EQ(Position("", "abc"), 0);
}

// --- ListItem and SplitItems ----------------------------------------------------------

struct ListCase {
  const char* name;
  std::string_view list;
  char sep;
  std::vector<std::string_view> items;  // items 1, 2, ...; every other n gives ""
};

// One separator at either end makes no item, so a list of k separators alone holds k - 1 empty
// items: ";" has none, ";;" one and ";;;" two. A space as separator is the exception, since a run
// of spaces counts as one; a run of tabs does not, and "\t1\t\t2" keeps its empty item.
const ListCase kListCases[] = {
    {"empty_list", "", ';', {}},
    {"single_item", "a", ';', {"a"}},
    {"plain", "a;b", ';', {"a", "b"}},
    {"leading_separator_makes_no_empty_item", ";a;b", ';', {"a", "b"}},
    {"trailing_separator_makes_no_empty_item", "a;b;", ';', {"a", "b"}},
    {"two_separators_make_an_empty_item", "NA;-1;;-99999", ';', {"NA", "-1", "", "-99999"}},
    {"only_a_separator", ";", ';', {}},
    {"two_separators_only", ";;", ';', {""}},
    {"three_separators_only", ";;;", ';', {"", ""}},
    {"items_are_trimmed", "a ; b", ';', {"a", "b"}},
    {"blank_item_trims_to_empty", "a;   ;b", ';', {"a", "", "b"}},
    {"tabs_are_not_trimmed", "\ta\t;b", ';', {"\ta\t", "b"}},
    {"space_list_of_blanks_only", "   ", ' ', {}},
    {"space_runs_separate_like_one", "  12.5   13.0 ", ' ', {"12.5", "13.0"}},
    {"space_list_without_outer_spaces", "1 2  3", ' ', {"1", "2", "3"}},
    {"tab_separated", "\t1\t\t2", '\t', {"1", "", "2"}},
    {"comma_with_spaces_inside_items", "Temp C, HR %", ',', {"Temp C", "HR %"}},
};

class ListItemTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListItemTest, ReadsEveryItemAndNothingBeyond) {
  const ListCase& c = GetParam();
  // Items are numbered from 1, so 0 and below name no item and give "".
  EXPECT_EQ(ListItem(c.list, 0, c.sep), "");
  EXPECT_EQ(ListItem(c.list, -1, c.sep), "");
  for (size_t i = 0; i < c.items.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "item " << i + 1);
    EXPECT_EQ(ListItem(c.list, static_cast<int>(i) + 1, c.sep), c.items[i]);
  }
  // A number past the last item gives "" just as an empty item does, so ListItem alone cannot tell
  // a caller where the list ends.
  EXPECT_EQ(ListItem(c.list, static_cast<int>(c.items.size()) + 1, c.sep), "");
  EXPECT_EQ(ListItem(c.list, 255, c.sep), "");
}

TEST_P(ListItemTest, SplitItemsGivesTheSameItemsAsViewsIntoTheList) {
  const ListCase& c = GetParam();
  // The leftover entry shows that the split replaces the content of the vector instead of adding
  // to it.
  std::vector<std::string_view> items{"stale"};
  SplitItems(c.list, c.sep, items);
  EXPECT_EQ(items, c.items);
  for (std::string_view item : items)
    if (!item.empty()) {
      // Both ends of an item lie within the bytes of the list, so the views are good only while
      // those bytes are. An empty item is passed over because its data pointer is not tied to any
      // place.
      EXPECT_GE(item.data(), c.list.data());
      EXPECT_LE(item.data() + item.size(), c.list.data() + c.list.size());
    }
}

TEST_P(ListItemTest, SplitQuotedItemsReadsALineWithoutQuotesAsSplitItems) {
  const ListCase& c = GetParam();
  std::vector<std::string_view> items{"stale"};
  std::string unquoted;
  // With no quote in the line there is nothing left open, so the answer is true even for an empty
  // list.
  EXPECT_TRUE(SplitQuotedItems(c.list, c.sep, items, unquoted));
  EXPECT_EQ(items, c.items);
  EXPECT_EQ(CountSeparatorsOutsideQuotes(c.sep, c.list), CountChar(c.sep, c.list));
  // Joining swaps the separators one for one, without trimming or dropping any: ";;" becomes two
  // tabs although the split sees a single empty item in it.
  EXPECT_EQ(QuotedFieldsJoined(c.list, c.sep, '\t', ' '), ReplaceChar(c.list, c.sep, '\t'));
}

INSTANTIATE_TEST_SUITE_P(Toolkit, ListItemTest, ::testing::ValuesIn(kListCases), test::RowName());

// --- Fields in double quotes ---------------------------------------------------------

struct QuotedCase {
  const char* name;
  std::string_view line;
  char sep;
  std::vector<std::string_view> items;
  // False when an opened quote meets no closing one. The items are given all the same, the last
  // one running to the end of the line.
  bool closed;
  std::string_view joined;  // QuotedFieldsJoined(line, sep, tab, space)
  int separators;           // outside quotes
};

// A quote opens a quoted field only as the first byte after the separator and any spaces: 12"5
// keeps its quote as a plain byte, while "x,y" after two spaces is quoted. The separator count
// takes each space of a run, so the spaced row has 2 + 3 + 2 + 1 = 8 even though it splits into
// three items.
const QuotedCase kQuotedCases[] = {
    {"separator_inside_quotes",
     R"("Date Time, GMT+01:00",12.5)",
     ',',
     {"Date Time, GMT+01:00", "12.5"},
     true,
     "Date Time, GMT+01:00\t12.5",
     1},
    {"doubled_quote_is_one_quote",
     R"("a ""b"" c";2)",
     ';',
     {R"(a "b" c)", "2"},
     true,
     "a \"b\" c\t2",
     1},
    {"every_field_quoted",
     R"("#","Time, GMT+01:00","Temp, degC")",
     ',',
     {"#", "Time, GMT+01:00", "Temp, degC"},
     true,
     "#\tTime, GMT+01:00\tTemp, degC",
     2},
    {"quoted_stamp",
     R"("2023-01-08 00:00:00",1,"NAN")",
     ',',
     {"2023-01-08 00:00:00", "1", "NAN"},
     true,
     "2023-01-08 00:00:00\t1\tNAN",
     2},
    {"empty_quoted_field", R"(a,"",b)", ',', {"a", "", "b"}, true, "a\t\tb", 2},
    {"spaces_before_the_quote", R"(a,  "x,y" ,b)", ',', {"a", "x,y", "b"}, true, "a\t  x,y \tb", 2},
    {"quote_inside_a_field_is_a_byte", R"(12"5,b)", ',', {R"(12"5)", "b"}, true, "12\"5\tb", 1},
    {"bytes_after_the_closing_quote_kept", R"("ab"cd,e)", ',', {"abcd", "e"}, true, "abcd\te", 1},
    {"trailing_separator_makes_no_empty_item", R"("a",b,)", ',', {"a", "b"}, true, "a\tb\t", 2},
    {"leading_separator_makes_no_empty_item", R"(,"a",b)", ',', {"a", "b"}, true, "\ta\tb", 2},
    {"quote_never_closed_runs_to_the_end",
     R"(1,"ab,cd)",
     ',',
     {"1", "ab,cd"},
     false,
     "1\tab,cd",
     1},
    {"lone_quote_never_closed", R"(1,")", ',', {"1", ""}, false, "1\t", 1},
    {"space_separator_keeps_quoted_spaces",
     R"(  "Temp air"   12  "a ""b""" )",
     ' ',
     {"Temp air", "12", R"(a "b")"},
     true,
     "\t\tTemp air\t\t\t12\t\ta \"b\"\t",
     8},
    {"space_separator_never_closed", R"(1 "a b)", ' ', {"1", "a b"}, false, "1\ta b", 1},
    {"tab_inside_quotes_becomes_the_inside_byte",
     "\"a\tb\";c",
     ';',
     {"a\tb", "c"},
     true,
     "a b\tc",
     1},
};

class QuotedFieldsTest : public ::testing::TestWithParam<QuotedCase> {};

TEST_P(QuotedFieldsTest, SplitUnquotedAndCounted) {
  const QuotedCase& c = GetParam();
  std::vector<std::string_view> items{"stale"};
  // An item with doubled quotes, such as a "b" c, exists nowhere in the line as one stretch of
  // bytes, so it needs storage outside the line. The old text put here must not show up in the
  // items.
  std::string unquoted = "stale";
  EXPECT_EQ(SplitQuotedItems(c.line, c.sep, items, unquoted), c.closed);
  EXPECT_EQ(items, c.items);
  // QuotesClosed answers without splitting and has to agree with what the split returned.
  EXPECT_EQ(QuotesClosed(c.line, c.sep), c.closed);
  EXPECT_EQ(QuotedFieldsJoined(c.line, c.sep, '\t', ' '), c.joined);
  EXPECT_EQ(CountSeparatorsOutsideQuotes(c.sep, c.line), c.separators);
}

INSTANTIATE_TEST_SUITE_P(Toolkit, QuotedFieldsTest, ::testing::ValuesIn(kQuotedCases),
                         test::RowName());

TEST(QuotedFieldsJoined, JoinsTheWordsOfAQuotedHeadingOfASpacedLine) {
  // Spaces between the fields are separators and pass through one by one, so the double space
  // stays. The one inside the quotes becomes "_", which keeps the heading a single word for a
  // later split on spaces.
  EXPECT_EQ(QuotedFieldsJoined(R"(Date  "Temp air"  HR)", ' ', ' ', '_'), "Date  Temp_air  HR");
}

TEST(SplitQuotedItems, QuotedItemsOutliveTheNextSplitOfAnotherBuffer) {
  // The items of one line stay valid while a second line is split into
  // other storage: the record loop keeps one scratch text per reader.
  std::vector<std::string_view> first, second;
  std::string scratchA, scratchB;
  ASSERT_TRUE(SplitQuotedItems(R"("x;1";"y")", ';', first, scratchA));
  ASSERT_TRUE(SplitQuotedItems(R"("z";"w")", ';', second, scratchB));
  // The first items are compared only after the second split, since that is when bytes overwritten
  // in a shared buffer would show.
  EXPECT_EQ(first, (std::vector<std::string_view>{"x;1", "y"}));
  EXPECT_EQ(second, (std::vector<std::string_view>{"z", "w"}));
}

TEST(SplitItems, ReusesTheVectorStorageLineAfterLine) {
  std::vector<std::string_view> items;
  // The longest line below has five items, so room for eight is enough and a changed data pointer
  // can only mean that the split gave up the storage of the vector.
  items.reserve(8);
  const auto* storage = items.data();
  // The empty line comes last to show that a result without items keeps the storage too.
  for (std::string_view line : {"1;2;3", "4;5;6;7;8", ";9", ""}) {
    SplitItems(line, ';', items);
    EXPECT_EQ(items.data(), storage) << line;
  }
  EXPECT_EQ(items.capacity(), 8u);
}

// Lines read in blocks of bytes: every length and separator place around
// the block edges gives the items ListItem gives.
TEST(SplitItems, LongLinesGiveListItemsItems) {
  // The pieces mix empty items, blank ones and items with outer spaces, so trimming and empty
  // items fall on many different offsets in the line.
  const std::string pieces[] = {"12,5", "", " a ", "-99999", "NA", "  ", "01/01/2024", "x"};
  std::vector<std::string_view> items;
  for (int length = 1; length <= 70; ++length) {
    std::string line;
    // A step of 7 through eight pieces visits each of them before it repeats, and starting from
    // the length changes the order from one line to the next.
    for (int i = 0; line.size() < static_cast<size_t>(length); ++i)
      line += pieces[static_cast<size_t>(i * 7 + length) % std::size(pieces)] + ";";
    // The cut to the exact length may fall inside an item or just after a separator, so lines end
    // in both ways.
    line.resize(static_cast<size_t>(length));
    std::string spaceless = line;
    for (char& c : spaceless)
      if (c == ' ') c = 'b';
    for (const std::string& text :
         {line, ";" + line, line + ";", " " + line + " ", spaceless, spaceless + ";"}) {
      SCOPED_TRACE("<" + text + ">");
      SplitItems(text, ';', items);
      for (size_t n = 1; n <= items.size(); ++n)
        EXPECT_EQ(items[n - 1], ListItem(text, static_cast<int>(n), ';'));
      // The loop above goes only as far as SplitItems did. Asking for one item more catches a
      // split that stopped early and lost a non-empty item.
      EXPECT_EQ(ListItem(text, static_cast<int>(items.size()) + 1, ';'), "");
    }
  }
}

// The record loop's cut of the usual line: on lines of every length around
// the lengths it takes (16 to 64 bytes), with separators at either end,
// empty items, spaces, high and control bytes, up to and past its item
// count, it gives SplitItems' items or leaves the line to SplitItems; it
// takes every line without a space of 16 to 64 bytes and 16 items at most.
TEST(CutShortLine, GivesSplitItemsItemsOrLeavesTheLine) {
  // The degree sign and its "C" are two literals because a hex escape takes in the hex digits that
  // follow it, and "C" is one.
  const std::string pieces[] = {"12,5",
                                "",
                                "-99999",
                                "NA",
                                "01/01/2024",
                                "x",
                                "\xB0"
                                "C",
                                "\x01",
                                "1234567",
                                " a "};
  std::vector<std::string_view> expected;
  // A plain array cannot grow as the vector of SplitItems does, so a line with more items than
  // this has to be left alone.
  std::string_view cut[kShortLineItems];
  for (int length = 1; length <= 80; ++length)
    for (int shift = 0; shift < static_cast<int>(std::size(pieces)); ++shift) {
      std::string line;
      // A step of 3 through ten pieces reaches each of them before it repeats, and the shift
      // chooses the one that starts the line.
      for (int i = 0; line.size() < static_cast<size_t>(length); ++i)
        line += pieces[static_cast<size_t>(i * 3 + shift) % std::size(pieces)] + ";";
      line.resize(static_cast<size_t>(length));
      std::string spaceless = line;
      for (char& c : spaceless)
        if (c == ' ') c = 'b';
      for (const std::string& text :
           {line, spaceless, ";" + spaceless, spaceless + ";", ";" + spaceless + ";",
            std::string(static_cast<size_t>(length), ';')}) {
        SCOPED_TRACE("<" + text + ">");
        SplitItems(text, ';', expected);
        const size_t count = CutShortLine(text, ';', cut);
        // A count of 0 means that the line was left, so a line that is taken must have an item. In
        // the lines of separators alone, 17 bytes make 16 empty items and are taken, while 18
        // bytes make 17 items and are left.
        const bool taken = text.size() >= 16 && text.size() <= 64 &&
                           text.find(' ') == std::string::npos &&
                           expected.size() <= kShortLineItems && !expected.empty();
        EXPECT_EQ(count != 0, taken);
        if (count == 0) continue;
        EXPECT_EQ(std::vector<std::string_view>(cut, cut + count), expected);
      }
    }
  // The line has 20 bytes and ten items, within both limits, and is left because its separator is
  // a space, whose runs SplitItems counts as one.
  EXPECT_EQ(CutShortLine("1 2 3 4 5 6 7 8 9 10", ' ', cut), 0u);
}

TEST(ListItem, AManyItemLineReadsItsLastItem) {
  std::string line;
  for (int i = 1; i <= 300; ++i) line += std::to_string(i) + ";";
  EXPECT_EQ(ListItem(line, 255, ';'), "255");
  std::vector<std::string_view> items;
  SplitItems(line, ';', items);
  // The separator after "300" adds no item, and the count goes well past 255, the highest number
  // asked of ListItem in these tests.
  ASSERT_EQ(items.size(), 300u);
  EXPECT_EQ(items.back(), "300");
}

// --- Numbers ------------------------------------------------------------------------

struct NumberCase {
  const char* name;
  std::string_view text;
  bool isNumber;
  // Also 0 for a text that cannot be read, so the value alone does not tell a failure from a true
  // zero.
  double value;  // TextToFloat
};

// The two functions part ways in three rows, where IsNumber says true and TextToFloat gives 0: a
// number with trailing spaces and the two with "<". A true answer from IsNumber is therefore no
// promise that TextToFloat reads the value.
const NumberCase kNumberCases[] = {
    {"empty", "", false, 0},
    {"blank", "   ", false, 0},
    {"comma_decimal", "12,5", true, 12.5},
    {"point_decimal", "12.5", true, 12.5},
    {"exponent_in_spaces", "  -3.2E4  ", true, 0},  // TextToFloat skips leading spaces only
    {"leading_spaces_only", "  -3.2E4", true, -32000},
    {"lower_case_exponent", "1e5", true, 1e5},
    {"exponent_with_sign", "2,5E-3", true, 0.0025},
    {"plus_sign", "+7", true, 7},
    {"plus_then_minus", "+-7", false, 0},
    {"below_detection_limit", "<0.5", true, 0},  // only IsNumber drops the "<"
    {"below_limit_with_spaces", " <0,5 ", true, 0},
    {"lone_less_than", "<", false, 0},
    {"two_less_than", "<<1", false, 0},
    {"slash", "12/0", false, 0},
    {"two_points", "1.2.3", false, 0},
    {"missing_value_text", "NA", false, 0},
    {"not_a_number_word", "NaN", false, 0},
    {"infinity_word", "inf", false, 0},
    {"hex", "0x1A", false, 0},
    {"exponent_without_digits", "1E", false, 0},
    {"sign_only", "-", false, 0},
    {"point_only", ".", false, 0},
    {"leading_point", ".5", true, 0.5},
    {"trailing_point", "5.", true, 5},
    {"inner_space", "1 000", false, 0},
    {"tab_is_not_a_space", "\t1", false, 0},
    {"huge_exponent", "1E999", false, 0},
};

class NumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTest, IsNumberAndTextToFloatAgreeWithTheTable) {
  const NumberCase& c = GetParam();
  EXPECT_EQ(IsNumber(c.text), c.isNumber);
  // This comparison allows a difference of four units in the last place. Equality to the bit is
  // asked of ReadDecimal, in expectReadsAsFromChars.
  EXPECT_DOUBLE_EQ(TextToFloat(c.text), c.value);
}

INSTANTIATE_TEST_SUITE_P(Toolkit, NumberTest, ::testing::ValuesIn(kNumberCases), test::RowName());

// The reading std::from_chars gives a number text ("," read as ".", a "+"
// dropped), bit for bit: -0 included.
void expectReadsAsFromChars(const std::string& text) {
  // std::from_chars accepts neither a comma nor a leading plus sign, so the reference reads a copy
  // without them.
  std::string plain = text;
  for (char& c : plain)
    if (c == ',') c = '.';
  if (!plain.empty() && plain.front() == '+') plain.erase(0, 1);
  double expected = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), expected);
  // The reference holds only if from_chars reads the text to its end, so a caller may pass valid
  // numbers only.
  ASSERT_TRUE(error == std::errc() && end == plain.data() + plain.size()) << text;
  // The odd start value shows a reading that returns true without storing anything.
  double value = 1234.5;
  ASSERT_TRUE(ReadDecimal(text, value)) << text;
  // Bytes are compared because == takes 0 and -0 as equal and would miss a lost sign.
  EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << text << " read " << value;
  // The exact readings give the same number: a whole number below 2^53
  // divided by an exact power of ten rounds once, as from_chars does.
  DecimalParts parts;
  ASSERT_TRUE(ReadExactDecimal(text, parts)) << text;
  if (std::abs(parts.mantissa) < (1LL << 53) && parts.scale <= 15) {
    // Here == is the right comparison: an integer mantissa has no negative zero, so "-0" gives 0
    // where from_chars gave -0.
    EXPECT_EQ(static_cast<double>(parts.mantissa) / kExactPowersOfTen[parts.scale], expected)
        << text;
  }
  std::int64_t scaled = 0;
  // The scaled value counts ten-millionths, so 12,5 is read as 125000000. A text that the short
  // reading leaves is no failure at this point; the ShortFields table fixes which ones it has to
  // take.
  if (ReadShortDecimalScaled(ShortFieldWord(text), text.size(), scaled)) {
    EXPECT_EQ(static_cast<double>(scaled) / 1e7, expected) << text;
  }
}

// The exact reading: mantissa and scale, within 18 significant digits and
// 18 decimals; anything else is left to the reading in doubles.
TEST(ReadExactDecimal, GivesTheDigitsAsWrittenWithinEighteenDigits) {
  struct Row {
    const char* text;
    bool read;
    std::int64_t mantissa;
    int scale;
  };
  // The exponent shifts the scale: 1,5e-3 has the digits 15 with 1 + 3 = 4 decimals. The scale
  // does not go below zero, so 1.5E3 puts its zeros into the mantissa and gives 1500 with scale 0.
  // That is why 1e18 is refused: written out it has 19 digits.
  const Row rows[] = {
      {"12.35", true, 1235, 2},
      {"-0,5", true, -5, 1},
      {"+7", true, 7, 0},
      {"00012", true, 12, 0},
      {"5.", true, 5, 0},
      {",25", true, 25, 2},
      {"-0", true, 0, 0},
      {"0,000", true, 0, 0},
      {"1.5E3", true, 1500, 0},
      {"1,5e-3", true, 15, 4},
      {"2E+3", true, 2000, 0},
      {"1.50000000000000000000", true, 15, 1},  // trailing zeros are no digits
      {"123456789012345678", true, 123456789012345678, 0},
      {"-0.000000000000000001", true, -1, 18},
      {"999999999999999999e-18", true, 999999999999999999, 18},
      {"1234567890123456789", false, 0, 0},    // 19 digits
      {"0.0000000000000000001", false, 0, 0},  // 19 decimals
      {"1e18", false, 0, 0},
      {"1e999", false, 0, 0},
      {"1.2.3", false, 0, 0},
      {"abc", false, 0, 0},
      {"", false, 0, 0},
      {"5e", false, 0, 0},
      {"<1", false, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    DecimalParts parts;
    ASSERT_EQ(ReadExactDecimal(row.text, parts), row.read);
    // Nothing is asked of the parts after a refusal, and the zeros in those rows only fill the
    // columns.
    if (!row.read) continue;
    EXPECT_EQ(parts.mantissa, row.mantissa);
    EXPECT_EQ(parts.scale, row.scale);
  }
}

// Every length up to ten digits, with and without a sign and a mark, read
// as from_chars reads it; one wrong byte anywhere (a byte next to the digits,
// a second mark, a space, a high byte, NUL) makes the text no number.
TEST(ReadDecimal, ReadsNumbersAsFromCharsAndRefusesAnyWrongByte) {
  std::uint64_t seed = 12345;
  const auto random = [&seed](unsigned range) {
    // A linear congruential step, where overflow of the unsigned type is defined and wanted. The
    // upper bits are used because the low bits of such a generator repeat after short periods.
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<unsigned>(seed >> 33) % range;
  };
  // "/" and ":" stand just below "0" and just above "9", where a range test that is off by one
  // would let them in. The NUL is built from a count and a character because a plain literal would
  // end at it and give an empty string.
  const std::string wrongBytes[] = {
      "/", ":", ".", ",", " ", "-", "x", std::string(1, '\xB0'), std::string(1, '\0')};
  for (const char* sign : {"", "-", "+"})
    for (const char* mark : {"", ".", ","})
      for (int whole = 0; whole <= 10; ++whole)
        for (int decimals = 0; decimals <= (*mark != 0 ? 8 : 0); ++decimals) {
          // A sign or a mark without any digit is no number; the list after the loops covers those
          // texts.
          if (whole + decimals == 0) continue;
          for (int draw = 0; draw < 6; ++draw) {
            std::string digits;
            for (int i = 0; i < whole + decimals; ++i)
              digits += static_cast<char>('0' + random(10));
            const std::string text = sign + digits.substr(0, static_cast<size_t>(whole)) + mark +
                                     digits.substr(static_cast<size_t>(whole));
            SCOPED_TRACE(text);
            expectReadsAsFromChars(text);
            // The sign keeps its place, so in "-12" the wrong byte falls on index 1 or 2.
            const size_t first = *sign != 0 ? 1 : 0;
            const size_t place = first + random(static_cast<unsigned>(text.size() - first));
            const std::string& wrong = wrongBytes[random(std::size(wrongBytes))];
            // Put into "12", a point could give "1.", which is a valid number.
            if ((wrong == "." || wrong == ",") && *mark == 0) continue;  // one mark is fine
            // A minus in place of the first digit of an unsigned text can leave a valid negative
            // number: "12" would become "-2".
            if (wrong == "-" && place == 0) continue;
            double value = 0;
            std::string replaced = text;
            replaced.replace(place, 1, wrong);
            // The mark itself is left out because a comma put over the point of "1.5" gives "1,5",
            // still a number.
            if (text[place] != '.' && text[place] != ',') {
              EXPECT_FALSE(ReadDecimal(replaced, value)) << "replaced: " << replaced;
            }
            EXPECT_FALSE(ReadDecimal(text + wrong, value)) << "appended: " << text + wrong;
          }
        }
  for (const char* text : {"", "-", "+", ",", "-,", "1,5,", "--5", "+-5", "0x10", "inf", "nan"}) {
    double value = 0;
    EXPECT_FALSE(ReadDecimal(text, value)) << text;
  }
  // These forms lie outside the generated ones: exponents, negative zeros and a whole number of 17
  // digits. That last one is above 2^53, so the check by division in expectReadsAsFromChars is
  // skipped for it.
  for (const char* text :
       {"1e5", "-2,5E-3", "+0,5e+2", ",5", "5,", "-0", "-0,00", "12345678901234567"})
    expectReadsAsFromChars(text);
}

// The short reading of the record loop, on fields of one to nine bytes held
// in storage of their own size (a byte read outside shows under the address
// sanitizer): what it reads it reads as the general reading does, bit for
// bit, and it leaves everything else to that reading.
struct ShortFieldRow {
  const char* name;
  std::string text;
  // False does not mean that the text is no number: "+5", "1e5" and "123456789" are valid and are
  // simply left to the general reading.
  bool shortRead;
};

class ShortFields : public ::testing::TestWithParam<ShortFieldRow> {};

TEST_P(ShortFields, ReadAsTheGeneralReadingOrAreLeftToIt) {
  const ShortFieldRow& row = GetParam();
  // The bytes are copied out of the std::string because its buffer has a NUL behind the text, and
  // often spare room, which would hide a read past the end.
  const auto storage = std::make_unique<char[]>(std::max<size_t>(row.text.size(), 1));
  std::memcpy(storage.get(), row.text.data(), row.text.size());
  const std::string_view field(storage.get(), row.text.size());
  std::int64_t scaled = 0;
  double value = 0;
  // The scaled and the double form have to take and leave the same fields, so that a caller may
  // switch between them.
  EXPECT_EQ(ReadShortDecimalScaled(ShortFieldWord(field), field.size(), scaled), row.shortRead);
  EXPECT_EQ(ReadShortDecimal(field, value), row.shortRead);
  // The summing methods' digits: taken at every place where they fit, and
  // worth the value read.
  for (unsigned place = 0; place <= 8; ++place) {
    SCOPED_TRACE(::testing::Message() << "place " << place);
    std::uint64_t lanes = 0;
    bool negative = false;
    const bool taken =
        ShortDecimalLanes(ShortFieldWord(field), field.size(), place, lanes, negative);
    if (!row.shortRead) {
      // A field that the short reading leaves has to be refused at every place, or a sum would
      // take in bytes that are not digits.
      EXPECT_FALSE(taken);
      continue;
    }
    // Without a mark, the place just after the last digit counts as the mark: index 2 for "12", as
    // for "12,".
    const size_t mark = std::min(row.text.find_first_of(".,"), row.text.size());
    // The field is moved so that its mark falls on the given place, and it must still fit in eight
    // bytes. "1,25" has four bytes and its mark at 1: place 5 needs 4 + 5 - 1 = 8 and is taken,
    // place 6 needs 9 and is refused, and place 0 lies before the mark.
    EXPECT_EQ(taken, mark <= place && row.text.size() + place - mark <= 8);
    if (!taken) continue;
    EXPECT_EQ(negative, row.text.front() == '-');
    // The lanes carry the size of the value without its sign, which comes back in the flag and has
    // to be applied by the caller.
    EXPECT_EQ(ShortDecimalLaneSum(lanes, place) * (negative ? -1 : 1), scaled);
  }
  if (!row.shortRead) return;
  expectReadsAsFromChars(row.text);
  DecimalParts parts;
  ASSERT_TRUE(ReadExactDecimal(row.text, parts));
  // The digits are brought to the fixed number of decimals: 1,25 is 125 with scale 2, and five
  // more factors of ten make 12500000.
  std::int64_t expected = parts.mantissa;
  for (int scale = parts.scale; scale < kShortDecimalScale; ++scale) expected *= 10;
  EXPECT_EQ(scaled, expected);
}

// Eight bytes is the longest field taken, with sign and mark counted in: "-,000001" just fits and
// "1234567,8" does not. At least one digit is needed, on either side of the mark, so ".5" and "5,"
// are read while "." and "-," are not.
INSTANTIATE_TEST_SUITE_P(
    Toolkit, ShortFields,
    ::testing::Values(
        ShortFieldRow{"one_digit", "5", true}, ShortFieldRow{"zero", "0", true},
        ShortFieldRow{"two_digits", "12", true}, ShortFieldRow{"negative_digit", "-5", true},
        ShortFieldRow{"negative_zero", "-0", true}, ShortFieldRow{"three_comma_zero", "3,0", true},
        ShortFieldRow{"three_point_five", "3.5", true}, ShortFieldRow{"leading_point", ".5", true},
        ShortFieldRow{"trailing_comma", "5,", true},
        ShortFieldRow{"negative_leading_point", "-.5", true},
        ShortFieldRow{"negative_trailing_mark", "-5.", true},
        ShortFieldRow{"three_digits", "999", true}, ShortFieldRow{"four_bytes", "1,25", true},
        ShortFieldRow{"negative_zeros", "-0,00", true},
        ShortFieldRow{"eight_digits", "12345678", true},
        ShortFieldRow{"seven_decimals", ",0000001", true},
        ShortFieldRow{"negative_six_decimals", "-,000001", true},
        ShortFieldRow{"mark_last_of_eight", "1234567,", true}, ShortFieldRow{"empty", "", false},
        ShortFieldRow{"sign_only", "-", false}, ShortFieldRow{"point_only", ".", false},
        ShortFieldRow{"comma_only", ",", false}, ShortFieldRow{"sign_and_mark", "-,", false},
        ShortFieldRow{"plus_sign", "+5", false}, ShortFieldRow{"less_than", "<5", false},
        ShortFieldRow{"leading_space", " 5", false}, ShortFieldRow{"trailing_space", "5 ", false},
        ShortFieldRow{"two_signs", "--5", false}, ShortFieldRow{"sign_after", "5-", false},
        ShortFieldRow{"two_marks", "1,5,", false}, ShortFieldRow{"point_and_comma", "1.,5", false},
        ShortFieldRow{"exponent", "1e5", false}, ShortFieldRow{"missing_text", "NA", false},
        ShortFieldRow{"nul_stand_in", "5\x01", false}, ShortFieldRow{"high_byte", "5\xB0", false},
        ShortFieldRow{"nine_digits", "123456789", false},
        ShortFieldRow{"nine_bytes_with_mark", "1234567,8", false}),
    test::RowName());

// The digits of kLaneValues values of one place, added byte by byte, are
// worth the sum of the values, whatever their digits.
TEST(ShortDecimalLanes, AddUpToTheSumOfTheValues) {
  std::uint64_t seed = 99;
  const auto random = [&seed](unsigned range) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<unsigned>(seed >> 33) % range;
  };
  for (unsigned place = 1; place <= 7; ++place) {
    // The first word gathers the positive values and the second the negative ones, since adding
    // lanes cannot subtract.
    std::uint64_t lanes[2] = {0, 0};
    std::int64_t expected = 0;
    // All additions go into the same 64-bit words, so a byte that overflowed would carry into its
    // neighbour and spoil the sum. Many large digits are the hardest case for that.
    for (int value = 0; value < kLaneValues; ++value) {
      // Nines where the digits are, the largest bytes the lanes take.
      std::string text = random(3) == 0 ? "-" : "";
      // The sign takes one of the bytes before the mark: at place 3 a negative text has two digits
      // there, and at place 1 it has none, as in "-,999999".
      while (text.size() < place)
        text += random(2) == 0 ? '9' : static_cast<char>('0' + random(10));
      // Place 7 leaves no byte after the mark: a whole number.
      if (place < 7) {
        text += ',';
        while (text.size() < 8) text += '9';
      }
      std::int64_t scaled = 0;
      ASSERT_TRUE(ReadShortDecimalScaled(ShortFieldWord(text), text.size(), scaled)) << text;
      std::uint64_t word = 0;
      bool negative = false;
      ASSERT_TRUE(ShortDecimalLanes(ShortFieldWord(text), text.size(), place, word, negative))
          << text;
      // The flag serves as the index, false for the first word and true for the second.
      lanes[negative] += word;
      expected += scaled;
    }
    // The mark was on the same place for all the values, so a single call per word turns the
    // gathered lanes into a sum. The negative part is taken off only here.
    EXPECT_EQ(ShortDecimalLaneSum(lanes[0], place) - ShortDecimalLaneSum(lanes[1], place), expected)
        << "place " << place;
  }
}

TEST(TextToFloat, ReadsANumberLongerThanAnyUsualField) {
  // The only digit that counts comes after 151 zeros and is followed by the exponent, so a reading
  // that cut the text at some fixed length would give 0 instead of 1e9.
  const std::string tiny = "0," + std::string(150, '0') + "1E160";  // 1E-151 times 1E160
  EXPECT_TRUE(IsNumber(tiny));
  EXPECT_DOUBLE_EQ(TextToFloat(tiny), 1e9);
  EXPECT_DOUBLE_EQ(TextToFloat(std::string(300, ' ') + "-2,5"), -2.5);
}

TEST(ReadWholeNumber, ReadsOnlyASignAndDigitsFillingTheText) {
  struct Case {
    std::string_view text;
    bool ok;
    int value;
  };
  // The last rows test the bounds of a 32-bit int: 2147483647 is read and one more is refused. The
  // lowest value is written as a subtraction because 2147483648 does not fit in an int before the
  // minus is applied.
  const Case cases[] = {{"42", true, 42},
                        {"-7", true, -7},
                        {"+7", true, 7},
                        {"007", true, 7},
                        {"", false, 0},
                        {"-", false, 0},
                        {" 4", false, 0},
                        {"4 ", false, 0},
                        {"4.0", false, 0},
                        {"+-4", false, 0},
                        {"2147483647", true, 2147483647},
                        {"-2147483648", true, -2147483647 - 1},
                        {"2147483648", false, 0},
                        {"99999999999999999999", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    int value = 12345;
    EXPECT_EQ(ReadWholeNumber(c.text, value), c.ok);
    // A refused text leaves the variable as it was, so a caller may put its default there before
    // the call.
    EXPECT_EQ(value, c.ok ? c.value : 12345);
  }
}

TEST(ItemAsInteger, ReadsTheItemOrGivesTheDefault) {
  // The item loses its outer spaces before it is read, so " 12 " gives 12 even though
  // ReadWholeNumber refuses spaces itself.
  EXPECT_EQ(ItemAsInteger("3; 12 ;x", 2, ';', -1), 12);
  EXPECT_EQ(ItemAsInteger("3;12;x", 3, ';', -1), -1);
  EXPECT_EQ(ItemAsInteger("3;12;x", 4, ';', -1), -1);
  // A number with decimals gives the default and is not cut to 1.
  EXPECT_EQ(ItemAsInteger("3;1.5", 2, ';', 9), 9);
}

TEST(NumberAfterWord, ReadsTheDigitsAfterTheWord) {
  // The word is in upper case and the text in lower case, so the search does not depend on case.
  // The last argument comes back when the word is absent or empty, or when no digit follows it in
  // time.
  EXPECT_EQ(NumberAfterWord("ligne 2, colonne 3, Espace", "LIGNE", -1), 2);
  EXPECT_EQ(NumberAfterWord("ligne 2, colonne 3, Espace", "COLONNE", -1), 3);
  EXPECT_EQ(NumberAfterWord("colonne 12; Tabulation", "COLONNE", -1), 12);
  EXPECT_EQ(NumberAfterWord("colonne n°1 2-4", "COLONNE", -1), 12);  // digits only, up to "-"
  EXPECT_EQ(NumberAfterWord("colonne ; 5", "COLONNE", 7), 7);        // no digit before ";"
  EXPECT_EQ(NumberAfterWord("ligne 2", "COLONNE", 7), 7);
  EXPECT_EQ(NumberAfterWord("ligne 2", "", 7), 7);
}

TEST(IsOutOfRange, ReadsTheTextAsAWholeNumberOrZero) {
  // Both bounds belong to the range. A text that is no number counts as 0, so the answer for "abc"
  // hangs on the bounds: outside 1 to 10 but inside 0 to 10.
  EXPECT_FALSE(IsOutOfRange("5", 1, 10));
  EXPECT_FALSE(IsOutOfRange("1", 1, 10));
  EXPECT_FALSE(IsOutOfRange("10", 1, 10));
  EXPECT_TRUE(IsOutOfRange("11", 1, 10));
  EXPECT_TRUE(IsOutOfRange("-3", 1, 10));
  EXPECT_TRUE(IsOutOfRange("abc", 1, 10));  // read as 0
  EXPECT_FALSE(IsOutOfRange("abc", 0, 10));
}

TEST(Booleans, OnlyExactLowerCaseTrueIsTrue) {
  EXPECT_EQ(BoolToText(true), "true");
  EXPECT_EQ(BoolToText(false), "false");
  // Text other than this exact word gives false and not an error, so a misspelt setting cannot be
  // told from a false one.
  EXPECT_TRUE(TextToBool("true"));
  EXPECT_FALSE(TextToBool("True"));
  EXPECT_FALSE(TextToBool(" true"));
  EXPECT_FALSE(TextToBool("1"));
  EXPECT_FALSE(TextToBool(""));
}

TEST(ToSystemDecimal, BothSeparatorsBecomeTheGivenOne) {
  // Points and commas are changed wherever they stand, so a list that uses commas between its
  // items must be split before it comes here.
  EXPECT_EQ(ToSystemDecimal("1.5;2,5", ','), "1,5;2,5");
  EXPECT_EQ(ToSystemDecimal("1.5;2,5", '.'), "1.5;2.5");
}

// --- Counting -----------------------------------------------------------------------

TEST(Counting, CountsTheCharacterClassesAtTheirBounds) {
  std::string longText(100000, 'x');
  longText += "y";
  // One "y" now stands at offset 70000 and the other at the very end, both out of reach of a
  // 16-bit index.
  longText.insert(70000, "y");
  EXPECT_EQ(CountChar('y', longText), 2);
  EXPECT_EQ(CountChar('x', "abc"), 0);

  EXPECT_EQ(CountDigitLike("+12,5.-e/"), 6);
  // 64 "@" and 123 "{" are outside; 65 "A", 91 "[", 96 "`" and 122 "z" inside.
  EXPECT_EQ(CountLetters("@A[`z{\xE9"), 4);
  // 42 "*" and 59 ";" outside; space, 43 "+", 47 "/", 58 ":" inside; a tab is no space.
  EXPECT_EQ(CountNumberChars("* +/:;\t"), 4);
}

TEST(HasTimeOfDay, NeedsTwoDigitsColonTwoDigits) {
  EXPECT_TRUE(HasTimeOfDay("12/05/2021 08:30"));
  EXPECT_TRUE(HasTimeOfDay("08:30"));
  EXPECT_FALSE(HasTimeOfDay("8:30"));
  EXPECT_FALSE(HasTimeOfDay("08:3"));
  EXPECT_FALSE(HasTimeOfDay("08-30"));
  EXPECT_FALSE(HasTimeOfDay(""));
}

TEST(CountSpacedColumns, CountsBothLinesAndLogsThem) {
  TTrackingLog log;
  // Outer spaces count for nothing and a run separates like one space. The date and the time of
  // the data line are two columns, which makes four against the three of the heading.
  const auto [header, data] =
      CountSpacedColumns("  Date   Heure Temp  ", "01/02/2020 10:00   12.5 3", log);
  EXPECT_EQ(header, 3);
  EXPECT_EQ(data, 4);
  ASSERT_EQ(log.lines().size(), 2u);
  // The log holds cp1252 text, where "é" is one byte. It is converted first because the literal
  // here is UTF-8.
  EXPECT_EQ(toUtf8(log.lines()[0]), "nb col (intitulé) = 3");
  EXPECT_EQ(toUtf8(log.lines()[1]), "nb col (données)  = 4");
}

TEST(CountSpacedColumns, ABlankLineCountsOneColumn) {
  TTrackingLog log;
  // Since a blank line gives 1 and not 0, a count of 1 does not prove that the line holds
  // anything.
  EXPECT_EQ(CountSpacedColumns("", "   ", log), std::make_pair(1, 1));
}

// --- Rewriting ----------------------------------------------------------------------

TEST(Trimming, RemovesSpacesOnlyNeverTabs) {
  EXPECT_EQ(TrimSpaces("  a b  "), "a b");
  // The tabs shield the spaces between them and the letter, so the text comes back whole.
  EXPECT_EQ(TrimSpaces("\t a \t"), "\t a \t");
  EXPECT_EQ(TrimSpaces("   "), "");
  EXPECT_EQ(TrimLeftSpaces("  a  "), "a  ");
  EXPECT_EQ(TrimRightSpaces("  a  "), "  a");
  EXPECT_EQ(TrimLeftSpaces("  "), "");
  EXPECT_EQ(TrimRightSpaces("  "), "");
  EXPECT_EQ(TrimSpacesView(" x "), "x");
}

TEST(Rewriting, CharacterOperations) {
  EXPECT_EQ(RemoveChar("a\"b\"c", '"'), "abc");
  EXPECT_EQ(ReplaceChar("a.b.c", '.', ','), "a,b,c");
  EXPECT_EQ(DigitsTo("2021-05-03", '*'), "****-**-**");
  EXPECT_EQ(DigitsTo("08:30", '|'), "||:||");
  // Only the plain letters are raised. The accented byte keeps its value, so the result does not
  // depend on a locale.
  EXPECT_EQ(UpperCase("abz\xE9"), "ABZ\xE9");
}

TEST(ReplaceFirst, ReplacesTheFirstOccurrenceOnly) {
  // The new text contains the one searched for, so a replacement that went over its own output
  // would find "-" again.
  EXPECT_EQ(ReplaceFirst("a-b-c", "-", "+-"), "a+-b-c");
  EXPECT_EQ(ReplaceFirst("abc", "x", "y"), "abc");
  EXPECT_EQ(ReplaceFirst("abc", "abc", ""), "");
  EXPECT_EQ(ReplaceFirst("abc", "", "y"), "abc");
}

TEST(PadTwoDigits, OnlyOneCharacterGetsAZero) {
  EXPECT_EQ(PadTwoDigits("7"), "07");
  // Only the length decides: an empty text stays empty, so a missing part of a date does not turn
  // into a zero.
  EXPECT_EQ(PadTwoDigits(""), "");
  EXPECT_EQ(PadTwoDigits("12"), "12");
  EXPECT_EQ(PadTwoDigits("123"), "123");
}

TEST(WithTrailingBackslash, EndsANonEmptyPathWithTheSeparator) {
  // The separator written is a slash, whatever the name says, and it is not doubled. An empty path
  // stays empty because a lone slash would name the root directory.
  EXPECT_EQ(WithTrailingBackslash("/data"), "/data/");
  EXPECT_EQ(WithTrailingBackslash("/data/"), "/data/");
  EXPECT_EQ(WithTrailingBackslash(""), "");
}

struct SpacedCase {
  const char* name;
  std::string_view text;
  char sep;
  std::string_view expected;
};

// A lone character after one space is taken as a unit and tied to the word before it with "_", and
// this chains: "a b c  d" gives "a_b_c;d". One space before a longer word separates, as in "Temp
// mV". A text of fewer than three characters gives "", even if it holds a word.
const SpacedCase kSpacedCases[] = {
    {"units_stay_with_their_words", "Date  Heure  Temp C  HR %", ',', "Date,Heure,Temp_C,HR_%"},
    {"space_separator_keeps_spaces", "Date  Heure  Temp C  HR %", ' ', "Date Heure Temp_C HR_%"},
    {"two_characters_give_nothing", "ab", ',', ""},
    {"three_characters", "a b", ';', "a_b"},
    {"leading_and_trailing_runs", "   12.5    13   ", ';', "12.5;13"},
    {"chain_of_single_letters", "a b c  d", ';', "a_b_c;d"},
    {"two_letter_word_is_not_a_unit", "Temp mV  x", ';', "Temp;mV;x"},
    {"blank_text", "     ", ';', ""},
    {"tabs_are_characters", "a\tb  c", ';', "a\tb;c"},
};

class SpacedToListTest : public ::testing::TestWithParam<SpacedCase> {};

TEST_P(SpacedToListTest, Converts) {
  const SpacedCase& c = GetParam();
  EXPECT_EQ(SpacedToList(c.text, c.sep), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Toolkit, SpacedToListTest, ::testing::ValuesIn(kSpacedCases),
                         test::RowName());

struct AccentCase {
  const char* name;
  std::string_view text;
  std::string_view expected;
};

// A repair can make the start of another one: C3 A2 turns into E2, which with the 80 9A behind it
// turns into E9. The doubly encoded letter likewise comes down to one byte. Single cp1252 bytes
// such as E2 in "p\xE2te" stay as they are, so text that is already right passes through
// unchanged.
const AccentCase kAccentCases[] = {
    {"utf8_e_acute", "t\xC3\xA9", "t\xE9"},
    {"plain_a_circumflex_unchanged", "p\xE2te", "p\xE2te"},
    {"lone_lead_byte_unchanged", "\xC3", "\xC3"},
    {"double_encoded_e_acute", "t\xC3\x83\xC2\xA9t", "t\xE9t"},
    {"degree",
     "Temp \xC2\xB0"
     "C",
     "Temp \xB0"
     "C"},
    {"o_slash_becomes_degree",
     "Temp \xC3\xB8"
     "C",
     "Temp \xB0"
     "C"},
    {"dos_e_acute_through_utf8",
     "d\xE2\x80\x9A"
     "bit",
     "d\xE9"
     "bit"},
    {"every_letter_once", "\xC3\xB4\xC3\xA8\xC3\xA7\xC3\xA0\xC3\xA2\xC3\xAA\xC3\xAE\xC3\xBB",
     "\xF4\xE8\xE7\xE0\xE2\xEA\xEE\xFB"},
    {"repeated_letters_take_several_rounds", "\xC3\xA9t\xC3\xA9 \xC3\xA9t\xC3\xA9",
     "\xE9t\xE9 \xE9t\xE9"},
    {"a_circumflex_does_not_stop_the_repair", "\xE2 \xC3\xA9\xC3\xA9\xC3\xA9", "\xE2 \xE9\xE9\xE9"},
    {"a_repaired_a_circumflex_starts_a_dos_e", "\xC3\xA2\x80\x9A", "\xE9"},
    {"empty", "", ""},
};

class RepairAccentsTest : public ::testing::TestWithParam<AccentCase> {};

TEST_P(RepairAccentsTest, Repairs) {
  const AccentCase& c = GetParam();
  EXPECT_EQ(RepairAccents(c.text), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Toolkit, RepairAccentsTest, ::testing::ValuesIn(kAccentCases),
                         test::RowName());

}  // namespace
}  // namespace varek::toolkit
