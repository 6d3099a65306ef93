#pragma once
// The state of the processing run and the context its stages run in.

#include <string>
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

// What a run leaves for the window, the charts and "sauver ->".
struct ProcessingResults {
  TResultTable table;
  std::vector<std::string> resultLines;  // item 0 the heading line
  std::vector<std::string> valueLines;   // item 0 the values heading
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
