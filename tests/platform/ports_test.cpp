/*
 * Tests the scripted question box, the throttled event pump, the folders chosen from environment
 * variables, and the system clock. The folder tests work on the real file system and the process's
 * own environment: a TempHome first points VAREK_HOME at a fresh folder, then an Environment may
 * change variables on top of it. Both undo their changes on destruction, in reverse order of
 * declaration, so each must be declared after what it builds on. The question tests also check the
 * box's own failures, by catching them as expected ones.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/event_pump.h"
#include "platform/program_folders.h"
#include "support/fake_ports.h"

namespace varek::platform {
namespace {

using test::ScriptedQuestionBox;

TEST(ScriptedQuestions, RecordsEveryQuestionInOrderWithItsAnswer) {
  ScriptedQuestionBox box;
  box.queue(Answer::Non).queue(Answer::Annuler);
  // The message comes while Non heads the queue. The box answers it OK without taking Non, so the
  // two questions below still get Non, then Annuler.
  showMessage(box, QuestionId::RunFinished, "info");
  EXPECT_EQ(askOuiNon(box, QuestionId::RunStop, "first ?"), Answer::Non);
  EXPECT_EQ(askOuiNonAnnuler(box, QuestionId::GridCreate, "second ?"), Answer::Annuler);
  EXPECT_EQ(box.askedTexts(), (std::vector<std::string>{"info", "first ?", "second ?"}));
  EXPECT_EQ(box.askedIds(), (std::vector<QuestionId>{QuestionId::RunFinished, QuestionId::RunStop,
                                                     QuestionId::GridCreate}));
  EXPECT_EQ(box.asked()[2].buttons,
            (std::vector<Answer>{Answer::Oui, Answer::Non, Answer::Annuler}));
}

TEST(ScriptedQuestions, AQuestionNoTestExpectedFailsWithItsText) {
  // The box lives inside the statement because the macro wants exactly one failure from it,
  // counting those of the box's destructor.
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedQuestionBox box;
        askOuiNon(box, QuestionId::RunStop, "surprise ?");
      },
      "unexpected question: surprise ?");
}

TEST(ScriptedQuestions, AnAnswerThatIsNotAButtonFails) {
  // The box takes the answer off its queue before refusing it, so its destructor finds the queue
  // empty and adds no second failure.
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedQuestionBox box;
        box.queue(Answer::Annuler);
        askOuiNon(box, QuestionId::RunStop, "oui ou non ?");
      },
      "is not a button of: oui ou non ?");
}

TEST(ThrottledPump, ProcessesEventsAtMostOncePerInterval) {
  int calls = 0;
  ThrottledEventPump pump([&] { ++calls; }, std::chrono::milliseconds(50));
  // The first call goes through at once; the other 999 must fall within the same 50 ms to be
  // dropped.
  for (int i = 0; i < 1000; ++i) pump.pump();
  EXPECT_EQ(calls, 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  pump.pump();
  EXPECT_EQ(calls, 2);
}

// Sets or unsets environment variables for the test's life.
class Environment {
 public:
  Environment() = default;
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;
  ~Environment() {
    // Newest first, so that a name set twice gets back its earliest value: with A=1, set to 2 then
    // 3, the saved values are 1 and 2, and undoing writes 2, then 1.
    for (auto saved = saved_.rbegin(); saved != saved_.rend(); ++saved) {
      if (saved->second)
        setenv(saved->first.c_str(), saved->second->c_str(), 1);
      else
        unsetenv(saved->first.c_str());
    }
  }
  // value nullptr: unset.
  void set(const char* name, const char* value) {
    const char* previous = std::getenv(name);
    // The old value is copied before setenv runs, which may invalidate the pointer from getenv. An
    // empty optional means the variable was unset, which differs from set but empty.
    saved_.emplace_back(name, previous ? std::optional<std::string>(previous) : std::nullopt);
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

std::filesystem::perms permissionsOf(const std::filesystem::path& folder) {
  // The mask drops the set-user-ID, set-group-ID and sticky bits, so that a bit inherited from the
  // parent folder cannot upset a comparison with owner_all.
  return std::filesystem::status(folder).permissions() & std::filesystem::perms::all;
}

TEST(EnvironmentFolders, VarekHomeHoldsSettingsAndAPrivateWorkingFolder) {
  test::TempHome home;
  std::filesystem::path work;
  {
    // This scope ends the life of the folders object, so that the removal can be checked while the
    // home still exists.
    EnvironmentFolders folders;
    EXPECT_EQ(folders.settingsFolder(), home.path());
    EXPECT_EQ(folders.programFolder(), home.path());
    work = folders.workFolder();
    EXPECT_EQ(work.parent_path(), home.path());
    // Searching back from position 0 can match only at the start, so a result of 0 means the name
    // has this prefix.
    EXPECT_EQ(work.filename().string().rfind("varek-travail-", 0), 0u) << work;
    EXPECT_TRUE(std::filesystem::is_directory(work));
    EXPECT_EQ(permissionsOf(work), std::filesystem::perms::owner_all);
    // The temporary stream closes at the end of the line, leaving a file so that the removal has
    // to cope with a folder that is not empty.
    std::ofstream(work / "~tmp.txt") << "x";
  }
  // Removed with its working files when the program ends.
  EXPECT_FALSE(std::filesystem::exists(work));
  EXPECT_TRUE(std::filesystem::is_directory(home.path()));
}

// Two programs at once, two windows or two batch runs, never share a
// working folder; without any home it is still private, never a fixed name
// of the system's temporary folder.
TEST(EnvironmentFolders, EachProgramHasAWorkingFolderOfItsOwn) {
  test::TempHome home;
  // Kept in a named string because the rows hold only a pointer to its characters.
  const std::string cache = (home.path() / "cache").string();
  struct Row {
    const char* name;
    std::vector<std::pair<const char*, const char*>> environment;
    std::filesystem::path base;
  };
  // Each row unsets the variables that outrank the one it tests: VAREK_HOME, then XDG_CACHE_HOME,
  // then HOME, then the temporary folder. The first row changes nothing, since TempHome has
  // already set VAREK_HOME.
  const Row rows[] = {
      {"varek_home", {}, home.path()},
      {"xdg_cache_home",
       {{"VAREK_HOME", nullptr}, {"XDG_CACHE_HOME", cache.c_str()}},
       home.path() / "cache" / "varek"},
      {"home_only",
       {{"VAREK_HOME", nullptr}, {"XDG_CACHE_HOME", nullptr}, {"HOME", home.path().c_str()}},
       home.path() / ".cache" / "varek"},
      {"no_home_at_all",
       {{"VAREK_HOME", nullptr}, {"XDG_CACHE_HOME", nullptr}, {"HOME", nullptr}},
       std::filesystem::temp_directory_path()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // One per row, so that the next row starts again from TempHome's VAREK_HOME.
    Environment environment;
    for (const auto& [name, value] : row.environment) environment.set(name, value);
    // Both are alive at once, as two running programs would be.
    EnvironmentFolders first, second;
    EXPECT_NE(first.workFolder(), second.workFolder());
    for (const EnvironmentFolders* folders : {&first, &second}) {
      EXPECT_EQ(folders->workFolder().parent_path(), row.base);
      EXPECT_EQ(permissionsOf(folders->workFolder()), std::filesystem::perms::owner_all);
    }
  }
}

// The real clock allows only a lower bound. It still catches a wrong starting day: counted from
// 1970, 01/01/2020 would be day 18262.
TEST(SystemClock, CountsDaysSince30December1899) {
  // 01/01/2020 is day 43831; any machine running this is past it.
  EXPECT_GT(SystemClock().now(), 43831.0);
}

}  // namespace
}  // namespace varek::platform
