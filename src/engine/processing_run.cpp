#include "engine/processing_run.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "description/data_description.h"
#include "description/options.h"
#include "description/time_zone_settings.h"
#include "engine/end_tone.h"
#include "engine/gap_filling.h"
#include "engine/parallel_reading.h"
#include "engine/processing_run_texts.h"
#include "engine/record_reader.h"
#include "engine/result_columns.h"
#include "engine/results_output.h"
#include "input/columns.h"
#include "input/file_table_texts.h"
#include "input/layout_settings.h"
#include "input/listing.h"
#include "input/pre_read.h"
#include "input/progress.h"
#include "input/table_totals.h"
#include "platform/question_box.h"
#include "toolkit/date_parser.h"
#include "toolkit/date_value.h"
#include "toolkit/number_picture.h"
#include "toolkit/text.h"
#include "toolkit/tracking_log.h"

namespace varek::engine {

namespace fields = description::fields;
namespace {

using platform::Answer;
using platform::QuestionId;
using platform::QuestionKind;
using toolkit::Controls;
using toolkit::Text;
namespace texts = processing_run_texts;

constexpr int kLargeGrid = 32000;
constexpr double kMinute = 1.0 / 1440.0;
constexpr double kMillisecond = 1.0 / 86'400'000.0;
constexpr int kCountdownMinutes = 5;
// The data columns that a run writes " ---" into before reading.
constexpr int kResetColumns[] = {
    input::kColFirstDate,  input::kColLastDate,    input::kColDataCount,
    input::kColExtracted,  input::kColMeanStep,    input::kColDuration,
    input::kColCorrection, input::kColColumnCount, input::kColHeadingLine};

double now(const EngineContext& context) {
  return context.ports.clock.now();
}

void showProgress(EngineContext& context, std::string_view message,
                  input::DurationKind kind = input::DurationKind::Processing) {
  input::ShowProgress(context.input.progress, context.controls, message, kind, now(context));
}

// A time or date-time field of the description as a value (days); the
// description reader keeps these fields readable, so a text that is not
// one reads 0.
double FieldValue(const description::TDataDescription& description, description::Field field) {
  toolkit::TTrackingLog scratch;
  return toolkit::DateTextToValue(toolkit::TrimSpaces(description.value(field)), scratch).value;
}

double TimeOfDay(const description::TDataDescription& description, description::Field field) {
  const double value = FieldValue(description, field);
  return value - std::floor(value);
}

// The offset as the run applies it, with the text of its question.
struct Offset {
  double value = 0;
  bool negative = false;
  std::string question;
};

Offset ReadOffset(const EngineContext& context) {
  const description::TDataDescription& description = context.description;
  Offset offset;
  const double time = TimeOfDay(description, fields::TimePicker_decalage);
  offset.negative = description.flag(fields::RadioButton_decalage_negatif);
  offset.value = context.run.offsetDays + time;
  if (offset.negative) offset.value = -offset.value;
  offset.question = Text(texts::kOffsetNotZero, offset.negative ? "-" : "+", context.run.offsetDays,
                         toolkit::TimeOfDayText(time));
  return offset;
}

// The drift: real clock time minus wrong clock time, both times of day.
struct Drift {
  double value = 0;
  std::string question;
};

Drift ReadDrift(const EngineContext& context) {
  const description::TDataDescription& description = context.description;
  const double real = TimeOfDay(description, fields::TimePicker_derive_reelle);
  const double wrong = TimeOfDay(description, fields::TimePicker_derive_erronee);
  Drift drift;
  drift.value = real - wrong;
  drift.question =
      Text(texts::kDriftNotZero, toolkit::TimeOfDayText(wrong), toolkit::TimeOfDayText(real),
           drift.value >= 0 ? "+" : "-", toolkit::TimeOfDayText(std::fabs(drift.value)));
  return drift;
}

// The zone fields are read before the run asks or reads anything: a fault
// is said, naming its field, and the run does not start.
bool ZonesReadable(EngineContext& context) {
  const std::string fault = description::ReadZoneSettings(context.description).fault;
  if (fault.empty()) return true;
  platform::showMessage(context.ports.questions, QuestionId::RunZoneUnreadable,
                        Text(texts::kAbandoned, fault), QuestionKind::Warning);
  return false;
}

bool Confirmed(EngineContext& context, QuestionId id, const std::string& question) {
  return platform::askOuiNon(context.ports.questions, id, question, QuestionKind::Warning) ==
         Answer::Oui;
}

// "du seul fichier", "des 3 fichiers cochés" ...
std::string FileCountText(const input::InputState& input) {
  const bool checked = !input.markedFiles.empty();
  const int n =
      checked ? static_cast<int>(input.markedFiles.size()) : input.fileTable.fileRowCount();
  std::string text = n == 1 ? Text(texts::kOnlyFile) : Text(texts::kFiles, n);
  if (checked) text += Text(texts::kChecked, n > 1 ? "s" : "");
  return text;
}

void WriteRunHeader(EngineContext& context) {
  toolkit::TTrackingLog& log = context.log;
  log.AddTrackingLine("");
  log.AddTrackingLine(std::string(50, '='));
  log.AddTrackingLine("       --> TRAITEMENT " + FileCountText(context.input));
  log.AddTrackingLine(std::string(50, '='));
}

// Step 10 of the start: the previous result off the screen, the buttons in
// their running colours.
void ResetDisplay(EngineContext& context) {
  toolkit::ControlStates& controls = context.controls;
  controls.setCaption(Controls::kMessageMemo, "");
  controls.setCaption(Controls::kResultViewControl, "");
  controls.setCaption(Controls::kValuesViewControl, "");
  controls.show(Controls::kValuesViewControl, false);
  controls.show(Controls::kResultListControl, false);
  context.input.previewVisible = false;
  controls[Controls::kGridButton].textColour = toolkit::kBlue;
  controls[Controls::kProcessButton].textColour = toolkit::kRed;
  context.run.runStartTime = now(context);
}

void BuildGridWhenEmpty(EngineContext& context) {
  if (!context.grid.grid.empty()) return;
  grid::GridContext gridContext = context.gridContext();
  grid::BuildTimeGrid(gridContext);
}

// The state every way out of a run leaves: normal cursor, "graphiques..."
// enabled, "stop" grey, no run active.
void EndRunState(EngineContext& context) {
  context.controls.busyCursor = false;
  context.controls[Controls::kChartsButton].enabled = true;
  context.controls[Controls::kStopButton].textColour = toolkit::kGrey;
  context.run.processingActive = false;
}

// Clears the run's active state when an unexpected failure ends the run, so
// that the window's commands are not refused for ever afterwards.
class ActiveRunGuard {
 public:
  explicit ActiveRunGuard(EngineContext& context) : context_(context) {}
  ~ActiveRunGuard() {
    if (context_.run.processingActive) EndRunState(context_);
  }
  ActiveRunGuard(const ActiveRunGuard&) = delete;
  ActiveRunGuard& operator=(const ActiveRunGuard&) = delete;

