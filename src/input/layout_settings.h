#pragma once
// The settings of the description that lay a file out: where its data lie,
// its separator, its date and time columns and patterns, its headings. A
// listing keeps them with the layout it finds; a run whose description no
// longer holds them lists again, since the date parser reads with the
// pattern normalised by the last listing.

#include <string>

#include "input/input_state.h"

namespace varek::input {

// The layout settings of the description, as one text.
std::string LayoutSettings(const description::TDataDescription& description);
// The listing's part: the settings its layout is found with.
void RememberLayoutSettings(TFileLayout& layout, const description::TDataDescription& description);
// True when a listing laid a file out with the description's settings as
// they are now.
bool LayoutIsCurrent(const TFileLayout& layout, const description::TDataDescription& description);

}  // namespace varek::input
