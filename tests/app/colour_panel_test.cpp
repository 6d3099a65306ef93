/*
 * Drives the colour panel's handlers on a window model whose ports are fakes. A test queues the
 * chooser's answers, calls a handler, then reads what the fake recorded at each opening and what
 * the handler left in the model: program colours, control backgrounds and the modified flag. A
 * click with no answer queued plays the part of a cancelled chooser.
 */
#include "app/colour_panel.h"

#include <gtest/gtest.h>

#include "app/looks.h"
#include "support/fake_ports.h"
#include "support/row_name.h"

namespace varek::app {
namespace {

using toolkit::Colour;
using toolkit::ControlName;
using toolkit::Controls;

// The fakes come before the model because members are built in declaration order and the model
// takes its ports from them. The struct stands apart from gtest so that plain and parameterised
// fixtures can both inherit it.
struct ColourPanelWorld {
  test::FakePorts fakes;
  MainWindowModel model{fakes.ports(), "/opt/varek/varek"};
};

struct ColourPanelTest : ::testing::Test, ColourPanelWorld {};

// Entry 0 must follow the current background and entry 8 the buttons' colour; entry 7 stays
// 0xFFF5DD although the background was changed. With no answer queued, the opening is recorded all
// the same.
TEST_F(ColourPanelTest, TheFirstOpeningMakesTheSixteenCustomColours) {
  model.colours.background = 0x010203;
  model.colours.buttons = 0x040506;
  ColourButtonClicked(model, ColourTarget::Buttons);
  ASSERT_EQ(fakes.colours.openings.size(), 1u);
  EXPECT_EQ(fakes.colours.openings[0].first, 0x040506) << "opened on the buttons' colour";
  const platform::CustomColours expected{0x010203, 0xE7FEDA, 0xFFFAD9, 0xB3E0FF, 0xFDEAE1, 0xECE1FD,
                                         0xFBE1FD, 0xFFF5DD, 0x040506, 0xFFF08A, 0x64C1FF, 0x6AC4FF,
                                         0xFAC6AD, 0xDCC8FB, 0xB7FBF9, 0xF5D8B0};
  EXPECT_EQ(fakes.colours.openings[0].second, expected);
}

// The answer 0x0F0F0F becomes the background before the second opening, so a table built again
// would hold it in entry 0 and 0xECE1FD in entry 5.
TEST_F(ColourPanelTest, LaterOpeningsKeepTheCustomColoursOfTheFirst) {
  fakes.colours.answers.push_back(0x0F0F0F);
  ColourButtonClicked(model, ColourTarget::Background);
  model.customColours[5] = 0x333333;  // the user's change in the chooser
  ColourButtonClicked(model, ColourTarget::Aqua);
  ASSERT_EQ(fakes.colours.openings.size(), 2u);
  EXPECT_EQ(fakes.colours.openings[1].second[0], 0xFFF5DD)
      << "A stays the background of the first opening";
  EXPECT_EQ(fakes.colours.openings[1].second[5], 0x333333);
}

struct TargetRow {
  const char* name;
  ColourTarget target;
  // Pointer to member, so that one test body can read and compare whichever colour the target
  // should change.
  Colour ProgramColours::*colour;
  ControlName control;  // a control that takes that colour
};

class ColourButtonRows : public ::testing::TestWithParam<TargetRow>, public ColourPanelWorld {};

TEST_P(ColourButtonRows, AChosenColourIsAppliedAtOnceAndMarksModified) {
  const TargetRow& row = GetParam();
  // Copied before the click, which overwrites the field.
  const Colour before = model.colours.*row.colour;
  fakes.colours.answers.push_back(0x2A2A2A);
  ColourButtonClicked(model, row.target);
  EXPECT_EQ(fakes.colours.openings.at(0).first, before);
  EXPECT_EQ(model.colours.*row.colour, 0x2A2A2A);
  EXPECT_EQ(model.controls.get(row.control).background, 0x2A2A2A);
  EXPECT_TRUE(model.description.descriptionModified());
}

INSTANTIATE_TEST_SUITE_P(
    ColourPanel, ColourButtonRows,
    ::testing::Values(TargetRow{"de_fond", ColourTarget::Background, &ProgramColours::background,
                                Controls::kMainWindow},
                      TargetRow{"des_boutons", ColourTarget::Buttons, &ProgramColours::buttons,
                                Controls::kExitButton},
                      TargetRow{"vert_clair", ColourTarget::LightGreen, &ProgramColours::lightGreen,
                                Controls::kMaskField},
                      TargetRow{"aqua", ColourTarget::Aqua, &ProgramColours::aqua,
                                Controls::kFirstDataLineField}),
    test::RowName{});

TEST_F(ColourPanelTest, ACancelledChooserChangesNothing) {
  const ProgramColours before = model.colours;
  const size_t written = model.controls.all().size();
  ColourButtonClicked(model, ColourTarget::LightGreen);
  EXPECT_EQ(model.colours.lightGreen, before.lightGreen);
  EXPECT_FALSE(model.description.descriptionModified());
  EXPECT_EQ(model.controls.all().size(), written) << "no control was coloured";
}

TEST_F(ColourPanelTest, CouleursShowsThePanelThenHidesIt) {
  EXPECT_FALSE(model.controls.visible(Controls::kColourPanel));
  ColoursButtonClicked(model);
  EXPECT_TRUE(model.controls.visible(Controls::kColourPanel));
  ColoursButtonClicked(model);
  EXPECT_FALSE(model.controls.visible(Controls::kColourPanel));
}

TEST_F(ColourPanelTest, ThePaletteChoiceIsStoredAndApplied) {
  FieldEdited(model, description::fields::RadioGroup_coul_nb, "1");
  EXPECT_EQ(model.description.value(description::fields::RadioGroup_coul_nb), "1");
  EXPECT_TRUE(model.greyPalette);
  EXPECT_EQ(model.controls.get(Controls::kExitButton).background, kGreyColours.buttons);
  // Nothing wrote colours to the settings file here, so going back to "0" ends on the defaults of
  // ProgramColours.
  FieldEdited(model, description::fields::RadioGroup_coul_nb, "0");
  EXPECT_FALSE(model.greyPalette);
  EXPECT_EQ(model.controls.get(Controls::kExitButton).background, ProgramColours{}.buttons);
}

}  // namespace
}  // namespace varek::app
