/*
 * Keeps the period controls in a small line file between runs and cleans up the working files.
 * Both settings paths come from one helper, so they share the executable's name and folder.
 * WritePeriodFile copies the grid's period out line by line; ReadPeriodFile sends the dates back
 * through the period setters, so that pickers, labels and weekdays follow, and sets the step and
 * the date test directly in the period. Failures to write or convert leave as exceptions, while
 * failures to delete are ignored.
 */
#include "app/program_files.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "app/period_controls.h"
#include "app/start_up_texts.h"
#include "input/input_state.h"
#include "toolkit/date_parser.h"
#include "toolkit/date_value.h"
#include "toolkit/errors.h"
#include "toolkit/line_files.h"
#include "toolkit/native_files.h"
#include "toolkit/text.h"

namespace varek::app {
namespace {

namespace texts = start_up_texts;
using toolkit::Controls;

// stem() drops the last extension only: varek.bin gives varek.prm, and my.tool.bin gives
// my.tool.prm.
std::string settingsFile(const MainWindowModel& model, std::string_view extension) {
  const std::filesystem::path name =
      toolkit::NativePath(model.executablePath).stem().string() + std::string(extension);
  return toolkit::InternalPath(model.ports.folders.settingsFolder() / name);
}

// The exception ends WritePeriodFile before it clears periodModified, so a failed save leaves the
// period marked as still to be written.
void writeLine(MainWindowModel& model, const std::string& path, int n, std::string_view text) {
  if (!toolkit::WriteFileLine(text, path, n, model.ports.questions))
    throw toolkit::FileError(toolkit::Text(texts::kCannotWrite, path));
}

// The line number and the path serve the error message only.
int wholeNumber(const std::string& line, int n, const std::string& path) {
  int value = 0;
  if (!toolkit::ReadWholeNumber(line, value))
    throw toolkit::ConversionError(toolkit::Text(texts::kNotWhole, line, n, path));
  return value;
}

// Keeps the fraction of a day: 45000.75 gives 0.75, which is 18:00:00.
double timeOfDay(double value) {
  return value - std::floor(value);
}

}  // namespace

std::string ProgramSettingsPath(const MainWindowModel& model) {
  return settingsFile(model, ".prm");
}

std::string PeriodFilePath(const MainWindowModel& model) {
  return settingsFile(model, ".2dt");
}

void WritePeriodFile(MainWindowModel& model) {
  const grid::TPeriodSettings& period = model.grid.period;
  const std::string path = PeriodFilePath(model);
  writeLine(model, path, 1, period.startText);
  writeLine(model, path, 2, period.endText);
  writeLine(model, path, 3, toolkit::TimeOfDayText(period.stepTime));
  writeLine(model, path, 4, model.controls.caption(Controls::kLineCountLabel));
  writeLine(model, path, 5, std::to_string(period.stepCount));
  writeLine(model, path, 6, std::to_string(period.strictDateTest));
  writeLine(model, path, 7, std::to_string(period.stepUnit));
  model.grid.periodModified = false;
}

void ReadPeriodFile(MainWindowModel& model) {
  const std::string path = PeriodFilePath(model);
  // Eight slots for seven lines: the index is the file's line number and slot 0 stays unused.
  std::array<std::string, 8> line;
  for (int n = 1; n <= 7; ++n) line[n] = toolkit::ReadFileLine(path, n);
  grid::TPeriodSettings& period = model.grid.period;
  if (!line[1].empty())
    SetPeriodStart(model, line[1], toolkit::DateTextToValue(line[1], model.log).value);
  if (!line[2].empty())
    SetPeriodEnd(model, line[2], toolkit::DateTextToValue(line[2], model.log).value);
  if (!line[3].empty())
    period.stepTime = timeOfDay(toolkit::DateTextToValue(line[3], model.log).value);
  if (!line[4].empty()) model.controls.setCaption(Controls::kLineCountLabel, line[4]);
  if (!line[5].empty()) period.stepCount = wholeNumber(line[5], 5, path);
  if (!line[6].empty()) period.strictDateTest = wholeNumber(line[6], 6, path);
  if (!line[7].empty()) period.stepUnit = wholeNumber(line[7], 7, path);
}

void DeleteWorkingFiles(const MainWindowModel& model) {
  const std::array<std::string, 7> names{"~tmp_xls.csv",
                                         "~tmp.xls",
                                         "~tmp.txt",
                                         "~tmp0.txt",
                                         "~tmp1.txt",
                                         "~presse-papier.ppp",
                                         toolkit::Text(texts::kResultsCopy)};
  for (const std::string& name : names) {
    std::error_code error;  // a file that cannot be deleted stays
    // A file that does not exist is no error for remove, and this overload reports failures in its
    // argument instead of throwing, so the loop reaches every name.
    std::filesystem::remove(toolkit::NativePath(input::WorkingFilePath(model.ports, name)), error);
  }
}

}  // namespace varek::app
