#pragma once
// The lines of a loaded text file, kept as one block of bytes and the
// places of its lines: loading a file of 86 400 records makes two
// allocations, not 86 400. Lines end with CR LF, LF or CR; the text stops at
// a NUL character; a last line without its line end is kept. The bytes are
// the object's own or a data file's mapping (toolkit/native_files.h).

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/native_files.h"

namespace varek::toolkit {

// A byte below 32 other than tab, line feed and carriage return.
inline bool IsControlByte(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code < 32 && code != '\t' && code != '\n' && code != '\r';
}

class TextLines {
 public:
  TextLines() = default;
  // The lines of `bytes`, which the object keeps.
  explicit TextLines(std::string bytes);
  // The given lines (small texts, tests).
  TextLines(std::initializer_list<std::string_view> lines);
  TextLines(const std::vector<std::string>& lines);  // NOLINT: a list of lines is lines
  // A copy owns its bytes, a mapped file's included.
  TextLines(const TextLines& other);
  TextLines& operator=(const TextLines& other);
  TextLines(TextLines&&) noexcept = default;
  TextLines& operator=(TextLines&&) noexcept = default;
  ~TextLines() = default;

  size_t size() const { return spans_.size(); }
  bool empty() const { return spans_.empty(); }
  // const: assigning to a line is refused at compile time.
  const std::string_view operator[](size_t i) const {
    // Every span lies in the bytes: no test of its place.
    return std::string_view(bytes() + spans_[i].start, spans_[i].length);
  }
  std::string_view at(size_t i) const {
    return i < size() ? (*this)[i] : throw std::out_of_range("TextLines");
  }
  std::string_view front() const { return (*this)[0]; }
  std::string_view back() const { return (*this)[size() - 1]; }
  void clear();
  void push_back(std::string_view line);

  // Loading file after file into one object keeps its memory: takeBytes
  // hands the bytes' storage back (the object is left empty) for the next
  // file's bytes, which assign cuts into lines in the storage of the last.
  std::string takeBytes();
  void assign(std::string bytes);
  // The lines of the first `length` bytes only; the bytes after them stay in
  // the storage (the partial last line of a block read from a file).
  void assign(std::string bytes, size_t length);
  // The lines of `bytes` once every NUL of them is `standIn` (not a NUL):
  // the bytes kept are those replaced, in the cut's own pass.
  void assignReplacingNul(std::string bytes, char standIn);
  // The lines of a mapped file, every NUL of it `standIn` (a NUL itself:
  // the text stops there) in the pages it is on: the mapping is kept, and
  // the storage the bytes had stays for a later file.
  void assignMapped(MappedFile file, char standIn);
  // Where line i starts in the bytes.
  size_t offsetOf(size_t i) const { return spans_[i].start; }
  // Whether a line holds a control character other than tab, line feed and
  // carriage return (a byte below 32), noted while the lines are cut: text
  // without any needs no test of its own line by line.
  bool holdsControlBytes() const { return controlBytes_; }

  // All lines, copied (for the few callers that need owned texts).
  std::vector<std::string> toVector() const;
  friend bool operator==(const TextLines& lines, const std::vector<std::string>& texts) {
    return lines.toVector() == texts;
  }

  class Iterator {
   public:
    Iterator(const TextLines* lines, size_t i) : lines_(lines), i_(i) {}
    std::string_view operator*() const { return (*lines_)[i_]; }
    Iterator& operator++() {
      ++i_;
      return *this;
    }
    bool operator!=(const Iterator& other) const { return i_ != other.i_; }

   private:
    const TextLines* lines_;
    size_t i_;
  };
  Iterator begin() const { return Iterator(this, 0); }
  Iterator end() const { return Iterator(this, size()); }

 private:
  struct Span {
    // Left unset: the cut grows its room without writing it, then writes
    // every span it keeps.
    Span() {}  // NOLINT(modernize-use-equals-default)
    Span(size_t start, size_t length) : start(start), length(length) {}
    size_t start, length;
  };
  // The cut of the first `length` bytes; a NUL ends the text, or becomes
  // `standIn` when that is not a NUL.
  void cut(size_t length, char standIn);
  const char* bytes() const { return mapped_.mapped() ? mapped_.data() : bytes_.data(); }
  char* bytes() { return mapped_.mapped() ? mapped_.data() : bytes_.data(); }

  std::string bytes_;
  MappedFile mapped_;
  std::vector<Span> spans_;
  bool controlBytes_ = false;
};

}  // namespace varek::toolkit
