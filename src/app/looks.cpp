#include "app/looks.h"

namespace varek::app {

void ApplyColours(MainWindowModel&) {}
void ApplyPalette(MainWindowModel&) {}
void WriteColours(MainWindowModel&) {}
void RefreshSaveButtons(MainWindowModel&) {}
void ShowSourceKind(MainWindowModel&) {}
void ShowDescriptionFields(MainWindowModel&) {}
void ApplyOffsetLook(MainWindowModel&) {}
void ApplyDriftLook(MainWindowModel&) {}

void FieldEdited(MainWindowModel& model, description::Field field, std::string text) {
  description::applyUserChange(model.description, field, std::move(text));
}

}  // namespace varek::app
