#include "toolkit/line_blocks.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "toolkit/native_files.h"
#include "toolkit/text.h"

namespace varek::toolkit {

// Data files rarely hold the bytes looked for (a NUL, a tab), so they are
// searched for, not tested byte by byte.
void SubstituteBytes(char* data, size_t size, const std::vector<ByteSubstitution>& substitutions) {
  char* const end = data + size;
  for (const ByteSubstitution& step : substitutions) {
    char* next = data;
    while (next < end) {
      next = static_cast<char*>(std::memchr(next, step.from, static_cast<size_t>(end - next)));
      if (!next) break;
      *next++ = step.to;
    }
  }
}

LineBlockReader::LineBlockReader(std::string_view internalPath,
                                 std::vector<ByteSubstitution> substitutions, size_t blockBytes,
                                 long long from, long long byteLimit)
    : substitutions_(std::move(substitutions)),
      blockBytes_(std::max<size_t>(1, blockBytes)),
      remaining_(byteLimit),
      storageStart_(from),
      blockStart_(from) {
  const std::filesystem::path path = NativePath(internalPath);
  // A folder opens like a file and its first read throws: refuse it.
  std::error_code error;
  if (!std::filesystem::is_directory(path, error)) in_.open(path, std::ios::binary);
  if (in_.is_open() && from > 0) in_.seekg(from);
}

// Up to one block more after the `length` bytes of the storage, substituted;
// the count of text bytes it added (a NUL ends the text).
size_t LineBlockReader::readMore(std::string& bytes, size_t length) {
  if (ended_) return 0;
  size_t want = blockBytes_;
  if (remaining_ >= 0 && static_cast<long long>(want) > remaining_)
    want = static_cast<size_t>(remaining_);
  if (want == 0) {
    ended_ = true;
    return 0;
  }
  // The storage only grows: a block reused is not filled with zeros first.
  if (bytes.size() < length + want) bytes.resize(length + want);
  char* const start = bytes.data() + length;
  in_.read(start, static_cast<std::streamsize>(want));
  const size_t got = static_cast<size_t>(in_.gcount());
  if (remaining_ >= 0) remaining_ -= static_cast<long long>(got);
  if (got < want) ended_ = true;  // the end of the file, or a read error
  SubstituteBytes(start, got, substitutions_);
  const void* nul = std::memchr(start, '\0', got);
  if (!nul) return got;
  ended_ = true;
  return static_cast<size_t>(static_cast<const char*>(nul) - start);
}

// The lines handed out end at the block's last line end; the bytes after it
// move to the front of the storage for the next block. A CR ending the bytes
// read may be the first half of a CR LF: the LF, if it comes, is skipped.
bool LineBlockReader::next(TextLines& lines) {
  std::string bytes = lines.takeBytes();
  const size_t carried = length_ - cut_;
  if (carried > 0) std::memmove(bytes.data(), bytes.data() + cut_, carried);
  storageStart_ += static_cast<long long>(cut_);
  length_ = carried;
  cut_ = 0;
  if (skipLf_ && !ended_ && remaining_ != 0 && in_.is_open()) {
    char c = static_cast<char>(in_.peek());
    SubstituteBytes(&c, 1, substitutions_);
    if (in_.good() && c == '\n') {
      in_.get();
      ++storageStart_;
      if (remaining_ > 0) --remaining_;
    }
  }
  skipLf_ = false;
  blockStart_ = storageStart_;

  while (in_.is_open()) {
    const size_t scanned = length_;
    length_ += readMore(bytes, length_);
    if (ended_) {
      cut_ = length_;
      break;
    }
    size_t end = length_;
    while (end > scanned && bytes[end - 1] != '\n' && bytes[end - 1] != '\r') --end;
    if (end > scanned) {
      cut_ = end;
      skipLf_ = bytes[end - 1] == '\r' && end == length_;
      break;
    }
  }
  lines.assign(std::move(bytes), cut_);
  return cut_ > 0;
}

bool SurveyLines(std::string_view internalPath, const std::vector<ByteSubstitution>& substitutions,
                 const SurveyTags& tags, size_t blockBytes, LineSurvey& survey) {
  const long long every = std::max(1LL, survey.checkpointLines);
  survey = LineSurvey{};
  survey.checkpointLines = every;
  LineBlockReader reader(internalPath, substitutions, blockBytes);
  if (!reader.isOpen()) return false;
  TextLines lines;
  long long index = 0;
  long long untilCheckpoint = 0;
  while (reader.next(lines)) {
    for (size_t i = 0; i < lines.size(); ++i, ++index) {
      if (untilCheckpoint-- == 0) {
        untilCheckpoint = every - 1;
        survey.checkpoints.push_back(reader.blockStart() +
                                     static_cast<long long>(lines.offsetOf(i)));
      }
      const std::string_view line = lines[i];
      if (!TrimSpacesView(line).empty()) survey.lastNonEmptyLine = index;
      if (!tags.wanted) continue;
      if (survey.firstStartTagLine < 0 && line.find(tags.startTag) != std::string_view::npos)
        survey.firstStartTagLine = index;
      if (index >= 1 && line.find(tags.endTag) != std::string_view::npos)
        survey.lastEndTagLine = index;
    }
  }
  survey.lineCount = index;
  survey.textBytes = reader.textEnd();
  return true;
}

std::string ReadLineAt(std::string_view internalPath,
                       const std::vector<ByteSubstitution>& substitutions, const LineSurvey& survey,
                       long long index, size_t blockBytes) {
  if (index < 0 || index >= survey.lineCount) return {};
  const size_t checkpoint = static_cast<size_t>(index / survey.checkpointLines);
  if (checkpoint >= survey.checkpoints.size()) return {};
  const long long from = survey.checkpoints[checkpoint];
  size_t skip = static_cast<size_t>(index % survey.checkpointLines);
  LineBlockReader reader(internalPath, substitutions, blockBytes, from, survey.textBytes - from);
  TextLines lines;
  while (reader.next(lines)) {
    if (skip < lines.size()) return std::string(lines[skip]);
    skip -= lines.size();
  }
  return {};
}

}  // namespace varek::toolkit
