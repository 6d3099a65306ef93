#pragma once
// The launcher port on QProcess: the program is started detached, with its
// arguments handed to it one by one as they are (no shell ever reads them,
// so ";", "$(...)" or quotes reach the program unchanged), and runs on after
// the window closes.

#include <QString>

#include "platform/launcher.h"

namespace varek::platform {

// The program to start: a name without "/" is looked up on PATH as it is at
// the call; a path (absolute or relative to the current folder) is taken as
// given. Empty when no executable file answers. `program` is Windows-1252.
QString findProgram(const std::string& program);

class QtLauncher final : public Launcher {
 public:
  // False when the program is not found or cannot be started; once started,
  // what it does and how it ends is its own affair.
  bool start(const std::string& program, const std::vector<std::string>& arguments) override;
};

}  // namespace varek::platform
