/*
 * Checks message templates written in UTF-8: their conversion to Windows-1252 while compiling, and
 * the filling of each {} by Text, or by TextUtf8 for the UTF-8 form. The static_asserts stop the
 * build itself when a conversion is wrong.
 */
#include "toolkit/message_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "toolkit/cp1252.h"

namespace varek::toolkit {
namespace {

constexpr Utf8Text kColumns = u8"nb col (intitulé) = {}\n{}";
constexpr Utf8Text kHighControls = u8"°€œ…";
constexpr Utf8Text kPlain = u8"fichier {} : {} lignes";
// Only braces with nothing between them are a place; "{ }" is plain text.
constexpr Utf8Text kBraces = u8"{ }{}";

TEST(MessageText, TemplateIsConvertedToWindows1252AtCompileTime) {
  static_assert(kColumns.view() == "nb col (intitul\xE9) = {}\n{}");
  static_assert(kColumns.places() == 2);
  static_assert(kHighControls.view() == "\xB0\x80\x9C\x85");
  EXPECT_EQ(kHighControls.view(), fromUtf8("°€œ…"));
}

TEST(MessageText, ArgumentsFillThePlacesInOrder) {
  // The literals are split after \xE9 because the "e" that follows is a hex digit and would be
  // read as part of the escape.
  EXPECT_EQ(Text(kColumns, 12,
                 std::string("donn\xE9"
                             "es")),
            "nb col (intitul\xE9) = 12\ndonn\xE9"
            "es");
  EXPECT_EQ(Text(kPlain, "a.txt", std::size_t{40}), "fichier a.txt : 40 lignes");
  EXPECT_EQ(Text(kPlain, std::string_view("b"), std::int64_t{-3}), "fichier b : -3 lignes");
  EXPECT_EQ(Text(kBraces, 1), "{ }1");
}

TEST(MessageText, NumbersAreWrittenAsToStringWritesThem) {
  // std::to_string gives six decimals, so 2.5 appears as 2.500000.
  EXPECT_EQ(Text(kPlain, "c", 2.5), "fichier c : " + std::to_string(2.5) + " lignes");
  EXPECT_EQ(Text(kPlain, "d", 0u), "fichier d : 0 lignes");
}

TEST(MessageText, Utf8FormKeepsTheTemplateAsWritten) {
  static_assert(kColumns.utf8() == "nb col (intitulé) = {}\n{}");
  EXPECT_EQ(TextUtf8(kColumns, 3, "été"), "nb col (intitulé) = 3\nété");
}

TEST(MessageText, TemplateWithoutPlacesIsItsText) {
  EXPECT_EQ(Text(kHighControls), "\xB0\x80\x9C\x85");
}

}  // namespace
}  // namespace varek::toolkit
