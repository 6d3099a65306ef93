#pragma once
// The state of the processing run and the context its stages run in.

#include <string>
#include <string_view>
#include <vector>

#include "engine/result_table.h"
#include "grid/time_grid.h"
#include "input/input_state.h"
#include "platform/ports.h"

namespace varek::description {
class TDataDescription;
}
namespace varek::toolkit {
class ControlStates;
class TDateParser;
class TTrackingLog;
}  // namespace varek::toolkit

namespace varek::engine {

// The run, once in the program. Times in days (since 30/12/1899 for dates).
struct TProcessingRun {
  bool processingActive = false;
  double runStartTime = 0;
  double measurementOffset = 0;
  double clockDrift = 0;
  double driftStartDate = 0, driftFindingDate = 0;
  bool keyPressed = false;
  long long totalSizeKB = 0;
  long long processedSizeKB = 0;
  long long extractedLineCount = 0;
  std::string lastStation;
  double earliestDate = 0, latestDate = 0;
  // The files of this run that were read for nothing (no data lines found).
  std::vector<input::SkippedFile> skippedFiles;
  // Settings of the window that the description does not hold.
  int offsetDays = 0;          // SpinEdit_decalage_jour, 0 to 400
  bool shutDownAtEnd = false;  // CheckBox_arret_PC
  // The files read side by side: 0 for as many as the computer has cores,
  // 1 for one after another.
  int readingJobs = 0;
};

// The result lines of the last formatting, held as the result file's text:
// the heading line, then one line per grid line from 2 on, each ended by
// CR LF. A values-only line is its result line without the time field
// before the first separator and the record count after the last one.
class TResultLines {
 public:
  // No line at all (no formatting yet).
  void clear();
  // The heading lines start the lines anew; `columns` is the table's C,
  // `timeSize` the size of the time field (the stamps' 19 characters).
  void start(std::string_view heading, std::string valuesHeading, std::string_view separator,
             int columns, size_t timeSize, size_t expectedSize);
  // One line more, without its CR LF.
  void add(std::string_view line);
  // `count` lines more, each ended by its CR LF.
  void addEnded(std::string_view lines, int count = 1);
  // The room the text has for more lines, not yet written.
  char* spareRoom() { return text_.data() + text_.size(); }
  size_t spareRoomSize() const { return text_.capacity() - text_.size(); }

  // The heading line and the lines; 0 before any formatting.
  int count() const { return count_; }
  bool empty() const { return count_ == 0; }
  const std::string& text() const { return text_; }
  // Line i (0 the heading), without its CR LF.
  std::string_view line(int i) const;
  std::string valueLine(int i) const;
  // Every line, as texts of their own: for small results and checks.
  std::vector<std::string> lines() const;
  std::vector<std::string> valueLines() const;
  // The values-only lines joined, each ended by CR LF.
  std::string valuesText() const;
  // Changes with every new formatting: the views that show the lines make
  // their texts again only when it changes.
  unsigned long long revision() const { return revision_; }

 private:
  void index() const;

  std::string text_;
  std::string valuesHeading_;
  size_t separatorSize_ = 0, timeSize_ = 0;
  int columns_ = 0;
  int count_ = 0;
  unsigned long long revision_ = 0;
  mutable std::vector<size_t> starts_;  // made when a line is first asked for
};

// What a run leaves for the window, the charts and "sauver ->".
struct ProcessingResults {
  TResultTable table;
  TResultLines lines;
  // Each set only once its file is in place, whole, under its final name;
  // empty while it is written and after a write that failed.
  std::string resultPath;    // the last result file written
  std::string trackingPath;  // its tracking file
};

// What the run asks of the window above it. The defaults do nothing.
class EngineHooks {
 public:
  virtual ~EngineHooks() = default;
  // Writes the description to its file, without a question: the results
  // writer's save, during a run (when it has unsaved changes) and outside.
  virtual void writeDescription() {}
  // "Enregistrer sous ...".
  virtual void saveDescriptionAs() {}
  // Writes the period file.
  virtual void writePeriodFile() {}
  // Whether the result text, once written, goes to the result view and the
  // clipboard: a run without a window shows it nowhere, and a fine grid's
  // text is hundreds of megabytes.
  virtual bool showsResults() const { return true; }
};

struct EngineContext {
  description::TDataDescription& description;
  input::InputState& input;
  grid::GridState& grid;
  TProcessingRun& run;
  ProcessingResults& results;
  toolkit::TTrackingLog& log;
  toolkit::TDateParser& dateParser;
  toolkit::ControlStates& controls;
  platform::Ports ports;
  input::InputHooks& inputHooks;
  EngineHooks& hooks;

  input::InputContext inputContext() const {
    return input::InputContext{description, input, log, dateParser, controls, ports, inputHooks};
  }
  grid::GridContext gridContext() const {
    return grid::GridContext{grid, log, controls, input.progress, input.stopRequested, ports};
  }
};

}  // namespace varek::engine
