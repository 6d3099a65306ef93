/*
 * Records key presses in the model and refreshes the save buttons on key releases and mouse
 * presses.
 */
#include "app/window_keys.h"

#include "app/looks.h"
#include "app/start_up.h"

namespace varek::app {

void KeyPressed(MainWindowModel& model) {
  model.run.keyPressed = true;
}

bool KeyReleased(MainWindowModel& model, Key key) {
  // An Escape that LeaveProgram turns down goes on to the refresh like other keys.
  if (key == Key::Escape && LeaveProgram(model)) return true;
  RefreshSaveButtons(model);
  return false;
}

void MousePressed(MainWindowModel& model) {
  RefreshSaveButtons(model);
}

}  // namespace varek::app
