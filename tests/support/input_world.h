#pragma once
// Everything an input workflow runs in, scripted: a description at its
// defaults, the input state, the tracking log, the date parser, the
// controls, the fake ports and hooks that record what was asked of the
// window. Data directories are made below the temporary home.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "description/data_description.h"
#include "input/input_state.h"
#include "support/fake_ports.h"
#include "support/log_lines.h"
#include "toolkit/control_states.h"
#include "toolkit/cp1252.h"
#include "toolkit/date_parser.h"
#include "toolkit/native_files.h"
#include "toolkit/tracking_log.h"

namespace varek::test {

class RecordingInputHooks final : public input::InputHooks {
 public:
  int saves = 0;
  int savesAs = 0;
  int fieldsShown = 0;
  int sourceKindsShown = 0;
  std::vector<std::string> openedInEditor;
  bool workingCopiesKept = true;

  void saveDescription() override { ++saves; }
  void saveDescriptionAs() override { ++savesAs; }
  void openInTextEditor(const std::string& path) override { openedInEditor.push_back(path); }
  void showDescriptionFields() override { ++fieldsShown; }
  void showSourceKind() override { ++sourceKindsShown; }
  bool keepsWorkingCopies() const override { return workingCopiesKept; }
};

struct InputWorld {
  FakePorts fakes;
  description::TDataDescription description{
      description::makeDefaultContext(fakes.folders, fakes.clock)};
  input::InputState input;
  toolkit::TTrackingLog log;
  toolkit::TDateParser dateParser{log, fakes.clock};
  toolkit::ControlStates controls;
  RecordingInputHooks hooks;
  input::InputContext context{description, input, log, dateParser, controls, fakes.ports(), hooks};

  InputWorld() {
    description.resetToDefaults(description::makeDefaultContext(fakes.folders, fakes.clock));
    description.setDescriptionName("essai.dsc");
  }

  // A data directory below the home, set as the description's "dossier_choisi".
  std::string useDataDirectory(const std::string& relativeUtf8 = "data") {
    const std::string directory = fakes.home.text() + toolkit::fromUtf8(relativeUtf8) + "/";
    std::filesystem::create_directories(toolkit::NativePath(directory));
    description.setValue(description::fields::dossier_choisi, directory);
    return directory;
  }
  // Writes a data file (raw bytes) below the data directory.
  std::string writeDataFile(const std::string& relativeUtf8Name, const std::string& bytes) {
    return fakes.home.writeFile("data/" + relativeUtf8Name, bytes);
  }
  // A description field set from UTF-8 text, and read back as UTF-8.
  void set(description::Field key, const std::string& utf8) {
    description.setValue(key, toolkit::fromUtf8(utf8));
  }
  std::string field(description::Field key) const {
    return toolkit::toUtf8(description.value(key));
  }
  // The tracking log's lines, converted to UTF-8.
  std::vector<std::string> logLines() const { return Utf8LogLines(log); }
  // Whether the log holds the line, and how many of its lines start with the prefix.
  bool logHas(const std::string& utf8) const {
    const std::vector<std::string> lines = logLines();
    return std::find(lines.begin(), lines.end(), utf8) != lines.end();
  }
  int logCount(const std::string& prefix) const {
    int n = 0;
    for (const std::string& line : logLines()) n += line.rfind(prefix, 0) == 0;
    return n;
  }
};

}  // namespace varek::test
