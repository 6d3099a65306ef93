#include "cli/batch_run.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <system_error>
#include <vector>

#include "app/main_window_model.h"
#include "cli/batch_ports.h"
#include "cli/batch_run_texts.h"
#include "description/description_file.h"
#include "description/options.h"
#include "description/time_zone_settings.h"
#include "engine/result_columns.h"
#include "engine/result_table.h"
#include "grid/time_grid.h"
#include "input/input_state.h"
#include "toolkit/cp1252.h"
#include "toolkit/date_parser.h"
#include "toolkit/date_value.h"
#include "toolkit/errors.h"
#include "toolkit/native_files.h"
#include "toolkit/number_picture.h"
#include "toolkit/text.h"

namespace varek::cli {

namespace fields = description::fields;
namespace texts = batch_run_texts;
using toolkit::TextUtf8;
namespace {

namespace fs = std::filesystem;

// A failure that ends the run before the buttons, with its exit status.
struct Stop {
  int status;
  std::string message;  // UTF-8
};
using Outcome = std::optional<Stop>;

Stop usageStop(std::string message) {
  return Stop{kUsageError, std::move(message)};
}

// The main window's model as the batch needs it: the description is
// written only when an accepted answer changed it, and then with the
// directories it was read with, not those of --data-dir and --output-dir;
// "open in the text editor" goes to the launcher, which only prints.
class BatchModel final : public app::MainWindowModel {
 public:
  BatchModel(BatchPorts& ports, const std::string& programPath)
      : MainWindowModel(ports.ports(), programPath), questions_(ports.questions()) {
    askBeforeSaving = false;
  }

  void saveDescription() override {
    if (!description.descriptionModified() || !questions_.settingsChangingAnswerGiven()) return;
    description::TDataDescription stored = description;
    stored.setValue(fields::dossier_choisi, storedDataDirectory);
    stored.setValue(fields::dossier_choisi_sortie, storedOutputDirectory);
    description::WriteDescriptionFile(stored, *this);
    description.clearModified();
    descriptionWritten = true;
  }
  // The results writer's save follows the same rule.
  void writeDescription() override { saveDescription(); }
  bool showsResults() const override { return false; }
  // Nothing opens the listing's working copies: its private working folder
  // goes when the program ends.
  bool keepsWorkingCopies() const override { return false; }

  void openInTextEditor(const std::string& path) override {
    ports.launcher.start(toolkit::TrimSpaces(description.value(fields::Edit_name_prog_blocnote)),
                         {path});
  }

  std::string storedDataDirectory, storedOutputDirectory;
  bool descriptionWritten = false;

