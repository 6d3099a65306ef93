#pragma once
// The colours and the palette in the program-settings file: its lines 2 to
// 5 hold the four program colours as "red,green,blue", line 6 the palette.
// The file is ProgramSettingsPath (program_files.h).

#include <string>
#include <string_view>

#include "app/main_window_model.h"

namespace varek::app {

// The program-settings file's lines.
inline constexpr int kLastDescriptionLine = 1;
inline constexpr int kBackgroundColourLine = 2;
inline constexpr int kButtonsColourLine = 3;
inline constexpr int kLightGreenColourLine = 4;
inline constexpr int kAquaColourLine = 5;
inline constexpr int kPaletteLine = 6;

// A colour line "red,green,blue": used only when it holds exactly two ",";
// each item is read as a whole number (0 when it is not one) and kept to its
// low 8 bits. Any other text gives the fallback.
toolkit::Colour ColourFromLine(std::string_view line, toolkit::Colour fallback);
// The colour as a line: "255,245,221".
std::string ColourLine(toolkit::Colour colour);
// Line 2, 3, 4 or 5 of the program-settings file as a colour.
toolkit::Colour ReadColour(const MainWindowModel& model, int line, toolkit::Colour fallback);
// The four colours of lines 2 to 5, each with its default.
ProgramColours ReadProgramColours(const MainWindowModel& model);
// Line 6: "niveaux de gris" when neither empty nor "0".
bool ReadGreyPalette(const MainWindowModel& model);

}  // namespace varek::app
