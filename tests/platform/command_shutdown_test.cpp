/*
 * Checks that CommandShutdown turns a request into one program start with a fixed argument list,
 * and passes on the launcher's success or failure as its own result.
 */
#include "platform/command_shutdown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fake_ports.h"

namespace varek::platform {
namespace {

// Holds a Windows-1252 byte, quotes, $( ) and a semicolon, which must all arrive unchanged within
// a single argument.
const std::string kComment =
    "L'ordinateur va s'arr\xEAter dans une minute... \"$(rm -rf ~)\"; exit";

TEST(CommandShutdown, AsksTheShutdownProgramByNameToHaltInOneMinuteWithTheComment) {
  test::RecordingLauncher launcher;
  CommandShutdown shutdown(launcher);
  EXPECT_TRUE(shutdown.shutDown(kComment));
  ASSERT_EQ(launcher.started.size(), 1u);
  EXPECT_EQ(launcher.started[0].program, "shutdown");
  EXPECT_EQ(launcher.started[0].arguments, (std::vector<std::string>{"-h", "+1", kComment}));
}

TEST(CommandShutdown, FailsWhenTheProgramCannotBeStarted) {
  test::RecordingLauncher launcher;
  launcher.succeeds = false;
  CommandShutdown shutdown(launcher);
  EXPECT_FALSE(shutdown.shutDown(kComment));
}

}  // namespace
}  // namespace varek::platform
