/*
 * Converts text between Windows-1252 and UTF-8 one character at a time, both ways sharing the
 * header's table for bytes 80 to 9F. fromUtf8 has sequenceLength check and decode each multi-byte
 * sequence, while toUtf8 chains codePointOf and appendUtf8. Neither reports failure.
 */
#include "toolkit/cp1252.h"

#include <cstdint>

namespace varek::toolkit {
namespace {

char32_t codePointOf(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kCp1252HighControls[byte - 0x80] : char32_t{byte};
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    // Three bytes suffice, as codePointOf yields nothing above 0x2122; 0x20AC becomes E2 82 AC.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Length of the UTF-8 sequence starting at text[i], 0 when it is not valid.
size_t sequenceLength(std::string_view text, size_t i, char32_t& codePoint) {
  const auto lead = static_cast<unsigned char>(text[i]);
  // Leads C0 and C1 give 0: they could only spell ASCII in two bytes.
  size_t length = lead >= 0xF0 && lead < 0xF8 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead >= 0xF8 || i + length > text.size()) return 0;
  // Drops the length bits of the lead: for two bytes the mask is 0x1F.
  codePoint = lead & (0xFF >> (length + 1));
  for (size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  return length;
}

}  // namespace

std::string fromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    char32_t codePoint = 0;
    const size_t length = byte < 0x80 ? 0 : sequenceLength(utf8, i, codePoint);
    // ASCII and invalid bytes both land here and advance by one, so the loop always ends.
    if (length == 0) {
      out += utf8[i++];
    } else {
      out += Cp1252ByteOf(codePoint);
      i += length;
    }
  }
  return out;
}

std::string toUtf8(std::string_view cp1252) {
  std::string out;
  out.reserve(cp1252.size() + cp1252.size() / 8);
  for (char c : cp1252) appendUtf8(out, codePointOf(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace varek::toolkit
