#pragma once
// The ports travel together, given to constructors; there are no singletons.
// Later ports (clipboard, launcher, sound, dialogs ...) join this bundle.

#include "platform/clock.h"
#include "platform/event_pump.h"
#include "platform/program_folders.h"
#include "platform/question_box.h"

namespace varek::platform {

struct Ports {
  QuestionBox& questions;
  const Clock& clock;
  EventPump& pump;
  const ProgramFolders& folders;
  // The computer's decimal separator ("." or ","), see localeDecimalSeparator().
  char decimalSeparator = '.';
};

}  // namespace varek::platform
