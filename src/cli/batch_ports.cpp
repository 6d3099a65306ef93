/*
 * Answers requests to open a program, choose a file or shut down with a failure or an empty
 * result, after printing what was asked. `quiet` drops the printed line and never changes the
 * answer, so the caller takes the same path either way. BatchPorts hands one stream and one
 * `quiet` to the question box and these three ports; they keep a reference to the stream, which
 * must outlive them.
 */
#include "cli/batch_ports.h"

#include <ostream>

#include "cli/batch_ports_texts.h"
#include "platform/decimal_separator.h"
#include "toolkit/cp1252.h"

namespace varek::cli {

bool PrintingLauncher::start(const std::string& program,
                             const std::vector<std::string>& arguments) {
  if (quiet_) return false;
  // This text has no line end of its own, unlike the other two, so the arguments can follow on the
  // same line.
  out_ << toolkit::TextUtf8(batch_ports_texts::kNotOpened, toolkit::toUtf8(program));
  for (const std::string& argument : arguments) out_ << " " << toolkit::toUtf8(argument);
  out_ << "\n";
  out_.flush();
  return false;
}

std::optional<std::string> CancellingFileDialogs::openFile(
    const platform::FileDialogRequest& request) {
  return cancel("ouverture", request);
}

std::optional<std::string> CancellingFileDialogs::saveFile(
    const platform::FileDialogRequest& request) {
  return cancel("enregistrement", request);
}

// `kind` is set after "d'" in the French text, so it must start with a vowel sound, and it is
// printed without conversion.
std::optional<std::string> CancellingFileDialogs::cancel(
    std::string_view kind, const platform::FileDialogRequest& request) {
  if (!quiet_) {
    out_ << toolkit::TextUtf8(batch_ports_texts::kDialogCancelled, kind,
                              toolkit::toUtf8(request.title));
    out_.flush();
  }
  return std::nullopt;
}

bool RefusingShutdown::shutDown(const std::string& comment) {
  if (!quiet_) {
    out_ << toolkit::TextUtf8(batch_ports_texts::kShutdownRefused, toolkit::toUtf8(comment));
    out_.flush();
  }
  return false;
}

BatchPorts::BatchPorts(AnswerMode mode, std::ostream& out, bool quiet)
    : questions_(mode, out, quiet),
      launcher_(out, quiet),
      dialogs_(out, quiet),
      shutdown_(out, quiet),
      decimalSeparator_(platform::localeDecimalSeparator()) {}

platform::Ports BatchPorts::ports() {
  return platform::Ports{questions_,       clock_,   pump_,  folders_,  clipboard_, spreadsheets_,
                         launcher_,        dialogs_, sound_, shutdown_, colours_,   screen_,
                         decimalSeparator_};
}

}  // namespace varek::cli
