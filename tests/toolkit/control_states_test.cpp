#include "toolkit/control_states.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>

namespace varek::toolkit {
namespace {

// A control is named by the table's constants only: no text makes one.
static_assert(!std::is_constructible_v<ControlName, const char*>);
static_assert(!std::is_constructible_v<ControlName, std::string_view>);
static_assert(!std::is_convertible_v<const char*, ControlName>);
static_assert(!std::is_convertible_v<std::string, ControlName>);

TEST(ControlStates, AControlNeverWrittenHasTheDefaultState) {
  const ControlStates controls;
  const ControlState& state = controls.get(Controls::kProgressLabel);
  EXPECT_EQ(state.caption, "");
  EXPECT_TRUE(state.visible);
  EXPECT_TRUE(state.enabled);
  EXPECT_EQ(state.textColour, kDefaultColour);
  EXPECT_TRUE(controls.all().empty()) << "reading writes nothing";
}

// The window binds each widget by the name's text: a write lands there.
TEST(ControlStates, AWriteIsKeptUnderTheControlsName) {
  ControlStates controls;
  controls.setCaption(Controls::kProgressLabel, "---");
  controls.show(Controls::kTrackingPanel, false);
  controls[Controls::kStopButton].textColour = kGrey;

  EXPECT_EQ(controls.all().at("Label10").caption, "---");
  EXPECT_FALSE(controls.all().at("Panel1").visible);
  EXPECT_EQ(controls.all().at("SpeedButton_stop").textColour, kGrey);
  EXPECT_EQ(controls.caption(Controls::kProgressLabel), "---");
  EXPECT_EQ(controls.caption(Controls::kDurationsLabel), "") << "another control";
}

}  // namespace
}  // namespace varek::toolkit
