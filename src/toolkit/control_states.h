#pragma once
// The visible state of the window's controls, addressed by their names
// (the constants of control_names.h): caption, hint, visibility and
// colours. The workflows of every layer write it; the Qt window only renders
// it, so a whole workflow is testable without a display. A control never
// written has an empty caption, no hint, is visible and has default colours.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "toolkit/control_names.h"

namespace varek::toolkit {

// 0xRRGGBB; kDefaultColour leaves the control's own colour.
using Colour = std::int32_t;
inline constexpr Colour kDefaultColour = -1;
inline constexpr Colour kRed = 0xFF0000;
inline constexpr Colour kBlue = 0x0000FF;
inline constexpr Colour kMaroon = 0x800000;
inline constexpr Colour kGrey = 0x808080;
inline constexpr Colour kYellow = 0xFFFF00;
inline constexpr Colour kAqua = 0x00FFFF;
inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kBlack = 0x000000;

struct ControlState {
  std::string caption;  // Windows-1252, as everywhere in the core
  std::string hint;
  bool visible = true;
  bool enabled = true;
  bool bold = false;
  Colour textColour = kDefaultColour;
  Colour background = kDefaultColour;

  friend bool operator==(const ControlState&, const ControlState&) = default;
};

class ControlStates {
 public:
  // The control's state, created at its defaults on first use.
  ControlState& operator[](ControlName name);
  // The state of a control never written is the default state.
  const ControlState& get(ControlName name) const;

  void setCaption(ControlName name, std::string_view caption) {
    (*this)[name].caption = std::string(caption);
  }
  const std::string& caption(ControlName name) const { return get(name).caption; }
  void show(ControlName name, bool visible) { (*this)[name].visible = visible; }
  bool visible(ControlName name) const { return get(name).visible; }

  // The busy cursor over the whole window.
  bool busyCursor = false;

  // Every control written, by its name's text.
  const std::map<std::string, ControlState, std::less<>>& all() const { return states_; }

 private:
  std::map<std::string, ControlState, std::less<>> states_;
};

}  // namespace varek::toolkit
