#pragma once
// The main window's behaviour without Qt: it owns what the window owns (the
// current description, the file table and the input state, the tracking
// log, the date parser, the visible state of the controls) and runs every
// handler, asking its questions through the ports. The Qt window is a thin
// view over it.

#include <functional>
#include <string>

#include "app/charts_window.h"
#include "app/program_colours.h"
#include "description/data_description.h"
#include "description/description_file.h"
#include "engine/engine_context.h"
#include "grid/time_grid.h"
#include "input/input_state.h"
#include "platform/ports.h"
#include "toolkit/control_states.h"
#include "toolkit/date_parser.h"
#include "toolkit/tracking_log.h"

namespace varek::app {

// The maker's page of its field and laboratory programs, where updates are
// found ("mise à jour"), until a program setting names another.
inline constexpr const char* kUpdatePageAddress = "https://varek.example.org/programmes/";

// The pickers of the period's start and end: each pair holds one full
// date-time (days since 30/12/1899); the date picker edits its date part,
// the time picker its time of day. The period's texts are in grid.period.
struct PeriodPickers {
  double start = 0;
  double end = 0;
};

// The tracking window's two sizes ("petite", "grande").
enum class TrackingWindowSize { Small, Large };

class MainWindowModel : public description::DescriptionFileHooks,
                        public input::InputHooks,
                        public engine::EngineHooks {
 public:
  MainWindowModel(const platform::Ports& ports, std::string executablePath);

  // The start of the tracking log: the program title, an empty line and the
  // computer's decimal separator.
  void StartTrackingLog();

  // Runs one handler; a failure that no operation expects (a conversion
  // error, a file that cannot be written) ends it and is shown by the error
  // report, and the program goes on. Returns false when it failed.
  bool runHandler(const std::function<void()>& handler);
  // A command that would change the file table, the grid, the results or
  // the description: refused (nothing happens) while a run is under way;
  // otherwise runs as runHandler.
  bool runCommand(const std::function<void()>& handler);

  // "Enregistrer".
  void SaveDescription();

  // The three numbered buttons.
  void ListFilesClicked();  // "1  Valider et lister les fichiers *.*"
  void BuildGridClicked();  // "<=  2-  créer la liste horodatée"
  void ProcessClicked();    // "3-    traiter ...  =>"

  input::InputContext inputContext();
  grid::GridContext gridContext();
  engine::EngineContext engineContext();

  // description::DescriptionFileHooks
  void refreshListingCaption() override;
  void refreshAfterRead(const description::TDataDescription&) override;
  void refreshSource(const description::TDataDescription&) override;
  // The period file and the program-settings file, written with the
  // description (and the period file by the run, engine::EngineHooks).
  bool periodModified() const override { return grid.periodModified; }
  void writePeriodFile() override;
  void writeProgramSettings(const description::TDataDescription&) override;

  // input::InputHooks: "Enregistrer" from the listing (the plain write in
  // the command-line run).
  void saveDescription() override;
  // input::InputHooks and engine::EngineHooks: "Enregistrer sous ...".
  void saveDescriptionAs() override;
  void showSourceKind() override;
  void showDescriptionFields() override;
  // description::DescriptionFileHooks: the save buttons' colouring.
  void refreshSaveButtons() override;
  // The file in the description's text editor (a full path).
  void openInTextEditor(const std::string& path) override;
  // engine::EngineHooks: the results writer's save, the plain write of the
  // description file, never a question in the middle of writing results.
  void writeDescription() override;

  // The command-line run answers every question itself and writes the
  // description only when an answer changed it; it never asks "Enregistrer".
  bool askBeforeSaving = true;

  platform::Ports ports;
  // The program's settings files are named after it (varek.prm, varek.2dt).
  std::string executablePath;
  std::string windowTitle;
  description::TDataDescription description;
  input::InputState input;
  toolkit::TTrackingLog log;
  toolkit::TDateParser dateParser;
  toolkit::ControlStates controls;
  grid::GridState grid;
  PeriodPickers periodPickers;
  engine::TProcessingRun run;
  engine::ProcessingResults results;
  // The charts window of the last run's results.
  ChartsWindowModel chartsWindow;

  // The description named on the command line, and the guard of the
  // start-up sequence's activations (start_up.h).
  std::string commandLinePath;
  bool startUpRunning = false;
  bool startUpArmed = true;

  // The program colours in use, the palette choice, and the colour
  // chooser's custom colours (made at its first opening, kept until the end).
  ProgramColours colours;
  bool greyPalette = false;
  platform::CustomColours customColours{};
  bool customColoursMade = false;

  // With the data between tags, the first-data-line label and field sit
  // right of the start-tag field; with a line number they take the
  // start-tag label's place. The window's layout follows this flag.
  bool firstDataLineBesideStartTag = false;
  // The tracking window's size: "petite" or "grande" checked.
  TrackingWindowSize trackingWindowSize = TrackingWindowSize::Small;
  // The web page "mise à jour" opens.
  std::string updatePageAddress = kUpdatePageAddress;
  // The last fault of a time-zone field shown as the field was left, so that
  // one text is said once (zone_fields.h).
  std::string zoneFaultShown;
};

}  // namespace varek::app
