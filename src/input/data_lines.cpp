#include "input/data_lines.h"

#include <string_view>

#include "description/data_description.h"
#include "description/options.h"
#include "input/data_lines_texts.h"
#include "input/pre_read.h"
#include "toolkit/text.h"

namespace varek::input {

namespace fields = description::fields;
namespace {

using toolkit::Text;
namespace texts = data_lines_texts;

bool tagMode(const description::TDataDescription& description) {
  return description::dataLinesBy(description) == description::DataLinesBy::Tags;
}

// The last line at `lowest` or after that is not blank; lowest - 1 when
// every one is.
int lastNonBlank(const InputState& input, int lowest) {
  const int last = LastNonEmptyLine(input);  // from index 1; 0 when none
  if (last >= lowest && last >= 1) return last;
  if (lowest == 0 && !toolkit::TrimSpaces(PreReadLine(input, 0)).empty()) return 0;
  return lowest - 1;
}

// The end of the data in tag mode. An end tag at or before the first data
// line closes no data of this file: the data then run to the last line that
// is not blank, as they do when no line holds the tag.
int lastTaggedLine(const InputState& input, int firstDataLine, const std::string& endTag) {
  const int lowest = firstDataLine > 1 ? firstDataLine : 1;
  const int endTagLine = LastLineHolding(input, endTag);  // from index 1; -1 when none
  if (endTagLine >= lowest) return endTagLine - 1;
  return lastNonBlank(input, firstDataLine);
}

// "(4 lignes)", "(1 ligne)".
std::string outsideText(long long lineNumber, int lineCount) {
  return lineCount > 1 ? Text(texts::kOutsideLines, lineNumber, lineCount)
                       : Text(texts::kOutsideLine, lineNumber, lineCount);
}

long long firstDataNumber(const description::TDataDescription& description) {
  return description.number(fields::Edit_num_ligne_donnee);
}

}  // namespace

DataLines FindDataLines(const InputState& input, const description::TDataDescription& description) {
  DataLines found;
  found.lineCount = PreReadLineCount(input);
  if (found.lineCount == 0) {
    found.fault = DataLinesFault::EmptyFile;
    return found;
  }
  const bool tags = tagMode(description);
  if (tags) {
    const std::string& startTag = description.value(fields::Edit_balise_deb);
    found.startTagLine = FirstLineHolding(input, startTag);
    if (found.startTagLine < 0) {
      found.startTagLine = 0;
      found.fault = DataLinesFault::NoStartTag;
      return found;
    }
  }
  // In whole numbers wide enough for any line number a description holds.
  const long long first = firstDataNumber(description) - 1 + found.startTagLine;
  if (first < 0 || first >= found.lineCount) {
    found.fault = DataLinesFault::FirstLineOutside;
    return found;
  }
  found.firstDataLine = static_cast<int>(first);
  found.lastDataLine =
      tags ? lastTaggedLine(input, found.firstDataLine, description.value(fields::Edit_balise_fin))
           : lastNonBlank(input, found.firstDataLine);
  if (found.lastDataLine < found.firstDataLine) found.fault = DataLinesFault::NoDataLine;
  return found;
}

long long HeadingLineIndex(const DataLines& lines,
                           const description::TDataDescription& description) {
  if (description::headings(description) != description::Headings::With) return -1;
  return static_cast<long long>(description.number(fields::Edit_num_ligne_intitule_col)) +
         lines.startTagLine - 1;
}

bool HeadingLineOutside(const DataLines& lines, const description::TDataDescription& description) {
  return HeadingLineIndex(lines, description) >= lines.lineCount;
}

std::string DataLinesFaultText(const DataLines& lines,
                               const description::TDataDescription& description) {
  switch (lines.fault) {
    case DataLinesFault::None:
      break;
    case DataLinesFault::EmptyFile:
      return "fichier vide";
    case DataLinesFault::NoStartTag:
      return Text(texts::kNoStartTag, description.value(fields::Edit_balise_deb));
    case DataLinesFault::FirstLineOutside:
      return Text(texts::kFirstDataLine,
                  outsideText(firstDataNumber(description) + lines.startTagLine, lines.lineCount));
    case DataLinesFault::NoDataLine:
      return Text(texts::kNoDataLine, lines.firstDataLine + 1);
  }
  return std::string();
}

std::string HeadingLineOutsideText(const DataLines& lines,
                                   const description::TDataDescription& description) {
  return Text(texts::kHeadingLine,
              outsideText(HeadingLineIndex(lines, description) + 1, lines.lineCount));
}

}  // namespace varek::input
