#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <thread>

#include "platform/event_pump.h"
#include "platform/program_folders.h"
#include "support/fake_ports.h"

namespace varek::platform {
namespace {

using testing::ScriptedQuestionBox;

TEST(ScriptedQuestions, RecordsEveryQuestionInOrderWithItsAnswer) {
  ScriptedQuestionBox box;
  box.queue(Answer::Non).queue(Answer::Annuler);
  showMessage(box, "info");
  EXPECT_EQ(askOuiNon(box, "first ?"), Answer::Non);
  EXPECT_EQ(askOuiNonAnnuler(box, "second ?"), Answer::Annuler);
  EXPECT_EQ(box.askedTexts(), (std::vector<std::string>{"info", "first ?", "second ?"}));
  EXPECT_EQ(box.asked()[2].buttons,
            (std::vector<Answer>{Answer::Oui, Answer::Non, Answer::Annuler}));
}

TEST(ScriptedQuestions, AQuestionNoTestExpectedFailsWithItsText) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedQuestionBox box;
        askOuiNon(box, "surprise ?");
      },
      "unexpected question: surprise ?");
}

TEST(ScriptedQuestions, AnAnswerThatIsNotAButtonFails) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedQuestionBox box;
        box.queue(Answer::Annuler);
        askOuiNon(box, "oui ou non ?");
      },
      "is not a button of: oui ou non ?");
}

TEST(ThrottledPump, ProcessesEventsAtMostOncePerInterval) {
  int calls = 0;
  ThrottledEventPump pump([&] { ++calls; }, std::chrono::milliseconds(50));
  for (int i = 0; i < 1000; ++i) pump.pump();
  EXPECT_EQ(calls, 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  pump.pump();
  EXPECT_EQ(calls, 2);
}

TEST(EnvironmentFolders, VarekHomeHoldsSettingsAndWorkingFiles) {
  testing::TempHome home;
  EnvironmentFolders folders;
  EXPECT_EQ(folders.settingsFolder(), home.path());
  EXPECT_EQ(folders.workFolder(), home.path());
  EXPECT_EQ(folders.programFolder(), home.path());
}

TEST(SystemClock, CountsDaysSince30December1899) {
  // 01/01/2020 is day 43831; any machine running this is past it.
  EXPECT_GT(SystemClock().now(), 43831.0);
}

}  // namespace
}  // namespace varek::platform
