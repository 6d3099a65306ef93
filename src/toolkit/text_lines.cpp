#include "toolkit/text_lines.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace varek::toolkit {

namespace {

// The place of the first CR or LF from `from`, or `size`.
size_t nextLineEnd(const char* data, size_t from, size_t size) {
  size_t i = from;
#if defined(__SSE2__)
  // Thirty-two bytes at a time, then sixteen: lines run to some fifty bytes.
  const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
  const auto ends = [&](size_t at) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
    return static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, lf), _mm_cmpeq_epi8(block, cr))));
  };
  for (; i + 32 <= size; i += 32) {
    const unsigned mask = ends(i) | (ends(i + 16) << 16);
    if (mask != 0) return i + static_cast<size_t>(__builtin_ctz(mask));
  }
  if (i + 16 <= size) {
    const unsigned mask = ends(i);
    if (mask != 0) return i + static_cast<size_t>(__builtin_ctz(mask));
    i += 16;
  }
#endif
  for (; i < size; ++i)
    if (data[i] == '\n' || data[i] == '\r') return i;
  return size;
}

}  // namespace

TextLines::TextLines(std::string bytes) {
  assign(std::move(bytes));
}

std::string TextLines::takeBytes() {
  spans_.clear();
  std::string bytes = std::move(bytes_);
  bytes_.clear();
  return bytes;
}

void TextLines::assign(std::string bytes) {
  const size_t length = bytes.size();
  assign(std::move(bytes), length);
}

// One pass over the bytes: a line ends at LF, at CR, or at CR LF taken as one.
void TextLines::assign(std::string bytes, size_t length) {
  bytes_ = std::move(bytes);
  spans_.clear();
  const char* nul = static_cast<const char*>(std::memchr(bytes_.data(), '\0', length));
  const size_t size = nul ? static_cast<size_t>(nul - bytes_.data()) : length;
  const char* data = bytes_.data();
  spans_.reserve(size / 32 + 1);
  size_t start = 0;
  while (start < size) {
    size_t end = nextLineEnd(data, start, size);
    spans_.push_back({start, end - start});
    if (end + 1 < size && data[end] == '\r' && data[end + 1] == '\n') ++end;
    start = end + 1;
  }
}

TextLines::TextLines(std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) push_back(line);
}

TextLines::TextLines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) push_back(line);
}

void TextLines::clear() {
  bytes_.clear();
  spans_.clear();
}

void TextLines::push_back(std::string_view line) {
  spans_.push_back({bytes_.size(), line.size()});
  bytes_.append(line);
}

std::vector<std::string> TextLines::toVector() const {
  std::vector<std::string> lines;
  lines.reserve(size());
  for (std::string_view line : *this) lines.emplace_back(line);
  return lines;
}

}  // namespace varek::toolkit
