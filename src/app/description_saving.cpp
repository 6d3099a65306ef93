#include "app/description_saving.h"

#include "app/description_saving_texts.h"
#include "app/looks.h"
#include "app/program_files.h"
#include "app/start_up.h"
#include "description/description_file.h"
#include "description/description_naming.h"
#include "toolkit/line_files.h"
#include "toolkit/text.h"

namespace varek::app {

namespace fields = description::fields;
namespace texts = description_saving_texts;

namespace {

bool isClipboardMask(const MainWindowModel& model) {
  return model.description.value(fields::Edit_masque) == "ppp";
}

platform::FileDialogRequest saveRequest(const MainWindowModel& model, SaveAsOrigin origin) {
  const std::string& name = model.description.descriptionName();
  platform::FileDialogRequest request;
  request.directory = model.description.descriptionDirectory();
  request.filter = toolkit::Text(texts::kDescriptionFilter);
  request.confirmOverwrite = true;
  if (origin == SaveAsOrigin::NewDescription) {
    request.title = toolkit::Text(texts::kNewDescriptionTitle);
    request.proposedName = name;
  } else {
    request.title = toolkit::Text(texts::kSaveAsTitle);
    request.proposedName = description::ProposeDescriptionName(name, model.description);
  }
  if (isClipboardMask(model)) request.proposedName = "ppp.dsc";
  return request;
}

// The chosen name, with ".dsc" added unless it holds ".DSC" in any case.
std::string withExtension(std::string name) {
  if (toolkit::UpperCase(name).find(".DSC") == std::string::npos) name += ".dsc";
  return name;
}

}  // namespace

void SaveDescriptionAs(MainWindowModel& model, SaveAsOrigin origin) {
  const std::optional<std::string> chosen =
      model.ports.dialogs.saveFile(saveRequest(model, origin));
  if (!chosen) {
    ShowDescriptionName(model);  // the name as it was
    return;
  }
  const size_t separator = chosen->find_last_of(toolkit::kPathSeparator);
  const std::string directory = chosen->substr(0, separator + 1);
  model.description.setValue(fields::dossier_description, directory);
  model.description.setDescriptionName(withExtension(chosen->substr(separator + 1)));
  if (!isClipboardMask(model))
    toolkit::WriteTextFile(directory + model.description.descriptionName(),
                           ProgramSettingsPath(model));
  // Written while modified, so that the program settings take the colours
  // too; the write shows the name and the save buttons, the reopening the
  // directories.
  model.description.markModified();
  description::WriteDescriptionFile(model.description, model);
  ReopenDescription(model);
}

}  // namespace varek::app
