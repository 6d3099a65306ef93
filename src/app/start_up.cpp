/*
 * Carries the main window from creation to exit. CreateMainWindow sets the initial state and arms
 * the first activation; MainWindowActivated then runs the start-up sequence, which reads the
 * period file, chooses a description and opens it through ReopenDescription. Three flags govern
 * this: startUpPending says the sequence is still wanted, startUpArmed that the next activation
 * may run it, startUpRunning that it is under way. LeaveProgram asks its questions first, then
 * writes the files and deletes the working ones.
 */
#include "app/start_up.h"

#include <filesystem>
#include <system_error>

#include "app/colour_settings.h"
#include "app/looks.h"
#include "app/period_controls.h"
#include "app/program_files.h"
#include "app/program_title.h"
#include "app/start_up_texts.h"
#include "description/description_file.h"
#include "description/description_naming.h"
#include "engine/results_output.h"
#include "toolkit/cp1252.h"
#include "toolkit/line_files.h"
#include "toolkit/native_files.h"
#include "toolkit/text.h"

namespace varek::app {
namespace {

namespace fields = description::fields;
namespace texts = start_up_texts;
using platform::Answer;
using platform::QuestionId;
using toolkit::Controls;
using toolkit::Text;

// Resolves against the current directory and folds dots in the text alone, without following
// links: ../a/x.dsc from /home/u becomes /home/a/x.dsc in internal form. If no absolute path can
// be formed, the argument comes back unchanged.
std::string absolutePath(const std::string& internalPath) {
  std::error_code error;
  const std::filesystem::path path =
      std::filesystem::absolute(toolkit::NativePath(internalPath), error);
  return error ? internalPath : toolkit::InternalPath(path.lexically_normal());
}

std::string programDirectory(const MainWindowModel& model) {
  return toolkit::WithTrailingBackslash(toolkit::InternalPath(model.ports.folders.programFolder()));
}

// Runs on scope exit, so that a failure cannot leave the sequence marked running.
struct RunningFlag {
  explicit RunningFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~RunningFlag() { flag_ = false; }
  // Not copyable: the destructor of a copy would clear the flag while the sequence is still
  // running.
  RunningFlag(const RunningFlag&) = delete;
  RunningFlag& operator=(const RunningFlag&) = delete;
  bool& flag_;
};

// Step 6 of the sequence: the description of the command line, or the last
// one used when the user says so.
void openStartUpDescription(MainWindowModel& model, const std::string& path) {
  // A path from the command line is an explicit request, so it is opened without the question.
  const bool commandLine = !model.commandLinePath.empty();
  // The directory keeps its trailing separator. Without any separator, npos + 1 wraps to 0, so the
  // directory is empty and the name is the whole path.
  const size_t separator = path.find_last_of(toolkit::kPathSeparator);
  const std::string directory = path.substr(0, separator + 1);
  const std::string name = path.substr(separator + 1);
  // 1.
  if (!commandLine &&
      platform::askOuiNon(model.ports.questions, QuestionId::StartUpLastDescription,
                          Text(texts::kReopenLastDescription, directory, name)) != Answer::Oui)
    return;
  // 2.
  model.controls.setCaption(Controls::kPleaseWaitLabel, Text(texts::kPleaseWait));
  model.controls.show(Controls::kPleaseWaitLabel, true);
  std::string descriptionDirectory = directory;
  if (!toolkit::IsDirectory(descriptionDirectory)) {
    platform::showMessage(model.ports.questions, QuestionId::StartUpDescriptionFolderMissing,
                          Text(texts::kDescriptionFolderMissing, descriptionDirectory));
    descriptionDirectory = programDirectory(model);
  }
  // The folder and the name must be in the description before ReopenDescription, because the
  // reader is given no path of its own.
  model.description.setValue(fields::dossier_description, descriptionDirectory);
  // 3.
  model.description.setDescriptionName(name);
  model.windowTitle = DescriptionWindowTitle(name);
  // 4.
  ReopenDescription(model);
  model.controls.show(Controls::kPleaseWaitLabel, false);
  // 5. Drive letters do not apply to these paths.
  if (commandLine) model.description.setValue(fields::dossier_description, directory);
}

// Until a first time grid is built, on each activation.
void startUpSequence(MainWindowModel& model) {
  // 1-2.
  ReadPeriodFile(model);
  model.showFields(model.description);
  // 3.
  const std::string path = model.commandLinePath.empty()
                               ? toolkit::ReadFileLine(ProgramSettingsPath(model), 1)
                               : absolutePath(model.commandLinePath);
  // 4.
  ApplyPalette(model);
  // 5.
  model.description.clearModified();
  // The save buttons are refreshed after each clearing of the modified mark, so that they show the
  // new state.
  RefreshSaveButtons(model);
  model.input.sourceKind = input::TSourceKind::DirectoryFiles;
  model.input.fileTable.reset();
  // 6.
  if (toolkit::IsRegularFile(path) && path != description::noDescriptionName())
    openStartUpDescription(model, path);
  // 7.
  model.StartTrackingLog();
  model.controls.show(Controls::kInputDecimalChoice, false);
  // 8.
  model.input.markedFiles.clear();
  // ReadPeriodFile sets the step unit without touching its controls; this call brings them in
  // line.
  ApplyStepUnit(model);
  ApplyOffsetLook(model);
  ApplyDriftLook(model);
  // Cleared a second time, since whatever opening the description changed is the starting state
  // and not a user's edit.
  model.description.clearModified();
  RefreshSaveButtons(model);
}

// Every false return comes before any file is written or deleted, so the program can simply go on.
bool leaveSequence(MainWindowModel& model) {
  platform::QuestionBox& questions = model.ports.questions;
  // 1.
  if (model.input.sourceKind == input::TSourceKind::Clipboard &&
      model.description.descriptionName().find("(ppp") == std::string::npos) {
    const std::string proposed =
        description::ProposeDescriptionName(model.description.descriptionName(), model.description);
    const Answer answer = platform::askOuiNonAnnuler(
        questions, QuestionId::LeaveClipboardDescription,
        Text(texts::kClipboardDescription, model.description.descriptionName(), proposed));
    // Any answer other than Oui or Non counts as Annuler and keeps the program open.
    if (answer != Answer::Oui && answer != Answer::Non) return false;
    if (answer == Answer::Oui) model.description.setDescriptionName(proposed);
    // Reached for Non as well as Oui: the description is marked modified even when it keeps its
    // current name.
    model.description.markModified();
  }
  // 2.
  const platform::ScreenSize screen = model.ports.screen.size();
  // On a 1920 by 1080 screen the pointer goes to 940, 540, just left of the centre, before the
  // question opens.
  model.ports.screen.movePointer(screen.width / 2 - 20, screen.height / 2);
  if (platform::askOuiNon(questions, QuestionId::LeaveConfirm, Text(texts::kLeave)) != Answer::Oui)
    return false;
  // 3-5.
  if (model.description.descriptionModified()) {
    engine::EngineContext context = model.engineContext();
    engine::WriteResults(context);
  }
  if (model.grid.periodModified) WritePeriodFile(model);
  // Unlike the results and the period file, the description is written whether or not it was
  // modified.
  description::WriteDescriptionFile(model.description, model);
  // 6.
  DeleteWorkingFiles(model);
  // Reached only when the writing above threw nothing; an exception there also leaves the working
  // files in place.
  return true;
}

}  // namespace

// The arguments "my" and "file.dsc" give "my file.dsc". Two spaces in a row survive only inside a
// quoted argument, since the split has already lost them otherwise.
std::string CommandLinePath(const std::vector<std::string>& arguments) {
  std::string joined;
  for (const std::string& argument : arguments) {
    if (!joined.empty()) joined += ' ';
    joined += argument;
  }
  return toolkit::fromUtf8(toolkit::TrimSpaces(joined));
}

void CreateMainWindow(MainWindowModel& model, const std::string& commandLinePath) {
  // 1.
  model.grid.startUpPending = true;
  model.startUpArmed = true;
  // 2. ApplyPalette reads the colours of lines 2 to 5, or takes the grey ones.
  model.greyPalette = ReadGreyPalette(model);
  // greyPalette has to be set first, because it decides between those two sources.
  ApplyPalette(model);
  // 4.
  model.input.sourceKind = input::TSourceKind::DirectoryFiles;
  model.description.clearModified();
  model.grid.periodModified = false;
  model.run.processingActive = false;
  // 5.
  model.commandLinePath = commandLinePath;
  // 6.
  ShowDescriptionFields(model);
  ApplyColours(model);
  ShowClickableDateCaptions(model);
  // The period file is read only at the first activation, so these labels show the texts the model
  // starts with.
  ShowPeriodTexts(model);
  ApplyStepUnit(model);
  model.controls.show(Controls::kPleaseWaitLabel, false);
}

void MainWindowActivated(MainWindowModel& model) {
  if (!model.grid.startUpPending || model.startUpRunning || !model.startUpArmed) return;
  // Disarmed before the run: startUpRunning stops an activation that arrives inside the sequence,
  // and the cleared flag stops one that arrives just after it, when startUpRunning is false again.
  model.startUpArmed = false;
  const RunningFlag running(model.startUpRunning);
  model.runHandler([&model] { startUpSequence(model); });
}

void MainWindowDeactivated(MainWindowModel& model) {
  // Arming during the sequence would let the activation that follows its end run it again.
  if (!model.startUpRunning) model.startUpArmed = true;
}

void ReopenDescription(MainWindowModel& model) {
  // 1-2.
  model.controls.busyCursor = true;
  // Dropped before the reading, so that no table built for the earlier description is kept.
  model.input.fileTable.reset();
  if (description::ReadDescriptionFile(model.description, model.ports, model.log, model) ==
      description::DescriptionFileOutcome::Done)
    ShowLastPeriodLabels(model);
  // 3.
  const std::string& data = model.description.value(fields::dossier_choisi);
  const std::string& output = model.description.value(fields::dossier_choisi_sortie);
  const std::string& own = model.description.descriptionDirectory();
  for (const auto& [label, directory] : {std::pair{Controls::kDataDirectoryLabel, data},
                                         std::pair{Controls::kDescriptionDirectoryLabel, own},
                                         std::pair{Controls::kOutputDirectoryLabel, output}}) {
    model.controls.setCaption(label, directory);
    model.controls[label].hint = directory;
  }
  // 4-5. The directory chooser opens on a missing data or output directory.
  // 6.
  const toolkit::Colour aqua = model.colours.aqua;
  // A limit that is filled in stands out in aqua; an empty one takes the ordinary background.
  const toolkit::Colour background = model.colours.background;
  model.controls[Controls::kMinNaField].background =
      model.description.value(fields::Edit_min_na).empty() ? background : aqua;
  model.controls[Controls::kMaxNaField].background =
      model.description.value(fields::Edit_max_na).empty() ? background : aqua;
  model.controls.busyCursor = false;
}

bool LeaveProgram(MainWindowModel& model) {
  // Stays false if leaveSequence throws, so a failed save does not end the program.
  bool leave = false;
  return model.runHandler([&] { leave = leaveSequence(model); }) && leave;
}

}  // namespace varek::app
