#pragma once
// A text file read forward in blocks of whole lines, for files too large to
// load whole. The lines come out exactly as TextLines cuts the whole file: a
// partial last line is carried over to the next block, a CR LF split between
// two blocks is one line end, a NUL ends the text, a last line without its
// line end is kept. Memory: one block, or the longest line when it is longer.
//
// The file is read, never mapped: a file cut short while it is read (a
// logger rewriting its current file) just ends early.

#include <cstddef>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/text_lines.h"

namespace varek::toolkit {

// Every byte `from` read becomes `to`; the substitutions of a reading apply
// one after the other.
struct ByteSubstitution {
  char from, to;
};
void SubstituteBytes(char* data, size_t size, const std::vector<ByteSubstitution>& substitutions);

class LineBlockReader {
 public:
  // Reads `internalPath` from byte `from` (a line start), `byteLimit` bytes
  // at most (-1: to the end), in blocks of about `blockBytes`.
  LineBlockReader(std::string_view internalPath, std::vector<ByteSubstitution> substitutions,
                  size_t blockBytes, long long from = 0, long long byteLimit = -1);

  bool isOpen() const { return in_.is_open(); }
  // The next block's lines in `lines`, whose storage it reuses; false, with
  // `lines` empty, once the text is read.
  bool next(TextLines& lines);
  // Where the bytes of the last block begin in the file: its line i starts
  // at blockStart() + lines.offsetOf(i).
  long long blockStart() const { return blockStart_; }
  // Where the text read so far ends in the file.
  long long textEnd() const { return storageStart_ + static_cast<long long>(cut_); }
  // True after a read error (the text then ends there).
  bool failed() const { return in_.bad(); }

 private:
  size_t readMore(std::string& bytes, size_t length);

  std::ifstream in_;
  std::vector<ByteSubstitution> substitutions_;
  size_t blockBytes_;
  long long remaining_;  // bytes still to read, -1 to the end
  long long storageStart_;
  long long blockStart_;
  size_t cut_ = 0;     // the bytes of the storage handed out last
  size_t length_ = 0;  // the bytes of the storage read
  bool skipLf_ = false;
  bool ended_ = false;
};

// What one pass over a file tells of its lines, as the listing and the run
// need them before reading its records. Line indices count from 0.
struct LineSurvey {
  long long lineCount = 0;
  long long firstStartTagLine = -1;  // the first line holding the start tag, -1 when none
  long long lastEndTagLine = -1;     // the last line from index 1 holding the end tag, or -1
  long long lastNonEmptyLine = 0;    // the last line not blank after trimming spaces, or 0
  long long textBytes = 0;           // where the text ends in the file
  long long checkpointLines = 4096;  // checkpoints[k] is where line k x checkpointLines starts
  std::vector<long long> checkpoints;
};

// The tags a survey looks for; without them it only counts.
struct SurveyTags {
  bool wanted = false;
  std::string_view startTag, endTag;
};

// One pass over the file. False when the file cannot be opened.
bool SurveyLines(std::string_view internalPath, const std::vector<ByteSubstitution>& substitutions,
                 const SurveyTags& tags, size_t blockBytes, LineSurvey& survey);
// Line `index` of a surveyed file, read from its nearest checkpoint; "" when
// the file holds no such line (any more).
std::string ReadLineAt(std::string_view internalPath,
                       const std::vector<ByteSubstitution>& substitutions, const LineSurvey& survey,
                       long long index, size_t blockBytes);

}  // namespace varek::toolkit
