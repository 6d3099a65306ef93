#include "app/window_commands.h"

#include <vector>

#include "app/looks.h"
#include "app/window_commands_texts.h"
#include "description/data_description.h"
#include "description/description_texts.h"
#include "engine/processing_run.h"
#include "input/input_state.h"
#include "platform/question_box.h"
#include "toolkit/errors.h"
#include "toolkit/native_files.h"
#include "toolkit/text.h"

namespace varek::app {

namespace fields = description::fields;
namespace texts = window_commands_texts;
using platform::QuestionId;
using toolkit::Controls;
using toolkit::Text;

namespace {

constexpr std::string_view kNotepadPlusPlus = "notepad++.exe";
constexpr std::string_view kOnTop = "-alwaysOnTop";
constexpr std::size_t kMostParameterCharacters = 255;

// The editor field split into its program and its parameters (from the
// first " -", at most 255 characters). Notepad++ without "-alwaysOnTop" is
// placed at the screen's centre, on top; whatever stood before its name in
// the field is dropped.
struct EditorCommand {
  std::string program;
  std::string parameters;
};

EditorCommand EditorCommandFor(std::string field, platform::ScreenSize screen) {
  if (field.find(kNotepadPlusPlus) != std::string::npos && field.find(kOnTop) == std::string::npos)
    field = std::string(kNotepadPlusPlus) + " -x" + std::to_string(screen.width / 2 + 100) + " -y" +
            std::to_string(screen.height / 2 + 100) + " " + std::string(kOnTop);
  EditorCommand command;
  const std::size_t dash = field.find(" -");
  if (dash == std::string::npos) {
    command.program = toolkit::TrimSpaces(field);
  } else {
    command.program = toolkit::TrimSpaces(std::string_view(field).substr(0, dash));
    command.parameters = field.substr(dash, kMostParameterCharacters);
  }
  return command;
}

// The parameters as a command line splits them: at spaces and tabs, a
// double-quoted stretch kept whole, without its quotes.
std::vector<std::string> SplitParameters(std::string_view parameters) {
  std::vector<std::string> arguments;
  std::string current;
  bool inWord = false, quoted = false;
  for (const char c : parameters) {
    if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (inWord) arguments.push_back(current);
      current.clear();
      inWord = false;
    } else {
      current += c;
      inWord = true;
    }
  }
  if (inWord) arguments.push_back(current);
  return arguments;
}

// The editor that a description at its defaults names.
std::string DefaultEditor() {
  return std::string(description::fieldSpec(fields::Edit_name_prog_blocnote).defaultText);
}

// The answer Oui of the editor's question: the field changed as a user's
// edit changes it.
void UseDefaultEditor(MainWindowModel& model) {
  const description::UserChangeEffects effects = description::applyUserChange(
      model.description, fields::Edit_name_prog_blocnote, DefaultEditor());
  if (effects.refreshesSaveButtons) RefreshSaveButtons(model);
}

std::string InFolder(const std::filesystem::path& folder, std::string_view name) {
  std::string path = toolkit::InternalPath(folder);
  if (path.empty() || path.back() != toolkit::kPathSeparator) path += toolkit::kPathSeparator;
  return path + std::string(name);
}

// The name Label21 shows, empty while no result file was written.
std::string ShownResultName(const MainWindowModel& model) {
  const std::string& name = model.controls.caption(Controls::kResultNameLabel);
  return name == kNoResultName ? std::string() : name;
}

std::string OutputDirectory(const MainWindowModel& model) {
  return model.description.value(fields::dossier_choisi_sortie);
}

}  // namespace

void OpenInEditor(MainWindowModel& model, const std::string& directory, const std::string& name) {
  const std::string& field = model.description.value(fields::Edit_name_prog_blocnote);
  const EditorCommand command = EditorCommandFor(field, model.ports.screen.size());
  std::vector<std::string> arguments{directory + name};
  for (std::string& parameter : SplitParameters(command.parameters))
    arguments.push_back(std::move(parameter));
  if (!command.program.empty() && model.ports.launcher.start(command.program, arguments)) return;
  if (platform::askOuiNon(model.ports.questions, QuestionId::EditorNotStarted,
                          Text(texts::kEditorNotStarted, field, DefaultEditor()),
                          platform::QuestionKind::Error) == platform::Answer::Oui)
    UseDefaultEditor(model);
}

void OpenManual(MainWindowModel& model) {
  model.runHandler([&model] {
    const std::string manual = InFolder(model.ports.folders.programFolder(), kManualName);
    if (!toolkit::EntryExists(manual)) {
      platform::showMessage(model.ports.questions, QuestionId::ManualMissing,
                            Text(texts::kManualMissing, manual));
      return;
    }
    if (!model.ports.launcher.start(std::string(kDesktopOpener), {manual}))
      platform::showMessage(model.ports.questions, QuestionId::ManualReaderMissing,
                            Text(texts::kManualReaderMissing));
  });
}

void OpenUpdatePage(MainWindowModel& model) {
  // The page opens in the browser or it does not: nothing more to say.
  model.runHandler([&model] {
    model.ports.launcher.start(std::string(kDesktopOpener), {model.updatePageAddress});
  });
}

void EditResultClicked(MainWindowModel& model) {
  model.runHandler([&model] {
    const std::string name = ShownResultName(model);
    if (!name.empty()) OpenInEditor(model, "", OutputDirectory(model) + name);
  });
}

void TrackingFileClicked(MainWindowModel& model) {
  model.runHandler([&model] {
    const std::string name = ShownResultName(model);
    if (name.empty()) return;
    // The results writer names it after the result file, with ".TXT"; an
    // older one may differ in letter case only.
    const std::string directory = OutputDirectory(model);
    OpenInEditor(model, "", directory + toolkit::FindCaseBlind(directory, name + ".TXT"));
  });
}

void ValuesOnlyClicked(MainWindowModel& model) {
  model.runHandler([&model] {
    const engine::TResultLines& lines = model.results.lines;
    if (lines.empty()) return;
    const std::string path = InFolder(model.ports.folders.workFolder(), "~tmp.txt");
    // Overwritten now: a listing under way must not put its copy back.
    model.input.deferredCopies.erase(input::WorkingFilePath(model.ports, "~tmp.txt"));
    std::string text;
    if (!toolkit::WriteWholeFile(path, lines.valuesText()) || !toolkit::ReadWholeFile(path, text))
      throw toolkit::FileError(Text(description::description_texts::kCannotWrite, path));
    toolkit::ControlStates& controls = model.controls;
    controls.setCaption(Controls::kValuesViewControl, text);
    // A clipboard source keeps its text: the user may list it again.
    if (model.input.sourceKind != input::TSourceKind::Clipboard)
      model.ports.clipboard.setText(text);
    controls.show(Controls::kResultViewControl, false);
    controls.show(Controls::kValuesViewControl, true);
    platform::showMessage(model.ports.questions, QuestionId::ValuesCopied,
                          Text(texts::kValuesCopied), platform::QuestionKind::Information);
  });
}

void StopClicked(MainWindowModel& model) {
  model.runHandler([&model] {
    engine::EngineContext context = model.engineContext();
    engine::RequestStop(context);
  });
}

void SavePartialClicked(MainWindowModel& model) {
  model.runHandler([&model] {
    engine::EngineContext context = model.engineContext();
    engine::SavePartialResults(context);
  });
}

}  // namespace varek::app
