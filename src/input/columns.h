#pragma once
// Column headings and selection: the number of measurement columns and the
// headings of the pre-read file (or generic or alternative headings), the
// list of columns to extract and the names it selects.

#include <string>
#include <string_view>

#include "input/input_state.h"
#include "input/listing_verdict.h"

namespace varek::input {

// After CheckHeadingLine: sets headingLine, measureColumnCount,
// columnHeadings, the heading-shape counts and the Controls::kHeadingsField
// field. filePath (internal) is the file being pre-read: the one opened in
// the text editor when its columns do not fit the description.
ListingVerdict DetermineColumns(InputContext& context, std::string_view filePath);
// A stamp spread over the columns of a list ("1,3,4,5,6") naming a column
// beyond the pre-read file's last: the file is left out, the first such file
// of the listing with a message naming the field.
ListingVerdict CheckStampColumns(InputContext& context, std::string_view filePath);
// Tidies "Edit_col_cochee.text" and removes the date/time column numbers.
void CleanColumnList(InputContext& context);
// Writes Controls::kSelectedNamesLabel.
void ShowSelectedColumnNames(InputContext& context);
void ListColumnsToLog(InputContext& context);
// The alternative headings as a tab-separated text.
std::string AlternativeText(const InputContext& context);
// The heading line (as read, runs of spaces between headings) of a
// space-separated file regrouped into dataColumns headings separated by ",":
// the correction offered when its heading and data counts differ.
std::string CorrectedHeadingLine(std::string_view headingLine, int dataColumns);

// The window's commands of the headings band.
void Edit_col_cocheeKeyDown(InputContext& context);
void Edit_new_desc_colonneDblClick(InputContext& context);

}  // namespace varek::input
