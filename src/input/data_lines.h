#pragma once
// Where the data of a pre-read file lie: its first and last data lines and
// the line of its begin tag, found by line number or by tags as the
// description says. The listing and the processing run both take them from
// here, so a file the listing lays out is read the same way by the run.
//
// Indices count from 0; the description's line numbers from 1.
//
//   line numbers  first = "Edit_num_ligne_donnee.text" - 1
//                 last  = the last line that is not blank
//   tags          start = the first line holding "Edit_balise_deb.text"
//                 first = start + "Edit_num_ligne_donnee.text" - 1 (the tag line is line 1)
//                 last  = the line before the last line holding "Edit_balise_fin.text",
//                         searched from the end down to the first data line (and
//                         never index 0); without one, the last line that is not blank
//
// A file that gives no such lines gets the reason instead, never indices
// outside its lines.

#include <string>

#include "input/input_state.h"

namespace varek::description {
class TDataDescription;
}

namespace varek::input {

enum class DataLinesFault {
  None,
  EmptyFile,         // no line at all
  NoStartTag,        // tag mode: no line holds the begin tag
  FirstLineOutside,  // the first data line is before the first line or beyond the last
  NoDataLine,        // nothing but blank lines (or the end tag) from the first data line on
};

struct DataLines {
  int firstDataLine = -1;
  int lastDataLine = -1;
  int startTagLine = 0;
  int lineCount = 0;
  DataLinesFault fault = DataLinesFault::None;

  bool found() const { return fault == DataLinesFault::None; }
};

// The data lines of the file pre-read last (input.preReadBuffer, or the
// survey of a file too large to be loaded whole).
DataLines FindDataLines(const InputState& input, const description::TDataDescription& description);

// The heading line the description names for these data lines: its index,
// or -1 without headings. It may lie outside the file: the listing, which
// reads it, checks it with HeadingLineOutside; the run does not read it.
long long HeadingLineIndex(const DataLines& lines,
                           const description::TDataDescription& description);
bool HeadingLineOutside(const DataLines& lines, const description::TDataDescription& description);

// Why a file has no data lines, as the tracking log and the messages say it
// (Windows-1252): "balise de début <[Data]> absente" ...
std::string DataLinesFaultText(const DataLines& lines,
                               const description::TDataDescription& description);
// "la ligne des intitulés (5) est hors du fichier (4 lignes)".
std::string HeadingLineOutsideText(const DataLines& lines,
                                   const description::TDataDescription& description);

}  // namespace varek::input
