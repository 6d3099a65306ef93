#pragma once
// The ports travel together, given to constructors; there are no singletons.

#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/colour_chooser.h"
#include "platform/event_pump.h"
#include "platform/file_dialogs.h"
#include "platform/launcher.h"
#include "platform/program_folders.h"
#include "platform/question_box.h"
#include "platform/screen.h"
#include "platform/shutdown.h"
#include "platform/sound_output.h"
#include "platform/spreadsheet_reader.h"

namespace varek::platform {

struct Ports {
  QuestionBox& questions;
  const Clock& clock;
  EventPump& pump;
  const ProgramFolders& folders;
  Clipboard& clipboard;
  SpreadsheetReader& spreadsheets;
  Launcher& launcher;
  FileDialogs& dialogs;
  SoundOutput& sound;
  Shutdown& shutdown;
  ColourChooser& colours;
  Screen& screen;
  // The computer's decimal separator ("." or ","), see localeDecimalSeparator().
  char decimalSeparator = '.';

  // The same ports with another event pump.
  Ports withPump(EventPump& other) const {
    return Ports{questions, clock, other,    folders, clipboard, spreadsheets,    launcher,
                 dialogs,   sound, shutdown, colours, screen,    decimalSeparator};
  }
};

}  // namespace varek::platform
