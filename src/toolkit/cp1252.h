#pragma once
// Windows-1252 text. Inside the system a text is a byte string in
// Windows-1252, as the data files hold it: positions, lengths and character
// codes are bytes. UTF-8 appears at three edges only: the Qt widgets, native
// file names, and the French texts of the source, which are written in UTF-8
// in the texts headers and converted once by Utf8Text (toolkit/message_text.h).

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace varek::toolkit {

// Unicode code points of the bytes 80 to 9F; the rest of Windows-1252 is Latin-1.
inline constexpr std::array<char32_t, 32> kCp1252HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The Windows-1252 byte of a code point, "?" for one it cannot hold.
constexpr char Cp1252ByteOf(char32_t codePoint) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
    return static_cast<char>(codePoint);
  for (std::size_t i = 0; i < kCp1252HighControls.size(); ++i)
    if (kCp1252HighControls[i] == codePoint) return static_cast<char>(0x80 + i);
  return '?';
}

// UTF-8 to Windows-1252. A character Windows-1252 cannot hold becomes "?";
// a byte that is not valid UTF-8 is kept as it is (it is already one byte).
std::string fromUtf8(std::string_view utf8);

// Windows-1252 to UTF-8. The five bytes Windows-1252 leaves undefined
// (81 8D 8F 90 9D) map to the control characters of the same code.
std::string toUtf8(std::string_view cp1252);

}  // namespace varek::toolkit
