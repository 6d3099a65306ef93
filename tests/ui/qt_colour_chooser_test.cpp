/*
 * Passes sixteen custom colours to Qt's colour dialog and reads them back. QColorDialog keeps them
 * in static storage shared by the whole process, so each test sets the full array before it looks.
 */
#include "platform/qt/qt_colour_chooser.h"

#include <gtest/gtest.h>

#include <QColorDialog>

#include "support/qt_application.h"

namespace varek::platform {
namespace {

CustomColours someColours() {
  CustomColours custom{};
  // Gives sixteen distinct values that fit in 24 bits: entry 0 is 0xA10203, entry 15 is 0xB02030.
  for (int i = 0; i < 16; ++i) custom[static_cast<size_t>(i)] = 0x010203 * (i + 1) + 0xA00000;
  return custom;
}

TEST(QtColourChooser, HandsTheSixteenCustomColoursToTheDialog) {
  test::ensureQApplication();
  const CustomColours custom = someColours();
  setDialogCustomColours(custom);
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(QColorDialog::customColor(i).rgb() & 0xFFFFFFu,
              static_cast<QRgb>(custom[static_cast<size_t>(i)]))
        << "custom colour " << i;
  EXPECT_EQ(QColorDialog::customColor(0).alpha(), 255);
}

TEST(QtColourChooser, ReadsBackTheColoursTheUserChanged) {
  test::ensureQApplication();
  CustomColours custom = someColours();
  setDialogCustomColours(custom);
  QColorDialog::setCustomColor(3, QColor(231, 254, 218));  // as the user would in the dialog
  QColorDialog::setCustomColor(15, QColor(0, 0, 0, 10));
  // 231, 254, 218 is E7 FE DA with red in the high byte. The alpha of 10 given to colour 15 leaves
  // no trace.
  custom[3] = 0xE7FEDA;
  custom[15] = 0x000000;
  EXPECT_EQ(dialogCustomColours(), custom);
}

}  // namespace
}  // namespace varek::platform
