/*
 * Builds the shutdown program's argument list and hands it to the launcher, whose answer is
 * returned as it is.
 */
#include "platform/command_shutdown.h"

namespace varek::platform {

std::vector<std::string> shutdownArguments(const std::string& comment) {
  return {"-h", "+1", comment};
}

bool CommandShutdown::shutDown(const std::string& comment) {
  return launcher_.start(kShutdownProgram, shutdownArguments(comment));
}

}  // namespace varek::platform
