#pragma once
// The program's start and end: the creation of the main window, the start-up
// sequence run on each activation until a first time grid is built, the
// reopening of a description, and leaving the program.

#include <string>
#include <vector>

#include "app/main_window_model.h"

namespace varek::app {

// All command-line arguments joined with single spaces, trimmed: an
// unquoted path with spaces is rebuilt. Empty without arguments.
std::string CommandLinePath(const std::vector<std::string>& arguments);

// The creation steps, once, before the window is shown.
void CreateMainWindow(MainWindowModel& model, const std::string& commandLinePath);
// The window was activated: runs the start-up sequence while it is pending,
// never inside itself (closing one of its questions activates the window).
void MainWindowActivated(MainWindowModel& model);
// Reads the description again and checks its directories.
void ReopenDescription(MainWindowModel& model);
// "exit" and Escape: true when the program is to end.
bool LeaveProgram(MainWindowModel& model);

}  // namespace varek::app
