/*
 * Lets the user change one program colour at a time through the chooser, then repaints the windows
 * and marks the description modified.
 */
#include "app/colour_panel.h"

#include <string>

#include "app/looks.h"

namespace varek::app {

using toolkit::Controls;

namespace {

toolkit::Colour& TargetColour(ProgramColours& colours, ColourTarget target) {
  switch (target) {
    case ColourTarget::Buttons:
      return colours.buttons;
    case ColourTarget::LightGreen:
      return colours.lightGreen;
    case ColourTarget::Aqua:
      return colours.aqua;
    case ColourTarget::Background:
      // Leaves the switch for the return below, which also ends the function for a value outside
      // the enumeration.
      break;
  }
  return colours.background;
}

}  // namespace

platform::CustomColours FirstCustomColours(const ProgramColours& colours) {
  return {colours.background, 0xE7FEDA, 0xFFFAD9, 0xB3E0FF, 0xFDEAE1, 0xECE1FD, 0xFBE1FD, 0xFFF5DD,
          colours.buttons,    0xFFF08A, 0x64C1FF, 0x6AC4FF, 0xFAC6AD, 0xDCC8FB, 0xB7FBF9, 0xF5D8B0};
}

void ColoursButtonClicked(MainWindowModel& model) {
  model.controls.show(Controls::kColourPanel, !model.controls.visible(Controls::kColourPanel));
}

void ColourButtonClicked(MainWindowModel& model, ColourTarget target) {
  // Made once, from the colours in force at that moment; later openings pass the same set again.
  if (!model.customColoursMade) {
    model.customColours = FirstCustomColours(model.colours);
    model.customColoursMade = true;
  }
  // A reference into the model, so assigning the choice changes the program colour that
  // ApplyColours then reads.
  toolkit::Colour& colour = TargetColour(model.colours, target);
  const auto chosen = model.ports.colours.chooseColour(colour, model.customColours);
  if (!chosen) return;
  colour = *chosen;
  ApplyColours(model);
  model.description.markModified();
}

}  // namespace varek::app