 private:
  BatchQuestionBox& questions_;
};

std::string utf8(std::string_view cp1252) {
  return toolkit::toUtf8(cp1252);
}

// A native directory as the description holds it: absolute, ending with "/".
std::string internalDirectory(const fs::path& native) {
  std::error_code ignored;
  fs::path absolute = fs::absolute(native, ignored).lexically_normal();
  return toolkit::WithTrailingBackslash(toolkit::InternalPath(absolute));
}

// A directory of the description as the messages show it: a relative one
// is read from the current folder, which is named with it.
std::string directoryText(std::string_view internalPath) {
  std::string text = utf8(internalPath);
  if (internalPath.empty() || internalPath.front() == '/') return text;
  std::error_code ignored;
  return text + " (chemin relatif, lu depuis le dossier courant " +
         fs::current_path(ignored).string() + ")";
}

// Empty when a file can be created in the folder, else the system's reason.
// The trial file is removed at once.
std::string unwritableReason(const std::string& internalDirectory) {
  std::string trial = (toolkit::NativePath(internalDirectory) / ".varek-batch-XXXXXX").string();
  const int descriptor = ::mkstemp(trial.data());
  if (descriptor < 0) return std::system_category().message(errno);
  ::close(descriptor);
  ::unlink(trial.c_str());
  return {};
}

// True when at least one line of the file names a field of the description:
// a file that is not a description would otherwise read as all defaults.
bool holdsDescriptionFields(const fs::path& file) {
  std::string bytes;
  if (!toolkit::ReadWholeFile(toolkit::InternalPath(file), bytes)) return false;
  for (const std::string& line : toolkit::SplitLines(bytes)) {
    const size_t equals = line.find('=');
    if (equals != std::string::npos && description::findField(line.substr(0, equals))) return true;
  }
  return false;
}

Outcome readDescription(BatchModel& model, const fs::path& given) {
  std::error_code error;
  const fs::path file = fs::absolute(given, error).lexically_normal();
  if (!fs::is_regular_file(file, error))
    return usageStop(TextUtf8(texts::kNoDescriptionFile, given.string()));
  if (!holdsDescriptionFields(file))
    return usageStop(TextUtf8(texts::kNoDescriptionField, given.string()));
  // The identity first: the reader finds the file by name and directory.
  const std::string directory = internalDirectory(file.parent_path());
  model.description.setDescriptionName(toolkit::InternalPath(file.filename()));
  model.description.setValue(fields::dossier_description, directory);
  description::DescriptionFileOutcome outcome;
  try {
    outcome = description::ReadDescriptionFile(model.description, model.ports, model.log, model);
  } catch (const toolkit::VarekError& failure) {
    return usageStop(TextUtf8(texts::kUnreadableDescription, utf8(failure.what())));
  }
  if (outcome != description::DescriptionFileOutcome::Done)
    return usageStop(TextUtf8(texts::kUnreadableDescription, given.string()));
  // The file names the folder it was written in; it is read from here.
  model.description.setValue(fields::dossier_description, directory);
  model.storedDataDirectory = model.description.value(fields::dossier_choisi);
  model.storedOutputDirectory = model.description.value(fields::dossier_choisi_sortie);
  return std::nullopt;
}

// The zone fields, read before anything is listed: a fault names its field.
Outcome checkZones(const BatchModel& model) {
  const std::string fault = description::ReadZoneSettings(model.description).fault;
  if (fault.empty()) return std::nullopt;
  return usageStop(utf8(fault));
}

// A stamp spread over a list of columns, read before anything is listed: a
// list that names no columns stops with its message, naming the field.
Outcome checkStampColumns(const BatchModel& model) {
  if (!description::spreadStamp(model.description)) return std::nullopt;
  try {
    description::stampColumns(model.description);
  } catch (const toolkit::ConversionError& fault) {
    return usageStop(utf8(fault.what()));
  }
  return std::nullopt;
}

Outcome applyDirectories(BatchModel& model, const BatchOptions& options) {
  auto& description = model.description;
  if (model.input.sourceKind == input::TSourceKind::Clipboard)
    return usageStop(TextUtf8(texts::kClipboardDescription));
  if (options.dataDirectory)
    description.setValue(fields::dossier_choisi, internalDirectory(*options.dataDirectory));
  const std::string& data = description.value(fields::dossier_choisi);
  if (!toolkit::IsDirectory(data))
    return usageStop(TextUtf8(texts::kNoDataDirectory, directoryText(data)));

  if (options.outputDirectory) {
    std::error_code error;
    fs::create_directories(*options.outputDirectory, error);
    if (error)
      return usageStop(
          TextUtf8(texts::kCannotCreateOutput, *options.outputDirectory, error.message()));
    description.setValue(fields::dossier_choisi_sortie,
                         internalDirectory(*options.outputDirectory));
  }
  const std::string& output = description.value(fields::dossier_choisi_sortie);
  if (!toolkit::IsDirectory(output))
    return usageStop(TextUtf8(texts::kNoOutputDirectory, directoryText(output)));
  if (const std::string reason = unwritableReason(output); !reason.empty())
    return usageStop(TextUtf8(texts::kUnwritableOutput, directoryText(output), reason));
  // The file count of the data directory, as choosing the directory shows it.
  model.refreshSource(description);
  return std::nullopt;
}

// A date of the period from the description's label of the last run;
// empty when the label is not a date.
std::optional<std::string> labelDate(const BatchModel& model, description::Field field) {
  toolkit::TTrackingLog scratch;
  const toolkit::DateReading reading =
      toolkit::DateTextToValue(model.description.value(field), scratch);
  if (reading.checkedText.empty()) return std::nullopt;
  return reading.checkedText;
}

Stop unreadableLabel(const BatchModel& model, description::Field field, const char* option) {
  return usageStop(
      TextUtf8(texts::kUnreadablePeriod, utf8(model.description.value(field)), option));
}

Outcome applyPeriod(BatchModel& model, const BatchOptions& options) {
  grid::TPeriodSettings& period = model.grid.period;
  const auto start = options.start ? options.start : labelDate(model, fields::Label_min_dsc);
  if (!start) return unreadableLabel(model, fields::Label_min_dsc, "--start");
  const auto end = options.end ? options.end : labelDate(model, fields::Label_max_dsc);
  if (!end) return unreadableLabel(model, fields::Label_max_dsc, "--end");
  period.startText = *start;
  period.endText = *end;
  toolkit::TTrackingLog scratch;
  if (toolkit::DateTextToValue(period.endText, scratch).value <=
      toolkit::DateTextToValue(period.startText, scratch).value)
    return usageStop(TextUtf8(texts::kEmptyPeriod, period.endText, period.startText));
  if (options.step) {
    period.stepUnit = options.step->unit;
    period.stepTime = options.step->unit == grid::kUnitTime ? options.step->time : 0;
    period.stepCount = options.step->count;
  } else {
    const std::string& label = model.description.value(fields::Label_pas_dsc);
    const auto step = ParseStepTime(toolkit::TrimSpaces(label));
    if (!step || *step <= 0) return usageStop(TextUtf8(texts::kUnreadableStep, utf8(label)));
    period.stepUnit = grid::kUnitTime;
    period.stepTime = *step;
    period.stepCount = 1;
  }
  period.strictDateTest = options.strict ? grid::kDateTestStrict : grid::kDateTestAtMost;
  // Not the program's first grid: the tracking log records its period.
  model.grid.startUpPending = false;
  model.run.offsetDays = options.offsetDays;
  model.run.readingJobs = options.jobs;
  return std::nullopt;
}

// A file of the run in place under its final name.
bool inPlace(const std::string& internalPath) {
  return !internalPath.empty() && toolkit::IsRegularFile(internalPath);
}

std::string stepText(const grid::TPeriodSettings& period) {
  if (period.stepUnit == grid::kUnitTime) {
    const toolkit::DateParts parts = toolkit::DecodeDateTime(period.stepTime);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", parts.hour, parts.minute, parts.second);
    return text;
  }
  const std::string_view plural = grid::StepUnitPlural(period.stepUnit);
  return std::to_string(period.stepCount) + " " + std::string(grid::StepUnitName(period.stepUnit)) +
         (plural.empty() ? "" : "(" + std::string(plural) + ")");
}

// The files the listing and the run left out, each name once, in order.
std::vector<input::SkippedFile> skippedFiles(const BatchModel& model) {
  std::vector<input::SkippedFile> files;
  for (const auto* list : {&model.input.skippedFiles, &model.run.skippedFiles})
    for (const input::SkippedFile& file : *list)
      if (std::none_of(files.begin(), files.end(),
                       [&](const input::SkippedFile& known) { return known.name == file.name; }))
        files.push_back(file);
  return files;
}

void reportSkippedFiles(const std::vector<input::SkippedFile>& files, std::ostream& err) {
  if (files.empty()) return;
  err << (files.size() == 1 ? TextUtf8(texts::kOneFileLeftOut, files.size())
                            : TextUtf8(texts::kFilesLeftOut, files.size()));
  for (const input::SkippedFile& file : files)
    err << TextUtf8(texts::kLeftOutFile, utf8(file.name), utf8(file.reason));
}

// The files the listing found but neither listed nor left out: a check
// stopped it before them.
int unlistedFiles(const BatchModel& model) {
  const int found = model.input.fileCount;
  const int seen =
      model.input.fileTable.fileRowCount() + static_cast<int>(model.input.skippedFiles.size());
  return found > seen ? found - seen : 0;
}

// "1  Valider et lister": a correction accepted in a listing check stops the
// listing, which the user then starts again, once.
void listFiles(BatchModel& model) {
  model.ListFilesClicked();
  if (unlistedFiles(model) > 0 && model.description.descriptionModified()) model.ListFilesClicked();
}

// With --quiet the questions and messages were not printed: the one that
// stopped the work follows the failure.
void printQuietCause(const std::string& exchange, std::ostream& err) {
  if (exchange.empty()) return;
  err << TextUtf8(texts::kQuietCause, exchange);
}

// The last question or message when --quiet kept it from being printed.
std::string unprintedExchange(const BatchQuestionBox& questions) {
  return questions.lastExchangePrinted() ? std::string() : questions.lastExchange();
}

void printQuietCause(const BatchQuestionBox& questions, const BatchOptions& options,
                     std::ostream& err) {
  if (options.quiet) printQuietCause(unprintedExchange(questions), err);
}

std::string countText(long long count) {
  return toolkit::FormatPicture(static_cast<double>(count), "### ### ### ##0", ',');
}

// The memory a grid of `lines` lines takes through a run of `columns`
// result columns, per line: the result table's C + 1 cells, the line's time
// and record count, and its four texts (the stamp, the line kept with its
// values, the result line and the values line) at about 8 characters a
// field. The engine's smaller buffers are left out. The figure is the one
// the message has always given: a cell counts 48 bytes, as it took before
// its value was packed into 16.
double gridMemoryBytes(long long lines, int columns) {
  constexpr double kTextBytes = sizeof(std::string) + 16;  // the string and its heap block
  constexpr double kCellBytes = 48;
  const double cells = static_cast<double>(columns + 1) * kCellBytes;
  const double texts = 4 * kTextBytes + 19 + 3 * (20.0 + 8.0 * columns);
  return static_cast<double>(lines) * (cells + 2 * sizeof(double) + texts);
}

// "1,5 Go", "830,2 Mo", "12,0 Ko": powers of 1024.
std::string memoryText(double bytes) {
  static const char* const kUnits[] = {"Ko", "Mo", "Go", "To"};
  double value = bytes / 1024;
  int unit = 0;
  for (; value >= 1024 && unit < 3; ++unit) value /= 1024;
  char text[32];
  std::snprintf(text, sizeof text, "%.1f %s", value, kUnits[unit]);
  std::string shown = text;
  std::replace(shown.begin(), shown.end(), '.', ',');
  return shown;
}

// --max-lines: the grid's lines are counted before it is built, so that a
// mistyped step cannot take the machine's memory.
Outcome checkGridSize(const BatchModel& model, const BatchOptions& options) {
  const grid::TPeriodSettings& period = model.grid.period;
  const long long lines = grid::GridStampCount(period);
  if (lines <= options.maxLines) return std::nullopt;
  int columns = 2;
  try {
    columns = engine::ResultColumnCount(model.description, model.input.layout);
  } catch (const toolkit::VarekError&) {
    // The run would report the bad column number; the estimate takes none.
  }
  return usageStop(TextUtf8(texts::kGridTooLarge, period.startText, period.endText,
                            stepText(period), countText(lines), countText(options.maxLines),
                            memoryText(gridMemoryBytes(lines, columns)), columns));
}

// The summary of a run; the result path follows it on the last line.
void printSummary(const BatchModel& model, bool whole, std::ostream& out) {
  const auto& period = model.grid.period;
  const int resultLines = model.results.lines.count() - 1;
  const std::string name = utf8(model.description.descriptionName());
  out << (whole ? TextUtf8(texts::kRunDone, name) : TextUtf8(texts::kRunIncomplete, name))
      << TextUtf8(texts::kSummaryPeriod, period.startText, period.endText, stepText(period))
      << TextUtf8(texts::kSummaryListed, model.input.fileTable.fileRowCount());
  const size_t skipped = skippedFiles(model).size();
  if (skipped > 0) out << TextUtf8(texts::kSummarySkipped, skipped);
  out << TextUtf8(texts::kSummaryExtracted, model.run.extractedLineCount)
      << TextUtf8(texts::kSummaryResultLines, resultLines > 0 ? resultLines : 0)
      << TextUtf8(texts::kSummaryTracking, utf8(model.results.trackingPath));
  if (model.descriptionWritten)
    out << TextUtf8(texts::kSummaryDescription,
                    utf8(description::DescriptionFilePath(model.description)));
}

// Status 0 only for a result and a tracking file both in place, from every
// listed file, with records read; the reasons of a 1 go to `err`.
int reportRun(const BatchModel& model, const BatchQuestionBox& questions,
              const BatchOptions& options, const std::string& listingStop, std::ostream& out,
              std::ostream& err) {
  const bool resultInPlace = inPlace(model.results.resultPath);
  const bool trackingInPlace = inPlace(model.results.trackingPath);
  const std::vector<input::SkippedFile> skipped = skippedFiles(model);
  const int unlisted = unlistedFiles(model);
  const bool recordsRead = model.run.extractedLineCount > 0;
  const bool whole =
      resultInPlace && trackingInPlace && recordsRead && skipped.empty() && unlisted == 0;
  if (resultInPlace) {
    if (!options.quiet) printSummary(model, whole, out);
    out << toolkit::NativePath(model.results.resultPath).string() << "\n" << std::flush;
  }
  reportSkippedFiles(skipped, err);
  if (unlisted > 0) {
    err << (unlisted > 1 ? TextUtf8(texts::kFilesUnlisted, unlisted, model.input.fileCount)
                         : TextUtf8(texts::kOneFileUnlisted, unlisted, model.input.fileCount));
    if (options.quiet) printQuietCause(listingStop, err);
  }
  if (!resultInPlace) {
    err << TextUtf8(texts::kNoResult);
    printQuietCause(questions, options, err);
    return kNoResult;
  }
  if (!trackingInPlace) {
    err << TextUtf8(texts::kNoTracking, toolkit::NativePath(model.results.resultPath).string());
    printQuietCause(questions, options, err);
  }
  if (!recordsRead) err << TextUtf8(texts::kNoRecord);
  return whole ? kResultWritten : kNoResult;
}

int runButtons(BatchModel& model, const BatchQuestionBox& questions, const BatchOptions& options,
               std::ostream& out, std::ostream& err) {
  listFiles(model);
  // The question that stopped the listing, if one did.
  const std::string listingStop = unlistedFiles(model) > 0 ? unprintedExchange(questions) : "";
  if (model.input.fileTable.fileRowCount() < 1) {
    reportSkippedFiles(skippedFiles(model), err);
    err << TextUtf8(texts::kNoFile, directoryText(model.description.value(fields::dossier_choisi)));
    printQuietCause(questions, options, err);
    return kNoResult;
  }
  if (const Outcome stop = checkGridSize(model, options)) {
    err << "varek-batch : " << stop->message << "\n";
    return stop->status;
  }
  model.BuildGridClicked();
  model.ProcessClicked();
  return reportRun(model, questions, options, listingStop, out, err);
}

}  // namespace

int RunBatch(const BatchOptions& options, const std::string& programPath, std::ostream& out,
             std::ostream& err) {
  BatchPorts ports(options.answers, err, options.quiet);
  BatchModel model(ports, programPath);
  model.StartTrackingLog();
  Outcome stop = readDescription(model, options.descriptionPath);
  if (!stop) stop = checkZones(model);
  if (!stop) stop = checkStampColumns(model);
  if (!stop) stop = applyDirectories(model, options);
  if (!stop) stop = applyPeriod(model, options);
  if (stop) {
    err << "varek-batch : " << stop->message << "\n";
    printQuietCause(ports.questions(), options, err);
    return stop->status;
  }
  return runButtons(model, ports.questions(), options, out, err);
}

}  // namespace varek::cli
