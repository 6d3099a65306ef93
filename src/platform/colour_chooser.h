#pragma once
// The colour chooser port: the system's colour dialog, opened on a colour,
// with the 16 custom colours the user can pick from and change. Colours are
// 0xRRGGBB.

#include <array>
#include <cstdint>
#include <optional>

namespace varek::platform {

using RgbColour = std::int32_t;
using CustomColours = std::array<RgbColour, 16>;

class ColourChooser {
 public:
  virtual ~ColourChooser() = default;
  // The colour chosen, or nothing when the dialog was cancelled. The custom
  // colours are shown and take the user's changes.
  virtual std::optional<RgbColour> chooseColour(RgbColour current, CustomColours& custom) = 0;
};

// Cancels every choice: a run without a window.
class CancellingColourChooser final : public ColourChooser {
 public:
  std::optional<RgbColour> chooseColour(RgbColour, CustomColours&) override { return {}; }
};

}  // namespace varek::platform
