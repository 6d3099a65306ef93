#include "toolkit/text_lines.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The cut's steps run in its loops, not as calls.
#if defined(__GNUC__)
#define VAREK_LINES_INLINE __attribute__((always_inline))
#else
#define VAREK_LINES_INLINE
#endif

namespace varek::toolkit {

TextLines::TextLines(std::string bytes) {
  assign(std::move(bytes));
}

std::string TextLines::takeBytes() {
  mapped_.reset();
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
// way. Sixty-four bytes at a time, the line ends of a block of plain text
// (no byte below 32 but CR and LF) as the bits of one mask; a block with a
// tab, a control byte or a NUL sixteen bytes at a time; the last bytes one
// by one.
void TextLines::assign(std::string bytes, size_t length) {
  mapped_.reset();
  bytes_ = std::move(bytes);
  cut(length, '\0');
}

void TextLines::assignReplacingNul(std::string bytes, char standIn) {
  mapped_.reset();
  bytes_ = std::move(bytes);
  cut(bytes_.size(), standIn);
}

void TextLines::assignMapped(MappedFile file, char standIn) {
  mapped_ = std::move(file);
  bytes_.clear();
  cut(mapped_.size(), standIn);
}

// The NULs are rare: the replacement runs only in the slow steps of the
// pass, which a NUL always leads to, and the bytes replaced are read again.
void TextLines::cut(size_t length, char standIn) {
  spans_.clear();
  controlBytes_ = false;
  const bool replacing = standIn != '\0';
  char* const data = bytes();
  size_t count = 0;  // the spans kept; spans_ holds room beyond them
  size_t start = 0;  // of the line under way
  size_t size = length;
  Span* out = nullptr;
  // Room for `more` spans past those kept: the spans are left unset until
  // written (Span's constructor), so that growing writes nothing.
  const auto room = [&](size_t more) VAREK_LINES_INLINE {
    if (count + more > spans_.size()) spans_.resize(std::max(count + more, 2 * spans_.size()));
    out = spans_.data();
  };
  // A line end at `end`: a CR LF moves the next line's start past the LF.
  const auto endLine = [&](size_t end) VAREK_LINES_INLINE {
    room(1);
    out[count++] = Span(start, end - start);
    start = end + 1;
    if (data[end] == '\r' && start < size && data[start] == '\n') ++start;
  };
  size_t i = 0;
#if defined(__SSE2__)
  constexpr size_t kBlock = 16;
  const __m128i below32 = _mm_set1_epi8(31), lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
  const __m128i tab = _mm_set1_epi8('\t'), nul = _mm_setzero_si128();
  // Sixteen bytes at `at`, those below 32 found at once.
  const auto cutBlock = [&](size_t at) VAREK_LINES_INLINE {
    __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
    if (replacing) {
      auto nuls = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, nul)));
      if (nuls != 0) {
        for (; nuls != 0; nuls &= nuls - 1)
          data[at + static_cast<size_t>(__builtin_ctz(nuls))] = standIn;
        block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
      }
    }
    auto low = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(block, below32), block)));
    if (low == 0) return;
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
      if (nuls != 0) size = at + static_cast<size_t>(__builtin_ctz(nuls));
    }
    for (; lineEnds != 0; lineEnds &= lineEnds - 1) {
      const size_t end = at + static_cast<size_t>(__builtin_ctz(lineEnds));
      // The LF of a CR LF already taken.
      if (end >= start) endLine(end);
    }
  };
  // The line ends (CR and LF) of the 16 bytes at `at` as the bits of
  // `ends` from bit `shift` on; their other bytes below 32 (tabs included)
  // gathered in `others`.
  const auto place = [&](const char* at, int shift, std::uint64_t& ends,
                         __m128i& others) VAREK_LINES_INLINE {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i lineEnd = _mm_or_si128(_mm_cmpeq_epi8(block, lf), _mm_cmpeq_epi8(block, cr));
    const __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(block, below32), block);
    others = _mm_or_si128(others, _mm_andnot_si128(lineEnd, low));
    ends |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_movemask_epi8(lineEnd)))
            << shift;
  };
  constexpr size_t kWide = 64;
  room(kWide);
  for (; i + kWide <= size; i += kWide) {
    const char* const at = data + i;
    std::uint64_t ends = 0;
    __m128i others = _mm_setzero_si128();
    place(at, 0, ends, others);
    place(at + 16, 16, ends, others);
    place(at + 32, 32, ends, others);
    place(at + 48, 48, ends, others);
    if (_mm_movemask_epi8(others) != 0) {
      // A tab, a control byte or a NUL: the block as four of sixteen bytes.
      for (size_t k = 0; k < kWide && size == length; k += kBlock) cutBlock(i + k);
      if (size < length) {
        i = size;
        break;
      }
      room(kWide);
      continue;
    }
    // The LF of a CR LF already taken at the end of the block before.
    if (start > i) ends &= ~1ULL;
    while (ends != 0) {
      const size_t end = i + static_cast<size_t>(__builtin_ctzll(ends));
      out[count++] = Span(start, end - start);
      start = end + 1;
      ends &= ends - 1;
      // The LF of a CR LF is no line end of its own.
      if (data[end] == '\r' && start < size && data[start] == '\n') {
        ++start;
        ends &= ends - 1;
      }
    }
    // Room for the next block's line ends, at most one per byte.
    if (count + kWide > spans_.size()) room(kWide);
  }
  for (; i + kBlock <= size && size == length; i += kBlock) cutBlock(i);
  if (size < length) i = size;
#endif
  for (; i < size; ++i) {
    if (data[i] == '\0') {
      if (!replacing) {
        size = i;
        break;
      }
      data[i] = standIn;
    }
    const char c = data[i];
    if (c == '\n' || c == '\r') {
      if (i >= start) endLine(i);
    } else if (IsControlByte(c)) {
      controlBytes_ = true;
    }
  }
  if (start < size) {
    room(1);
    out[count++] = Span(start, size - start);
  }
  spans_.resize(count);
}

TextLines::TextLines(std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) push_back(line);
}

TextLines::TextLines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) push_back(line);
}

TextLines::TextLines(const TextLines& other)
    : bytes_(other.mapped_.mapped() ? std::string(other.mapped_.data(), other.mapped_.size())
                                    : other.bytes_),
      spans_(other.spans_),
      controlBytes_(other.controlBytes_) {}

TextLines& TextLines::operator=(const TextLines& other) {
  if (this != &other) *this = TextLines(other);
  return *this;
}

void TextLines::clear() {
  mapped_.reset();
  bytes_.clear();
  spans_.clear();
  controlBytes_ = false;
}

void TextLines::push_back(std::string_view line) {
  if (mapped_.mapped()) {
    bytes_.assign(mapped_.data(), mapped_.size());
    mapped_.reset();
  }
  spans_.push_back(Span(bytes_.size(), line.size()));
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
