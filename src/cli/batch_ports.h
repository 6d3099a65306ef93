#pragma once
// The ports of varek-batch: a run without a window. The real clock, folders,
// spreadsheet reader and decimal separator; no event loop; a clipboard that
// stays inside the process; no program is started, no dialog is shown, no
// sound is played and the computer is never shut down: what the run would
// have opened or shown is printed instead, so that the log of a batch run
// says everything that happened.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "cli/batch_question_box.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/event_pump.h"
#include "platform/libreoffice_reader.h"
#include "platform/ports.h"
#include "platform/program_folders.h"
#include "platform/sound_output.h"

namespace varek::cli {

// Starts nothing; prints the program and its arguments; says it failed.
class PrintingLauncher final : public platform::Launcher {
 public:
  PrintingLauncher(std::ostream& out, bool quiet) : out_(out), quiet_(quiet) {}
  bool start(const std::string& program, const std::vector<std::string>& arguments) override;

 private:
  std::ostream& out_;
  bool quiet_;
};

// Every dialog is cancelled, and its title printed.
class CancellingFileDialogs final : public platform::FileDialogs {
 public:
  CancellingFileDialogs(std::ostream& out, bool quiet) : out_(out), quiet_(quiet) {}
  std::optional<std::string> openFile(const platform::FileDialogRequest& request) override;
  std::optional<std::string> saveFile(const platform::FileDialogRequest& request) override;

 private:
  std::optional<std::string> cancel(std::string_view kind,
                                    const platform::FileDialogRequest& request);
  std::ostream& out_;
  bool quiet_;
};

// Refuses every shutdown request.
class RefusingShutdown final : public platform::Shutdown {
 public:
  RefusingShutdown(std::ostream& out, bool quiet) : out_(out), quiet_(quiet) {}
  bool shutDown(const std::string& comment) override;

 private:
  std::ostream& out_;
  bool quiet_;
};

// Every port of a batch run, owned in one place; `ports()` hands them on.
// What the ports print goes to `out` (the error stream).
class BatchPorts {
 public:
  BatchPorts(AnswerMode mode, std::ostream& out, bool quiet);
  BatchPorts(const BatchPorts&) = delete;
  BatchPorts& operator=(const BatchPorts&) = delete;

  platform::Ports ports();
  BatchQuestionBox& questions() { return questions_; }

 private:
  BatchQuestionBox questions_;
  platform::SystemClock clock_;
  platform::NullEventPump pump_;
  platform::EnvironmentFolders folders_;
  platform::MemoryClipboard clipboard_;
  platform::LibreOfficeReader spreadsheets_;
  PrintingLauncher launcher_;
  CancellingFileDialogs dialogs_;
  platform::SilentOutput sound_;
  RefusingShutdown shutdown_;
  platform::CancellingColourChooser colours_;
  platform::FixedScreen screen_;
  char decimalSeparator_;
};

}  // namespace varek::cli
