#pragma once
// Every port of the window, owned in one place; `ports()` hands them on.
// The real implementations: questions as message boxes, the computer's
// clock, the Qt event loop, the per-user folders, the system clipboard,
// LibreOffice for workbooks, detached programs, the file and colour dialogs,
// the sound card, the "shutdown" program, the screen, and the locale's
// decimal separator.
//
// Made once the QApplication exists (it sets the locale the decimal
// separator is read from) and before the window, which takes the ports;
// once the window exists, setParentWindow makes it the parent of the
// questions and dialogs and the screen they are measured on.

#include <QWidget>
#include <memory>

#include "platform/clock.h"
#include "platform/command_shutdown.h"
#include "platform/libreoffice_reader.h"
#include "platform/ports.h"
#include "platform/program_folders.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_colour_chooser.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_launcher.h"
#include "platform/qt/qt_question_box.h"
#include "platform/qt/qt_screen.h"
#include "platform/qt/qt_sound_output.h"

namespace varek::platform {

class QtPorts {
 public:
  QtPorts();
  ~QtPorts();
  QtPorts(const QtPorts&) = delete;
  QtPorts& operator=(const QtPorts&) = delete;

  // The window the questions and dialogs open over (none: over no window).
  void setParentWindow(QWidget* window);

  Ports ports();
  const EnvironmentFolders& folders() const { return folders_; }

 private:
  QtQuestionBox questions_;
  SystemClock clock_;
  std::unique_ptr<EventPump> pump_;
  EnvironmentFolders folders_;
  QtClipboard clipboard_;
  LibreOfficeReader spreadsheets_;
  QtLauncher launcher_;
  QtFileDialogs dialogs_;
  QtSoundOutput sound_;
  CommandShutdown shutdown_;
  QtColourChooser colours_;
  QtScreen screen_;
  char decimalSeparator_;
};

}  // namespace varek::platform
