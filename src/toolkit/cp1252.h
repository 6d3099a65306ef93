#pragma once
// Windows-1252 text. Inside the system a text is a byte string in
// Windows-1252, as the data files hold it: positions, lengths and character
// codes are bytes. UTF-8 appears at three edges only: the Qt widgets, native
// file names, and the French literals of the source, which are written in
// UTF-8 and converted by fromUtf8().

#include <string>
#include <string_view>

namespace varek::toolkit {

// UTF-8 to Windows-1252. A character Windows-1252 cannot hold becomes "?";
// a byte that is not valid UTF-8 is kept as it is (it is already one byte).
std::string fromUtf8(std::string_view utf8);

// Windows-1252 to UTF-8. The five bytes Windows-1252 leaves undefined
// (81 8D 8F 90 9D) map to the control characters of the same code.
std::string toUtf8(std::string_view cp1252);

}  // namespace varek::toolkit
