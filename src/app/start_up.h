#pragma once
// The program's start and end: the creation of the main window, the start-up
// sequence run on each activation until a first time grid is built, the
// reopening of a description, and leaving the program.
//
// Activations: a message box takes the activation from the window while it
// is shown and gives it back when it closes, inside its own event loop or
// just after. Those activations must not run the sequence again (a "Non"
// would be asked for ever), so an activation runs it only when the window
// came back from elsewhere: MainWindowDeactivated arms the next activation,
// and the window calls it when it loses the activation to another program
// or another window of its own, never to one of its message boxes. The user
// who answered "Non" is asked again the next time he comes back.

#include <string>
#include <vector>

#include "app/main_window_model.h"

namespace varek::app {

// All command-line arguments (UTF-8) joined with single spaces, trimmed,
// as an internal path: an unquoted path with spaces is rebuilt. Empty
// without arguments.
std::string CommandLinePath(const std::vector<std::string>& arguments);

// The creation steps, once, before the window is shown: the start-up flag,
// the colours and the palette of the program-settings file, the initial
// state, the command-line path, the looks of the controls.
void CreateMainWindow(MainWindowModel& model, const std::string& commandLinePath);
// The window was activated: runs the start-up sequence while it is pending,
// never inside itself (closing one of its questions activates the window).
void MainWindowActivated(MainWindowModel& model);
// The window lost the activation to something else than a message box.
void MainWindowDeactivated(MainWindowModel& model);
// Reads the description again and checks its directories.
void ReopenDescription(MainWindowModel& model);
// "exit" and Escape: true when the program is to end.
bool LeaveProgram(MainWindowModel& model);

}  // namespace varek::app
