#include "toolkit/text_lines.h"

#include <cstring>

namespace varek::toolkit {

TextLines::TextLines(std::string bytes) : bytes_(std::move(bytes)) {
  const size_t nul = bytes_.find('\0');
  const size_t size = nul == std::string::npos ? bytes_.size() : nul;
  const char* data = bytes_.data();
  spans_.reserve(size / 32 + 1);
  // Most files end their lines with LF or CR LF: find the next LF fast
  // (once: a file of CR-only lines is not searched again for each line),
  // then look for a CR before it (CR LF, or lines ended by CR alone).
  size_t start = 0;
  size_t nextLf = 0;
  bool lfKnown = false;
  while (start < size) {
    if (!lfKnown || nextLf < start) {
      lfKnown = true;
      const void* lf = std::memchr(data + start, '\n', size - start);
      nextLf = lf ? static_cast<size_t>(static_cast<const char*>(lf) - data) : size;
    }
    const size_t end = nextLf;
    const void* cr = std::memchr(data + start, '\r', end - start);
    if (cr) {
      const size_t crAt = static_cast<size_t>(static_cast<const char*>(cr) - data);
      spans_.push_back({start, crAt - start});
      start = crAt + 1 == end && end < size ? end + 1 : crAt + 1;
      continue;
    }
    spans_.push_back({start, end - start});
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
