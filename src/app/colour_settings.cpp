/*
 * Converts program colours to and from "red,green,blue" lines and reads them and the palette
 * choice from the program-settings file, with a default for each colour line that does not fit.
 */
#include "app/colour_settings.h"

#include "app/program_files.h"
#include "toolkit/line_files.h"
#include "toolkit/text.h"

namespace varek::app {

namespace {

// The mask keeps an item from spilling into its neighbour's bits: 256 gives 0 and 300 gives 44.
toolkit::Colour ByteItem(std::string_view line, int n) {
  return toolkit::ItemAsInteger(line, n, ',', 0) & 0xFF;
}

}  // namespace

toolkit::Colour ColourFromLine(std::string_view line, toolkit::Colour fallback) {
  if (toolkit::CountChar(',', line) != 2) return fallback;
  // Red is in the high byte: "255,245,221" gives 0xFFF5DD.
  return (ByteItem(line, 1) << 16) | (ByteItem(line, 2) << 8) | ByteItem(line, 3);
}

std::string ColourLine(toolkit::Colour colour) {
  return std::to_string((colour >> 16) & 0xFF) + "," + std::to_string((colour >> 8) & 0xFF) + "," +
         std::to_string(colour & 0xFF);
}

toolkit::Colour ReadColour(const MainWindowModel& model, int line, toolkit::Colour fallback) {
  return ColourFromLine(toolkit::ReadFileLine(ProgramSettingsPath(model), line), fallback);
}

ProgramColours ReadProgramColours(const MainWindowModel& model) {
  const ProgramColours defaults;
  return ProgramColours{ReadColour(model, kBackgroundColourLine, defaults.background),
                        ReadColour(model, kButtonsColourLine, defaults.buttons),
                        ReadColour(model, kLightGreenColourLine, defaults.lightGreen),
                        ReadColour(model, kAquaColourLine, defaults.aqua)};
}

bool ReadGreyPalette(const MainWindowModel& model) {
  const std::string line = toolkit::ReadFileLine(ProgramSettingsPath(model), kPaletteLine);
  // A missing choice means colours; any text but "0" means grey, even "00".
  return !line.empty() && line != "0";
}

}  // namespace varek::app
