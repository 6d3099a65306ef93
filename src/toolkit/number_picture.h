#pragma once
// Numbers written for people: a value formatted with a picture, as the
// counts, sizes and durations of the window and the tracking file show it.

#include <string>
#include <string_view>

namespace varek::toolkit {

// Formats a value with a picture: "0" a digit always written, "#" a digit
// written when significant, "." the decimal separator, anything else copied.
// Pictures in use: "### ### ### ##0", "### ##0", "##0", "#0.##", " #0.# s".
std::string FormatPicture(double value, std::string_view picture, char decimalSeparator);

}  // namespace varek::toolkit
