#include "app/start_up.h"

namespace varek::app {

std::string CommandLinePath(const std::vector<std::string>&) {
  return {};
}
void CreateMainWindow(MainWindowModel&, const std::string&) {}
void MainWindowActivated(MainWindowModel&) {}
void ReopenDescription(MainWindowModel&) {}
bool LeaveProgram(MainWindowModel&) {
  return true;
}

}  // namespace varek::app
