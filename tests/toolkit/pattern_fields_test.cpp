/*
 * Checks the ready-made patterns offered for each kind of field and the cleaning of a typed
 * pattern. A cleaning row goes through CleanFormatField with a fresh scripted message box, so one
 * call yields both the rewritten text and the record of any warning. Texts are written here in
 * UTF-8 and converted on the way in and out, because the toolkit works on cp1252 bytes.
 */
#include "toolkit/pattern_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/row_name.h"
#include "support/scripted_question_box.h"
#include "toolkit/cp1252.h"

namespace varek::toolkit {
namespace {

using Lines = std::vector<std::string>;

TEST(PatternPickList, OffersTheReadyMadePatternsInOrder) {
  EXPECT_EQ(PatternPickList(PatternField::DateTime).front(), "aaaa_mm_jj_hh_mn_ss");
  EXPECT_EQ(PatternPickList(PatternField::DateOnly),
            (Lines{"aaaa_mm_jj", "jj_mm_aaaa", "mm_jj_aaaa", "20aa_mm_jj"}));
  EXPECT_EQ(PatternPickList(PatternField::TimeOnly), (Lines{"hh_mn_ss", "hh_mn", "hh_mn_ss.s"}));
  EXPECT_EQ(PatternPickList(PatternField::FileDate).back(), "3(xxxx),/,3(0000xx),/,3(000000xx)");
}

// --- Cleaning the pattern fields ------------------------------------------------------

struct CleanRow {
  const char* name;
  PatternField field;
  std::string typed;
  std::string cleaned;
  bool warns;
};

class CleanFormatFieldRows : public ::testing::TestWithParam<CleanRow> {};

TEST_P(CleanFormatFieldRows, RewritesTheTextAndWarnsOnFourM) {
  const CleanRow& row = GetParam();
  test::ScriptedQuestionBox messages;
  EXPECT_EQ(toUtf8(CleanFormatField(row.field, fromUtf8(row.typed), messages)), row.cleaned);
  const std::string warning =
      " il y a 4 \"m\", vérifier que les minutes soient \"mn\" et non \"mm\" comme les mois !";
  EXPECT_EQ(messages.askedTexts(), row.warns ? Lines{warning} : Lines{});
}

// The letters "m" are counted after the repair of the minutes: "mm_jj_aaaa hh:mm" becomes
// "mm_jj_aaaahh:mn", which holds three, so nothing is said. With "_" before the minutes no repair
// takes place, four remain and the warning comes.
const CleanRow kCleanRows[] = {
    {"date_time_spaces_and_minutes", PatternField::DateTime, "aaaa_mm_jj hh:mm:ss",
     "aaaa_mm_jjhh:mn:ss", false},
    {"date_time_semicolons", PatternField::DateTime, "jj/mm/aaaa hh;mm;ss", "jj/mm/aaaahh:mn:ss",
     false},
    {"date_time_four_m", PatternField::DateTime, "aaaa_mm_jj_hh_mm_ss", "aaaa_mm_jj_hh_mm_ss",
     true},
    {"date_time_repair_avoids_the_warning", PatternField::DateTime, "mm_jj_aaaa hh:mm",
     "mm_jj_aaaahh:mn", false},
    {"date_only_loses_its_time", PatternField::DateOnly, "aaaa_mm_jj hh:mm", "aaaa_mm_jj", false},
    {"date_only_never_warns", PatternField::DateOnly, "aaaa_mm_jj_mm_mm", "aaaa_mm_jj_mm_mm",
     false},
    {"file_date_points_become_commas", PatternField::FileDate, "aaaa.mm.jj; hh:mm",
     "aaaa,mm,jj:hh:mn", false},
    {"file_date_four_m", PatternField::FileDate, "20aammjjhhmmss", "20aammjjhhmmss", true},
    {"time_only_stays_as_typed", PatternField::TimeOnly, "hh : mm : ss", "hh : mm : ss", false},
};

INSTANTIATE_TEST_SUITE_P(Rows, CleanFormatFieldRows, ::testing::ValuesIn(kCleanRows),
                         test::RowName());

TEST(CleanFormatField, TheWarningIsEightyCharactersBeginningWithASpace) {
  test::ScriptedQuestionBox messages;
  CleanFormatField(PatternField::DateTime, "mm_jj_aaaa_hh_mm", messages);
  ASSERT_EQ(messages.asked().size(), 1u);
  // The size is in cp1252 bytes, where "é" takes one. The same text in UTF-8 would be 81 bytes
  // long, so it must not be converted before this check.
  EXPECT_EQ(messages.asked()[0].text.size(), 80u);
  EXPECT_EQ(messages.asked()[0].text.front(), ' ');
}

}  // namespace
}  // namespace varek::toolkit
