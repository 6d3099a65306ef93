/*
 * Tidies the date pattern typed in a field and supplies the pick list and hint for that field.
 * Cleaning is a chain on one copy of the text, where later steps rely on earlier ones: characters
 * are normalised, then the minutes repaired, and only then is the time cut out or the "m"s
 * counted. Lists and hints depend on the field alone.
 */
#include "toolkit/pattern_fields.h"

#include "platform/question_box.h"
#include "toolkit/cp1252.h"
#include "toolkit/date_parser.h"
#include "toolkit/text.h"
#include "toolkit/toolkit_texts.h"

namespace varek::toolkit {
namespace {

// "hh:mm" far enough into the pattern is a time whose minutes were written
// like months: its second "m" becomes "n".
void repairMinutes(std::string& text) {
  const int at = Position("hh:mm", text);
  // Position counts from 1. In "jj/mm/aahh:mm" it gives 9, so index 12, the last "m", is changed;
  // a match starting in the first three places is left alone.
  if (at >= 4) text[at - 1 + 4] = 'n';
}

void warnOnFourM(std::string_view text, platform::QuestionBox& messages) {
  if (CountChar('m', text) != 4) return;
  platform::showMessage(messages, platform::QuestionId::FourMInDatePattern,
                        Text(toolkit_texts::kFourM));
}

}  // namespace

std::string CleanFormatField(PatternField field, std::string_view text,
                             platform::QuestionBox& messages) {
  if (field == PatternField::TimeOnly) return std::string(text);
  std::string cleaned = ReplaceChar(RemoveChar(text, ' '), ';', ':');
  if (field == PatternField::FileDate) cleaned = ReplaceChar(cleaned, '.', ',');
  // Must come before both branches: the date-only cut looks for "hh:mn", and an unrepaired "hh:mm"
  // beside a month's "mm" would make four "m"s and raise the warning.
  repairMinutes(cleaned);
  if (field == PatternField::DateOnly) {
    const int at = Position("hh:mn", cleaned);
    if (at > 0) cleaned.erase(at - 1, 5);
  } else {
    warnOnFourM(cleaned, messages);
  }
  return cleaned;
}

const std::vector<std::string>& PatternPickList(PatternField field) {
  // The lists are built on the first call and shared afterwards, so the returned reference stays
  // valid between calls.
  static const std::vector<std::string> dateTime = {
      "aaaa_mm_jj_hh_mn_ss",
      "jj_mm_aaaa_hh_mn_ss",
      "jj_mm_20aa_hh_mn_ss",
      "mm_jj_aaaa_hh_mn_ss",
      "19aa_mm_jj_hh_mn_ss",
      "20aa_mm_jj_hh_mn_ss",
      "jj_mm_aaaa",
      "jj/mm/aaaa OU aaaa/mm/jj",
      "mm/dd/yyyy OU yyyy/dd/mm",
      NearestDayFirstOption(),
      NearestMonthFirstOption(),
  };
  static const std::vector<std::string> dateOnly = {"aaaa_mm_jj", "jj_mm_aaaa", "mm_jj_aaaa",
                                                    "20aa_mm_jj"};
  static const std::vector<std::string> timeOnly = {"hh_mn_ss", "hh_mn", "hh_mn_ss.s"};
  static const std::vector<std::string> fileDate = {
      "aaaammjj,3",
      "aaaa_mm_jj,3",
      "2,3,4",
      "(20)4,3,2",
      "20aammjj",
      "20aammjjhhmmss",
      "3(xxxx),/,3(0000xx),/,3(000000xx)",
  };
  switch (field) {
    case PatternField::DateTime:
      return dateTime;
    case PatternField::DateOnly:
      return dateOnly;
    case PatternField::TimeOnly:
      return timeOnly;
    case PatternField::FileDate:
      break;
  }
  return fileDate;
}

std::string PatternHint(PatternField field) {
  return field == PatternField::FileDate ? std::string()
                                         : Text(toolkit_texts::kMeasurementPatternHint);
}

}  // namespace varek::toolkit
