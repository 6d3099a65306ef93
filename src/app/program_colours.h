#pragma once
// The four program colours (0xRRGGBB) that every control takes its colour
// from, and the palette they come from. Kept in the program-settings file.

#include "toolkit/control_states.h"

namespace varek::app {

struct ProgramColours {
  toolkit::Colour background = 0xFFF5DD;  // ColourBackground, RGB(255, 245, 221)
  toolkit::Colour buttons = 0xF5D8AF;     // ColourButtons, RGB(245, 216, 175)
  toolkit::Colour lightGreen = 0xD0F0DA;  // ColourLightGreen ("vert_clair"), RGB(208, 240, 218)
  toolkit::Colour aqua = 0xB7FBF9;        // ColourAqua ("aqua"), RGB(183, 251, 249)
};

// "niveaux de gris": the fixed colours of the grey palette.
inline constexpr ProgramColours kGreyColours{0xF0F0F0, 0xD7D7D7, 0xE6E6E6, 0xDCDCDC};

}  // namespace varek::app
