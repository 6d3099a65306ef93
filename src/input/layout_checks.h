#pragma once
// The checks the listing runs on every pre-read file: does the heading line
// look like headings, does the first data line not, is there more than one
// column. Each proposes a correction as a question.

#include <string>
#include <string_view>

#include "input/input_state.h"
#include "input/listing_verdict.h"

namespace varek::input {

ListingVerdict CheckHeadingLine(InputContext& context);
// With headings only; may correct the description and ask for a restart.
ListingVerdict CheckHeadingShape(InputContext& context);
// The one-column warning for the examined line, and its tracking lines.
void ReportSingleColumn(InputContext& context, std::string_view examinedLine);

}  // namespace varek::input
