/*
 * Drives the tracking panel's click handlers on a model whose platform ports are fakes, then reads
 * back the log, the panel's visibility and the window size from that model. A test queues its
 * answer before the click, because the handler asks its question during the call. GoogleTest
 * builds a new fixture for each test, so the log starts again with the two lines the constructor
 * adds.
 */
#include "app/tracking_window.h"

#include <gtest/gtest.h>

#include "support/fake_ports.h"

namespace varek::app {
namespace {

using platform::Answer;
using toolkit::Controls;

struct TrackingWindowTest : ::testing::Test {
  // Declared before the model, which takes its ports from here while it is being built.
  test::FakePorts fakes;
  MainWindowModel model{fakes.ports(), "/opt/varek/varek"};

  TrackingWindowTest() {
    model.log.AddTrackingLine("ligne 1");
    model.log.AddTrackingLine("ligne 2");
  }
};

TEST_F(TrackingWindowTest, ClearAnsweredOuiEmptiesTheLog) {
  fakes.questions.queue(Answer::Oui);
  TrackingClearClicked(model);
  EXPECT_EQ(fakes.questions.askedTexts(), std::vector<std::string>{" Effacer le texte ? "});
  EXPECT_EQ(fakes.questions.askedIds(),
            std::vector<platform::QuestionId>{platform::QuestionId::ClearTrackingLog});
  EXPECT_EQ(fakes.questions.asked()[0].buttons, (std::vector<Answer>{Answer::Oui, Answer::Non}));
  EXPECT_TRUE(model.log.lines().empty());
}

TEST_F(TrackingWindowTest, ClearAnsweredNonKeepsTheLog) {
  fakes.questions.queue(Answer::Non);
  TrackingClearClicked(model);
  EXPECT_EQ(model.log.lines(), (std::vector<std::string>{"ligne 1", "ligne 2"}));
}

TEST_F(TrackingWindowTest, TheButtonTogglesTheWindowAndXHidesIt) {
  // This first click hides the panel, so a new model must start with it shown.
  TrackingPanelButtonClicked(model);
  EXPECT_FALSE(model.controls.visible(Controls::kTrackingPanel));
  TrackingPanelButtonClicked(model);
  EXPECT_TRUE(model.controls.visible(Controls::kTrackingPanel));
  TrackingCloseClicked(model);
  EXPECT_FALSE(model.controls.visible(Controls::kTrackingPanel));
  // Closing a hidden panel leaves it hidden, where a toggle would show it again.
  TrackingCloseClicked(model);
  EXPECT_FALSE(model.controls.visible(Controls::kTrackingPanel));
}

TEST_F(TrackingWindowTest, PetiteAndGrandeSetTheSize) {
  TrackingLargeClicked(model);
  EXPECT_EQ(model.trackingWindowSize, TrackingWindowSize::Large);
  TrackingSmallClicked(model);
  EXPECT_EQ(model.trackingWindowSize, TrackingWindowSize::Small);
}

TEST_F(TrackingWindowTest, ARunSelectsGrande) {
  model.ProcessClicked();  // nothing listed: the run says so and stops
  EXPECT_EQ(model.trackingWindowSize, TrackingWindowSize::Large);
}

}  // namespace
}  // namespace varek::app
