#pragma once
// The keys and the mouse of the main window, as the app layer sees them.

#include "app/main_window_model.h"

namespace varek::app {

// The keys the window acts on; any other key is Other.
enum class Key { Escape, Delete, Other };

// Any key pressed: cancels the shutdown count-down of a finished run.
void KeyPressed(MainWindowModel& model);
// A key released: Escape leaves the program (true when it is to end); the
// save buttons' colouring is refreshed.
bool KeyReleased(MainWindowModel& model, Key key);
// A mouse button pressed in the window.
void MousePressed(MainWindowModel& model);

}  // namespace varek::app
