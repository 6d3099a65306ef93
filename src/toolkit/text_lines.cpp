#include "toolkit/text_lines.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace varek::toolkit {

namespace {}  // namespace

TextLines::TextLines(std::string bytes) {
  assign(std::move(bytes));
}

std::string TextLines::takeBytes() {
  spans_.clear();
  controlBytes_ = false;
  std::string bytes = std::move(bytes_);
  bytes_.clear();
  return bytes;
}

void TextLines::assign(std::string bytes) {
  const size_t length = bytes.size();
  assign(std::move(bytes), length);
}

// One pass over the bytes: a line ends at LF, at CR, or at CR LF taken as
// one; the text stops at the first NUL; the control bytes are noted on the
// way. Sixteen bytes at a time, the bytes below 32 found at once: a block of
// text without any is passed over in a few instructions.
void TextLines::assign(std::string bytes, size_t length) {
  bytes_ = std::move(bytes);
  spans_.clear();
  controlBytes_ = false;
  const char* const data = bytes_.data();
  spans_.reserve(length / 32 + 1);
  size_t start = 0;  // of the line under way
  size_t size = length;
  // A line end at `end`: a CR LF moves the next line's start past the LF.
  const auto endLine = [&](size_t end) {
    spans_.push_back({start, end - start});
    start = end + 1;
    if (data[end] == '\r' && start < size && data[start] == '\n') ++start;
  };
  size_t i = 0;
#if defined(__SSE2__)
  constexpr size_t kBlock = 16;
  const __m128i below32 = _mm_set1_epi8(31), lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
  const __m128i tab = _mm_set1_epi8('\t'), nul = _mm_setzero_si128();
  for (; i + kBlock <= size; i += kBlock) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    auto low = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(block, below32), block)));
    if (low == 0) continue;
    const auto ends = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, lf), _mm_cmpeq_epi8(block, cr))));
    unsigned lineEnds = ends;
    // Low bytes besides the line ends: tabs, or control bytes, or a NUL.
    const unsigned others =
        low == ends
            ? 0u
            : low & ~ends & ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, tab)));
    if (others != 0) {
      const auto nuls = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, nul)));
      // The bits below the first NUL, if there is one.
      const unsigned kept = nuls == 0 ? ~0u : (nuls & -nuls) - 1;
      controlBytes_ = controlBytes_ || (others & ~nuls & kept) != 0;
      lineEnds &= kept;
      if (nuls != 0) size = i + static_cast<size_t>(__builtin_ctz(nuls));
    }
    for (; lineEnds != 0; lineEnds &= lineEnds - 1) {
      const size_t end = i + static_cast<size_t>(__builtin_ctz(lineEnds));
      // The LF of a CR LF already taken.
      if (end >= start) endLine(end);
    }
    if (size < length) {
      i = size;
      break;
    }
  }
#endif
  for (; i < size; ++i) {
    const char c = data[i];
    if (c == '\0') {
      size = i;
      break;
    }
    if (c == '\n' || c == '\r') {
      if (i >= start) endLine(i);
    } else if (IsControlByte(c)) {
      controlBytes_ = true;
    }
  }
  if (start < size) spans_.push_back({start, size - start});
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
  controlBytes_ = false;
}

void TextLines::push_back(std::string_view line) {
  spans_.push_back({bytes_.size(), line.size()});
  bytes_.append(line);
  for (const char c : line) controlBytes_ = controlBytes_ || IsControlByte(c);
}

std::vector<std::string> TextLines::toVector() const {
  std::vector<std::string> lines;
  lines.reserve(size());
  for (std::string_view line : *this) lines.emplace_back(line);
  return lines;
}

}  // namespace varek::toolkit
