/*
 * Runs the colour dialog as a round trip: chooseColour loads the caller's custom colours into Qt's
 * shared slots, waits for the dialog, then copies the slots back into the caller's array before it
 * looks at the answer.
 */
#include "platform/qt/qt_colour_chooser.h"

#include <QColor>
#include <QColorDialog>

namespace varek::platform {
namespace {

QColor qtColour(RgbColour colour) {
  // The value passes straight through as 0xRRGGBB: 0xFF8000 is red 255, green 128, blue 0.
  return QColor(static_cast<QRgb>(colour) & 0xFFFFFFu);  // opaque
}

RgbColour rgbColour(const QColor& colour) {
  return static_cast<RgbColour>(colour.rgb() & 0xFFFFFFu);
}

}  // namespace

void setDialogCustomColours(const CustomColours& custom) {
  for (int i = 0; i < static_cast<int>(custom.size()); ++i)
    QColorDialog::setCustomColor(i, qtColour(custom[static_cast<size_t>(i)]));
}

CustomColours dialogCustomColours() {
  CustomColours custom{};
  for (int i = 0; i < static_cast<int>(custom.size()); ++i)
    custom[static_cast<size_t>(i)] = rgbColour(QColorDialog::customColor(i));
  return custom;
}

std::optional<RgbColour> QtColourChooser::chooseColour(RgbColour current, CustomColours& custom) {
  setDialogCustomColours(custom);
  const QColor chosen = QColorDialog::getColor(qtColour(current), parent_, QString(),
                                               QColorDialog::DontUseNativeDialog);
  // Must stay ahead of the return below, or a cancelled dialog would lose the user's edits.
  custom = dialogCustomColours();
  if (!chosen.isValid()) return std::nullopt;
  return rgbColour(chosen);
}

}  // namespace varek::platform
