/*
 * Starts recording programs through the Qt launcher and compares the arguments they received with
 * those given. It also checks the lookup, where a bare name is searched on PATH and a path is
 * taken as it stands, and the shutdown command built on the launcher. Recorders are added before a
 * start and read after it, in folders that belong to the fixture.
 */
#include "platform/qt/qt_launcher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/command_shutdown.h"
#include "support/fake_ports.h"
#include "support/qt_application.h"
#include "support/recording_program.h"

namespace varek::platform {
namespace {

QString qtPath(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

class QtLauncherTest : public ::testing::Test {
 protected:
  void SetUp() override { test::ensureQApplication(); }
  test::TempHome home_;
  // Built from home_, so it must stay declared after it.
  test::RecordingPath path_{home_.path()};
};

TEST_F(QtLauncherTest, FindsANameOnPathAndTakesAPathAsGiven) {
  const std::filesystem::path recorder = path_.addRecorder("editeur");
  const std::string notExecutable = home_.writeFile("notes.txt", "texte");
  EXPECT_EQ(findProgram("editeur"), qtPath(recorder));
  EXPECT_EQ(findProgram(recorder.string()), qtPath(recorder));
  EXPECT_EQ(findProgram("absent"), QString());
  EXPECT_EQ(findProgram(""), QString());
  EXPECT_EQ(findProgram(notExecutable), QString()) << "a file that is not a program";
  EXPECT_EQ(findProgram((home_.path() / "absent").string()), QString());
  EXPECT_EQ(findProgram("notes.txt"), QString()) << "only PATH is searched for a name";
}

TEST_F(QtLauncherTest, RefusesAProgramThatIsNotThere) {
  QtLauncher launcher;
  EXPECT_FALSE(launcher.start("varek-programme-absent", {"a"}));
  EXPECT_FALSE(launcher.start((home_.path() / "absent").string(), {}));
}

TEST_F(QtLauncherTest, HandsEveryArgumentOverAsItIsWithoutAShell) {
  path_.addRecorder("editeur");
  // Three of the arguments would create this file if a shell expanded them, so its absence at the
  // end shows that none did.
  const std::string witness = (home_.path() / "shell-ran").string();
  const std::vector<std::string> arguments = {"sonde;echo x > " + witness,
                                              "$(echo x > " + witness + ")",
                                              "`echo x > " + witness + "`",
                                              "deux mots",
                                              "\"entre guillemets\" 'et apostrophes'",
                                              "*",
                                              "Temp\xE9rature \x80",
                                              ""};
  QtLauncher launcher;
  ASSERT_TRUE(launcher.start("editeur", arguments));
  const auto recorded = path_.recordedArguments("editeur");
  ASSERT_TRUE(recorded.has_value());
  std::vector<std::string> expected = arguments;
  // The launcher is given Windows-1252 and the program receives UTF-8, so the accented argument is
  // the one that differs from what was passed in.
  expected[6] = "Température €";
  EXPECT_EQ(*recorded, expected);
  EXPECT_FALSE(std::filesystem::exists(witness));
}

TEST_F(QtLauncherTest, ShutdownStartsTheProgramNamedShutdownFoundOnPath) {
  path_.addRecorder("shutdown");
  // Stops the test unless the lookup yields the recorder: going on could start the machine's real
  // shutdown program.
  ASSERT_EQ(findProgram(kShutdownProgram), qtPath(path_.folder() / "shutdown"));
  QtLauncher launcher;
  CommandShutdown shutdown(launcher);
  ASSERT_TRUE(shutdown.shutDown("L'ordinateur va s'arr\xEAter dans une minute..."));
  const auto recorded = path_.recordedArguments("shutdown");
  ASSERT_TRUE(recorded.has_value());
  EXPECT_EQ(*recorded,
            (std::vector<std::string>{"-h", "+1", "L'ordinateur va s'arrêter dans une minute..."}));
}

// No recorder is added here, so the lookup has to come back empty and shutDown must report that
// nothing was started.
TEST_F(QtLauncherTest, ShutdownFailsWhenNoShutdownProgramIsOnPath) {
  QtLauncher launcher;
  CommandShutdown shutdown(launcher);
  EXPECT_FALSE(shutdown.shutDown("L'ordinateur va s'arr\xEAter dans une minute..."));
}

}  // namespace
}  // namespace varek::platform
