#pragma once
// The captions and hints of the panels that float over the main window's
// zones: the tracking window, the shutdown countdown, the colour panel.

#include "toolkit/message_text.h"

namespace varek::ui::panel_texts {

using toolkit::Utf8Text;

constexpr Utf8Text kTrackingWindow = u8"fenêtre de suivi";
constexpr Utf8Text kTrackingToggleHint = u8"bascule  Visible / Cachée ";
constexpr Utf8Text kTrackingClose = u8"X";
constexpr Utf8Text kTrackingClear = u8"clear";
constexpr Utf8Text kTrackingSmall = u8"petite";
constexpr Utf8Text kTrackingLarge = u8"grande";

constexpr Utf8Text kShutdownPanel =
    u8"5 mn, pour annuler la mise en veille du PC en appuyant sur une touche...";

constexpr Utf8Text kColourPanel = u8"modifier les couleurs ...";
constexpr Utf8Text kBackgroundColour = u8"de fond";
constexpr Utf8Text kButtonsColour = u8"des boutons";
constexpr Utf8Text kLightGreenColour = u8"\"vert_clair\"";
constexpr Utf8Text kAquaColour = u8"\"aqua\"";
constexpr Utf8Text kColourPalette = u8"couleurs";
constexpr Utf8Text kGreyPalette = u8"niveaux de gris";

}  // namespace varek::ui::panel_texts
