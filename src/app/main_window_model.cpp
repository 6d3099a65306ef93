/*
 * Turns the window's clicks and the callbacks of the working code into calls on one model. A
 * numbered button goes through runCommand, which refuses it during a run, then runHandler, which
 * reports a VarekError. Inside, a context built from the model's members is handed to the listing,
 * grid or engine code. That code comes back through the hook methods further down, which redraw
 * controls or write files. The three kinds of work get the same log, controls and stop flag, so
 * what one leaves there concerns the next.
 */
#include "app/main_window_model.h"

#include "app/app_texts.h"
#include "app/description_saving.h"
#include "app/looks.h"
#include "app/period_controls.h"
#include "app/program_files.h"
#include "app/program_title.h"
#include "app/window_commands.h"
#include "engine/processing_run.h"
#include "grid/time_grid.h"
#include "input/sources.h"
#include "platform/question_box.h"
#include "toolkit/errors.h"
#include "toolkit/text.h"

namespace varek::app {

using toolkit::Controls;
namespace fields = description::fields;

// dateParser is built on log, so log must stay declared before it in the class: members are built
// in declaration order, whatever the order of this list.
MainWindowModel::MainWindowModel(const platform::Ports& ports, std::string executablePath)
    : ports(ports),
      executablePath(executablePath),
      windowTitle(StartWindowTitle(executablePath)),
      description(description::makeDefaultContext(ports.folders, ports.clock)),
      dateParser(log, ports.clock) {
  controls.show(Controls::kColourPanel, false);  // shown by "couleurs" only
  controls.setCaption(Controls::kResultNameLabel, kNoResultName);
  // "stop" stops nothing before the first run.
  controls[Controls::kStopButton].textColour = toolkit::kGrey;
}

void MainWindowModel::StartTrackingLog() {
  log.ClearTrackingLog();
  log.AddTrackingLine(ProgramTitle());
  log.AddTrackingLine("");
  const char separator = ports.decimalSeparator;
  // The first piece is made a std::string because adding a char to a plain literal would move a
  // pointer instead of appending. A separator other than '.' is announced as "virgule".
  log.AddTrackingLine(std::string("ORDINATEUR  DecimalSeparator  ") + separator + "  " +
                      (separator == '.' ? " point" : " virgule"));
}

// Only VarekError and its derived types are caught here; other exceptions go on to the caller.
// Nothing is rolled back: what the handler changed before it failed stays changed.
bool MainWindowModel::runHandler(const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const toolkit::VarekError& error) {
    // A handler that failed halfway may have left the busy cursor on, and the message below waits
    // for the user.
    controls.busyCursor = false;
    platform::showMessage(ports.questions, platform::QuestionId::HandlerFailed, error.what(),
                          platform::QuestionKind::Error);
    return false;
  }
}

// False covers both a refusal and a failure, and only the failure shows a message.
bool MainWindowModel::runCommand(const std::function<void()>& handler) {
  if (run.processingActive) return false;
  return runHandler(handler);
}

void MainWindowModel::SaveDescription() {
  if (!description.descriptionChosen()) return;  // "Enregistrer sous ..." comes with its own flow
  const std::string question =
      description.descriptionModified()
          ? toolkit::Text(app_texts::kSaveModifiedDescription, description.descriptionDirectory(),
                          description.descriptionName())
          : toolkit::Text(app_texts::kSaveDescription, description.descriptionDirectory(),
                          description.descriptionName());
  // "Oui" writes even an unmodified description, since the question is asked in both cases. "Non"
  // keeps the changed values in memory but drops the flag, so they no longer count as unsaved.
  // Another answer leaves everything as it was.
  switch (platform::askOuiNonAnnuler(ports.questions, platform::QuestionId::SaveDescription,
                                     question, platform::QuestionKind::Confirmation)) {
    case platform::Answer::Oui:
      description::applyHeadingLineRule(description);
      description.markModified();
      description::WriteDescriptionFile(description, *this);
      break;
    case platform::Answer::Non:
      description.clearModified();
      break;
    default:
      break;
  }
}

