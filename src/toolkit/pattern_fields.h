#pragma once
// The editing of the window's date-pattern fields: the text cleaned as the
// user leaves a field, and the ready-made patterns of its pick list.

#include <string>
#include <string_view>
#include <vector>

namespace varek::platform {
class QuestionBox;
}

namespace varek::toolkit {

// The four pattern fields of the window.
enum class PatternField { DateTime, DateOnly, TimeOnly, FileDate };

// The field's text cleaned as when the user leaves it (spaces removed,
// "hh:mm" repaired ...); shows the four-"m" warning where it applies. The
// time-only field comes back as typed. The caller writes the text back, marks
// the description modified and closes the pick lists.
std::string CleanFormatField(PatternField field, std::string_view text,
                             platform::QuestionBox& messages);

// The ready-made patterns of the field's pick list, in order.
const std::vector<std::string>& PatternPickList(PatternField field);

// The floating help of a measurement pattern field (its tokens, the marks
// "AM/PM" and "zz", the flexible reading); empty for the file-date field.
std::string PatternHint(PatternField field);

}  // namespace varek::toolkit
