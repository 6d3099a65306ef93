#include "app/window_commands.h"

namespace varek::app {

void OpenInEditor(MainWindowModel&, const std::string&, const std::string&) {}
void OpenManual(MainWindowModel&) {}
void OpenUpdatePage(MainWindowModel&) {}
void EditResultClicked(MainWindowModel&) {}
void TrackingFileClicked(MainWindowModel&) {}
void ValuesOnlyClicked(MainWindowModel&) {}
void StopClicked(MainWindowModel&) {}
void SavePartialClicked(MainWindowModel&) {}

}  // namespace varek::app