// Differs from SaveDescription only by the case of its first letter. With askBeforeSaving off, it
// skips the heading-line rule and leaves an unmodified description unwritten.
void MainWindowModel::saveDescription() {
  if (askBeforeSaving) {
    SaveDescription();
  } else if (description.descriptionModified()) {
    description::WriteDescriptionFile(description, *this);
  }
}

void MainWindowModel::saveDescriptionAs() {
  SaveDescriptionAs(*this);
}

void MainWindowModel::writeDescription() {
  description::WriteDescriptionFile(description, *this);
}

void MainWindowModel::openInTextEditor(const std::string& path) {
  OpenInEditor(*this, "", path);
}

void MainWindowModel::ListFilesClicked() {
  runCommand([this] {
    auto context = inputContext();
    input::ListFiles(context);
  });
}

void MainWindowModel::BuildGridClicked() {
  runCommand([this] {
    // "stop" stays active after a listing: a stop answered since then, with
    // nothing running, must not cut this grid short at its first line.
    input.stopRequested = false;
    auto context = gridContext();
    grid::SpeedButton_creer_listes_date_cleanClick(context);
  });
  // Outside the command, so it also runs after a refusal or a failure.
  ShowPeriodTexts(*this);  // a corrected period shows in the pickers
}

void MainWindowModel::ProcessClicked() {
  runCommand([this] {
    // Set inside the command, so that a click refused during a run does not resize the window.
    trackingWindowSize = TrackingWindowSize::Large;  // a run shows its account large
    auto context = engineContext();
    engine::StartProcessing(context);
  });
  ShowPeriodTexts(*this);
}

input::InputContext MainWindowModel::inputContext() {
  return input::InputContext{description, input, log, dateParser, controls, ports, *this};
}

grid::GridContext MainWindowModel::gridContext() {
  return grid::GridContext{grid, log, controls, input.progress, input.stopRequested, ports};
}

engine::EngineContext MainWindowModel::engineContext() {
  return engine::EngineContext{description, input,    grid,  run,   results, log,
                               dateParser,  controls, ports, *this, *this};
}

void MainWindowModel::showSourceKind() {
  ShowSourceKind(*this);
}

void MainWindowModel::showDescriptionFields() {
  ShowDescriptionFields(*this);
}

void MainWindowModel::refreshSaveButtons() {
  ShowDescriptionName(*this);
  RefreshSaveButtons(*this);
}

void MainWindowModel::refreshListingCaption() {
  controls.setCaption(
      Controls::kListingButton,
      input::ListingButtonCaption(input.sourceKind, description.value(fields::Edit_masque)));
}

// The argument is ignored: the redraw works on the model's own description, which must already
// hold the values read.
void MainWindowModel::refreshAfterRead(const description::TDataDescription&) {
  controls.setCaption(Controls::kHeadingsField, "");
  ShowDescriptionFields(*this);
  ApplyOffsetLook(*this);
  ApplyDriftLook(*this);
  RefreshHeadingsPreview(*this);
  auto context = inputContext();
  input::DeriveSourceKind(context);
}

void MainWindowModel::writePeriodFile() {
  WritePeriodFile(*this);
}

void MainWindowModel::writeProgramSettings(const description::TDataDescription&) {
  WriteColours(*this);
}

// The directory is listed again with the stored directory and mask, and only its count and first
// name are shown. A workbook needs no step here.
void MainWindowModel::refreshSource(const description::TDataDescription&) {
  auto context = inputContext();
  switch (input.sourceKind) {
    case input::TSourceKind::Clipboard:
      input::ImportClipboard(context);
      break;
    case input::TSourceKind::DirectoryFiles: {
      const auto listing = input::ListDataFiles(context, description.value(fields::dossier_choisi),
                                                description.value(fields::Edit_masque));
      controls.setCaption(Controls::kDirectoryCountLabel, std::to_string(listing.count));
      controls.setCaption(Controls::kFileNameLabel, listing.firstFileName);
      break;
    }
    case input::TSourceKind::ExcelSheet:
      break;
  }
}

}  // namespace varek::app
