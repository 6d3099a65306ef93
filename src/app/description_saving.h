#pragma once
// "Enregistrer sous ...": the description saved under a name the user
// chooses in the save dialog, then read back. A cancelled dialog changes
// nothing.

#include "app/main_window_model.h"

namespace varek::app {

enum class SaveAsOrigin {
  SaveAs,          // "Enregistrer sous ...": proposes a name coding the layout
  NewDescription,  // "Nouveau": proposes the current name
};

void SaveDescriptionAs(MainWindowModel& model, SaveAsOrigin origin = SaveAsOrigin::SaveAs);

}  // namespace varek::app
