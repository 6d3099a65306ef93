#pragma once
// Reading one data file of the run: its lines loaded through the pre-read
// (a file too large to load whole is read block by block through the same
// record loop), the data lines found, unreadable lines rejected, each
// record's time parsed and corrected (+1 day, +1 second), moved by the
// offset and the drift, and its values added to its grid line. The file's
// facts go into the file table and the tracking log.
//
// The record loop allocates nothing per record: a line is split once into
// views, its time stamp is read into a fixed buffer, the grid line is found
// from the table's cursor. Texts are built only for the log lines of the
// first problems of a file and for the progress shown every twentieth.

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine_context.h"
#include "toolkit/date_parser.h"
#include "toolkit/text_lines.h"

namespace varek::engine {

enum class ReadOutcome { GoOn, Stopped, Abandon };

// What one call of ReadDataFile gathers about its file. Times in days.
struct TFileReadStats {
  int unreadableLines = 0;
  int unclosedQuotes = 0;  // records rejected for a quote never closed
  int conversionProblems = 0;
  int dayCorrections = 0;
  int secondCorrections = 0;
  int skippedHourStamps = 0;  // stamps in the hour their zone skips in spring
  long long linesRead = 0;
  long long extractedRecords = 0;
  double stepSum = 0;
  long long stepCount = 0;
  double smallestStep = 9999;
  double previousTime = 0;
  std::string firstTimeText, lastTimeText;
  double firstTime = 0, lastTime = 0;
  double fileStartTime = 0;
  // The tracking log's size when the file's counts ("nb_pb = ...") were
  // about to be logged, after the stop check they follow.
  size_t logLinesBeforeCounts = 0;
};

// What the reading keeps from one file to the next within a run: whether
// the column-index question was asked (it is asked once per run) and the
// result columns set up, the scratch storage reused record after record,
// and the facts of the file read last.
struct ReadingSession {
  bool columnQuestionAsked = false;
  bool resultColumnsSetUp = false;  // by the first processed row
  std::vector<std::string_view> fields;
  std::string unquoted;  // the quoted fields of the line split last, unquoted
  std::string stamp;
  toolkit::DateTextBuffer timeText;
  toolkit::TextLines block;  // the block of a large file being read
  TFileReadStats lastFile;
};

// Reads the file of file-table row `row` into the result table. The first
// processed row also sets up the result columns and their headings.
//
// The data lines are those the listing finds (input/data_lines.h). A file
// without any (empty, no begin marker, first data line beyond the file,
// only blank lines after it) reads nothing: the tracking log names the file
// and why, and the outcome is GoOn. An end marker that no line after the
// first data line holds ends the data at the last non-empty line.
//
// Abandon when the file cannot be loaded, or on Oui to the heading question,
// the date question or the column-index question; Stopped when the stop
// flag was seen.
ReadOutcome ReadDataFile(EngineContext& context, int row, bool firstProcessedRow,
                         const ValueSettings& settings, ReadingSession& session);

// The date-time pattern the records are read with, trimmed: the date and the
// time patterns joined by a space with two date-time columns.
std::string MeasurementPattern(const description::TDataDescription& description);

// What the run shows once the file of `row` is read, before its stop check:
// the progress at 100 %, the records placed so far, the time remaining.
void ShowFileRead(EngineContext& context, int row);
// What it shows after the stop check, before the file's counts are logged.
void ShowFileCounting(EngineContext& context, int row);

}  // namespace varek::engine
