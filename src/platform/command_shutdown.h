#pragma once
// The shutdown port on Linux: the system's "shutdown" program, looked up by
// name on PATH through the launcher (never by an absolute path), asked to
// halt and power off in one minute, with the comment as the message it sends
// to the users:
//   shutdown -h +1 "L'ordinateur va s'arrêter dans une minute..."
// The one-minute delay leaves "shutdown -c" to the user who wants to keep
// the computer on. The launcher starts it detached, never through a shell.

#include <string>
#include <vector>

#include "platform/launcher.h"
#include "platform/shutdown.h"

namespace varek::platform {

inline constexpr const char* kShutdownProgram = "shutdown";

// The arguments of the shutdown program for a comment (Windows-1252, kept
// as one argument whatever it holds).
std::vector<std::string> shutdownArguments(const std::string& comment);

class CommandShutdown final : public Shutdown {
 public:
  explicit CommandShutdown(Launcher& launcher) : launcher_(launcher) {}
  // False when the program is missing or cannot be started; a user the
  // system does not let shut the computer down sees its refusal only in the
  // program's own output.
  bool shutDown(const std::string& comment) override;

 private:
  Launcher& launcher_;
};

}  // namespace varek::platform