 private:
  EngineContext& context_;
};

// Step 4 of the body: the period into the description's labels, the period
// file when the period changed.
void RecordPeriod(EngineContext& context) {
  const grid::TPeriodSettings& period = context.grid.period;
  const std::string step = toolkit::TimeOfDayText(period.stepTime);
  context.description.setValue(fields::Label_min_dsc, period.startText);
  context.description.setValue(fields::Label_max_dsc, period.endText);
  context.description.setValue(fields::Label_pas_dsc, step);
  context.controls.setCaption(Controls::kLastStartLabel, period.startText);
  context.controls.setCaption(Controls::kLastEndLabel, period.endText);
  context.controls.setCaption(Controls::kLastStepLabel, step);
  if (!context.grid.periodModified) return;
  context.hooks.writePeriodFile();
  context.grid.periodModified = false;
}

// Step 6: the reading cells of every row reset; the first row marked "x",
// or 0 when none is (every row is then processed).
int ResetRowsAndFindFirstMarked(EngineContext& context) {
  input::TFileTable& table = context.input.fileTable;
  int firstMarked = 0;
  for (int row = 1; row < table.rowCount(); ++row) {
    for (const int column : kResetColumns) table.setCell(row, column, " ---");
    if (firstMarked == 0 && table.isMarked(row)) firstMarked = row;
  }
  return firstMarked;
}

// The percentage is shown when it changes: a fine grid has many hundreds
// of lines per percent.
void LoadGridTimes(EngineContext& context) {
  const int n = context.grid.grid.gridLineCount();
  long long shown = -1;
  context.results.table.loadGridTimes(context.grid.grid, [&](int line) {
    const long long p = static_cast<long long>(line) * 40 / n + 10;
    if (p == shown) return;
    shown = p;
    showProgress(context, Text(texts::kProgress, std::to_string(p) + "%     "));
  });
}

void AbandonRun(EngineContext& context) {
  EndRunState(context);
  context.controls.show(Controls::kProgressLabel, false);
  context.controls[Controls::kProcessButton].textColour = toolkit::kBlue;
}

// After the listing of step 11: without a file laid out with the
// description as it is now, the run would read no data column, or read the
// dates with the pattern of an earlier listing. It is then abandoned, said
// in a message and in the tracking log, and nothing is written.
bool LayoutFound(EngineContext& context) {
  const input::TFileLayout& layout = context.input.layout;
  if (input::LayoutIsCurrent(layout, context.description)) return true;
  const bool noLayout = layout.measureColumnCount < 0;
  const std::string cause = noLayout ? Text(texts::kNoLayout) : Text(texts::kPartialListingChanged);
  context.log.AddTrackingLine("");
  context.log.AddTrackingLine(
      Text(texts::kAbandonedTracking, noLayout ? Text(texts::kNoLayoutTracking)
                                               : Text(texts::kPartialListingChangedTracking)));
  platform::showMessage(context.ports.questions, QuestionId::RunListingNotCurrent,
                        Text(texts::kAbandoned, cause), QuestionKind::Warning);
  AbandonRun(context);
  return false;
}

// Step 13: the result stages. A stop requested while they run ends the
// running stage at the grid line reached and each later one after its first.
void RunResultStages(EngineContext& context, Method method) {
  context.input.stopRequested = false;
  const std::function<bool()> keepGoing = [&context] {
    context.ports.pump.pump();
    return !context.input.stopRequested;
  };
  FinishAggregation(context.results.table, method, keepGoing);
  if (context.description.flag(fields::CheckBox_post_traitement)) FillGaps(context);
  BuildResultLines(context);
}

void PlayEndToneAfterLongRun(EngineContext& context) {
  if (now(context) - context.run.runStartTime <= kMinute || context.run.shutDownAtEnd) return;
  std::mt19937 random{std::random_device{}()};
  PlayEndTone(context.ports.sound, random);
}

// Waits `ms` milliseconds by the clock, letting the window process its
// events meanwhile.
void Wait(EngineContext& context, int ms) {
  const double until = now(context) + ms * kMillisecond;
  while (true) {
    context.ports.pump.pump();
    if (now(context) >= until) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

std::string MinutesLeftText(double minutes, char decimalSeparator) {
  char text[32];
  std::snprintf(text, sizeof text, "%8.2f mn", minutes);
  std::string result = text;
  for (char& c : result)
    if (c == '.') c = decimalSeparator;
  return result;
}

}  // namespace

void StartProcessing(EngineContext& context) {
  TProcessingRun& run = context.run;
  input::InputState& input = context.input;
  description::TDataDescription& description = context.description;
  if (run.processingActive) return;

  if (input.fileTable.rowCount() < 2) {
    platform::showMessage(context.ports.questions, QuestionId::RunNothingListed,
                          Text(texts::kNothingListed));
    return;
  }
  if (!CheckDecimalsSetting(context)) return;
  if (!ZonesReadable(context)) return;
  if (context.grid.grid.gridLineCount() > kLargeGrid &&
      !Confirmed(context, QuestionId::RunAbove32000Lines, Text(texts::kLargeGrid)))
    return;

  const Offset offset = ReadOffset(context);
  const bool offsetActive = description.flag(fields::CheckBox_decalage_actif);
  if (offsetActive && offset.value != 0 &&
      !Confirmed(context, QuestionId::RunOffsetNotZero, offset.question))
    return;
  const Drift drift = ReadDrift(context);
  if (description.flag(fields::CheckBox_derive_active) && drift.value != 0 &&
      !Confirmed(context, QuestionId::RunDriftNotZero, drift.question))
    return;
  run.measurementOffset = offsetActive ? offset.value : 0.0;
  run.clockDrift = drift.value;

  ActiveRunGuard guard(context);
  run.processingActive = true;
  input::InputContext inputContext = context.inputContext();
  if (description.flag(fields::CheckBox_col_cochee)) input::CleanColumnList(inputContext);
  WriteRunHeader(context);
  ResetDisplay(context);

  if (!input::LayoutIsCurrent(input.layout, description)) input::RunListing(inputContext);
  if (!LayoutFound(context)) return;
  if (description.descriptionModified()) context.controls.setCaption(Controls::kMessageMemo, "");
  BuildGridWhenEmpty(context);

  RunProcessing(context);

  context.controls[Controls::kProcessButton].textColour = kPurple;
  showProgress(context, " --- ", input::DurationKind::None);
  context.controls.setCaption(Controls::kRemainingTimeLabel, "reste 00:00:00    0 Mo");
  if (run.shutDownAtEnd) RunShutdownCountdown(context);
}

namespace {

// Step 1 of the body.
void StartRunClock(EngineContext& context) {
  context.input.progress.start(input::DurationKind::Processing, now(context));
  context.dateParser.BeginDateProcessing();
  context.dateParser.setFlexibleReading(context.description.flag(fields::CheckBox_lecture_souple));
}

// Step 2: without grid lines the run ends here.
bool GridReady(EngineContext& context) {
  if (context.grid.grid.empty()) {
    context.log.AddTrackingLine("!!! : ListBox_date_clean.Items.Count= 0");
    context.run.processingActive = false;
    return false;
  }
  return true;
}

// Step 3.
void ReadDriftSettings(EngineContext& context) {
  TProcessingRun& run = context.run;
  const description::TDataDescription& description = context.description;
  if (description.flag(fields::CheckBox_derive_active)) {
    run.clockDrift = ReadDrift(context).value;
    run.driftStartDate = FieldValue(description, fields::DateTimePicker_debut_derive);
    run.driftFindingDate = FieldValue(description, fields::DateTimePicker_constat_derive);
  }
}

// Step 4.
void ShowRunStart(EngineContext& context) {
  toolkit::ControlStates& controls = context.controls;
  RecordPeriod(context);
  input::InputContext inputContext = context.inputContext();
  input::FindFirstMarkedRow(inputContext);
  controls[Controls::kChartsButton].enabled = false;
  controls.show(Controls::kProgressLabel, true);
  showProgress(context, "3- patienter ... 0%   ");
  controls[Controls::kProcessButton].textColour = toolkit::kRed;
}

// Step 5: the result table, its grid lines now, its columns at the first file.
void PrepareResultTable(EngineContext& context) {
  context.results.table.prepare(context.grid.grid.gridLineCount(), 0);
  for (int p = 1; p <= 6; ++p)
    showProgress(context, Text(texts::kProgress, std::to_string(p) + "%   "));
}

// The rows a run reads: every row, or the rows marked "x" from the first.
struct ProcessedRows {
  bool partial = false;
  int first = 1;
};

// Step 6.
ProcessedRows ResetRows(EngineContext& context) {
  const int firstMarked = ResetRowsAndFindFirstMarked(context);
  ProcessedRows rows;
  rows.partial = firstMarked > 0;
  rows.first = rows.partial ? firstMarked : 1;
  showProgress(context, "3- patienter ... 7%   ");
  return rows;
}

// Step 7: from here "stop" is heard.
void ArmStop(EngineContext& context) {
  toolkit::ControlStates& controls = context.controls;
  context.results.table.searchCursor = 1;
  context.input.stopRequested = false;
  controls[Controls::kStopButton].textColour = toolkit::kBlack;
  controls.busyCursor = true;
  showProgress(context, "3- patienter ... 8%   ");
}

// Step 8.
void RefreshTotals(EngineContext& context) {
  input::InputState& input = context.input;
  input::InputContext inputContext = context.inputContext();
  input::RefreshTableTotals(inputContext);
  context.run.totalSizeKB = input.totals.volumeKb;
  showProgress(context, "3- patienter ... 9%   ");
  input.previewLines.clear();
  showProgress(context, "3- patienter ... 10%   ");
}

// Step 10: the settings every file is read with, the run's counters zeroed.
ValueSettings ReadRunSettings(EngineContext& context) {
  TProcessingRun& run = context.run;
  input::InputState& input = context.input;
  const description::TDataDescription& description = context.description;
  const ValueSettings settings = ReadValueSettings(context);
  input.layout.headingLine = description::headings(description) == description::Headings::Without
                                 ? -1
                                 : description.number(fields::Edit_num_ligne_intitule_col) - 1;
  run.extractedLineCount = 0;
  run.skippedFiles.clear();
  run.earliestDate = now(context);
  run.latestDate = 0;
  run.processedSizeKB = 0;
  context.controls.setCaption(Controls::kProgressLabel, "3- patienter ... 50%    ");
  return settings;
}

// Step 11.
void NotePartialList(EngineContext& context, const ProcessedRows& rows) {
  if (context.input.partialList || rows.partial) {
    context.log.AddTrackingLine("");
    context.log.AddTrackingLine("  Liste partielle");
  }
}

// Step 12: false when a reading was abandoned, which ends the run with
// nothing written; a stop ends the reading only. With more than one job
// the files are read side by side.
bool ReadFiles(EngineContext& context, const ProcessedRows& rows, const ValueSettings& settings) {
  const input::TFileTable& fileTable = context.input.fileTable;
  std::vector<int> toRead;
  for (int row = 1; row < fileTable.rowCount(); ++row)
    if (!rows.partial || fileTable.isMarked(row)) toRead.push_back(row);
  const int workers = ReadingWorkerCount(context.run.readingJobs);
  ReadingSession session;
  ReadOutcome outcome = ReadOutcome::GoOn;
  if (workers > 1 && toRead.size() > 1 && FilesReadApart(context)) {
    outcome = ReadRowsSideBySide(context, toRead, settings, session, workers);
  } else {
    for (const int row : toRead) {
      outcome = ReadDataFile(context, row, row == rows.first, settings, session);
      if (outcome != ReadOutcome::GoOn) break;
    }
  }
  if (outcome == ReadOutcome::Abandon) {
    AbandonRun(context);
    return false;
  }
  return true;
}

// Step 15: the run's labels, then the results written.
void ShowRunEndAndWrite(EngineContext& context) {
  const TProcessingRun& run = context.run;
  toolkit::ControlStates& controls = context.controls;
  controls.setCaption(Controls::kFileCountLabel, Text(input::file_table_texts::kFileCount,
                                                      context.input.fileTable.rowCount() - 1));
  controls.setCaption(Controls::kFirstDateTimeLabel, toolkit::DateTimeText(run.earliestDate));
  controls.setCaption(Controls::kLastDateTimeLabel, toolkit::DateTimeText(run.latestDate));
  controls.setCaption(Controls::kProgressLabel, "3- patienter ... mise en forme   ");
  WriteResults(context);
}

}  // namespace

// The body of a run, one stage after the other (the Step numbers above):
//   1. the processing duration starts, the date parser's run counters reset;
//   2. an empty grid ends the run;
//   3. the drift settings, when the drift is active;
//   4. the period recorded, the first marked row, the progress shown;
//   5. the result table prepared;
//   6. the rows' reading cells reset, the rows to read found;
//   7. the stop request cleared and "stop" made active;
//   8. the table totals refreshed, the small file view cleared;
//   9. the grid times loaded;
//  10. the value settings and the heading line read, the counters zeroed;
//  11. a partial list or run said in the tracking log;
//  12. every row to read read; an abandoned reading ends the run here;
//  13. the result stages;
//  14. the end tone after a long run;
//  15. the labels, the results written;
//  16. the end state.
void RunProcessing(EngineContext& context) {
  StartRunClock(context);
  if (!GridReady(context)) return;
  ReadDriftSettings(context);
  ShowRunStart(context);
  PrepareResultTable(context);
  const ProcessedRows rows = ResetRows(context);
  ArmStop(context);
  RefreshTotals(context);
  LoadGridTimes(context);
  const ValueSettings settings = ReadRunSettings(context);
  NotePartialList(context, rows);
  if (!ReadFiles(context, rows, settings)) return;
  RunResultStages(context, settings.method);
  PlayEndToneAfterLongRun(context);
  ShowRunEndAndWrite(context);
  EndRunState(context);
}

void RequestStop(EngineContext& context) {
  const toolkit::Colour colour = context.controls.get(Controls::kStopButton).textColour;
  if (colour == toolkit::kGrey || colour == toolkit::kDefaultColour) return;
  if (context.input.fileTable.fileRowCount() < 1 &&
      context.input.sourceKind != input::TSourceKind::ExcelSheet)
    return;
  if (platform::askOuiNon(context.ports.questions, QuestionId::RunStop,
                          "Stopper le traitement  ?\n") != Answer::Oui)
    return;
  context.controls.busyCursor = true;
  context.input.stopRequested = true;
}

void SavePartialResults(EngineContext& context) {
  if (context.input.fileTable.fileRowCount() < 1) {
    platform::showMessage(context.ports.questions, QuestionId::PartialNothingToSave,
                          Text(texts::kNothingToSave));
    return;
  }
  WriteResults(context);
  platform::showMessage(context.ports.questions, QuestionId::PartialResultsSaved,
                        Text(texts::kPartialSaved, context.results.resultPath));
}

void ShowRemainingTime(EngineContext& context) {
  const TProcessingRun& run = context.run;
  const double t = now(context);
  const double elapsed = t - run.runStartTime;
  const std::string size =
      toolkit::FormatPicture(static_cast<double>(run.totalSizeKB - run.processedSizeKB) / 1000.0,
                             "#0.##", context.ports.decimalSeparator) +
      " Mo";
  if (run.processedSizeKB == 0) {
    context.controls.setCaption(Controls::kRemainingTimeLabel, "reste " + size);
    return;
  }
  const double remaining =
      elapsed * static_cast<double>(run.totalSizeKB) / static_cast<double>(run.processedSizeKB) -
      elapsed;
  context.controls.setCaption(Controls::kRemainingTimeLabel,
                              toolkit::TimeOfDayText(remaining) + " >> " +
                                  toolkit::TimeOfDayText(t + remaining) + "    " + size);
}

bool RunShutdownCountdown(EngineContext& context) {
  TProcessingRun& run = context.run;
  toolkit::ControlStates& controls = context.controls;
  controls.show(Controls::kShutdownPanel, true);
  controls.setCaption(Controls::kShutdownPanel,
                      "5 mn, pour annuler la mise en veille du PC en appuyant sur une touche...");
  run.runStartTime = now(context);
  Wait(context, 500);
  run.keyPressed = false;
  while (now(context) - run.runStartTime < kCountdownMinutes * kMinute) {
    const double minutesLeft = kCountdownMinutes - (now(context) - run.runStartTime) / kMinute;
    controls.setCaption(Controls::kShutdownLabel,
                        MinutesLeftText(minutesLeft, context.ports.decimalSeparator));
    Wait(context, 200);
    context.ports.pump.pump();
    if (run.keyPressed) break;
  }
  controls.show(Controls::kShutdownPanel, false);
  if (run.keyPressed) return false;
  context.ports.shutdown.shutDown(Text(texts::kShutdown));
  return true;
}

}  // namespace varek::engine
